/*
 * Answers the questions put to a data entity for the index of a for-loop, mostly with constants.
 * The type is an integer from the start, so it needs no resolving and cannot be changed. Only the
 * name is real data, and the base class keeps it.
 */
#include "host/component/ZUVRegistration.h"
#include "language/QORBmeExpressionType.h"
#include "shared/data/QORBmeCoreNamedDataEntity.h"
#include "shared/data/QORBmeIndexAnswers.h"

namespace {

/// The index of a for-loop: an integer that has a name and nothing else to set.
class QOREBmeCoreForIndex final : public QORBmeIndexAnswers<QORBmeCoreNamedDataEntity> {
public:
    /// S_OK for an empty name too.
    HRESULT GetName(ZUVUnicodeString& name) override {
        // Failures pass through, but any other success code becomes S_OK. A caller that needs a
        // name must test the text, as the for-loop does.
        RETURN_IF_FAILED(QORBmeCoreNamedDataEntity::GetName(name));
        return S_OK;
    }

    HRESULT GetDataType(DataType& type) override {
        type = DataType::Integer;
        return S_OK;
    }
    // False for Integer too: no type can be set, in line with SetDataType below.
    bool IsDataTypeAllowed(DataType) override { return false; }
    HRESULT SetDataType(DataType, bool) override { return E_FAIL; }
    HRESULT GetResolvedDataType(DataType& type) override { return GetDataType(type); }
    bool IsTypeUnresolved(ZUVUnicodeString*, bool) override { return false; }
    HRESULT GetInferredExpressionType(unsigned& type) override {
        type = ExpressionType::kInteger;
        return S_OK;
    }
    HRESULT GetInitExpression(QORIBmeCoreExpression_var&) override { return E_NOTIMPL; }
    QORBmeDataDefinition* GetDataDefinitionEntry() override { return nullptr; }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreForIndex, "QORBmeCoreForIndex", BOA(QORIBmeCoreDataEntity));
