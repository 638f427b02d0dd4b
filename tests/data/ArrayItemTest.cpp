/*
 * Tests the items of array IOs, the objects that stand for single positions of an array sized by a
 * definition such as "[2,3]". Items are reached from their array by indexes, by position or by a
 * visit, and take much of what they answer from it. A value given to an item is stored in a list
 * on the array's feature, tied to the item by its position. The tests follow items through resize,
 * undo, removal and reopening, both on the definition side and in the views that an instance
 * gives.
 */
#include <functional>

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/data/QORIBmeCoreIO.h"
#include "core/entity/QORIBmeCoreEntityReference.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "data/IOFixture.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/entity/QORIBmEntityExternalErrors.h"
#include "interfaces/support/QORBmArrayItemIndexes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A client's check that finds fault with the third item of its own kind of IO.
class ThirdItemIsReserved final : public QORIBmEntityExternalErrors {
    HRESULT CheckErrors(Severity, Severity* severity, ZUVUnicodeString*) override {
        int position = 0;
        // Positions count from 1. An object that has no position makes the call fail and is passed
        // over with S_FALSE, the answer for "no problem".
        if (FAILED(QORIBmExternalIO_var(this)->GetItemPosition(position)) || position != 3) return S_FALSE;
        // The caller may pass null when it only wants to know whether there is a problem.
        if (severity) *severity = Severity::Error;
        return S_OK;
    }

    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Workspace; }
};

class ArrayItems : public IOFixture {
protected:
    static Objects ItemsOf(const QORIBmExternalIO_var& array) {
        // The list must start empty because a visit appends to it. Its elements count from 1, so
        // the element at n is the item at position n.
        Objects items;
        EXPECT_OK(array->VisitGroupItems(items));
        return items;
    }

    static void Annotate(const QORIBmEntity_var& item, const char* note) {
        EXPECT_OK(item->SetApplicativeValue("Note", note));
    }

    static ZUVUnicodeString NoteOf(const QORIBmEntity_var& item) {
        ZUVUnicodeString note;
        // Success codes other than S_OK are accepted too, since an item that was never given a
        // note reads as an empty text.
        EXPECT_TRUE(SUCCEEDED(item->GetApplicativeValue("Note", note)));
        return note;
    }

    // Counts stored data, not items: an array of three has none until a value is set on one of its
    // items.
    static int CountItemData(const QORIBmExternalIO_var& array) { return Stored(array, "EntityReferenceData").Count(); }

    /// Calls `ask` with a handle of the interface that holds `old`, and hands out what the handle then holds.
    template <class Interface>
    static HRESULT Into(ZUVBaseUnknown_var& out, const ZUVBaseUnknown_var& old, auto&& ask) {
        ZUVHandle<Interface> handle = old;
        // If `old` did not offer the interface, the handle would be empty before the call and the
        // caller's check for leftovers would prove nothing.
        EXPECT_TRUE(handle);
        const HRESULT result = ask(handle);
        out = handle;
        return result;
    }
};

