/*
 * Checks the texts that go into Modelica code: string literals and the numbers that stand for
 * them, quoted identifiers, and numbers written or read as text. The string repository is shared
 * by the local contexts and goes with the last of them, so a test that needs string numbers first
 * makes a context and asks it. RealText goes by the format in the environment, while the later
 * real conversions are handed theirs.
 */
#include <cstdlib>
#include <limits>
#include <tuple>

#include "host/base/ZUVSystem.h"
#include "interfaces/support/QORBmStringCompatibility.h"
#include "language/QORBmeMcaContext.h"
#include "language/QORBmeMcaConverter.h"
#include "support/Fixture.h"

using testing::ElementsAre;

namespace {

using ModelicaContextTest = Fixture;

ZUVUnicodeString RealText(double value) {
    ZUVUnicodeString text;
    QORBmeConvertHelper::ConvertModelicaDoubleAsString(value, text);
    return text;
}

TEST_F(ModelicaContextTest, StringNumbersLastAsLongAsSomeContext) {
    EXPECT_TRUE(!QORBmeStringRepository::GetSharedRepositoryHandle(false));
    auto context = std::make_optional<QORBmeMcaLocalContext>();
    // A repeated declaration is kept once, at the place of its first mention.
    for (const char* function : {"str_i", "bitwise_and", "str_i"}) context->AddCFunctionDeclaration(function);
    for (const char* type : {"record A end A;", "record B end B;", "record A end A;"})
        context->AddTypeDeclaration(type);
    context->SimulationMonitorMcaKEY("MON");
    EXPECT_EQ(context->GetStringSharedRepository()->GetLiteralIndex("\"abc\""), 1);

    // The copy shares the repository instead of getting its own: after the original is gone, "abc"
    // still has number 1 and the new "xyz" gets 2.
    auto copy = context;
    context.reset();
    EXPECT_THAT(copy->GetCFunctionDeclarations(), ElementsAre("str_i", "bitwise_and"));
    EXPECT_THAT(copy->GetTypeDeclarations(), ElementsAre("record A end A;", "record B end B;"));
    EXPECT_EQ(copy->GetSimulationMonitorMcaKEY(), "MON");
    EXPECT_EQ(copy->GetStringSharedRepository()->GetQuotedTextIndex("xyz"), 2);
    EXPECT_EQ(copy->GetStringSharedRepository()->GetQuotedTextIndex("abc"), 1);
    // Starts as true, so that the check below proves that the lookup writes it.
    bool notFound = true;
    EXPECT_EQ(copy->GetStringSharedRepository()->GetLiteralFromIndex(1, notFound), "\"abc\"");
    EXPECT_FALSE(notFound);

    copy.reset();
    EXPECT_EQ(QORBmeStringRepository::GetSharedRepository(), nullptr);
    // A new repository counts from 1 again, so a number must not outlive the contexts under which
    // it was given.
    EXPECT_EQ(QORBmeMcaLocalContext().GetStringSharedRepository()->GetQuotedTextIndex("xyz"), 1);
}

TEST_F(ModelicaContextTest, ATextIsQuotedUnlessItIsExactlyOneLiteral) {
    const QORBmeMcaLocalContext context;
    QORBmeStringSharedRepository& strings = *context.GetStringSharedRepository();
    const auto stored = [&](const char* text) {
        bool notFound = true;
        const ZUVUnicodeString answer = strings.GetTextFromIndex(strings.GetTextIndex(text), notFound);
        EXPECT_FALSE(notFound);
        return answer;
    };
    // A text that is already a literal shares its number with the bare text, so both come back as
    // abc.
    EXPECT_EQ(strings.GetTextIndex(R"("abc")"), strings.GetLiteralIndex(R"("abc")"));
    EXPECT_EQ(strings.GetTextIndex("abc"), strings.GetLiteralIndex(R"("abc")"));
    EXPECT_EQ(stored(R"("abc")"), "abc");
    EXPECT_EQ(stored(R"("")"), "");
    // Blanks or brackets around a literal, or two literals joined by ++, make it plain text, which
    // is quoted as a whole and comes back unchanged.
    for (const char* text : {"abc", "", "12", "\"", R"( "abc" )", R"(("abc"))", R"("a" ++ "b")"}) {
        EXPECT_EQ(stored(text), text);
    }
    // Only the empty literal is shorter than three characters.
    EXPECT_DEATH(strings.GetLiteralIndex("a"), "AssertionFailed");
}

TEST_F(ModelicaContextTest, AnUnknownStringNumberIsAQuestionMark) {
    ZUVSetEnv("ASSERT_INDEX_NOT_FOUND_IN_MAP", "");
    const QORBmeMcaLocalContext context;
    bool notFound = false;
    // Nothing is stored yet, so neither 0 nor 1 is known. The literal lookup answers with quotes,
    // the text lookup without, and each adds one soft assertion.
    EXPECT_EQ(context.GetStringSharedRepository()->GetLiteralFromIndex(0, notFound), "\"?\"");
    EXPECT_TRUE(notFound);
    EXPECT_EQ(context.GetStringSharedRepository()->GetTextFromIndex(1, notFound), "?");
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(ModelicaContextTest, NoNameBreaksOutOfItsQuotes) {
    // A quote or backslash gets a backslash before it and a line feed becomes \n. The control
    // character 1B turns into \? and its two hexadecimal digits, while an ordinary question mark
    // and the umlaut stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"", "''"},          {"größe", "'größe'"},  {"it's", R"('it\'s')"},
        {"a\\", R"('a\\')"}, {"a\nb", R"('a\nb')"}, {"\x1B?", R"('\?1B?')"},
    };
    for (const auto& [name, quoted] : cases) EXPECT_EQ(QORBmeMcaConverter::FromUserToMcaIdentifier(name), quoted);
}

TEST_F(ModelicaContextTest, TheAccuracyIsReadOnce) {
    ZUVSetEnv("BME_REAL_ACCURACY", "%.3f");
    EXPECT_EQ(RealText(2), "2.000");
    ZUVSetEnv("BME_REAL_ACCURACY", "%g");
    EXPECT_EQ(RealText(2), "2.000");
}

TEST_F(ModelicaContextTest, AnUnsafeAccuracyGivesWayToTheDefault) {
    // The format is applied to exactly one double. Refused are a format without conversion, one of
    // another type, one that takes its width from an argument, two conversions, a width or
    // precision of 100, and a numbered argument.
    for (const char* format : {"", "%s", "%n", "%d", "%*f", "%Lf", "%g%g", "%100f", "%.100f", "%1$g"}) {
        EXPECT_FALSE(QORBmStringCompatibility::IsRealFormat(format)) << format;
    }
    ZUVSetEnv("BME_REAL_ACCURACY", "%s%n");
    // The default keeps fourteen significant digits and drops trailing zeros. An accuracy still
    // held from "%.3f" would give 0.333 here.
    EXPECT_EQ(RealText(1.0 / 3), "0.33333333333333");
    EXPECT_EQ(RealText(1e20), "1e+20");
    EXPECT_EQ(RealText(0.1), "0.1");
    ZUVUnicodeString text;
    QORBmeConvertHelper::ConvertModelicaIntegerAsString(-5, text);
    EXPECT_EQ(text, "-5");
}

TEST_F(ModelicaContextTest, RealsAreWrittenAsTheCStandardHasIt) {
    // Exponents of at least two digits, the standard's spellings of infinity and of not-a-number, and each value
    // rounded to the nearest, a tie to the even digit.
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double largest = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    // 2.5, 3.5 and 0.125 are exact in binary and therefore true ties; 0.1 is not, as its twenty
    // decimals show. In "%+08.2f" the sign counts towards the width of 8.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.0 / 3, "%.14lg", "0.33333333333333"},
        {1e20, "%.14lg", "1e+20"},
        {1e-5, "%.14lg", "1e-05"},
        {1.5e-300, "%.14lg", "1.5e-300"},
        {123456789012345678.0, "%.14lg", "1.2345678901235e+17"},
        {smallest, "%.14lg", "4.9406564584125e-324"},
        {largest, "%.14lg", "1.7976931348623e+308"},
        {-0.0, "%.14lg", "-0"},
        {infinity, "%.14lg", "inf"},
        {-infinity, "%g", "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "%g", "nan"},
        {infinity, "%G", "INF"},
        {0.0001, "%g", "0.0001"},
        {1e-7, "%e", "1.000000e-07"},
        {2.5, "%.0f", "2"},
        {3.5, "%.0f", "4"},
        {0.125, "%.2f", "0.12"},
        {1e22, "%.0f", "10000000000000000000000"},
        {0.1, "%.20f", "0.10000000000000000555"},
        {-1.5, "%+08.2f", "-0001.50"},
    };
    for (const auto& [value, format, written] : cases) {
        ZUVUnicodeString text;
        EXPECT_OK(QORBmStringCompatibility::ConvertDoubleToStringWithDotDecimalSymbolAndFormat(value, text, format));
        EXPECT_EQ(text, written) << format;
    }
}

TEST_F(ModelicaContextTest, RealsAreReadWithEitherDecimalSymbol) {
    double value = 0;
    // The comma is taken as the decimal symbol: -1.5 times 10 gives -15.
    EXPECT_OK(QORBmStringCompatibility::ConvertStringToDoubleWhenUndefinedDecimalSymbol("-1,5e1", value));
    EXPECT_EQ(value, -15);
    EXPECT_OK(QORBmStringCompatibility::ConvertStringToDoubleWhenUndefinedDecimalSymbol(".25", value));
    // Text after the number makes the whole conversion fail, and the value keeps the 0.25 of the
    // call before.
    EXPECT_EQ(QORBmStringCompatibility::ConvertStringToDoubleWhenUndefinedDecimalSymbol("2 s", value), E_FAIL);
    EXPECT_EQ(value, 0.25);
}

}  // namespace
