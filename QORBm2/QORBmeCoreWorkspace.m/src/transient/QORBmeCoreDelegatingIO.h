/*
 * Forwards the operations of an IO to another IO that a subclass names through GetDelegate. Each
 * forwarding method passes a member pointer and its arguments to Ask, which fetches the delegate
 * afresh, calls it and supplies a fallback when there is none. This class keeps no copy of the
 * delegate's values, so there is nothing here to bring up to date when they change.
 */
#pragma once

#include <type_traits>

#include "core/data/QORIBmeCoreIO.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "transient/QORBmeOutHandles.h"

/// A transient IO, whose name, type, direction, default value and array definition are those of another: a view's are
/// its definition's, and an item's are its array's.
class QORBmeCoreDelegatingIO : public virtual QORIBmeCoreIO, public virtual QORIBmeCoreErrors {
public:
    // Ask takes the parameter types from the member pointer alone, so name is passed on by
    // reference and the delegate fills the caller's string.
    HRESULT GetName(ZUVUnicodeString& name) override { return Ask(&IO::GetName, name); }
    HRESULT GetExpressionName(ZUVUnicodeString& name) override { return Ask(&IO::GetExpressionName, name); }
    // Setters act on the delegate itself, so a change made through one view or item reaches the
    // others that delegate to the same IO.
    HRESULT SetName(const ZUVUnicodeString& name, bool reroute) override { return Ask(&IO::SetName, name, reroute); }
    HRESULT GetDataType(DataType& type) override { return Ask(&IO::GetDataType, type); }
    bool IsDataTypeAllowed(DataType type) override { return Ask(&IO::IsDataTypeAllowed, type); }
    HRESULT SetDataType(DataType type, bool skipPropagation) override {
        return Ask(&IO::SetDataType, type, skipPropagation);
    }
    HRESULT GetPublicEntity(QORIBmEntity_var& owner) override { return Ask(&IO::GetPublicEntity, owner); }
    HRESULT GetResolvedDataType(DataType& type) override { return Ask(&IO::GetResolvedDataType, type); }
    bool IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) override {
        return Ask(&IO::IsTypeUnresolved, message, onlyOverConstrained);
    }
    HRESULT GetInferredExpressionType(unsigned& type) override { return Ask(&IO::GetInferredExpressionType, type); }
    HRESULT GetInitExpression(QORIBmeCoreExpression_var& expression) override {
        return Ask(&IO::GetInitExpression, expression);
    }

    bool IsArray() override { return Ask(&IO::IsArray); }
    HRESULT GetArrayDimensions(ZUVList<int>& dimensions) override { return Ask(&IO::GetArrayDimensions, dimensions); }
    // Null without a delegate, so callers must test the pointer, as with GetDataDefinitionEntry.
    const ZUVUnicodeString* GetArrayTypeInfo() override { return Ask(&IO::GetArrayTypeInfo); }
    // count is no handle, so Ask does not reset it: without a delegate it keeps the caller's value
    // and only the result code tells.
    HRESULT GetArrayItemCount(int& count) override { return Ask(&IO::GetArrayItemCount, count); }
    HRESULT GetArrayIndexBases(ZUVList<int>& bases) override { return Ask(&IO::GetArrayIndexBases, bases); }
    bool IsConformantArray() override { return Ask(&IO::IsConformantArray); }
    HRESULT SetDataDefinition(const ZUVUnicodeString& text) override { return Ask(&IO::SetDataDefinition, text); }
    HRESULT GetDataDefinition(ZUVUnicodeString& text) override { return Ask(&IO::GetDataDefinition, text); }
    HRESULT UnsetDataDefinition() override { return Ask(&IO::UnsetDataDefinition); }
    QORBmeDataDefinition* GetDataDefinitionEntry() override { return Ask(&IO::GetDataDefinitionEntry); }

    HRESULT GetDirection(Direction& direction) override { return Ask(&IO::GetDirection, direction); }
    HRESULT SetDirection(Direction direction) override { return Ask(&IO::SetDirection, direction); }
    HRESULT GetDefaultValue(ZUVUnicodeString& text) override { return Ask(&IO::GetDefaultValue, text); }
    HRESULT SetDefaultValue(const ZUVUnicodeString& text) override { return Ask(&IO::SetDefaultValue, text); }
    HRESULT UnsetDefaultValue() override { return Ask(&IO::UnsetDefaultValue); }

    // What only a stored IO has.

    HRESULT ListReferencingEntities(ZUVListValZUVBaseUnknown_var&) override { return S_OK; }
    // Adding a delegation is refused, and the queries below agree with that by describing an empty
    // set: the count is 0, so no index is valid.
    HRESULT AddInitDataTypeDelegation(DataType, bool) override { return E_ACCESSDENIED; }
    bool IsDataTypeDelegated() override { return false; }
    int GetInitDataTypeDelegationCount() override { return 0; }
    HRESULT GetInitDataTypeDelegation(int, DataType&) override { return E_FAIL; }
    bool HasInitDataTypeDelegation(DataType) override { return false; }
    HRESULT SetIOType(IOType) override { return E_NOTIMPL; }
    HRESULT AddToBehaviorInstances() override { return E_NOTIMPL; }
    HRESULT RefreshItems() override { return E_NOTIMPL; }
    HRESULT BuildItemReferences() override { return E_NOTIMPL; }

    HRESULT GetIOType(IOType& type) override;

    /// Its only problem of its own is being written by several mappings.
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override;
    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Global; }

protected:
    using IO = QORIBmeCoreIO;

    /// The IO that answers for this one; empty when it is gone.
    virtual QORIBmeCoreIO_var GetDelegate() const = 0;

    /// Calls an operation of the delegate. Without one, a result code is E_UNEXPECTED and any other result is empty.
    /// Out handles are emptied first.
    template <class Result, class Interface, class... Parameters>
    Result Ask(Result (Interface::*operation)(Parameters...), std::type_identity_t<Parameters>... arguments) const {
        (EmptyIfOutHandle<Parameters>(arguments), ...);
        // The handle holds the delegate for the length of the call. A call through a pointer to a
        // virtual member still dispatches virtually, so a delegate that is itself a delegating IO
        // can pass the question on in turn.
        if (const QORIBmeCoreIO_var delegate = GetDelegate()) return (delegate.Get()->*operation)(arguments...);
        if constexpr (std::is_same_v<Result, HRESULT>) {
            return E_UNEXPECTED;
        } else {
            // Value-initialized: false for IsArray, a null pointer for GetArrayTypeInfo.
            return Result();
        }
    }
};