TEST_F(ArrayItems, AreFoundByIndexesAndByPosition) {
    // The first dimension counts from 0 and the second from 1, so the indexes run from [0,1] to
    // [1,3].
    const QORIBmExternalIO_var array = AddArray("a", "[2,3](indexing={0,1})");
    const int indexes[] = {1, 2};
    QORIBmExternalIO_var item;
    ASSERT_OK(array->GetItemByIndexes(indexes, 2, item));
    // The last index runs fastest: {1,2} is the second row, second column, so its position is 1 *
    // 3 + 2 = 5. Counted from one in both dimensions, that is [2,2].
    EXPECT_EQ(item, ItemOf(array, 5));
    EXPECT_EQ(item->GetItemIndexes()->GetOneBasedIndexesAsString(), "[2,2]");
    EXPECT_THAT(NamesOf(ItemsOf(array)), ElementsAre("a[0,1]", "a[0,2]", "a[0,3]", "a[1,1]", "a[1,2]", "a[1,3]"));
    EXPECT_EQ(ItemsOf(array)[5], item);
    // A visit adds to what the list holds.
    Objects visited{Behavior()};
    EXPECT_OK(array->VisitGroupItems(visited));
    EXPECT_EQ(visited.Size(), 7);
    EXPECT_EQ(visited[1], Behavior());
    EXPECT_EQ(visited[6], item);

    // In turn: too few indexes, a first index above 1, a second index below 1, and too many
    // indexes. Positions 0 and 7 lie just outside the valid 1 to 6.
    for (const std::vector<int>& wrong : {std::vector{1}, {2, 1}, {0, 0}, {0, 1, 1}}) {
        EXPECT_EQ(array->GetItemByIndexes(wrong.data(), std::ssize(wrong), item), E_INVALIDARG);
    }
    for (const int position : {0, 7}) EXPECT_EQ(array->GetItemByPosition(position, item), E_INVALIDARG);
    Objects ios;
    ASSERT_OK(QORIBmBehaviorInterface_var(Behavior())->ListIOs(ios, /*expandArrays=*/true));
    // Expanding puts the items in the place of the array, which is not listed itself.
    EXPECT_EQ(ios, ItemsOf(array));
}

TEST_F(ArrayItems, AScalarAndAnArrayWithoutSoundSizeHaveNone) {
    // A scalar, an open size, a zero size, an unclosed bracket, and a product of 4,900,000,000
    // that does not fit a 32-bit int. The scalar answers E_FAIL and the unusable sizes
    // E_INVALIDARG, so a caller can tell them apart.
    for (const char* definition : {"", "[*]", "[0]", "[2", "[70000,70000]"}) {
        const QORIBmExternalIO_var io = AddArray("a", definition);
        QORIBmExternalIO_var item;
        EXPECT_EQ(io->GetItemByPosition(1, item), *definition ? E_INVALIDARG : E_FAIL) << definition;
        EXPECT_THAT(ItemsOf(io), IsEmpty());
    }
}

TEST_F(ArrayItems, AnItemIsAScalarThatOtherwiseAnswersAsItsArray) {
    const QORIBmExternalIO_var array = AddArray("my a", "[3]", DataType::Integer);
    const QORIBmExternalIO_var item = ItemOf(array, 2);
    QORBmIOShape shape{};
    EXPECT_OK(item->GetShape(shape));
    EXPECT_EQ(shape, QORBmIOShape::ArrayItem);
    EXPECT_TRUE(item->IsArrayItem() && item->IsDefinitionSide() && !item->IsArray());
    EXPECT_EQ(item->IsA(), array->IsA());
    EXPECT_FALSE(LifeCycleObject_var(item));
    // Its problems depend on its own workspace only; those of an instance's item on others too.
    EXPECT_EQ(QORIBmeCoreErrors_var(CoreOf(item))->GetErrorCacheScope(), ErrorCacheScope::Workspace);
    const QORIBmExternalIO_var view = AddGripperIO("b", DataType::Integer, Direction::In);
    ASSERT_OK(view->SetDataDefinition("[2]"));
    EXPECT_EQ(QORIBmeCoreErrors_var(CoreOf(ItemOf(view, 1)))->GetErrorCacheScope(), ErrorCacheScope::Global);

    ZUVUnicodeString text;
    EXPECT_OK(item->GetExpressionName(text));
    // The quotes, needed for the space, enclose the array's name only, and the index follows
    // outside them. The alias has no quotes.
    EXPECT_EQ(text, "$\"my a\"[2]");
    EXPECT_EQ(ZUVIAlias_var(item)->GetAlias(), "my a[2]");
    // An item's name is put together from its array's name and its indexes, so there is nothing to
    // set.
    EXPECT_EQ(item->SetName("b"), E_NOTIMPL);

    QORIBmExternalIO_var other;
    EXPECT_OK(item->GetParentArrayIO(other));
    EXPECT_EQ(other, array);
    // Unlike the call above, this stays with the item and does not go on to its array.
    EXPECT_OK(item->GetExternalIO(other));
    EXPECT_EQ(other, item);
    QORIBmBehaviorInterface_var owner;
    EXPECT_OK(item->GetOwnerBehaviorInterface(owner));
    EXPECT_EQ(owner, Behavior());

    EXPECT_OK(item->SetDirection(Direction::Out));
    // The direction set on the item is written to the array's feature, so it changes for the whole
    // array. Out is stored as 1.
    EXPECT_EQ(Stored(array, "Direction").Integer(), 1);
}

