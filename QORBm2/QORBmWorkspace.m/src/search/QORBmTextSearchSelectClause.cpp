/*
 * Decides whether a text fits the search text of the clause, and compares clauses.
 */
#include "search/QORBmTextSearchSelectClause.h"

bool QORBmTextSearchSelectClause::IsStringMatching(const ZUVUnicodeString& text) const {
    if (_matchesAll) return true;
    if (_wholeWord) {
        // Whole word means that the entire text must equal the search text: "Weld" does not find
        // "Weld 2". Without case matching, any likeness short of Different is enough.
        return _matchCase ? text == _text : text.Compare(_text) != ZUVUnicodeString::Likeness::Different;
    }
    const auto holds = [](std::string_view whole, std::string_view part) { return whole.find(part) != whole.npos; };
    // Both sides are lowered, so "weld" finds "Spot Weld".
    return _matchCase ? holds(text, _text) : holds(text.ToLower(), _text.ToLower());
}

bool QORBmTextSearchSelectClause::operator==(const QORBmTextSearchSelectClause& other) const {
    return _matchCase == other._matchCase && _wholeWord == other._wholeWord && _filter == other._filter &&
           _text == other._text;
}
