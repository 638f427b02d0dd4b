// The public side of each kind of data entity, but for external IOs.

#include "core/data/QORIBmeCoreConst.h"
#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/data/QORIBmeCoreVar.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/data/QORIBmConst.h"
#include "interfaces/data/QORIBmGroupIO.h"
#include "interfaces/data/QORIBmLocalVar.h"
#include "interfaces/data/QORIBmTimer.h"
#include "shared/data/QORBmeIndexAnswers.h"
#include "shared/public/QORBmeExtIBmDataEntity.h"

namespace {

using Filter = QORBmDataEntityFilter;

/// A kind of data entity that listings can select.
class FilteredDataEntity : public QORBmeExtIBmDataEntity, public virtual QORIBmDataEntityFilter {};

// A constant has a value that can be read and set but, unlike a variable's default value, not
// unset.
class QOREBmeConst final : public FilteredDataEntity, public virtual QORIBmConst {
public:
    // One icon serves whatever kind is asked for. It is the fallback of GetCustomizedIconName,
    // used when no customized name exists.
    HRESULT GetDefaultIconName(int, ZUVUnicodeString& iconName) override {
        return AnswerIcon(iconName, "I_QORBmConst");
    }
    bool MatchesFilter(const Filter& filter) override { return filter.Selects(Filter::Constant); }

    HRESULT GetValue(ZUVUnicodeString& text) override { return Forward(&QORIBmeCoreConst::GetValue, text); }
    HRESULT SetValue(const ZUVUnicodeString& text) override { return Forward(&QORIBmeCoreConst::SetValue, text); }
};

// Here the value is only a default, so it can also be taken away, which leaves the variable
// without one.
class QOREBmeLocalVar final : public FilteredDataEntity, public virtual QORIBmLocalVar {
public:
    HRESULT GetDefaultIconName(int, ZUVUnicodeString& iconName) override { return AnswerIcon(iconName, "I_QORBmVar"); }
    // The filter flag is fixed by the class, so the core is not asked; IOs and group IOs differ,
    // as their flag depends on the direction.
    bool MatchesFilter(const Filter& filter) override { return filter.Selects(Filter::Variable); }

    HRESULT GetDefaultValue(ZUVUnicodeString& text) override { return Forward(&QORIBmeCoreVar::GetDefaultValue, text); }
    HRESULT SetDefaultValue(const ZUVUnicodeString& text) override {
        return Forward(&QORIBmeCoreVar::SetDefaultValue, text);
    }
    HRESULT UnsetDefaultValue() override { return Forward(&QORIBmeCoreVar::UnsetDefaultValue); }
};

// A timer's type is fixed: the two overrides at the end answer for it without going to the core.
class QOREBmeTimer final : public FilteredDataEntity, public virtual QORIBmTimer {
public:
    HRESULT GetDefaultIconName(int, ZUVUnicodeString& iconName) override {
        return AnswerIcon(iconName, "I_QORBmTimer");
    }
    bool MatchesFilter(const Filter& filter) override { return filter.Selects(Filter::Timer); }

    // Refused for any type, even Double, which the next method reports as allowed. Callers should
    // not take an allowed type as a promise that it can be set.
    HRESULT SetDataType(DataType) override { return E_ACCESSDENIED; }
    bool IsDataTypeAllowed(DataType type) override { return type == DataType::Double; }
};

// Takes the IO behaviour from QORBmeExtIBmIO, which is already a data entity. It therefore adds
// the filter interface directly: deriving from FilteredDataEntity as well would bring in the data
// entity base a second time.
class QOREBmeIO final : public QORBmeExtIBmIO, public virtual QORIBmDataEntityFilter {
public:
    bool MatchesFilter(const Filter& filter) override {
        // The direction selects which of the two flags is looked for, so a listing of inputs can
        // leave out the outputs of the same procedure.
        return MatchesDirection(*this, filter, Filter::ProcedureInput, Filter::ProcedureOutput);
    }
};

// Has a direction as an IO does, but does not derive from the IO class: direction and group
// definition go to QORIBmeCoreGroupIO, and there is no default value.
class QOREBmeGroupIO final : public FilteredDataEntity, public virtual QORIBmGroupIO {
public:
    HRESULT GetDefaultIconName(int, ZUVUnicodeString& iconName) override {
        Direction direction = Direction::DirUnknown;
        QOR_TRY(GetDirection(direction));
        // Unlike a plain IO, a group without a known direction has an icon of its own. There is no
        // default case; the return after the switch serves a value that matches none of the cases.
        switch (direction) {
            case Direction::In: return AnswerIcon(iconName, "I_QORBmGroupIOIn");
            case Direction::Out: return AnswerIcon(iconName, "I_QORBmGroupIOOut");
            case Direction::DirUnknown: return AnswerIcon(iconName, "I_QORBmGroupIOUnk");
        }
        return AnswerIcon(iconName, "");
    }
    bool MatchesFilter(const Filter& filter) override {
        // Uses the group flags, so a filter that selects only procedure inputs does not select a
        // group with the same direction.
        return MatchesDirection(*this, filter, Filter::GroupInput, Filter::GroupOutput);
    }

