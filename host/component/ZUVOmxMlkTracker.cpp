#include "host/component/ZUVOmxMlkTracker.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "host/component/ZUVMetaClass.h"

namespace {

struct Registrations {
    std::mutex guard;
    std::vector<ZUVOmxMlkTracker::Registration> entries;
};

// Never destroyed: a class may count an object built while the process ends.
Registrations& TheRegistrations() {
    static auto* const registrations = new Registrations;
    return *registrations;
}

}  // namespace

HRESULT ZUVOmxMlkTracker::Register(ZUVOmxMlkRecord& record, const ZUVMetaClass& type, std::string_view module,
                                   const ZUVOmxMlkFunctions& functions) {
    Registrations& registrations = TheRegistrations();
    const std::scoped_lock lock(registrations.guard);
    const bool known = std::ranges::any_of(registrations.entries, [&](const Registration& entry) {
        return entry.record == &record || (entry.type == &type && entry.module == module);
    });
    if (known) return S_FALSE;
    registrations.entries.push_back({&record, &type, ZUVString(module), functions});
    return S_OK;
}

ZUVOmxMlkRecord* ZUVOmxMlkTracker::Find(std::string_view module, std::string_view typeName) {
    Registrations& registrations = TheRegistrations();
    const std::scoped_lock lock(registrations.guard);
    for (const Registration& entry : registrations.entries) {
        if (entry.module == module && entry.type->IsA() == typeName) return entry.record;
    }
    return nullptr;
}

std::vector<ZUVOmxMlkTracker::Registration> ZUVOmxMlkTracker::List(std::string_view module) {
    Registrations& registrations = TheRegistrations();
    const std::scoped_lock lock(registrations.guard);
    std::vector<Registration> found;
    std::ranges::copy_if(registrations.entries, std::back_inserter(found),
                         [&](const Registration& entry) { return entry.module == module; });
    return found;
}
