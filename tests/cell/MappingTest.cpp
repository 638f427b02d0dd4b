// IO mappings: the connection rules, the checks afterwards, and how they bear undo, loading and broken links.

#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreIOMapping.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/support/QORBmSwitches.h"
#include "service/QORBmMappingService.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/CellFixture.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Shared ground for the tests below. Wire makes one standard set of three mappings and ExpectWired
// proves that exactly this set is in place, so a test can undo, reload or unload in between and
// end with the same question. A change to one of the two needs the matching change in the other.
class Mapping : public CellFixture {
protected:
    using EndStatus = QORIBmeCoreIOMapping::EndStatus;

    static QORIBmeCoreIOMapping_var Core(const ZUVBaseUnknown_var& mapping) { return CoreOf(mapping); }
    // Takes the tail of a message key, so "StillMapped" is looked up as
    // "BMError_Mapping_StillMapped".
    static std::string Text(const std::string& reason) { return Message("BMError_Mapping_" + reason); }

    /// Empty when the connection is allowed.
    static std::string RefusalOf(const QORIBmExternalIO_var& from, const QORIBmExternalIO_var& to) {
        // The verdict and the message are cross-checked: a refusal without a message, or a message
        // beside a permission, fails here. That is why callers can read the returned text alone as
        // the answer.
        bool allowed = false;
        ZUVUnicodeString message;
        EXPECT_OK(from->CanBeMappedTo(to, allowed, &message));
        EXPECT_EQ(allowed, message.empty());
        return message.Bytes();
    }

    // Covers the three kinds of connection: from an input of the cell inward, between two
    // instances, and from an instance out to an output of the cell. The second one names the
    // receiver first and ends in a single item of an array, so neither the order of the ends nor
    // the plain shape is taken for granted.
    void Wire() {
        Map(IO("Start"), IO("Left.Close"));
        Map(IO("Right.Force"), ItemOf(IO("Arm.Forces"), {1, 2}));
        Map(IO("Arm.Grip"), IO("Done"));
    }

    // Expects the mappings in the order in which Wire made them, counted from 1. Every mapping is
    // checked from its own ends and from the IOs it joins, since the two views can disagree after
    // an undo or a load.
    void ExpectWired() {
        const Objects mappings = Mappings();
        // Stops the helper before mappings[3] is reached when fewer exist. It leaves this helper
        // alone, and the calling test runs on.
        ASSERT_THAT(mappings, SizeIs(3));
        // The IOs are asked first: they must know their mappings before any mapping was asked for its ends.
        EXPECT_EQ(MappedTo(IO("Left.Close")), Objects{IO("Start")});
        EXPECT_EQ(MappedTo(ItemOf(IO("Arm.Forces"), {1, 2})), Objects{IO("Right.Force")});
        EXPECT_THAT(MappedTo(IO("Right.Close")), IsEmpty());
        // A mapping to item {1, 2} belongs to that item, so the array as a whole must report none.
        EXPECT_THAT(MappedTo(IO("Arm.Forces")), IsEmpty());
        EXPECT_EQ(EndsOf(mappings[1]), (Objects{IO("Start"), IO("Left.Close")}));
        EXPECT_EQ(EndsOf(mappings[2]), (Objects{IO("Right.Force"), ItemOf(IO("Arm.Forces"), {1, 2})}));
        EXPECT_EQ(EndsOf(mappings[3]), (Objects{IO("Arm.Grip"), IO("Done")}));
        for (const ZUVBaseUnknown_var& mapping : mappings) EXPECT_TRUE(Core(mapping)->IsConnected());
        EXPECT_EQ(ProblemOf(Cell()), "");
    }
};

