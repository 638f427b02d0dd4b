#include "expression/FlowFixture.h"
#include "language/QORBmeAstTypingConstraint.h"

namespace {

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

/// A valid text of any depth: `before` and `after` are repeated around `core`.
struct Nesting {
    const char* before;
    const char* core;
    const char* after;

    std::string At(int depth) const { return Repeated(before, depth) + core + Repeated(after, depth); }
};

constexpr Nesting kNestings[] = {
    {"", "x", " + x"},       {"", "i", " % 2"},      {"", "s", " ++ 1"},
    {"", "a", " = a"},       {"", "a", " xor a"},    {"(", "1", ")"},
    {"-", "1", ""},          {"1 + (", "1", ")"},    {"abs(", "1", ")"},
    {"ToString(", "1", ")"}, {"iv[", "1", "]"},      {"pv[", "1", "].config"},
    {"dim(iv,", "1", ")"},   {"dim({", "1", "},1)"}, {"if a then ", "1", " else 1"},
    {"2 % (", "i", ")"},     {"s ++ (", "s", ")"},   {"a = (", "a", ")"},
};

class FlowLimits : public FlowFixture {
protected:
    /// Puts the text just parsed through every pass.
    void ExpectWorks(const std::string& text) {
        QORBmeAstNode& root = *_result->GetAst();
        EXPECT_TRUE(root.RegenerateExpression() == text);
        ZUVListValZUVUnicodeString names;
        root.GetIdentifiers(names);
        QORBmeAstTypingConstraintSet set;
        bool reset = true;
        root.GetUniqRecordItem()->ComputeTypingConstraints(set, reset);
        EXPECT_FALSE(reset);
        ASSERT_OK(Validate(root));
        ZUVUnicodeString modelica;
        EXPECT_OK(_result->GenerateModelicaExpression(_params, *_context, modelica));
    }
};

TEST_F(FlowLimits, TwoThousandTermsOrLevelsWork) {
    for (const Nesting& nesting : kNestings) {
        SCOPED_TRACE(nesting.At(2));
        ASSERT_OK(TryParse(nesting.At(2000)));
        ExpectWorks(nesting.At(2000));
    }
}

TEST_F(FlowLimits, DeeperTextsWorkOrFailWithTheGenericError) {
    for (const Nesting& nesting : kNestings) {
        SCOPED_TRACE(nesting.At(2));
        int accepted = 2000;
        int refused = 10000;
        while (refused - accepted > 100) {
            const int depth = (accepted + refused) / 2;
            (SUCCEEDED(TryParse(nesting.At(depth))) ? accepted : refused) = depth;
            _results.clear();
        }
        ASSERT_OK(TryParse(nesting.At(accepted)));
        ExpectWorks(nesting.At(accepted));

        for (const int depth : {10000, 100000}) {
            ASSERT_EQ(TryParse(nesting.At(depth)), E_FAIL);
            EXPECT_EQ(_error->GetErrorId(), "LexicalError");
        }
    }
}

TEST_F(FlowLimits, AnErrorAtTheBottomOfADeepTreeIsUnderlined) {
    ASSERT_EQ(Validate(Parse(Repeated("(", 6000) + "no" + Repeated(")", 6000))), E_FAIL);
    EXPECT_TRUE(_error->BuildNLSMessage().Bytes().ends_with("\n" + Repeated("_", 6000) + "^^"));
}

TEST_F(FlowLimits, ArraysCanHaveTwoThousandDegrees) {
    const std::string text = Nesting{"{", "1", "}"}.At(2000);
    ASSERT_OK(TryParse(text));
    ExpectWorks(text);
}

TEST_F(FlowLimits, ListsCanBeOfAnyLength) {
    const std::string text = "{1" + Repeated(",x", 100000) + "}";
    ASSERT_OK(TryParse(text));
    ExpectWorks(text);
    EXPECT_EQ(_extra, Shape("100001"));
}

}  // namespace
