/*
 * Turns the answers of a core object's getters into lines of text that a test can compare.
 * `ReadThroughExpressions` builds one `Reader`, which asks the object for the interfaces it knows
 * and passes over those the object lacks. Every answer ends in `Said`, which joins the current
 * topic, the result code, the text of the out value and a mark for a soft assertion. The topic and
 * the lines are the state that the steps share, so the order of the calls is the order of the
 * lines.
 */
#include "support/CoreReaders.h"

#include <sstream>

#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "core/instruction/QORIBmeCoreControlTimer.h"
#include "core/instruction/QORIBmeCorePulse.h"
#include "core/instruction/QORIBmeCoreRun.h"
#include "core/instruction/QORIBmeCoreWait.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/data/QORIBmTimer.h"
#include "language/QORBmeGrdAstNode.h"

namespace {

std::string NameOf(HRESULT result) {
    switch (result) {
        case S_OK: return "S_OK";
        case S_FALSE: return "S_FALSE";
        case E_FAIL: return "E_FAIL";
        case E_UNEXPECTED: return "E_UNEXPECTED";
        case E_ACCESSDENIED: return "E_ACCESSDENIED";
        case E_INVALIDARG: return "E_INVALIDARG";
        case E_NOTIMPL: return "E_NOTIMPL";
        // A code without a name here still shows up, as its decimal number.
        default: return std::to_string(static_cast<long>(result));
    }
}

std::string TextOf(const std::string& text) { return text; }
std::string TextOf(const ZUVUnicodeString& text) { return text.Bytes(); }
std::string TextOf(double value) {
    std::ostringstream text;
    // A stream drops trailing zeros and keeps six significant digits: 0.5 gives "0.5" and
    // 1234567.0 gives "1.23457e+06". Expected lines have to be written that way.
    text << value;
    return text.str();
}
std::string TextOf(const ZUVBaseUnknown_var& object) { return object ? "an object" : "none"; }
std::string TextOf(const ZUVListValZUVBaseUnknown_var& list) { return std::to_string(list.Size()) + " listed"; }

/// A tree, regenerated while whatever owns it is held; "-" for none.
template <class Node>
std::string TreeOf(Node* node) {
    return node ? node->RegenerateExpression().Bytes() : "-";
}

class Reader {
public:
    explicit Reader(const std::function<int()>& takeSoftAssertions) : _takeSoftAssertions(takeSoftAssertions) {}

    /// `out` is read after the call.
    template <class Out>
    void Said(HRESULT result, const Out& out) {
        // Taking the count also clears it, so an assertion marks the line of the call that raised
        // it and not the next one as well.
        const bool soft = _takeSoftAssertions() > 0;
        const std::string text = TextOf(out);
        // An empty text adds no blank: with the topic "check: ", S_OK and an empty message give
        // "check: S_OK".
        lines.push_back(_topic + NameOf(result) + (text.empty() ? "" : " " + text) + (soft ? " (soft assertion)" : ""));
    }

    /// Each tree of an expression, read while the expression is held.
    void Trees(HRESULT result, const QORIBmeCoreExpression_var& expression) {
        // A missing expression has no trees to read; its line ends in "none", as for any empty
        // object.
        if (!expression) return Said(result, expression);
        // The trees are regenerated before `Said` takes the soft assertions, so one raised here
        // counts for this line too. An expression with only a parsing result x reads "x | - | -".
        const std::string trees = TreeOf(expression->GetParsingResult()) + " | " +
                                  TreeOf(expression->GetVariablePart()) + " | " + TreeOf(expression->GetValuePart()) +
                                  (expression->GetParsingError() ? " | parse error" : "");
        Said(result, trees);
    }

    // The topic brings its own separator and stays in force until the next call.
    void About(std::string topic) { _topic = std::move(topic); }

