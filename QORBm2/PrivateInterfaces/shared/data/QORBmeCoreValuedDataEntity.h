#pragma once

#include "diagnostics/QORBmFailure.h"
#include "shared/data/QORExtIBmeCoreDataEntity.h"
#include "shared/expression/QORBmeCoreInitExpression.h"
#include "shared/expression/QORBmeExpressionOwner.h"

/// A data entity whose value, or default value, is an expression text in the attribute `ValueKey`. Its writers answer a
/// catalog without that attribute with E_UNEXPECTED after the soft assertion; its readers take it for a broken
/// invariant.
template <ZUVSpecAttrKeyDescriptor& ValueKey>
class QORBmeCoreValuedDataEntity : public QORExtIBmeCoreDataEntity, public ExpressionOwner {
public:
    HRESULT GetInitExpression(QORIBmeCoreExpression_var& expression) override { return _initValue.Get(expression); }

protected:
    /// E_ACCESSDENIED while the entity's type is delegated.
    HRESULT SetInitValue(const ZUVUnicodeString& text) {
        if (IsDataTypeDelegated()) return E_ACCESSDENIED;
        return WriteInitValue(text);
    }

    /// For a kind that delegates no type: a delegation read from a file does not stop it.
    HRESULT WriteInitValue(const ZUVUnicodeString& text) {
        QOR_EXPECT(Attributes().Declares({&ValueKey}));
        QOR_TRY(Attributes().SetText(ValueKey, text));
        return _initValue.InvalidateWithUndo();
    }

    HRESULT UnsetInitValue() {
        QOR_EXPECT(Attributes().Declares({&ValueKey}));
        QOR_TRY(Attributes().Unset(ValueKey));
        return _initValue.InvalidateWithUndo();
    }

private:
    ExpressionSlot<QORBmeCoreInitExpression, ValueKey> _initValue{*this};
};
