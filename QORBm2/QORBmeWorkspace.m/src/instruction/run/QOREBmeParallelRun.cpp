// The public side of starting a job and of waiting for one.

#include "core/instruction/QORIBmeCoreParallelRun.h"
#include "core/instruction/QORIBmeCoreParallelWait.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmParallelRun.h"
#include "interfaces/instruction/QORIBmParallelWait.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeParallelRun final : public Forwarder<QORIBmParallelRun, QORIBmeCoreParallelRun> {
    HRESULT GetProcedure(QORIBmProcedure_var& procedure) override { return Forward(&Core::GetProcedure, procedure); }
    HRESULT SetProcedure(const QORIBmProcedure_var& procedure) override {
        return Forward(&Core::SetProcedure, procedure);
    }
    HRESULT SetJobID(const ZUVUnicodeString& jobId) override { return Forward(&Core::SetJobID, jobId); }
    ZUVUnicodeString GetJobID() override { return Forward(&Core::GetJobID); }
    HRESULT SetSustain(bool sustain) override { return Forward(&Core::SetSustain, sustain); }
    bool GetSustain() override { return Forward(&Core::GetSustain); }
};

class QOREBmeParallelRunInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmParallelRun_var run = this;
        QOR_EXPECT(run);
        ZUVUnicodeString name = kUnknown;
        if (QORIBmProcedure_var procedure; SUCCEEDED(run->GetProcedure(procedure))) procedure->GetName(name);
        description = "prun job:" + name;
        if (const ZUVUnicodeString jobId = run->GetJobID(); !jobId.empty()) description += ", " + jobId;
        return S_FALSE;
    }
};

class QOREBmeParallelWait final : public Forwarder<QORIBmParallelWait, QORIBmeCoreParallelWait> {
    HRESULT SetJobID(const ZUVUnicodeString& jobId) override { return Forward(&Core::SetJobID, jobId); }
    ZUVUnicodeString GetJobID() override { return Forward(&Core::GetJobID); }
};

class QOREBmeParallelWaitInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmParallelWait_var wait = this;
        QOR_EXPECT(wait);
        const ZUVUnicodeString jobId = wait->GetJobID();
        return Described(description, "pwait job:" + (jobId.empty() ? ZUVUnicodeString(kUnknown) : jobId));
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeParallelRun, "QORBmeParallelRun", BOA(QORIBmParallelRun));
ZUV_EXTENSION(QOREBmeParallelRunInstruction, "QORBmeParallelRun", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeParallelWait, "QORBmeParallelWait", BOA(QORIBmParallelWait));
ZUV_EXTENSION(QOREBmeParallelWaitInstruction, "QORBmeParallelWait", BOA(QORIBmInstruction));