    // The type cannot be set directly on a group. IsDataTypeAllowed is not overridden, so that
    // question still goes to the core.
    HRESULT SetDataType(DataType) override { return E_ACCESSDENIED; }
    HRESULT GetDirection(Direction& direction) override {
        return Forward(&QORIBmeCoreGroupIO::GetDirection, direction);
    }
    HRESULT SetDirection(Direction direction) override { return Forward(&QORIBmeCoreGroupIO::SetDirection, direction); }
    HRESULT SetGroupDefinition(const ZUVUnicodeString& text) override {
        return Forward(&QORIBmeCoreGroupIO::SetGroupDefinition, text);
    }
    HRESULT GetGroupDefinition(ZUVUnicodeString& text) override {
        return Forward(&QORIBmeCoreGroupIO::GetGroupDefinition, text);
    }
    // Removes the group definition only; the array definition has its own unset method in the base
    // class.
    HRESULT UnsetGroupDefinition() override { return Forward(&QORIBmeCoreGroupIO::UnsetGroupDefinition); }
};

/// An index is never an array and has no initial value: it says so without asking its core object.
class QOREBmeForIndex final : public QORBmeIndexAnswers<FilteredDataEntity> {
public:
    HRESULT GetDefaultIconName(int, ZUVUnicodeString& iconName) override {
        return AnswerIcon(iconName, "I_QORBmForIndex");
    }
    bool MatchesFilter(const Filter& filter) override { return filter.Selects(Filter::ForIndex); }

    // The caller's second argument is ignored and true is passed instead: even a caller that asks
    // for every unresolved type, with false, hears only of over-constrained ones.
    bool IsTypeUnresolved(ZUVUnicodeString* message, bool) override {
        return Forward(&Core::IsTypeUnresolved, message, /*onlyOverConstrained=*/true);
    }

    // Fixed by the class, so neither the entity's type nor the activation is consulted. The base
    // class's SetDataDefinition makes this test before it calls the core.
    bool CanBeArray() override { return false; }
};

}  // namespace

// Each line attaches a class to the component type named by the string. The kind's own interface
// and the filter interface are both listed, so that listings can ask any of these entities whether
// it matches.
ZUV_EXTENSION(QOREBmeConst, "QORBmeConst", TIE(QORIBmConst), TIE(QORIBmDataEntityFilter));
ZUV_EXTENSION(QOREBmeLocalVar, "QORBmeLocalVar", TIE(QORIBmLocalVar), TIE(QORIBmDataEntityFilter));
ZUV_EXTENSION(QOREBmeTimer, "QORBmeTimer", TIE(QORIBmTimer), TIE(QORIBmDataEntityFilter));
ZUV_EXTENSION(QOREBmeIO, "QORBmeIO", TIE(QORIBmIO), TIE(QORIBmDataEntityFilter));
ZUV_EXTENSION(QOREBmeGroupIO, "QORBmeGroupIO", TIE(QORIBmGroupIO), TIE(QORIBmDataEntityFilter));
// An index has no interface of its own kind, so it is registered under the general data entity
// interface.
ZUV_EXTENSION(QOREBmeForIndex, "QORBmeForIndex", BOA(QORIBmDataEntity), TIE(QORIBmDataEntityFilter));
