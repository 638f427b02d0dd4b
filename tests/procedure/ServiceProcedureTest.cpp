#include "ProcedureFixture.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreService.h"
#include "interfaces/entity/QORBmEntityVisitor.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

/// The robot's procedure "Grip", which offers a service.
class ServiceProcedure : public ProcedureFixture {
protected:
    ServiceProcedure() { EXPECT_OK(_grip->CreateServiceWithProcedureName(QORBmServiceType::Type0, _service)); }

    ZUVUnicodeString ServiceName() const {
        ZUVUnicodeString name;
        EXPECT_OK(_service->GetName(name));
        return name;
    }

    /// Puts the robot into a new cell, and answers the cell's view of it.
    QORIBmBehaviorInstance_var InstantiateInCell() {
        const ZUVIPLMNavReference_var cell = Session().CreateProduct("Cell");
        Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.1");
        QORIBmBehaviorInstance_var instance;
        const QORIBmInstantiator_var instantiator = BehaviorOf(cell);
        EXPECT_OK(instantiator->Instantiate(Session().FindOccurrence("Cell/Robot.1"), Behavior(), &instance));
        return instance;
    }

    const QORIBmMainProcedure_var _grip = AddProcedure("Grip");
    QORIBmService_var _service;
};

TEST_F(ServiceProcedure, HasOneServiceThatFollowsItsFinalName) {
    QORBmMainProcedureType role{};
    EXPECT_OK(_grip->GetMainProcedureType(role));
    EXPECT_EQ(role, QORBmMainProcedureType::Service);
    EXPECT_EQ(ServiceName(), "Grip");

    const std::string before = Dump();
    QORIBmService_var second;
    EXPECT_EQ(_grip->CreateService("Again", QORBmServiceType::Type0, second), E_FAIL);
    EXPECT_FALSE(second);
    EXPECT_EQ(Dump(), before);

    AddProcedure("Hold");
    EXPECT_OK(QORIBmProcedure_var(_grip)->SetName("Hold"));
    EXPECT_EQ(ServiceName(), "Hold1");
}

TEST_F(ServiceProcedure, AServiceWhoseCoreIsGoneDeniesEveryOperation) {
    Remove(CoreOf(_service));
    ZUVUnicodeString name = "untouched";
    QORIBmMainProcedure_var procedure;
    QORBmServiceType type = QORBmServiceType::Type1;
    QORIBmBehaviorInterface_var owner;
    QORIBmService_var offered;
    EXPECT_THAT(std::vector({_service->GetName(name), _service->GetMainProcedure(procedure),
                             _service->GetServiceType(type), _service->SetServiceType(QORBmServiceType::Type0),
                             _service->GetBehaviorInterface(owner), _service->GetPublicService(offered)}),
                testing::Each(E_ACCESSDENIED));
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(type, QORBmServiceType::Type1);
    EXPECT_FALSE(procedure || owner || offered);
}

TEST_F(ServiceProcedure, StoresOneOfTwoTypesAndKnowsItsProcedureAndBehavior) {
    const QORIBmeCoreService_var core = CoreOf(_service);
    auto type = QORBmServiceType::Type1;
    EXPECT_OK(core->GetServiceType(type));
    EXPECT_EQ(type, QORBmServiceType::Type0);
    EXPECT_OK(core->SetServiceType(QORBmServiceType::Type1));
    EXPECT_OK(core->GetServiceType(type));
    EXPECT_EQ(type, QORBmServiceType::Type1);
    const std::string before = Dump();
    EXPECT_EQ(core->SetServiceType(QORBmServiceType{2}), E_INVALIDARG);
    EXPECT_EQ(Dump(), before);

    QORIBmMainProcedure_var procedure;
    EXPECT_OK(core->GetMainProcedure(procedure));
    EXPECT_EQ(procedure, _grip);
    QORIBmBehaviorInterface_var behavior;
    EXPECT_OK(core->GetBehaviorInterface(behavior));
    EXPECT_EQ(behavior, Behavior());
    QORIBmService_var self;
    EXPECT_OK(core->GetPublicService(self));
    EXPECT_EQ(self, _service);
    EXPECT_OK(core->ListServiceInstances()) << "no behaviour instance to tell";
}

TEST_F(ServiceProcedure, ANewServiceIsShownAtOnceByTheInstancesThatThereAre) {
    const QORIBmBehaviorInstance_var instance = InstantiateInCell();
    QORIBmService_var service;
    ASSERT_OK(QORIBmMainProcedure_var(AddProcedure("Hold"))->CreateService("Keep", QORBmServiceType::Type0, service));
    List services;
    EXPECT_TRUE(SUCCEEDED(instance->ListServices(services)));
    EXPECT_EQ(AliasesOf(services), (std::vector<std::string>{"Grip", "Keep"}));
}

TEST_F(ServiceProcedure, LosesItsServiceWithItsRoleAndGetsBothBackOnUndo) {
    const QORIBmBehaviorInstance_var instance = InstantiateInCell();
    const auto countShown = [&] {
        List services;
        EXPECT_TRUE(SUCCEEDED(instance->ListServices(services)));
        return services.Size();
    };

    Session().Transact([&] { EXPECT_OK(_grip->SetType1()); });
    QORIBmService_var found;
    EXPECT_EQ(_grip->GetService(found), E_INVALIDARG);
    EXPECT_TRUE(_service->IsNull());
    EXPECT_EQ(countShown(), 0);

    ASSERT_OK(Session().Undo());
    EXPECT_OK(_grip->GetService(found));
    EXPECT_EQ(found, _service);
    EXPECT_EQ(countShown(), 1);
}

