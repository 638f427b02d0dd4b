#include "shared/data/QORExtIBmeCoreDataEntity.h"

#include <algorithm>
#include <array>

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/data/QORIBmeCoreIO.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeMemento.h"

namespace {

/// The data types by stored code. The last three differ from the public values, and saved files rely on that.
constexpr std::array kStoredDataTypes{QORBmDataType::Boolean, QORBmDataType::Integer, QORBmDataType::Double,
                                      QORBmDataType::String,  QORBmDataType::Unknown, QORBmDataType::Number,
                                      QORBmDataType::Position};
constexpr int kNoStoredCode = -1;

int DataTypeToStoredCode(QORBmDataType type) {
    const auto found = std::ranges::find(kStoredDataTypes, type);
    return found == kStoredDataTypes.end() ? kNoStoredCode : static_cast<int>(found - kStoredDataTypes.begin());
}

QORBmDataType StoredCodeToDataType(int code) {
    return code >= 0 && code < std::ssize(kStoredDataTypes) ? kStoredDataTypes[code] : QORBmDataType::Unknown;
}

ZUVList<int> ToIntegerList(std::span<const int> values) {
    ZUVList<int> list;
    for (const int value : values) list.Append(value);
    return list;
}

}  // namespace

HRESULT QORExtIBmeCoreDataEntity::MakeNameUnique() {
    const QORIBmeCoreNamingServer_var server = GetNamingServer();
    QOR_EXPECT(server);
    return server->GetUniqueName(this);
}

HRESULT QORExtIBmeCoreDataEntity::GetOptionalText(ZUVSpecAttrKeyDescriptor& key, ZUVUnicodeString& text) const {
    text = Attributes().Text(key);
    return OkIf(Attributes().Has(key));
}

HRESULT QORExtIBmeCoreDataEntity::CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    if (!Includes(mask, Severity::Error)) return S_FALSE;
    if (const QORBmeDataDefinition* const definition = GetDataDefinitionEntry()) {
        QOR_CHECK(definition->CheckErrors(QORBmeArdExpressionSemanticParameters(this), severity, message));
    }
    return CheckContent(severity, message);
}

// The data type.

QORBmDataType QORExtIBmeCoreDataEntity::DeclaredType() const {
    return StoredCodeToDataType(Attributes().Integer(Key::DataEntityDataType));
}

bool QORExtIBmeCoreDataEntity::IsVariableOrConstant() const {
    return IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreVar) || IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreConst);
}

bool QORExtIBmeCoreDataEntity::IsProcedureIO() const {
    const QORIBmeCoreIO_var io = GetImpl();
    auto ioType = QORIBmeCoreIO::IOType::Behavior;
    return io && io->GetIOType(ioType) == S_OK && ioType == QORIBmeCoreIO::IOType::Procedure;
}

HRESULT QORExtIBmeCoreDataEntity::GetDataType(DataType& type) {
    type = DeclaredType();
    return S_OK;
}

bool QORExtIBmeCoreDataEntity::IsDataTypeAllowed(DataType type) {
    if (type != DataType::Position) return true;
    return QORBmActivation::IsPositionVariables() && (IsVariableOrConstant() || IsProcedureIO());
}

HRESULT QORExtIBmeCoreDataEntity::SetDataType(DataType type, bool skipPropagation) {
    QOR_TRY(Attributes().SetInteger(Key::DataEntityDataType, DataTypeToStoredCode(type)));
    if (HasInitDataTypeDelegation(type)) QOR_TRY(ClearInitValue());
    return skipPropagation || !IsProcedureIO() ? S_OK : OutdateServiceUsers();
}

/// The calls of a service lie in other workspaces, whose inferred types depend on the types of its parameters.
HRESULT QORExtIBmeCoreDataEntity::OutdateServiceUsers() {
    const auto procedure = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreProcedure>(this);
    if (!procedure) return S_OK;
    QORBmeProcedureType role = QORBmeProcedureType::None;
    QOR_TRY(procedure->GetProcedureType(role));
    if (role != QORBmeProcedureType::Service) return S_OK;

    const auto behavior = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreBehavior>(procedure);
    QOR_EXPECT(behavior);
    ZUVListValZUVBaseUnknown_var instances;
    QOR_TRY(behavior->ListPointingBehaviorInstances(instances, /*onlyVisibleWorkspaces=*/false));
    for (const ZUVBaseUnknown_var& instance : instances) {
        const QORIBmeWorkspace_var workspace = WorkspaceOf(CoreOf(instance));
        QOR_EXPECT(workspace);
        workspace->IncrementCounterVersionWithUndo();
    }
    return S_OK;
}

HRESULT QORExtIBmeCoreDataEntity::GetResolvedDataType(DataType& type) {
    type = DeclaredType();
    if (type != DataType::Unknown) return S_OK;
    const QORIBmeCoreWorkspace_var workspace = WorkspaceOf(this);
    QOR_EXPECT(workspace);
    QOR_TRY(workspace->GetDataEntityType(this, type));
    return S_OK;
}

HRESULT QORExtIBmeCoreDataEntity::GetInferredExpressionType(unsigned& type) {
    type = ExpressionType::kNone;
    if (DeclaredType() != DataType::Unknown) return S_OK;
    const QORIBmeCoreWorkspace_var workspace = WorkspaceOf(this);
    QOR_EXPECT(workspace);
    QOR_TRY(workspace->GetExpressionType(this, type));
    return S_OK;
}

