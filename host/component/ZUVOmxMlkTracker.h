#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

class ZUVBaseUnknown;
class ZUVMetaClass;

/// What the tracker installs on a tracked class to hear of its objects. Each operation does nothing unless overridden.
class ZUVOmxMlkHook {
public:
    virtual ~ZUVOmxMlkHook() = default;
    /// An object was built; `counter` is the class's count of constructions, this one included.
    virtual void OnConstruction(const ZUVBaseUnknown* /*object*/, std::uint32_t /*counter*/) {}
    /// An object is being destroyed; the call comes from its own destructor.
    virtual void OnDestruction(const ZUVBaseUnknown* /*object*/) {}
};

/// What a tracked class keeps for the tracker: how many objects it has built, and the hook that the tracker installed.
/// Destruction does not lower the count, so its value is the serial number of the newest object.
class ZUVOmxMlkRecord {
public:
    std::uint32_t GetCounter() const noexcept { return _counter.load(); }

    /// Counts a construction and tells the hook, with the new count, which it also answers.
    std::uint32_t CountConstruction(const ZUVBaseUnknown* object) {
        const std::uint32_t counter = _counter.fetch_add(1) + 1;
        if (_hook) _hook->OnConstruction(object, counter);
        return counter;
    }
    void TellDestruction(const ZUVBaseUnknown* object) {
        if (_hook) _hook->OnDestruction(object);
    }

    /// Null takes the hook away. The hook is not owned: it stays until it is replaced or taken away.
    void SetHook(ZUVOmxMlkHook* hook) noexcept { _hook = hook; }

private:
    std::atomic<std::uint32_t> _counter{0};
    ZUVOmxMlkHook* _hook = nullptr;
};

/// What a class lends the tracker to look into its objects; each member may be null.
struct ZUVOmxMlkFunctions {
    /// A text that names an object in a report; null when the type's name serves.
    ZUVString (*describe)(const ZUVBaseUnknown& object) = nullptr;
};

/// The process's memory-leak tracker: the classes that count their objects, each under the module that registered it.
class ZUV_HOST_EXPORT ZUVOmxMlkTracker {
public:
    struct Registration {
        ZUVOmxMlkRecord* record;
        const ZUVMetaClass* type;
        ZUVString module;
        ZUVOmxMlkFunctions functions;
    };

    /// Enters a class's record, which must live as long as the process. S_FALSE, and nothing changes, when the record
    /// or the class of that module is already entered.
    static HRESULT Register(ZUVOmxMlkRecord& record, const ZUVMetaClass& type, std::string_view module,
                            const ZUVOmxMlkFunctions& functions);
    /// The record of a class, by the name of its type; null when that module has not registered it.
    static ZUVOmxMlkRecord* Find(std::string_view module, std::string_view typeName);
    /// The registrations of a module, in the order in which they were made.
    static std::vector<Registration> List(std::string_view module);
};
