#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/manufacturing/WUNPLMBmUxrRuntimeController.h"
#include "host/session/ZUVSession.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/QORBm2Interfaces.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

/// A session with the product "Robot", whose behaviour is made on first use, and builders that fail the test when the
/// engine refuses them.
class ModelFixture : public Fixture {
protected:
    using DataType = QORBmDataType;

    ModelFixture();
    ~ModelFixture() override;

    ZUVSession& Session() { return *_session; }
    /// The robot's behaviour.
    QORIBmBehavior_var Behavior();
    /// The body of its main procedure "Main", which is made on first use.
    QORIBmSequence_var Body();

    /// The behaviour of a product or an occurrence, made when it is missing.
    static QORIBmBehavior_var BehaviorOf(const ZUVBaseUnknown_var& product);
    static QORIBmSequence_var BodyOf(const QORIBmProcedure_var& procedure);

    // Each adds to the given owner, or else to the robot's behaviour or to `Body()`.
    QORIBmProcedure_var AddProcedure(const ZUVUnicodeString& name, const QORIBmBehavior_var& owner = nullptr);
    QORIBmLocalVar_var AddVariable(const ZUVUnicodeString& name, DataType type,
                                   const ZUVBaseUnknown_var& owner = nullptr);
    QORIBmExternalIO_var AddIO(const ZUVUnicodeString& name, DataType type, QORBmIODirection direction,
                               const QORIBmBehavior_var& owner = nullptr);
    /// A Boolean input of a client's late type, a kind of external IO that a catalog of its own declares. The
    /// catalog is read when the first workspace is made, so this comes before the behaviour is first used.
    QORIBmExternalIO_var AddClientIO(const ZUVUnicodeString& name, const ZUVString& lateType);
    QORIBmWait_var AddWait(const ZUVUnicodeString& condition, const QORIBmSequence_var& owner = nullptr);
    QORIBmSequence_var AddSequence(const QORIBmSequence_var& owner = nullptr);
    static QORIBmIO_var AddParameter(const QORIBmActivity_var& activity, const ZUVUnicodeString& name, DataType type,
                                     QORBmIODirection direction);
    static void Remove(const ZUVBaseUnknown_var& entity);
    /// Writes a text attribute of an entity's feature, by its name, as a damaged or foreign file would hold it.
    static void Store(const ZUVBaseUnknown_var& entity, const char* attribute, const char* text);
    /// Appends a copy of an instruction to the body of a procedure, as the host's paste does; answers the copy.
    static ZUVBaseUnknown_var Paste(const QORIBmInstruction_var& instruction, const QORIBmProcedure_var& procedure);

    /// The message of an entity's or a workspace's error status; empty when it has no problem.
    static std::string ProblemOf(const QORIBmCommon_var& object);
    /// The text of a key of the validation catalog.
    static std::string Message(std::string_view key, std::initializer_list<ZUVUnicodeString> parameters = {});
    static std::string DescriptionOf(const QORIBmInstruction_var& instruction);
    /// The descriptions of what a visitor of the mode is shown in `Body()`, by a walk that answers `expected`.
    std::vector<std::string> Walk(QORBmeCoreInstructionVisitor::Mode mode, HRESULT expected = S_OK);
    /// The instructions directly in a sequence.
    static ZUVListValZUVBaseUnknown_var InstructionsOf(const QORIBmSequence_var& sequence);
    /// The aliases of listed objects, in order.
    static std::vector<std::string> AliasesOf(const ZUVListValZUVBaseUnknown_var& objects);
    /// The stored form of the document that holds an entity, or else the robot's behaviour.
    std::string Dump(const ZUVBaseUnknown_var& entity = nullptr);

    /// Saves the session, closes it, and opens what was saved in a new one. Every older handle is then dead.
    void SaveAndReopen(ZUVSession::LoadScope scope = ZUVSession::LoadScope::Everything);
    /// The same, with the stored text of each saved file changed by `edit` before it is opened, as a damaged or a
    /// foreign file would be.
    void SaveAndReopen(const std::function<void(std::string& text)>& edit);

private:
    void SaveAndReopen(const std::function<void(std::string& text)>& edit, ZUVSession::LoadScope scope);

    std::unique_ptr<TemporaryFolder> _folder;
    std::vector<std::unique_ptr<TemporaryFolder>> _clientCatalogs;
    std::optional<ZUVSession> _session;
};

/// Plays an installation that lacks one init class, while it lives.
class WithoutInitClass final : public WUNPLMBmUxrRuntimeController {
public:
    explicit WithoutInitClass(std::string_view lateType) : _missing(lateType) {}
    bool IsInitClassAvailable(std::string_view lateType) const override { return lateType != _missing; }

private:
    std::string_view _missing;
};
