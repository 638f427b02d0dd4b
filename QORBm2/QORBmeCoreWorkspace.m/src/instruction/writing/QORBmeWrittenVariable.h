#pragma once

#include "shared/QORBmeAttributes.h"
#include "shared/expression/QORBmeExpressionOwner.h"

ZUV_FORWARD(QORIBmDataEntity);

/// The bare name in an expression's variable part; left alone when that is no variable. S_OK.
HRESULT GetWrittenName(ExpressionSlotBase& expression, ZUVUnicodeString& name);

/// The data entity of that name, seen from the instruction; S_FALSE for none. The handle must come empty.
HRESULT FindWrittenEntity(const ZUVBaseUnknown_var& instruction, ExpressionSlotBase& expression,
                          QORIBmDataEntity_var& entity);

/// The variable of an assignment or a pulse. It is stored as expression text or, while arrays in full scope are
/// switched off, in the older form of a bare name; never as both.
struct QORBmeWrittenVariable {
    QORBmeAttributes attributes;
    ZUVSpecAttrKeyDescriptor& textKey;
    ZUVSpecAttrKeyDescriptor& nameKey;
    ExpressionSlotBase& expression;

    /// S_FALSE when it is empty.
    HRESULT GetText(ZUVUnicodeString& text) const;
    /// E_INVALIDARG when the older form is in force and the text is not one name.
    HRESULT SetText(const ZUVUnicodeString& text) const;
    HRESULT SetEntity(const QORIBmDataEntity_var& entity) const;

private:
    /// A catalog without one of the two forms leaves the variable as it is, with E_UNEXPECTED.
    bool IsWritable() const;
};
