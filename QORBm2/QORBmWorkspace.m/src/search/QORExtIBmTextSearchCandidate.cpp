/*
 * Does the matching and path building that the searchable objects share. A test runs a field table
 * or the external actions through a matcher, where S_OK is a match and S_FALSE none. On a match,
 * BindResult asks the object for its model path, derives the display path from it and packs both
 * with the tag and text of the matcher. The public tests return a plain bool, so a failure while
 * reading counts as no match.
 */
#include "search/QORExtIBmTextSearchCandidate.h"

#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreAction.h"
#include "core/instruction/QORIBmeCoreActionSet.h"
#include "core/instruction/QORIBmeCoreParallelRunAction.h"
#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/QORBm2Interfaces.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeAstNode.h"
#include "language/QORBmeExpressionParsing.h"
#include "search/QORBmTextSearchFields.h"
#include "search/QORBmTextSearchResult.h"

namespace {

using Clause = QORBmTextSearchSelectClause;
using Matcher = QORBmTextSearchMatcher;

// External actions

/// The parts of an assignment are tested when present; an argument without tree is a fault.
template <Matcher::Part part, bool needsTree = false>
HRESULT ActionExpressions(const ZUVBaseUnknown_var& action, Matcher& matcher) {
    // Goes through the expressions of the action, counted from 1, and tests the tree that the part
    // argument selects. The first match ends the loop.
    const QORIBmeCoreExpressions_var expressions = action;
    QOR_EXPECT(expressions);
    for (int index = 1, count = expressions->GetExpressionCount(); index <= count; ++index) {
        QORIBmeCoreExpression_var expression;
        QOR_TRY(expressions->GetExpression(index, expression));
        QOR_EXPECT(expression);
        QORBmeAstNode* const tree = (expression.Get()->*part)();
        if (needsTree && !tree) ZUV_SOFT_ASSERTION();
        QOR_CHECK(matcher.Tree(tree));
    }
    return S_FALSE;
}

// An action without a procedure is no match, as NameOf accepts null.
HRESULT ActionProcedure(const ZUVBaseUnknown_var& action, Matcher& matcher) {
    QORIBmProcedure_var procedure;
    RETURN_IF_FAILED(SearchField::Read(action, &QORIBmeCoreParallelRunAction::GetProcedure, procedure));
    return matcher.NameOf(procedure);
}

// The table order decides the tag. The variables of all the assignments are tested before the
// first value, so a search for x in "x := x + 1" is reported as ASSIGN_VARIABLE.
constexpr QORBmTextSearchField kAssignActionFields[] = {
    {"ASSIGN_VARIABLE", ActionExpressions<&QORIBmeCoreExpression::GetVariablePart>},
    {"ASSIGN_VALUE", ActionExpressions<&QORIBmeCoreExpression::GetValuePart>}};

// The label is tested first, then the name of the procedure, then the arguments, so a text found
// in several places is reported for the earliest.
constexpr QORBmTextSearchField kParallelRunActionFields[] = {
    {"PARALLELRUN_JOBID", SearchField::Text<&QORIBmeCoreParallelRunAction::GetLabel>},
    {"PARALLELRUN_OBJ", ActionProcedure},
    {"PARALLELRUN_ARG_EXPR", ActionExpressions<&QORIBmeCoreExpression::GetParsingResult, true>}};

// The spans refer to the constant tables above, so they stay valid after the return.
std::span<const QORBmTextSearchField> FieldsOfAction(QORIBmEntityExternalActions::Kind kind) {
    switch (kind) {
        case QORIBmEntityExternalActions::Kind::Assign: return kAssignActionFields;
        case QORIBmEntityExternalActions::Kind::ParallelRun: return kParallelRunActionFields;
    }
    // Reached only by a value outside the two kinds. The switch has no default, which lets a
    // compiler warn when a kind is added without a table.
    ZUVFatalError("AssertionFailed:0", __FILE__, __LINE__);
}

// An object that is no such entity, or that has no action set, is no match and not a fault.
HRESULT MatchExternalActions(const QORIBmeEntity_var& entity, Matcher& matcher) {
    if (!entity) return S_FALSE;
    QORIBmeCoreActionSet_var actions;
    RETURN_IF_FAILED(SearchField::Read(entity->GetCoreImpl(), &QORIBmeCoreEntity::GetExternalActionSet, actions));
    if (!actions) return S_FALSE;
    for (int index = 1, count = actions->GetSize(); index <= count; ++index) {
        const QORIBmeCoreAction_var action = actions->GetAction(index);
        QOR_EXPECT(action);
        // The fields of one action are tested before the next action, so the first action that
        // matches gives the tag.
        QOR_CHECK(matcher.Fields(FieldsOfAction(action->GetKind()), action));
    }
    return S_FALSE;
}

// Expression texts

template <class Launcher, class Result>
bool IsParsedTextMatching(const ZUVUnicodeString& text, const Clause& clause) {
    // An empty text is no match and is not parsed.
    if (text.empty()) return false;
    Launcher launcher;
    const ZUVHandle<Result> parsed = ZUVMake<Result>();
    QORBmeExpressionParsingError_var error;
    // Init has to come before Parse, and the tree is read only after both succeed. A text that
    // does not parse is therefore no match.
    return SUCCEEDED(launcher.Init(text)) && SUCCEEDED(launcher.Parse(parsed, error)) &&
           QORExtIBmTextSearchCandidate::IsExpressionMatchingSelectClause(parsed->GetAst(), clause);
}

// Paths

/// The body of a procedure or a case, or a branch: a sequence that the user never made, and does not see as a step.
bool IsImplicitSequence(const ZUVBaseUnknown_var& object) {
    if (!object->Answers(IID_QORIBmSequence)) return false;
    // Top sequences of either model are implicit without a look at their father.
    if (object->IsAKindOf("QORBmeTopSequence") || object->IsAKindOf("QORBmTopSequence")) return true;
    QORIBmInstruction_var father;
    // Other sequences are judged by their direct father: under a case, a parallelism or a
    // condition they are implicit, while one without a father is taken as a step.
    if (const QORIBmInstruction_var instruction = object) instruction->GetFatherInstruction(father);
    return father && (father->Answers(IID_QORIBmCase) || father->Answers(IID_QORIBmParallelism) ||
                      father->Answers(IID_QORIBmCondition));
}

std::string_view DisplayPrefixOf(const ZUVBaseUnknown& item) {
    // An external IO is an IO too, so it comes first.
    static constexpr std::pair<IID, std::string_view> kPrefixes[] = {
        {IID_QORIBmMainProcedure, "{TASK}\\"}, {IID_QORIBmLocalVar, "{VAR}\\"},  {IID_QORIBmTimer, "{TIMER}\\"},
        {IID_QORIBmConst, "{CONST}\\"},        {IID_QORIBmExternalIO, "{IO}\\"}, {IID_QORIBmIO, "{PARAM}\\"},
        {IID_QORIBmGroupIO, "{GROUP}\\"}};
    // The first interface that the item answers decides, so a more special interface must stand
    // before a more general one. Other items get no prefix.
    for (const auto& [iid, prefix] : kPrefixes) {
        if (item.Answers(iid)) return prefix;
    }
    return {};
}

template <class Interface>
void AppendParents(ZUVHandle<Interface> object, HRESULT (Interface::*getParent)(ZUVHandle<Interface>&),
                   ZUVOmxList<ZUVBaseUnknown>& path) {
    // Adds the parents from the nearest outwards, but not the object itself, which the caller
    // adds. A null object adds nothing, and a parent that is missing or cannot be read ends the
    // walk without an error.
    while (object) {
        ZUVHandle<Interface> parent;
        if (FAILED((object.Get()->*getParent)(parent)) || !parent) return;
        path.Append(parent);
        object = std::move(parent);
    }
}

}  // namespace

