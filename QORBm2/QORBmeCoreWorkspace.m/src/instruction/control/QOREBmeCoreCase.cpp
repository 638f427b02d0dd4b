/*
 * Keeps two expressions over the one stored condition text of a case. The values as written serve
 * to find and rename names, while the composite joins them with the text of the enclosing test and
 * serves for typing. The composite thus depends on a text that another object owns, so it compares
 * that text whenever its parse is asked for and drops an outdated parse itself. A default case has
 * neither expression.
 */
#include "instruction/control/QOREBmeCoreCase.h"

#include "core/instruction/QORIBmeCoreCase.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/control/QORBmeCoreBooleanExpression.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeInstructionWalks.h"

bool IsDefaultCaseFeature(const ZUVBaseUnknown_var& feature) {
    const ZUVBaseUnknown* const front = FrontOf(feature);
    // A feature without a front object trips the assertion and is then answered as not being the
    // default case.
    if (!front) ZUV_SOFT_ASSERTION();
    return front && front->IsAKindOf(BmeKey::KEYS.QORBmeDefaultCase);
}

namespace {

// The parent is converted to the interface of a test on return. Null has to be expected, as
// GetCompositeExpression does.
QORIBmeCoreTest_var TestOfCase(const ZUVBaseUnknown_var& feature) { return QORBmeCoreOsmServices::GetParent(feature); }

/// The values of a case as they are written. It serves for finding and renaming names, and is never checked.
class QORBmeCoreCaseExpression final : public QORBmeCoreExpression {
public:
    using QORBmeCoreExpression::QORBmeCoreExpression;

    // The text lives in the case, not here. Since writing goes through SetCondition, a rename of
    // these values also invalidates the composite.
    HRESULT GetText(ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &QORIBmeCoreCase::GetCondition, text);
    }
    HRESULT SetText(const ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &QORIBmeCoreCase::SetCondition, text);
    }
    // Fails outright, so a call made by mistake cannot be taken for a check that found nothing.
    HRESULT CheckTyping(Severity*, ZUVUnicodeString*) override { return E_FAIL; }

private:
    HRESULT ParseText(QORBmeParsedText& parsed) override {
        ZUVUnicodeString text;
        QOR_TRY(GetText(text));
        // The text is a list of values, which has its own way of parsing and need not be an
        // expression by itself.
        parsed = QORBmeParsedText::OfCaseValues(text);
        return S_OK;
    }
};

/// The condition that the value of the test is among those of the case.
class QORBmeCoreCaseCompositeExpression final : public QORBmeCoreBooleanExpression {
public:
    using QORBmeCoreBooleanExpression::QORBmeCoreBooleanExpression;

    QORBmeAstNode* GetParsingResult() override {
        // FollowTest has to come first, because the base class may hold a parse made with an older
        // tested text. If the test cannot be reached, the answer is null and not the old tree.
        return SUCCEEDED(FollowTest()) ? QORBmeCoreBooleanExpression::GetParsingResult() : nullptr;
    }

    QORBmeExpressionParsingError* GetParsingError() override {
        return SUCCEEDED(FollowTest()) ? QORBmeCoreBooleanExpression::GetParsingError() : nullptr;
    }

    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) override {
        QORIBmeCoreExpression_var tested;
        RETURN_IF_FAILED(CallOwner(TestOfCase(Owner()), &QORIBmeCoreTest::GetExpression, tested));
        // Only the finding is wanted here, so no severity or message is passed. S_OK means that an
        // error was found and S_FALSE that there is none.
        const HRESULT finding = tested->CheckTyping(nullptr, nullptr);
        QOR_TRY(finding);
        // A wrong tested value would spoil the composite of every case, so the case names the test
        // as the cause and does not go on to check its own condition.
        if (finding == S_OK) return ReportError(severity, message, "BMError_InvalidTestExpression");
        return QORBmeCoreBooleanExpression::CheckTyping(severity, message);
    }

    /// Renames in the values as they are written: the tree here is composed with the tested text, and writing it
    /// would put that composition in place of the values.
    HRESULT RenameIdentifiers(const QORBmeRenameMap& newNames) override {
        QORIBmeCoreExpression_var values;
        RETURN_IF_FAILED(CallOwner(Owner(), &QORIBmeCoreCase::GetCaseExpression, values));
        // For a default case GetCaseExpression gives S_FALSE and a null handle, which the macro
        // above lets through. The handle therefore needs its own test.
        QOR_EXPECT(values);
        return values->RenameIdentifiers(newNames);
    }

private:
    /// Drops a parse made for another tested text: the test may have been edited, or the case moved to another test.
    HRESULT FollowTest() {
        ZUVUnicodeString tested;
        RETURN_IF_FAILED(CallOwner(TestOfCase(Owner()), &QORIBmeCoreTest::GetTestExpression, tested));
        // With the tested text x, the first call finds _tested empty, drops any parse and stores
        // x. Later calls keep the parse until the test's text is no longer x.
        if (tested != _tested) {
            Invalidate();
            _tested = std::move(tested);
        }
        return S_OK;
    }

    HRESULT ParseText(QORBmeParsedText& parsed) override {
        // Without a tested text there is nothing to compose. This is no failure: the parse is left
        // as it was received.
        if (_tested.empty()) return S_OK;
        ZUVUnicodeString text;
        QOR_TRY(GetText(text));
        parsed = QORBmeParsedText::OfCaseValues(text);
        // The values are parsed only to generate the text of the condition, which is then parsed
        // in turn. If the values have no tree, their own parse stays in place, so that its error
        // concerns the text as written.
        if (const QORBmeAstNode* const values = parsed.Root()) {
            parsed = QORBmeParsedText::OfExpression(values->GenerateCompositeTestCaseCondition(_tested));
        }
        return S_OK;
    }

    // The tested text that the current parse was made with, empty before the first request.
    // ParseText relies on FollowTest having set it.
    ZUVUnicodeString _tested;
};

