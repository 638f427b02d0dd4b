#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/base/ZUVAssert.h"
#include "host/base/ZUVExport.h"
#include "host/base/ZUVList.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVUnicodeString.h"
#include "host/component/ZUVInterface.h"

class ZUVMetaClass;
struct ZUVBinding;

enum class ComponentState : std::uint8_t {
    Alive = 0,
    Removed = 1,  ///< Removed, but an undo can bring it back: extensions keep their state.
    Deleted = 2,  ///< Gone for good: extensions drop every handle that they hold.
};

ZUV_DECLARE_INTERFACE(ZUVBaseUnknown);

/// The base of every component class and, virtually, of every interface.
///
/// A component is one implementation object and the extensions that the dictionary attaches to its type. They share
/// one identity and one reference count, and whichever of them is asked, the component answers.
class ZUV_HOST_EXPORT ZUVBaseUnknown {
public:
    ZUVBaseUnknown() = default;
    /// A copy is a new component.
    ZUVBaseUnknown(const ZUVBaseUnknown&) : ZUVBaseUnknown() {}
    ZUVBaseUnknown& operator=(const ZUVBaseUnknown&) { return *this; }
    virtual ~ZUVBaseUnknown();

    /// The component's interface of that identifier, counted; E_NOINTERFACE and null when it has none.
    /// Code that knows the interface's class converts a handle instead.
    HRESULT QueryInterface(const IID& iid, void** answer) const;
    /// The same without a reference.
    void* FindInterface(const IID& iid) const;
    /// Whether the component has that interface. It makes a missing extension, as a query does.
    bool Answers(const IID& iid) const;

    void AddRef() const noexcept { ++_impl->_references; }
    void Release() const noexcept {
        if (--_impl->_references == 0) _impl->Destroy();
    }

    /// The implementation object, which is the component's identity. An extension has it once it is constructed.
    ZUVBaseUnknown* GetImpl() const noexcept { return _impl; }
    bool IsEqual(const ZUVBaseUnknown* other) const noexcept { return other && other->_impl == _impl; }

    /// The component's type: its late type, or else the type that its class is registered as.
    const ZUVMetaClass& GetMetaObject() const;
    const ZUVString& IsA() const;
    bool IsAKindOf(std::string_view typeName) const;

    ComponentState GetComponentState() const noexcept { return _impl->_state; }
    /// Whether the component is removed or deleted.
    virtual bool IsNull() const;
    /// Called on the implementation object, whose base operation takes the new state and tells every extension.
    /// An override calls its base's.
    virtual HRESULT ChangeComponentState(ComponentState from, ComponentState to);

    /// How many components and extensions exist in the process, for finding leaks.
    static std::size_t CountInstances();

protected:
    void SetMetaObject(const ZUVMetaClass& type) { _type = &type; }
    /// Asks the processor for the list of the component's extensions ahead of a search of it.
    void PrefetchExtensions() const noexcept { ZUVPrefetch(_impl->_extensions.begin()); }

private:
    template <class T>
    friend class ZUVHandle;

    struct ZUV_HOST_EXPORT InstanceCount {
        InstanceCount();
        ~InstanceCount();
    };

    struct Extension {
        const ZUVMetaClass* type;
        std::unique_ptr<ZUVBaseUnknown> object;
    };

    /// The extensions made so far, oldest first. It takes one pointer in every component and extension; its size and
    /// room are kept on the heap with the extensions themselves.
    class ZUV_HOST_EXPORT ExtensionList {
    public:
        ExtensionList() = default;
        ExtensionList(const ExtensionList&) = delete;
        ExtensionList& operator=(const ExtensionList&) = delete;
        ~ExtensionList();

        bool empty() const noexcept { return size() == 0; }
        std::size_t size() const noexcept { return _block ? _block->size : 0; }
        Extension* begin() const noexcept { return _block ? Items() : nullptr; }
        Extension* end() const noexcept { return begin() + size(); }
        Extension& operator[](std::size_t index) const noexcept { return Items()[index]; }
        Extension& back() const noexcept { return Items()[_block->size - 1]; }

        void reserve(std::size_t room) {
            if (room > Room()) Reallocate(room);
        }
        Extension& emplace_back(Extension&& extension) {
            if (size() == Room()) Reallocate(std::max<std::size_t>(1, 2 * size()));
            Extension* const added = std::construct_at(Items() + _block->size, std::move(extension));
            ++_block->size;
            return *added;
        }
        void pop_back() noexcept {
            std::destroy_at(&back());
            --_block->size;
        }

    private:
        struct Block {
            std::uint32_t size;
            std::uint32_t room;
        };
        Extension* Items() const noexcept { return reinterpret_cast<Extension*>(_block + 1); }
        std::size_t Room() const noexcept { return _block ? _block->room : 0; }
        void Reallocate(std::size_t room);

        Block* _block = nullptr;
    };

    void Destroy() noexcept;
    /// Whether the component has the interface, and the binding that gives it; none for `ZUVBaseUnknown` itself.
    bool Offers(const IID& iid, const ZUVBinding*& binding) const;
    ZUVBaseUnknown& ExtensionOf(const ZUVBinding& binding);

    ZUVBaseUnknown* _impl = this;
    mutable const ZUVMetaClass* _type = nullptr;
    ExtensionList _extensions;
    std::uint32_t _references = 1;  ///< `ZUVMake` takes the first over; a static or local object keeps it.
    ComponentState _state = ComponentState::Alive;
    [[no_unique_address]] InstanceCount _instanceCount;
};

/// The object as a `T` of a final class, or null: comparing the class is much cheaper than searching its tree of
/// virtual bases.
template <class T>
requires std::is_final_v<T> T* ZUVCastToFinal(ZUVBaseUnknown& object) {
    return typeid(object) == typeid(T) ? static_cast<T*>(dynamic_cast<void*>(&object)) : nullptr;
}