    // The tests are not chained with else: an object that answers to several of these interfaces
    // gives the lines of each, in this order.
    void Kind(const ZUVBaseUnknown_var& core) {
        if (const QORIBmeCoreWait_var wait = core) {
            ZUVUnicodeString condition, text;
            // The numbers start at 7, so a getter that leaves its out value alone shows up as "7".
            double seconds = 7;
            Said(wait->GetCondition(condition), condition);
            Said(wait->GetTimeOut(seconds), seconds);
            Said(wait->GetTimeOutText(text), text);
        }
        if (const QORIBmeCorePulse_var pulse = core) {
            ZUVUnicodeString name, display;
            QORIBmDataEntity_var entity;
            double delay = 7, duration = 7;
            Said(pulse->GetVariableName(name), name);
            Said(pulse->GetVariableEntity(entity), entity);
            Said(pulse->GetDelay(delay), delay);
            Said(pulse->GetDuration(duration), duration);
            Said(pulse->GetDisplayText(display), display);
        }
        if (const QORIBmeCoreAssignement_var assignment = core) {
            ZUVUnicodeString name;
            QORIBmDataEntity_var entity;
            Said(assignment->GetVariableName(name), name);
            Said(assignment->GetVariableEntity(entity), entity);
        }
        if (const QORIBmeCoreControlTimer_var control = core) {
            ZUVUnicodeString name, display;
            QORIBmTimer_var timer;
            Said(control->GetTimerName(name), name);
            Said(control->GetTimerEntity(timer), timer);
            Said(control->GetDisplayText(display), display);
        }
        if (const QORIBmeCoreRun_var run = core) {
            // Arguments count from 1 up to and including the count, which is read once before the
            // loop.
            for (int index = 1, count = run->GetArgumentCount(); index <= count; ++index) {
                QORIBmeCoreExpression_var argument;
                const HRESULT result = run->GetArgumentExpression(index, argument);
                Trees(result, argument);
            }
        }
        if (const QORIBmeCoreGroupIO_var group = core) {
            ZUVListValZUVBaseUnknown_var ios;
            const QORBmeHeldNode<QORBmeGrdAstNode> tree = group->GetGroupExpression();
            // `GetGroupExpression` gives a node and no code, so S_OK fills the place of the code.
            // `tree` holds the node while its text is made.
            Said(S_OK, TreeOf(tree.Get()));
            Said(group->ListGroupedIOs(ios), ios);
        }
    }

    void Expressions(const ZUVBaseUnknown_var& core) {
        About("expression: ");
        const QORIBmeCoreExpressions_var expressions = core;
        // An object without the interface counts as having no expressions and adds no line.
        for (int index = 1, count = expressions ? expressions->GetExpressionCount() : 0; index <= count; ++index) {
            QORIBmeCoreExpression_var expression;
            const HRESULT result = expressions->GetExpression(index, expression);
            Trees(result, expression);
        }
        About("constraint: ");
        const QORIBmeCoreTypingConstraints_var constraints = core;
        for (int index = 1, count = constraints ? constraints->GetTypingConstraintCount() : 0; index <= count;
             ++index) {
            QORIBmeCoreExpression_var expression;
            const HRESULT result = constraints->GetTypingConstraint(index, expression);
            Trees(result, expression);
        }
        About("check: ");
        if (const QORIBmeCoreErrors_var errors = core) {
            auto severity = Severity::None;
            ZUVUnicodeString message;
            // Only the code and the message reach the line; the severity is received but not
            // written.
            Said(errors->CheckErrors(Severity::ErrorOrWarning, &severity, &message), message);
        }
    }

    std::vector<std::string> lines;

private:
    // Only a reference is kept, so the function object must outlive the reader.
    const std::function<int()>& _takeSoftAssertions;
    std::string _topic;
};

}  // namespace

std::vector<std::string> ReadThroughExpressions(const ZUVBaseUnknown_var& core,
                                                const std::function<int()>& takeSoftAssertions) {
    Reader reader(takeSoftAssertions);
    // `Kind` runs first, while the topic is still empty: its lines carry no prefix, unlike those
    // of `Expressions`.
    reader.Kind(core);
    reader.Expressions(core);
    // A member is not moved out by a plain return, so without the move the lines would be copied.
    return std::move(reader.lines);
}
