// A saved model whose files are replaced, one at a time, by the input; what opens is then walked as a whole.
//
// The first byte of an input chooses the file, by its place in the name order of the saved folder; the rest is its
// new content. QORBM2_FUZZ_WRITE_SEEDS=<folder> writes the model's own files there as inputs, for the seed corpus.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_set>
#include <vector>

#include "FuzzSupport.h"
#include "host/session/ZUVSession.h"
#include "interfaces/QORBm2Interfaces.h"
#include "interfaces/data/QORBmDataEntityFilter.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "search/QORBmTextSearch.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// Set once by LLVMFuzzerInitialize and then only read: each run copies this folder and changes its
// own copy.
const TemporaryFolder* gSaved;
// Paths relative to the saved folder, in sorted order, so that one entry names the same file in
// the saved model and in every copy of it.
std::vector<std::string> gFiles;

// Builds a small model inside one transaction and saves it once that transaction is done. Its
// parts refer to each other by name, as the wait's condition does to partPresent, count and limit,
// so replacing a file can leave a reference without its target.
void Save(const std::string& folder) {
    ZUVSession session;
    const QORIBmBehavioral_var robot = session.CreateProduct("Robot");
    session.Transact([&] {
        QORIBmBehavior_var behavior;
        robot->GetBehavior(behavior, /*create=*/true);
        QORIBmLocalVar_var variable;
        behavior->CreateVar("partPresent", QORBmDataType::Boolean, variable);
        QORIBmConst_var limit;
        behavior->CreateConst("limit", QORBmDataType::Integer, "3", limit);
        QORIBmTimer_var timer;
        behavior->CreateTimer("clock", timer);
        QORIBmExternalIO_var io, lights;
        behavior->CreateIO("count", QORBmDataType::Integer, QORBmIODirection::In, io);
        behavior->CreateIO("lights", QORBmDataType::Boolean, QORBmIODirection::Out, lights);
        lights->SetDataDefinition("[2]");
        QORIBmActivity_var activity;
        behavior->CreateLocalActivity("Grip", activity);
        QORIBmMainProcedure_var procedure;
        behavior->CreateMainProcedure("Cycle", procedure);
        QORIBmSequence_var body;
        // A handle converts to another interface of the same object: the procedure was created as
        // a QORIBmMainProcedure, but its instructions are reached through QORIBmProcedure.
        QORIBmProcedure_var(procedure)->GetMainInstruction(body);
        QORIBmWait_var wait;
        body->CreateWait("partPresent and count > limit", wait);
        // The goto at the end finds its target through this label, so the two texts must stay
        // equal.
        QORIBmInstruction_var(wait)->RenameLabel("start", false);
        QORIBmLoop_var loop;
        body->CreateLoop("not partPresent", QORBmLoopType::WhileDo, loop);
        QORIBmAssignement_var assignment;
        // The assignment goes into the loop and not into the body, which gives the model an
        // instruction below the top level, where flat and recursive listings can differ.
        QORIBmSequence_var(loop)->CreateAssignementFromText("partPresent", "count = 3", assignment);
        QORIBmTest_var test;
        body->CreateTest("count", test);
        QORIBmCase_var oneCase;
        test->InsertCase(oneCase, "1");
        QORIBmParallelism_var parallelism;
        body->CreateParallelism(parallelism);
        QORIBmGoto_var jump;
        body->CreateGoto(jump);
        jump->SetTargetLabel("start");
    });
    session.Save(folder);
}

/// Fails the run: what the engine handed out breaks its rules.
[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    // The abort makes libFuzzer count the input as a crash and keep it; with the message alone the
    // run would go on.
    std::abort();
}

/// Walks what a model opened with: every object reached is shown to each listing and navigation operation of the
/// public interfaces that it answers, with and without filters, and what they hand out is walked in turn. A listing
/// may fail, but never hands out a null entry, and no host error may escape from any of them.
class Walk {
public:
    // The start may be a null handle: Reach ignores it, and Run then returns at once.
    explicit Walk(const ZUVBaseUnknown_var& start) { Reach(start); }

