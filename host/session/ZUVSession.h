#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/manufacturing/WUNIPLMRMResourceAttributes.h"
#include "host/manufacturing/ZUVManufacturingExport.h"
#include "host/plm/ZUVPLMNavigation.h"

struct ZUVFileError;
ZUV_FORWARD(ZUVISimRepManager);

/// The front door of the host. A process has one session at a time; closing it frees everything that it holds, and a
/// handle that outlives it reports `IsNull`.
///
///     ZUVSession session;
///     const QORIBmBehavioral_var robot = session.CreateProduct("Robot");
///     session.Transact([&] { robot->GetBehavior(behavior, true, 0); });
///     session.Save("cell");
class ZUV_MANUFACTURING_EXPORT ZUVSession {
public:
    enum class LoadScope { Everything, StructureOnly };

    ZUVSession();
    ZUVSession(const ZUVSession&) = delete;
    ZUVSession& operator=(const ZUVSession&) = delete;
    ~ZUVSession();

    /// A product without behaviour.
    ZUVIPLMNavReference_var CreateProduct(std::string_view name, WUNResourceType type = WUNResourceType::Robot);
    /// A behaviour library with its empty representation.
    ZUVIPLMNavReference_var CreateLibrary(std::string_view name);
    /// The manager of a new simulation, of a product if one is given.
    ZUVISimRepManager_var CreateSimulation(std::string_view name, const ZUVIPLMNavReference_var& product = nullptr);
    /// Places `child` in `father`. Empty when that would make a product contain itself.
    ZUVIPLMNavInstance_var AddInstance(const ZUVIPLMNavReference_var& father, const ZUVIPLMNavReference_var& child,
                                       std::string_view name);
    /// Removes an instance, the instance of an occurrence, or a representation; E_INVALIDARG for anything else.
    HRESULT Remove(const ZUVBaseUnknown_var& object);

    /// The first product or library of that name, or nothing.
    ZUVIPLMNavReference_var FindProduct(std::string_view name) const;
    /// The occurrence that a product's name and instance names lead to, as in "Cell/Robot.1/Gripper.1", or nothing.
    ZUVIPLMNavOccurrence_var FindOccurrence(std::string_view path) const;
    /// The manager of the first simulation of that name, which is loaded if need be; nothing when there is none.
    ZUVISimRepManager_var FindSimulation(std::string_view name);

    /// Makes the changes one step of the history; an exception takes them back. A change outside a transaction drops
    /// the history.
    void Transact(const std::function<void()>& changes);
    /// S_FALSE when there is no step to undo.
    HRESULT Undo();
    /// S_FALSE when there is no step to redo.
    HRESULT Redo();

    /// Writes the product structure and each representation, a file each, into a folder.
    HRESULT Save(const std::string& folder);
    /// Reads a saved folder into a session that is still empty. After a failure it is empty still.
    HRESULT Open(const std::string& folder, LoadScope scope = LoadScope::Everything);
    /// Takes a representation, the one that holds a feature, or all those of a product out of memory, with the history.
    /// Their content is kept aside for `Load` and `Save`; meanwhile links into them read "not loaded".
    HRESULT Unload(const ZUVBaseUnknown_var& object);
    /// Loads a representation, or all those of a product.
    HRESULT Load(const ZUVBaseUnknown_var& object);
    /// Why the last `Save`, `Open` or `Load` failed; for a refused file, its name and line come first.
    const std::string& GetLastError() const { return _lastError; }

private:
    HRESULT Conclude(HRESULT result, const ZUVFileError& error);

    std::string _lastError;
};
