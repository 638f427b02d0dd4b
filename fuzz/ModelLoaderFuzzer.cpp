// A saved model whose files are replaced, one at a time, by the input; what opens is then checked as a whole.
//
// The first byte of an input chooses the file, by its place in the name order of the saved folder; the rest is its
// new content. QORBM2_FUZZ_WRITE_SEEDS=<folder> writes the model's own files there as inputs, for the seed corpus.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzSupport.h"
#include "host/session/ZUVSession.h"
#include "interfaces/QORBm2Interfaces.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

const TemporaryFolder* gSaved;
std::vector<std::string> gFiles;

void Save(const std::string& folder) {
    ZUVSession session;
    const QORIBmBehavioral_var robot = session.CreateProduct("Robot");
    session.Transact([&] {
        QORIBmBehavior_var behavior;
        robot->GetBehavior(behavior, /*create=*/true);
        QORIBmLocalVar_var variable;
        behavior->CreateVar("partPresent", QORBmDataType::Boolean, variable);
        QORIBmExternalIO_var io;
        behavior->CreateIO("count", QORBmDataType::Integer, QORBmIODirection::In, io);
        QORIBmMainProcedure_var procedure;
        behavior->CreateMainProcedure("Cycle", procedure);
        QORIBmSequence_var body;
        QORIBmProcedure_var(procedure)->GetMainInstruction(body);
        QORIBmWait_var wait;
        body->CreateWait("partPresent and count > 2", wait);
        QORIBmLoop_var loop;
        body->CreateLoop("not partPresent", QORBmLoopType::WhileDo, loop);
        QORIBmAssignement_var assignment;
        QORIBmSequence_var(loop)->CreateAssignementFromText("partPresent", "count = 3", assignment);
    });
    session.Save(folder);
}

void Ask(const QORIBmCommon_var& object) {
    auto level = QORBmErrorLevel::None;
    ZUVUnicodeString message;
    if (object) object->GetErrorStatus(level, message);
}

void Check(ZUVSession& session) {
    QORIBmBehavior_var behavior;
    const QORIBmBehavioral_var robot = session.FindProduct("Robot");
    if (!robot || robot->GetExistingBehavior(behavior) != S_OK || !behavior) return;
    Ask(QORIBmCommon_var(behavior));
    ZUVListValZUVBaseUnknown_var data;
    behavior->ListVars(data);
    if (const QORIBmBehaviorInterface_var interface = behavior) interface->ListIOs(data, false);
    for (const QORIBmDataEntity_var entity : data) {
        auto type = QORBmDataType::Unknown;
        if (entity) entity->GetResolvedDataType(type);
        Ask(QORIBmCommon_var(entity));
    }
    ZUVListValZUVBaseUnknown_var procedures;
    behavior->ListMainProcedures(procedures);
    for (const QORIBmProcedure_var procedure : procedures) {
        Ask(QORIBmCommon_var(procedure));
        QORIBmSequence_var body;
        if (!procedure || procedure->GetMainInstruction(body) != S_OK || !body) continue;
        ZUVListValZUVBaseUnknown_var instructions;
        body->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true);
        for (const QORIBmCommon_var instruction : instructions) Ask(instruction);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An entity of a type that no catalog declares is reported by a soft assertion, and the load goes on.
    ShowSoftAssertionsOnce();
    gSaved = new TemporaryFolder;
    Save(gSaved->Path());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gSaved->Path()))
        if (entry.is_regular_file()) gFiles.push_back(fs::relative(entry.path(), gSaved->Path()).string());
    std::sort(gFiles.begin(), gFiles.end());
    if (const char* seeds = std::getenv("QORBM2_FUZZ_WRITE_SEEDS")) {
        for (std::size_t index = 0; index < gFiles.size(); ++index) {
            std::ifstream in(fs::path(gSaved->Path()) / gFiles[index], std::ios::binary);
            std::ofstream(fs::path(seeds) / ("model-" + std::to_string(index)), std::ios::binary)
                << static_cast<char>(index) << in.rdbuf();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || gFiles.empty()) return 0;
    const TemporaryFolder folder;
    // The fuzzer's own timer signal may interrupt the copy; that says nothing of the input, so the copy is tried again.
    std::error_code copied;
    do {
        fs::copy(gSaved->Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 copied);
    } while (copied == std::errc::interrupted);
    if (copied) throw fs::filesystem_error("cannot copy the saved model", copied);
    folder.Write(gFiles[data[0] % gFiles.size()], TextOf(data + 1, size - 1));
    ZUVSession session;
    if (session.Open(folder.Path()) == S_OK) Check(session);
    return 0;
}
