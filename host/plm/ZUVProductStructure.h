#pragma once

#include <map>

#include "host/base/ZUVExport.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/plm/ZUVPLMComponents.h"

/// The PLM components of the session. Every edit can be undone and is told to the modeler's listeners.
class ZUV_HOST_EXPORT ZUVProductStructure final : private ZUVLinkResolver {
public:
    static ZUVProductStructure& Get();

    ZUVPLMReference_var CreateReference(std::string_view name, ZUVPLMReference::Kind kind, int resourceCode = 0,
                                        ZUVPLMReference_var simulatedProduct = nullptr);
    /// Empty unless both are live products, and the child does not contain the father.
    ZUVPLMInstance_var CreateInstance(std::string_view name, const ZUVPLMReference_var& father,
                                      const ZUVPLMReference_var& child);
    /// An attached, loaded and empty representation, named after its owner when no name is given. Empty unless the
    /// owner is alive.
    ZUVPLMRepReference_var CreateRepresentation(const ZUVPLMReference_var& owner, ZUVPLMRepRole role,
                                                std::string_view name = {});
    void Remove(ZUVPLMInstance& instance);
    void Remove(ZUVPLMRepReference& representation);

    /// The component of that number, which may be a removed one; empty when it is gone for good.
    ZUVPLMComponent_var Find(ZUVPLMSerial serial) const;
    /// The live components that are a `T`, in creation order.
    template <class T>
    std::vector<ZUVHandle<T>> List() const {
        std::vector<ZUVHandle<T>> list;
        for (const auto& [serial, component] : _components) {
            if (ZUVHandle<T> member = component; member && !component->IsNull()) list.push_back(std::move(member));
        }
        return list;
    }

    /// Writes the file of each representation, and last that of the structure.
    HRESULT Save(const ZUVUnicodeString& folder, ZUVFileError& error) const;
    /// Reads what `Save` wrote into an empty structure, leaving the representations to be loaded. A failure leaves
    /// the structure empty.
    HRESULT Open(const ZUVUnicodeString& folder, ZUVFileError& error);
    /// Deletes every component, and tells no listener.
    void Clear();

private:
    friend class ZUVPLMComponent;
    friend class ZUVProductStructureReader;

    ZUVProductStructure() { Install(this); }

    ZUVBaseUnknown_var FindComponent(std::string_view identifier) const override;
    ZUVBaseUnknown_var GetAggregatingReference(const ZUVBaseUnknown_var& instance) const override;

    static bool CanPlace(const ZUVPLMReference_var& father, const ZUVPLMReference_var& child);

    template <class T, class... Arguments>
    ZUVHandle<T> Add(ZUVPLMIdentity identity, Arguments&&... arguments) {
        const ZUVPLMSerial serial = identity.serial;
        ZUVHandle<T> component = ZUVMake<T>(std::move(identity), std::forward<Arguments>(arguments)...);
        _components.emplace(serial, component);
        return component;
    }
    template <class T, class... Arguments>
    ZUVHandle<T> Create(std::string_view name, Arguments&&... arguments);
    void Forget(const ZUVPLMComponent& component) { _components.erase(component.GetIdentity().serial); }

    std::map<ZUVPLMSerial, ZUVPLMComponent_var> _components;
    ZUVPLMSerial _nextSerial = 1;
};
