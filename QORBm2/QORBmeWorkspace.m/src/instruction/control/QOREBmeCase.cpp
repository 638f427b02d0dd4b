#include "core/instruction/QORIBmeCoreCase.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmCase.h"
#include "interfaces/instruction/QORIBmTest.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QORBmeExtIBmCase : public Forwarder<QORIBmCase, QORIBmeCoreCase> {
    HRESULT GetCondition(ZUVUnicodeString& text) override { return Forward(&Core::GetCondition, text); }
    HRESULT SetCaseCondition(const ZUVUnicodeString& text) override { return Forward(&Core::SetCondition, text); }
    HRESULT GetSequence(QORIBmSequence_var& sequence) override { return Forward(&Core::GetSequence, sequence); }
    bool IsDefaultCase() override { return false; }
};

class QOREBmeCase final : public QORBmeExtIBmCase {};

class QOREBmeDefaultCase final : public QORBmeExtIBmCase {
    HRESULT GetCondition(ZUVUnicodeString& text) override {
        text.clear();
        return S_FALSE;
    }
    HRESULT SetCaseCondition(const ZUVUnicodeString&) override { return S_FALSE; }
    bool IsDefaultCase() override { return true; }
};

/// A case moves only within and between tests, and never past a default case.
class QOREBmeCaseInstruction final : public QORBmeExtIBmInstruction {
    HRESULT MoveTo(const ZUVBaseUnknown_var& target, int position) override {
        const QORIBmTest_var test = target;
        if (!test) return E_FAIL;
        if (!LiveCoreOf(this)) return AnswerWithoutCore();
        int last = 0;
        RETURN_IF_FAILED(FindLastPlaceIn(test, last));
        if (position < kAppend || position > last) return E_INVALIDARG;
        return QORBmeExtIBmInstruction::MoveTo(test, position == kAppend ? last : position);
    }

    HRESULT MoveInSequence(QORBmMoveDirection direction) override {
        if (!LiveCoreOf(this)) return AnswerWithoutCore();
        QORIBmInstruction_var test;
        int place = 0;
        int last = 0;
        QOR_TRY(GetFatherInstruction(test));
        QOR_TRY(GetPosition(place));
        RETURN_IF_FAILED(FindLastPlaceIn(test, last));

        int newPlace = place;
        switch (direction) {
            case QORBmFirst: newPlace = 0; break;
            case QORBmLast: newPlace = last; break;
            // A case steps the other way than other instructions do, and clients rely on it.
            case QORBmForward: ++newPlace; break;
            case QORBmBackward: --newPlace; break;
        }
        if (newPlace == place) return S_OK;
        if (newPlace < 0 || newPlace > last) return E_INVALIDARG;
        return QORBmeExtIBmInstruction::MoveTo(test, newPlace);
    }

    HRESULT RenameLabel(const ZUVUnicodeString&, bool) override { return E_NOTIMPL; }

    HRESULT Describe(ZUVUnicodeString& description) override {
        ZUVUnicodeString values;
        const QORIBmCase_var self = this;
        QOR_ASSERT_AS("hMeCase != NULL_var", self != NULL_var);
        if (FAILED(self->GetCondition(values))) return Described(description, kUnknown);
        return Described(description, "Case( " + values + " )");
    }

    /// The last position that this case can take in a test, its own or another.
    HRESULT FindLastPlaceIn(const QORIBmTest_var& test, int& last) {
        QOR_EXPECT(test);
        bool hasDefault = false;
        QOR_TRY(test->CountCases(last, hasDefault));
        QORIBmInstruction_var father;
        QOR_TRY(GetFatherInstruction(father));
        QOR_EXPECT(father);
        if (father == test) --last;
        return S_OK;
    }
};

class QOREBmeDefaultCaseInstruction final : public QORBmeExtIBmInstruction {
    HRESULT MoveTo(const ZUVBaseUnknown_var&, int) override { return E_ACCESSDENIED; }
    HRESULT MoveInSequence(QORBmMoveDirection) override { return E_ACCESSDENIED; }
    HRESULT RenameLabel(const ZUVUnicodeString&, bool) override { return E_NOTIMPL; }
    HRESULT Describe(ZUVUnicodeString& description) override { return Described(description, "Default Case"); }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCase, "QORBmeCase", BOA(QORIBmCase));
ZUV_EXTENSION(QOREBmeDefaultCase, "QORBmeDefaultCase", BOA(QORIBmCase));
ZUV_EXTENSION(QOREBmeCaseInstruction, "QORBmeCase", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeDefaultCaseInstruction, "QORBmeDefaultCase", BOA(QORIBmInstruction));
