#pragma once

#include "modelica/QORBmeMcaGenerator.h"

class QORBmeAccessorItemDefinition;

/// Writes the call by which generated Modelica has the runtime read or change one variable, or a part of it.
///
/// The function's name spells out what is accessed: read_at_d1_ac reads, at some indexes, a one-degree array of Doubles
/// through an accessor.
class QORBmeMcaDataAccess {
public:
    QORBmeMcaDataAccess(const QORBmeAstNodeVariable& variable, QORBmeMcaGenerator& generator);

    /// The expression that reads the variable.
    QORBmeMcaFragment Read();
    /// The statement that writes or pulses a value, or controls a timer, as the semantic parameters declare.
    QORBmeMcaFragment Write(const QORBmeAstNode& value);
    /// The expression for the size of one degree of the variable, which has no accessor.
    QORBmeMcaFragment ReadSize(const QORBmeAstNode& degree);

private:
    /// Empty without indexes.
    ZUVUnicodeString GenerateIndexes(const QORBmeAstNodeIndexes* indexes);
    ZUVUnicodeString WriteReadCall(std::string_view indexes, std::string_view itemIndexes);
    QORBmeMcaFragment ApplyFunctionAccessor(ZUVUnicodeString read);
    ZUVUnicodeString GeneratePulseArguments(const QORBmePulseModelicaGenerationParameters& pulse);
    // Apart from `ReadSize`, so that its frame is small where it recurses.
    [[gnu::noinline]] ZUVUnicodeString SizeArgumentsBeforeDegree();
    [[gnu::noinline]] QORBmeMcaFragment WriteSizeCall(std::string_view arguments);

    std::string_view Key() const { return *_definition->modelicaKey; }
    const QORBmeAstNodeIndexes* ItemIndexes() const;
    std::string_view ItemKey() const;
    std::string_view TypeLetter() const;
    std::string_view IndexSuffix() const;
    std::string_view ItemSuffix() const;

    const QORBmeAstNodeVariable& _variable;
    QORBmeMcaGenerator& _generator;
    const QORBmeVariableDefinition* _definition;  ///< Null when the generation has failed.
    const QORBmeAccessorItemDefinition* _item;    ///< Null without an item accessor.
};
