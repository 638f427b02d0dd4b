#include "shared/QORBmeHelper.h"
#include "support/Fixture.h"

namespace {

using Helpers = Fixture;

TEST_F(Helpers, EachIdentifierIsNew) {
    const ZUVUnicodeString first = QORBmeHelper::GenerateUUID();
    EXPECT_EQ(first.Bytes().size(), 36u);
    EXPECT_NE(QORBmeHelper::GenerateUUID(), first);
}

}  // namespace
