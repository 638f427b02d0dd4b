/*
 * Reads and writes the variable that an instruction writes to, and finds the data entity behind
 * it. Both setters end in one function, which stores the chosen form, clears the other and
 * invalidates the expression. The lookup runs the other way: from the variable part of the
 * expression to a bare name, and from that to an entity known to the instruction.
 */
#include "instruction/writing/QORBmeWrittenVariable.h"

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeNamingServices.h"

namespace {

// The new form is written before the other is cleared, so a failed write leaves the old variable
// in place.
HRESULT StoreVariable(const QORBmeWrittenVariable& variable, bool asText, const ZUVUnicodeString& textOrName) {
    QOR_TRY(variable.attributes.SetText(asText ? variable.textKey : variable.nameKey, textOrName));
    QOR_TRY(variable.attributes.Unset(asText ? variable.nameKey : variable.textKey));
    return variable.expression.InvalidateWithUndo();
}

}  // namespace

HRESULT GetWrittenName(ExpressionSlotBase& expression, ZUVUnicodeString& name) {
    ZUVUnicodeString found;
    // A local takes the name, so the caller's text changes only when the part is a variable.
    if (const QORBmeHeldNode<> variable = expression.VariablePart(); variable && variable->IsAVariable(&found))
        name = found;
    return S_OK;
}

HRESULT FindWrittenEntity(const ZUVBaseUnknown_var& instruction, ExpressionSlotBase& expression,
                          QORIBmDataEntity_var& entity) {
    if (entity) return E_INVALIDARG;
    ZUVUnicodeString name;
    GetWrittenName(expression, name);
    if (!name.empty()) QOR_TRY(QORIBmeCoreInstruction_var(instruction)->FindDataEntity(name, entity));
    return OkIf(entity != nullptr);
}

bool QORBmeWrittenVariable::IsWritable() const { return attributes.Declares({&textKey, &nameKey}); }

HRESULT QORBmeWrittenVariable::GetText(ZUVUnicodeString& text) const {
    if (attributes.Has(textKey)) return attributes.GetText(textKey, text);
    if (attributes.GetText(nameKey, text) == S_FALSE) return S_FALSE;
    // A bare name leaves as expression text, with quotes where it needs them; the text form leaves
    // as it is stored.
    if (QORBmeNamingServices::IsQuotedNameNeeded(text)) text = QORBmeNamingServices::Quote(text);
    return S_OK;
}

HRESULT QORBmeWrittenVariable::SetText(const ZUVUnicodeString& text) const {
    QOR_EXPECT(IsWritable());
    if (QORBmActivation::IsArrayVarOrFullScopeActivated()) return StoreVariable(*this, /*asText=*/true, text);
    ZUVUnicodeString name;
    if (!QORBmeNamingServices::ParseExpressionName(text, name)) return E_INVALIDARG;
    return StoreVariable(*this, /*asText=*/false, name);
}

HRESULT QORBmeWrittenVariable::SetEntity(const QORIBmDataEntity_var& entity) const {
    QOR_EXPECT(IsWritable());
    QOR_EXPECT(entity);
    const bool asText = QORBmActivation::IsArrayVarOrFullScopeActivated();
    ZUVUnicodeString name;
    // Each form has its own spelling: the text form takes the name as an expression writes it, the
    // older one the plain name, which GetText quotes when needed.
    QOR_TRY(asText ? entity->GetExpressionName(name) : entity->GetName(name));
    return StoreVariable(*this, asText, name);
}