    // Takes the newest object first, so the walk goes deep before it goes wide. It ends when
    // nothing is pending or the limit is reached; what is still pending then stays unvisited.
    void Run() {
        while (!_pending.empty() && _seen.size() < kMostObjects) {
            // The handle is moved out before the visit because Visit appends to _pending, which
            // may reallocate the vector and would leave a reference to its last element dangling.
            const ZUVBaseUnknown_var object = std::move(_pending.back());
            _pending.pop_back();
            Visit(object);
        }
    }

private:
    // Bounds the time spent on one input. The limit is tested between visits only, so a visit may
    // overshoot it: with 399 objects seen and 50 new ones found, the count becomes 449 and the
    // loop stops there.
    static constexpr std::size_t kMostObjects = 400;

    void Reach(const ZUVBaseUnknown_var& object) {
        // The insertion succeeds only for an address not met before, so each address is queued at
        // most once. That is what ends the walk in a model whose objects lead back to each other.
        if (object && _seen.insert(object.GetImpl()).second) _pending.push_back(object);
    }

    /// What a listing handed out, whatever it answered.
    void Take(const ZUVListValZUVBaseUnknown_var& listed) {
        for (const ZUVBaseUnknown_var& entry : listed) {
            // Must come before Reach, which passes over null handles without a word and would hide
            // the broken rule.
            if (!entry) Finding("a listing handed out a null entry");
            Reach(entry);
        }
    }

    // Chosen for a single handle, as opposed to a list. Null is a valid answer here, such as an
    // entity without a proxy, so it is no finding.
    template <class Interface>
    void Take(const ZUVHandle<Interface>& found) {
        Reach(found);
    }

    /// Calls `list` with a fresh list and takes what it holds then.
    void List(auto&& list) {
        ZUVListValZUVBaseUnknown_var listed;
        // The returned status is dropped on purpose of the check: even a listing that failed may
        // have left entries behind, and those must obey the same rule.
        list(listed);
        Take(listed);
    }

    /// Calls `get` with a fresh handle of the interface and takes what it holds then.
    template <class Interface>
    void Get(auto&& get) {
        // The caller has to name the interface, since it cannot be deduced from the generic
        // lambda.
        ZUVHandle<Interface> found;
        get(found);
        Take(found);
    }

