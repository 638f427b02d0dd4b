/*
 * Steps forwards and backwards through the objects in a scope that match a select clause. The
 * first step lists the candidates of the scope, which may be a behavior, a procedure or a
 * sequence; later steps move a cursor over that list and test the candidates they land on.
 * Positions count from 1, and the cursor is shared by both directions, so a step back continues
 * from where the last step forward stopped.
 */
#include "search/QORBmTextSearch.h"

#include "diagnostics/QORBmFailure.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "search/QORIBmTextSearchCandidate.h"

namespace {

/// Appends each listing in turn. They go through a list of their own, as most replace what they are given.
template <class Owner>
HRESULT AppendListings(Owner& owner, std::initializer_list<HRESULT (Owner::*)(ZUVListValZUVBaseUnknown_var&)> listings,
                       ZUVListValZUVBaseUnknown_var& candidates) {
    // The listings run in the order given, and that order decides the order of the matches. A
    // failing listing ends the loop, but what the earlier ones added stays in candidates.
    for (const auto listing : listings) {
        ZUVListValZUVBaseUnknown_var listed;
        QOR_TRY((owner.*listing)(listed));
        candidates.AppendAll(listed);
    }
    return S_OK;
}

// A scope that is itself a behavior wins over one that merely carries a behavior. The result is
// null if the scope is neither, and FillCandidateList then tries the other kinds.
QORIBmBehavior_var BehaviorToSearch(const ZUVBaseUnknown_var& scope) {
    QORIBmBehavior_var behavior = scope;
    if (const QORIBmBehavioral_var carrier = scope; carrier && !behavior) carrier->GetBehavior(behavior, false);
    return behavior;
}

}  // namespace

void QORBmTextSearch::ChangeSelectClause(const QORBmTextSearchSelectClause& clause) {
    _clause = clause;
    Reset();
}

ZUVBaseUnknown_var QORBmTextSearch::GetNextItem() {
    // On the last candidate this returns before the cursor moves, so GetCurrentItem can still
    // answer for it.
    if (FAILED(FillCandidateList()) || _cursor >= _candidates.Size()) return nullptr;
    return MoveToMatch(+1);
}

ZUVBaseUnknown_var QORBmTextSearch::GetPreviousItem() {
    if (FAILED(FillCandidateList()) || _cursor <= 1) return nullptr;
    return MoveToMatch(-1);
}

ZUVBaseUnknown_var QORBmTextSearch::GetCurrentItem() const {
    // The candidate is tested again here, so a new result is made on each successful call rather
    // than the one from the last step.
    QORIBmTextSearchResult_var result;
    return IsOnCandidate() && MatchesAtCursor(result) ? result : nullptr;
}

HRESULT QORBmTextSearch::GetAllItems(ZUVListValZUVBaseUnknown_var& results) {
    // Starts over so that matches before the cursor are included. Matches are added to what
    // results already holds.
    Reset();
    while (ZUVBaseUnknown_var result = GetNextItem()) results.Append(std::move(result));
    return S_OK;
}

bool QORBmTextSearch::MatchesAtCursor(QORIBmTextSearchResult_var& result) const {
    const QORIBmTextSearchCandidate_var candidate = _candidates[_cursor];
    // An object that offers no candidate interface counts as no match, and the walk goes on past
    // it.
    if (!candidate || !candidate->IsMatchingSelectClause(_clause, &result)) return false;
    if (!result) ZUV_SOFT_ASSERTION();
    return true;
}

ZUVBaseUnknown_var QORBmTextSearch::MoveToMatch(int step) {
    // Moves before testing, so the current match is not returned twice. With three candidates of
    // which only the second matches, the first step forward stops at 2 and the next runs through 3
    // to 4 and returns null; a step back from there tests 3 and returns 2 again.
    for (_cursor += step; IsOnCandidate(); _cursor += step) {
        if (QORIBmTextSearchResult_var result; MatchesAtCursor(result)) return result;
    }
    return nullptr;
}

HRESULT QORBmTextSearch::FillCandidateList() {
    // A listing that fails is not tried again: later steps walk what was collected.
    if (std::exchange(_isFilled, true)) return S_FALSE;
    // The behavior is tried first, then the procedure, then the sequence; a scope that is none of
    // them fails.
    if (const QORIBmBehavior_var behavior = BehaviorToSearch(_scope)) {
        QOR_TRY(FillListFromBehavior(behavior));
    } else if (const QORIBmProcedure_var procedure = _scope) {
        QOR_TRY(FillListFromProcedure(procedure));
    } else if (const QORIBmSequence_var sequence = _scope) {
        return FillListFromSequence(sequence);
    } else {
        return E_FAIL;
    }
    return S_OK;
}

HRESULT QORBmTextSearch::FillListFromBehavior(const QORIBmBehavior_var& behavior) {
    ZUVListValZUVBaseUnknown_var ios;
    // Called apart from the other listings because its extra argument does not fit the signature
    // that AppendListings takes.
    QOR_TRY(behavior->ListIOs(ios, false));
    _candidates.AppendAll(ios);
    RETURN_IF_FAILED(AppendListings(*behavior,
                                    {&QORIBmBehavior::ListVars, &QORIBmBehavior::ListConsts,
                                     &QORIBmBehavior::ListTimers, &QORIBmBehavior::ListGroupIOs},
                                    _candidates));
    ZUVListValZUVBaseUnknown_var procedures;
    QOR_TRY(behavior->ListMainProcedures(procedures));
    return FillListFromProcedures(procedures);
}

// Collects what lies inside the procedure, not the procedure itself, which FillListFromProcedures
// adds. Subprocedures come with their whole content before the IOs, variables, constants and
// instructions of this one.
HRESULT QORBmTextSearch::FillListFromProcedure(const QORIBmProcedure_var& procedure) {
    ZUVListValZUVBaseUnknown_var subProcedures;
    QOR_TRY(procedure->ListSubProcedures(subProcedures));
    RETURN_IF_FAILED(FillListFromProcedures(subProcedures));
    // The owner type is named because ListOfIO belongs to QORIBmActivity, and deduction would
    // otherwise find two different types.
    RETURN_IF_FAILED(AppendListings<QORIBmActivity>(*procedure, {&QORIBmActivity::ListOfIO}, _candidates));
    RETURN_IF_FAILED(
        AppendListings(*procedure, {&QORIBmProcedure::ListVars, &QORIBmProcedure::ListConsts}, _candidates));
    QORIBmSequence_var body;
    QOR_TRY(procedure->GetMainInstruction(body));
    QOR_EXPECT(body);
    return FillListFromSequence(body);
}

HRESULT QORBmTextSearch::FillListFromProcedures(const ZUVListValZUVBaseUnknown_var& procedures) {
    // Siblings go in together before their contents. For main procedures A and B, where A has the
    // subprocedure A1, the order is A, B, A1, the content of A1, the rest of A, then the content
    // of B.
    _candidates.AppendAll(procedures);
    for (const QORIBmProcedure_var procedure : procedures) {
        QOR_EXPECT(procedure);
        RETURN_IF_FAILED(FillListFromProcedure(procedure));
    }
    return S_OK;
}

HRESULT QORBmTextSearch::FillListFromSequence(const QORIBmSequence_var& sequence) {
    // Hands over _candidates itself, not a list of its own, and so relies on ListInstructions
    // adding to what is there.
    QOR_TRY(sequence->ListInstructions(_candidates, IID_QORIBmInstruction, true));
    return S_OK;
}
