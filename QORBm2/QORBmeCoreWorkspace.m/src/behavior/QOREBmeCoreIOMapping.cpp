/*
 * Keeps a mapping between two external IOs in step with its stored ends, with the registration at
 * both IOs and with undo. The setters first go through RecordEndsChange, which records a memento
 * and repoints the in-memory ends, and then write or unset the stored end. Readers use the
 * in-memory ends; when one is not live, they have the parent data set compute its mappings and
 * read again, while ResolveEnds turns stored ends into live ones. CheckErrors compares direction
 * and type once both ends are there, and otherwise gives a warning. A second class covers the undo
 * of a removal.
 */
#include <array>

#include "behavior/QORBmeStoredMappingEnd.h"
#include "core/behavior/QORIBmeExternalIOMappingAccess.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeMemento.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"

namespace {

constexpr std::string_view kMappingMemento = "QORBmeCoreIOMappingMementoFactory";

bool IsLiveIO(const QORIBmExternalIO_var& io) { return io && !io->IsNull(); }

HRESULT CheckMappedDirections(QORIBmExternalIO& from, QORIBmExternalIO& to, Severity* severity,
                              ZUVUnicodeString* message) {
    using enum QORBmIODirection;
    const bool crossesBorder = from.IsDefinitionSide() || to.IsDefinitionSide();
    auto fromDirection = DirUnknown, toDirection = DirUnknown;
    QOR_TRY(from.GetDirection(fromDirection));
    QOR_TRY(to.GetDirection(toDirection));
    // Two IOs on the same side must have opposite directions; as soon as one is on the definition
    // side, the directions must be equal. With In and In and no definition side, the equality is
    // true and crossesBorder false, so the error below is reported; with one definition side both
    // are true and the pair passes. Values after Out in the enum are not judged.
    if (fromDirection > Out || toDirection > Out || (fromDirection == toDirection) == crossesBorder) return S_FALSE;
    return ReportError(severity, message, "BMError_Mapping_IncompatibleDirection");
}

HRESULT CheckMappedTypes(QORIBmExternalIO& from, QORIBmExternalIO& to, Severity* severity, ZUVUnicodeString* message) {
    using enum QORBmDataType;
    auto fromType = Unknown, toType = Unknown;
    QOR_TRY(from.GetResolvedDataType(fromType));
    QOR_TRY(to.GetResolvedDataType(toType));
    // Number counts as Integer, so a Number mapped to an Integer passes in either order. The type
    // test comes first: two arrays of different types get the type error, not the array one.
    const auto settled = [](QORBmDataType type) { return type == Number ? Integer : type; };
    if (settled(fromType) != settled(toType)) return ReportError(severity, message, "BMError_Mapping_IncompatibleType");
    if (from.IsArray() || to.IsArray()) return ReportError(severity, message, "BMError_Mapping_TargetCannotBeAnArray");
    return S_FALSE;
}

/// Connects two external IOs. It remembers the IOs that its stored ends stand for, and is registered with both.
class QOREBmeCoreIOMapping final : public virtual QORIBmeCoreIOMapping, public virtual QORIBmeCoreErrors {
public:
    HRESULT SetEnds(const QORIBmExternalIO_var& from, const QORIBmExternalIO_var& to) override {
        // A null argument means "leave this end alone", so the current end is carried over. With
        // ends {x, y}, SetEnds(a, null) records {a, y}, and the stored To end is not written.
        RecordEndsChange({from ? from : _ends[From], to ? to : _ends[To]});
        if (from) QOR_TRY(Stored(From).Set(from));
        if (to) QOR_TRY(Stored(To).Set(to));
        return S_OK;
    }

    HRESULT GetFromIO(QORIBmExternalIO_var& from) override { return GetEnd(From, from); }
    HRESULT GetToIO(QORIBmExternalIO_var& to) override { return GetEnd(To, to); }
    HRESULT GetEnds(QORIBmExternalIO_var& from, QORIBmExternalIO_var& to) override {
        RETURN_IF_FAILED(GetEnd(From, from));
        RETURN_IF_FAILED(GetEnd(To, to));
        return S_OK;
    }

    // Asks the stored ends, not _ends, so the answer does not depend on whether the ends have been
    // resolved in memory, and asking does not make the data set compute anything.
    bool IsConnected() override {
        return GetFromLinkStatus() == EndStatus::Connected && GetToLinkStatus() == EndStatus::Connected;
    }
    EndStatus GetFromLinkStatus() override { return Stored(From).GetLinkStatus(); }
    EndStatus GetToLinkStatus() override { return Stored(To).GetLinkStatus(); }

    HRESULT UnsetFrom() override {
        RecordEndsChange({nullptr, _ends[To]});
        return Stored(From).Unset();
    }
    HRESULT UnsetTo() override {
        RecordEndsChange({_ends[From], nullptr});
        return Stored(To).Unset();
    }

    HRESULT ResolveEnds() override;
    QORIBmeCoreDataSet_var GetDataSet() override;

    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override;
    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Global; }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        if (to == ComponentState::Deleted) {
            // Takes the mapping off both IOs while it still knows them. No memento is recorded
            // here. The cached data set goes too, so a later GetDataSet searches the parents
            // afresh.
            RepointEnds({});
            _dataSet = nullptr;
        }
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    enum End { From, To };
    using Ends = std::array<QORIBmExternalIO_var, 2>;

    QORBmeStoredMappingEnd Stored(End end) const {
        return end == From ? QORBmeStoredMappingEnd::From(this) : QORBmeStoredMappingEnd::To(this);
    }