    // Each test converts the object to one interface and gets an empty handle when the object does
    // not answer it. The tests are independent and not an else chain, because one object may
    // answer several interfaces, as a main procedure also answers QORIBmProcedure. A new interface
    // is covered by adding its own test here or in a helper.
    void Visit(const ZUVBaseUnknown_var& object) {
        if (const QORIBmCommon_var common = object) {
            // Both results are ignored: the call itself is what is being exercised, as it reports
            // a state and hands out no object.
            auto level = QORBmErrorLevel::None;
            ZUVUnicodeString message;
            common->GetErrorStatus(level, message);
        }
        if (const QORIBmEntity_var entity = object) VisitEntity(entity);
        if (const QORIBmBehavior_var behavior = object) VisitBehavior(behavior);
        if (const QORIBmBehaviorInterface_var owner = object) {
            // Both values of the flag are tried, as for the other flags in this class, so that
            // neither branch of a listing is left out.
            for (const bool expand : {false, true}) List([&](auto& l) { return owner->ListIOs(l, expand); });
            List([&](auto& l) { return owner->ListServices(l); });
        }
        if (const QORIBmExternalIOMappings_var mappings = object) {
            List([&](auto& l) { return mappings->ListMappings(l); });
            for (const bool expand : {false, true}) List([&](auto& l) { return mappings->ListMappableIOs(l, expand); });
            List([&](auto& l) { return mappings->ListBehaviorInstances(l); });
        }
        if (const QORIBmInstantiator_var instantiator = object)
            List([&](auto& l) { return instantiator->ListBehaviorInstances(l); });
        if (const QORIBmBehaviorInstance_var instance = object)
            Get<QORIBmBehavior>([&](auto& h) { return instance->GetBehavior(h); });
        if (const QORIBmProcedure_var procedure = object) VisitProcedure(procedure);
        if (const QORIBmMainProcedure_var procedure = object)
            Get<QORIBmService>([&](auto& h) { return procedure->GetService(h); });
        if (const QORIBmService_var service = object) {
            Get<QORIBmMainProcedure>([&](auto& h) { return service->GetMainProcedure(h); });
            Get<QORIBmBehaviorInterface>([&](auto& h) { return service->GetBehaviorInterface(h); });
            Get<QORIBmService>([&](auto& h) { return service->GetPublicService(h); });
        }
        if (const QORIBmActivity_var activity = object) {
            List([&](auto& l) { return activity->ListOfIO(l); });
            for (const bool withoutCalls : {false, true})
                List([&](auto& l) { return activity->GetRunInstructions(l, withoutCalls); });
            Get<QORIBmProcedure>([&](auto& h) { return activity->GetFather(h); });
            Get<QORIBmActivityProxy>([&](auto& h) { return activity->GetProxy(h); });
        }
        if (const QORIBmScenario_var scenario = object) {
            List([&](auto& l) { return scenario->ListBehaviorInstances(l); });
            Get<QORIBmScenarioProcedure>([&](auto& h) { return scenario->GetMainProcedure(h); });
        }
        if (const QORIBmDataEntity_var data = object) {
            Get<QORIBmEntity>([&](auto& h) { return data->GetPublicEntity(h); });
            List([&](auto& l) { return data->ListReferencingEntities(l); });
        }
        if (const QORIBmExternalIO_var io = object) VisitIO(io);
        if (const QORIBmExternalBlock_var block = object)
            Get<QORIBmExternalBlockIO>([&](auto& h) { return block->GetBlockIO(h); });
        if (const QORIBmExternalBlockIO_var blockIO = object) List([&](auto& l) { return blockIO->ListIOs(l); });
        if (const QORIBmInstruction_var instruction = object) VisitInstruction(instruction);
        if (const QORIBmSequence_var sequence = object) VisitSequence(sequence);
        // Gets the plain object and not an instruction handle, so the kinds are tested even on an
        // object that does not answer QORIBmInstruction.
        VisitInstructionKinds(object);
        if (const QORIBmWorkspace_var workspace = object) {
            List([&](auto& l) { return workspace->ListCustoObjects(l); });
            // The type is given as text, so the listing is asked with names of different forms.
            // Whatever it makes of a name, its entries must not be null.
            for (const char* type : {"QORBmeCoreWait", "QORBmeCoreEntity", "QORIBmInstruction", "Nothing"})
                List([&](auto& l) { return workspace->ListMembers(type, l); });
        }
        if (const QORIBmBehaviorWorkspace_var workspace = object)
            Get<QORIBmBehavior>([&](auto& h) { return workspace->GetBehavior(h); });
        if (const QORIBmProxy_var proxy = object) Get<QORIBmEntity>([&](auto& h) { return proxy->GetLogicEntity(h); });
        if (const QORIBmActivityProxy_var proxy = object) {
            Get<QORIBmActivity>([&](auto& h) { return proxy->GetAttachedActivity(h); });
            List([&](auto& l) { return proxy->GetMovingObjects(l); });
        }
    }

    // Leads upwards, from an entity to its owners. Since the owners list their contents in turn,
    // this closes cycles that only _seen breaks.
    void VisitEntity(const QORIBmEntity_var& entity) {
        Get<QORIBmWorkspace>([&](auto& h) { return entity->GetOwningWorkspace(h); });
        Get<QORIBmBehavior>([&](auto& h) { return entity->GetOwningBehavior(h); });
        Get<QORIBmLibrary>([&](auto& h) { return entity->GetOwningLibrary(h); });
        Get<QORIBmScenario>([&](auto& h) { return entity->GetOwningScenario(h); });
        Get<QORIBmProxy>([&](auto& h) { return entity->GetAttachedProxy(h); });
        List([&](auto& l) { return entity->ListOfAttachedProxies(l); });
    }

