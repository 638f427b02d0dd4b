#pragma once

#include <span>

#include "QORBm2Export.h"
#include "search/QORIBmTextSearchCandidate.h"

class QORBmeAstNode;
struct QORBmTextSearchField;
ZUV_FORWARD(QORIBmInstruction);
ZUV_FORWARD(QORIBmProcedure);

/// The base of the extensions that make an entity searchable.
class QORBM2_EXPORT QORExtIBmTextSearchCandidate : public virtual QORIBmTextSearchCandidate {
public:
    /// Searches the entity's external actions.
    bool IsMatchingSelectClause(const QORBmTextSearchSelectClause& clause, QORIBmTextSearchResult_var* result) override;
    /// Appends nothing.
    void GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) override;
    void GetModelAndDisplayPaths(ZUVOmxList<ZUVBaseUnknown>& path, ZUVUnicodeString& display) override;
    ZUVUnicodeString GetAlias(const ZUVBaseUnknown_var& object) override;

    /// Whether the name of a variable in the expression matches. Nothing else of an expression is ever compared.
    static bool IsExpressionMatchingSelectClause(QORBmeAstNode* tree, const QORBmTextSearchSelectClause& clause);
    /// The same for a text, which is parsed on each call. One that does not parse matches nothing.
    static bool IsExpressionMatchingSelectClause(const ZUVUnicodeString& text,
                                                 const QORBmTextSearchSelectClause& clause);
    /// The same for the values of a case.
    static bool IsCaseExpressionMatchingSelectClause(const ZUVUnicodeString& text,
                                                     const QORBmTextSearchSelectClause& clause);

protected:
    /// The result for a match of this entity.
    QORIBmTextSearchResult_var BindResult(const ZUVUnicodeString& tag, const ZUVUnicodeString& text);
    /// `IsMatchingSelectClause` over a table of the engine's own fields.
    bool IsAnyFieldMatching(std::span<const QORBmTextSearchField> fields, const QORBmTextSearchSelectClause& clause,
                            QORIBmTextSearchResult_var* result);

    /// The behaviour, scenario or library that the entity is in; empty when it is in none.
    ZUVBaseUnknown_var GetLogicalRoot() const;
    /// Appends the logical root.
    void FillLogicalRoot(ZUVOmxList<ZUVBaseUnknown>& path) const;
    /// Appends the instructions around one, innermost first.
    static void FillParentInstructions(const QORIBmInstruction_var& instruction, ZUVOmxList<ZUVBaseUnknown>& path);
    /// Appends the procedures around one, innermost first.
    static void FillParentProcedures(const QORIBmProcedure_var& procedure, ZUVOmxList<ZUVBaseUnknown>& path);
    /// Whether a display path leaves the item out: a behaviour, the body of a procedure or a case, or a branch.
    static bool HasToBeFilteredDuringDisplayPathComputation(const ZUVBaseUnknown_var& item);
};

/// The base of the candidates of instructions.
class QORBM2_EXPORT QORExtIBmTextSearchInstruction : public QORExtIBmTextSearchCandidate {
public:
    /// Searches the external actions, the description and the label. The body of a procedure or a case never matches,
    /// nor does a branch.
    bool IsMatchingSelectClause(const QORBmTextSearchSelectClause& clause, QORIBmTextSearchResult_var* result) override;
    void GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) override;
};