/// One branch of a test. Its body is no instruction to the walks, which find the body's members right below the case.
class QOREBmeCoreCase final : public FeatureExtension,
                              public ExpressionOwner,
                              public BranchingInstruction<QORIBmeCoreCase>,
                              public virtual QORIBmeCoreErrors {
public:
    HRESULT GetCondition(ZUVUnicodeString& text) override {
        text = Attributes().Text(Key::CaseCaseCondition);
        return S_OK;
    }

    HRESULT SetCondition(const ZUVUnicodeString& text) override {
        QOR_REPORT(Attributes().SetText(Key::CaseCaseCondition, text));
        // The text is stored even for a default case, but no expression depends on it there.
        if (IsDefault()) return S_OK;
        // Both expressions are made from this text, so both have to be invalidated.
        _values.InvalidateWithUndo();
        return _composite.InvalidateWithUndo();
    }

    HRESULT GetSequence(QORIBmSequence_var& sequence) override {
        sequence = FrontOf(Body());
        // The two ways to end without a sequence are told apart: a case with no body gives
        // E_INVALIDARG, and a body with no front object gives a MissingObject failure.
        if (!Body()) return E_INVALIDARG;
        return sequence ? S_OK : QORFailedIdFct(Diagnostic::MissingObject);
    }

    HRESULT GetCaseExpression(QORIBmeCoreExpression_var& expression) override {
        expression = nullptr;
        return IsDefault() ? S_FALSE : _values.Get(expression);
    }

    HRESULT GetCompositeExpression(QORIBmeCoreExpression_var& expression) override {
        expression = nullptr;
        if (IsDefault()) return S_FALSE;
        // The composite needs the text of a test, so a case that stands below none fails here and
        // hands out no expression.
        QOR_EXPECT(TestOfCase(this));
        return _composite.Get(expression);
    }

    HRESULT ListEntries(std::vector<ZUVBaseUnknown_var>& entries) override {
        // The body itself must derive from NavigableInstruction, since the cast goes from its
        // interface to that class. The entries of the case are those of its body.
        auto* const body = dynamic_cast<NavigableInstruction*>(QORIBmeCoreInstructionNavigate_var(Body()).Get());
        QOR_EXPECT(body);
        return body->ListEntries(entries);
    }

    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor&, QORBmObjectSet&, WalkPlan& plan) override {
        const QORIBmeCoreInstructionVisitor_var body = Body();
        QOR_EXPECT(body);
        // The walk goes straight into the body, whatever the visitor or the set of objects passed
        // in.
        plan.Enter(body);
        return S_OK;
    }

    // Names are found in the values as written, but types follow from the composite.

    int GetExpressionCount() override { return IsDefault() ? 0 : 1; }
    // The index is not looked at, since there is one expression at most. S_FALSE from
    // GetCaseExpression becomes S_OK, with a null handle.
    HRESULT GetExpression(int, QORIBmeCoreExpression_var& expression) override {
        RETURN_IF_FAILED(GetCaseExpression(expression));
        return S_OK;
    }

    // Ask this before the count below, which is 1 for a default case too.
    bool IsTypingConstrained() override { return !IsDefault(); }
    int GetTypingConstraintCount() override { return 1; }
    HRESULT GetTypingConstraint(int, QORIBmeCoreExpression_var& expression) override {
        RETURN_IF_FAILED(GetCompositeExpression(expression));
        return S_OK;
    }

    /// A case has no label to check.
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        // Errors are the only findings made here, so a mask without them ends the check before
        // anything is parsed.
        if (!Includes(mask, Severity::Error) || IsDefault()) return S_FALSE;
        return _composite.CheckTyping(severity, message);
    }

    bool IsChildCheckSkipped() override { return false; }

private:
    bool IsDefault() const { return IsDefaultCaseFeature(this); }
    ZUVISpecObject_var Body() const { return Attributes().Feature(Key::CaseCaseSequence); }

    // This slot takes no key because its expression reads and writes through the case. The
    // composite is tied to the stored attribute.
    ExpressionSlot<QORBmeCoreCaseExpression> _values{*this};
    ExpressionSlot<QORBmeCoreCaseCompositeExpression, Key::CaseCaseCondition> _composite{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreCaseExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCoreCaseCompositeExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCoreCase, "QORBmeCoreCase", BOA(QORIBmeCoreCase), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreExpressions), TIE(QORIBmeCoreTypingConstraints), TIE(QORIBmeCoreInstructionNavigate),
              TIE(QORIBmeCoreInstructionVisitor));
