/*
 * Collects soft assertions and banners through a diagnostic sink for the life of a test. The
 * `Take` methods empty what was collected, and the destructor fails the test on whatever is left.
 */
#include "support/Fixture.h"

#include <utility>

#include "interfaces/support/QORBmSwitches.h"

// The sink is the last member to be initialised, so both collections exist before it can write to
// them.
Fixture::Fixture()
    : _previousSink(ZUVSetDiagnosticSink({
          .softAssertion = [this](const char* file,
                                  int line) { _softAssertions.push_back(file + (":" + std::to_string(line))); },
          .banner = [this](std::string_view text) { _banners += text; },
      })) {}

Fixture::~Fixture() {
    // A test may turn switches; the next one in the same program starts from the settings.
    QORBmSwitches::Reset();
    // The sink refers to this object, so it is replaced before the members go.
    ZUVSetDiagnosticSink(std::move(_previousSink));
    EXPECT_THAT(_softAssertions, testing::IsEmpty()) << "unexpected soft assertions";
    EXPECT_TRUE(_banners.empty()) << "unexpected banners:\n" << _banners;
}

int Fixture::TakeSoftAssertions() { return static_cast<int>(std::exchange(_softAssertions, {}).size()); }

std::string Fixture::TakeBanners() { return std::exchange(_banners, {}); }

testing::AssertionResult Fixture::TookBanner(std::string_view text) {
    const std::string banners = TakeBanners();
    if (banners.find(text) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no banner holds \"" << text << "\":\n" << banners;
}