TEST_F(Mapping, EachRefusalHasItsMessageInBothDirectionsAndMakesNothing) {
    AddIO("Both", DataType::Boolean, Direction::InOut, Gripper());
    // Needed by two rows of the table: the same pair again gives StillMapped, and Right.Force, an
    // integer that now has a source, gives MultiAssignment for the item {1, 1}.
    Map(IO("Left.Load"), IO("Right.Force"));
    // Most direction rows follow from where the IOs sit. Left.Close and Right.Close are inputs of
    // sibling instances, which need opposite directions, so they clash. Start is an input of the
    // cell and Arm.Grip an output of an instance, which clash because one lies inside the other's
    // behaviour. The OutOfContext row uses the definition's own Gripped in place of the one seen
    // through the instance Arm.
    const struct {
        QORIBmExternalIO_var a, b;
        const char* reason;
    } cases[] = {
        {IO("Start"), IO("Start"), "CannotConnectItself"},
        {IO("Left.Close"), IO("Left.Close"), "CannotConnectItself"},
        {IO("Start"), IO("Done"), "CannotBelongsToTheSameResource"},
        {IO("Arm.Forces"), IO("Left.Force"), "TargetCannotBeAnArray"},
        {IO("Left.Load"), IO("Right.Force"), "StillMapped"},
        {IOOf(Behavior(), "Gripped"), IO("Left.Close"), "OutOfContext"},
        {IO("Left.Both"), IO("Arm.Gripped"), "UnknownDirection"},
        {IO("Left.Close"), IO("Right.Close"), "IncompatibleDirection"},
        {IO("Left.Closed"), IO("Right.Closed"), "IncompatibleDirection"},
        {IO("Start"), IO("Arm.Grip"), "IncompatibleDirection"},
        {IO("Done"), IO("Left.Close"), "IncompatibleDirection"},
        {IO("Arm.Speed"), IO("Left.Force"), "IncompatibleType"},
        {ItemOf(IO("Arm.Forces"), {1, 1}), IO("Right.Force"), "MultiAssignment"},
    };
    // Compared again after the loop, to show that the refused CreateMappingTo calls left no
    // half-made mapping in the cell.
    const std::string before = Dump(Cell());
    for (const auto& [a, b, reason] : cases) {
        SCOPED_TRACE(reason);
        EXPECT_EQ(RefusalOf(a, b), Text(reason));
        EXPECT_EQ(RefusalOf(b, a), Text(reason));
        EXPECT_EQ(a->CreateMappingTo(b), E_INVALIDARG);
    }
    EXPECT_EQ(Dump(Cell()), before);

    EXPECT_EQ(IO("Start")->CreateMappingTo(nullptr), E_UNEXPECTED);
    // Taking the count also resets it, so a later check in the same test starts from zero again.
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(Mapping, ARemovedIOIsDeniedAccessToTheRules) {
    // The handles are fetched before the removal, because the test needs IOs that are still held
    // while their objects are gone.
    const QORIBmExternalIO_var start = IO("Start"), done = IO("Done"), close = IO("Left.Close");
    Session().Transact([&] {
        Remove(start);
        Remove(done);
        Remove(IOOf(Gripper(), "Close"));
    });
    // Starts as true so that the check below proves the failing call writes false, and does not
    // merely leave the flag alone.
    bool allowed = true;
    EXPECT_EQ(start->CanBeMappedTo(close, allowed, nullptr), E_ACCESSDENIED);
    EXPECT_FALSE(allowed);
    EXPECT_EQ(TakeSoftAssertions(), 2) << "the instance IO's rules fail on its shape";
    EXPECT_EQ(start->CanBeMappedTo(done, allowed, nullptr), E_ACCESSDENIED) << "each would ask the other for ever";
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_EQ(start->SetInterlockStrategy("xor"), E_INVALIDARG) << "the text is judged first";
    EXPECT_EQ(start->SetInterlockStrategy("or"), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}

TEST_F(Mapping, SeveralSourcesOfABooleanAreInterlocks) {
    const QORIBmExternalIO_var gripped = IO("Arm.Gripped");
    // The two mappings are made from opposite ends, once with gripped as the target and once as
    // the origin. Both still count as sources feeding it, since the signal flow decides and not
    // the order of the call.
    Map(IO("Left.Closed"), gripped);
    Map(gripped, IO("Right.Closed"));
    EXPECT_EQ(MappedTo(gripped), (Objects{IO("Left.Closed"), IO("Right.Closed")}));
    EXPECT_EQ(ProblemOf(gripped), "");

    ZUVUnicodeString strategy;
    EXPECT_OK(gripped->SetInterlockStrategy("and"));
    // The text is matched with its case, so "OR" is refused although "or" is a strategy. The read
    // that follows shows that a refused text leaves the earlier "and" in place.
    for (const char* wrong : {"xor", "OR"}) EXPECT_EQ(gripped->SetInterlockStrategy(wrong), E_INVALIDARG);
    EXPECT_OK(gripped->GetInterlockStrategy(strategy));
    EXPECT_EQ(strategy, "and");
    EXPECT_OK(gripped->SetInterlockStrategy(""));
    EXPECT_TRUE(SUCCEEDED(gripped->GetInterlockStrategy(strategy)));
    EXPECT_EQ(strategy, "");

    // Switched off after the mappings exist, so the check has to report two sources that were
    // legal when they were connected.
    QORBmSwitches::Set(QORBmSwitch::IOInterlocks, 0);
    EXPECT_EQ(ProblemOf(gripped), Message("BMError_IO_InputWithMultipleAssignmentGA"));
    EXPECT_EQ(RefusalOf(IO("Start"), gripped), Text("MultiAssignmentNotPossible"));
    EXPECT_EQ(RefusalOf(IO("Left.Closed"), IO("Done")), "") << "a source may feed any number of sinks";

    // Interlocks must be back on before the next mappings, because Done gets two sources, Arm.Grip
    // and Right.Closed, and the second would be refused. Start feeding both Close inputs needs no
    // such permission.
    QORBmSwitches::Reset();
    Map(IO("Start"), IO("Left.Close"));
    Map(IO("Start"), IO("Right.Close"));
    Map(IO("Arm.Grip"), IO("Done"));
    Map(IO("Right.Closed"), IO("Done"));
    QORBmSwitches::Set(QORBmSwitch::IOInterlocks, 0);
    EXPECT_EQ(ProblemOf(IO("Done")), Message("BMError_IO_OutputWithMultipleAssignmentGA"));
    EXPECT_EQ(ProblemOf(IO("Start")), "") << "an input of the definition is never checked";
    EXPECT_EQ(ProblemOf(IO("Right.Closed")), "") << "nor an output of an instance";
    QORBmSwitches::Reset();
}

// Several rules apply to the same pair here, and the message tells which one came first. An array
// joined to itself, for instance, is refused as a self connection and not for being an array.
TEST_F(Mapping, TheRulesGoInTheirOrderAndCompareDeclaredTypesExactly) {
    // Connecting the integer Load to this number is refused, although the later check of an
    // existing mapping lets an integer and a number stand together. The rule for connecting is the
    // stricter of the two.
    const QORIBmExternalIO_var amount = AddIO("Amount", DataType::Number, Direction::Out, Cell());
    const QORIBmExternalIO_var any = AddIO("Any", DataType::Unknown, Direction::In, Gripper());
    const QORIBmExternalIO_var forces = IO("Arm.Forces");
    Map(IO("Left.Load"), IO("Right.Force"));
    // Left.Any has a source from here on, yet Arm.Grip and the double Arm.Speed are still accepted
    // below: the declared type stays Unknown, whatever is already connected.
    Map(IO("Start"), IO("Left.Any"));
    const struct {
        QORIBmExternalIO_var a, b;
        const char* reason;
    } cases[] = {
        {forces, forces, "CannotConnectItself"},
        {IO("Left.Load"), amount, "IncompatibleType"},
        {IO("Arm.Grip"), IO("Left.Any"), ""},
        {IO("Arm.Speed"), IO("Left.Any"), ""},
    };
    for (const auto& [a, b, reason] : cases) {
        SCOPED_TRACE(reason);
        bool allowed = !*reason;
        // The preset text shows that a permission leaves the message untouched, while a refusal
        // replaces it.
        ZUVUnicodeString message = "stale";
        EXPECT_OK(a->CanBeMappedTo(b, allowed, &message));
        EXPECT_EQ(allowed, !*reason);
        EXPECT_EQ(message.Bytes(), *reason ? Text(reason) : "stale");
    }

    QORBmSwitches::Set(QORBmSwitch::IOInterlocks, 0);
    EXPECT_EQ(RefusalOf(IO("Arm.Grip"), IO("Left.Any")), Text("MultiAssignmentNotPossible"));
    // Right.Force already has a source, so two rules would refuse this pair. The answer shows that
    // an existing mapping is noticed before the number of sources is judged.
    EXPECT_EQ(RefusalOf(IO("Left.Load"), IO("Right.Force")), Text("StillMapped"));
    EXPECT_EQ(RefusalOf(ItemOf(forces, {1, 1}), IO("Right.Force")), Text("MultiAssignmentNotPossible"));
    QORBmSwitches::Reset();

    QORIBmExternalIO_var source, sink;
    // The flow is worked out from the directions even for two IOs of the cell itself, a pair that
    // CanBeMappedTo refuses. An answer here therefore does not mean that the pair may be
    // connected.
    EXPECT_OK(QORBmMappingService::EvaluateSignalFlow(IO("Done"), IO("Start"), source, sink));
    EXPECT_EQ((Objects{source, sink}), (Objects{IO("Start"), IO("Done")}));
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

TEST_F(Mapping, TheSignalFlowsFromSourceToSinkWhicheverEndWasFirst) {
    QORIBmExternalIO_var source, sink;
    // One pair for each way a signal can go: between instances, into an instance, and out of one.
    // The service is asked with the sender first and the mapping is made with the receiver first,
    // and both must name the same source.
    for (const auto& [sender, receiver] :
         {std::pair{"Arm.Grip", "Left.Close"}, {"Start", "Right.Close"}, {"Left.Closed", "Done"}}) {
        EXPECT_OK(QORBmMappingService::EvaluateSignalFlow(IO(sender), IO(receiver), source, sink));
        EXPECT_EQ((Objects{source, sink}), (Objects{IO(sender), IO(receiver)}));
        EXPECT_OK(Map(IO(receiver), IO(sender))->EvaluateSignalFlow(source, sink));
        EXPECT_EQ((Objects{source, sink}), (Objects{IO(sender), IO(receiver)}));
    }
    EXPECT_EQ(QORBmMappingService::EvaluateSignalFlow(IO("Left.Close"), IO("Right.Close"), source, sink), S_FALSE);
    EXPECT_FALSE(source || sink);
    EXPECT_EQ(QORBmMappingService::EvaluateSignalFlow(IO("Start"), nullptr, source, sink), S_FALSE);

    AddIO("Both", DataType::Boolean, Direction::InOut, Gripper());
    for (const auto& [a, b] : {std::pair{"Left.Both", "Arm.Gripped"}, {"Arm.Gripped", "Left.Both"}}) {
        // Both answers are filled beforehand, so the test sees that an undecidable flow empties
        // them.
        source = sink = IO("Start");
        EXPECT_EQ(QORBmMappingService::EvaluateSignalFlow(IO(a), IO(b), source, sink), S_FALSE) << a;
        EXPECT_FALSE(source || sink) << a;
    }
}

TEST_F(Mapping, IsCheckedAgainWhenAnIOChangesInItsOwnDocument) {
    const QORIBmExternalIOMapping_var mapping = Map(IO("Left.Load"), IO("Right.Force"));
    const QORIBmExternalIO_var force = IOOf(Gripper(), "Force");
    // Runs one change as a single transaction, reads the problem it causes, then undoes it and
    // insists that the mapping is clean again. Each call therefore starts from the same state, and
    // the order of the cases does not matter.
    const auto problemAfter = [&](auto change) {
        Session().Transact([&] { EXPECT_OK(change()); });
        const std::string problem = ProblemOf(mapping);
        EXPECT_OK(Session().Undo());
        EXPECT_EQ(ProblemOf(mapping), "");
        return problem;
    };
    EXPECT_EQ(problemAfter([&] { return force->SetDirection(Direction::Out); }), Text("IncompatibleDirection"));
    // An IO that goes both ways passes the check of an existing mapping, while making a new
    // mapping with one is refused as UnknownDirection.
    EXPECT_EQ(problemAfter([&] { return force->SetDirection(Direction::InOut); }), "");
    EXPECT_EQ(problemAfter([&] { return force->SetDataType(DataType::String); }), Text("IncompatibleType"));
    EXPECT_EQ(problemAfter([&] { return force->SetDataType(DataType::Number); }), "");
    EXPECT_EQ(problemAfter([&] { return force->SetDataDefinition("[2]"); }), Text("TargetCannotBeAnArray"));
    // A number counts as an integer, and as nothing else.
    const QORIBmExternalIO_var load = IOOf(Gripper(), "Load");
    // Both changes have already run when this is entered, because they are its arguments, in an
    // order the language leaves open. It merely passes on a failure, so the two changes must not
    // depend on each other.
    const auto both = [](HRESULT first, HRESULT second) { return FAILED(first) ? first : second; };
    EXPECT_EQ(
        problemAfter([&] { return both(load->SetDataType(DataType::Double), force->SetDataType(DataType::Number)); }),
        Text("IncompatibleType"));
    // The direction is judged before the type, and the type before the shape.
    EXPECT_EQ(
        problemAfter([&] { return both(force->SetDirection(Direction::Out), force->SetDataType(DataType::String)); }),
        Text("IncompatibleDirection"));
    EXPECT_EQ(problemAfter([&] { return both(force->SetDataType(DataType::String), force->SetDataDefinition("[2]")); }),
              Text("IncompatibleType"));

    // Across the border of the behaviour, the directions must be the same.
    const QORIBmExternalIOMapping_var inward = Map(IO("Start"), IO("Left.Close"));
    // Written out in full because problemAfter watches the first mapping and not this one.
    Session().Transact([&] { EXPECT_OK(IO("Start")->SetDirection(Direction::Out)); });
    EXPECT_EQ(ProblemOf(inward), Text("IncompatibleDirection"));
    EXPECT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(inward), "");
}

TEST_F(Mapping, ItsCheckAnswersOnlyForTheSeveritiesAsked) {
    const QORIBmeCoreErrors_var check = CoreOf(Map(IO("Left.Load"), IO("Right.Force")));
    using Answer = std::tuple<HRESULT, Severity, std::string>;
    const auto answers = [&] {
        std::vector<Answer> found;
        for (const Severity mask : {Severity::Error, Severity::Warning, Severity::ErrorOrWarning}) {
            auto level = Severity::Information;
            // The preset level and text show what is written: without a finding the level still
            // becomes None, while the message is compared only when the result is S_OK.
            ZUVUnicodeString message = "stale";
            const HRESULT result = check->CheckErrors(mask, &level, &message);
            found.emplace_back(result, level, result == S_OK ? message.Bytes() : "");
        }
        return found;
    };
    const Answer none{S_FALSE, Severity::None, ""};
    EXPECT_EQ(answers(), (std::vector{none, none, none}));

    ASSERT_OK(IOOf(Gripper(), "Force")->SetDataType(DataType::String));
    const Answer clash{S_OK, Severity::Error, Text("IncompatibleType")};
    EXPECT_EQ(answers(), (std::vector{clash, none, clash}));

    // Left and Right are both grippers, so both ends of the mapping go away. The type clash gives
    // way to a warning, and asking for errors alone now finds nothing.
    ASSERT_OK(Session().Unload(Product("Gripper")));
    const Answer away{S_OK, Severity::Warning, Text("DiconnectedNotLoaded")};
    EXPECT_EQ(answers(), (std::vector{none, away, away}));
}

TEST_F(Mapping, GivesAnUntypedIOItsType) {
    // The declared type stays open. GetResolvedDataType finds Double through the mapping to
    // Arm.Speed.
    const QORIBmExternalIO_var untyped = AddIO("Any", DataType::Unknown, Direction::Out, Cell());
    EXPECT_EQ(ProblemOf(Map(untyped, IO("Arm.Speed"))), "");
    auto type = DataType::Unknown;
    EXPECT_OK(untyped->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Double);
}

TEST_F(Mapping, ToAnItemIsBrokenWhileTheArrayIsTooShort) {
    const QORIBmExternalIO_var limits = AddIO("Limits", DataType::Integer, Direction::In, Cell());
    EXPECT_OK(limits->SetDataDefinition("[4]"));
    // Items count from 1, so {4} is the last of "[4]" and the first to vanish when the array
    // shrinks to "[3]".
    const QORIBmExternalIOMapping_var mapping = Map(ItemOf(limits, {4}), IO("Left.Force"));

    Session().Transact([&] { EXPECT_OK(limits->SetDataDefinition("[3]")); });
    EXPECT_EQ(Core(mapping)->GetFromLinkStatus(), EndStatus::Broken);
    EXPECT_EQ(ProblemOf(mapping), Text("DiconnectedBroken"));
    // The IO at the intact end keeps its mapping and lists one null entry for the lost partner.
    // Code that walks such a list must expect null.
    EXPECT_EQ(MappedTo(IO("Left.Force")), Objects{nullptr});

    EXPECT_OK(Session().Undo());
    EXPECT_EQ(EndsOf(mapping), (Objects{ItemOf(limits, {4}), IO("Left.Force")}));
    EXPECT_EQ(ProblemOf(mapping), "");
}

TEST_F(Mapping, ToAnItemOfWhatIsNoArrayAnyMoreIsBrokenOnEitherSide) {
    const QORIBmExternalIO_var limits = AddIO("Limits", DataType::Integer, Direction::In, Cell());
    EXPECT_OK(limits->SetDataDefinition("[4]"));
    const QORIBmExternalIOMapping_var fromItem = Map(ItemOf(limits, {2}), IO("Left.Force"));
    const QORIBmExternalIOMapping_var toItem = Map(IO("Right.Force"), ItemOf(IO("Arm.Forces"), {1, 2}));
    // The first mapping loses its item through an IO of the cell, the second through the
    // definition of the robot's behaviour, which the instance Arm follows.
    ASSERT_OK(limits->UnsetDataDefinition());
    ASSERT_OK(IOOf(Behavior(), "Forces")->UnsetDataDefinition());

    EXPECT_EQ(Core(fromItem)->GetFromLinkStatus(), EndStatus::Broken);
    EXPECT_EQ(Core(toItem)->GetToLinkStatus(), EndStatus::Broken);
    QORIBmExternalIO_var end = IO("Start");
    EXPECT_EQ(Core(fromItem)->GetFromIO(end), S_FALSE);
    EXPECT_FALSE(end) << "the answer is emptied";
    end = IO("Start");
    EXPECT_EQ(Core(toItem)->GetToIO(end), S_FALSE);
    EXPECT_FALSE(end);
    QORIBmExternalIO_var from, to = IO("Start");
    // GetEnds succeeds with a null in the place of the lost end, whereas GetToIO reports the same
    // loss as S_FALSE. Callers of GetEnds have to look at the ends themselves.
    EXPECT_OK(Core(toItem)->GetEnds(from, to));
    EXPECT_EQ((Objects{from, to}), (Objects{IO("Right.Force"), nullptr}));
    EXPECT_EQ(ProblemOf(fromItem), Text("DiconnectedBroken"));
    EXPECT_EQ(ProblemOf(toItem), Text("DiconnectedBroken"));
    // The check writes only where it is asked to.
    EXPECT_OK(QORIBmeCoreErrors_var(CoreOf(toItem))->CheckErrors(Severity::Warning, nullptr, nullptr));
}

TEST_F(Mapping, AnEndThatWasUnsetIsBroken) {
    const QORIBmExternalIOMapping_var mapping = Map(IO("Start"), IO("Left.Close"));
    ASSERT_OK(mapping->UnsetTo());
    EXPECT_EQ(Core(mapping)->GetToLinkStatus(), EndStatus::Broken);
    EXPECT_EQ(Core(mapping)->GetFromLinkStatus(), EndStatus::Connected);
    EXPECT_EQ(ProblemOf(mapping), Text("DiconnectedBroken"));
}

TEST_F(Mapping, MakingUnsettingAndRemovingAreUndoneAndRedone) {
    const QORIBmExternalIO_var grip = IO("Arm.Grip"), left = IO("Left.Close"), right = IO("Right.Close");
    QORIBmExternalIOMapping_var toLeft;
    const Objects onlyRight{right};
    // The steps build on one another: each is done, undone and redone, and the next starts from
    // the redone state. toLeft is filled in the first step and used in the fourth, so the handle
    // must still name its mapping after an undo and a redo.
    const std::pair<std::function<void()>, Objects> steps[] = {
        {[&] { toLeft = Map(grip, left); }, {left}},
        {[&] { Map(right, grip); }, {left, right}},
        {[&] { EXPECT_OK(grip->RemoveAllMappings(&onlyRight)); }, {left}},
        {[&] { EXPECT_OK(toLeft->UnsetTo()); }, {nullptr}},
        {[&] { EXPECT_OK(grip->RemoveAllMappings(nullptr)); }, {}},
    };
    for (const auto& [change, mapped] : steps) {
        const Objects before = MappedTo(grip);
        Session().Transact(change);
        EXPECT_EQ(MappedTo(grip), mapped);
        EXPECT_OK(Session().Undo());
        EXPECT_EQ(MappedTo(grip), before);
        // When left is in the list it comes first, so Locate gives 1, the number of mappings left
        // should have. When it is absent, Locate gives 0, which is again the right count.
        EXPECT_EQ(MappedTo(left).Size(), before.Locate(left));
        EXPECT_OK(Session().Redo());
        EXPECT_EQ(MappedTo(grip), mapped);
        EXPECT_EQ(MappedTo(left).Size(), mapped.Locate(left));
    }
    EXPECT_THAT(Mappings(), IsEmpty());
}

TEST_F(Mapping, SettingOneEndKeepsTheOtherAndEndsMayTradePlaces) {
    const QORIBmExternalIOMapping_var mapping = Map(IO("Arm.Grip"), IO("Left.Close"));
    // A null argument means that this end stays as it is; clearing an end is the job of UnsetFrom
    // and UnsetTo.
    EXPECT_OK(Core(mapping)->SetEnds(IO("Start"), nullptr));
    EXPECT_EQ(EndsOf(mapping), (Objects{IO("Start"), IO("Left.Close")}));
    EXPECT_THAT(MappedTo(IO("Arm.Grip")), IsEmpty());

    // Each new end is the other's old one. Both IOs must still know the mapping afterwards, so
    // dropping the old ends must not wipe out the new entries.
    EXPECT_OK(Core(mapping)->SetEnds(IO("Left.Close"), IO("Start")));
    EXPECT_EQ(MappedTo(IO("Start")), Objects{IO("Left.Close")});
    EXPECT_EQ(MappedTo(IO("Left.Close")), Objects{IO("Start")});
    SaveAndReopen();
    EXPECT_EQ(EndsOf(Mappings()[1]), (Objects{IO("Left.Close"), IO("Start")}));
}

TEST_F(Mapping, ReSettingTheEndsItHasChangesNothing) {
    const QORIBmExternalIOMapping_var mapping = Map(IO("Arm.Grip"), IO("Left.Close"));
    // The lists below must hold exactly one partner, so setting the same ends again may neither
    // drop the mapping from its IOs nor enter it twice. The undo must not take away the entry that
    // was there before.
    Session().Transact([&] { EXPECT_OK(Core(mapping)->SetEnds(IO("Arm.Grip"), IO("Left.Close"))); });
    EXPECT_EQ(MappedTo(IO("Arm.Grip")), Objects{IO("Left.Close")});
    EXPECT_EQ(MappedTo(IO("Left.Close")), Objects{IO("Arm.Grip")});
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(MappedTo(IO("Left.Close")), Objects{IO("Arm.Grip")});
    EXPECT_EQ(EndsOf(mapping), (Objects{IO("Arm.Grip"), IO("Left.Close")}));
}

TEST_F(Mapping, EndsSetBeforeTheyWereEverResolvedAreUndoneAndRedone) {
    Map(IO("Arm.Grip"), IO("Left.Close"));
    SaveAndReopen();
    const QORIBmExternalIO_var grip = IO("Arm.Grip"), left = IO("Left.Close"), right = IO("Right.Close");
    // Nothing between the reopening and SetEnds asks for the ends. Calling EndsOf or MappedTo
    // earlier would resolve them and defeat the test.
    const QORIBmeCoreIOMapping_var mapping = Core(Mappings()[1]);
    Session().Transact([&] { EXPECT_OK(mapping->SetEnds(nullptr, right)); });
    EXPECT_EQ(MappedTo(right), Objects{grip});
    EXPECT_THAT(MappedTo(left), IsEmpty());

    ASSERT_OK(Session().Undo());
    EXPECT_THAT(MappedTo(right), IsEmpty());
    EXPECT_EQ(MappedTo(left), Objects{grip});
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(MappedTo(right), Objects{grip});
    EXPECT_THAT(MappedTo(left), IsEmpty());
}

TEST_F(Mapping, IsTheSameWhicheverDocumentIsLoadedFirst) {
    Wire();
    ExpectWired();
    // Has to start sorted, because next_permutation stops after the last order in sequence; from
    // here it visits all six.
    std::array<std::string_view, 3> order{"Cell", "Gripper", "Robot"};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        // Loads the structure alone, so that the loop decides in which order the three documents
        // arrive.
        SaveAndReopen(ZUVSession::LoadScope::StructureOnly);
        bool isCellLoaded = false;
        for (const std::string_view product : order) {
            // Asking in between must not freeze what is not resolved yet.
            if (isCellLoaded) ProblemOf(Cell());
            ASSERT_OK(Session().Load(Product(product)));
            isCellLoaded |= product == "Cell";
        }
        ExpectWired();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Mapping, UndoRestoresOneThatWasNeverResolvedSinceTheLoad) {
    Wire();
    const std::function<void()> changes[] = {
        [&] { Remove(Mappings()[1]); },
        [&] { EXPECT_OK(QORIBmExternalIOMapping_var(Mappings()[1])->UnsetFrom()); },
    };
    for (const auto& change : changes) {
        // Repeated for each change, because ExpectWired at the end of the previous round has
        // resolved the mappings.
        SaveAndReopen();
        Session().Transact(change);
        EXPECT_THAT(MappedTo(IO("Start")), IsEmpty());
        EXPECT_OK(Session().Undo());
        ExpectWired();
    }
}

TEST_F(Mapping, WarnsWhileTheGripperIsUnloadedAndRecovers) {
    Wire();
    const ZUVBaseUnknown_var mapping = Mappings()[1];
    ASSERT_OK(Session().Unload(Product("Gripper")));
    EXPECT_EQ(Core(mapping)->GetToLinkStatus(), EndStatus::NotLoaded);
    EXPECT_EQ(ProblemOf(mapping), Text("DiconnectedNotLoaded"));
    EXPECT_EQ(EndsOf(mapping), (Objects{IO("Start"), nullptr}));
    // The third mapping joins the arm to the cell and touches no gripper, so it must stay free of
    // problems.
    EXPECT_EQ(ProblemOf(Mappings()[3]), "");

    ASSERT_OK(Session().Load(Product("Gripper")));
    EXPECT_EQ(ProblemOf(mapping), "");
    ExpectWired();
}

TEST_F(Mapping, ToADeletedOccurrenceIsBrokenAloneUntilTheLinkageCheckRemovesIt) {
    Wire();
    // The cell is away while the occurrence is removed, so its instance and mapping are still
    // there after the load and point at nothing.
    ASSERT_OK(Session().Unload(Product("Cell")));
    ASSERT_OK(Session().Remove(Occurrence("Left")));
    ASSERT_OK(Session().Load(Product("Cell")));

    const Objects mappings = Mappings();
    // The cell reports the broken link of its child, although the first mapping is broken too and
    // reports that itself.
    EXPECT_EQ(ProblemOf(Cell()), Message("BMError_ChildBehaviorLinkBroken"));
    EXPECT_EQ(ProblemOf(mappings[1]), Text("DiconnectedBroken"));
    QORIBmExternalIO_var end;
    EXPECT_EQ(Core(mappings[1])->GetToIO(end), S_FALSE);
    EXPECT_EQ(MappedTo(IO("Done")), Objects{IO("Arm.Grip")});
    EXPECT_EQ(ProblemOf(mappings[2]), "");

    // This call does the cleaning up: the instance Left goes together with its mapping, and the
    // others keep their order.
    EXPECT_OK(Cell()->RunLinkageCheck());
    EXPECT_EQ(Instances(), (Objects{Instance("Right"), Instance("Arm")}));
    EXPECT_EQ(Mappings(), (Objects{mappings[2], mappings[3]}));
    EXPECT_EQ(ProblemOf(Cell()), "");
}

TEST_F(Mapping, ToAnInstanceThatLostItsBehaviorLinkIsBroken) {
    Wire();
    const ZUVISpecObject_var left = CoreOf(Instance("Left"));
    // Takes away the attribute itself, leaving the instance in place. This is a different state
    // from a deleted occurrence, yet the mapping must call its end broken in both, before and
    // after a reload.
    ASSERT_OK(left->Unset(left->GetAttrKey("Behavior")));
    EXPECT_EQ(QORIBmeCoreBehaviorInstance_var(left)->GetBehaviorLinkStatus(), QORBmeLinkStatus::Unreadable);
    const Objects mappings = Mappings();
    EXPECT_EQ(Core(mappings[1])->GetToLinkStatus(), EndStatus::Broken);
    EXPECT_FALSE(Core(mappings[1])->IsConnected());

    SaveAndReopen();
    EXPECT_EQ(EndsOf(Mappings()[1]), (Objects{IO("Start"), nullptr}));
    EXPECT_EQ(ProblemOf(Mappings()[1]), Text("DiconnectedBroken"));
    EXPECT_EQ(ProblemOf(Mappings()[3]), "");
}

TEST_F(Mapping, GoesWithItsIOUnlessThatIsSwitchedOff) {
    Wire();
    // Close is removed from the gripper's definition, and the mapping in the cell goes within the
    // same transaction. One undo must therefore bring back both.
    Session().Transact([&] { Remove(IOOf(Gripper(), "Close")); });
    EXPECT_THAT(Mappings(), SizeIs(2));
    EXPECT_OK(Session().Undo());
    ExpectWired();

    // With the switch at 0 the mapping outlives its IO and is reported as broken. The undo must
    // reconnect it, though it was never removed itself.
    QORBmSwitches::Set(QORBmSwitch::MappingDeletion, 0);
    Session().Transact([&] { Remove(IOOf(Gripper(), "Close")); });
    EXPECT_EQ(ProblemOf(Mappings()[1]), Text("DiconnectedBroken"));
    EXPECT_OK(Session().Undo());
    ExpectWired();
    QORBmSwitches::Reset();
}

TEST_F(Mapping, GoesWithItsInstanceUnlessThatIsSwitchedOff) {
    Wire();
    Session().Transact([&] { EXPECT_OK(QORIBmInstantiator_var(Cell())->RemoveBehaviorInstance(Instance("Left"))); });
    EXPECT_THAT(Mappings(), SizeIs(2));
    EXPECT_OK(Session().Undo());
    ExpectWired();

    QORBmSwitches::Set(QORBmSwitch::MappingDeletion, 0);
    Session().Transact([&] { EXPECT_OK(QORIBmInstantiator_var(Cell())->RemoveBehaviorInstance(Instance("Left"))); });
    // The mapping count is asserted because the lines below index into the list.
    ASSERT_THAT(Mappings(), SizeIs(3));
    EXPECT_EQ(ProblemOf(Mappings()[1]), Text("DiconnectedBroken"));
    EXPECT_EQ(ProblemOf(Mappings()[2]), "");
    EXPECT_OK(Session().Undo());
    ExpectWired();
    QORBmSwitches::Reset();

    // A removal that closes the document takes nothing along.
    LifeCycleObject_var(CoreOf(Instance("Left")))->remove(/*closeContext=*/1);
    EXPECT_THAT(Mappings(), SizeIs(3));
}

TEST_F(Mapping, LeavesNothingBehindWhenTheSessionCloses) {
    Wire();
    // One full round of making, undoing, reopening and resolving, followed by a count of the live
    // objects. ExpectWired comes before the count so that both rounds are measured with the same
    // things resolved.
    const auto countAfterReopening = [&] {
        Session().Transact([&] { Map(IO("Left.Closed"), IO("Arm.Gripped")); });
        EXPECT_OK(Session().Undo());
        SaveAndReopen();
        ExpectWired();
        return ZUVBaseUnknown::CountInstances();
    };
    // The first round serves as the yardstick, since objects of the open session are alive in any
    // case. Anything left behind per round would make the second count higher.
    const std::size_t first = countAfterReopening();
    EXPECT_EQ(countAfterReopening(), first);
}

}  // namespace
