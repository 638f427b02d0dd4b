/*
 * Builds, changes and reloads a small model for the tests, starting from a session with one
 * product, "Robot". The `Add` methods create an entity under the given owner or, where the owner
 * may be left empty, under Robot's behaviour or its "Main" body. `Behavior` and `Body` look their
 * objects up by name at each call, so they also serve after `SaveAndReopen` has replaced the
 * session. Failed calls are reported by EXPECT macros, which do not stop the test, so a helper may
 * then return an empty handle.
 */
#include "support/ModelFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "host/base/ZUVMsgCatalog.h"
#include "host/base/ZUVPath.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "shared/QORBmeFrontAndCore.h"

ModelFixture::ModelFixture() : _session(std::in_place) { _session->CreateProduct("Robot"); }

ModelFixture::~ModelFixture() = default;

QORIBmBehavior_var ModelFixture::Behavior() { return BehaviorOf(Session().FindProduct("Robot")); }

// Answers the body of the procedure "Main", which is created on the first call that does not find
// it. Merely asking for the body can thus change the model.
QORIBmSequence_var ModelFixture::Body() {
    ZUVListValZUVBaseUnknown_var procedures;
    EXPECT_TRUE(SUCCEEDED(Behavior()->ListMainProcedures(procedures)));
    for (const QORIBmProcedure_var procedure : procedures) {
        ZUVUnicodeString name;
        if (procedure->GetName(name) == S_OK && name == "Main") return BodyOf(procedure);
    }
    return BodyOf(AddProcedure("Main"));
}

QORIBmBehavior_var ModelFixture::BehaviorOf(const ZUVBaseUnknown_var& product) {
    QORIBmBehavior_var behavior;
    // The behaviour is created when the product has none yet, so two calls for one product need no
    // setup between them.
    EXPECT_OK(QORIBmBehavioral_var(product)->GetBehavior(behavior, /*create=*/true));
    return behavior;
}

QORIBmSequence_var ModelFixture::BodyOf(const QORIBmProcedure_var& procedure) {
    QORIBmSequence_var body;
    EXPECT_OK(procedure->GetMainInstruction(body));
    return body;
}

QORIBmProcedure_var ModelFixture::AddProcedure(const ZUVUnicodeString& name, const QORIBmBehavior_var& owner) {
    QORIBmMainProcedure_var procedure;
    EXPECT_OK((owner ? owner : Behavior())->CreateMainProcedure(name, procedure));
    return procedure;
}

QORIBmLocalVar_var ModelFixture::AddVariable(const ZUVUnicodeString& name, DataType type,
                                             const ZUVBaseUnknown_var& owner) {
    QORIBmLocalVar_var variable;
    // The owner is tried as a procedure first. Any other owner is taken as a behaviour, and an
    // empty one means Robot's.
    if (const QORIBmProcedure_var procedure = owner) {
        EXPECT_OK(procedure->CreateVar(name, type, variable));
    } else {
        EXPECT_OK((owner ? QORIBmBehavior_var(owner) : Behavior())->CreateVar(name, type, variable));
    }
    return variable;
}

QORIBmExternalIO_var ModelFixture::AddIO(const ZUVUnicodeString& name, DataType type, QORBmIODirection direction,
                                         const QORIBmBehavior_var& owner) {
    QORIBmExternalIO_var io;
    EXPECT_OK((owner ? owner : Behavior())->CreateIO(name, type, direction, io));
    return io;
}

QORIBmExternalIO_var ModelFixture::AddClientIO(const ZUVUnicodeString& name, const ZUVString& lateType) {
    // The folder is kept in the fixture, since the runtime view goes on naming its path after this
    // call.
    const TemporaryFolder& catalogs = *_clientCatalogs.emplace_back(std::make_unique<TemporaryFolder>());
    // The catalog ties the late type to the class of an external IO: for "ClientIO" it holds the
    // line "ClientIO QORBmeExternalIO". It has to be written and its folder appended before
    // `CreateIO` asks for that type.
    catalogs.WriteCatalog("Client.BMCatalog", lateType.Bytes() + " QORBmeExternalIO\n");
    ZUVRuntimeView::AppendFolder(catalogs.Path());
    QORIBmExternalIO_var io;
    EXPECT_OK(Behavior()->CreateIO(name, DataType::Boolean, QORBmIODirection::In, io, &lateType));
    return io;
}

QORIBmWait_var ModelFixture::AddWait(const ZUVUnicodeString& condition, const QORIBmSequence_var& owner) {
    QORIBmWait_var wait;
    EXPECT_OK((owner ? owner : Body())->CreateWait(condition, wait));
    return wait;
}

QORIBmSequence_var ModelFixture::AddSequence(const QORIBmSequence_var& owner) {
    QORIBmSequence_var sequence;
    EXPECT_OK((owner ? owner : Body())->CreateSequence(sequence));
    return sequence;
}

QORIBmIO_var ModelFixture::AddParameter(const QORIBmActivity_var& activity, const ZUVUnicodeString& name, DataType type,
                                        QORBmIODirection direction) {
    QORIBmIO_var parameter;
    EXPECT_OK(activity->CreateIO(name, type, direction, parameter));
    return parameter;
}

void ModelFixture::Remove(const ZUVBaseUnknown_var& entity) { LifeCycleObject_var(entity)->remove(); }

