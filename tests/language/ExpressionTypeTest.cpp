/*
 * Pins how expression type masks and array shapes behave. In a mask each type has its own bit, and
 * an array type sits six bits above its base type. A shape is looked up by its text in one shared
 * catalog, so the tests compare shapes by pointer. The last two tests combine pairs of shapes to
 * decide which sizes include others and which values fit a variable.
 */
#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeDataType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "support/Fixture.h"

using testing::ElementsAre;

namespace {

using ExpressionTypeTest = Fixture;

QORBmeExpressionTypeExtra* Shape(const char* key) {
    return QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetCatalogEntry(key);
}

TEST_F(ExpressionTypeTest, MasksMoveBetweenScalarsAndArraysAndKeepTheClash) {
    // The bits 2 and 4 move up by six places, so 6 becomes 6 * 64 = 384, while 1024, already an
    // array bit, and the clash bit 4096 stay put.
    EXPECT_EQ(BuildArrayTypeFromExpressionType(4096 + 6 + 1024), 4096u + 384 + 1024);
    EXPECT_EQ(BuildBaseTypeFromExpressionType(4096 + 384 + 1), 4096u + 6 + 1);
}

TEST_F(ExpressionTypeTest, DataTypesHaveOneMaskAndOneName) {
    const std::tuple<int, unsigned, const char*> cases[] = {
        {0, 1, "Boolean"},   {1, 2, "Integer"}, {2, 4, "Double"}, {3, 16, "String"},
        {4, 32, "Position"}, {5, 0, "Unknown"}, {6, 8, "Number"},
    };
    for (const auto& [code, mask, name] : cases) {
        EXPECT_EQ(GetExpressionTypeFromDataType(QORBmDataType{code}), mask);
        EXPECT_EQ(GetDataTypeFromExpressionType(mask), QORBmDataType{code});
        EXPECT_EQ(ConvertDataTypeToString(QORBmDataType{code}), name);
    }
    // A data type needs exactly one base bit: 3 holds both Boolean and Integer, and 64 is an array
    // bit.
    EXPECT_EQ(GetDataTypeFromExpressionType(3), QORBmDataType::Unknown);
    EXPECT_EQ(GetDataTypeFromExpressionType(64), QORBmDataType::Unknown);
    EXPECT_EQ(ConvertDataTypeToString(QORBmDataType{7}), "");
}

TEST_F(ExpressionTypeTest, MasksAreDisplayed) {
    EXPECT_EQ(ConvertExpressionTypeToString(6 + 2048), "Integer|Double|ArrayOfPositions");
    EXPECT_EQ(ConvertExpressionTypeToString(4096 + 17), "CLASH->Boolean|String");
    EXPECT_EQ(ConvertExpressionTypeToString(4096 + 17, true), "Boolean|String");
    EXPECT_EQ(ConvertExpressionTypesToString(256, Shape("2,-1")), "ArrayOfDoubles[2,*]");
    EXPECT_EQ(ConvertExpressionTypesToString(8 + 64 + 1024, nullptr), "Number|ArrayOfBooleans[?]|ArrayOfStrings[?]");

    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 0);
    // With the switch at 0, the position bits 32 and 2048 vanish from the text and leave the
    // Boolean bit 1.
    EXPECT_EQ(ConvertExpressionTypeToString(33 + 2048), "Boolean");
}

TEST_F(ExpressionTypeTest, ShapesAreSharedByKeyAsWritten) {
    EXPECT_EQ(Shape(""), nullptr);
    EXPECT_EQ(Shape("2,3"), Shape("2,3"));
    // The lookup uses the raw text, so a blank makes a second entry with the same degrees key.
    // Different pointers therefore don't prove different shapes.
    EXPECT_NE(Shape("2, 3"), Shape("2,3"));
    EXPECT_EQ(Shape("2, 3")->GetArrayDegreesKey(), "2,3");

    EXPECT_EQ(Shape("2,3,4")->GetArrayItemNumber(), 24);
    // A weight is the product of the degrees after it: 3 * 4 = 12, then 4, then 1.
    EXPECT_THAT(Shape("2,3,4")->GetWeights(), ElementsAre(12, 4, 1));
    EXPECT_EQ(Shape("2,3,4")->GetSubArray(1), Shape("3,4"));
    EXPECT_EQ(Shape("2,3,4")->FillConformantArrayWithDefaultDegrees(), nullptr);

    EXPECT_EQ(Shape("3,-1")->GetArrayItemNumber(), -1);
    // The fill puts 2 in place of the open degree -1 and returns the catalog's own entry for the
    // result.
    EXPECT_EQ(Shape("3,-1")->FillConformantArrayWithDefaultDegrees(), Shape("3,2"));
    EXPECT_TRUE(Shape("2,-1")->IsArrayDefinitionConformant());
    EXPECT_EQ(Shape("2,-1")->GetArrayDegreesAsString(), "2,*");
    EXPECT_EQ(Shape("2,-1")->GetArrayItemNumber(), -1);
    EXPECT_EQ(Shape("2,-1")->FillConformantArrayWithDefaultDegrees(), Shape("2,2"));
    EXPECT_EQ(Shape("2,2")->GetArrayItemNumber(), 4);
    EXPECT_THAT(Shape("2,2")->GetWeights(), ElementsAre(2, 1));

    EXPECT_THAT(Shape("+2,\t3x")->GetDegrees(), ElementsAre(2, 3));
    EXPECT_EQ(Shape("+2,\t3x")->GetArrayDegreesAsString(), "+2,\t3x");
    EXPECT_FALSE(Shape("+-2")->IsArray());
    EXPECT_FALSE(Shape("2,x")->IsArray());
    // Reading stops at the bad degree but keeps those before it, so degrees can be present
    // although IsArray is false.
    EXPECT_THAT(Shape("2,x")->GetDegrees(), ElementsAre(2));
    // The product 4295032832 exceeds 32 bits; the count is then 0 and not the wrapped value 65536.
    EXPECT_EQ(Shape("65536,65537")->GetArrayItemNumber(), 0);
}

TEST_F(ExpressionTypeTest, AConformantDegreeOnEitherSideIncludesAnySize) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2,-1", "2,5", true}, {"2,3", "2,5", false}, {"2,3", "2,-1", true}, {"2,3", "2,3", true}, {"2", "2,3", false}};
    for (const auto& [left, right, including] : cases) {
        EXPECT_EQ(Shape(left)->IsArrayDefinitionIncluding(*Shape(right)), including) << left << " " << right;
    }
}

TEST_F(ExpressionTypeTest, AVariableTakesItsOwnShapeOrAConformantOne) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", true},        {"", "2", false},       {"2", "", false},
        {"2,3", "2,3", true},  {"2,3", "2,5", false},  {"2,-1", "2,5", true},
        {"2,3", "2,-1", true}, {"2,-1", "3,5", false}, {"-1", "2,5", false},
    };
    for (const auto& [variable, value, compatible] : cases) {
        // An empty key gives a null shape, which stands for a scalar. The number of degrees must
        // match, so -1 doesn't accept 2,5.
        EXPECT_EQ(CheckStaticCompatibilityBetweenVariableAndExpression(Shape(variable), Shape(value)), compatible)
            << variable << " := " << value;
    }
}

}  // namespace
