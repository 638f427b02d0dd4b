/*
 * Builds a runtime call in two halves: a function name made from suffixes for indexes, type,
 * degree count and accessor, and an argument list whose absent parts are dropped. Indexes are
 * generated by the caller's frame for reads and by Write for writes. Function accessors wrap a
 * finished read, while item accessors change the name and arguments of the call itself. Functions
 * are declared through the generator as their names are built, so the order of steps shows in the
 * output.
 */
#include "modelica/QORBmeMcaDataAccess.h"

#include <string>

#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeAstNodeAccessor.h"
#include "language/QORBmeAstNodeVariable.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeGrammarDefinition.h"

namespace {

std::string_view McaTimerCode(QORBmControlTimerType type) {
    switch (type) {
        case QORBmControlTimerType::Reset: return "0";
        case QORBmControlTimerType::Start: return "1";
        case QORBmControlTimerType::Stop: return "2";
    }
    // Reached only by a value outside the three enumerators, for which there is no code to write.
    ZUVFatalError("AssertionFailed:0", __FILE__, __LINE__);
}

}  // namespace

// DefinitionOf marks the generation as failed when it returns null, so the entry points test
// _definition before Key or TypeLetter use it.
QORBmeMcaDataAccess::QORBmeMcaDataAccess(const QORBmeAstNodeVariable& variable, QORBmeMcaGenerator& generator)
    : _variable(variable),
      _generator(generator),
      _definition(generator.DefinitionOf(variable)),
      _item(variable.GetAccessor() ? variable.GetAccessor()->GetItemDefinition() : nullptr) {}

QORBmeMcaFragment QORBmeMcaDataAccess::WriteRead(std::string_view indexes, std::string_view itemIndexes) {
    return ApplyFunctionAccessor(WriteReadCall(indexes, itemIndexes));
}

ZUVUnicodeString QORBmeMcaDataAccess::WriteReadCall(std::string_view indexes, std::string_view itemIndexes) {
    // With an item accessor, the shape and the indexes are both those of the item. The variable's
    // own indexes then have no part in the degree count, though they are still passed.
    const QORBmeExpressionTypeExtra* const shape = _item ? _item->GetItemExpressionTypeExtra() : _definition->extra;
    const QORBmeAstNodeIndexes* const given = _item ? ItemIndexes() : _variable.GetIndexes();
    const int degreeCount = shape ? static_cast<int>(shape->GetDegrees().size()) : 0;
    const int indexCount = given ? given->GetItemCount() : 0;

    // The sizes of the degrees that no index is given for are passed last, and their count is part of the name.
    ZUVUnicodeString sizes;
    // Degrees {3, 4} with one index leave the size 4, and an indexed array of doubles is read by
    // read_at_d1. For a conformant degree the size is asked at run time, with degree numbers
    // starting at 1.
    for (int i = indexCount; i < degreeCount; ++i) {
        if (i > indexCount) sizes += ',';
        const int degree = shape->GetDegrees()[i];
        sizes += degree == kConformantDegree
                     ? WriteMcaCall(_generator.Declare("hdl_size"), {Key(), std::to_string(i + 1)})
                     : ZUVUnicodeString(std::to_string(degree));
    }
    ZUVUnicodeString name = ZUVUnicodeString("read") + IndexSuffix() + "_" + TypeLetter();
    // A fully indexed value has no number in its name, as a scalar has none.
    if (indexCount < degreeCount) name += std::to_string(degreeCount - indexCount);
    return WriteMcaCall(_generator.Declare(name + ItemSuffix()), {Key(), indexes, ItemKey(), itemIndexes, sizes});
}

QORBmeMcaFragment QORBmeMcaDataAccess::ApplyFunctionAccessor(ZUVUnicodeString read) {
    // An item accessor is already part of the read call, so wrapping applies to function accessors
    // alone.
    if (!_variable.GetAccessor() || _item) return {std::move(read)};
    const QORBmeAccessorFunctionDefinition* const function = _variable.GetAccessor()->GetFunctionDefinition();
    if (!function) return _generator.Fail();

    // An empty owner is skipped by WriteMcaCall, so the read then becomes the first argument.
    const ZUVUnicodeString owner = function->IsParamNodeContextRequested() ? _generator.OwnerKey() : "";
    if (function->IsNecessaryToDeclareCFunction()) _generator.Declare(function->GetMcaIdentifier());
    return {WriteMcaCall(function->GetMcaIdentifier(), {owner, read})};
}