    void VisitBehavior(const QORIBmBehavior_var& behavior) {
        List([&](auto& l) { return behavior->ListMainProcedures(l); });
        // Goes through the values by number, 0 to 5, so a type with a higher number is not asked
        // for until this bound is raised.
        for (int type = 0; type <= 5; ++type)
            List([&](auto& l) { return behavior->ListMainProceduresOfType(QORBmMainProcedureType{type}, l); });
        Get<QORIBmProcedure>([&](auto& h) { return behavior->GetMainProcedure(h); });
        // The null pointer is the case without a class name. It needs the cast because the loop
        // deduces one element type from the whole list, and a bare nullptr has a type of its own.
        for (const char* className : {static_cast<const char*>(nullptr), "QORBmeWait", "QORBmeLoop", "QORBmeSequence",
                                      "QORBmeInstruction", "Nothing"})
            List([&](auto& l) { return behavior->ListMainInstructions(l, className); });
        List([&](auto& l) { return behavior->ListGroupIOs(l); });
        List([&](auto& l) { return behavior->ListLocalActivities(l); });
        List([&](auto& l) { return behavior->ListVars(l); });
        List([&](auto& l) { return behavior->ListConsts(l); });
        List([&](auto& l) { return behavior->ListTimers(l); });
        List([&](auto& l) { return behavior->ListExternalBlocks(l); });
        for (const bool visibleOnly : {false, true})
            List([&](auto& l) { return behavior->ListPointingBehaviorInstances(l, visibleOnly); });
        // The empty handle stands beside the behavior itself, so the listing is asked both without
        // a behavior to compare with and with the one that owns it.
        for (const QORIBmBehavior_var& instantiated : {QORIBmBehavior_var(), behavior})
            List([&](auto& l) { return behavior->ListChildBehaviorInstances(l, instantiated); });
        Get<QORIBmWorkspace>([&](auto& h) { return behavior->GetEntityWorkspace(h); });
        // Two field selections times three texts make six searches for each behavior. The last
        // text is the name of a variable that Save creates, so the intact model has something to
        // match.
        for (const unsigned fields : {QORBmTextSearchSelectClause::kNames, QORBmTextSearchSelectClause::kAllFields}) {
            for (const char* text : {"", "a", "partPresent"}) {
                QORBmTextSearchSelectClause clause(text);
                clause.SetFilter(fields);
                QORBmTextSearch search(behavior);
                search.ChangeSelectClause(clause);
                ZUVListValZUVBaseUnknown_var matches;
                search.GetAllItems(matches);
                // Matches are checked for null but not passed to Reach, so a search adds nothing
                // to the walk.
                for (const ZUVBaseUnknown_var& match : matches)
                    if (!match) Finding("a search handed out a null match");
            }
        }
    }

    // Leads down to the main instruction and the subprocedures as well as up to the parent, so the
    // walk covers the whole tree from whichever procedure it meets first.
    void VisitProcedure(const QORIBmProcedure_var& procedure) {
        Get<QORIBmSequence>([&](auto& h) { return procedure->GetMainInstruction(h); });
        Get<QORIBmProcedure>([&](auto& h) { return procedure->GetParentProcedure(h); });
        List([&](auto& l) { return procedure->ListSubProcedures(l); });
        List([&](auto& l) { return procedure->ListLocalActivities(l); });
        List([&](auto& l) { return procedure->ListVars(l); });
        List([&](auto& l) { return procedure->ListConsts(l); });
        // Pointers are listed because an initializer list cannot hold references; each is
        // dereferenced at the call.
        for (const IID* iid : {&IID_QORIBmDataEntity, &IID_QORIBmProcedure, &IID_QORIBmExternalIO})
            List([&](auto& l) { return procedure->ListVisibleDataEntities(l, *iid); });
        List([&](auto& l) { return procedure->ListGates(l); });
        for (const bool sort : {false, true}) {
            List([&](auto& l) { return procedure->ListSpawnableProcedures(l, sort); });
            List([&](auto& l) { return procedure->ListVisibleProcedures(l, sort); });
        }
    }

    // Follows an IO both to the IOs and mappings tied to it and back to its owner and parent
    // array, so that links are tried from either end.
    void VisitIO(const QORIBmExternalIO_var& io) {
        List([&](auto& l) { return io->ListMappedIOs(l); });
        List([&](auto& l) { return io->ListAllMappings(l); });
        List([&](auto& l) { return io->VisitGroupItems(l); });
        Get<QORIBmBehaviorInterface>([&](auto& h) { return io->GetOwnerBehaviorInterface(h); });
        Get<QORIBmExternalIO>([&](auto& h) { return io->GetExternalIO(h); });
        Get<QORIBmExternalIO>([&](auto& h) { return io->GetParentArrayIO(h); });
    }

