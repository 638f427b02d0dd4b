#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

/// What a text search looks for, and in which fields. There are no wildcards.
class QORBM2_EXPORT QORBmTextSearchSelectClause {
public:
    // The bits of the filter mask, each for a group of fields.
    static constexpr unsigned kDisplayTexts = 1;  ///< The descriptions of instructions.
    static constexpr unsigned kNames = 2;         ///< Names, identifiers in expressions, job identifiers and gates.
    static constexpr unsigned kLabels = 4;        ///< The labels of instructions and the target labels of gotos.
    static constexpr unsigned kAllFields = 0xFFFF;

    /// Looks in no field.
    QORBmTextSearchSelectClause() = default;
    /// Looks in every field for exactly that text. An empty one matches everything.
    explicit QORBmTextSearchSelectClause(const ZUVUnicodeString& text)
        : _text(text), _filter(kAllFields), _matchesAll(text.empty()) {}

    unsigned GetFilter() const { return _filter; }
    void SetFilter(unsigned filter) { _filter = filter; }
    void MatchCase(bool matchCase) { _matchCase = matchCase; }
    /// When on, the whole of a field must be the text, not merely one of its words. When off, any part of it may be.
    void MatchWholeWord(bool wholeWord) { _wholeWord = wholeWord; }

    bool IsStringMatching(const ZUVUnicodeString& text) const;

    /// Whether the clauses match everything does not count.
    bool operator==(const QORBmTextSearchSelectClause& other) const;

private:
    ZUVUnicodeString _text;
    unsigned _filter = 0;
    bool _matchesAll = false;
    bool _matchCase = true;
    bool _wholeWord = true;
};
