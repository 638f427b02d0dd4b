#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

/// Builds an object of a registered class, which the caller owns.
using ZUVFactory = ZUVBaseUnknown* (*)();

/// Tells, at every query, whether a component offers an interface.
using ZUVCondition = bool (*)(ZUVBaseUnknown* component);

/// How the components of a type answer one interface.
struct ZUVBinding {
    IID iid;
    std::string_view interfaceName;
    void* (*cast)(ZUVBaseUnknown& provider) = nullptr;
    ZUVCondition condition = nullptr;
    ZUVFactory create = nullptr;              ///< Null when the implementation object answers by itself.
    const ZUVMetaClass* extension = nullptr;  ///< The class that `create` builds.
};

/// A type of component: a late type or a registered class. It lives as long as the process.
class ZUV_HOST_EXPORT ZUVMetaClass {
public:
    explicit ZUVMetaClass(std::string_view name) : _name(name) {}

    const ZUVString& IsA() const { return _name; }
    /// Null for a root, and for a type that was extended but never defined.
    const ZUVMetaClass* GetSuperClass() const { return _super; }
    bool IsAKindOf(std::string_view typeName) const;

    /// The binding of the most derived type that has one, or null.
    const ZUVBinding* FindBinding(const IID& iid) const {
        if (_recent) {
            if (const Resolution& recent = (*_recent)[SlotOf(iid)]; recent.iid == iid) return recent.binding;
        }
        return Resolve(iid);
    }

private:
    friend class ZUVDictionary;

    struct Resolution {
        IID iid;
        const ZUVBinding* binding = nullptr;
    };

    struct HashIID {
        std::size_t operator()(const IID& iid) const noexcept { return static_cast<std::size_t>(iid.high); }
    };

    static constexpr int kSlotBits = 8;

    static std::size_t SlotOf(const IID& iid) { return iid.high * 0x9E3779B97F4A7C15 >> (64 - kSlotBits); }
    const ZUVBinding* Resolve(const IID& iid) const;

    ZUVString _name;
    const ZUVMetaClass* _super = nullptr;
    ZUVFactory _create = nullptr;
    std::vector<std::unique_ptr<ZUVBinding>> _bindings;
    mutable std::unordered_map<IID, const ZUVBinding*, HashIID> _resolved;
    /// Queries are the hot path: this table answers most of them with one load, ahead of `_resolved`.
    mutable std::unique_ptr<std::array<Resolution, 1 << kSlotBits>> _recent;
};

/// The process's table of types and of the interfaces that they answer. Names come in any order: a type can be
/// extended before it is defined. Classes enter it through the macros of ZUVRegistration.h.
class ZUV_HOST_EXPORT ZUVDictionary {
public:
    /// Gives a type its super type (none when empty), replacing an earlier one. E_INVALIDARG for a cycle.
    static HRESULT DefineType(std::string_view name, std::string_view superName);
    /// The type of that name, made without super type when it is new.
    static const ZUVMetaClass& TypeNamed(std::string_view name);
    /// Null when the name was neither defined nor extended.
    static const ZUVMetaClass* FindType(std::string_view name);
    /// The identifier of an interface that some type answers.
    static std::optional<IID> FindInterfaceId(std::string_view interfaceName);
    /// Whether the name is that of a type or of an interface that some type answers.
    static bool IsKnown(std::string_view name) { return FindType(name) || FindInterfaceId(name); }

    /// Makes a type answer an interface; of two bindings on one type the later wins.
    static void Bind(std::string_view typeName, const ZUVBinding& binding);
    /// Makes the objects of a C++ class components of the named type.
    static void RegisterClass(const std::type_info& cppClass, std::string_view typeName);
    /// The type registered for a C++ class, else the root type "ZUVBaseUnknown".
    static const ZUVMetaClass& TypeOfClass(const std::type_info& cppClass);

    /// Sets the creation function of a type; null withdraws it.
    static void RegisterCreator(std::string_view typeName, ZUVFactory create);
    static ZUVBaseUnknown_var Instantiate(std::string_view typeName);

private:
    static void ForgetResolutions();
};

/// A new component of the named type; empty when the type has no creation function.
inline ZUVBaseUnknown_var ZUVInstantiateComponent(std::string_view typeName) {
    return ZUVDictionary::Instantiate(typeName);
}
