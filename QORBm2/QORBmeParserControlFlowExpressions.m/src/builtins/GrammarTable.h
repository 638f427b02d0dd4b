#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "language/QORBmeGrammarDefinition.h"

/// The table that the grammar catalog is filled from.
namespace GrammarTable {

/// What users write, and the message keys of its category and of its description.
struct Label {
    std::string_view symbol;
    std::string_view kindKey;
    std::string_view descriptionKey;
};

struct Operator {
    Label label;
};

struct Expression {
    Label label;
};

/// How generated Modelica calls a function.
enum class Call {
    Modelica,           ///< As one of Modelica's own.
    External,           ///< As a C function of the simulation runtime, which must be declared.
    ExternalWithOwner,  ///< The same, with the owner of the expression as an extra first argument.
};

template <class Definition, class Row>
QORBmeGrammarDefinition_var Make(const Row& row) {
    return ZUVMake<Definition>(row);
}

struct Function {
    Label label;
    std::array<unsigned, 6> argTypes;  ///< 0 after the last argument.
    unsigned returnType;               ///< 0 when the definition works it out.
    const char* mcaIdentifier;
    Call call = Call::Modelica;
    QORBmeGrammarDefinition_var (*make)(const Function&) = Make<QORBmeFunctionDefinition>;
};

/// A data member or a property of positions.
struct ItemAccessor {
    const char* symbol;
    int firstItem;
    unsigned baseType;
    int (*degree)() = nullptr;  ///< Null for a scalar.
    int expectedIndexCount = QORBmeAccessorItemDefinition::kAnyIndexCount;
    QORBmeAccessorItemDefinition::Type itemType = QORBmeAccessorItemDefinition::Type::DataMember;
};

/// An operation on positions.
struct FunctionAccessor {
    const char* symbol;
    unsigned returnType;
    const char* mcaIdentifier;
    Call call;
};

/// Ends the table unless a switch is on.
struct Gate {
    bool (*isOpen)();
};

using Row = std::variant<Function, Operator, Expression, ItemAccessor, FunctionAccessor, Gate>;

/// In the order in which users see the entries.
std::span<const Row> Rows();

}  // namespace GrammarTable