TEST_F(ArrayItems, AStoredItemTakesItsIdentifierAndItsDataSetFromItsArray) {
    const QORIBmExternalIO_var array = AddArray("a", "[3]", DataType::Integer);
    const QORIBmeCoreIO_var item = CoreOf(ItemOf(array, 2));
    // The item's text starts with a value of its own, so a call that left it untouched would fail
    // the comparison with the array's.
    ZUVString arrayRoid, itemRoid = "kept";
    const HRESULT answer = QORIBmeCoreEntity_var(CoreOf(array))->GetRoidString(arrayRoid);
    EXPECT_EQ(QORIBmeCoreEntity_var(item)->GetRoidString(itemRoid), answer);
    EXPECT_EQ(itemRoid, arrayRoid);
    EXPECT_FALSE(itemRoid.empty());
    EXPECT_TRUE(item->GetDataSet());
    EXPECT_EQ(item->GetDataSet(), QORIBmeCoreIO_var(CoreOf(array))->GetDataSet());
    ZUVListValZUVBaseUnknown_var listed;
    QORIBmExternalIO_var none;
    // Operations on a group answer S_FALSE because an item has no items of its own, and those that
    // belong to the array itself answer E_NOTIMPL. Neither kind is a misuse: the soft assertions
    // stay at 0.
    const std::pair<HRESULT, HRESULT> answers[] = {
        {item->VisitGroupItems(listed), S_FALSE},
        {item->GetItemByPosition(1, none), S_FALSE},
        {item->ResetArrayItems(), S_FALSE},
        {item->RefreshItems(), E_NOTIMPL},
        {item->BuildItemReferences(), E_NOTIMPL},
        {item->AddToBehaviorInstances(), E_NOTIMPL},
        {item->SetIOType(QORIBmeCoreIO::IOType::Procedure), E_NOTIMPL},
    };
    for (const auto& [got, expected] : answers) EXPECT_EQ(got, expected);
    EXPECT_EQ(listed.Size(), 0);
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

TEST_F(ArrayItems, AnItemWithoutItsArrayTellsNoTypeAndRefusesTheRest) {
    const QORIBmExternalIO_var view = AddGripperIO("b", DataType::Integer, Direction::In);
    ASSERT_OK(view->SetDataDefinition("[2]"));
    // Both kinds are tried: an item on the definition side and one of an instance's view.
    for (const QORIBmExternalIO_var& item : {ItemOf(AddArray("a", "[2]", DataType::Integer), 1), ItemOf(view, 1)}) {
        const QORIBmeCoreIO_var core = CoreOf(item);
        const ZUVBaseUnknown_var keptAlive = core;
        // The component is only marked as deleted. The handles still hold it, so its methods can
        // be called in a state where the array can no longer be reached.
        ASSERT_OK(keptAlive->ChangeComponentState(ComponentState::Alive, ComponentState::Deleted));
        unsigned type = 0;
        EXPECT_OK(core->GetInferredExpressionType(type));
        DataType dataType{};
        EXPECT_EQ(core->GetDataType(dataType), E_UNEXPECTED);
        // The type call succeeds and the data type call fails, yet together they raise two soft
        // assertions. Taking the count also resets it, so each name below starts from zero.
        EXPECT_EQ(TakeSoftAssertions(), 2);
        // Each name is the array's followed by the indexes, and there is no array to ask.
        for (const auto name : {&QORIBmeCoreIO::GetName, &QORIBmeCoreIO::GetExpressionName}) {
            ZUVUnicodeString text;
            EXPECT_EQ((*core.*name)(text), E_UNEXPECTED);
            EXPECT_EQ(text, "");
            EXPECT_EQ(TakeSoftAssertions(), 1);
        }
    }
}

TEST_F(ArrayItems, AnItemOrAViewLeavesNothingOldInWhatItFillsWithoutDataOrOwner) {
    const QORIBmExternalIO_var view = AddGripperIO("b", DataType::Integer, Direction::In);
    ASSERT_OK(view->SetDataDefinition("[2]"));
    const QORIBmExternalIO_var old = AddIO("old", DataType::Integer, Direction::In);
    using Out = ZUVBaseUnknown_var;
    // Each call is given a handle that holds an old object; it answers its failure with the handle empty.
    const std::vector<std::pair<const char*, std::function<HRESULT(QORIBmeCoreIO&, Out&)>>> calls = {
        {"GetExternalIO",
         [&](QORIBmeCoreIO& io, Out& out) {
             return Into<QORIBmExternalIO>(out, old, [&](auto& h) { return io.GetExternalIO(h); });
         }},
        {"GetOwnerBehaviorInterface",
         [&](QORIBmeCoreIO& io, Out& out) {
             return Into<QORIBmBehaviorInterface>(out, Behavior(),
                                                  [&](auto& h) { return io.GetOwnerBehaviorInterface(h); });
         }},
        {"GetPublicEntity",
         [&](QORIBmeCoreIO& io, Out& out) {
             return Into<QORIBmEntity>(out, old, [&](auto& h) { return io.GetPublicEntity(h); });
         }},
        {"GetOwningBehavior",
         [&](QORIBmeCoreIO& io, Out& out) {
             return Into<QORIBmBehavior>(out, Behavior(),
                                         [&](auto& h) { return QORIBmeCoreEntity_var(&io)->GetOwningBehavior(h); });
         }},
        {"QueryInterfaceOnParents",
         [&](QORIBmeCoreIO& io, Out& out) {
             // This call fills a plain pointer instead of a handle, so it cannot go through Into.
             // It starts from the old object in the same way, and a pointer that is not null
             // afterwards is reported as `old`.
             void* answer = old.Get();
             const HRESULT result = QORIBmeCoreEntity_var(&io)->QueryInterfaceOnParents(IID_QORIBmBehavior, &answer);
             out = answer ? old : nullptr;
             return result;
         }},
    };
    const struct {
        const char* what;
        QORIBmExternalIO_var entity;
        // Only an item has a parent array to ask for, so the view skips that check.
        bool isItem;
    } cases[] = {
        {"stored item", ItemOf(AddArray("a", "[2]", DataType::Integer), 1), true},
        {"item of a view", ItemOf(view, 1), true},
        {"view", view, false},
    };
    for (const auto& [what, entity, isItem] : cases) {
        const QORIBmeCoreIO_var core = CoreOf(entity);
        ASSERT_TRUE(core) << what;
        const ZUVBaseUnknown_var keptAlive = core;
        ZUVListValZUVUnicodeString keys{"stale"};
        EXPECT_EQ(QORIBmeCoreEntity_var(core)->ListOfApplicativeData(keys), S_FALSE) << what;
        EXPECT_THAT(keys, IsEmpty()) << what << ": the list is emptied even without a data feature";

        ASSERT_OK(keptAlive->ChangeComponentState(ComponentState::Alive, ComponentState::Deleted));
        for (const auto& [name, call] : calls) {
            // Starts filled as well, so the check for emptiness below can only pass if the call's
            // result was really handed out.
            Out out = old;
            EXPECT_TRUE(FAILED(call(*core, out))) << what << " " << name;
            EXPECT_FALSE(out) << what << " " << name;
        }
        if (isItem) {
            QORIBmExternalIO_var array = old;
            EXPECT_EQ(core->GetParentArrayIO(array), E_UNEXPECTED) << what;
            EXPECT_FALSE(array) << what;
        }
        keys = {"stale"};
        EXPECT_EQ(QORIBmeCoreEntity_var(core)->ListOfApplicativeData(keys), S_FALSE) << what;
        EXPECT_THAT(keys, IsEmpty()) << what;
        // The number is not checked here, only cleared before the next case.
        TakeSoftAssertions();
    }
}

TEST_F(ArrayItems, KeepTheirIdentityAndTheirDataAcrossAResizeAndItsUndo) {
    const QORIBmExternalIO_var array = AddArray("a", "[2,3](indexing={0,1})");
    const Objects items = ItemsOf(array);
    // Position 6 of the two rows of three, that is a[1,3].
    const QORIBmExternalIO_var last = items[6];
    Annotate(last, "kept");

    // Items are kept by position, not by indexes: positions 1 and 2 survive as the same objects,
    // and the one that was a[0,2] is now a[2]. Position 6 falls away, but the handle stays usable
    // for the undo.
    Session().Transact([&] { EXPECT_OK(array->SetDataDefinition("[2]")); });
    EXPECT_TRUE(last->IsNull());
    EXPECT_EQ(ItemsOf(array), (Objects{items[1], items[2]}));
    EXPECT_EQ(NameOf(items[2]), "a[2]");

    ASSERT_OK(Session().Undo());
    // The undo brings back the very same objects, not equal new ones, so handles taken before the
    // resize are valid again.
    EXPECT_EQ(ItemsOf(array), items);
    EXPECT_EQ(NameOf(last), "a[1,3]");
    ASSERT_OK(Session().Redo());
    EXPECT_TRUE(last->IsNull());

    // The redo left a size of 2. Growing to 7 covers position 6 again, in another shape, and both
    // the object and its note return. Data beyond the size is therefore not dropped by the resize
    // itself.
    ASSERT_OK(array->SetDataDefinition("[7]"));
    EXPECT_EQ(ItemOf(array, 6), last);
    EXPECT_EQ(NoteOf(last), "kept");
}

TEST_F(ArrayItems, GetADataFeatureOnlyForAValueAndFollowItsUndo) {
    const QORIBmExternalIO_var array = AddArray("a", "[3]");
    const QORIBmExternalIO_var item = ItemOf(array, 2);
    const QORIBmeCoreTransientEntity_var core = CoreOf(item);
    // Reading must not create data, or merely looking at items would change the document.
    EXPECT_EQ(NoteOf(item), "");
    EXPECT_EQ(CountItemData(array), 0);

    Session().Transact([&] { Annotate(item, "mine"); });
    QORIBmeCoreEntity_var stored;
    // Without `create`, this succeeds only because setting the note has already made the data
    // feature.
    ASSERT_OK(core->GetData(stored, /*create=*/false));
    const ZUVISpecObject_var data = stored;
    EXPECT_EQ(data->GetInteger(data->GetAttrKey("Position")), 2);
    EXPECT_EQ(NoteOf(ItemOf(array, 1)), "");

    ASSERT_OK(Session().Undo());
    // After the undo the item is still there but has no data feature behind it.
    EXPECT_FALSE(core->IsConcretized());
    EXPECT_EQ(CountItemData(array), 0);
    ASSERT_OK(Session().Redo());
    // Although creation is allowed here, the call must find the feature that the redo restored. A
    // second one would leave the note behind.
    ASSERT_OK(core->GetData(stored, /*create=*/true));
    EXPECT_EQ(stored, data);
    EXPECT_EQ(NoteOf(item), "mine");

    // The data of a later item goes after, whatever its position.
    Annotate(ItemOf(array, 1), "first");
    const Stored list(array, "EntityReferenceData");
    std::vector<int> positions;
    for (const ZUVISpecObject_var& member : list.feature->ListSpecObjects(list.key)) {
        positions.push_back(member->GetInteger(member->GetAttrKey("Position")));
    }
    EXPECT_THAT(positions, ElementsAre(2, 1));
}

TEST_F(ArrayItems, ALoadBindsTheirDataAndGivesUpThatBeyondTheSize) {
    QORIBmExternalIO_var array = AddArray("a", "[4]");
    Annotate(ItemOf(array, 4), "fourth");
    Annotate(ItemOf(array, 2), "second");
    // Shrinking leaves the data of position 4 stored, so the file is saved with one entry beyond
    // the size.
    ASSERT_OK(array->SetDataDefinition("[2]"));
    SaveAndReopen();

    Objects ios;
    ASSERT_OK(QORIBmBehaviorInterface_var(Behavior())->ListIOs(ios, /*expandArrays=*/false));
    // The array is taken afresh from the reopened behavior, as its first IO.
    array = ios[1];
    EXPECT_EQ(NoteOf(ItemOf(array, 2)), "second");
    EXPECT_EQ(CountItemData(array), 2);
    // Loading alone drops nothing, so both entries are still counted. The first change afterwards,
    // though it concerns another variable, gives up the entry of position 4 and leaves that of
    // position 2.
    AddVariable("v", DataType::Boolean);
    EXPECT_EQ(CountItemData(array), 1);
}

TEST_F(ArrayItems, GoAndComeBackWithTheirArray) {
    const QORIBmExternalIO_var array = AddArray("a", "[3]");
    const QORIBmExternalIO_var item = ItemOf(array, 3);
    Annotate(item, "kept");
    // One transaction, so that a single undo restores the array together with its item and the
    // item's data.
    Session().Transact([&] { Remove(array); });
    EXPECT_TRUE(item->IsNull());
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ItemOf(array, 3), item);
    EXPECT_EQ(NoteOf(item), "kept");

    const std::size_t objects = ZUVBaseUnknown::CountInstances();
    const QORIBmExternalIO_var large = AddArray("b", "[500]");
    EXPECT_EQ(ItemsOf(large).Size(), 500);
    Remove(large);
    // The visit made 500 items. The limit leaves room for some objects that outlive the removal,
    // but not for all of the items.
    EXPECT_LT(ZUVBaseUnknown::CountInstances(), objects + 500);
}

