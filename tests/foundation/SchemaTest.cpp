#include <cstdint>
#include <limits>
#include <set>

#include "core/entity/QORIBmeCoreEntity.h"

#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "schema/BmeKeys.h"
#include "schema/ZUVKeySetQORBmeCoreWorkspace.h"
#include "support/Fixture.h"

namespace {

class Schema : public Fixture {
protected:
    Schema() { EXPECT_OK(_document->CreateContainer("Features", "TestContainer", "ZUVFeatCont", _container)); }
    ~Schema() override { EXPECT_OK(_document->Unload()); }

    ZUVISpecAttrAccess_var Instantiate(std::string_view type, std::string_view catalog = "QORBmeCoreWorkspace.feat") {
        ZUVStartup_var startup;
        EXPECT_OK(ZUVOsmSUHandler(type, "", catalog).RetrieveSU(startup)) << type;
        return startup->Instantiate("", _container);
    }

private:
    ZUVDocument_var _document = ZUVDocument::Create("Schema", nullptr);
    ZUVIContainer_var _container;
};

TEST_F(Schema, EveryAccessorIsExportedAndFindsItsAttributeInTheCatalog) {
    const struct {
        const char *type, *attribute;
        const ZUVISpecAttrKey* (*accessor)(const ZUVISpecAttrAccess*);
    } attributes[] = {
#define QORBM_ATTRIBUTE(type, attribute) \
    {"QORBmeCore" #type, #attribute, ZUVKeySetQORBmeCoreWorkspace::GetKeyQORBmeCore##type##attribute},
#include "schema/QORBmeCoreAttributes.def"
    };
    const ZUVISpecAttrAccess_var anyFeature = Instantiate("QORBmeCoreBreak");
    std::set<const ZUVISpecAttrKey*> keys;
    for (const auto& [type, attribute, accessor] : attributes) {
        const ZUVISpecAttrKey* const key = accessor(anyFeature.Get());
        ASSERT_TRUE(key) << type << '.' << attribute;
        EXPECT_EQ(key, Instantiate(type)->GetAttrKey(attribute));
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 107u);
}

TEST_F(Schema, EveryTypeOfTheNameTableIsAStartupAndAllButTheSetsAreEntities) {
    for (std::size_t position = 1; position < BmeCoreKey::size(); ++position) {
        const ZUVUnicodeString& type = BmeCoreKey::KEYS[position];
        const bool isSet = type == "QORBmeCoreValueSet" || type == "QORBmeCoreDataSet";
        EXPECT_EQ(Instantiate(type)->IsAKindOf("QORBmeCoreEntity"), !isSet) << type;
    }
}

TEST_F(Schema, OnlyASuccessfulResolutionIsKept) {
    const auto accessor = ZUVKeySetQORBmeCoreWorkspace::GetKeyQORBmeCoreWaitCondition;
    const ZUVISpecAttrAccess_var rootSet = Instantiate("QORBmeRootSetSU", "QORBmeWorkspace.feat");
    EXPECT_NE(ZUVKeySetQORBmeWorkspace::GetKeyQORBmeRootSetWorkspace(rootSet.Get()), nullptr);
    EXPECT_EQ(accessor(nullptr), nullptr);
    EXPECT_EQ(accessor(rootSet.Get()), nullptr);

    const ZUVISpecAttrKey* const key = accessor(Instantiate("QORBmeCoreWait").Get());
    EXPECT_NE(key, nullptr);
    EXPECT_EQ(accessor(nullptr), key);
}

TEST_F(Schema, AnEntityOutsideAnyWorkspaceHasNoCounters) {
    const QORIBmeCoreEntity_var entity = Instantiate("QORBmeCoreWait");
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->GetWorkspaceCounterVersion(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(entity->GetGlobalCounterVersion(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

}  // namespace
