/*
 * Translates between three ways of writing a data type, the enumerator, the expression type mask
 * and the printed name, by looking them up in one table. Each converter searches one column and
 * reads another from the row found. The entity query at the end uses them to turn a data entity's
 * resolved type into an expression type, with a shape when the entity is an array.
 */
#include "language/QORBmeDataType.h"

#include <algorithm>

#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/entity/QORIBmeEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "language/QORBmeDataDefinition.h"

namespace {

struct DataTypeRow {
    QORBmDataType dataType;
    unsigned mask;
    const char* name;
};

constexpr DataTypeRow kDataTypeRows[] = {
    {QORBmDataType::Boolean, ExpressionType::kBoolean, "Boolean"},
    {QORBmDataType::Integer, ExpressionType::kInteger, "Integer"},
    {QORBmDataType::Double, ExpressionType::kDouble, "Double"},
    {QORBmDataType::String, ExpressionType::kString, "String"},
    {QORBmDataType::Position, ExpressionType::kPosition, "Position"},
    {QORBmDataType::Unknown, ExpressionType::kNone, "Unknown"},
    {QORBmDataType::Number, ExpressionType::kNumber, "Number"},
};

template <class Value>
DataTypeRow FindDataTypeRow(Value DataTypeRow::*column, Value value) {
    // Masks are compared as a whole, so a combination that no row holds exactly falls back to
    // Unknown. That fallback has an empty name, while the listed Unknown row prints "Unknown".
    const auto row = std::ranges::find(kDataTypeRows, value, column);
    return row != std::end(kDataTypeRows) ? *row : DataTypeRow{QORBmDataType::Unknown, ExpressionType::kNone, ""};
}

}  // namespace

QORBmDataType GetDataTypeFromExpressionType(unsigned type) {
    return FindDataTypeRow(&DataTypeRow::mask, type).dataType;
}

unsigned GetExpressionTypeFromDataType(QORBmDataType dataType) {
    return FindDataTypeRow(&DataTypeRow::dataType, dataType).mask;
}

ZUVUnicodeString ConvertDataTypeToString(QORBmDataType dataType) {
    return FindDataTypeRow(&DataTypeRow::dataType, dataType).name;
}

HRESULT GetExpressionTypesFromDataEntity(const QORIBmDataEntity_var& entity, unsigned& type,
                                         QORBmeExpressionTypeExtra*& extra) {
    const QORIBmeEntity_var front = entity;
    QOR_EXPECT(front);
    const QORIBmeCoreDataEntity_var core = front->GetCoreImpl();
    QOR_EXPECT(core);

    QORBmDataType dataType = QORBmDataType::Unknown;
    QOR_TRY(core->GetResolvedDataType(dataType));
    type = GetExpressionTypeFromDataType(dataType);
    // Cleared before the early return, so a scalar never leaves the caller with an old shape.
    extra = nullptr;
    if (!core->IsArray()) return S_OK;

    const QORBmeDataDefinition* const definition = core->GetDataDefinitionEntry();
    QOR_EXPECT(definition);
    // The element type must already be in place here, because the array type is built from it.
    type = BuildArrayTypeFromExpressionType(type);
    extra = definition->GetExpressionTypeExtra();
    return S_OK;
}
