#include <iterator>
#include <vector>

#include "expression/FlowFixture.h"
#include "language/QORBmeAstReplaceDecorator.h"
#include "language/QORBmeAstTypingConstraint.h"
#include "support/ThreadStack.h"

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
    /// The same text with an undeclared name at its bottom.
    std::string FailingAt(int depth) const { return Repeated(before, depth) + "no" + Repeated(after, depth); }
};

/// The nestings' texts once each variable has a new name.
const std::pair<Nesting, Nesting> kRenamed[] = {
    {{"", "x", " + x"}, {"", "x2", " + x2"}},
    {{"iv[", "1", "]"}, {"iv2[", "1", "]"}},
    {{"if a then ", "1", " else 1"}, {"if a2 then ", "1", " else 1"}},
    {{"s ++ (", "s", ")"}, {"s2 ++ (", "s2", ")"}},
};

constexpr std::size_t kOneMegabyte = 1 << 20;
constexpr std::size_t kSmallStack = 256 << 10;

constexpr Nesting kNestings[] = {
    {"", "x", " + x"},
    {"", "i", " % 2"},
    {"", "s", " ++ 1"},
    {"", "a", " = a"},
    {"", "a", " xor a"},
    {"(", "1", ")"},
    {"-", "1", ""},
    {"not ", "a", ""},
    {"~", "1", ""},
    {"if ", "a", " then a else a"},
    {"1 + (", "1", ")"},
    {"abs(", "1", ")"},
    {"ToString(", "1", ")"},
    {"iv[", "1", "]"},
    {"pv[", "1", "].config"},
    {"dim(iv,", "1", ")"},
    {"dim({", "1", "},1)"},
    {"if a then ", "1", " else 1"},
    {"2 % (", "i", ")"},
    {"s ++ (", "s", ")"},
    {"a = (", "a", ")"},
    {"{", "1", "}"},
    {"abs((", "1", "))"},
    {"iv[(", "1", ")]"},
    {"if a then (", "1", ") else 1"},
};

/// Nestings whose every level converts a value to a string, which takes more of the stack than 2,000 levels of them
/// find on 1 MB.
constexpr Nesting kConvertingNestings[] = {
    {"ToString(s = ", "s", ")"},
    {"s ++ (s = ", "s", ")"},
    {"s ++ (s = (", "s", "))"},
};

/// Every nesting above.
std::vector<Nesting> AllNestings() {
    std::vector<Nesting> all(std::begin(kNestings), std::end(kNestings));
    all.insert(all.end(), std::begin(kConvertingNestings), std::end(kConvertingNestings));
    return all;
}

class FlowLimits : public FlowFixture {
protected:
    /// Puts the text just parsed through every pass, and gives its Modelica text if asked.
    void ExpectWorks(const std::string& text, ZUVUnicodeString* modelicaText = nullptr) {
        QORBmeAstNode& root = *_result->GetAst();
        EXPECT_TRUE(root.RegenerateExpression() == text);
        ZUVListValZUVUnicodeString names;
        root.GetIdentifiers(names);
        QORBmeIdentifierMap entities;
        for (const char* name : {"x", "i", "s", "a", "iv", "pv"}) entities.Insert(name, &_owner);
        QORBmeEntityNodesMap uses;
        root.FillMapFromVARToNODES(entities, uses);
        QORBmeAstTypingConstraintSet set;
        bool reset = true;
        root.GetUniqRecordItem()->ComputeTypingConstraints(set, reset);
        EXPECT_FALSE(reset);
        ASSERT_OK(Validate(root));
        ZUVUnicodeString modelica;
        EXPECT_OK(_result->GenerateModelicaExpression(_params, *_context, modelica));
        if (modelicaText) *modelicaText = modelica;
        struct Discarded : QORBmeAstDumpOutput {
            void PrintLine(unsigned, const ZUVUnicodeString&) override {}
        } dump;
        root.Dump(dump);
    }

    /// Puts the text of the nesting at that depth through every pass, a rename among them, or else expects the error of
    /// a tree too high for the stack. Answers whether it worked.
    bool WorksOrIsTooHigh(const Nesting& nesting, int depth) {
        const HRESULT parsed = TryParse(nesting.At(depth));
        if (FAILED(parsed)) {
            ExpectTooHigh(parsed);
            return false;
        }
        ExpectWorks(nesting.At(depth));
        for (const auto& [original, renamed] : kRenamed) {
            if (original.At(1) != nesting.At(1)) continue;
            QORBmeRenameMap newNames;
            for (const char* name : {"x", "iv", "a", "s"}) newNames.Insert(name, name + std::string("2"));
            QORBmeAstReplaceDecorator decorator(newNames);
            EXPECT_TRUE(_result->GetAst()->RegenerateExpression(&decorator) == renamed.At(depth));
        }
        return true;
    }

    void ExpectTooHigh(HRESULT parsed) {
        ASSERT_EQ(parsed, E_FAIL);
        EXPECT_EQ(_error->GetErrorId(), "LexicalError");
    }

