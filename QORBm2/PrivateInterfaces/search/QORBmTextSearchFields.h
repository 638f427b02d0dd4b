#pragma once

// The searchable fields of a kind of entity are the rows of a table, tested in order:
//
//     constexpr QORBmTextSearchField kWaitFields[] = {
//         {"WAIT_COND", SearchField::Expression<&QORIBmeCoreWait::GetConditionExpression>}, ...};
//     class QOREBmeTextSearchWait final : public InstructionCandidate<kWaitFields> {};

#include <span>
#include <string_view>

#include "core/expression/QORIBmeCoreExpression.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "search/QORBmTextSearchSelectClause.h"
#include "search/QORExtIBmTextSearchCandidate.h"
#include "shared/QORBmeFrontAndCore.h"

/// Compares texts with a clause. Each operation answers S_OK for a match, whose text it keeps, and S_FALSE for none.
class QORBmTextSearchMatcher {
public:
    using Part = QORBmeAstNode* (QORIBmeCoreExpression::*)();

    explicit QORBmTextSearchMatcher(const QORBmTextSearchSelectClause& clause) : _clause(clause) {}

    /// Tests the fields that the clause looks in, up to the first that matches or cannot be read.
    HRESULT Fields(std::span<const QORBmTextSearchField> fields, const ZUVBaseUnknown_var& object);

    HRESULT Text(const ZUVUnicodeString& text) { return Keep(_clause.IsStringMatching(text), text); }
    /// An empty handle does not match.
    HRESULT NameOf(const QORIBmProcedure_var& procedure);
    /// The identifiers of an expression text.
    HRESULT ExpressionText(const ZUVUnicodeString& text);
    /// The identifiers in one tree of an expression. An empty handle does not match.
    HRESULT Expression(const QORIBmeCoreExpression_var& expression,
                       Part part = &QORIBmeCoreExpression::GetParsingResult);

    /// The identifiers in a tree of any of the languages. Null does not match.
    template <class Node>
    HRESULT Tree(Node* tree) {
        if (!tree) return S_FALSE;
        ZUVListValZUVUnicodeString names;
        tree->GetIdentifiers(names);
        return IsAnyMatching(names) ? Keep(true, tree->RegenerateExpression()) : S_FALSE;
    }

    // What matched last.
    std::string_view GetTag() const { return _tag; }
    const ZUVUnicodeString& GetText() const { return _text; }

private:
    bool IsAnyMatching(const ZUVListValZUVUnicodeString& names) const;
    HRESULT Keep(bool matches, const ZUVUnicodeString& text);

    const QORBmTextSearchSelectClause& _clause;
    std::string_view _tag;
    ZUVUnicodeString _text;
};

/// One searchable field.
struct QORBmTextSearchField {
    /// Also the key of the field's label in the catalog "QORBmTextSearch".
    std::string_view tag;
    /// Reads the field of an object and answers what the matcher says of it.
    HRESULT (*test)(const ZUVBaseUnknown_var& object, QORBmTextSearchMatcher& matcher);
    /// The bit of a clause's filter that asks for the field.
    unsigned group = QORBmTextSearchSelectClause::kNames;
};

/// The common tests of fields, each made from the getter that reads the field.
namespace SearchField {

template <class Interface, class Value>
HRESULT Read(const ZUVBaseUnknown_var& object, HRESULT (Interface::*getter)(Value&), Value& value) {
    Interface* const source = ZUVCast<Interface>(object.Get());
    QOR_EXPECT(source);
    QOR_TRY((source->*getter)(value));
    return S_OK;
}

template <class Interface, class Value>
HRESULT Read(const ZUVBaseUnknown_var& object, Value (Interface::*getter)(), Value& value) {
    Interface* const source = ZUVCast<Interface>(object.Get());
    QOR_EXPECT(source);
    value = (source->*getter)();
    return S_OK;
}

/// A text of the object itself.
template <auto getter>
HRESULT Text(const ZUVBaseUnknown_var& object, QORBmTextSearchMatcher& matcher) {
    ZUVUnicodeString text;
    RETURN_IF_FAILED(Read(object, getter, text));
    return matcher.Text(text);
}

/// An expression of the entity's core object, or one part of it.
template <auto getter, QORBmTextSearchMatcher::Part part = &QORIBmeCoreExpression::GetParsingResult>
HRESULT Expression(const ZUVBaseUnknown_var& entity, QORBmTextSearchMatcher& matcher) {
    QORIBmeCoreExpression_var expression;
    RETURN_IF_FAILED(Read(CoreOf(entity), getter, expression));
    return matcher.Expression(expression, part);
}

template <auto getter>
constexpr auto VariablePart = Expression<getter, &QORIBmeCoreExpression::GetVariablePart>;

template <auto getter>
constexpr auto ValuePart = Expression<getter, &QORIBmeCoreExpression::GetValuePart>;

inline constexpr QORBmTextSearchField kDataEntityName{"VAR_ID", Text<&QORIBmDataEntity::GetName>};

}  // namespace SearchField

/// An instruction that has fields of its own, after those of every instruction.
template <const auto& fields>
class InstructionCandidate : public QORExtIBmTextSearchInstruction {
public:
    bool IsMatchingSelectClause(const QORBmTextSearchSelectClause& clause,
                                QORIBmTextSearchResult_var* result) override {
        return QORExtIBmTextSearchInstruction::IsMatchingSelectClause(clause, result) ||
               IsAnyFieldMatching(fields, clause, result);
    }
};

/// A data entity with the given fields.
class DataEntityCandidate : public QORExtIBmTextSearchCandidate {
public:
    bool IsMatchingSelectClause(const QORBmTextSearchSelectClause& clause,
                                QORIBmTextSearchResult_var* result) override {
        return IsAnyFieldMatching(_fields, clause, result);
    }
    void GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) override;

protected:
    explicit DataEntityCandidate(std::span<const QORBmTextSearchField> fields) : _fields(fields) {}

private:
    std::span<const QORBmTextSearchField> _fields;
};
