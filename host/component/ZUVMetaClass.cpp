#include "host/component/ZUVMetaClass.h"

#include <typeindex>

namespace {

struct Tables {
    std::unordered_map<std::string_view, std::unique_ptr<ZUVMetaClass>> types;  ///< Keyed by the type's own name.
    std::unordered_map<std::type_index, const ZUVMetaClass*> classes;
    std::unordered_map<ZUVString, IID> interfaces;
    bool hasResolutions = false;
};

// Never destroyed: static components of any library may ask for their type until the process ends.
Tables& TheTables() {
    static auto* const tables = new Tables;
    return *tables;
}

ZUVMetaClass& FindOrAddType(std::string_view name) {
    auto& types = TheTables().types;
    if (const auto found = types.find(name); found != types.end()) return *found->second;
    auto type = std::make_unique<ZUVMetaClass>(name);
    const std::string_view key = type->IsA();
    return *types.emplace(key, std::move(type)).first->second;
}

}  // namespace

bool ZUVMetaClass::IsAKindOf(std::string_view typeName) const {
    for (const ZUVMetaClass* type = this; type; type = type->_super) {
        if (type->_name == typeName) return true;
    }
    return false;
}

const ZUVBinding* ZUVMetaClass::Resolve(const IID& iid) const {
    const auto [known, isNew] = _resolved.try_emplace(iid);
    const ZUVBinding*& resolved = known->second;
    for (const ZUVMetaClass* type = this; isNew && type && !resolved; type = type->_super) {
        for (const auto& binding : type->_bindings) {
            if (binding->iid == iid) resolved = binding.get();
        }
    }

    TheTables().hasResolutions = true;
    if (!_recent) _recent = std::make_unique<decltype(_recent)::element_type>();
    (*_recent)[SlotOf(iid)] = {iid, resolved};
    return resolved;
}

HRESULT ZUVDictionary::DefineType(std::string_view name, std::string_view superName) {
    ZUVMetaClass& type = FindOrAddType(name);
    const ZUVMetaClass* const super = superName.empty() ? nullptr : &FindOrAddType(superName);
    if (type._super == super) return S_OK;
    if (super && super->IsAKindOf(name)) return E_INVALIDARG;
    type._super = super;
    ForgetResolutions();
    return S_OK;
}

const ZUVMetaClass& ZUVDictionary::TypeNamed(std::string_view name) { return FindOrAddType(name); }

const ZUVMetaClass* ZUVDictionary::FindType(std::string_view name) {
    const auto found = TheTables().types.find(name);
    return found == TheTables().types.end() ? nullptr : found->second.get();
}

std::optional<IID> ZUVDictionary::FindInterfaceId(std::string_view interfaceName) {
    const auto found = TheTables().interfaces.find(interfaceName);
    return found == TheTables().interfaces.end() ? std::nullopt : std::optional(found->second);
}

void ZUVDictionary::Bind(std::string_view typeName, const ZUVBinding& binding) {
    FindOrAddType(typeName)._bindings.push_back(std::make_unique<ZUVBinding>(binding));
    TheTables().interfaces.emplace(binding.interfaceName, binding.iid);
    ForgetResolutions();
}

void ZUVDictionary::RegisterClass(const std::type_info& cppClass, std::string_view typeName) {
    TheTables().classes[cppClass] = &FindOrAddType(typeName);
}

const ZUVMetaClass& ZUVDictionary::TypeOfClass(const std::type_info& cppClass) {
    const auto found = TheTables().classes.find(cppClass);
    return found == TheTables().classes.end() ? FindOrAddType("ZUVBaseUnknown") : *found->second;
}

void ZUVDictionary::RegisterCreator(std::string_view typeName, ZUVFactory create) {
    FindOrAddType(typeName)._create = create;
}

ZUVBaseUnknown_var ZUVDictionary::Instantiate(std::string_view typeName) {
    const ZUVMetaClass* const type = FindType(typeName);
    if (!type || !type->_create) return nullptr;
    return ZUVBaseUnknown_var::Adopt(type->_create());
}

void ZUVDictionary::ForgetResolutions() {
    if (!std::exchange(TheTables().hasResolutions, false)) return;
    for (auto& [name, type] : TheTables().types) {
        type->_resolved.clear();
        type->_recent.reset();
    }
}