    HRESULT GetEnd(End end, QORIBmExternalIO_var& io);
    void RecordEndsChange(const Ends& ends);
    void RepointEnds(const Ends& ends);
    void RepointEnd(End end, const QORIBmExternalIO_var& io);

    QORIBmeCoreDataSet_var _dataSet;
    // The IOs in memory, indexed by End. An entry may be null or no longer live although the
    // stored end exists, so test it with IsLiveIO before use. Change entries through RepointEnd,
    // which keeps the registration at the IOs in step.
    Ends _ends;
};

HRESULT QOREBmeCoreIOMapping::ResolveEnds() {
    for (const End end : {From, To}) {
        if (IsLiveIO(_ends[end])) continue;
        // An IO that went with its document has a successor after a load. Without one it stays, for an undo to revive.
        QORIBmExternalIO_var io;
        QOR_TRY(Stored(end).Resolve(io));
        if (io) RepointEnd(end, io);
    }
    return S_OK;
}

QORIBmeCoreDataSet_var QOREBmeCoreIOMapping::GetDataSet() {
    // A failed search is not remembered, so the next call tries the parents again.
    if (!_dataSet) _dataSet = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreDataSet>(this);
    if (!_dataSet) ZUV_SOFT_ASSERTION();
    return _dataSet;
}

HRESULT QOREBmeCoreIOMapping::CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    if (severity) *severity = Severity::None;
    QORIBmExternalIO_var from, to;
    QOR_TRY(GetEnds(from, to));
    // A missing end shows as a null pointer, not as a failure. Direction and type can be compared
    // with both IOs at hand, and these findings are errors; a missing end is a warning, so the
    // mask is tested separately in each case.
    if (from && to) {
        if (!Includes(mask, Severity::Error)) return S_FALSE;
        QOR_CHECK(CheckMappedDirections(*from, *to, severity, message));
        return CheckMappedTypes(*from, *to, severity, message);
    }

    if (!Includes(mask, Severity::Warning)) return S_FALSE;
    return ReportProblem(Severity::Warning, severity, message, [&] {
        // One missing end with a broken link is enough for the "broken" message, even if the other
        // is merely not loaded. An end that was found is not asked for its status.
        const bool isBroken =
            (!from && GetFromLinkStatus() == EndStatus::Broken) || (!to && GetToLinkStatus() == EndStatus::Broken);
        return QORBmeErrorMessages::BuildMessage(isBroken ? "BMError_Mapping_DiconnectedBroken"
                                                          : "BMError_Mapping_DiconnectedNotLoaded");
    });
}

HRESULT QOREBmeCoreIOMapping::GetEnd(End end, QORIBmExternalIO_var& io) {
    if (!IsLiveIO(_ends[end])) {
        const QORIBmeCoreDataSet_var dataSet = GetDataSet();
        QOR_EXPECT(dataSet);
        QOR_TRY(dataSet->ComputeMappings());
    }
    // The end is read again because ComputeMappings may have repointed it. A dead IO is handed out
    // as null, though _ends keeps it.
    io = IsLiveIO(_ends[end]) ? _ends[end] : nullptr;
    return OkIf(io != nullptr);
}

void QOREBmeCoreIOMapping::RecordEndsChange(const Ends& ends) {
    // The lambda copies _ends before RepointEnds below changes them, which gives undo its "before"
    // state. It also holds the mapping and the data set, so a replay need not search the parents.
    const auto replay = [self = ZUVHandle<QOREBmeCoreIOMapping>(this), dataSet = GetDataSet(), before = _ends,
                         after = ends](QORBmeReplay direction) {
        const Ends& restored = direction == QORBmeReplay::Undo ? before : after;
        self->RepointEnds(restored);
        // An end may be stored although it had not been resolved when the change was made.
        if (dataSet && !(IsLiveIO(restored[From]) && IsLiveIO(restored[To]))) dataSet->InvalidateMappings();
        return S_OK;
    };
    if (SUCCEEDED(RecordMemento(this, kMappingMemento, replay))) RepointEnds(ends);
}

void QOREBmeCoreIOMapping::RepointEnds(const Ends& ends) {
    for (const End end : {From, To}) RepointEnd(end, ends[end]);
}

void QOREBmeCoreIOMapping::RepointEnd(End end, const QORIBmExternalIO_var& io) {
    // Without this test, setting the same IO again would remove and add the registration for
    // nothing.
    if (_ends[end] == io) return;
    const QORIBmeExternalIOMappingAccess_var next = io;
    if (io && !next) return ZUV_SOFT_ASSERTION();

    const QORIBmeExternalIOMappingAccess_var previous = std::exchange(_ends[end], io);
    // While the ends trade places, one IO is both.
    if (previous && previous != _ends[end == From ? To : From]) previous->RemoveMapping(this);
    if (next) next->AddMapping(this);
}

class QOREBmeCoreIOMappingLifeCycle final : public QOREBmeCoreEntityLifeCycle {
protected:
    /// The data set may resolve its mappings while this one is away; an undo must make it look again.
    void RemoveDependants() override {
        const auto dataSet = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreDataSet>(this);
        if (!dataSet) return;
        RecordMemento(this, kMappingMemento, [dataSet](QORBmeReplay direction) {
            // A redo takes the mapping away again, so it gives the data set nothing new to look
            // for.
            if (direction == QORBmeReplay::Undo) dataSet->InvalidateMappings();
            return S_OK;
        });
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreIOMapping, "QORBmeCoreIOMapping", BOA(QORIBmeCoreIOMapping), TIE(QORIBmeCoreErrors));
ZUV_EXTENSION(QOREBmeCoreIOMappingLifeCycle, "QORBmeCoreIOMapping", BOA(LifeCycleObject));
