#pragma once

#include "language/QORBmeAstNode.h"

class QORBmeAstNodeParameters;
class QORBmeAstNodeVariable;
class QORBmeFunctionDefinition;

/// The call of a function of the grammar catalog.
class QORBmeAstNodeFunction final : public QORBmeAstNode {
public:
    explicit QORBmeAstNodeFunction(std::string_view name) : QORBmeAstNode(ENodeType::Function), _name(name) {}

    /// A call without arguments has no list.
    void SetParameters(QORBmeAstNodeParameters& parameters);

    /// Only a function whose return type depends on its arguments gives a shape.
    bool WritesExtra() const override;

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override {
        out << _name << "(" << Arguments() << ")";
    }

    /// Adds the typing constraints of a call whose value is subject to `parent`.
    static void ConstrainCall(const QORBmeFunctionDefinition& function, std::span<QORBmeAstNode* const> arguments,
                              QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set);

private:
    ZUVUnicodeString DumpLine() const override { return "FUNCTION = " + _name; }
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;

    std::span<QORBmeAstNode* const> Arguments() const;
    /// Null when the name is unknown or the function does not take that many arguments.
    const QORBmeFunctionDefinition* FindDefinition() const;
    std::nullopt_t GenerateUnexpectedFunctionError(QORBmeAstChecker& checker) const;
    std::optional<QORBmeAstType> CheckArgumentTypes(QORBmeAstChecker& checker, const QORBmeFunctionDefinition& function,
                                                    std::span<const QORBmeAstType> arguments) const;
    QORBmeMcaFragment GenerateCall(QORBmeMcaGenerator& generator, const QORBmeFunctionDefinition& function) const;
    QORBmeMcaFragment GenerateSizeQuery(QORBmeMcaGenerator& generator) const;
    // Apart, so that the frame of each way down is no larger than it needs.
    QORBmeMcaFragment GenerateVariableSizeQuery(QORBmeMcaGenerator& generator,
                                                const QORBmeAstNodeVariable& variable) const;
    [[gnu::noinline]] QORBmeMcaFragment GenerateValueSizeQuery(QORBmeMcaGenerator& generator,
                                                               const QORBmeAstNode& array) const;
    /// With the opening parenthesis.
    [[gnu::noinline]] ZUVUnicodeString NameOfValueSizeQuery(QORBmeMcaGenerator& generator,
                                                            const QORBmeAstNode& array) const;

    ZUVUnicodeString _name;
    const QORBmeAstNodeParameters* _parameters = nullptr;
};