bool QORExtIBmeCoreDataEntity::IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) {
    constexpr std::string_view kKey = "BMError_UnknownTypeBecauseOverconstrained";

    DataType resolved = DataType::Unknown;
    const HRESULT resolution = GetResolvedDataType(resolved);
    if (SUCCEEDED(resolution) && resolved != DataType::Unknown) return false;
    unsigned inferred = ExpressionType::kNone;
    if (FAILED(resolution) || FAILED(GetInferredExpressionType(inferred))) {
        ZUV_SOFT_ASSERTION();
        return true;
    }

    const bool clash = (inferred & ExpressionType::kClash) != 0;
    if (!clash && onlyOverConstrained) return false;
    if (message) {
        *message = clash ? QORBmeErrorMessages::BuildMessage1(
                               kKey, ConvertExpressionTypeToString(inferred, /*withoutClash=*/true))
                         : QORBmeErrorMessages::BuildMessage(kKey);
    }
    return true;
}

// The array definition.

QORBmeDataDefinition* QORExtIBmeCoreDataEntity::GetDataDefinitionEntry() {
    if (!_dataDefinition) {
        const ZUVUnicodeString& text = Attributes().Text(Key::DataEntityDataDefinition);
        _dataDefinition = text.empty() ? nullptr : QORBmeDataDefinitionCatalog::GetBmeCatalog().GetCatalogEntry(text);
    }
    return *_dataDefinition;
}

HRESULT QORExtIBmeCoreDataEntity::GetArrayDimensions(ZUVList<int>& dimensions) {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    if (definition) dimensions = ToIntegerList(definition->GetDegrees());
    return OkIf(definition);
}

HRESULT QORExtIBmeCoreDataEntity::GetArrayIndexBases(ZUVList<int>& bases) {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    if (definition) bases = ToIntegerList(definition->GetBases());
    return OkIf(definition);
}

const ZUVUnicodeString* QORExtIBmeCoreDataEntity::GetArrayTypeInfo() {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    return definition ? &definition->GetDegreesKey() : nullptr;
}

HRESULT QORExtIBmeCoreDataEntity::GetArrayItemCount(int& count) {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    count = definition ? definition->GetArrayItemNumber() : 0;
    return OkIf(definition);
}

bool QORExtIBmeCoreDataEntity::IsConformantArray() {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    const QORBmeExpressionTypeExtra* const shape = definition ? definition->GetExpressionTypeExtra() : nullptr;
    return shape && shape->IsArrayDefinitionConformant();
}

HRESULT QORExtIBmeCoreDataEntity::GetDataDefinition(ZUVUnicodeString& text) {
    return GetOptionalText(Key::DataEntityDataDefinition, text);
}

HRESULT QORExtIBmeCoreDataEntity::SetDataDefinition(const ZUVUnicodeString& text) {
    // Either replay must drop the cache after it has restored the text. An undo runs backwards.
    RecordDataDefinitionChange(QORBmeReplay::Undo);
    QOR_TRY(text.empty() ? Attributes().Unset(Key::DataEntityDataDefinition)
                         : Attributes().SetText(Key::DataEntityDataDefinition, text));
    RecordDataDefinitionChange(QORBmeReplay::Redo);
    return S_OK;
}

/// Drops the cache now, and whenever the transaction is replayed in one direction.
void QORExtIBmeCoreDataEntity::RecordDataDefinitionChange(QORBmeReplay replay) {
    const auto step = [entity = ZUVHandle<QORExtIBmeCoreDataEntity>(this), replay](QORBmeReplay current) {
        if (current == replay) entity->InvalidateDataDefinitionCache();
        return S_OK;
    };
    if (SUCCEEDED(RecordMemento(this, "QORBmeDataDefinitionMementoFactory", step))) InvalidateDataDefinitionCache();
}

void QORExtIBmeCoreDataEntity::InvalidateDataDefinitionCache() {
    _dataDefinition.reset();
    if (const QORIBmeCoreIO_var io = GetImpl()) io->ResetArrayItems();
}

// The types whose initial value is delegated.

std::span<const int> QORExtIBmeCoreDataEntity::DelegatedCodes() const {
    const QORBmeAttributes attributes = Attributes();
    return attributes->GetIntegers(attributes.KeyOf(Key::DataEntityInitDataTypeDelegation));
}

HRESULT QORExtIBmeCoreDataEntity::AddInitDataTypeDelegation(DataType type, bool add) {
    QOR_EXPECT(QORBmActivation::IsPositionVariables());
    const int code = DataTypeToStoredCode(type);
    if (type == DataType::Unknown || code == kNoStoredCode) return E_INVALIDARG;
    if (!IsVariableOrConstant()) return E_ACCESSDENIED;
    if (HasInitDataTypeDelegation(type) == add) return S_FALSE;

    const std::span<const int> stored = DelegatedCodes();
    std::vector<int> codes(stored.begin(), stored.end());
    if (add) {
        codes.push_back(code);
    } else {
        std::erase(codes, code);
    }
    const QORBmeAttributes attributes = Attributes();
    QOR_TRY(attributes->SetIntegers(attributes.KeyOf(Key::DataEntityInitDataTypeDelegation), std::move(codes)));
    if (add && type == DeclaredType()) QOR_TRY(ClearInitValue());
    return S_OK;
}

int QORExtIBmeCoreDataEntity::GetInitDataTypeDelegationCount() { return static_cast<int>(DelegatedCodes().size()); }

HRESULT QORExtIBmeCoreDataEntity::GetInitDataTypeDelegation(int index, DataType& type) {
    const std::span<const int> codes = DelegatedCodes();
    QOR_EXPECT(index >= 1 && index <= std::ssize(codes));
    type = StoredCodeToDataType(codes[index - 1]);
    return S_OK;
}

bool QORExtIBmeCoreDataEntity::HasInitDataTypeDelegation(DataType type) {
    const int code = DataTypeToStoredCode(type);
    return code != kNoStoredCode && std::ranges::count(DelegatedCodes(), code) > 0;
}