TEST_F(ArrayItems, AHugeArrayIsCheckedWithoutMakingThem) {
    // Still below 2,147,483,647, the largest 32-bit int, so each position can be expressed.
    constexpr int kLast = 2'000'000'000;
    const QORIBmExternalIO_var array = AddArray("a", "[2000000000]", DataType::Boolean, Direction::Out);
    EXPECT_EQ(ProblemOf(Behavior()), "");

    const QORIBmExternalIO_var last = ItemOf(array, kLast);
    EXPECT_EQ(NameOf(last), "a[2000000000]");
    const QORIBmExternalIO_var first = AddGripperIO("first", DataType::Boolean, Direction::Out);
    const QORIBmExternalIO_var second = AddGripperIO("second", DataType::Boolean, Direction::Out);
    // Only Booleans can be given several sources.
    for (const auto& source : {first, second}) ASSERT_OK(source->CreateMappingTo(last));
    // The types change only once both mappings exist, because an Integer would not have accepted
    // the second one. What was allowed for a Boolean now becomes an error.
    for (const auto& io : {array, first, second}) ASSERT_OK(io->SetDataType(DataType::Integer));
    EXPECT_EQ(ProblemOf(last), Message("BMError_IO_OutputWithMultipleAssignment"));

    SaveAndReopen();
    // No item has been asked for since the reopening, so the behavior has to find the fault from
    // the stored mappings.
    EXPECT_EQ(ProblemOf(Behavior()), Message("BMError_WrongMapping"));
}

