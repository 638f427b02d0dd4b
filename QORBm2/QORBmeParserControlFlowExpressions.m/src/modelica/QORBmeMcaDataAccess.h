#pragma once

#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeAstNodeVariable.h"
#include "modelica/QORBmeMcaGenerator.h"

class QORBmeAccessorItemDefinition;

/// Writes the call by which generated Modelica has the runtime read or change one variable, or a part of it.
///
/// The function's name spells out what is accessed: read_at_d1_ac reads, at some indexes, a one-degree array of Doubles
/// through an accessor.
class QORBmeMcaDataAccess {
public:
    QORBmeMcaDataAccess(const QORBmeAstNodeVariable& variable, QORBmeMcaGenerator& generator);

    /// The expression that reads the variable. It is part of its caller's frame, and so are the indexes, so that they
    /// recurse through that frame alone.
    [[gnu::always_inline]] QORBmeMcaFragment Read() {
        if (!_definition) return {};
        const ZUVUnicodeString itemIndexes = GenerateIndexes(ItemIndexes());
        const ZUVUnicodeString indexes = GenerateIndexes(_variable.GetIndexes());
        return WriteRead(indexes.Bytes(), itemIndexes.Bytes());
    }
    /// The statement that writes or pulses a value, or controls a timer, as the semantic parameters declare.
    QORBmeMcaFragment Write(const QORBmeAstNode& value);
    /// The expression for the size of one degree of the variable, which has no accessor. It is part of its caller's
    /// frame, so that the degree recurses through that frame alone.
    [[gnu::always_inline]] QORBmeMcaFragment ReadSize(const QORBmeAstNode& degree) {
        if (!_definition) return {};
        ZUVUnicodeString arguments = SizeArgumentsBeforeDegree();
        AppendDegree(arguments, _generator.Generate(degree));
        return WriteSizeCall(arguments);
    }

private:
    /// Empty without indexes.
    [[gnu::always_inline]] ZUVUnicodeString GenerateIndexes(const QORBmeAstNodeIndexes* indexes) {
        return indexes ? _generator.GenerateVector(*indexes) : ZUVUnicodeString();
    }
    [[gnu::noinline]] QORBmeMcaFragment WriteRead(std::string_view indexes, std::string_view itemIndexes);
    ZUVUnicodeString WriteReadCall(std::string_view indexes, std::string_view itemIndexes);
    QORBmeMcaFragment ApplyFunctionAccessor(ZUVUnicodeString read);
    ZUVUnicodeString GeneratePulseArguments(const QORBmePulseModelicaGenerationParameters& pulse);
    // Apart from `ReadSize`, so that its frame is small where it recurses.
    [[gnu::noinline]] ZUVUnicodeString SizeArgumentsBeforeDegree();
    [[gnu::noinline]] static void AppendDegree(ZUVUnicodeString& arguments, const QORBmeMcaFragment& degree);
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
