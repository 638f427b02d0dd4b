#pragma once

#include "language/QORBmeAstNode.h"

class QORBmeAccessorDefinition;
class QORBmeAccessorFunctionDefinition;
class QORBmeAccessorItemDefinition;
class QORBmeAstNodeParameters;

/// ".x", ".j[2]" or ".abs()" after a variable, which checks it and writes its Modelica text.
///
/// No accessor takes arguments, so those that are written are only counted: walks do not reach them.
class QORBM2_EXPORT QORBmeAstNodeAccessor final : public QORBmeAstNode {
public:
    /// The name comes without its dot.
    explicit QORBmeAstNodeAccessor(std::string_view name) : QORBmeAstNode(ENodeType::Accessor), _name(name) {}

    void SetOwner(QORBmeAstNode& variable) { _owner = &variable; }
    void SetIndexes(QORBmeAstNodeIndexes& indexes);
    void SetParameters(QORBmeAstNodeParameters& parameters);
    /// Null when there is none.
    QORBmeAstNodeIndexes* GetIndexes() const { return _indexes; }

    bool IsNamed(const ZUVUnicodeString& name) const { return _name == name; }
    /// The name, without its dot.
    const ZUVUnicodeString& RegenerateIdentifier() const { return _name; }
    /// The name as a quoted Modelica identifier.
    ZUVUnicodeString GenerateModelicaIdentifier() const;

    /// What the grammar catalog has under the name, looked up once; null for an unknown name.
    const QORBmeAccessorDefinition* GetAccessorDefinition() const;
    /// Null unless that is a data member or a property.
    const QORBmeAccessorItemDefinition* GetItemDefinition() const;
    /// Null unless that is a function.
    const QORBmeAccessorFunctionDefinition* GetFunctionDefinition() const;

    /// The type of the accessor applied to a value of its owner's type. Its indexes are checked already.
    std::optional<QORBmeAstType> CheckAccess(QORBmeAstChecker& checker, const QORBmeAstType& owner) const;
    /// The constraint that type inference gave the accessor itself, kept as a variable keeps its own.
    QORBmeAstTypingConstraint* GetTypingConstraint() const override { return _constraint; }
    void SetTypingConstraint(QORBmeAstTypingConstraint& constraint) override { _constraint = &constraint; }
    void UnsetTypingConstraint() override { _constraint = nullptr; }

    /// E_NOTIMPL: an accessor is only checked through its owner.
    HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                             QORBmeExpressionTypeExtra** extra, QORBmeExpressionParsingError_var& error) const override;
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override;

private:
    ZUVUnicodeString DumpLine() const override { return "ACCESSOR : Identifier = " + _name; }
    std::span<QORBmeAstNode* const> DumpedChildren() const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    /// A text of no use: the variable writes the accessor's part of its own text.
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;

    /// The types of the values that have this accessor, which must be a known one.
    unsigned OwnerTypes() const;
    std::optional<QORBmeAstType> CheckItem(QORBmeAstChecker& checker, const QORBmeAccessorItemDefinition& item) const;
    std::optional<QORBmeAstType> CheckFunction(QORBmeAstChecker& checker,
                                               const QORBmeAccessorFunctionDefinition& function) const;
    /// With the accessor's text as the first argument, before the details.
    std::nullopt_t Fail(QORBmeAstChecker& checker, std::string_view key,
                        std::vector<ZUVUnicodeString> details = {}) const;

    ZUVUnicodeString _name;
    QORBmeAstNode* _owner = nullptr;
    QORBmeAstNodeIndexes* _indexes = nullptr;
    QORBmeAstNode* _parameters = nullptr;  ///< Present when parentheses were written, even empty ones.
    mutable std::optional<const QORBmeAccessorDefinition*> _definition;
    QORBmeAstTypingConstraint* _constraint = nullptr;
};
