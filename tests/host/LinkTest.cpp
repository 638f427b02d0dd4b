/*
 * Follows a link from one feature to another while its target is unloaded, parsed again, removed
 * or brought back by undo. The fixture is itself the resolver that turns a component's name into a
 * component, and it stays installed for as long as a test runs. A test sets a link, changes the
 * documents or components around it, then reads the link's status going forward and the features
 * pointing at the target going backward. The member that receives the link's object is shared by
 * these reads, so it holds the answer of the latest one.
 */
#include <map>

#include "FeatureFixture.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/feature/link/ZUVOmbUniversalLink.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A PLM component or, with a container, an object of that container.
class NamedLinkable final : public ZUVLinkableObjectImplementation {
public:
    NamedLinkable(std::string_view name, ZUVIContainer_var container) : _name(name), _container(std::move(container)) {}

    // The bytes of the name are the whole identifier, so another instance with the same name can
    // stand for the same object. The container test relies on this after a reload.
    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) override {
        identifier.assign(_name.begin(), _name.end());
        return S_OK;
    }
    ZUVIContainer_var GetStorageContainer() override { return _container; }

private:
    std::string _name;
    ZUVIContainer_var _container;
};

/// A container with the one member "front", which is made when it is first listed.
class FrontLister final : public ZUVContainerAdhesion {
public:
    // Passing this as the container lets the member name its storage. A repeated call makes a new
    // object, and the counter tells one listing from several.
    int ListMembersHere(std::string_view, ZUVListValZUVBaseUnknown_var& members) override {
        ++listings;
        members = {ZUVMake<NamedLinkable>("front", this)};
        return 1;
    }

    int listings = 0;
};

class LinkTest : public FeatureFixture, private ZUVLinkResolver {
protected:
    // The member initialisers have run by now, so the document "other" exists before the resolver
    // is installed, and the map is full before the resolver can be asked.
    LinkTest() {
        for (const char* name : {"main", "other", "other.1", "Robot.1", "Robot.2"}) {
            components[name] = ZUVMake<NamedLinkable>(name, nullptr);
        }
        Install(this);
    }
    // A destructor's body runs before the members are destroyed, so the resolver is taken away
    // while its map still exists.
    ~LinkTest() override { Install(nullptr); }

    // The status is derived from the result code of the read, so a failed read is an answer to
    // compare and not a test failure.
    static ZUVLinkStatus Read(const Feature& source, ZUVBaseUnknown_var& object) {
        return ZUVOmbLinkStatusServices::GetLinkStatusFromRc(source->GetExternalLink(Key("Link"), object));
    }

    // The type narrows the answer: in the index test an empty type finds "older" and "newer", and
    // "WatchedNode" finds only "older".
    static Names PointingAt(const ZUVBaseUnknown_var& object, std::string_view lateType = {}) {
        ZUVListValZUVBaseUnknown_var pointing;
        EXPECT_OK(ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(object, pointing,
                                                                              ZUVOmbFilterOnInverseLink(lateType)));
        return NamesOf(pointing);
    }

    // The text is taken first because a later Parse rebuilds the document from it. Used as an
    // argument of Parse, this finishes before Parse starts, so the old document is unloaded by the
    // time the new one is read.
    static std::string SaveAndUnload(const ZUVDocument_var& open) {
        const std::string text = open->Dump();
        EXPECT_OK(open->Unload());
        return text;
    }

    std::map<std::string, ZUVBaseUnknown_var, std::less<>> components;
    ZUVDocument_var other = NewDocument("other");
    ZUVBaseUnknown_var object;

private:
    // The map's std::less<> allows a lookup by string_view without building a string. Null for an
    // unknown name is what a link into "other" meets once that entry is erased.
    ZUVBaseUnknown_var FindComponent(std::string_view identifier) const override {
        const auto found = components.find(identifier);
        return found == components.end() ? nullptr : found->second;
    }
    ZUVBaseUnknown_var GetAggregatingReference(const ZUVBaseUnknown_var&) const override { return nullptr; }
};

}  // namespace

ZUV_COMPONENT(NamedLinkable, "ZUVBaseUnknown", ZUVILinkableObject);
// "FrontCont" is the type with which the container test creates its container, and the cast to
// FrontLister there depends on it.
ZUV_EXTENSION(FrontLister, "FrontCont", BOA(ZUVIContainer));

