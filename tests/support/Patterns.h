#pragma once

#include <gmock/gmock.h>

#include <string>

// Matchers over ECMAScript regular expressions, which read the same on every system: GoogleTest's own regular
// expressions are of another kind on each. Each also serves as the last argument of EXPECT_DEATH and EXPECT_EXIT,
// which then test what the process wrote to its standard error. A `.` matches no line end, and `^` and `$` hold at the
// ends of the whole text only. A pattern that is no regular expression throws std::regex_error where the matcher is
// made.

/// The whole text matches the pattern.
testing::Matcher<const std::string&> MatchesPattern(const std::string& pattern);
/// Some part of the text matches the pattern; where one does, it is named when the matcher is negated and fails.
testing::Matcher<const std::string&> ContainsPattern(const std::string& pattern);
