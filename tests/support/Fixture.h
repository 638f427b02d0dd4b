#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/base/ZUVAssert.h"
#include "host/base/ZUVResult.h"

#define EXPECT_OK(...) EXPECT_EQ((__VA_ARGS__), S_OK)
#define ASSERT_OK(...) ASSERT_EQ((__VA_ARGS__), S_OK)

/// The base of every test: it fails on a soft assertion or a banner that the test did not take, and takes the
/// switches back to their settings.
class Fixture : public testing::Test {
protected:
    Fixture();
    ~Fixture() override;

    /// Takes the soft assertions raised so far and answers how many there were.
    int TakeSoftAssertions();
    /// Takes the banners printed so far, as one text.
    std::string TakeBanners();
    /// Takes the banners printed so far; succeeds when one of them holds the text.
    testing::AssertionResult TookBanner(std::string_view text);

private:
    std::vector<std::string> _softAssertions;
    std::string _banners;
    ZUVDiagnosticSink _previousSink;
};