TEST_F(ServiceProcedure, KeepsItsServiceUntilItTakesAnotherRoleOrBecomesASubProcedure) {
    const QORIBmeCoreProcedure_var core = CoreOf(_grip);
    QORIBmService_var found;
    ASSERT_OK(core->SetProcedureType(QORBmeProcedureType::Service));
    EXPECT_OK(_grip->GetService(found));
    EXPECT_EQ(found, _service);

    ASSERT_OK(QORIBmeCoreProcedure_var(CoreOf(AddProcedure("Holder")))->PasteProcedureAsSubProcedure(core));
    QORBmeProcedureType type{};
    EXPECT_OK(core->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::SubProcedure);
    EXPECT_EQ(_grip->GetService(found), E_INVALIDARG);
    EXPECT_TRUE(_service->IsNull());
}

TEST_F(ServiceProcedure, ThePrincipalProcedureThatTakesAServiceGivesUpItsRole) {
    const QORIBmMainProcedure_var hold = AddProcedure("Hold");
    ASSERT_OK(hold->SetType4());
    QORIBmService_var service;
    ASSERT_OK(hold->CreateService("Keep", QORBmServiceType::Type0, service));
    QORBmMainProcedureType role{};
    EXPECT_OK(hold->GetMainProcedureType(role));
    EXPECT_EQ(role, QORBmMainProcedureType::Service);
    ZUVUnicodeString name;
    EXPECT_OK(service->GetName(name));
    EXPECT_EQ(name, "Keep");

    // Only a change of role takes the service away, not a write of the type alone.
    ASSERT_OK(QORIBmeCoreProcedure_var(CoreOf(hold))->SetTypeValue(QORBmeProcedureType::Ordinary));
    QORIBmService_var found;
    EXPECT_OK(hold->GetService(found));
    EXPECT_EQ(found, service);
}

TEST_F(ServiceProcedure, KnowsTheCallsOfItsServiceInOtherDocuments) {
    List services;
    ASSERT_OK(InstantiateInCell()->ListServices(services));
    const QORIBmProcedure_var cycle = AddProcedure("Cycle", BehaviorOf(Session().FindProduct("Cell")));
    QORIBmServiceCall_var call;
    ASSERT_OK(BodyOf(cycle)->CreateServiceCall(services[1], call));

    const QORIBmProcedure_var grip = _grip;
    List runs;
    EXPECT_OK(grip->GetRunInstructions(runs, /*withoutServiceCalls=*/true));
    EXPECT_TRUE(runs.empty());
    EXPECT_OK(grip->GetRunInstructions(runs, /*withoutServiceCalls=*/false));
    EXPECT_EQ(runs, List{call});

    // Calls come after the parallel runs, and those after the runs, whatever the order in the model.
    ASSERT_OK(grip->SetSpawnable(true));
    const QORIBmSequence_var body = BodyOf(AddProcedure("Use"));
    QORIBmParallelRun_var start;
    ASSERT_OK(body->CreateParallelRun(start));
    ASSERT_OK(start->SetProcedure(grip));
    QORIBmActivityRun_var run;
    ASSERT_OK(body->CreateActivityRun(grip, run));
    runs.RemoveAll();
    EXPECT_OK(grip->GetRunInstructions(runs, /*withoutServiceCalls=*/false));
    EXPECT_EQ(runs, (List{run, start, call}));
}

TEST_F(ServiceProcedure, ACallWithoutFrontFailsEverySearchThatReachesTheCallsOfTheService) {
    List services;
    ASSERT_OK(InstantiateInCell()->ListServices(services));
    const QORIBmProcedure_var cycle = AddProcedure("Cycle", BehaviorOf(Session().FindProduct("Cell")));
    QORIBmServiceCall_var call;
    ASSERT_OK(BodyOf(cycle)->CreateServiceCall(services[1], call));
    Store(call, "CustoType", "");
    SaveAndReopen();
    List procedures;
    ASSERT_OK(Behavior()->ListMainProcedures(procedures));
    ASSERT_EQ(Names(procedures), "Grip");
    const QORIBmeCoreActivity_var grip = CoreOf(procedures[1]);
    TakeSoftAssertions();

    struct Counter final : QORBmEntityVisitor {
        bool Visit(const ZUVBaseUnknown_var&) override {
            ++seen;
            return true;
        }
        int seen = 0;
    } visitor;
    List runs;
    QORBmObjectSet callers;
    using enum QORBmCallKinds;
    // The search itself, and each operation that answers its failure, report it.
    const struct {
        const char* search;
        std::function<HRESULT()> call;
        HRESULT result;
        int softAssertions;
    } rows[] = {
        {"the calls", [&] { return grip->VisitReferencingEntities(visitor, ServiceCalls); }, E_UNEXPECTED, 2},
        {"the runs and calls", [&] { return grip->Visit(runs, /*withoutServiceCalls=*/false); }, E_UNEXPECTED, 3},
        {"the runs alone", [&] { return grip->Visit(runs, /*withoutServiceCalls=*/true); }, S_OK, 0},
        {"the callers",
         [&] { return QORIBmeCoreProcedure_var(grip)->VisitEntities(callers, /*skipCommented=*/false, ServiceCalls); },
         E_UNEXPECTED, 3},
    };
    for (const auto& [search, call, result, softAssertions] : rows) {
        EXPECT_EQ(call(), result) << search;
        EXPECT_EQ(TakeSoftAssertions(), softAssertions) << search;
    }
    EXPECT_EQ(visitor.seen, 0);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(callers.empty());
}

}  // namespace