/// The `T` of a component without a reference, or null: the interface that it answers, or its implementation object
/// when `T` is a class.
template <class T>
T* ZUVCast(const ZUVBaseUnknown* object) {
    static_assert(sizeof(T) > 0, "include the header that defines T");
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, ZUVBaseUnknown>) {
        return object->GetImpl();
    } else if constexpr (ZUVInterface<T>) {
        return static_cast<T*>(object->FindInterface(ZUVInterfaceTraits<T>::iid));
    } else if constexpr (std::is_final_v<T>) {
        return ZUVCastToFinal<T>(*object->GetImpl());
    } else {
        return dynamic_cast<T*>(object->GetImpl());
    }
}

inline constexpr std::nullptr_t NULL_var = nullptr;

/// Throws the host error of dereferencing an empty handle.
[[noreturn]] ZUV_HOST_EXPORT void ZUVRaiseNullHandleError();

/// A counted reference to a component, seen as a `T`. It converts from any pointer or handle to a component, and is
/// empty when that component is no `T`. Handles are equal when they hold the same component.
template <class T>
class ZUVHandle {
public:
    ZUVHandle() noexcept = default;
    ZUVHandle(std::nullptr_t) noexcept {}
    ZUVHandle(const ZUVHandle& other) noexcept { Hold(other._object, other._impl); }
    ZUVHandle(ZUVHandle&& other) noexcept { Swap(other); }

    template <class U>
    requires std::is_convertible_v<U*, const ZUVBaseUnknown*> ZUVHandle(U* object) {
        using Mutable = std::remove_const_t<U>;
        if (object) Convert(const_cast<Mutable*>(object), static_cast<const ZUVBaseUnknown*>(object)->GetImpl());
    }

    template <class U>
    ZUVHandle(const ZUVHandle<U>& other) {
        if (other) Convert(other.Get(), other.GetImpl());
    }

    /// Takes the other handle's reference over, leaving it empty, when its component is a `T`; else leaves it as it is.
    template <class U>
    requires(!std::is_same_v<T, U>) ZUVHandle(ZUVHandle<U>&& other) {
        if (!other) return;
        if constexpr (std::is_same_v<T, ZUVBaseUnknown>) {
            _object = other._impl;
        } else if constexpr (std::is_convertible_v<U*, T*>) {
            _object = other._object;
        } else {
            _object = ZUVCast<T>(other._impl);
        }
        if (!_object) return;
        _impl = std::exchange(other._impl, nullptr);
        other._object = nullptr;
    }

    ~ZUVHandle() {
        if (_impl) _impl->Release();
    }

    ZUVHandle& operator=(ZUVHandle other) noexcept {
        Swap(other);
        return *this;
    }

    /// Takes over the reference that a counted pointer carries.
    static ZUVHandle Adopt(T* counted) {
        ZUVHandle handle(counted);
        if (handle) --handle._impl->_references;
        return handle;
    }

    explicit operator bool() const noexcept { return _object != nullptr; }
    T* Get() const noexcept { return _object; }
    /// The component's implementation object; null for an empty handle.
    ZUVBaseUnknown* GetImpl() const noexcept { return _impl; }

    T* operator->() const {
        if (!_object) ZUVRaiseNullHandleError();
        return _object;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool operator==(const ZUVHandle<U>& other) const noexcept {
        return _impl == other.GetImpl();
    }
    bool operator==(std::nullptr_t) const noexcept { return !_object; }

private:
    template <class U>
    void Convert(U* object, ZUVBaseUnknown* impl) {
        if constexpr (std::is_same_v<T, ZUVBaseUnknown>) {
            Hold(impl, impl);
        } else if constexpr (std::is_convertible_v<U*, T*>) {
            Hold(object, impl);
        } else {
            Hold(ZUVCast<T>(impl), impl);
        }
    }

    void Hold(T* object, ZUVBaseUnknown* impl) noexcept {
        if (!object) return;
        _object = object;
        _impl = impl;
        _impl->AddRef();
    }

    void Swap(ZUVHandle& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_impl, other._impl);
    }

    template <class>
    friend class ZUVHandle;

    T* _object = nullptr;
    ZUVBaseUnknown* _impl = nullptr;
};

/// A counted reference to a component in one pointer, for a `T` whose definition is at hand. Where a model holds many
/// references, the second pointer of a handle adds up. It converts to a handle through `Get`.
template <class T>
class ZUVCountedPtr {
public:
    ZUVCountedPtr() noexcept = default;
    ZUVCountedPtr(T* object) noexcept : _object(object) {
        if (_object) _object->AddRef();
    }
    ZUVCountedPtr(const ZUVCountedPtr& other) noexcept : ZUVCountedPtr(other._object) {}
    ZUVCountedPtr(ZUVCountedPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ZUVCountedPtr& operator=(ZUVCountedPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~ZUVCountedPtr() {
        if (_object) _object->Release();
    }

    explicit operator bool() const noexcept { return _object != nullptr; }
    T* Get() const noexcept { return _object; }
    T* operator->() const noexcept { return _object; }
    T& operator*() const noexcept { return *_object; }

private:
    T* _object = nullptr;
};

/// Makes a component.
template <class T, class... Arguments>
ZUVHandle<T> ZUVMake(Arguments&&... arguments) {
    return ZUVHandle<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

template <class T>
struct std::hash<ZUVHandle<T>> {
    std::size_t operator()(const ZUVHandle<T>& handle) const noexcept {
        return std::hash<const void*>{}(handle.GetImpl());
    }
};

using ZUVListValZUVBaseUnknown_var = ZUVList<ZUVBaseUnknown_var>;