TEST_F(ArrayItems, ThoseOfAnInstanceFollowAResizeAndAreCheckedWithoutBeingMade) {
    const QORIBmExternalIO_var view = AddGripperIO("a", DataType::Boolean, Direction::In);
    ASSERT_OK(view->SetDataDefinition("[2000000000]"));
    const QORIBmExternalIO_var item = ItemOf(view, 1'000'000);
    const QORIBmExternalIO_var first = AddIO("first", DataType::Boolean, Direction::In);
    const QORIBmExternalIO_var second = AddIO("second", DataType::Boolean, Direction::In);
    for (const auto& source : {first, second}) ASSERT_OK(source->CreateMappingTo(item));
    EXPECT_EQ(ProblemOf(Behavior()), "");

    // The item at 1,000,000 goes with the smaller size, and the undo revives the same object.
    Session().Transact([&] { EXPECT_OK(view->SetDataDefinition("[2]")); });
    EXPECT_TRUE(item->IsNull());
    ASSERT_OK(Session().Undo());
    EXPECT_FALSE(item->IsNull());

    for (const auto& io : {view, first, second}) ASSERT_OK(io->SetDataType(DataType::Integer));
    SaveAndReopen();
    Objects instances;
    ASSERT_OK(QORIBmInstantiator_var(Behavior())->ListBehaviorInstances(instances));
    // The instance's message names the faulty item, found without a prior request for it after the
    // reopening.
    EXPECT_EQ(ProblemOf(instances[1]), Message("BMError_ChildInError", {"a[1000000]"}));
    EXPECT_EQ(ProblemOf(Behavior()), Message("BMError_WrongMapping")) << "an instance names no item in error";
}