    void VisitInstruction(const QORIBmInstruction_var& instruction) {
        Get<QORIBmProcedure>([&](auto& h) { return instruction->GetProcedure(h); });
        Get<QORIBmInstruction>([&](auto& h) { return instruction->GetFatherInstruction(h); });
        // One filter is built from a kind of data entity and the other from an interface id, which
        // exercises both constructors.
        const QORBmDataEntityFilter variables(QORBmDataEntityFilter::Variable), ios(IID_QORIBmExternalIO);
        // The null pointer is the third case, a listing with no filter at all; the cast gives the
        // list a single element type.
        for (const QORBmDataEntityFilter* filter :
             {static_cast<const QORBmDataEntityFilter*>(nullptr), &variables, &ios})
            List([&](auto& l) { return instruction->ListFilteredDataEntities(l, filter); });
        List([&](auto& l) { return instruction->ListGotosTo(l); });
    }

    // Six interface ids, each flat and recursive, make twelve listings, and the two sort orders of
    // the two procedure listings add four: sixteen calls for each sequence.
    void VisitSequence(const QORIBmSequence_var& sequence) {
        for (const IID* iid : {&IID_QORIBmInstruction, &IID_QORIBmWait, &IID_QORIBmLoop, &IID_QORIBmSequence,
                               &IID_QORIBmGoto, &IID_QORIBmDataEntity}) {
            for (const bool recursive : {false, true})
                List([&](auto& l) { return sequence->ListInstructions(l, *iid, recursive); });
        }
        for (const bool sort : {false, true}) {
            List([&](auto& l) { return sequence->ListVisibleProcedures(l, sort); });
            List([&](auto& l) { return sequence->ListSpawnableProcedures(l, sort); });
        }
    }

    // Follows the links that belong to particular kinds of instruction: branches, cases, jump
    // targets, partners, called services and the data they use. As in Visit, the tests do not
    // exclude each other.
    void VisitInstructionKinds(const ZUVBaseUnknown_var& object) {
        if (const QORIBmParallelism_var parallelism = object)
            List([&](auto& l) { return parallelism->ListBranches(l); });
        if (const QORIBmTest_var test = object) List([&](auto& l) { return test->ListCases(l); });
        if (const QORIBmCase_var oneCase = object)
            Get<QORIBmSequence>([&](auto& h) { return oneCase->GetSequence(h); });
        if (const QORIBmCondition_var condition = object) {
            Get<QORIBmSequence>([&](auto& h) { return condition->GetThenSequence(h); });
            Get<QORIBmSequence>([&](auto& h) { return condition->GetElseSequence(h); });
        }
        // The saved goto names its target by label, so an altered file can leave the jump without
        // one; GetTarget may then leave the handle empty.
        if (const QORIBmGoto_var jump = object) {
            List([&](auto& l) { return jump->ListVisibleTargets(l); });
            Get<QORIBmInstruction>([&](auto& h) { return jump->GetTarget(h); });
        }
        if (const QORIBmGate_var gate = object) {
            List([&](auto& l) { return gate->GetInstructions(l); });
            Get<QORIBmEntity>([&](auto& h) { return gate->GetSynchroContextEntity(h); });
        }
        if (const QORIBmSynchro_var synchro = object) {
            Get<QORIBmSynchro>([&](auto& h) { return synchro->GetPartner(h); });
            Get<QORIBmEntity>([&](auto& h) { return synchro->GetSynchroContextEntity(h); });
            Get<QORIBmGate>([&](auto& h) { return synchro->GetGate(h); });
        }
        if (const QORIBmServiceCall_var call = object) {
            List([&](auto& l) { return call->ListCandidateServices(l); });
            Get<QORIBmService>([&](auto& h) { return call->GetServiceReference(h); });
            Get<QORIBmService>([&](auto& h) { return call->GetService(h); });
        }
        if (const QORIBmActivityRun_var run = object) Get<QORIBmActivity>([&](auto& h) { return run->GetActivity(h); });
        if (const QORIBmLocalActivityRun_var run = object)
            Get<QORIBmActivityProxy>([&](auto& h) { return run->GetLocalActivity(h); });
        if (const QORIBmParallelRun_var run = object)
            Get<QORIBmProcedure>([&](auto& h) { return run->GetProcedure(h); });
        if (const QORIBmAssignement_var assignment = object)
            Get<QORIBmDataEntity>([&](auto& h) { return assignment->GetVariableEntity(h); });
        if (const QORIBmPulse_var pulse = object)
            Get<QORIBmDataEntity>([&](auto& h) { return pulse->GetVariableEntity(h); });
        if (const QORIBmFor_var loop = object) Get<QORIBmDataEntity>([&](auto& h) { return loop->GetIndex(h); });
        if (const QORIBmControlTimer_var control = object)
            Get<QORIBmTimer>([&](auto& h) { return control->GetTimerEntity(h); });
    }

