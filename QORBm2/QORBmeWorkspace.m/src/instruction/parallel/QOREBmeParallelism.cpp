#include "core/instruction/QORIBmeCoreParallelism.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmParallelism.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

class QOREBmeParallelism final : public Forwarder<QORIBmParallelism, QORIBmeCoreParallelism> {
    HRESULT ListBranches(ZUVListValZUVBaseUnknown_var& branches) override {
        return Forward(&Core::ListBranches, branches);
    }
    HRESULT AddBranch(QORIBmSequence_var& branch, int position) override {
        return Forward(&Core::AddBranch, branch, position);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeParallelism, "QORBmeParallelism", BOA(QORIBmParallelism));