TEST_F(ArrayItems, AnInstantiatedBehaviourCanBeGivenArraysAndArrayParameters) {
    AddGripperIO("io", DataType::Boolean, Direction::In);
    const QORIBmBehavior_var gripper = BehaviorOf(Session().FindProduct("Gripper"));
    const QORIBmIO_var parameter = AddParameter(AddProcedure("P", gripper), Direction::In);
    QORIBmExternalIO_var view;
    Session().Transact([&] {
        EXPECT_OK(parameter->SetDataDefinition("[3]"));
        view = AddGripperIO("a", DataType::Boolean, Direction::In);
        EXPECT_OK(view->SetDataDefinition("[2]"));
    });
    // A parameter's items can be reset too, although its behavior is instantiated.
    EXPECT_OK(QORIBmeCoreIO_var(CoreOf(parameter))->ResetArrayItems());

    const Objects items = ItemsOf(view);
    ASSERT_OK(Session().Undo());
    EXPECT_TRUE(items[2]->IsNull());
    ASSERT_OK(Session().Redo());
    // The items were first visited after the transaction, yet the redo has to give back the same
    // objects.
    EXPECT_EQ(ItemsOf(view), items);
    EXPECT_FALSE(items[2]->IsNull());
}

TEST_F(ArrayItems, AResizeFailsWhereAnInstanceLacksTheView) {
    const QORIBmExternalIO_var view = AddGripperIO("a", DataType::Boolean, Direction::In);
    QORIBmExternalIO_var definition;
    ASSERT_OK(view->GetExternalIO(definition));
    const ZUVISpecObject_var source = CoreOf(definition);
    const ZUVISpecObject_var copy = ZUVSpecObjServices::DeepCopy(source, source->GetFeatContainer());
    const QORIBmBehavior_var gripper = BehaviorOf(Session().FindProduct("Gripper"));
    // A paste gives the instances no view of the new IO.
    ASSERT_OK(QORIBmeCoreBehavior_var(CoreOf(gripper))->PasteIO(copy, PasteMode::Append, nullptr));
    // No size was ever set on this IO: the view missing in the instance is enough to make the call
    // fail, with one soft assertion.
    EXPECT_EQ(QORIBmeCoreIO_var(copy)->ResetArrayItems(), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(ArrayItems, AClientsCheckSeesEveryOne) {
    const QORIBmExternalIO_var array = AddClientIO("a", "ReservedIO");
    ASSERT_TRUE(array);

    // Two items have no third position, so the client's check finds nothing. The third item is
    // what turns the behavior's answer into an error.
    ASSERT_OK(array->SetDataDefinition("[2]"));
    EXPECT_EQ(ProblemOf(Behavior()), "");
    ASSERT_OK(array->SetDataDefinition("[3]"));
    EXPECT_EQ(ProblemOf(Behavior()), Message("BMError_WrongMapping"));
}

}  // namespace

// Ties the check to the late type that the last test passes to AddClientIO. Without it, an array
// of three would show no problem.
ZUV_EXTENSION(ThirdItemIsReserved, "ReservedIO", BOA(QORIBmEntityExternalErrors));
