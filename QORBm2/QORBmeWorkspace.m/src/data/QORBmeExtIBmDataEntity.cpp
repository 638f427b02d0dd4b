/*
 * Carries the public requests on a data entity over to its core object. Most methods only name the
 * matching core method and let Forward make the call, so the rules on names, types and values are
 * the core's. Two things are decided here: which icon name is given, and which kinds of entity may
 * become arrays. SetDataDefinition relies on the second before it lets a definition through. The
 * IO class at the end adds direction and default value, and picks its icon from the direction.
 */
#include "shared/public/QORBmeExtIBmDataEntity.h"

#include "core/data/QORIBmeCoreIO.h"
#include "interfaces/data/QORIBmCustomizedIcon.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"

HRESULT QORBmeExtIBmDataEntity::GetName(ZUVUnicodeString& name) { return Forward(&Core::GetName, name); }

HRESULT QORBmeExtIBmDataEntity::GetExpressionName(ZUVUnicodeString& name) {
    return Forward(&Core::GetExpressionName, name);
}

// Public renames pass reroute as true; the caller has no say in it.
HRESULT QORBmeExtIBmDataEntity::SetName(const ZUVUnicodeString& name) {
    return Forward(&Core::SetName, name, /*reroute=*/true);
}

HRESULT QORBmeExtIBmDataEntity::GetDataType(DataType& type) { return Forward(&Core::GetDataType, type); }

// A type set from the public side is not allowed to skip propagation, so the core is told so
// explicitly.
HRESULT QORBmeExtIBmDataEntity::SetDataType(DataType type) {
    return Forward(&Core::SetDataType, type, /*skipPropagation=*/false);
}

bool QORBmeExtIBmDataEntity::IsDataTypeAllowed(DataType type) { return Forward(&Core::IsDataTypeAllowed, type); }

HRESULT QORBmeExtIBmDataEntity::GetPublicEntity(QORIBmEntity_var& owner) {
    return Forward(&Core::GetPublicEntity, owner);
}

HRESULT QORBmeExtIBmDataEntity::GetResolvedDataType(DataType& type) {
    return Forward(&Core::GetResolvedDataType, type);
}

bool QORBmeExtIBmDataEntity::IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) {
    return Forward(&Core::IsTypeUnresolved, message, onlyOverConstrained);
}

// A customized name wins, and the default of the entity's kind is asked for only when there is
// none. An entity without the customization interface goes straight to the default. S_FALSE means
// that neither gave a name.
HRESULT QORBmeExtIBmDataEntity::GetCustomizedIconName(int iconKind, ZUVUnicodeString& iconName) {
    // Cleared first, since the emptiness of the name decides below whether the default is needed;
    // a name left by the caller would pass for an answer.
    iconName.clear();
    if (const QORIBmCustomizedIcon_var customized = this) QOR_TRY(customized->GetIconName(iconKind, iconName));
    if (iconName.empty()) QOR_TRY(GetDefaultIconName(iconKind, iconName));
    return OkIf(!iconName.empty());
}

bool QORBmeExtIBmDataEntity::IsArray() { return Forward(&Core::IsArray); }

// Tells by kind, and for some kinds by activation, whether the entity may be an array; it does not
// tell whether it is one now, which is IsArray's answer.
bool QORBmeExtIBmDataEntity::CanBeArray() {
    const BmeKey& types = BmeKey::KEYS;
    // An external IO is also a kind of IO, so the restricted kinds come first.
    if (IsAKindOf(types.QORBmeGroupIO) || IsAKindOf(types.QORBmeExternalIO) || IsAKindOf(types.QORBmeExternalIOInst)) {
        // While the array variable scope is active, group IOs and external IOs are refused, and
        // only the kinds listed below can be arrays.
        return !QORBmActivation::IsArrayVarScopeActivated();
    }
    // Kinds that are not listed here, nor above, cannot be arrays.
    return IsAKindOf(types.QORBmeLocalVar) || IsAKindOf(types.QORBmeIO) || IsAKindOf(types.QORBmeConst) ||
           IsAKindOf(types.QORBmeTimer);
}

HRESULT QORBmeExtIBmDataEntity::GetArrayDimensions(ZUVList<int>& dimensions) {
    return Forward(&Core::GetArrayDimensions, dimensions);
}