void ModelFixture::Store(const ZUVBaseUnknown_var& entity, const char* attribute, const char* text) {
    // The attribute is set on the core object by its name, without going through the setters of
    // the front interface.
    const ZUVISpecObject_var feature = CoreOf(entity);
    EXPECT_OK(feature->SetString(feature->GetAttrKey(attribute), text));
}

ZUVBaseUnknown_var ModelFixture::Paste(const QORIBmInstruction_var& instruction, const QORIBmProcedure_var& procedure) {
    const ZUVISpecObject_var body = CoreOf(BodyOf(procedure));
    // The copy is made in the container of the target body and then appended to that body. The two
    // calls on the whole tree come last, when the copy already has its place in the sequence.
    const QORIBmeCoreEntity_var copy = ZUVSpecObjServices::DeepCopy(CoreOf(instruction), body->GetFeatContainer());
    EXPECT_OK(QORIBmeCoreSequence_var(body)->PasteInstruction(copy, PasteMode::Append, nullptr));
    EXPECT_OK(copy->RegenerateRoidsInTree());
    EXPECT_OK(copy->CheckCCPConsistencyInTree());
    // Callers get the front object, as from the `Add` methods, not the core copy.
    return FrontOf(copy);
}

std::string ModelFixture::ProblemOf(const QORIBmCommon_var& object) {
    auto level = QORBmErrorLevel::None;
    ZUVUnicodeString message;
    EXPECT_TRUE(SUCCEEDED(object->GetErrorStatus(level, message)));
    // Level and message must agree: a problem without a text fails the test, and so does a text
    // without a problem. An empty answer therefore means that there is no problem.
    EXPECT_EQ(level == QORBmErrorLevel::None, message.empty());
    return message.Bytes();
}

std::string ModelFixture::Message(std::string_view key, std::initializer_list<ZUVUnicodeString> parameters) {
    const ZUVUnicodeString text = ZUVMsgCatalog::BuildMessage("QORBmeErrors", key, parameters);
    // A missing text fails here; otherwise a test could compare two empty messages and pass.
    EXPECT_FALSE(text.empty()) << "no text for " << key;
    return text.Bytes();
}

std::string ModelFixture::DescriptionOf(const QORIBmInstruction_var& instruction) {
    ZUVUnicodeString description;
    EXPECT_TRUE(SUCCEEDED(instruction->GetDescription(description)));
    return description.Bytes();
}

// Sends a visitor through the core sequence of `Body` and answers the descriptions in the order of
// the visits. The walk's own result must equal `expected`, so a test can also state a walk that
// ends early or fails; what was seen up to then is still returned.
std::vector<std::string> ModelFixture::Walk(QORBmeCoreInstructionVisitor::Mode mode, HRESULT expected) {
    struct Recorder final : QORBmeCoreInstructionVisitor {
        using QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor;
        void Visit(QORIBmeCoreInstruction& instruction) override {
            // The visitor receives core instructions, while descriptions are read from front ones.
            seen.push_back(DescriptionOf(FrontOf(&instruction)));
        }
        std::vector<std::string> seen;
    } recorder(mode);
    EXPECT_EQ(QORIBmeCoreSequence_var(CoreOf(Body()))->AcceptWithFreshVisitedSet(recorder), expected);
    return recorder.seen;
}

ZUVListValZUVBaseUnknown_var ModelFixture::InstructionsOf(const QORIBmSequence_var& sequence) {
    ZUVListValZUVBaseUnknown_var instructions;
    // Only the direct instructions are listed; those inside a nested sequence are not.
    EXPECT_OK(sequence->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/false));
    return instructions;
}

std::vector<std::string> ModelFixture::AliasesOf(const ZUVListValZUVBaseUnknown_var& objects) {
    std::vector<std::string> aliases;
    for (const ZUVIAlias_var object : objects) aliases.push_back(object->GetAlias().Bytes());
    return aliases;
}

std::string ModelFixture::Dump(const ZUVBaseUnknown_var& entity) {
    // Without an entity, this is the document that holds Robot's behaviour.
    return ZUVDocument::Of(entity ? entity : ZUVBaseUnknown_var(Behavior()))->Dump();
}

void ModelFixture::SaveAndReopen(ZUVSession::LoadScope scope) { SaveAndReopen(nullptr, scope); }

void ModelFixture::SaveAndReopen(const std::function<void(std::string& text)>& edit) {
    SaveAndReopen(edit, ZUVSession::LoadScope::Everything);
}

// Saves into a new folder, lets `edit` change the text of each saved file, and opens the result in
// a new session. Handles taken before the call belong to the old session and must be fetched
// again.
void ModelFixture::SaveAndReopen(const std::function<void(std::string& text)>& edit, ZUVSession::LoadScope scope) {
    auto folder = std::make_unique<TemporaryFolder>();
    EXPECT_OK(Session().Save(folder->Path())) << Session().GetLastError();
    if (edit) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ZUVFileSystemPath(folder->Path()))) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The file is closed before the same path is opened for writing.
            in.close();
            edit(text);
            // Reading and writing are both binary, so bytes that `edit` leaves alone come back
            // unchanged.
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
        }
    }
    // This ends the old session and starts an empty one. No "Robot" is created here: it has to
    // come from the files.
    _session.emplace();
    // The folder of an earlier reload is given up only now, after the session that was opened from
    // it has gone.
    _folder = std::move(folder);
    EXPECT_OK(Session().Open(_folder->Path(), scope)) << Session().GetLastError();
}
