/*
 * Supplies feature tests with a fresh document, short helpers and a journal of the events that
 * features fire. The constructor opens the catalog, makes the document "main" and then empties the
 * journal, so a test starts without events from the set-up. The helpers that make features put
 * them in a document's container "Nodes". The journal and the subscription that fills it are
 * static and shared by the tests, whereas the document and the count of instances belong to one
 * fixture object.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/component/ZUVObject.h"
#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/catalog/ZUVFmCatalogFacade.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/feature/undo/ZUVHistory.h"
#include "support/Fixture.h"

/// A document "main" with one feature container, and a catalog with every kind of attribute. Fails when a component
/// outlives the documents.
class FeatureFixture : public Fixture {
protected:
    using Feature = ZUVISpecObject_var;
    using Names = std::vector<std::string>;

    static constexpr std::string_view kCatalog = "Nodes.feat";

    FeatureFixture() {
        OpenCatalog();
        document = NewDocument("main");
        Journal().clear();
    }

    ~FeatureFixture() override {
        // The fixture's own handle goes first, then whichever of the three documents is still open
        // is unloaded, and only then are instances counted. Features held by locals of a test body
        // are gone by now, since the body ends before the fixture is destroyed.
        document = nullptr;
        for (const std::string_view id :
             {std::string_view("main"), std::string_view("other"), ZUVDocument::kClipboardId}) {
            if (ZUVDocument* const open = ZUVDocument::Find(id)) open->Unload();
        }
        EXPECT_EQ(ZUVBaseUnknown::CountInstances(), _instancesBefore) << "components have leaked";
    }

    /// What happened, in order: the name of the feature of each feature event, and whatever a test adds.
    static Names& Journal() {
        static Names journal;
        return journal;
    }
    // Empties the journal as it reads it, so the next call returns just what came after this one.
    static Names TakeJournal() { return std::exchange(Journal(), {}); }

    static const ZUVISpecAttrKey* Key(std::string_view name) {
        return ZUVFeatureCatalog::Open(kCatalog)->FindType("Node")->FindKey(name);
    }

    static ZUVDocument_var NewDocument(std::string_view id) {
        const ZUVDocument_var created = ZUVDocument::Create(id, nullptr);
        ZUVIContainer_var container;
        EXPECT_OK(created->CreateContainer("Nodes", "NodeCont", "ZUVFeatCont", container));
        return created;
    }

    static ZUVDocument_var Parse(std::string_view id, std::string_view text) {
        ZUVDocument_var loaded;
        ZUVFileError error;
        EXPECT_OK(ZUVDocument::Parse("saved", text, id, nullptr, loaded, error)) << error.Describe();
        return loaded;
    }

    // The startup is looked up by the name of the type and then builds the feature. Outside a
    // transaction this cannot be undone and drops the history.
    static Feature NewIn(const ZUVDocument_var& home, std::string_view name, std::string_view type = "Node") {
        ZUVStartup_var startup;
        EXPECT_OK(ZUVOsmSUHandler(type, "", kCatalog).RetrieveSU(startup));
        return startup->Instantiate(name, home->FindContainer("Nodes"));
    }
    Feature New(std::string_view name, std::string_view type = "Node") const { return NewIn(document, name, type); }

    // The child is made without a father and then appended to the list, which makes two changes
    // and two events, one naming the child and one the father.
    Feature NewChild(const Feature& father, std::string_view name) const {
        const Feature child = New(name);
        EXPECT_OK(father->SetSpecObject(Key("Children"), child));
        return child;
    }

    // Gives the first member with that name, or an empty handle if there is none.
    static Feature FindIn(const ZUVDocument_var& home, std::string_view name) {
        for (const Feature feature : home->FindContainer("Nodes")->ListMembers("ZUVISpecObject")) {
            if (feature->GetName() == name) return feature;
        }
        return nullptr;
    }

    /// "-" stands for an empty handle.
    static Names NamesOf(const auto& features) {
        Names names;
        for (const auto& each : features) names.push_back(each ? Feature(each)->GetName().Bytes() : "-");
        return names;
    }

    static void Remove(const ZUVBaseUnknown_var& object) { LifeCycleObject_var(object)->remove(); }

    // An ASSERT that fails inside changes merely returns from it, so the commit still happens. An
    // exception skips the commit, and the transaction then aborts.
    static void Transact(const std::function<void()>& changes) {
        ZUVTransaction transaction;
        changes();
        EXPECT_OK(transaction.Commit());
    }

    ZUVDocument_var document;

private:
    // The catalog and the subscription outlive a fixture, so this does its work once; a second
    // subscription would enter each event twice. ASSERT macros need a function that returns void,
    // which a constructor is not.
    static void OpenCatalog() {
        if (ZUVFeatureCatalog::Open(kCatalog)) return;
        ZUVFileError error;
        ASSERT_TRUE(ZUVFeatureCatalog::Define(kCatalog, R"(
            type Node
                Text text
                Count integer
                Ratio real
                Flag boolean
                Texts text[]
                Counts integer[]
                Ratios real[]
                Child owning
                Children owning[]
                Friend referring
                Friends referring[]
                Link link Uses
                Links link[]
            type WatchedNode : Node
            type WideNode : Node
                Extra1 integer
                Extra2 integer
                Extra3 integer
                Extra4 integer
            type Stranger
                Number integer
                Amount integer
            type NodeRoot : ZUVCbiRootSet)",
                                              error))
            << error.Describe();

        ZUVFmCredentials credentials;
        ASSERT_OK(credentials.RegisterAsApplicationBasedOn(ZUVFmFeatureModelerID, "Tests"));
        ASSERT_OK(ZUVFmCredentialsServices::RegisterQVCatalog(credentials, "Nodes"));
        ZUVFmCatalogFacade facade(credentials);
        ASSERT_OK(facade.BindTo(kCatalog));
        ASSERT_OK(facade.Subscribe([](ZUVFmEvent& event) {
            // One event can carry several features, handed out until Next gives an empty handle.
            // Even a removed feature must still know its container here.
            while (const Feature feature = event.Next()) {
                EXPECT_TRUE(feature->GetFeatContainer());
                Journal().push_back(feature->GetName().Bytes());
            }
        }));
    }

    // Initialised before the constructor's body runs, hence before the document exists.
    std::size_t _instancesBefore = ZUVBaseUnknown::CountInstances();
};