    // Objects reached but not yet visited. The handles, and not bare pointers, are kept so that
    // each object can still be used when its turn comes.
    std::vector<ZUVBaseUnknown_var> _pending;
    // Addresses of all objects ever queued, including those already visited. They are only
    // compared and never dereferenced.
    std::unordered_set<const ZUVBaseUnknown*> _seen;
};

// Walks the model from the behavior of its one product, which is the root of everything that Save
// created.
void Check(ZUVSession& session) {
    const QORIBmBehavioral_var robot = session.FindProduct("Robot");
    // The replaced file may be the one that held the product, so a model that opens without it is
    // an accepted outcome and no finding.
    if (!robot) return;
    QORIBmBehavior_var behavior;
    // The result is not tested: a handle left empty gives the walk nothing to start from, and Run
    // does nothing.
    robot->GetExistingBehavior(behavior);
    Walk walk(behavior);
    walk.Run();
}

}  // namespace

// libFuzzer calls this once, before the first input. The steps depend on each other: the model
// must be saved before its files can be listed, and the list must be sorted before seeds are
// numbered by it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An entity of a type that no catalog declares is reported by a soft assertion, and the load goes on.
    ShowSoftAssertionsOnce();
    // Never deleted, because every later run copies from this folder.
    gSaved = new TemporaryFolder;
    Save(gSaved->Path());
    // Subfolders are entered but not listed themselves, as only a regular file can have its
    // content replaced.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gSaved->Path()))
        if (entry.is_regular_file()) gFiles.push_back(fs::relative(entry.path(), gSaved->Path()).string());
    // Directory iteration has no specified order. Without the sort, the first byte of a stored
    // input could mean another file on another machine, and the corpus would lose its sense.
    std::sort(gFiles.begin(), gFiles.end());
    // The folder must already exist, since opening an output stream creates a file but no folder.
    if (const char* seeds = std::getenv("QORBM2_FUZZ_WRITE_SEEDS")) {
        for (std::size_t index = 0; index < gFiles.size(); ++index) {
            // Binary mode on both sides keeps the bytes as they are; text mode would translate
            // line ends on Windows.
            std::ifstream in(fs::path(gSaved->Path()) / gFiles[index], std::ios::binary);
            // The index goes first, in the layout that LLVMFuzzerTestOneInput reads. With five
            // files, the seed of index 2 starts with byte 2, and 2 % 5 leads back to the same
            // file, so the seed reproduces the saved model unchanged.
            std::ofstream(fs::path(seeds) / ("model-" + std::to_string(index)), std::ios::binary)
                << static_cast<char>(index) << in.rdbuf();
        }
    }
    return 0;
}

// Runs one input against a fresh copy of the model. An empty input has no byte to choose a file
// with, and an empty file list would make the modulo divide by zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || gFiles.empty()) return 0;
    // A folder for each run, so that no input sees the file replaced by an earlier one. It is
    // declared before the session and therefore outlives it.
    const TemporaryFolder folder;
    // The fuzzer's own timer signal may interrupt the copy; that says nothing of the input, so the copy is tried again.
    std::error_code copied;
    // A repeated copy meets the files that the interrupted one already wrote; without
    // overwrite_existing it would fail on them.
    do {
        fs::copy(gSaved->Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 copied);
    } while (copied == std::errc::interrupted);
    // Any other failure comes from the machine and not from the input, so the run stops here and
    // does not go on with an incomplete model.
    if (copied) throw fs::filesystem_error("cannot copy the saved model", copied);
    // The modulo makes every byte a valid choice: with five files, byte 7 picks index 2, the third
    // name. An input of one byte replaces the file with an empty one.
    folder.Write(gFiles[data[0] % gFiles.size()], TextOf(data + 1, size - 1));
    ZUVSession session;
    // A model that is refused is a normal outcome, so only one that opened with S_OK is walked.
    if (session.Open(folder.Path()) == S_OK) Check(session);
    return 0;
}
