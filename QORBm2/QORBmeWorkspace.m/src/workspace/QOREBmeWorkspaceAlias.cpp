#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/workspace/QORIBmWorkspace.h"

namespace {

/// Shows a workspace under the identifier of its representation.
class QOREBmeWorkspaceAlias final : public virtual ZUVIAlias {
public:
    void SetAlias(const ZUVUnicodeString&) override {}

    ZUVUnicodeString GetAlias() override {
        if (IsNull()) return "Dead";
        ZUVUnicodeString alias;
        const QORIBmWorkspace_var workspace = this;
        if (!workspace || FAILED(workspace->GetPLMExternalID(alias, false))) ZUV_SOFT_ASSERTION();
        return alias;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeWorkspaceAlias, "QORBmeCoreWorkspace", BOA(ZUVIAlias));
