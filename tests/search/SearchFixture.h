/*
 * Reduces a search to a list of strings, so that a test can compare all its matches in one step.
 * SearchFor pairs a text and a filter with the scope to look in, AllOf runs the search and formats
 * the matches in the order they came, and Find does both for the robot.
 */
#pragma once

#include <string>
#include <vector>

#include "search/QORBmTextSearch.h"
#include "support/CellFixture.h"

/// Runs searches and writes each match as one line, "TAG | text | display path".
class SearchFixture : public CellFixture {
protected:
    using Clause = QORBmTextSearchSelectClause;
    using Lines = std::vector<std::string>;

    static std::string Line(const QORIBmTextSearchResult_var& match) {
        // An empty match becomes a line of its own, so a missing result shows up in a comparison.
        if (!match) return "none";
        return (match->GetTag() + " | " + match->GetMatchingText() + " | " + match->GetDisplayPath()).Bytes();
    }

    static QORBmTextSearch SearchFor(const ZUVUnicodeString& text, unsigned filter, const ZUVBaseUnknown_var& scope) {
        Clause clause(text);
        clause.SetFilter(filter);
        QORBmTextSearch search(scope);
        search.ChangeSelectClause(clause);
        return search;
    }

    static Lines AllOf(QORBmTextSearch search) {
        Objects matches;
        EXPECT_OK(search.GetAllItems(matches));
        Lines lines;
        for (const ZUVBaseUnknown_var& match : matches) lines.push_back(Line(match));
        return lines;
    }

    /// In the robot's behaviour.
    Lines Find(const ZUVUnicodeString& text, unsigned filter = Clause::kNames) {
        return AllOf(SearchFor(text, filter, Behavior()));
    }

    static void Name(const QORIBmInstruction_var& instruction, const ZUVUnicodeString& displayName) {
        EXPECT_OK(instruction->SetDisplayName(displayName));
    }
};
