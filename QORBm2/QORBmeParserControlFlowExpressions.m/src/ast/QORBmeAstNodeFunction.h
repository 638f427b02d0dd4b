#pragma once

#include "language/QORBmeAstNode.h"

class QORBmeAstNodeParameters;
class QORBmeAstNodeVariable;
class QORBmeFunctionDefinition;

/// The call of a function of the grammar catalog.
class QORBmeAstNodeFunction final : public QORBmeAstNode {
public:
    explicit QORBmeAstNodeFunction(std::string_view name)
        : QORBmeAstNode(ENodeType::Function, name == "ToString"), _name(name) {}

    /// A call without arguments has no list.
    void SetParameters(QORBmeAstNodeParameters& parameters);

    /// Only a function whose return type depends on its arguments gives a shape.
    bool WritesExtra() const override;

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override {
        out << _name << "(" << Arguments() << ")";
    }

    /// Adds the typing constraints of a call whose value is subject to `parent`, with the children of `arguments` as
    /// its arguments, or none. Every argument is passed in a register, so that a caller can end with it and leave no
    /// frame where the typing recurses.
    static void ConstrainCall(const QORBmeFunctionDefinition& function, const QORBmeAstNode* arguments,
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
    // The openings of a call and of the query of an array's size, with their parenthesis. Apart from `Generate`, whose
    // frame is then small where the arguments recurse.
    [[gnu::noinline]] ZUVUnicodeString OpenCall(QORBmeMcaGenerator& generator,
                                                const QORBmeFunctionDefinition& function) const;
    [[gnu::noinline]] ZUVUnicodeString OpenSizeQuery(QORBmeMcaGenerator& generator) const;

    ZUVUnicodeString _name;
    const QORBmeAstNodeParameters* _parameters = nullptr;
};
