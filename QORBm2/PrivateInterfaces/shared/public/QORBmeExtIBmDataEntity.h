#pragma once

#include "core/data/QORIBmeCoreDataEntity.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"
#include "interfaces/data/QORIBmIO.h"
#include "shared/public/QORBmeForwarder.h"

/// `QORIBmDataEntity` for every kind of data entity. A kind adds its default icon.
class QORBmeExtIBmDataEntity : public Forwarder<QORIBmDataEntity, QORIBmeCoreDataEntity> {
public:
    HRESULT GetName(ZUVUnicodeString& name) override;
    HRESULT GetExpressionName(ZUVUnicodeString& name) override;
    HRESULT SetName(const ZUVUnicodeString& name) override;
    HRESULT GetDataType(DataType& type) override;
    HRESULT SetDataType(DataType type) override;
    bool IsDataTypeAllowed(DataType type) override;
    HRESULT GetPublicEntity(QORIBmEntity_var& owner) override;
    HRESULT GetResolvedDataType(DataType& type) override;
    bool IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) override;
    HRESULT GetCustomizedIconName(int iconKind, ZUVUnicodeString& iconName) override;
    bool IsArray() override;
    bool CanBeArray() override;
    HRESULT GetArrayDimensions(ZUVList<int>& dimensions) override;
    const ZUVUnicodeString* GetArrayTypeInfo() override;
    HRESULT GetArrayItemCount(int& count) override;
    HRESULT GetArrayIndexBases(ZUVList<int>& bases) override;
    bool IsConformantArray() override;
    HRESULT SetDataDefinition(const ZUVUnicodeString& text) override;
    HRESULT GetDataDefinition(ZUVUnicodeString& text) override;
    HRESULT UnsetDataDefinition() override;
    HRESULT ListReferencingEntities(ZUVListValZUVBaseUnknown_var& entities) override;
    bool IsDataTypeDelegated() override;
    HRESULT AddInitDataTypeDelegation(DataType type, bool add) override;
    int GetInitDataTypeDelegationCount() override;
    HRESULT GetInitDataTypeDelegation(int index, DataType& type) override;
    bool HasInitDataTypeDelegation(DataType type) override;

protected:
    /// Answers an icon name: S_FALSE when it is empty.
    static HRESULT AnswerIcon(ZUVUnicodeString& iconName, std::string_view icon) {
        iconName = icon;
        return OkIf(!icon.empty());
    }

    /// The filter of a kind that has one bit for its inputs and one for its outputs.
    template <class DirectedEntity>
    static bool MatchesDirection(DirectedEntity& entity, const QORBmDataEntityFilter& filter,
                                 QORBmDataEntityFilter::Kind inputs, QORBmDataEntityFilter::Kind outputs) {
        using Direction = typename DirectedEntity::Direction;
        if (filter.Selects(inputs) == filter.Selects(outputs)) return filter.Selects(inputs);
        Direction direction = Direction::DirUnknown;
        if (FAILED(entity.GetDirection(direction))) {
            ZUV_SOFT_ASSERTION();
            return false;
        }
        return direction == (filter.Selects(inputs) ? Direction::In : Direction::Out);
    }
};

/// `QORIBmIO` for the IOs of procedures, of behaviours and of behaviour instances.
class QORBmeExtIBmIO : public QORBmeExtIBmDataEntity, public virtual QORIBmIO {
public:
    HRESULT GetDefaultIconName(int iconKind, ZUVUnicodeString& iconName) override;
    HRESULT GetDefaultValue(ZUVUnicodeString& text) override;
    HRESULT SetDefaultValue(const ZUVUnicodeString& text) override;
    HRESULT UnsetDefaultValue() override;
    HRESULT GetDirection(Direction& direction) override;
    HRESULT SetDirection(Direction direction) override;
};
