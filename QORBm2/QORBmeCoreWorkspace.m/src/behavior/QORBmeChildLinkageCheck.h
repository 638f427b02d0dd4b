#pragma once

#include "core/behavior/QORIBmeCoreBehavior.h"

ZUV_FORWARD(QORIBmResourceLinkage);
ZUV_FORWARD(QORIBmeCoreBehaviorInstance);

/// One comparison of a behaviour's instances with the behaviours of the resources that its own resource holds.
class QORBmeChildLinkageCheck {
public:
    using Mode = QORIBmeCoreBehavior::LinkageMode;

    /// The arguments, and the answer of `Run`, are those of `QORIBmeCoreBehavior::CheckChildBehaviorLinkage`.
    QORBmeChildLinkageCheck(QORIBmeCoreBehavior& behavior, Mode mode, Severity mask, Severity* severity,
                            ZUVUnicodeString* message)
        : _behavior(behavior), _mode(mode), _mask(mask), _severity(severity), _message(message) {}

    HRESULT Run(const QORIBmResourceLinkage_var& resource);

private:
    HRESULT CheckInstances();
    HRESULT CheckInstance(const QORIBmeCoreBehaviorInstance_var& instance);
    HRESULT CheckChildren(const QORIBmResourceLinkage_var& resource);
    HRESULT LinkChild(QORIBmeCoreInstantiator& instantiator, const ZUVBaseUnknown_var& child,
                      const QORIBmBehavior_var& behavior);
    void ReportUnlinkable(const ZUVBaseUnknown_var& child, const QORIBmBehavior_var& behavior);

    /// Tells the caller of a problem, whose parameters identify the objects. False when the mask leaves it out.
    template <class... Objects>
    bool Report(Severity severity, std::string_view key, const Objects&... objects);

    QORIBmeCoreBehavior& _behavior;
    Mode _mode;
    Severity _mask;
    Severity* _severity;
    ZUVUnicodeString* _message;
    bool _found = false;
};