    /// The height of the tree that one level of the nesting adds.
    int HeightOfALevel(const Nesting& nesting) {
        const int one = Parse(nesting.At(1)).GetHeight();
        return Parse(nesting.At(2)).GetHeight() - one;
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

TEST_F(FlowLimits, TheParserStackHoldsTenThousandEntries) {
    // The parse's first state, that of its first reduction and one for each parenthesis; recovery shifts one more.
    const std::pair<int, const char*> cases[] = {
        {9997, "SyntaxError_Group_MissingCloseParenthesis <> 9998"},
        {9998, "LexicalError <> 9999"},
        {9999, "LexicalError <(> 10000"},
    };
    for (const auto& [count, summary] : cases) {
        ASSERT_EQ(TryParse(std::string(count, '(')), E_FAIL);
        EXPECT_EQ(ErrorSummary(), summary) << count;
    }
}

TEST_F(FlowLimits, OnAOneMegabyteThreadStackTwoThousandTermsWork) {
    RunOnThreadStack(kOneMegabyte, [&] {
        for (const Nesting& nesting : kNestings) {
            SCOPED_TRACE(nesting.At(2));
            // A tree 2,000 nodes high, and 2,000 levels of the nesting, however many nodes each adds.
            const bool worked = WorksOrIsTooHigh(nesting, 2000 / HeightOfALevel(nesting));
            const bool deepWorked = WorksOrIsTooHigh(nesting, 2000);
            // Unoptimised or instrumented frames are several times larger: the tree may then be refused.
            if (kReleaseFrames) {
                EXPECT_TRUE(worked);
                EXPECT_TRUE(deepWorked);
            }
            _results.clear();
        }
    });
}

TEST_F(FlowLimits, OnAOneMegabyteThreadStackTwoThousandLevelsOfEachNestingGiveTheirTypeAndModelica) {
    using namespace ExpressionType;
    struct Case {
        Nesting text;
        unsigned type;
        Nesting modelica;
    };
    const Case cases[] = {
        {{"dim({", "1", "},1)"}, kNumber, {"dim_i1({", "1", "},1)"}},
        {{"dim(iv,", "1", ")"}, kNumber, {"hdl_size(iv, ", "1", ")"}},
        {{"abs(", "1", ")"}, kNumber, {"abs(", "1", ")"}},
        {{"abs((", "1", "))"}, kNumber, {"abs((", "1", "))"}},
        {{"{", "1", "}"}, kNumberArray, {"{", "1", "}"}},
        {{"iv[", "1", "]"}, kInteger, {"read_at_i(iv,{", "1", "})"}},
        {{"iv[(", "1", ")]"}, kInteger, {"read_at_i(iv,{(", "1", ")})"}},
        {{"1 + (", "1", ")"}, kNumber, {"1+(", "1", ")"}},
        {{"s ++ (", "s", ")"}, kString, {"str_conc(read_i(s),(", "read_i(s)", "))"}},
        {{"if a then (", "1", ") else 1"}, kNumber, {"if read_b(a) then (", "1", ") else 1"}},
    };
    RunOnThreadStack(kOneMegabyte, [&] {
        for (const auto& [text, type, modelica] : cases) {
            SCOPED_TRACE(text.At(2));
            const HRESULT parsed = TryParse(text.At(2000));
            // Unoptimised or instrumented frames are several times larger: the tree is then refused.
            if (kReleaseFrames || SUCCEEDED(parsed)) {
                ASSERT_OK(parsed);
                ZUVUnicodeString generated;
                ExpectWorks(text.At(2000), &generated);
                EXPECT_TRUE(generated == modelica.At(2000));
                EXPECT_EQ(_type, type);
            } else {
                ExpectTooHigh(parsed);
            }
            ExpectTooHigh(TryParse(text.At(20000)));
            _results.clear();
        }
    });
}

TEST_F(FlowLimits, OnASmallThreadStackDeepTextsFailWithTheGenericError) {
    RunOnThreadStack(kSmallStack, [&] {
        for (const Nesting& nesting : AllNestings()) {
            SCOPED_TRACE(nesting.At(2));
            // A tree 6,000 nodes high, which the parser's stack holds.
            ExpectTooHigh(TryParse(nesting.At(6000 / HeightOfALevel(nesting))));
            EXPECT_TRUE(WorksOrIsTooHigh(nesting, 16));
            _results.clear();
        }
    });
}

TEST_F(FlowLimits, TheDeepestTextThatAThreadStackTakesGoesThroughEveryPass) {
    for (const std::size_t stack : {kSmallStack, kOneMegabyte}) {
        RunOnThreadStack(stack, [&] {
            for (const Nesting& nesting : AllNestings()) {
                SCOPED_TRACE(nesting.At(2) + " on " + std::to_string(stack));
                int accepted = 0;
                int refused = 6144;
                while (refused - accepted > 1) {
                    const int depth = (accepted + refused) / 2;
                    (WorksOrIsTooHigh(nesting, depth) ? accepted : refused) = depth;
                    _results.clear();
                }
                EXPECT_GT(accepted, 16);
                // Where the check fails at the bottom, the whole text is regenerated to underline the name. A few
                // levels less leave room for the frames of this test, which differ from those of the passes above.
                ASSERT_OK(TryParse(nesting.FailingAt(accepted - 8)));
                ASSERT_EQ(Validate(*_result->GetAst()), E_FAIL);
                EXPECT_TRUE(_error->BuildNLSMessage().Bytes().ends_with("^^"));
                _results.clear();
            }
        });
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
