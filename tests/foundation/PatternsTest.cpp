/*
 * Pins down the two pattern matchers, MatchesPattern for a whole text and ContainsPattern for a
 * part of it, through a table of cases, malformed patterns and the wording of their messages. Each
 * case runs through both matchers, so their difference shows side by side.
 */
#include <regex>

#include "support/Fixture.h"
#include "support/Patterns.h"

namespace {

using Patterns = Fixture;

TEST_F(Patterns, ReadTheSameOnEverySystemWholeOrInPart) {
    const struct {
        const char* pattern;
        const char* text;
        // The expected answers of MatchesPattern and ContainsPattern, in this order: "[0-9]+" on
        // "x12" is false for the whole and true for a part.
        bool whole, part;
    } cases[] = {
        {"[0-9a-f]{2}(-[0-9a-f]{2}){2}", "0a-ff-19", true, true},
        {"[0-9a-f]{2}(-[0-9a-f]{2}){2}", "0a-ff-1g", false, false},
        {"[0-9]+", "x12", false, true},
        // An alternative binds within the whole match, not to its first or last letters only.
        {"a|bc", "abc", false, true},
        {"a|bc", "bc", true, true},
        {"(Lexical|Syntax)Error", "a SyntaxError here", false, true},
        {"\\d\\d", "42", true, true},
        {"\\.", "a", false, false},
        // The anchors hold at the ends of the whole text only, not at its line ends.
        {"^10$", "10\n", false, false},
        {"^b", "a\nb", false, false},
        {"^early,late.$", "early,late.", true, true},
        {"a.b", "a\nb", false, false},
        {"", "", true, true},
    };
    for (const auto& [pattern, text, whole, part] : cases) {
        EXPECT_EQ(MatchesPattern(pattern).Matches(text), whole) << pattern << " on " << text;
        EXPECT_EQ(ContainsPattern(pattern).Matches(text), part) << pattern << " on " << text;
    }
    // A malformed pattern throws when the matcher is built, before there is a text to match.
    EXPECT_THROW(MatchesPattern("(a"), std::regex_error);
    EXPECT_THROW(ContainsPattern("[a"), std::regex_error);
}

TEST_F(Patterns, DescribeThePatternAndWhereAnUnwantedPartIs) {
    EXPECT_EQ(testing::DescribeMatcher<const std::string&>(MatchesPattern("a\"+")), R"(matches the pattern "a\"+")");
    EXPECT_EQ(testing::DescribeMatcher<const std::string&>(MatchesPattern("a+"), true),
              R"(doesn't match the pattern "a+")");
    EXPECT_EQ(testing::DescribeMatcher<const std::string&>(ContainsPattern("b|c")),
              R"(has a part that matches the pattern "b|c")");
    EXPECT_EQ(testing::DescribeMatcher<const std::string&>(testing::Not(ContainsPattern("b|c"))),
              R"(has no part that matches the pattern "b|c")");

    testing::StringMatchResultListener listener;
    EXPECT_TRUE(testing::ExplainMatchResult(ContainsPattern("[0-9]+"), "ab 12 3", &listener));
    // The offset counts from zero and belongs to the first match: in "ab 12 3" the digits "12"
    // start at 3, and the later "3" is not mentioned.
    EXPECT_EQ(listener.str(), R"(where "12" at offset 3 matches)");
}

}  // namespace
