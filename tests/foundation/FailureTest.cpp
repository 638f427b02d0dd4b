#include "diagnostics/QORBmFailure.h"
#include "diagnostics/QORBmInternalError.h"
#include "support/Fixture.h"

namespace {

using Failure = Fixture;

const std::string kRule = "#QOR# " + std::string(82, '-');
const std::string kWideRule = "#QOR# " + std::string(89, '-') + "\n";

std::string FailedBanner(const std::string& block) {
    return kRule + "\n#QOR# ---                             *** QORFailed ***                              ---\n" +
           kRule + block + "\n Breakpoint=<qorfailed>\n" + kRule + "\n";
}

TEST_F(Failure, EachClassHasItsText) {
    const std::pair<unsigned, std::string> classes[] = {
        {0, "Unclassified Message"},
        {1, "Catalog Inconsistency"},
        {2, "Expecting successfull HResult"},
        {3, "Expecting valid pointer"},
        {4, "Invalid Usage"},
        {5, "Impossible Allocation"},
        {6, "Out of range"},
        {7, "Path not found"},
        {8, "Unclassified Message"},
        {4294967295, "Unclassified Message"},
    };
    for (const auto& [number, text] : classes) {
        EXPECT_EQ(QORFailedIdFct(static_cast<Diagnostic>(number)), E_FAIL);
        EXPECT_EQ(TakeBanners(), FailedBanner('"' + text + "\" \n"));
    }
}

TEST_F(Failure, TheTextBlockShowsWhatIsGiven) {
    const QORBmInternalError error("Key", "NoSuchCatalog");
    const std::string hostile = std::string(5000, 'x') + "%s%n";
    const struct {
        const char* message;
        const ZUVError* error;
        const char* file;
        std::string block;
    } cases[] = {
        {"why", &error, "a.cpp", "\nKey \n\"why\" \na.cpp [12] \n"},
        {"why", &error, nullptr, "Key \n\"why\" \n"},
        {nullptr, &error, nullptr, "Key"},
        {"why", nullptr, "a.cpp", "\n\"why\" \na.cpp [12] \n"},
        {nullptr, nullptr, "a.cpp", "\n\"\" \na.cpp [12] \n"},
        {nullptr, nullptr, nullptr, ""},
        {hostile.c_str(), nullptr, nullptr, '"' + hostile + "\" \n"},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(QORFailedFct(given.message, given.error, given.file, 12), E_FAIL);
        EXPECT_EQ(TakeBanners(), FailedBanner(given.block));
    }
}

TEST_F(Failure, AccessDeniedHasItsOwnTitleAndCode) {
    EXPECT_EQ(QORAccessDeniedIdFct(Diagnostic::MissingObject), E_ACCESSDENIED);
    EXPECT_EQ(TakeBanners(),
              kRule + "\n#QOR# ---                       *** QORAccessDenied ***                              ---\n" +
                  kRule + "\"Expecting valid pointer\" \n\n Breakpoint=<qoraccessdenied>\n" + kRule + "\n");
}

TEST_F(Failure, AThrownErrorIsAnnouncedFirst) {
    QORBmInternalError error("Key", "NoSuchCatalog");
    EXPECT_THROW(QORThrowError(error, "a.cpp", 3), QORBmInternalError);
    EXPECT_EQ(TakeBanners(),
              "\n" + kWideRule +
                  "#QOR# ---                           *** ZUVError THROW ***                                  ---\n" +
                  kWideRule +
                  "#QOR# Breakpoint : qorthrow \n"
                  "#QOR# File       : a.cpp - line 3 \n"
                  "#QOR# Request    :  \n"
                  "#QOR# Diagnostic : Key \n"
                  "#QOR# Advice     :  \n" +
                  kWideRule + "\n");
    EXPECT_EQ(error.CloneSelf()->IsA(), "QORBmInternalError");
    EXPECT_TRUE(error.IsAKindOf("ZUVInternalError"));
}

TEST_F(Failure, ExitEndsTheProcessAfterItsBanner) {
    const auto exitOnStandardError = [] {
        ZUVSetDiagnosticSink({.banner = [](std::string_view text) { std::cerr << text; }});
        QORExit(9, nullptr, "a.cpp", 3);
    };
    EXPECT_EXIT(
        exitOnStandardError(), testing::ExitedWithCode(9),
        testing::Eq(
            "\n" + kWideRule +
            "#QOR# ---                              *** ZUVExit ***                                      ---\n" +
            kWideRule +
            "#QOR# Breakpoint : qorexit \n"
            "#QOR# Exit code  : 9 \n"
            "#QOR# File       : a.cpp - line 3 \n" +
            kWideRule + "\n"));

    const auto exitWithError = [] {
        ZUVSetDiagnosticSink({.banner = [](std::string_view text) { std::cerr << text; }});
        const QORBmInternalError error("Key", "NoSuchCatalog");
        QORExit(4, &error, "b.cpp", 5);
    };
    EXPECT_EXIT(
        exitWithError(), testing::ExitedWithCode(4),
        testing::Eq(
            "\n" + kWideRule +
            "#QOR# ---                              *** ZUVExit ***                                      ---\n" +
            kWideRule +
            "#QOR# Breakpoint : qorexit \n"
            "#QOR# Exit code  : 4 \n"
            "#QOR# File       : b.cpp - line 5 \n"
            "#QOR# Request    :  \n"
            "#QOR# Diagnostic : Key \n"
            "#QOR# Advice     :  \n" +
            kWideRule + "\n"));
}

}  // namespace
