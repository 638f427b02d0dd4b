// Grab, Release, ToolAttach and ToolDetach, in the engine and in the older behaviour model: each has a run type, a
// default proxy and an icon of its own.

#include "entity/QORExtIBmActivity.h"
#include "entity/QORExtIBmEntity.h"
#include "host/component/ZUVRegistration.h"
#include "schema/QORBmConstants.h"

namespace {

template <const ZUVUnicodeString& engineRunType, const ZUVUnicodeString& olderRunType>
class ManipulationActivity : public QORExtIBmActivity {
public:
    HRESULT GetDefaultRunLateType(ZUVString& lateType) override {
        lateType = IsAKindOf("QORBmeEntity") ? engineRunType : olderRunType;
        return S_OK;
    }
};

class ManipulationEntity : public QORExtIBmEntity {
public:
    explicit ManipulationEntity(std::string_view proxyType) : _proxyType(proxyType) {}

    HRESULT GetDefaultProxyDefinition(ZUVUnicodeString& type, ZUVUnicodeString&, ZUVUnicodeString& catalog) override {
        type = _proxyType;
        catalog = "WUNPLMBehavior.feat";
        return S_OK;
    }

private:
    std::string_view _proxyType;
};

class ManipulationRunEntity : public QORExtIBmEntity {
public:
    explicit ManipulationRunEntity(std::string_view icon) : _icon(icon) {}

    HRESULT GetIcon(ZUVUnicodeString& icon) override {
        icon = _icon;
        return S_OK;
    }

private:
    std::string_view _icon;
};

}  // namespace

/// Defines and registers the three extensions of one manipulation, such as `QOREBmGrabActivity`, `QOREBmGrabEntity`
/// and `QOREBmGrabRunEntity`.
#define QOR_MANIPULATION(Name, proxyType, icon)                                                              \
    namespace {                                                                                              \
    struct QOREBm##Name##Activity final : ManipulationActivity<sQORBme##Name##Run, sQORBm##Name##Run> {};    \
    struct QOREBm##Name##Entity final : ManipulationEntity {                                                 \
        QOREBm##Name##Entity() : ManipulationEntity(proxyType) {}                                            \
    };                                                                                                       \
    struct QOREBm##Name##RunEntity final : ManipulationRunEntity {                                           \
        QOREBm##Name##RunEntity() : ManipulationRunEntity(icon) {}                                           \
    };                                                                                                       \
    }                                                                                                        \
    ZUV_EXTENSION(QOREBm##Name##Activity, ZUVLateTypes("QORBm" #Name, "QORBme" #Name), BOA(QORIBmActivity)); \
    ZUV_EXTENSION(QOREBm##Name##Entity, ZUVLateTypes("QORBm" #Name, "QORBme" #Name), BOA(QORIBmEntity));     \
    ZUV_EXTENSION(QOREBm##Name##RunEntity, ZUVLateTypes("QORBm" #Name "Run", "QORBme" #Name "Run"), BOA(QORIBmEntity))

QOR_MANIPULATION(Grab, "BMGrab", "I_WUNBMGrab");
QOR_MANIPULATION(Release, "BMRelease", "I_WUNBMRelease");
QOR_MANIPULATION(ToolAttach, "BMToolAttach", "I_WUNBMToolAttach4");
QOR_MANIPULATION(ToolDetach, "BMToolDetach", "I_WUNBMToolDetach4");
