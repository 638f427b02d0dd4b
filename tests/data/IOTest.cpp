/*
 * Exercises external IOs and procedure parameters: direction codes, default values, array sizes,
 * type inference and mappings. Each test builds a small model with the fixture, changes one
 * property at a time and reads the resolved type, the problem text or the return code. The getters
 * tested here answer S_FALSE when there is nothing to give, while refused arguments give an error
 * code. Out arguments are often filled beforehand, so that the test sees whether a call touched
 * them.
 */
#include "core/data/QORIBmeCoreIO.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "data/IOFixture.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"
#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeDataType.h"
#include "language/QORBmeExpressionType.h"

namespace {

using testing::HasSubstr;

class IOs : public IOFixture {
protected:
    static DataType ResolvedTypeOf(const QORIBmDataEntity_var& entity) {
        DataType type{};
        EXPECT_OK(entity->GetResolvedDataType(type));
        return type;
    }

    QORIBmProcedure_var AddSpawnableProcedure() {
        const QORIBmProcedure_var procedure = AddProcedure("Spawned");
        EXPECT_OK(procedure->SetSpawnable(true));
        return procedure;
    }
};

TEST_F(IOs, CodesOutsideTheirEnumerationsAreNeitherWrittenNorRead) {
    const QORIBmExternalIO_var io = AddIO("io", DataType::Integer, Direction::InOut);
    const QORIBmeCoreIO_var core = CoreOf(io);
    const Stored stored(io, "Direction");
    // 4 and -1 lie just outside the codes on either side. After the refusals the stored direction
    // must still be the 2 written for InOut.
    EXPECT_EQ(io->SetDirection(Direction{4}), E_FAIL);
    EXPECT_EQ(io->SetDirection(Direction{-1}), E_FAIL);
    EXPECT_EQ(core->SetIOType(QORIBmeCoreIO::IOType{2}), E_FAIL);
    EXPECT_EQ(stored.Integer(), 2);
    EXPECT_EQ(Stored(io, "Type").Integer(), 1);

    ASSERT_OK(stored.feature->SetInteger(stored.key, 7));
    // The variable starts with a valid value other than the stored one, so an out argument written
    // in spite of S_FALSE would show.
    Direction direction = Direction::Out;
    EXPECT_EQ(io->GetDirection(direction), S_FALSE);
    EXPECT_EQ(direction, Direction::Out);

    const Stored type(io, "Type");
    ASSERT_OK(type.feature->SetInteger(type.key, 7));
    auto ioType = QORIBmeCoreIO::IOType::Procedure;
    EXPECT_EQ(core->GetIOType(ioType), S_FALSE);
    EXPECT_EQ(ioType, QORIBmeCoreIO::IOType::Procedure);
}

TEST_F(IOs, AWholeIOAnswersNothingThatOnlyAnItemHasAndHasOneConstraint) {
    const QORIBmExternalIO_var io = AddIO("io", DataType::Integer, Direction::In);
    const QORIBmeCoreIO_var core = CoreOf(io);
    EXPECT_EQ(core->BuildItemReferences(), S_FALSE);
    QORBmIOShape shape{};
    EXPECT_OK(io->GetShape(shape));
    EXPECT_EQ(shape, QORBmIOShape::Scalar);
    // The list already holds the IO, and the visit of a scalar must leave it there once instead of
    // adding it again.
    ZUVListValZUVBaseUnknown_var items{io};
    EXPECT_OK(io->VisitGroupItems(items));
    EXPECT_EQ(items, ZUVListValZUVBaseUnknown_var{io});
    // The handle is filled before the calls, because a refused item request must leave it as it
    // was.
    QORIBmExternalIO_var item = io;
    const int first[] = {1};
    EXPECT_EQ(io->GetItemByPosition(1, item), E_FAIL);
    EXPECT_EQ(io->GetItemByIndexes(first, 1, item), E_FAIL);
    EXPECT_EQ(item, io);
    // Even as an array the IO is the whole and not an item. Its item position is therefore
    // unexpected, its parent array absent and its index list null.
    ASSERT_OK(io->SetDataDefinition("[2]"));
    int position = 0;
    EXPECT_EQ(core->GetItemPosition(position), E_UNEXPECTED);
    QORIBmExternalIO_var array = io;
    EXPECT_EQ(core->GetParentArrayIO(array), S_FALSE);
    EXPECT_EQ(array, io);
    EXPECT_EQ(core->GetItemIndexes(), nullptr);
    EXPECT_FALSE(core->IsArrayItem());
    EXPECT_TRUE(core->IsDefinitionSide());

    const QORIBmeCoreTypingConstraints_var constraints = core;
    EXPECT_EQ(constraints->GetTypingConstraintCount(), 1);
    QORIBmeCoreExpression_var expression;
    EXPECT_OK(constraints->GetTypingConstraint(1, expression));
    EXPECT_TRUE(expression);
    EXPECT_EQ(constraints->GetTypingConstraint(2, expression), E_FAIL);
}

TEST_F(IOs, AParametersDirectionChoosesItsIconAndItsFilterBit) {
    using Filter = QORBmDataEntityFilter;
    const QORIBmIO_var parameter = AddParameter(AddProcedure("P"), Direction::In);
    const QORIBmDataEntityFilter_var filtered = parameter;
    // InOut has no icon. Its expected text is empty, so OkIf receives the terminating zero as
    // false, and the stale name must still be overwritten with an empty one.
    for (const auto& [direction, icon] :
         {std::pair(Direction::In, "I_QORBmIOIn"), {Direction::Out, "I_QORBmIOOut"}, {Direction::InOut, ""}}) {
        ASSERT_OK(parameter->SetDirection(direction));
        ZUVUnicodeString name = "stale";
        EXPECT_EQ(parameter->GetDefaultIconName(0, name), OkIf(*icon));
        EXPECT_EQ(name, icon);
        name = "stale";
        EXPECT_EQ(parameter->GetCustomizedIconName(0, name), OkIf(*icon));
        EXPECT_EQ(name, icon);
        // 16 lets inputs through and 32 outputs. 48 is both bits together and also lets InOut
        // through, while 3 shares no bit with them.
        EXPECT_EQ(filtered->MatchesFilter(Filter(16)), direction == Direction::In);
        EXPECT_EQ(filtered->MatchesFilter(Filter(32)), direction == Direction::Out);
        EXPECT_TRUE(filtered->MatchesFilter(Filter(48)));
        EXPECT_FALSE(filtered->MatchesFilter(Filter(3)));
    }
}

TEST_F(IOs, TheDefaultValueIsCheckedAndTypesAnUntypedIO) {
    const QORIBmExternalIO_var io = AddIO("io", DataType::Unknown, Direction::In);
    ZUVUnicodeString text;
    EXPECT_EQ(io->GetDefaultValue(text), S_FALSE);
    EXPECT_EQ(ResolvedTypeOf(io), DataType::Unknown);
    EXPECT_EQ(ProblemOf(io), "");

    ASSERT_OK(io->SetDefaultValue("true"));
    EXPECT_EQ(ResolvedTypeOf(io), DataType::Boolean);
    // The faulty text is written in a transaction so that one undo brings back "true", and with it
    // an IO without a problem.
    Session().Transact([&] { EXPECT_OK(io->SetDefaultValue("1 +")); });
    EXPECT_NE(ProblemOf(io), "");
    EXPECT_EQ(ProblemOf(Behavior()), Message("BMError_IOChildInError", {"io"}));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(io), "");