bool QORExtIBmTextSearchCandidate::IsMatchingSelectClause(const Clause& clause, QORIBmTextSearchResult_var* result) {
    // This version tests external actions alone, and those count as names. It asks for the filter
    // bit first, so other searches do not touch the actions.
    if (!(clause.GetFilter() & Clause::kNames) || !QORBmeActivation5::IsExternalActionsSupported()) return false;
    Matcher matcher(clause);
    if (MatchExternalActions(this, matcher) != S_OK) return false;
    // A caller that passes no result wants just the answer, and is spared the building of the
    // paths.
    if (result) *result = BindResult(matcher.GetTag(), matcher.GetText());
    return true;
}

bool QORExtIBmTextSearchCandidate::IsAnyFieldMatching(std::span<const QORBmTextSearchField> fields,
                                                      const Clause& clause, QORIBmTextSearchResult_var* result) {
    Matcher matcher(clause);
    // Here a failure and S_FALSE both become false, so a fault in one candidate does not stop the
    // search over the others.
    if (matcher.Fields(fields, this) != S_OK) return false;
    if (result) *result = BindResult(matcher.GetTag(), matcher.GetText());
    return true;
}

QORIBmTextSearchResult_var QORExtIBmTextSearchCandidate::BindResult(const ZUVUnicodeString& tag,
                                                                    const ZUVUnicodeString& text) {
    ZUVOmxList<ZUVBaseUnknown> path;
    ZUVUnicodeString display;
    // Both paths are filled before the model path is moved into the result, since the display path
    // is derived from it.
    GetModelAndDisplayPaths(path, display);
    return ZUVMake<QORBmTextSearchResult>(this, std::move(path), std::move(display), tag, text);
}

