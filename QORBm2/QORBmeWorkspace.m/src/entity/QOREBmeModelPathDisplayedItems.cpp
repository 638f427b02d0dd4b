// What each kind of entity contributes to a model display path.

#include <string_view>
#include <utility>

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/plm/ZUVKnowledge.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/entity/QORIBmModelPathDisplayedItem.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/procedure/QORIBmProcedure.h"

namespace {

/// An item whose tag, and whether it is a root, follow from its class.
class FixedPathItem : public virtual QORIBmModelPathDisplayedItem {
public:
    HRESULT GetTypeTag(ZUVUnicodeString& tag) override {
        tag = _tag;
        return S_OK;
    }
    bool IsPathRoot() override { return _place == Place::Root; }

protected:
    enum class Place { Root, BelowRoot };

    FixedPathItem(std::string_view tag, Place place) : _tag(tag), _place(place) {}

private:
    std::string_view _tag;
    Place _place;
};

/// A behaviour goes by the name of the product object that it describes.
class QOREBmeModelPathDisplayedBehavior final : public FixedPathItem {
public:
    QOREBmeModelPathDisplayedBehavior() : FixedPathItem("{BEHAVIOR}", Place::Root) {}

    HRESULT GetDisplayedName(ZUVUnicodeString& name) override {
        const QORIBmBehavior_var behavior = this;
        QOR_EXPECT(behavior);
        ZUVBaseUnknown_var described;
        QOR_TRY(behavior->GetAssociatedObject(described));
        const ZUVIAlias_var alias = described;
        QOR_EXPECT(alias);
        if (ZUVUnicodeString title = alias->GetAlias(); !title.empty()) {
            name = std::move(title);
            return S_OK;
        }

        const ZUVIInstance_var attributes = described;
        QOR_EXPECT(attributes);
        const std::optional<ZUVUnicodeString> externalId = attributes->GetValue("PLM_ExternalID");
        QOR_EXPECT(externalId);
        name = *externalId;
        return S_OK;
    }
};

class QOREBmeModelPathDisplayedDataEntity final : public virtual QORIBmModelPathDisplayedItem {
public:
    HRESULT GetDisplayedName(ZUVUnicodeString& name) override {
        const QORIBmDataEntity_var entity = this;
        QOR_EXPECT(entity);
        QOR_TRY(entity->GetName(name));
        return S_OK;
    }

    HRESULT GetTypeTag(ZUVUnicodeString& tag) override {
        // An external IO is a kind of IO, so it comes first.
        static constexpr std::pair<std::string_view, std::string_view> kTags[] = {
            {"QORBmeExternalIO", "{IO}"}, {"QORBmeGroupIO", "{GROUP}"}, {"QORBmeTimer", "{TIMER}"},
            {"QORBmeLocalVar", "{VAR}"},  {"QORBmeConst", "{CONST}"},   {"QORBmeIO", "{PARAM}"},
            {"QORBmeForIndex", "{INDEX}"}};
        for (const auto& [lateType, kindTag] : kTags) {
            if (!IsAKindOf(lateType)) continue;
            tag = kindTag;
            break;
        }
        return S_OK;
    }

    bool IsPathRoot() override { return false; }
};

class QOREBmeModelPathDisplayedInstruction final : public FixedPathItem {
public:
    QOREBmeModelPathDisplayedInstruction() : FixedPathItem("", Place::BelowRoot) {}

    HRESULT GetDisplayedName(ZUVUnicodeString& name) override {
        if (IsAKindOf("QORBmeTopSequence")) return S_FALSE;
        const QORIBmInstruction_var instruction = this;
        QOR_EXPECT(instruction);
        QOR_TRY(instruction->GetDescription(name));
        return S_OK;
    }
};

class QOREBmeModelPathDisplayedProcedure final : public FixedPathItem {
public:
    QOREBmeModelPathDisplayedProcedure() : FixedPathItem("{TASK}", Place::BelowRoot) {}

    HRESULT GetDisplayedName(ZUVUnicodeString& name) override {
        if (IsAKindOf("QORBmeScenarioProcedure")) return S_FALSE;
        const QORIBmProcedure_var procedure = this;
        QOR_EXPECT(procedure);
        QOR_TRY(procedure->GetName(name));
        return S_OK;
    }
};

class QOREBmeModelPathDisplayedScenario final : public FixedPathItem {
public:
    QOREBmeModelPathDisplayedScenario() : FixedPathItem("{SCENARIO}", Place::Root) {}

    HRESULT GetDisplayedName(ZUVUnicodeString& name) override {
        const ZUVIAlias_var alias = this;
        QOR_EXPECT(alias);
        name = alias->GetAlias();
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeModelPathDisplayedBehavior, "QORBmeBehavior", BOA(QORIBmModelPathDisplayedItem));
ZUV_EXTENSION(QOREBmeModelPathDisplayedDataEntity,
              ZUVLateTypes("QORBmeLocalVar", "QORBmeConst", "QORBmeIO", "QORBmeExternalIO", "QORBmeGroupIO",
                           "QORBmeTimer", "QORBmeForIndex"),
              BOA(QORIBmModelPathDisplayedItem));
ZUV_EXTENSION(QOREBmeModelPathDisplayedInstruction, "QORBmeInstruction", BOA(QORIBmModelPathDisplayedItem));
ZUV_EXTENSION(QOREBmeModelPathDisplayedProcedure, "QORBmeProcedure", BOA(QORIBmModelPathDisplayedItem));
ZUV_EXTENSION(QOREBmeModelPathDisplayedScenario, "QORBmeScenario", BOA(QORIBmModelPathDisplayedItem));
