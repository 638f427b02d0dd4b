/*
 * Declares the core interface of a jump, whose destination can be read and set either as a label
 * text or as an instruction, and which can list the labels and targets visible to it.
 */
#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmInstruction);

/// The core side of QORIBmGoto, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreGoto);
class QORIBmeCoreGoto : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetTargetLabel(ZUVUnicodeString& label) = 0;
    virtual HRESULT SetTargetLabel(const ZUVUnicodeString& label) = 0;
    virtual HRESULT GetTarget(QORIBmInstruction_var& target) = 0;
    virtual HRESULT SetTarget(const QORIBmInstruction_var& target) = 0;
    virtual HRESULT ListVisibleLabels(ZUVListValZUVUnicodeString& labels) = 0;
    virtual HRESULT ListVisibleTargets(ZUVListValZUVBaseUnknown_var& targets) = 0;
    // The answer comes through `visible`; the HRESULT alone does not tell it.
    virtual HRESULT IsVisibleTarget(const QORIBmInstruction_var& instruction, bool& visible) = 0;
};