bool QORExtIBmTextSearchCandidate::IsExpressionMatchingSelectClause(QORBmeAstNode* tree, const Clause& clause) {
    if (!tree) ZUV_SOFT_ASSERTION();
    return Matcher(clause).Tree(tree) == S_OK;
}

bool QORExtIBmTextSearchCandidate::IsExpressionMatchingSelectClause(const ZUVUnicodeString& text,
                                                                    const Clause& clause) {
    // Differs from the case version below in its launcher and result types alone, so each grammar
    // is parsed by its own launcher.
    return IsParsedTextMatching<QORBmeExpressionParsingLauncher, QORBmeExpressionParsingResult>(text, clause);
}

bool QORExtIBmTextSearchCandidate::IsCaseExpressionMatchingSelectClause(const ZUVUnicodeString& text,
                                                                        const Clause& clause) {
    return IsParsedTextMatching<QORBmeCaseExpressionParsingLauncher, QORBmeCaseExpressionParsingResult>(text, clause);
}

// Gives no path, which leaves the display path empty too; a class that wants its results located
// has to override this.
void QORExtIBmTextSearchCandidate::GetModelPath(ZUVOmxList<ZUVBaseUnknown>&) {}

void QORExtIBmTextSearchCandidate::GetModelAndDisplayPaths(ZUVOmxList<ZUVBaseUnknown>& path,
                                                           ZUVUnicodeString& display) {
    GetModelPath(path);
    // The model path runs from the object outwards, so it is read from the end to show the root
    // side first. For goto G in the top sequence of main procedure P of a behavior, positions 4
    // (behavior) and 2 (sequence) are left out, and the text becomes {TASK}\P\G.
    for (int position = path.Size(); position >= 1; --position) {
        const ZUVBaseUnknown_var& item = path[position];
        if (!item) ZUV_SOFT_ASSERTION();  // and once more when asked whether to leave it out
        // Leaves out the separator along with the item, so that no double backslash appears.
        if (HasToBeFilteredDuringDisplayPathComputation(item)) continue;
        if (item) {
            display += DisplayPrefixOf(*item);
            display += GetAlias(item);
        }
        // Position 1 is the found object, which ends the text and takes no separator.
        if (position > 1) display += '\\';
    }
}

