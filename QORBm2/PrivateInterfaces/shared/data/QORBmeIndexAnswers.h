#pragma once

#include "host/base/ZUVList.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"
#include "interfaces/data/QORBmDataTypes.h"

/// What the index of a for-loop answers, on its core side and on its public side alike, without asking anything: it is
/// never an array, has no data definition and takes its type from no initial value. `Base` implements one of the two
/// data-entity interfaces.
template <class Base>
class QORBmeIndexAnswers : public Base {
public:
    bool IsArray() override { return false; }
    HRESULT GetArrayDimensions(ZUVList<int>&) override { return S_FALSE; }
    const ZUVUnicodeString* GetArrayTypeInfo() override { return nullptr; }
    HRESULT GetArrayItemCount(int& count) override {
        count = 0;
        return S_FALSE;
    }
    HRESULT GetArrayIndexBases(ZUVList<int>&) override { return S_FALSE; }
    bool IsConformantArray() override { return false; }
    HRESULT SetDataDefinition(const ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetDataDefinition(ZUVUnicodeString&) override { return S_FALSE; }
    HRESULT UnsetDataDefinition() override { return S_OK; }

    HRESULT AddInitDataTypeDelegation(QORBmDataType, bool) override { return E_ACCESSDENIED; }
    bool IsDataTypeDelegated() override { return false; }
    int GetInitDataTypeDelegationCount() override { return 0; }
    HRESULT GetInitDataTypeDelegation(int, QORBmDataType&) override { return E_FAIL; }
    bool HasInitDataTypeDelegation(QORBmDataType) override { return false; }
};
