#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmInstruction);

/// Continues at a labelled instruction. Visible targets are the labelled, active members of the sequences around the
/// goto, innermost sequence first.
ZUV_DECLARE_INTERFACE(QORIBmGoto);
class QORIBmGoto : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when it is empty.
    virtual HRESULT GetTargetLabel(ZUVUnicodeString& label) = 0;
    /// The label need not be visible; E_INVALIDARG when it is empty.
    virtual HRESULT SetTargetLabel(const ZUVUnicodeString& label) = 0;
    /// The first visible target with the label; S_FALSE when none. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetTarget(QORIBmInstruction_var& target) = 0;
    /// Takes the label of a visible target; E_FAIL for any other instruction.
    virtual HRESULT SetTarget(const QORIBmInstruction_var& target) = 0;
    /// Appends the visible targets.
    virtual HRESULT ListVisibleTargets(ZUVListValZUVBaseUnknown_var& targets) = 0;
    /// Appends the labels of the visible targets.
    virtual HRESULT ListVisibleLabels(ZUVListValZUVUnicodeString& labels) = 0;
    /// E_INVALIDARG for an empty handle.
    virtual HRESULT IsVisibleTarget(const QORIBmInstruction_var& instruction, bool& visible) = 0;
};
