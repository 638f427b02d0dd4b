#include "host/component/ZUVBaseUnknown.h"

#include <memory>

#include "host/base/ZUVError.h"
#include "host/component/ZUVMetaClass.h"

namespace {

/// Features and front entities mostly have two once made and three once checked; more make room for twice as many.
constexpr std::size_t kUsualExtensions = 3;

constinit std::size_t gInstances = 0;

}  // namespace

ZUVBaseUnknown::InstanceCount::InstanceCount() { ++gInstances; }

ZUVBaseUnknown::InstanceCount::~InstanceCount() { --gInstances; }

std::size_t ZUVBaseUnknown::CountInstances() { return gInstances; }

ZUVBaseUnknown::~ZUVBaseUnknown() = default;

ZUVBaseUnknown::ExtensionList::~ExtensionList() {
    if (!_block) return;
    std::destroy_n(Items(), _block->size);
    ::operator delete(_block);
}

void ZUVBaseUnknown::ExtensionList::Reallocate(std::size_t room) {
    const std::uint32_t count = static_cast<std::uint32_t>(size());
    auto* const block = static_cast<Block*>(::operator new(sizeof(Block) + room * sizeof(Extension)));
    *block = {count, static_cast<std::uint32_t>(room)};
    if (_block) {
        std::uninitialized_move_n(Items(), count, reinterpret_cast<Extension*>(block + 1));
        std::destroy_n(Items(), count);
        ::operator delete(_block);
    }
    _block = block;
}

void ZUVBaseUnknown::Destroy() noexcept {
    // Destructors may take passing handles on the component, and those of extensions find its implementation whole.
    _references = 1;
    while (!_extensions.empty()) {
        const auto newest = std::move(_extensions.back());
        _extensions.pop_back();
    }
    delete this;
}

HRESULT ZUVBaseUnknown::QueryInterface(const IID& iid, void** answer) const {
    if (!answer) return E_INVALIDARG;
    *answer = FindInterface(iid);
    if (!*answer) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

// Inline: it is the hot path of every query.
inline bool ZUVBaseUnknown::Offers(const IID& iid, const ZUVBinding*& binding) const {
    binding = GetMetaObject().FindBinding(iid);
    if (!binding) return iid == IID_ZUVBaseUnknown;
    return !binding->condition || binding->condition(_impl);
}

void* ZUVBaseUnknown::FindInterface(const IID& iid) const {
    const ZUVBinding* binding = nullptr;
    if (!Offers(iid, binding)) return nullptr;
    if (!binding) return _impl;
    return binding->cast(binding->create ? _impl->ExtensionOf(*binding) : *_impl);
}

bool ZUVBaseUnknown::Answers(const IID& iid) const {
    const ZUVBinding* binding = nullptr;
    if (!Offers(iid, binding)) return false;
    if (!binding) return true;
    if (!binding->create) return binding->cast(*_impl) != nullptr;
    // An extension is of the class that its binding casts from, so it needs no cast; the implementation object may be
    // of another class.
    _impl->ExtensionOf(*binding);
    return true;
}

ZUVBaseUnknown& ZUVBaseUnknown::ExtensionOf(const ZUVBinding& binding) {
    for (const auto& extension : _extensions) {
        if (extension.type == binding.extension) return *extension.object;
    }
    std::unique_ptr<ZUVBaseUnknown> extension(binding.create());
    extension->_impl = this;
    _extensions.reserve(kUsualExtensions);
    return *_extensions.emplace_back(Extension{binding.extension, std::move(extension)}).object;
}

const ZUVMetaClass& ZUVBaseUnknown::GetMetaObject() const {
    if (!_impl->_type) _impl->_type = &ZUVDictionary::TypeOfClass(typeid(*_impl));
    return *_impl->_type;
}

const ZUVString& ZUVBaseUnknown::IsA() const { return GetMetaObject().IsA(); }

bool ZUVBaseUnknown::IsAKindOf(std::string_view typeName) const { return GetMetaObject().IsAKindOf(typeName); }

bool ZUVBaseUnknown::IsNull() const { return _impl == this ? _state != ComponentState::Alive : _impl->IsNull(); }

HRESULT ZUVBaseUnknown::ChangeComponentState(ComponentState from, ComponentState to) {
    if (_impl != this) return S_OK;

    const ZUVBaseUnknown_var keptAlive = this;
    _state = to;
    HRESULT result = S_OK;
    // By index, as an extension may query for a further one.
    for (std::size_t i = 0; i < _extensions.size(); ++i) {
        if (const HRESULT told = _extensions[i].object->ChangeComponentState(from, to); FAILED(told)) result = told;
    }
    return result;
}

void ZUVRaiseNullHandleError() { ZUVInternalError("NullHandle", "ZUVHost").Throw(__FILE__, __LINE__); }
