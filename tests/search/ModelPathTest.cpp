// The names and type tags that entities give to a model display path.

#include "host/feature/model/ZUVIAlias.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/entity/QORIBmModelPathDisplayedItem.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "service/QORBmScenarioServices.h"
#include "support/ModelFixture.h"

namespace {

class ModelPath : public ModelFixture {
protected:
    // Asks for the path with the container first and the tags switched on, so that the behaviour
    // leads and the entity itself comes last. A failed call is recorded and the path is returned
    // as it stands, so the comparison in the calling test still runs.
    static ZUVUnicodeString TaggedPathOf(const QORIBmEntity_var& entity) {
        ZUVUnicodeString path;
        EXPECT_OK(entity->GetModelDisplayPath(path, {.entityFirst = false, .includeTypeTags = true}));
        return path;
    }
};

TEST_F(ModelPath, EachKindHasItsTag) {
    const QORIBmProcedure_var load = AddProcedure("Load");
    QORIBmGroupIO_var group;
    QORIBmTimer_var timer;
    QORIBmConst_var constant;
    QORIBmIO_var parameter;
    QORIBmFor_var loop;
    QORIBmDataEntity_var index;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(Behavior()->CreateTimer("t", timer));
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "1", constant));
    ASSERT_OK(load->CreateIO("p", DataType::Integer, QORBmIODirection::In, parameter));
    ASSERT_OK(BodyOf(load)->CreateFor(QORBmForType::Type0, "i", "1", "2", loop));
    // CreateFor hands back the loop, so its index has to be fetched from it before it can be a
    // case.
    ASSERT_OK(loop->GetIndex(index));

    const std::pair<QORIBmEntity_var, const char*> cases[] = {
        {AddIO("io", DataType::Boolean, QORBmIODirection::In), R"({IO}\io)"},
        {group, R"({GROUP}\g)"},
        {timer, R"({TIMER}\t)"},
        {constant, R"({CONST}\c)"},
        {parameter, R"({TASK}\Load\{PARAM}\p)"},
        {AddVariable("x", DataType::Integer, load), R"({TASK}\Load\{VAR}\x)"},
        {BodyOf(load), R"({TASK}\Load)"},
        {index, R"({TASK}\Load\for( i from 1 to 2 )\{INDEX}\i)"}};
    // The expected texts leave out the behaviour they share: the index, for example, becomes
    // {BEHAVIOR}\Robot\{TASK}\Load\for( i from 1 to 2 )\{INDEX}\i. The loop appears by its text
    // without a tag, and the body of a procedure adds no step of its own.
    for (const auto& [entity, path] : cases)
        EXPECT_EQ(TaggedPathOf(entity), std::string(R"({BEHAVIOR}\Robot\)") + path);
}

TEST_F(ModelPath, ABehaviourGoesByItsProductsTitleOrElseItsName) {
    const ZUVIAlias_var product = Session().FindProduct("Robot");
    product->SetAlias("Welder");
    EXPECT_EQ(TaggedPathOf(Behavior()), R"({BEHAVIOR}\Welder)");
    // An empty title counts as none, and the path falls back to the product's name.
    product->SetAlias("");
    EXPECT_EQ(TaggedPathOf(Behavior()), R"({BEHAVIOR}\Robot)");
}

TEST_F(ModelPath, ATopSequenceIsPassedOverAndOnlyABehaviourEndsThePath) {
    const QORIBmModelPathDisplayedItem_var body = Body();
    // The marker text tells two answers apart: GetDisplayedName returns S_FALSE and leaves it
    // alone, whereas GetTypeTag succeeds and overwrites it with an empty tag.
    ZUVUnicodeString name = "untouched";
    ZUVUnicodeString tag = "untouched";
    EXPECT_EQ(body->GetDisplayedName(name), S_FALSE);
    EXPECT_EQ(name, "untouched");
    EXPECT_OK(body->GetTypeTag(tag));
    EXPECT_EQ(tag, "");

    const QORIBmModelPathDisplayedItem_var wait = AddWait("ready");
    EXPECT_OK(wait->GetDisplayedName(name));
    EXPECT_EQ(name, "wait ready (inf)");
    const QORIBmModelPathDisplayedItem_var procedure = AddProcedure("Load");
    EXPECT_OK(procedure->GetTypeTag(tag));
    EXPECT_EQ(tag, "{TASK}");
    EXPECT_FALSE(body->IsPathRoot() || wait->IsPathRoot() || procedure->IsPathRoot());
    EXPECT_TRUE(QORIBmModelPathDisplayedItem_var(Behavior())->IsPathRoot());

    QORIBmScenario_var scenario;
    ASSERT_OK(QORBmScenarioServices::CreateScenario(
        Session().CreateSimulation("Trial", Session().CreateProduct("Cell", WUNResourceType::Organizational)), "Day",
        scenario));
    QORIBmScenarioProcedure_var main;
    ASSERT_OK(scenario->GetMainProcedure(main));
    // The main procedure of a scenario carries the tag of a task but, like the top sequence, gives
    // no name.
    const QORIBmModelPathDisplayedItem_var task = main;
    // The wait's text is still in name, so the marker is put back before the next S_FALSE is
    // checked.
    name = "untouched";
    EXPECT_EQ(task->GetDisplayedName(name), S_FALSE);
    EXPECT_EQ(name, "untouched");
    EXPECT_OK(task->GetTypeTag(tag));
    EXPECT_EQ(tag, "{TASK}");
    EXPECT_FALSE(task->IsPathRoot());
    EXPECT_TRUE(QORIBmModelPathDisplayedItem_var(scenario)->IsPathRoot());
}

}  // namespace