ZUVUnicodeString QORExtIBmTextSearchCandidate::GetAlias(const ZUVBaseUnknown_var& object) {
    // An object without an alias interface gives an empty text, so its place in the path shows
    // nothing but a prefix, if it has one.
    const ZUVIAlias_var alias = object;
    return alias ? alias->GetAlias() : ZUVUnicodeString();
}

ZUVBaseUnknown_var QORExtIBmTextSearchCandidate::GetLogicalRoot() const {
    const QORIBmEntity_var entity = this;
    if (!entity) {
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }
    // The order matters: an owning behavior is taken before a scenario, and a scenario before a
    // library. Having no behavior or scenario is normal here and just leads on to the next try.
    if (QORIBmBehavior_var behavior; SUCCEEDED(entity->GetOwningBehavior(behavior)) && behavior) return behavior;
    if (QORIBmScenario_var scenario; SUCCEEDED(entity->GetOwningScenario(scenario)) && scenario) return scenario;
    if (QORIBmLibrary_var library; SUCCEEDED(entity->GetOwningLibrary(library))) return library;
    return nullptr;
}

void QORExtIBmTextSearchCandidate::FillLogicalRoot(ZUVOmxList<ZUVBaseUnknown>& path) const {
    if (ZUVBaseUnknown_var root = GetLogicalRoot()) {
        path.Append(std::move(root));
    } else {
        // A missing root is reported, but the path built so far is kept and the match is still
        // returned.
        ZUV_SOFT_ASSERTION();
    }
}

// The instruction itself is not added; GetModelPath puts it in first.
void QORExtIBmTextSearchCandidate::FillParentInstructions(const QORIBmInstruction_var& instruction,
                                                          ZUVOmxList<ZUVBaseUnknown>& path) {
    AppendParents(instruction, &QORIBmInstruction::GetFatherInstruction, path);
}

void QORExtIBmTextSearchCandidate::FillParentProcedures(const QORIBmProcedure_var& procedure,
                                                        ZUVOmxList<ZUVBaseUnknown>& path) {
    AppendParents(procedure, &QORIBmProcedure::GetParentProcedure, path);
}

bool QORExtIBmTextSearchCandidate::HasToBeFilteredDuringDisplayPathComputation(const ZUVBaseUnknown_var& item) {
    // Implicit sequences and behaviors stay in the model path and are left out of the shown text
    // only.
    if (item) return IsImplicitSequence(item) || item->Answers(IID_QORIBmBehavior);
    ZUV_SOFT_ASSERTION();
    return false;
}

bool QORExtIBmTextSearchInstruction::IsMatchingSelectClause(const Clause& clause, QORIBmTextSearchResult_var* result) {
    // Both fields depend on the filter: the description needs display texts, the label needs
    // labels.
    static constexpr QORBmTextSearchField kFields[] = {
        {"INSTRUCTION_DISPLAYNAME", SearchField::Text<&QORIBmInstruction::GetDescription>, Clause::kDisplayTexts},
        {"INSTRUCTION_LABEL", SearchField::Text<&QORIBmInstruction::GetLabel>, Clause::kLabels}};
    // The user does not see such a sequence as a step, so it must not come up as a match.
    if (IsImplicitSequence(this)) return false;
    // External actions go first, and the fields are tested only if no action matched, so one
    // result is bound at most.
    return QORExtIBmTextSearchCandidate::IsMatchingSelectClause(clause, result) ||
           IsAnyFieldMatching(kFields, clause, result);
}

void QORExtIBmTextSearchInstruction::GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) {
    path.Append(this);
    // The order has to be fathers, procedure, parent procedures, root, because the display path is
    // the same list read backwards.
    FillParentInstructions(this, path);
    QORIBmProcedure_var procedure;
    // If the procedure cannot be read, the path ends with the father instructions and gets no
    // root.
    if (FAILED(SearchField::Read(this, &QORIBmInstruction::GetProcedure, procedure))) return;
    if (procedure) path.Append(procedure);
    // A null procedure is accepted and adds nothing, so the root still follows.
    FillParentProcedures(procedure, path);
    FillLogicalRoot(path);
}
