/*
 * Writes, resolves and judges one end of an IO mapping, kept as two links and a position in the
 * mapping's attributes. Set breaks an IO down into its definition, the instance that owns it and
 * its place in an array; Resolve goes the opposite way, and GetLinkStatus follows the same links
 * without building the IO. LinkToCoreOf stores links to core objects, so Resolve has to convert
 * the linked IO back to its front object.
 */
#include "behavior/QORBmeStoredMappingEnd.h"

#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/data/QORIBmeCoreIO.h"
#include "diagnostics/QORBmFailure.h"
#include "feature/QORBmOsmSecured.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "interfaces/behavior/QORIBmBehaviorInterface.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

using EndStatus = QORIBmeCoreIOMapping::EndStatus;

// An inactive runtime does not damage a link, so NoRuntime counts as connected; a status without a
// case of its own counts as broken.
EndStatus EndStatusOfInstance(QORBmeLinkStatus status) {
    switch (status) {
        case QORBmeLinkStatus::Available:
        case QORBmeLinkStatus::NoRuntime: return EndStatus::Connected;
        case QORBmeLinkStatus::NotLoaded: return EndStatus::NotLoaded;
        default: return EndStatus::Broken;
    }
}

/// For a link to an IO whose read yielded nothing.
EndStatus EndStatusOfRead(HRESULT read) {
    switch (ZUVOmbLinkStatusServices::GetLinkStatusFromRc(read)) {
        case ZUVLinkStatus::NotLoaded: return EndStatus::NotLoaded;
        case ZUVLinkStatus::Unreadable: return EndStatus::Undetermined;
        default: return EndStatus::Broken;
    }
}

/// S_FALSE unless the IO is an array that reaches as far as the position.
HRESULT HasItemAt(const QORIBmeCoreIO_var& io, int position) {
    QOR_EXPECT(io);
    if (!io->IsArray()) return S_FALSE;
    int count = 0;
    QOR_TRY(io->GetArrayItemCount(count));
    // Positions count from 1: in an array of 4, position 4 gives S_OK and position 5 gives
    // S_FALSE.
    return OkIf(position <= count);
}

}  // namespace

// For item 3 of an array on an instance, the IO link goes to the definition of the whole array,
// the instance link to the owning instance, and the position is 3.
HRESULT QORBmeStoredMappingEnd::Set(const QORIBmExternalIO_var& io) const {
    QORIBmExternalIO_var whole = io;
    int position = 0;
    if (io->IsArrayItem()) {
        QOR_TRY(io->GetParentArrayIO(whole));
        QOR_TRY(io->GetItemPosition(position));
        QOR_EXPECT(whole);
    }

    QORIBmExternalIO_var definition = whole;
    if (io->IsDefinitionSide()) {
        // An instance link left from an earlier Set would make Resolve look for the IO on that
        // instance.
        QOR_TRY(_mapping.Unset(_instanceKey));
    } else {
        QOR_TRY(whole->GetExternalIO(definition));
        QORIBmBehaviorInterface_var instance;
        QOR_TRY(io->GetOwnerBehaviorInterface(instance));
        RETURN_IF_FAILED(LinkToCoreOf(_instanceKey, instance));
    }
    RETURN_IF_FAILED(LinkToCoreOf(_ioKey, definition));
    // Written for a single IO too, as 0, so that the position of an earlier array item does not
    // survive.
    QOR_TRY(_mapping.SetInteger(_positionKey, position));
    return S_OK;
}

HRESULT QORBmeStoredMappingEnd::Unset() const {
    for (Descriptor* key : {&_positionKey, &_instanceKey, &_ioKey}) QOR_TRY(_mapping.Unset(*key));
    return S_OK;
}

HRESULT QORBmeStoredMappingEnd::Resolve(QORIBmExternalIO_var& io) const {
    io = nullptr;
    ZUVBaseUnknown_var linkedInstance, linkedIO;
    // Without this return, an unreadable instance link would pass for an unset one and the end
    // would resolve to the definition itself.
    if (FAILED(ReadLink(_instanceKey, linkedInstance))) return S_FALSE;
    const QORIBmeCoreBehaviorInstance_var instance = linkedInstance;
    QOR_EXPECT(instance || !linkedInstance);

    // The result is not needed: an IO that cannot be read leaves the handle empty, which ends in
    // S_FALSE below.
    ReadLink(_ioKey, linkedIO);
    const QORIBmExternalIO_var definition = FrontOf(linkedIO);
    if (!definition) return S_FALSE;

    QORIBmExternalIO_var whole = definition;
    if (instance) {
        // An instance whose link is broken has no IOs, which must not keep the other mappings from being resolved.
        const HRESULT found = instance->GetIOInstance(definition, whole);
        if (found == E_FAIL) return S_FALSE;
        QOR_TRY(found);
    }

    if (const int position = _mapping.Integer(_positionKey); position == 0) {
        io = whole;
    } else if (whole->IsArray()) {
        whole->GetItemByPosition(position, io);
    }
    return OkIf(io != nullptr);
}

EndStatus QORBmeStoredMappingEnd::GetLinkStatus() const {
    ZUVBaseUnknown_var linkedInstance, linkedIO;
    if (FAILED(ReadLink(_instanceKey, linkedInstance))) return EndStatus::Broken;
    const QORIBmeCoreBehaviorInstance_var instance = linkedInstance;
    const EndStatus status = instance ? EndStatusOfInstance(instance->GetBehaviorLinkStatus()) : EndStatus::Connected;
    // NotLoaded goes on to the IO checks, because a Broken found there takes precedence over it.
    if (status == EndStatus::Broken) return status;

    const HRESULT read = ReadLink(_ioKey, linkedIO);
    if (!linkedIO) return EndStatusOfRead(read);

    const int position = _mapping.Integer(_positionKey);
    const HRESULT inRange = position == 0 ? S_OK : HasItemAt(linkedIO, position);
    if (FAILED(inRange)) return EndStatus::Undetermined;
    return inRange == S_OK ? status : EndStatus::Broken;
}

HRESULT QORBmeStoredMappingEnd::ReadLink(Descriptor& key, ZUVBaseUnknown_var& core) const {
    return _mapping->GetExternalLink(_mapping.KeyOf(key), core);
}

HRESULT QORBmeStoredMappingEnd::LinkToCoreOf(Descriptor& key, const ZUVBaseUnknown_var& front) const {
    const ZUVILinkableObject_var core = CoreOf(front);
    QOR_EXPECT(core);
    QOR_TRY(QORBmOsmSecured::SetAndSynchronizeExternalLink(_mapping.operator->(), *_mapping.KeyOf(key), core));
    return S_OK;
}
