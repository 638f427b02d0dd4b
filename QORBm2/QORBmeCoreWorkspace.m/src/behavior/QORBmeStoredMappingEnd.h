#pragma once

#include "core/behavior/QORIBmeCoreIOMapping.h"
#include "shared/QORBmeAttributes.h"

/// The three attributes in which a mapping stores one end: a link to the behaviour instance, unset on the definition
/// side; a link to the IO as its behaviour defines it; and the position of an array item, or else 0.
class QORBmeStoredMappingEnd {
public:
    static QORBmeStoredMappingEnd From(const ZUVBaseUnknown_var& mapping) {
        return {mapping, Key::IOMappingFromBehaviorInstance, Key::IOMappingFromIOReference,
                Key::IOMappingFromIOPosition};
    }
    static QORBmeStoredMappingEnd To(const ZUVBaseUnknown_var& mapping) {
        return {mapping, Key::IOMappingToBehaviorInstance, Key::IOMappingToIOReference, Key::IOMappingToIOPosition};
    }

    HRESULT Set(const QORIBmExternalIO_var& io) const;
    HRESULT Unset() const;
    /// The IO that the end stands for; S_FALSE when it cannot be reached.
    HRESULT Resolve(QORIBmExternalIO_var& io) const;
    QORIBmeCoreIOMapping::EndStatus GetLinkStatus() const;

private:
    using Descriptor = ZUVSpecAttrKeyDescriptor;

    QORBmeStoredMappingEnd(const ZUVBaseUnknown_var& mapping, Descriptor& instance, Descriptor& io,
                           Descriptor& position)
        : _mapping(mapping), _instanceKey(instance), _ioKey(io), _positionKey(position) {}

    HRESULT ReadLink(Descriptor& key, ZUVBaseUnknown_var& core) const;
    HRESULT LinkToCoreOf(Descriptor& key, const ZUVBaseUnknown_var& front) const;

    QORBmeAttributes _mapping;
    Descriptor& _instanceKey;
    Descriptor& _ioKey;
    Descriptor& _positionKey;
};
