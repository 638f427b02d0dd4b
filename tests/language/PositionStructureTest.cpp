/*
 * Checks how positions are packed into raw buffers, read back, compared and written as Modelica
 * text. Store allocates a buffer and fills it from a list of positions; the tests then reach a
 * field by the number of the value and the number of the item, both counted from 1. Names lie in
 * the buffer as numbers of the string repository, so the fixture holds a context throughout each
 * test. The joint limit decides the size of a value and its item count, so a test that changes it
 * does so before it allocates.
 */
#include <cmath>
#include <cstring>

#include "interfaces/support/QORBmSwitches.h"
#include "interfaces/support/QORBmValue_any.h"
#include "language/QORBmeGrammarDefinition.h"
#include "language/QORBmeMcaContext.h"
#include "language/QORBmeStringRepository.h"
#include "language/QORBmeStructureDefinition.h"
#include "support/Fixture.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

const QORBmePositionDefinition& Positions() { return *QORBmePositionDefinition::GetPositionDefinition(); }

// Gives a buffer back to the definition that allocated it; a unique_ptr to void has no deletion of
// its own.
struct FreePositions {
    void operator()(void* values) const { Positions().FreeValues(values); }
};
using PositionBuffer = std::unique_ptr<void, FreePositions>;

class PositionStructureTest : public Fixture {
protected:
    // Nearly every field has a value of its own, so that two swapped fields would show. Three
    // joints leave the rest of the joint array unused.
    static QORBmPosition Sample() {
        QORBmPosition position(1, 2, 3, 4, 5, 6.5);
        position.type = "Joint";
        position.referenceFrame = "Tool";
        position.configuration = 7;
        position.turns = {11, 12, 13, 14, 15, 16, 17, 18, 19, -20};
        position.redundancy = 0.1;
        position.joints = {0.5, -1, 1e20};
        return position;
    }

    static PositionBuffer Store(const std::vector<QORBmPosition>& positions) {
        PositionBuffer values(Positions().AllocateValues(positions.size()));
        // The count must equal the number of positions in the any; a mismatch is a fatal
        // assertion.
        Positions().SetValuesFromAny(QORBmValue_any(positions), positions.size(), values.get());
        return values;
    }

    static std::string Literal(const PositionBuffer& values) {
        // The value is appended to what the text already holds, so the result starts with "p=".
        ZUVUnicodeString text = "p=";
        Positions().GenerateModelicaValue(values.get(), 1, text);
        return text.Bytes();
    }

private:
    // Keeps the string repository alive, without which the numbers of the names in a buffer would
    // lead nowhere. It outlasts the buffers that a test body holds.
    QORBmeMcaLocalContext _context;
};