QORBmeMcaFragment QORBmeMcaDataAccess::Write(const QORBmeAstNode& value) {
    // An accessor that is not an item cannot be the target of a write.
    if (!_definition || (_variable.GetAccessor() && !_item)) return _generator.Fail();
    const auto* const pulse = _generator.Params().GetPulseModelicaGenerationParameters();
    const auto* const timer = _generator.Params().GetControlTimerModelicaGenerationParameters();

    // The order of these steps is that of the declarations and of the string numbers.
    const ZUVUnicodeString itemIndexes = GenerateIndexes(ItemIndexes());
    const QORBmeAstType valueType = _generator.TypeOf(value);
    // A timer call carries no value, so none is generated and its declarations and strings are not
    // recorded. Its type is still asked above.
    const ZUVUnicodeString valueText = timer ? "" : _generator.Generate(value).text;
    const ZUVUnicodeString indexes = GenerateIndexes(_variable.GetIndexes());

    ZUVUnicodeString name = ZUVUnicodeString(pulse ? "pulse" : timer ? "ctimer" : "write") + IndexSuffix();
    if (pulse || !timer) name += '_';
    if (!timer) name += TypeLetter();
    // The degree count is that of the value, not of the target: a two-degree array of doubles
    // written at indexes gives write_at_d2, whereas a timer has neither underscore nor type
    // letter.
    name = _generator.Declare(name + McaDegreeCount(valueType.extra) + ItemSuffix());

    const ZUVUnicodeString pulseArguments = pulse ? GeneratePulseArguments(*pulse) : "";
    const std::string_view timerCode = timer ? McaTimerCode(timer->type) : "";
    return {WriteMcaCall(name, {Key(), valueText, pulseArguments, timerCode, indexes, ItemKey(), itemIndexes}) + ";"};
}

// Two times are written whether or not both exist, with 0 for a missing one, and the last flag
// says that the second is missing. With the flag set, a first time of 5 and no second, the result
// is "true,5,0,true".
ZUVUnicodeString QORBmeMcaDataAccess::GeneratePulseArguments(const QORBmePulseModelicaGenerationParameters& pulse) {
    ZUVUnicodeString arguments = pulse.flag ? "true," : "false,";
    for (const QORBmeAstNode* time : {pulse.first, pulse.second}) {
        arguments += (time ? _generator.Generate(*time).text : "0") + ",";
    }
    return arguments + (pulse.second ? "false" : "true");
}

void QORBmeMcaDataAccess::AppendDegree(ZUVUnicodeString& arguments, const QORBmeMcaFragment& degree) {
    (arguments += arguments.empty() ? " " : ", ") += degree.text;
}

// Runs before the degree is generated, so what the indexes declare comes before what the degree
// declares.
ZUVUnicodeString QORBmeMcaDataAccess::SizeArgumentsBeforeDegree() {
    ZUVUnicodeString arguments(Key());
    if (const QORBmeAstNodeIndexes* const indexes = _variable.GetIndexes()) {
        (arguments += arguments.empty() ? "" : ",") += _generator.GenerateVector(*indexes);
    }
    return arguments;
}

// The arguments arrive already joined by commas and are passed on as a single one.
QORBmeMcaFragment QORBmeMcaDataAccess::WriteSizeCall(std::string_view arguments) {
    return {WriteMcaCall(_generator.Declare(ZUVUnicodeString("hdl_size") + IndexSuffix()), {arguments})};
}

const QORBmeAstNodeIndexes* QORBmeMcaDataAccess::ItemIndexes() const {
    return _item ? _variable.GetAccessor()->GetIndexes() : nullptr;
}

// The view is empty without an item, which makes WriteMcaCall leave the argument out.
std::string_view QORBmeMcaDataAccess::ItemKey() const {
    return _item ? std::string_view(_item->GetMcaKEY()) : std::string_view();
}

std::string_view QORBmeMcaDataAccess::TypeLetter() const {
    return McaTypeLetter(_item ? _item->GetItemExpressionBaseType() : _definition->type);
}

std::string_view QORBmeMcaDataAccess::IndexSuffix() const { return _variable.GetIndexes() ? "_at" : ""; }

std::string_view QORBmeMcaDataAccess::ItemSuffix() const {
    if (!_item) return "";
    return ItemIndexes() ? "_ac_at" : "_ac";
}