TEST_F(LinkTest, ALinkGoesFromObjectToNotLoadedToObjectToBroken) {
    const Feature source = New("source");
    ASSERT_OK(source->SetExternalLink(Key("Link"), NewIn(other, "target")));
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::Resolved);
    EXPECT_EQ(object, FindIn(other, "target"));

    const std::string saved = SaveAndUnload(other);
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::NotLoaded);
    EXPECT_FALSE(object);

    // The link is not set again after the reload, so it has to find the target in the parsed
    // document by itself.
    other = Parse("other", saved);
    const Feature target = FindIn(other, "target");
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::Resolved);
    EXPECT_EQ(object, target);
    EXPECT_THAT(PointingAt(target), ElementsAre("source"));

    Transact([&] { Remove(target); });
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::TargetMissing);
    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::Resolved);

    // This removal is outside a transaction, and the text saved next no longer holds the target.
    // "stranger" is made afterwards and must not be taken for it.
    Remove(target);
    other = Parse("other", SaveAndUnload(other));
    NewIn(other, "stranger");
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::TargetMissing);

    // An unloaded document means NotLoaded only while the resolver knows its component. With the
    // component gone too, the answer becomes RepresentationMissing.
    SaveAndUnload(other);
    components.erase("other");
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::RepresentationMissing);
}

TEST_F(LinkTest, ARemovedDocumentTakesItsFeaturesAlongAndBringsThemBack) {
    const Feature source = New("source");
    const Feature target = NewIn(other, "target");
    const Feature gone = NewIn(other, "gone");
    source->SetExternalLink(Key("Link"), target);
    target->SetExternalLink(Key("Link"), source);
    // This has a transaction of its own, so the single undo below reverses only the document's
    // removal and "gone" stays null.
    Transact([&] { Remove(gone); });

    Transact([&] { ZUVHistory::RemoveComponent(other); });
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::RepresentationMissing);
    EXPECT_THAT(PointingAt(source), IsEmpty());
    EXPECT_EQ(other->Save("never written"), E_ACCESSDENIED);

    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::Resolved);
    EXPECT_THAT(PointingAt(source), ElementsAre("target"));
    EXPECT_TRUE(gone->IsNull());
}

TEST_F(LinkTest, TheInverseIndexFollowsUndoSkipsRemovedFeaturesAndIgnoresOwnership) {
    const Feature target = NewChild(New("father"), "target");
    const Feature older = New("older", "WatchedNode");
    const Feature newer = NewIn(other, "newer");
    // Two entries for one target name "newer" once. "older" comes first although its link is set
    // last, and the father, which merely owns the target, is not listed.
    newer->SetExternalLink(Key("Links"), target);
    newer->SetExternalLink(Key("Links"), target);
    older->SetSpecObject(Key("Friend"), target);
    EXPECT_THAT(PointingAt(target), ElementsAre("older", "newer"));
    EXPECT_THAT(PointingAt(target, "WatchedNode"), ElementsAre("older"));

    // One of the two equal entries goes; the other keeps "newer" in the index until Unset takes
    // it.
    Transact([&] {
        Remove(older);
        newer->RemoveAt(Key("Links"), 1);
    });
    EXPECT_THAT(PointingAt(target), ElementsAre("newer"));
    Transact([&] { newer->Unset(Key("Links")); });
    EXPECT_THAT(PointingAt(target), IsEmpty());

    // One undo for each transaction: the first gives back the remaining entry, the second the
    // other entry and "older".
    ASSERT_OK(ZUVHistory::Undo());
    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_THAT(PointingAt(target), ElementsAre("older", "newer"));
    ASSERT_OK(other->Unload());
    EXPECT_THAT(PointingAt(target), ElementsAre("older"));
}