TEST_F(PositionStructureTest, ItemsAgreeWithTheAccessors) {
    EXPECT_EQ(QORBmeStructureDefinition::GetDefinition(1), nullptr);
    // The argument is a combination of bits: 2048 alone leads to the positions, and so does 32
    // with 1 beside it, whereas 1 alone does not.
    EXPECT_EQ(QORBmeStructureDefinition::GetDefinition(2048), &Positions());
    EXPECT_EQ(QORBmeStructureDefinition::GetDefinition(1 | 32), &Positions());
    EXPECT_EQ(QORBmeStructureDefinition::GetDefinition(16 | 1024), nullptr);
    // One type, six coordinates, frame, configuration, ten turns, redundancy and joint count make
    // 21 items; 32 joints bring them to 53.
    EXPECT_EQ(Positions().GetItemsCount(), 53);
    for (int item = 1; item <= 22; ++item) {
        EXPECT_EQ(Positions().GetItemDefinition(item)->GetItemFirstPos(), item);
        // The integers are the type (1), the frame, configuration and turns (8 to 19) and the
        // joint count (21). Item 20 is the redundancy and 22 the first joint, both real.
        EXPECT_EQ(Positions().IsIntegerItem(item), item == 1 || (item >= 8 && item <= 19) || item == 21) << item;
    }
    // The second joint has a value but no definition of its own; asking for one answers null with
    // a soft assertion.
    EXPECT_EQ(Positions().GetItemDefinition(23), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(PositionStructureTest, ValuesAreLaidOutAsTheRuntimeReadsThem) {
    // The compiler's own layout serves as the measure. With doubles aligned to 8 bytes, padding
    // follows the type and the size, the joints start at byte 120, and one value takes 120 + 32 *
    // 8 = 376 bytes.
    struct {
        int type;
        double cartesian[6];
        int frame, configuration, turns[10];
        double redundancy;
        int size;
        double joints[32];
    } runtime[2];
    // The sample comes second, so that a wrong size of the first value would show as well as a
    // wrong offset.
    const PositionBuffer values = Store({{}, Sample()});
    std::memcpy(runtime, values.get(), sizeof runtime);
    // Names are numbered as they are first stored: two other literals came before "Joint" and
    // "Tool", which therefore get 3 and 4.
    EXPECT_EQ(runtime[1].type, 3);
    EXPECT_EQ(runtime[1].cartesian[5], 6.5);
    EXPECT_EQ(runtime[1].frame, 4);
    EXPECT_EQ(runtime[1].turns[9], -20);
    EXPECT_EQ(runtime[1].redundancy, 0.1);
    EXPECT_EQ(runtime[1].size, 3);
    EXPECT_EQ(runtime[1].joints[2], 1e20);
    // Joint n is item 21 + n, so item 24 is the third joint. Those after it are not in use and
    // must read as zero.
    EXPECT_EQ(Positions().GetRealItemValue(values.get(), 2, 24), 1e20);
    for (int item = 25; item <= 53; ++item) EXPECT_EQ(Positions().GetRealItemValue(values.get(), 2, item), 0) << item;

    QORBmPosition read;
    Positions().GetPositionValue(read, values.get(), 2);
    EXPECT_EQ(read, Sample());

    // Storing a position with fewer joints clears those that the earlier one left behind.
    Positions().SetPositionValue({}, values.get(), 2);
    EXPECT_EQ(Positions().GetRealItemValue(values.get(), 2, 24), 0);
    EXPECT_DEATH(Positions().GetIntegerItemValue(values.get(), 1, 20), "AssertionFailed:0");
}

TEST_F(PositionStructureTest, CopiesAreEqualUntilAnItemDiffersOrIsNoNumber) {
    const PositionBuffer values = Store({Sample(), Sample()});
    void* duplicate = nullptr;
    // Allocates the copy itself and hands it out through the first argument; the caller has to
    // free it.
    Positions().DuplicateValues(duplicate, values.get(), 2);
    const PositionBuffer copy(duplicate);
    EXPECT_TRUE(Positions().AreValuesEqual(values.get(), copy.get(), 2));

    const double notANumber = NAN;
    // Item 53 is the last joint, beyond the three in use, and still takes part in the comparison.
    // As not-a-number equals nothing, even a buffer compared with itself is then unequal.
    Positions().SetItemValue(copy.get(), 2, 53, &notANumber);
    EXPECT_TRUE(Positions().AreValuesEqual(values.get(), copy.get(), 1));
    EXPECT_FALSE(Positions().AreValuesEqual(copy.get(), copy.get(), 2));
}

TEST_F(PositionStructureTest, WritesTheModelicaLiteralWithItsNamesEscaped) {
    // Only as many joints are written as the size says, here three of 32.
    EXPECT_EQ(Literal(Store({Sample()})),
              R"(p=Position(type="Joint",x=1,y=2,z=3,w=4,p=5,r=6.5,refframe="Tool",config=7,t1=11,t2=12,t3=13,t4=14,)"
              "t5=15,t6=16,t7=17,t8=18,t9=19,t10=-20,redundant=0.1,size=3,j={0.5,-1,1e+20})");

    QORBmPosition hostile;
    hostile.referenceFrame = R"(a",x=\)";
    // The quote in the name would end the string and let ",x=" pass as a further argument. With a
    // backslash before the quote and before the backslash, it stays part of the name.
    EXPECT_THAT(Literal(Store({hostile})), AllOf(HasSubstr(R"(refframe="a\",x=\\",)"), EndsWith(",size=0,j={})")));

    // A name that an expression's string gave is known by the literal as written there: it is escaped once, anew.
    const std::pair<const char*, const char*> written[] = {
        {R"("a\"b")", R"(,refframe="a\"b",)"},
        {R"("a\\b\c")", R"(,refframe="a\\bc",)"},
        {R"("a\tb\n")", R"(,refframe="a\tb\n",)"},
        {R"("Tool")", R"(,refframe="Tool",)"},
    };
    // The literal "a\\b\c" means the name a\bc, since the backslash before c adds nothing, and is
    // written as "a\\bc". Escaping the literal as it stands would double its backslashes again.
    for (const auto& [literal, name] : written) {
        const PositionBuffer values = Store({Sample()});
        const int number = QORBmeStringRepository::GetSharedRepository()->GetLiteralIndex(literal);
        Positions().SetItemValue(values.get(), 1, 8, &number);
        EXPECT_THAT(Literal(values), HasSubstr(name)) << literal;
    }

    // A number that the repository does not know stands for a question mark.
    const PositionBuffer values = Store({Sample()});
    const int unknown = 999;
    Positions().SetItemValue(values.get(), 1, 8, &unknown);
    EXPECT_THAT(Literal(values), HasSubstr(R"(,r=6.5,refframe="?",config=7,)"));
}

TEST_F(PositionStructureTest, TheJointCountNeverExceedsTheBuffer) {
    QORBmPosition position;
    position.joints.assign(40, 1.0);
    const PositionBuffer values = Store({position});
    // Of the 40 joints 32 fit, and the stored count is cut to match.
    EXPECT_EQ(Positions().GetIntegerItemValue(values.get(), 1, 21), 32);

    // Here the count is set directly, without joints to go with it. Reading must still stay within
    // the array: 1000 gives 32 joints and -1 gives none.
    for (const auto& [size, joints] : {std::pair{1000, 32u}, {-1, 0u}}) {
        Positions().SetItemValue(values.get(), 1, 21, &size);
        Positions().GetPositionValue(position, values.get(), 1);
        EXPECT_EQ(position.joints.size(), joints);
    }
}

TEST_F(PositionStructureTest, DefaultAndCartesianValuesGoToTheFirstValue) {
    const PositionBuffer values = Store({Sample(), Sample()});
    QORBmPosition read;
    Positions().SetDefaultValue(values.get());
    Positions().GetPositionValue(read, values.get(), 1);
    EXPECT_EQ(read, QORBmPosition());
    // Takes no value number and writes the first value only, as SetDefaultValue does; the second
    // must still equal the sample.
    Positions().SetCartesianValue(1, 2, 3, 4, 5, 6, values.get());
    Positions().GetPositionValue(read, values.get(), 1);
    EXPECT_EQ(read, QORBmPosition(1, 2, 3, 4, 5, 6));
    Positions().GetPositionValue(read, values.get(), 2);
    EXPECT_EQ(read, Sample());
    // A count of zero compares nothing and so answers equal.
    EXPECT_TRUE(Positions().AreValuesEqual(values.get(), values.get(), 0));
    Positions().FreeValues(nullptr);
}

TEST_F(PositionStructureTest, BrokenInvariantsAreFatal) {
    const PositionBuffer values = Store({Sample()});
    QORBmPosition read;
    ZUVUnicodeString text;
    // Each of these statements runs in a child process, so a fatal assertion ends neither the test
    // nor changes the buffer for the next one.
    EXPECT_DEATH(Positions().SetPositionValue(Sample(), values.get(), 0), "AssertionFailed:iStructurePos > 0");
    EXPECT_DEATH(Positions().GetPositionValue(read, values.get(), 0), "AssertionFailed:iStructurePos >= 1");
    EXPECT_DEATH(Positions().GenerateModelicaValue(values.get(), 0, text), "AssertionFailed:iStructurePos >= 1");
    EXPECT_DEATH(Positions().GetPositionValue(read, nullptr, 1), "AssertionFailed:iStructures");
    EXPECT_DEATH(Positions().AreValuesEqual(nullptr, values.get(), 1), "AssertionFailed:iFirst");
    EXPECT_DEATH(Positions().AreValuesEqual(values.get(), nullptr, 1), "AssertionFailed:iSecond");
    EXPECT_DEATH(Positions().SetValuesFromAny(QORBmValue_any(std::vector{Sample()}), 2, values.get()),
                 "AssertionFailed:size_any == size_output_values");
    // Item 1 is an integer and item 54 lies past the last one; both are refused as reals.
    EXPECT_DEATH(Positions().GetRealItemValue(values.get(), 1, 1), "AssertionFailed:0");
    EXPECT_DEATH(Positions().GetRealItemValue(values.get(), 1, 54), "AssertionFailed:0");
}

TEST_F(PositionStructureTest, WithoutPositionVariablesTheStructureHasNoItems) {
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 0);
    EXPECT_EQ(Positions().GetItemDefinition(1), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(PositionStructureTest, SixtyFourJointsMakeALargerValue) {
    QORBmSwitches::Set(QORBmSwitch::MaxJoints, 64);
    // 21 items before the joints and 64 joints make 85.
    EXPECT_EQ(Positions().GetItemsCount(), 85);
    ZUVUnicodeString text;
    Positions().GenerateModelicaTypeDeclaration(text);
    std::string joints;
    for (int joint = 0; joint < 64; ++joint) joints += "Real Auxj" + std::to_string(joint) + "; ";
    EXPECT_THAT(text.Bytes(), EndsWith("Integer AuxjSize; " + joints + "end KORVEN_Position;"));
    const PositionBuffer values = Store({Sample(), Sample()});
    double secondJoints[64];
    // One value now takes 120 + 64 * 8 = 632 bytes, so the joints of the second start at 632 +
    // 120.
    std::memcpy(secondJoints, static_cast<const char*>(values.get()) + 632 + 120, sizeof secondJoints);
    EXPECT_EQ(secondJoints[2], 1e20);
    EXPECT_EQ(Positions().GetRealItemValue(values.get(), 2, 24), 1e20);
    EXPECT_EQ(Positions().GetRealItemValue(values.get(), 2, 85), 0);
}

TEST_F(PositionStructureTest, DeclaresARecordForAnyJointCountButAllocatesOnlyKnownLayouts) {
    QORBmSwitches::Set(QORBmSwitch::MaxJoints, 2);
    // Unlike a value, the declaration replaces what the text held before.
    ZUVUnicodeString text = "replaced";
    Positions().GenerateModelicaTypeDeclaration(text);
    EXPECT_EQ(text,
              "record KORVEN_Position Integer Type; Real X; Real Y; Real Z; Real Yaw; Real Pitch; Real Roll; "
              "Integer RefFrame; Integer Config; Integer T1;  Integer T2;  Integer T3; Integer T4; Integer T5;  "
              "Integer T6;  Integer T7; Integer T8;  Integer T9; Integer T10; Real Redundant; Integer AuxjSize; "
              "Real Auxj0; Real Auxj1; end KORVEN_Position;");
    // Two joints can be declared but have no buffer layout; the answer is null and not an
    // assertion.
    EXPECT_EQ(Positions().AllocateValues(1), nullptr);
}

}  // namespace
