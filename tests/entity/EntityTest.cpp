#include "core/entity/QORIBmeCoreEntity.h"
#include "entity/QORExtIBmEntity.h"
#include "host/base/ZUVError.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmEntityExternalErrors.h"
#include "interfaces/entity/QORIBmSystemAssocData.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

using testing::ElementsAre;

namespace {

/// A client's check on its own kinds of wait and sequence: their applicative value "Problem" says what to report.
class ClientErrors final : public QORIBmEntityExternalErrors {
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        ZUVUnicodeString problem;
        QORIBmEntity_var(this)->GetApplicativeValue("Problem", problem);
        const Severity found = problem == "warning" ? Severity::Warning : Severity::Error;
        if (problem.empty() || !Includes(mask, found)) return S_FALSE;
        if (severity) *severity = found;
        if (message) *message = "client " + problem;
        return S_OK;
    }

    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Workspace; }
};

class ThrowingEntity final : public QORExtIBmEntity {
    HRESULT GetDefaultProxyDefinition(ZUVUnicodeString&, ZUVUnicodeString&, ZUVUnicodeString&) override {
        ZUVError("ClientRefuses", "Client").Throw(__FILE__, __LINE__);
    }
};

}  // namespace

ZUV_EXTENSION(ClientErrors, ZUVLateTypes("GuardedWait", "GuardedSequence"), BOA(QORIBmEntityExternalErrors));
ZUV_EXTENSION(ThrowingEntity, "ThrowingSequence", BOA(QORIBmEntity));

class Entity : public ModelFixture {
protected:
    Entity() {
        _catalogs.WriteCatalog(
            "Client.BMCatalog",
            "GuardedWait QORBmeWait\nGuardedSequence QORBmeSubSequence\nThrowingSequence QORBmeSubSequence\n");
        ZUVRuntimeView::AppendFolder(_catalogs.Path());
    }

    QORIBmSequence_var AddGuardedSequence(const char* problem, const QORIBmSequence_var& owner) {
        QORIBmSequence_var sequence;
        const ZUVString lateType = "GuardedSequence";
        EXPECT_OK(owner->CreateSequence(sequence, kAppend, &lateType));
        EXPECT_OK(QORIBmEntity_var(sequence)->SetApplicativeValue("Problem", problem));
        return sequence;
    }

    static QORBmErrorLevel LevelOf(const QORIBmCommon_var& entity) {
        auto level = QORBmErrorLevel::None;
        ZUVUnicodeString message;
        entity->GetErrorStatus(level, message);
        return level;
    }

    /// Changes a stored text of an entity behind the engine's back, as a file from elsewhere might have it.
    static void Tamper(const ZUVBaseUnknown_var& entity, const char* attribute, const char* text) {
        const ZUVISpecObject_var feature = CoreOf(entity);
        EXPECT_OK(feature->SetString(feature->GetAttrKey(attribute), text));
    }

    TemporaryFolder _catalogs;
};

TEST_F(Entity, AnErrorBelowOutranksAWarningButAnEarlierSiblingsWarningHidesIt) {
    const QORIBmSequence_var warned = AddGuardedSequence("warning", Body());
    EXPECT_EQ(ProblemOf(warned), "client warning");
    bool inError = true;
    EXPECT_OK(QORIBmEntity_var(Behavior())->IsInError(inError));
    EXPECT_FALSE(inError);
    ZUVUnicodeString message = "untouched";
    EXPECT_OK(QORIBmEntity_var(warned)->IsInError(inError, &message));
    EXPECT_FALSE(inError);
    EXPECT_EQ(message, "untouched");
    bool inErrorOrWarning = false;
    EXPECT_OK(QORIBmEntity_var(warned)->IsInErrorOrWarning(inErrorOrWarning, &message));
    EXPECT_TRUE(inErrorOrWarning);
    EXPECT_EQ(message, "client warning");

    const QORIBmWait_var later = AddWait("");
    EXPECT_EQ(LevelOf(Behavior()), QORBmErrorLevel::Warning);
    EXPECT_OK(QORIBmEntity_var(Behavior())->IsInError(inError));
    EXPECT_TRUE(inError);

    EXPECT_OK(QORIBmInstruction_var(later)->MoveTo(warned, kAppend));
    EXPECT_EQ(LevelOf(Behavior()), QORBmErrorLevel::Error);
    EXPECT_EQ(ProblemOf(warned), Message("BMError_ChildInError", {"wait ? (inf)"}));
}

TEST_F(Entity, AClientsWaitTypeAddsItsErrorAndFallsBackToItsBaseWhenUnknown) {
    const QORIBmWait_var guarded = AddWait("true");
    const QORIBmWait_var foreign = AddWait("true");
    for (const auto& wait : {guarded, foreign}) QORIBmEntity_var(wait)->SetApplicativeValue("Problem", "error");
    Tamper(guarded, "CustoType", "GuardedWait");
    Tamper(foreign, "CustoType", "WaitOfAMissingCatalog");
    SaveAndReopen();

    const ZUVListValZUVBaseUnknown_var waits = InstructionsOf(Body());
    EXPECT_EQ(ProblemOf(waits[1]), "client error");
    EXPECT_EQ(waits[2]->IsA(), "QORBmeWait");
    EXPECT_EQ(ProblemOf(waits[2]), "");
}

