/*
 * Keeps the tested text of a test and its list of cases, and creates each new case together with
 * its body. Ordinary cases and the default case share one list, and new ordinary cases are placed
 * so that the default case stays last. The tested expression is only checked for itself here. The
 * cases read its text and join it with their own values.
 */
#include "core/instruction/QORIBmeCoreCase.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/control/QOREBmeCoreCase.h"
#include "interfaces/instruction/QORIBmCase.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/expression/QORBmeCoreExpression.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

/// The tested value. It may be of any type, so it has no typed node: it is typed through the cases.
class QORBmeCoreTestExpression final : public QORBmeCoreExpression {
public:
    using QORBmeCoreExpression::QORBmeCoreExpression;

    HRESULT GetText(ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &QORIBmeCoreTest::GetTestExpression, text);
    }
    HRESULT SetText(const ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &QORIBmeCoreTest::SetTestExpression, text);
    }

    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) override {
        // A parsing error is reported first because it says more than a missing tree. No error and
        // no tree means that there is no tested expression at all.
        if (const auto* const error = GetParsingError()) return ReportLanguageError(*error, severity, message);
        QORBmeAstNode* const root = GetParsingResult();
        if (!root) return ReportError(severity, message, "BMError_UndefinedTestExpression");
        // The root is checked by itself and not compared with true, unlike a condition, because
        // the tested value need not be a boolean.
        return CheckTypedNode(*root, severity, message);
    }
};

/// Chooses one of the cases that are its list of instructions. The default case counts as such only in the last place.
class QOREBmeCoreTest final : public InstructionWithOneExpression, public virtual QORIBmeCoreTest {
public:
    using InstructionWithOneExpression::GetExpression;

    HRESULT GetExpression(QORIBmeCoreExpression_var& expression) override { return _tested.Get(expression); }

    HRESULT GetTestExpression(ZUVUnicodeString& text) override {
        text = Attributes().Text(Key::TestTestExpression);
        return S_OK;
    }

    /// The composite expressions of the cases notice the new text by themselves.
    HRESULT SetTestExpression(const ZUVUnicodeString& text) override {
        QOR_REPORT(Attributes().SetText(Key::TestTestExpression, text));
        return _tested.InvalidateWithUndo();
    }

    HRESULT InsertCase(QORIBmCase_var& newCase, const ZUVUnicodeString& condition, int position) override {
        return InCreationScope(newCase, [&](QORBmeCreatedObjects& created) {
            // The last position open to an ordinary case. With three ordinary cases and a default
            // case it is 3, so position 4 is refused.
            const int end = CountOrdinaryCases();
            if (position > end) return QORFailedIdFct(Diagnostic::OutOfRange);
            // kAppend is replaced by the end of the ordinary cases. A plain append would land
            // behind the default case, which would then no longer be last and would stop counting
            // as the default.
            RETURN_IF_FAILED(CreateCase(QOR_ENTITY_KIND(Case), position == kAppend ? end : position, newCase, created));
            // The condition can be set only once the case exists. Its result is that of the whole
            // creation, so a failure here counts as a failed insertion.
            return CallOwner(CoreOf(newCase), &QORIBmeCoreCase::SetCondition, condition);
        });
    }

    HRESULT InsertDefaultCase(QORIBmCase_var& defaultCase, bool create) override {
        defaultCase = FrontOf(FindDefaultCase());
        // An existing default case is handed out even if creation is asked for, so no second one
        // is made. If there is none and none is wanted, the result is S_OK with a null handle.
        if (defaultCase || !create) return S_OK;
        return InCreationScope(defaultCase, [&](QORBmeCreatedObjects& created) {
            // The core type is that of any case. The front type QORBmeDefaultCase makes the
            // difference, and it is what IsDefaultCaseFeature tests.
            const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreCase, BmeKey::KEYS.QORBmeDefaultCase,
                                        BmeKey::KEYS.DefaultCase};
            // Appending is right here, because the default case is recognised only at the end of
            // the list.
            return CreateCase(kind, kAppend, defaultCase, created);
        });
    }

    HRESULT ListCases(ZUVListValZUVBaseUnknown_var& cases) override {
        // Emptied first, so that the list holds nothing from an earlier call.
        cases.RemoveAll();
        return ListOwnedEntities(this, Key::SequenceInstructions, cases);
    }

    HRESULT CountCases(int& count, bool& hasDefault) override {
        count = CountOrdinaryCases();
        hasDefault = FindDefaultCase() != nullptr;
        return S_OK;
    }

    bool IsChildCheckSkipped() override { return false; }

private:
    ZUVISpecObject_var FindDefaultCase() const {
        const int count = Attributes().Count(Key::SequenceInstructions);
        if (count == 0) return nullptr;
        // Positions in the list start at 1, so the count is the position of the last member. An
        // empty list has to be ruled out before this.
        const ZUVISpecObject_var last = Attributes().Feature(Key::SequenceInstructions, count);
        return IsDefaultCaseFeature(last) ? last : nullptr;
    }

    // With four members of which the last is the default case, the result is 3. A default case in
    // any other place is counted as an ordinary one.
    int CountOrdinaryCases() const {
        return Attributes().Count(Key::SequenceInstructions) - (FindDefaultCase() ? 1 : 0);
    }

    HRESULT CreateCase(const QORBmeEntityKind& kind, int position, QORIBmCase_var& newCase,
                       QORBmeCreatedObjects& created) {
        // The case has to exist before its body, which is created below its core object. Both are
        // recorded in the same set of created objects.
        RETURN_IF_FAILED(CreateOwnedEntity({this, Key::SequenceInstructions, position}, kind, {}, newCase, created));
        // As in any sequence, the new case takes the comment status of the test; its body, made next, does not.
        TakeCommentStatusOf(this, CoreOf(newCase));
        const QORBmeEntityKind bodyKind{BmeCoreKey::KEYS.QORBmeCoreSequence, BmeKey::KEYS.QORBmeCaseSequence,
                                        BmeKey::KEYS.CaseSequence};
        QORIBmeEntity_var body;
        // A case needs its body for walks and for GetSequence, so a failure to create it fails the
        // whole creation.
        return CreateOwnedEntity({CoreOf(newCase), Key::CaseCaseSequence, kAppend, "keyCase"}, bodyKind, {}, body,
                                 created);
    }

    ExpressionSlot<QORBmeCoreTestExpression> _tested{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreTestExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCoreTest, "QORBmeCoreTest", BOA(QORIBmeCoreTest), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreExpressions));
