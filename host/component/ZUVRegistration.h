#pragma once

// How a class enters the dictionary: one line at global scope in its source file.
//
//     ZUV_EXTENSION(QOREBmeCoreWait, "QORBmeCoreWait", BOA(QORIBmeCoreWait), TIE(QORIBmeCoreErrors));
//     ZUV_EXTENSION(QOREBmeLifeCycle, ZUVLateTypes("QORBmeWait", "QORBmeLoop"), BOA(LifeCycleObject));
//     ZUV_EXTENSION(QOREBmeEntityLinkable, "QORBmeEntity", BOA_IF(ZUVILinkableObject, QORIsBmeEntityLinkable));
//     ZUV_COMPONENT(QORBmeCoreBooleanExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
//     ZUV_COMPONENT_WITH_FACTORIES(QORBmPLMModelerEventListener, "ZUVBaseUnknown", BOA(ZUVIPLMModelerEventListener));
//
// The class inherits every interface that it lists. BOA and TIE differ only in the name of the exported factory.

#include <initializer_list>
#include <typeinfo>

#include "host/component/ZUVMetaClass.h"

/// The late types that an extension attaches to.
struct ZUVLateTypes {
    template <class... Names>
    ZUVLateTypes(const Names&... types) : names{std::string_view(types)...} {}

    std::vector<std::string_view> names;
};

namespace ZUVDetail {

template <class Class, class Interface>
void* CastTo(ZUVBaseUnknown& provider) {
    // An object of exactly that class is found without searching its class tree.
    if (typeid(provider) != typeid(Class)) return dynamic_cast<Interface*>(&provider);
    Class& object = *static_cast<Class*>(dynamic_cast<void*>(&provider));
    return &static_cast<Interface&>(object);
}

/// Binds an interface and the interfaces that it extends.
template <class Class, class Interface>
void Bind(const ZUVLateTypes& types, const ZUVMetaClass* extension, ZUVFactory create, ZUVCondition condition) {
    using Traits = ZUVInterfaceTraits<Interface>;
    for (const std::string_view type : types.names) {
        ZUVDictionary::Bind(type, {Traits::iid, Traits::name, CastTo<Class, Interface>, condition, create, extension});
    }
    if constexpr (requires { typename Interface::BaseInterface; }) {
        Bind<Class, typename Interface::BaseInterface>(types, extension, create, condition);
    }
}

template <class Class, class... Interfaces>
bool RegisterComponent(std::string_view name, std::string_view superType) {
    ZUVDictionary::DefineType(name, superType);
    ZUVDictionary::RegisterClass(typeid(Class), name);
    (Bind<Class, Interfaces>(name, nullptr, nullptr, nullptr), ...);
    return true;
}

template <class Class>
bool RegisterCreator(std::string_view name) {
    ZUVDictionary::RegisterCreator(name, []() -> ZUVBaseUnknown* { return new Class; });
    return true;
}

}  // namespace ZUVDetail

/// Attaches a class to one or several late types. Each further argument is `BOA(Interface)`, `TIE(Interface)`, or
/// `BOA_IF(Interface, condition)`, `TIE_IF(Interface, condition)`.
#define ZUV_EXTENSION(Class, lateTypes, ...)                                     \
    ZUV_FOR_EACH_BINDING(ZUV_DEFINE_FACTORY, Class, __VA_ARGS__)                 \
    [[maybe_unused]] static const bool kRegistered##Class = [] {                 \
        const ZUVLateTypes types = lateTypes;                                    \
        const ZUVMetaClass* const extension = &ZUVDictionary::TypeNamed(#Class); \
        ZUV_FOR_EACH_BINDING(ZUV_BIND, Class, __VA_ARGS__)                       \
        return true;                                                             \
    }()

/// Makes a class a type of its own name, which answers the listed interfaces and those of its super type.
#define ZUV_COMPONENT(Class, superType, ...)                \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ZUVDetail::RegisterComponent<Class __VA_OPT__(, ) __VA_ARGS__>(#Class, superType)

/// As `ZUV_COMPONENT`, with the interfaces given as an extension's bindings (`BOA(Interface)`, `TIE_IF(Interface,
/// condition)`, ...), each of which exports its factory as an extension's binding does.
#define ZUV_COMPONENT_WITH_FACTORIES(Class, superType, ...)          \
    ZUV_FOR_EACH_BINDING(ZUV_DEFINE_FACTORY, Class, __VA_ARGS__)     \
    [[maybe_unused]] static const bool kRegistered##Class = [] {     \
        ZUVDetail::RegisterComponent<Class>(#Class, superType);      \
        ZUV_FOR_EACH_BINDING(ZUV_BIND_COMPONENT, Class, __VA_ARGS__) \
        return true;                                                 \
    }()

/// Lets `ZUVInstantiateComponent` make the class by its name.
#define ZUV_CREATABLE(Class) \
    [[maybe_unused]] static const bool kCreatable##Class = ZUVDetail::RegisterCreator<Class>(#Class)

#define ZUV_DEFINE_FACTORY(Class, adapter, Interface, condition) \
    extern "C" ZUV_EXPORT ZUVBaseUnknown* Create##adapter##Interface##Class() { return new Class; }
#define ZUV_BIND(Class, adapter, Interface, condition) \
    ZUVDetail::Bind<Class, Interface>(types, extension, Create##adapter##Interface##Class, condition);
// A component answers by itself: its bindings make nothing.
#define ZUV_BIND_COMPONENT(Class, adapter, Interface, condition) \
    ZUVDetail::Bind<Class, Interface>(#Class, nullptr, nullptr, condition);

#define ZUV_BINDING_BOA(Interface) BOA, Interface, nullptr
#define ZUV_BINDING_TIE(Interface) TIE, Interface, nullptr
#define ZUV_BINDING_BOA_IF(Interface, condition) BOA, Interface, condition
#define ZUV_BINDING_TIE_IF(Interface, condition) TIE, Interface, condition

// Applies `action` to each of up to sixteen bindings.
#define ZUV_FOR_EACH_BINDING(...) ZUV_RESCAN_16(ZUV_NEXT_BINDING(__VA_ARGS__))
#define ZUV_NEXT_BINDING(action, Class, binding, ...) \
    ZUV_APPLY(action, Class, ZUV_BINDING_##binding)   \
    __VA_OPT__(ZUV_NEXT_BINDING_LATER ZUV_PARENTHESES(action, Class, __VA_ARGS__))
#define ZUV_NEXT_BINDING_LATER() ZUV_NEXT_BINDING
#define ZUV_PARENTHESES ()
#define ZUV_APPLY(action, ...) action(__VA_ARGS__)
#define ZUV_RESCAN_16(...) ZUV_RESCAN_4(ZUV_RESCAN_4(ZUV_RESCAN_4(ZUV_RESCAN_4(__VA_ARGS__))))
#define ZUV_RESCAN_4(...) ZUV_RESCAN(ZUV_RESCAN(ZUV_RESCAN(ZUV_RESCAN(__VA_ARGS__))))
#define ZUV_RESCAN(...) __VA_ARGS__
