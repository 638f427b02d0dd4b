#pragma once

#include <utility>

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"
#include "search/QORBmTextSearchSelectClause.h"
#include "search/QORIBmTextSearchResult.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmProcedure);
ZUV_FORWARD(QORIBmSequence);

/// A cursor over the matches in one part of a model. Each match is a `QORIBmTextSearchResult`.
///
/// The objects to visit are listed on the first step and never again, so those made later are not found; their texts
/// are read at each step. A copy goes on from the same place.
class QORBM2_EXPORT QORBmTextSearch {
public:
    /// The scope is a behaviour, an object that has one, a procedure or a sequence; in any other nothing is found.
    /// A scenario is searched through its main procedure.
    explicit QORBmTextSearch(ZUVBaseUnknown_var scope) : _scope(std::move(scope)) {}

    /// Starts over with that clause. Until there is one, nothing matches.
    void ChangeSelectClause(const QORBmTextSearchSelectClause& clause);
    /// Puts the cursor before the first object.
    void Reset() { _cursor = 0; }

    /// Moves to the next match; empty when there is none.
    ZUVBaseUnknown_var GetNextItem();
    /// Moves to the previous match; empty when there is none.
    ZUVBaseUnknown_var GetPreviousItem();
    /// A new result for the object at the cursor; empty when there is none, or it matches no longer.
    ZUVBaseUnknown_var GetCurrentItem() const;
    /// Starts over and appends every match. Always S_OK.
    HRESULT GetAllItems(ZUVListValZUVBaseUnknown_var& results);

private:
    bool IsOnCandidate() const { return _cursor >= 1 && _cursor <= _candidates.Size(); }
    bool MatchesAtCursor(QORIBmTextSearchResult_var& result) const;
    ZUVBaseUnknown_var MoveToMatch(int step);

    HRESULT FillCandidateList();
    HRESULT FillListFromBehavior(const QORIBmBehavior_var& behavior);
    HRESULT FillListFromProcedure(const QORIBmProcedure_var& procedure);
    HRESULT FillListFromProcedures(const ZUVListValZUVBaseUnknown_var& procedures);
    HRESULT FillListFromSequence(const QORIBmSequence_var& sequence);

    QORBmTextSearchSelectClause _clause;
    ZUVBaseUnknown_var _scope;
    ZUVListValZUVBaseUnknown_var _candidates;
    int _cursor = 0;  ///< The position last looked at: 0 before the first candidate, their count plus 1 past the last.
    bool _isFilled = false;
};