    ASSERT_OK(io->UnsetDefaultValue());
    EXPECT_EQ(ResolvedTypeOf(io), DataType::Unknown);

    // An IO takes no delegation, so one that a file holds does not keep it from its default value.
    const Stored delegations(io, "InitDataTypeDelegation");
    ASSERT_OK(delegations.feature->SetIntegers(delegations.key, {4}));
    // This confirms that the raw write was taken as a delegation; without it the next step would
    // prove nothing.
    EXPECT_TRUE(QORIBmeCoreDataEntity_var(CoreOf(io))->IsDataTypeDelegated());
    EXPECT_OK(io->SetDefaultValue("false"));
    EXPECT_OK(io->GetDefaultValue(text));
    EXPECT_EQ(text, "false");
}

TEST_F(IOs, OnlyAParameterCanBeAPosition) {
    EXPECT_TRUE(AddParameter(AddProcedure("P"), Direction::In)->IsDataTypeAllowed(DataType::Position));
    EXPECT_FALSE(AddIO("io", DataType::Double, Direction::In)->IsDataTypeAllowed(DataType::Position));
}

TEST_F(IOs, ASpawnableProcedureHasNoOutput) {
    const QORIBmProcedure_var procedure = AddSpawnableProcedure();
    const QORIBmIO_var output = AddParameter(procedure, Direction::Out);
    EXPECT_EQ(ProblemOf(output), Message("BMError_IO_OutputNotAllowedOnSpawnableProcedure"));
    EXPECT_EQ(ProblemOf(AddParameter(procedure, Direction::In)), "");
    // The parameter itself is not touched. Its problem has to vanish because the procedure that
    // owns it changed.
    ASSERT_OK(procedure->SetSpawnable(false));
    EXPECT_EQ(ProblemOf(output), "");
}

TEST_F(IOs, TheDefinitionIsCheckedFirstThenTheDirectionThenTheDefaultValue) {
    // The output has three faults at once, which are taken away one by one to show the order of
    // the checks: first the size "[2,", then the output on a spawnable procedure, then the default
    // value "1 +".
    const QORIBmIO_var output = AddParameter(AddSpawnableProcedure(), Direction::Out);
    ASSERT_OK(output->SetDefaultValue("1 +"));
    ASSERT_OK(output->SetDataDefinition("[2,"));
    // The variable serves as a reference: it gets the same faulty text, and the two messages are
    // compared, so the test need not spell out the wording of the parser.
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Boolean);
    ASSERT_OK(variable->SetDataDefinition("[2,"));
    EXPECT_NE(ProblemOf(variable), "");
    EXPECT_EQ(ProblemOf(output), ProblemOf(variable));

    ASSERT_OK(output->UnsetDataDefinition());
    EXPECT_EQ(ProblemOf(output), Message("BMError_IO_OutputNotAllowedOnSpawnableProcedure"));
    ASSERT_OK(output->SetDirection(Direction::In));
    ASSERT_OK(variable->UnsetDataDefinition());
    ASSERT_OK(variable->SetDefaultValue("1 +"));
    EXPECT_EQ(ProblemOf(output), ProblemOf(variable));

    // An empty text is a default value too.
    ZUVUnicodeString text = "stale";
    ASSERT_OK(output->SetDefaultValue(""));
    EXPECT_OK(output->GetDefaultValue(text));
    EXPECT_EQ(text, "");
}