const ZUVUnicodeString* QORBmeExtIBmDataEntity::GetArrayTypeInfo() { return Forward(&Core::GetArrayTypeInfo); }

HRESULT QORBmeExtIBmDataEntity::GetArrayItemCount(int& count) { return Forward(&Core::GetArrayItemCount, count); }

HRESULT QORBmeExtIBmDataEntity::GetArrayIndexBases(ZUVList<int>& bases) {
    return Forward(&Core::GetArrayIndexBases, bases);
}

bool QORBmeExtIBmDataEntity::IsConformantArray() { return Forward(&Core::IsConformantArray); }

HRESULT QORBmeExtIBmDataEntity::SetDataDefinition(const ZUVUnicodeString& text) {
    // Both tests come before the core is reached, so a refusal changes nothing. For example, a
    // group IO gets E_INVALIDARG while the array variable scope is active, even though the first
    // test may pass. CanBeArray is virtual, so a derived kind can refuse here by overriding it.
    if (!QORBmActivation::IsArrayVarOrFullScopeActivated() || !CanBeArray()) return E_INVALIDARG;
    return Forward(&Core::SetDataDefinition, text);
}

HRESULT QORBmeExtIBmDataEntity::GetDataDefinition(ZUVUnicodeString& text) {
    return Forward(&Core::GetDataDefinition, text);
}

// Has no activation or kind test, unlike SetDataDefinition, so the request to remove a definition
// reaches the core even where a new one would be refused.
HRESULT QORBmeExtIBmDataEntity::UnsetDataDefinition() { return Forward(&Core::UnsetDataDefinition); }

HRESULT QORBmeExtIBmDataEntity::ListReferencingEntities(ZUVListValZUVBaseUnknown_var& entities) {
    return Forward(&Core::ListReferencingEntities, entities);
}

bool QORBmeExtIBmDataEntity::IsDataTypeDelegated() { return Forward(&Core::IsDataTypeDelegated); }

HRESULT QORBmeExtIBmDataEntity::AddInitDataTypeDelegation(DataType type, bool add) {
    return Forward(&Core::AddInitDataTypeDelegation, type, add);
}

// The result is a number and not an HRESULT, hence ForwardCount in place of Forward.
int QORBmeExtIBmDataEntity::GetInitDataTypeDelegationCount() {
    return ForwardCount(&Core::GetInitDataTypeDelegationCount);
}

HRESULT QORBmeExtIBmDataEntity::GetInitDataTypeDelegation(int index, DataType& type) {
    return Forward(&Core::GetInitDataTypeDelegation, index, type);
}

bool QORBmeExtIBmDataEntity::HasInitDataTypeDelegation(DataType type) {
    return Forward(&Core::HasInitDataTypeDelegation, type);
}

// The icon kind plays no part. A failure to read the direction is returned before any icon is
// chosen.
HRESULT QORBmeExtIBmIO::GetDefaultIconName(int, ZUVUnicodeString& iconName) {
    Direction direction = Direction::DirUnknown;
    QOR_TRY(GetDirection(direction));
    switch (direction) {
        case Direction::In: return AnswerIcon(iconName, "I_QORBmIOIn");
        case Direction::Out: return AnswerIcon(iconName, "I_QORBmIOOut");
        default: return AnswerIcon(iconName, "");
    }
}

// From here on the methods belong to QORIBmeCoreIO, so the core object must answer that interface
// and not just the one used for all data entities.
HRESULT QORBmeExtIBmIO::GetDefaultValue(ZUVUnicodeString& text) {
    return Forward(&QORIBmeCoreIO::GetDefaultValue, text);
}

HRESULT QORBmeExtIBmIO::SetDefaultValue(const ZUVUnicodeString& text) {
    return Forward(&QORIBmeCoreIO::SetDefaultValue, text);
}

HRESULT QORBmeExtIBmIO::UnsetDefaultValue() { return Forward(&QORIBmeCoreIO::UnsetDefaultValue); }

HRESULT QORBmeExtIBmIO::GetDirection(Direction& direction) { return Forward(&QORIBmeCoreIO::GetDirection, direction); }

HRESULT QORBmeExtIBmIO::SetDirection(Direction direction) { return Forward(&QORIBmeCoreIO::SetDirection, direction); }