TEST_F(Entity, WithoutAnyKnownLateTypeIsPassedOver) {
    const QORIBmWait_var wait = AddWait("");
    Tamper(wait, "CustoType", "Unknown");
    Tamper(wait, "BaseType", "Unknown");
    SaveAndReopen();

    EXPECT_EQ(ProblemOf(Behavior()), "");
    EXPECT_GT(TakeSoftAssertions(), 0);
}

TEST_F(Entity, AnErrorThrownDuringACreationLeavesNothingBehind) {
    const QORIBmSequence_var body = Body();
    const std::string before = Dump();
    QORIBmSequence_var sequence;
    const ZUVString lateType = "ThrowingSequence";
    EXPECT_THROW(body->CreateSequence(sequence, kAppend, &lateType), ZUVError);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Entity, NamesAreMadeUniqueWithTheFirstFreeNumber) {
    std::vector<ZUVUnicodeString> names;
    for (const char* wanted : {"V", "V2", "V", "V", "V1"})
        AddVariable(wanted, DataType::Integer)->GetName(names.emplace_back());
    EXPECT_THAT(names, ElementsAre("V", "V2", "V1", "V3", "V11"));
}

TEST_F(Entity, MovesRelativeToASiblingOnly) {
    const ZUVBaseUnknown_var a = AddWait("a"), b = AddWait("b"), c = AddWait("c"), d = AddWait("d");
    EXPECT_OK(QORIBmeCoreEntity_var(CoreOf(d))->MoveRelativeTo(QORBmForward, b));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(a, d, b, c));
    const QORIBmeCoreEntity_var core = CoreOf(a);
    EXPECT_OK(core->MoveRelativeTo(QORBmBackward, b));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(d, b, a, c));

    EXPECT_EQ(core->MoveRelativeTo(QORBmForward, a), S_FALSE);
    EXPECT_EQ(core->MoveRelativeTo(QORBmFirst, b), E_INVALIDARG);
    EXPECT_EQ(core->MoveRelativeTo(QORBmForward, Body()), E_INVALIDARG);
    Remove(c);
    EXPECT_EQ(core->MoveRelativeTo(QORBmForward, c), E_INVALIDARG);
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(Body()))->Move(QORBmLast), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Invalid Usage"));
}

TEST_F(Entity, AliasIsTheOneSetElseTheDisplayNameElseTheDescription) {
    const QORIBmInstruction_var wait = AddWait("true");
    const ZUVIAlias_var alias = wait;
    EXPECT_EQ(alias->GetAlias(), "wait true (inf)");
    EXPECT_OK(wait->SetDisplayName("Hold"));
    EXPECT_EQ(alias->GetAlias(), "Hold");
    alias->SetAlias("Pause");
    EXPECT_EQ(alias->GetAlias(), "Pause");
    alias->SetAlias("");
    EXPECT_OK(wait->SetDisplayName(""));
    EXPECT_EQ(alias->GetAlias(), "wait true (inf)");
}

TEST_F(Entity, KeepsSystemValuesApartFromApplicativeOnes) {
    const QORIBmSystemAssocData_var data = AddWait("true");
    float speed = 7;
    EXPECT_EQ(data->GetFloat("speed", speed), S_FALSE);
    EXPECT_EQ(data->GetValueAsString("speed"), "---null---");
    EXPECT_OK(data->RemoveValue("speed"));

    EXPECT_OK(data->SetFloat("speed", 0.5f));
    EXPECT_OK(data->GetFloat("speed", speed));
    EXPECT_EQ(speed, 0.5f);
    EXPECT_EQ(data->SetInteger("speed", 1), E_FAIL);
    EXPECT_TRUE(TookBanner("QORFailed"));
    TakeSoftAssertions();
    EXPECT_OK(data->SetInteger("speed", 1, /*replace=*/true));
    EXPECT_EQ(data->GetValueType("speed"), QORIBmSystemAssocData::ValueType::Integer);

    ZUVListValZUVUnicodeString keys{"stale"};
    EXPECT_EQ(QORIBmEntity_var(data)->ListOfApplicativeData(keys), S_FALSE);
    EXPECT_TRUE(keys.empty());
}

TEST_F(Entity, ClosingTheSessionFreesEveryOne) {
    AddVariable("ready", DataType::Boolean);
    AddWait("ready", AddSequence());
    SaveAndReopen();
    const std::size_t justLoaded = ZUVBaseUnknown::CountInstances();

    Session().Transact([&] { Remove(AddWait("not ready")); });
    EXPECT_EQ(ProblemOf(Behavior()), "");
    SaveAndReopen();
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), justLoaded);
}