TEST_F(LinkTest, ALinkIntoAContainerIsResolvedThroughOneListing) {
    ZUVIContainer_var fronts;
    ASSERT_OK(other->CreateContainer("Fronts", "FrontCont", "", fronts));
    // The container is looked up at each call because parsing replaces the document, and with it
    // the FrontLister, whose count starts again at 0.
    const auto listings = [&] { return dynamic_cast<FrontLister&>(*other->FindContainer("Fronts")).listings; };
    const Feature source = New("source");
    const Feature astray = New("astray");
    ASSERT_OK(source->SetExternalLink(Key("Link"), ZUVMake<NamedLinkable>("front", fronts)));
    ASSERT_OK(astray->SetExternalLink(Key("Link"), ZUVMake<NamedLinkable>("never listed", fronts)));
    // The link was given the live object, so reading it needs no listing.
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::Resolved);
    EXPECT_EQ(listings(), 0);

    other = Parse("other", SaveAndUnload(other));
    // Two misses and a hit must cost one listing in all, so a name that is not a member may not
    // cause another.
    EXPECT_EQ(Read(astray, object), ZUVLinkStatus::TargetMissing);
    EXPECT_EQ(Read(astray, object), ZUVLinkStatus::TargetMissing);
    ASSERT_EQ(Read(source, object), ZUVLinkStatus::Resolved);
    EXPECT_EQ(ZUVDocument::Of(object), other);
    EXPECT_THAT(PointingAt(object), ElementsAre("source"));
    EXPECT_EQ(listings(), 1);
}

TEST_F(LinkTest, AUniversalLinkKeepsItsPathAndMakesARelationBothWays) {
    using Browse = ZUVOmbRelationalBrowseServices;
    const Feature target = NewIn(other, "target");
    // The links made here differ in their path alone, as "other.1" and the target stay the same.
    const auto linkThrough = [&](const ZUVListValZUVBaseUnknown_var& path) {
        ZUVIOmbUniversalLink_var link;
        EXPECT_OK(ZUVOmbUniversalLinkFactory::Create(path, components["other.1"], target, link));
        return link;
    };
    ASSERT_OK(New("source")->SetExternalLink(Key("Link"), *linkThrough({components["Robot.1"]})));
    // The source is read back from its text, so the descriptor below shows what survived saving.
    // The target's document stays loaded.
    document = Parse("main", SaveAndUnload(document));
    const Feature source = FindIn(document, "source");

    const auto descriptor = ZUVSpecLinkServices::GetVODescriptor(source, "Link");
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->GetConcreteObject(), target);
    EXPECT_TRUE(ZUVIOmbUniversalLinkIntrospector_var(linkThrough({components["Robot.1"]}))->Designates(descriptor));
    EXPECT_FALSE(ZUVIOmbUniversalLinkIntrospector_var(linkThrough({components["Robot.2"]}))->Designates(descriptor));
    EXPECT_FALSE(ZUVIOmbUniversalLinkIntrospector_var(linkThrough({}))->Designates(descriptor));

    const ZUVOmbRelationsFilter uses("Uses");
    // The same relation must be found from the component that holds the source and from the one
    // that holds the target.
    for (const auto& snapshot : {Browse::GetRelationsSnapshot(components["main"], uses),
                                 Browse::GetInverseRelationsSnapshot(components["other"], uses)}) {
        ASSERT_EQ(snapshot.size(), 1u);
        // It starts at a value that is not expected, so a call that leaves it untouched fails the
        // check.
        ZUVRelationStatus status = ZUVRelationStatus::NotLoaded;
        EXPECT_OK(snapshot[0]->GetStatus(status));
        EXPECT_EQ(status, ZUVRelationStatus::Resolved);
        EXPECT_THAT(snapshot[0]->GetObjects(), ElementsAre(source));
        EXPECT_THAT(snapshot[0]->GetComponents(),
                    ElementsAre(components["Robot.1"], components["other.1"], components["other"]));
    }
    EXPECT_THAT(Browse::GetInverseRelationsSnapshot(components["main"], uses), IsEmpty());
    EXPECT_THAT(Browse::GetRelationsSnapshot(components["main"], ZUVOmbRelationsFilter("Owns")), IsEmpty());

    SaveAndUnload(other);
    ZUVRelationStatus status = ZUVRelationStatus::Resolved;
    EXPECT_OK(Browse::GetRelationsSnapshot(components["main"], uses).at(0)->GetStatus(status));
    EXPECT_EQ(status, ZUVRelationStatus::NotLoaded);
    // "other" is still unloaded, yet the answer is PathBroken: a missing step in the path outranks
    // a target that is not loaded.
    ZUVHistory::RemoveComponent(components["Robot.1"]);
    EXPECT_EQ(Read(source, object), ZUVLinkStatus::PathBroken);
}
