#pragma once

#include "language/QORBmeAstNode.h"
#include "language/QORBmeVariableDefinition.h"

/// A node that names a data entity, and so takes part in type inference.
class QORBM2_EXPORT QORBmeAstNodeNamed : public QORBmeAstNode {
public:
    /// Without "self." and without quoting.
    const ZUVUnicodeString& GetName() const { return _name; }
    bool IsNamed(const ZUVUnicodeString& name) const { return _name == name; }

    QORBmeAstTypingConstraint* GetTypingConstraint() const override { return _constraint; }
    void SetTypingConstraint(QORBmeAstTypingConstraint& constraint) override { _constraint = &constraint; }
    void UnsetTypingConstraint() override { _constraint = nullptr; }
    void FillMapFromVARToNODES(const ZUVBaseUnknown_var& entity, QORBmeEntityNodesMap& uses) override;
    void FillMapFromVARToNODES(const QORBmeIdentifierMap& entities, QORBmeEntityNodesMap& uses) override;

protected:
    explicit QORBmeAstNodeNamed(std::string_view name) : QORBmeAstNode(ENodeType::Variable), _name(name) {}

private:
    void AddOwnIdentifiers(ZUVOmxOrderedOSet<ZUVUnicodeString>& names) const override { names.Insert(_name); }

    ZUVUnicodeString _name;
    QORBmeAstTypingConstraint* _constraint = nullptr;
};

/// A name, then at most one index list, then at most one accessor: a[1].j[2]
class QORBM2_EXPORT QORBmeAstNodeVariable final : public QORBmeAstNodeNamed {
public:
    /// How the name was written, which does not change what it stands for.
    struct Spelling {
        bool selfPrefixed;
        bool quoted;
    };

    explicit QORBmeAstNodeVariable(std::string_view name, Spelling spelling = {})
        : QORBmeAstNodeNamed(name), _spelling(spelling) {}

    void SetIndexes(QORBmeAstNodeIndexes& indexes);
    void SetAccessor(QORBmeAstNodeAccessor& accessor);
    /// Null when there is none.
    const QORBmeAstNodeIndexes* GetIndexes() const { return _indexes; }
    /// Null when there is none.
    const QORBmeAstNodeAccessor* GetAccessor() const { return _accessor; }

    /// Gives the node a type, so that its name needs no declaration. Always S_OK.
    HRESULT SetFakeVariableDefinition(unsigned type);
    const QORBmeVariableDefinition* GetFakeNodeDefinition() const override { return _fakeDefinition.get(); }

    /// The name as it was written, quoted where it would otherwise read as something else.
    ZUVUnicodeString RegenerateIdentifier() const;
    /// Whether the bare name `written` would read back as the self prefix of the accessor that follows it.
    bool ReadsAsSelfPrefix(const ZUVUnicodeString& written) const {
        return _accessor && !_indexes && written == "self";
    }
    /// The bare name as a quoted Modelica identifier.
    ZUVUnicodeString GenerateModelicaIdentifier() const;

    bool IsAVariable(ZUVUnicodeString* name, QORBmeAstNode** indexes, QORBmeAstNodeAccessor** accessor,
                     QORBmeAstNode** accessorIndexes) const override;
    bool IsASimpleVariable(ZUVUnicodeString* name) const override;
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override;

private:
    ZUVUnicodeString DumpLine() const override { return "VARIABLE : Identifier = " + RegenerateIdentifier(); }
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;

    int CountIndexes() const;
    /// The type of the name with its indexes, before the accessor applies.
    std::optional<QORBmeAstType> CheckDeclaration(QORBmeAstChecker& checker) const;
    bool IsPulsedWithInvertMode(const QORBmeExpressionSemanticParameters& params) const;
    /// With the node's whole text as the argument.
    std::nullopt_t FailOnText(QORBmeAstChecker& checker, std::string_view key) const;
    /// With the identifier as the first argument, and the detail, if any, as the second.
    std::nullopt_t FailOnIdentifier(QORBmeAstChecker& checker, std::string_view key,
                                    std::optional<std::string_view> detail = {}) const;

    Spelling _spelling;
    QORBmeAstNodeIndexes* _indexes = nullptr;
    QORBmeAstNodeAccessor* _accessor = nullptr;
    std::unique_ptr<QORBmeVariableDefinition> _fakeDefinition;
};
