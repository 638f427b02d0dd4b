#include "support/Patterns.h"

#include <ostream>
#include <regex>
#include <utility>

namespace {

class PatternMatcher : public testing::MatcherInterface<const std::string&> {
public:
    PatternMatcher(std::string pattern, bool whole)
        : _pattern(std::move(pattern)), _expression(_pattern, std::regex::ECMAScript), _whole(whole) {}

    bool MatchAndExplain(const std::string& text, testing::MatchResultListener* listener) const override {
        if (_whole) return std::regex_match(text, _expression);
        std::smatch found;
        if (!std::regex_search(text, found, _expression)) return false;
        *listener << "where " << testing::PrintToString(found.str()) << " at offset " << found.position() << " matches";
        return true;
    }

    void DescribeTo(std::ostream* os) const override {
        *os << (_whole ? "matches the pattern " : "has a part that matches the pattern ") << Quoted();
    }

    void DescribeNegationTo(std::ostream* os) const override {
        *os << (_whole ? "doesn't match the pattern " : "has no part that matches the pattern ") << Quoted();
    }

private:
    std::string Quoted() const { return testing::PrintToString(_pattern); }

    std::string _pattern;
    std::regex _expression;
    bool _whole;
};

}  // namespace

testing::Matcher<const std::string&> MatchesPattern(const std::string& pattern) {
    return testing::MakeMatcher(new PatternMatcher(pattern, true));
}

testing::Matcher<const std::string&> ContainsPattern(const std::string& pattern) {
    return testing::MakeMatcher(new PatternMatcher(pattern, false));
}
