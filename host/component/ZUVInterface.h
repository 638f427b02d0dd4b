#pragma once

#include <cstdint>
#include <string_view>

#include "host/base/ZUVExport.h"

/// Identifies an interface.
struct IID {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// From the usual form, "{5C48AC43-A07E-4F94-B243-695BEC4F54E8}".
    static consteval IID Parse(std::string_view text) {
        IID iid;
        for (const char character : text) {
            const std::size_t digit = std::string_view("0123456789ABCDEF").find(character);
            if (digit == std::string_view::npos) continue;
            iid.high = iid.high << 4 | iid.low >> 60;
            iid.low = iid.low << 4 | digit;
        }
        return iid;
    }

    /// The identifier as written, or else a fixed one made from the interface's name (two FNV-1a hashes).
    static consteval IID Of(std::string_view name, std::string_view written = {}) {
        if (!written.empty()) return Parse(written);
        IID iid{0xCBF29CE484222325, 0x84222325CBF29CE4};
        for (const char character : name) {
            iid.high = (iid.high ^ static_cast<unsigned char>(character)) * 0x100000001B3;
            iid.low = (iid.low ^ iid.high) * 0x100000001B3;
        }
        return iid;
    }

    friend constexpr bool operator==(const IID&, const IID&) = default;
};

template <class T>
class ZUVHandle;

/// Has the `name` and `iid` of an interface; has neither for any other class.
template <class T>
struct ZUVInterfaceTraits {};

template <class T>
concept ZUVInterface = requires {
    ZUVInterfaceTraits<T>::iid;
};

/// The base of an interface that extends another. Whatever answers it answers `Base` too.
template <class Base>
class ZUVExtends : public virtual Base {
public:
    using BaseInterface = Base;
};

/// Exports a definition from the library that holds it, whichever that is: the factories of the registration.
#define ZUV_EXPORT ZUV_DLL_EXPORT
/// Exports, and emits even where nothing uses it, a definition that every library that sees it holds: the
/// identifiers of the interfaces, which are compared by value.
#define ZUV_ALWAYS_EXPORT ZUV_DLL_EXPORT __attribute__((used))

/// Declares a component class or interface and its handle `Name_var`. Such a handle can be passed, copied, compared
/// and converted to another without the definition of `Name`.
#define ZUV_FORWARD(Name) \
    class Name;           \
    using Name##_var = ZUVHandle<Name>

/// Stands before the definition of an interface: gives it its handle and its exported identifier `IID_Name`.
///
///     ZUV_DECLARE_INTERFACE(QORIBmeCoreErrors, "{2E455894-6F7C-4200-AA67-9A7CF4947549}");
///     class QORIBmeCoreErrors : public virtual ZUVBaseUnknown { ... };
///
///     ZUV_DECLARE_INTERFACE(QORIBmIO);
///     class QORIBmIO : public ZUVExtends<QORIBmDataEntity> { ... };
#define ZUV_DECLARE_INTERFACE(Name, ...)                                                           \
    ZUV_FORWARD(Name);                                                                             \
    ZUV_ALWAYS_EXPORT inline constexpr IID IID_##Name = IID::Of(#Name __VA_OPT__(, ) __VA_ARGS__); \
    template <>                                                                                    \
    struct ZUVInterfaceTraits<Name> {                                                              \
        static constexpr std::string_view name = #Name;                                            \
        static constexpr IID iid = IID_##Name;                                                     \
    }