TEST_F(IOs, OnlyAnInputOrOutputParameterCanHaveAnOpenSize) {
    const QORIBmProcedure_var plain = AddProcedure("P");
    const char* const notSupported = "Only an input or an output parameter";
    // An InOut parameter of a spawnable procedure gets the general refusal and not the one about
    // running in parallel, so the direction is judged before the procedure.
    const std::pair<QORIBmIO_var, std::string> cases[] = {
        {AddParameter(plain, Direction::In), ""},
        {AddParameter(plain, Direction::Out), ""},
        {AddParameter(plain, Direction::InOut), notSupported},
        {AddParameter(AddSpawnableProcedure(), Direction::In), "can run in parallel"},
        {AddParameter(AddSpawnableProcedure(), Direction::InOut), notSupported},
        {AddIO("io", DataType::Boolean, Direction::In), notSupported},
    };
    for (const auto& [io, problem] : cases) {
        ASSERT_OK(io->SetDataDefinition("[*]"));
        EXPECT_TRUE(io->IsConformantArray());
        // Every string contains the empty one, so the HasSubstr check alone would accept a problem
        // on the cases that should have none.
        EXPECT_EQ(ProblemOf(io).empty(), problem.empty()) << NameOf(io);
        EXPECT_THAT(ProblemOf(io), HasSubstr(problem));
    }
}

TEST_F(IOs, AnArrayHasAnArrayTypeInExpressionsAndItsItemsAScalarOne) {
    const auto typeOf = [](const QORIBmDataEntity_var& entity) {
        unsigned type = 0;
        QORBmeExpressionTypeExtra* extra = nullptr;
        EXPECT_OK(GetExpressionTypesFromDataEntity(entity, type, extra));
        return ConvertExpressionTypesToString(type, extra);
    };
    const QORIBmExternalIO_var array = AddArray("a", "[2,3]", DataType::Double);
    EXPECT_EQ(typeOf(array), "ArrayOfDoubles[2,3]");
    EXPECT_EQ(typeOf(ItemOf(array, 4)), "Double");
    // The item is a Double and can be compared with 0.5, but the whole array cannot.
    EXPECT_EQ(ProblemOf(AddWait("a[2,3] > 0.5")), "");
    EXPECT_NE(ProblemOf(AddWait("a > 0.5")), "");
}

TEST_F(IOs, AnUntypedIOTakesTheTypeThatAllItsMappedIOsShare) {
    const QORIBmExternalIO_var source = AddIO("source", DataType::Unknown, Direction::In);
    // The targets are views of gripper IOs, so the type has to be found across a mapping between
    // two behaviours.
    const QORIBmExternalIO_var first = AddGripperIO("first", DataType::Integer, Direction::In);
    const QORIBmExternalIO_var second = AddGripperIO("second", DataType::Integer, Direction::In);
    ASSERT_OK(source->CreateMappingTo(first));
    ASSERT_OK(source->CreateMappingTo(second));
    EXPECT_EQ(ResolvedTypeOf(source), DataType::Integer);

    // Integer and Double disagree, and the source takes neither type rather than the first it
    // finds.
    ASSERT_OK(second->SetDataType(DataType::Double));
    EXPECT_EQ(ResolvedTypeOf(source), DataType::Unknown);

    // Now each of the two asks the other.
    ASSERT_OK(second->SetDataType(DataType::Unknown));
    // The inquiry must come to an end although it runs in a circle. The answer is Unknown for
    // both, even though the first target is still Integer.
    EXPECT_EQ(ResolvedTypeOf(source), DataType::Unknown);
    EXPECT_EQ(ResolvedTypeOf(second), DataType::Unknown);
}

TEST_F(IOs, ARemovedIOTakesItsMappingsAlongUnlessTheSwitchIsOff) {
    const QORIBmExternalIO_var source = AddGripperIO("source", DataType::Boolean, Direction::Out);
    for (const bool propagated : {true, false}) {
        QORBmSwitches::Set(QORBmSwitch::MappingDeletion, propagated);
        const QORIBmExternalIO_var target = AddIO("target", DataType::Boolean, Direction::Out);
        ASSERT_OK(source->CreateMappingTo(target));
        // The mappings are listed while the target still exists. After the removal their handles
        // tell whether they went with it.
        Objects mappings;
        ASSERT_OK(target->ListAllMappings(mappings));
        Remove(target);
        EXPECT_EQ(mappings[1]->IsNull(), propagated);
    }
}

}  // namespace
