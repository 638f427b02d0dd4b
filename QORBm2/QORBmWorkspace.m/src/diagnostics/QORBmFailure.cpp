#include "diagnostics/QORBmFailure.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/base/ZUVError.h"
#include "host/base/ZUVSystem.h"

namespace {

constexpr std::string_view kBannerPrefix = "#QOR# ";
constexpr std::size_t kFailureRuleWidth = 82;
constexpr std::size_t kStopRuleWidth = 89;

constexpr std::string_view kFailedTitle =
    "---                             *** QORFailed ***                              ---";
constexpr std::string_view kAccessDeniedTitle =
    "---                       *** QORAccessDenied ***                              ---";
constexpr std::string_view kThrowTitle =
    "---                           *** ZUVError THROW ***                                  ---";
constexpr std::string_view kExitTitle =
    "---                              *** ZUVExit ***                                      ---";

const char* DiagnosticText(Diagnostic diagnostic) {
    static constexpr std::array kTexts = {
        "Unclassified Message",
        "Catalog Inconsistency",
        "Expecting successfull HResult",
        "Expecting valid pointer",
        "Invalid Usage",
        "Impossible Allocation",
        "Out of range",
        "Path not found",
    };
    const auto index = static_cast<std::size_t>(diagnostic);
    return kTexts[index < kTexts.size() ? index : 0];
}

ZUVString BannerRule(std::size_t width) { return ZUVString(kBannerPrefix) + std::string(width, '-'); }

ZUVString BannerLine(std::string_view text) { return ZUVString(kBannerPrefix) + text + "\n"; }

/// The error's message, the caller's message in quotes and the place, as far as they are given.
ZUVString DescribeFailure(const char* message, const ZUVError* error, const char* file, int line) {
    const ZUVString errorText = error ? error->GetNLSMessage() : ZUVString();
    if (!message && !file) return errorText;

    ZUVString text = file ? "\n" : "";
    if (!errorText.empty()) text += errorText + " \n";
    text += ZUVString("\"") + ZUVString(message) + "\" \n";
    if (file) text += ZUVString(file) + " [" + std::to_string(line) + "] \n";
    return text;
}

void PrintFailureBanner(std::string_view title, std::string_view description, std::string_view breakpoint) {
    const ZUVString rule = BannerRule(kFailureRuleWidth);
    ZUVPrintBanner(rule + "\n" + BannerLine(title) + rule + description + "\n Breakpoint=<" + breakpoint + ">\n" +
                   rule + "\n");
}

ZUVString BannerField(std::string_view label, std::string_view value) {
    constexpr std::size_t kLabelWidth = 11;
    return BannerLine(ZUVString(label) + std::string(kLabelWidth - label.size(), ' ') + ": " + value + " ");
}

/// The banner of a throw or an exit: its own first fields, then the place and the error's texts.
void PrintStopBanner(std::string_view title, ZUVString fields, const ZUVError* error, const char* file, int line) {
    fields += BannerField("File", ZUVString(file) + " - line " + std::to_string(line));
    if (error) {
        fields += BannerField("Request", error->GetNLSRequest());
        fields += BannerField("Diagnostic", error->GetNLSDiagnostic());
        fields += BannerField("Advice", error->GetNLSAdvice());
    }
    const ZUVString rule = BannerRule(kStopRuleWidth) + "\n";
    ZUVPrintBanner(ZUVString("\n") + rule + BannerLine(title) + rule + fields + rule + "\n");
}

}  // namespace

HRESULT QORFailedIdFct(Diagnostic diagnostic, const ZUVError* error, const char* file, int line) {
    return QORFailedFct(DiagnosticText(diagnostic), error, file, line);
}

HRESULT QORAccessDeniedIdFct(Diagnostic diagnostic, const ZUVError* error, const char* file, int line) {
    return QORAccessDeniedFct(DiagnosticText(diagnostic), error, file, line);
}

HRESULT QORFailedFct(const char* message, const ZUVError* error, const char* file, int line) {
    PrintFailureBanner(kFailedTitle, DescribeFailure(message, error, file, line), "qorfailed");
    return E_FAIL;
}

HRESULT QORAccessDeniedFct(const char* message, const ZUVError* error, const char* file, int line) {
    PrintFailureBanner(kAccessDeniedTitle, DescribeFailure(message, error, file, line), "qoraccessdenied");
    return E_ACCESSDENIED;
}

void QORThrowError(ZUVError& error, const char* file, int line) {
    PrintStopBanner(kThrowTitle, BannerField("Breakpoint", "qorthrow"), &error, file, line);
    error.Throw(file, line);
}

void QORExit(int code, const ZUVError* error, const char* file, int line) {
    const ZUVString fields = BannerField("Breakpoint", "qorexit") + BannerField("Exit code", std::to_string(code));
    PrintStopBanner(kExitTitle, fields, error, file, line);
    ZUVExit(code);
}
