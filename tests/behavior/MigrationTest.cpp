#include "diagnostics/QORBmInternalError.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVObject.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "migration/QORIBm1Migration.h"
#include "service/QORBmResourceServices.h"
#include "support/ModelFixture.h"

namespace {

using Transaction = QORBm2MigrationTransaction;

/// An object of the older model.
struct Older {
    const char* className;
    const char* name;
    const char* roid;
};

/// A task that waits twice.
struct OlderModel {
    Older task{"OldTask", "Weld", "roid-task"};
    Older body{"QORBmMainSequence", "Steps", "roid-body"};
    std::vector<Older> waits{{"OldDwell", "Pause", "roid-1"}, {"QORBmWait", "Settle", "roid-2"}};
};

OlderModel gOlderModel;
bool gHasOlderModel = false;

bool HasOlderModel(ZUVBaseUnknown*) { return gHasOlderModel; }

/// Plays the older model's part: it declares what each entity must become, and asks the engine for it.
class MigrationDriver final : public QORIBm1BehaviorMigration {
public:
    HRESULT MigrateBehavior() override {
        Transaction::StartTransaction();
        const ZUVScopeExit end([] { Transaction::EndTransaction(); });
        Declare("MainProcedure", gOlderModel.task);
        Declare("TopSequence", gOlderModel.body);
        QORIBmMainProcedure_var procedure;
        RETURN_IF_FAILED(QORIBmBehavior_var(this)->CreateMainProcedure("ignored", procedure));
        QORIBmSequence_var body;
        RETURN_IF_FAILED(QORIBmProcedure_var(procedure)->GetMainInstruction(body));
        for (const Older& older : gOlderModel.waits) {
            Declare("Wait", older);
            QORIBmWait_var wait;
            RETURN_IF_FAILED(body->CreateWait("true", wait));
        }
        return S_OK;
    }

private:
    static void Declare(const ZUVUnicodeString& kind, const Older& older) {
        const auto object = ZUVMake<ZUVObject>(older.className);
        EXPECT_OK(Transaction::DeclareFinalTypeBasedOnLegacyCatalog("QORBme" + kind, object, false));
        EXPECT_OK(Transaction::DeclareFinalIDs(kind, older.name, ZUVUnicodeString(older.roid), false));
    }
};

class Migration : public ModelFixture {
protected:
    /// Installs the older model with its legacy file.
    void Install(std::string_view legacyFile) {
        _folder.WriteCatalog("Client.BMCatalog", "ClientDwell QORBmeWait\n");
        _folder.WriteCatalog("Client.BMLegacy", legacyFile);
        ZUVRuntimeView::AppendFolder(_folder.Path());
        gHasOlderModel = true;
        Behavior();
    }

    HRESULT Migrate() { return QORBmResourceServices::BM1ToBM2MigrationForKWZR(Session().FindProduct("Robot")); }

    ZUVListValZUVBaseUnknown_var Procedures() {
        ZUVListValZUVBaseUnknown_var procedures;
        Behavior()->ListMainProcedures(procedures);
        return procedures;
    }

    static ZUVString TypeAndRoidOf(const QORIBmCommon_var& entity) {
        ZUVString roid;
        EXPECT_OK(entity->GetRoidString(roid));
        return entity->IsA() + " " + roid;
    }

private:
    TemporaryFolder _folder;
};

}  // namespace

ZUV_EXTENSION(MigrationDriver, "QORBmeBehavior", BOA_IF(QORIBm1BehaviorMigration, HasOlderModel));

TEST_F(Migration, NeedsABehaviourButNoOlderModel) {
    EXPECT_EQ(QORBmResourceServices::BM1ToBM2MigrationForKWZR(nullptr), E_INVALIDARG);
    EXPECT_EQ(Migrate(), E_FAIL);
    Behavior();
    EXPECT_OK(Migrate());
    EXPECT_TRUE(Procedures().empty());
}

TEST_F(Migration, TypesNamesAndIdentifiersCarryOver) {
    Install("OldTask QORBmeMainProcedure\nOldDwell ClientDwell\n");
    ASSERT_OK(Migrate());

    SaveAndReopen();
    ASSERT_EQ(Procedures().Size(), 1);
    const QORIBmProcedure_var task = Procedures()[1];
    const auto waits = InstructionsOf(BodyOf(task));
    ASSERT_EQ(waits.Size(), 2);
    EXPECT_EQ(ZUVIAlias_var(task)->GetAlias(), "Weld");
    EXPECT_EQ(TypeAndRoidOf(task), "QORBmeMainProcedure roid-task");
    EXPECT_EQ(TypeAndRoidOf(BodyOf(task)), "QORBmeTopSequence roid-body");
    EXPECT_EQ(TypeAndRoidOf(waits[1]), "ClientDwell roid-1");
    EXPECT_EQ(TypeAndRoidOf(waits[2]), "QORBmeWait roid-2");
}

TEST_F(Migration, AnUnknownClassThrowsAndTheTransactionTakesTheRestBack) {
    Install("OldTask QORBmeMainProcedure\n");
    EXPECT_THROW(Session().Transact([&] { Migrate(); }), QORBmInternalError);
    EXPECT_TRUE(TookBanner("OldDwell"));
    EXPECT_TRUE(Procedures().empty());
}

TEST_F(Migration, ABadFileGivesItsBanner) {
    Install("OldTask QORBmeMainProcedure surplus\n");
    EXPECT_THROW(Migrate(), QORBmInternalError);
    EXPECT_TRUE(TookBanner("Client.BMLegacy"));
    EXPECT_TRUE(Procedures().empty());
}

TEST_F(Migration, AnIdentifierCanTakeTheRoidOfAnEngineObject) {
    ZUVString roid;
    ASSERT_OK(QORIBmCommon_var(Behavior())->GetRoidString(roid));
    ASSERT_FALSE(roid.empty());
    EXPECT_OK(Transaction::DeclareFinalIDs("other", "Id0", "Roid0", false));
    EXPECT_OK(Transaction::DeclareFinalIDs("key", "Id", Behavior(), true));
    ZUVUnicodeString id, declared, dropped = "none";
    EXPECT_OK(Transaction::QueryFinalID("key", id));
    EXPECT_OK(Transaction::QueryFinalRID("key", declared));
    EXPECT_EQ(Transaction::QueryFinalRID("other", dropped), E_ACCESSDENIED);
    EXPECT_EQ(id + " " + declared + " " + dropped, "Id " + roid + " none");
}

TEST_F(Migration, AnObjectWhoseRoidCannotBeReadLeavesOnlyItsIdentifierDeclared) {
    const QORIBmWait_var gone = AddWait("true");
    Remove(gone);
    EXPECT_EQ(Transaction::DeclareFinalIDs("key", "Id", gone, false), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2) << "the reading's and the declaration's";
    ZUVUnicodeString id, roid = "none";
    EXPECT_OK(Transaction::QueryFinalID("key", id));
    EXPECT_EQ(Transaction::QueryFinalRID("key", roid), E_ACCESSDENIED);
    EXPECT_EQ(id + " " + roid, "Id none");
}
