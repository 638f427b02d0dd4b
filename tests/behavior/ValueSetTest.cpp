/*
 * Checks a set of typed values that an entity stores under text keys. Most steps fetch the set
 * anew through Values(), which creates it on first use, and read the values back by type, as text
 * and by key order. One test compares the owner's workspace counter before and after a write to
 * tell a real change from none. Save and reopen, type changes, empty keys and removal by filter
 * each have a test.
 */
#include <cmath>

#include "core/data/QORIBmeCoreValueSet.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using ValueType = QORIBmeCoreValueSet::ValueType;

class ValueSet : public ModelFixture {
protected:
    QORIBmeCoreEntity_var Owner() { return CoreOf(Behavior()); }

    QORIBmeCoreValueSet_var Values() {
        QORIBmeCoreValueSet_var values;
        EXPECT_OK(Owner()->GetValueSet(ValueSetKind::Applicative, /*create=*/true, values));
        return values;
    }
};

TEST_F(ValueSet, ValuesKeepTheirTypeAndOrderThroughSaveAndLoad) {
    EXPECT_OK(Values()->SetRealValue("half", 0.5, false));
    EXPECT_OK(Values()->SetIntegerValue("zero", 0, false));
    // With clearOnEmpty off, an empty text is a value like another: the key stays and has the type
    // String.
    EXPECT_OK(Values()->SetValue("a text", "", /*clearOnEmpty=*/false, false));
    SaveAndReopen();

    // The old entry must vanish, because ListDataKeys replaces what the list holds.
    ZUVListValZUVUnicodeString keys{"stale"};
    EXPECT_OK(Values()->ListDataKeys(keys, nullptr));
    EXPECT_THAT(keys, ElementsAre("half", "zero", "a text"));
    for (const auto& [key, type, text] : {std::tuple("half", ValueType::Real, "0.5"),
                                          {"zero", ValueType::Integer, "0"},
                                          {"a text", ValueType::String, ""},
                                          {"absent", ValueType::None, "---null---"}}) {
        EXPECT_EQ(Values()->GetValueType(key), type) << key;
        EXPECT_EQ(Values()->GetValueAsText(key), text);
    }
    // Starts at 1 so that the 0 below shows that reading an absent key resets the number.
    int absent = 1;
    EXPECT_EQ(Values()->GetIntegerValue("absent", absent), S_FALSE);
    EXPECT_EQ(absent, 0);
}

TEST_F(ValueSet, WritingTheSameValueIsNoChange) {
    EXPECT_OK(Values()->SetIntegerValue("count", 5, false));
    const std::uint32_t counter = Owner()->GetWorkspaceCounterVersion();
    EXPECT_OK(Values()->SetIntegerValue("count", 5, false));
    EXPECT_EQ(Owner()->GetWorkspaceCounterVersion(), counter);
    EXPECT_OK(Values()->SetIntegerValue("count", 6, false));
    EXPECT_NE(Owner()->GetWorkspaceCounterVersion(), counter);

    // No value equals a not-a-number, so each one is written.
    EXPECT_OK(Values()->SetRealValue("ratio", NAN, false));
    const std::uint32_t afterFirst = Owner()->GetWorkspaceCounterVersion();
    EXPECT_OK(Values()->SetRealValue("ratio", NAN, false));
    EXPECT_NE(Owner()->GetWorkspaceCounterVersion(), afterFirst);
}

TEST_F(ValueSet, AValueChangesItsTypeOnlyWhenReplacingIsAsked) {
    EXPECT_OK(Values()->SetIntegerValue("key", 5, false));
    double real = 0;
    EXPECT_EQ(Values()->GetRealValue("key", real), E_FAIL);
    EXPECT_EQ(Values()->SetValue("key", "five", false, /*replace=*/false), E_FAIL);
    // An empty text with clearOnEmpty would remove a string, but the key holds an integer, so this
    // needs replacing as well.
    EXPECT_EQ(Values()->SetValue("key", "", /*clearOnEmpty=*/true, /*replace=*/false), E_FAIL);
    EXPECT_EQ(Values()->GetValueAsText("key"), "5");
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    TakeSoftAssertions();

    EXPECT_OK(Values()->SetValue("key", "five", false, /*replace=*/true));
    EXPECT_EQ(Values()->GetValueAsText("key"), "five");
    // Now that the key holds a string, clearing needs no replace.
    EXPECT_OK(Values()->SetValue("key", "", /*clearOnEmpty=*/true, false));
    EXPECT_EQ(Values()->GetValueType("key"), ValueType::None);
}

TEST_F(ValueSet, AnEmptyKeyNamesNoValue) {
    const QORIBmeCoreValueSet_var values = Values();
    ZUVUnicodeString text = "kept";
    double real = 1;
    int integer = 1;
    // The seven calls run in the order of the list. Together with the two reads after the loop
    // they make the nine soft assertions.
    for (const HRESULT answer :
         {values->SetValue("", "x", false, false), values->SetValue("", "", /*clearOnEmpty=*/true, false),
          values->SetRealValue("", 1, false), values->SetIntegerValue("", 1, false), values->GetStringValue("", text),
          values->GetRealValue("", real), values->GetIntegerValue("", integer)}) {
        EXPECT_EQ(answer, E_UNEXPECTED);
    }
    EXPECT_EQ(values->GetValueType(""), ValueType::None);
    EXPECT_EQ(values->GetValueAsText(""), "---null---");
    EXPECT_EQ(TakeSoftAssertions(), 9);
    // A refused read leaves the output as it was.
    EXPECT_EQ(text, "kept");
    ZUVListValZUVUnicodeString keys;
    EXPECT_EQ(values->ListDataKeys(keys, nullptr), S_FALSE);
}

TEST_F(ValueSet, RemovalTakesTheKeysThatContainTheFilter) {
    ZUVListValZUVUnicodeString keys{"stale"};
    EXPECT_EQ(Values()->ListDataKeys(keys, nullptr), S_FALSE);
    EXPECT_THAT(keys, ElementsAre());
    // The filter matches anywhere in a key, at the start of "EditorX" as at the end of "myEditor".
    for (const char* key : {"EditorX", "kept", "myEditor"}) EXPECT_OK(Values()->SetIntegerValue(key, 1, false));
    const ZUVUnicodeString filter = "Editor";
    EXPECT_OK(Values()->ListDataKeys(keys, &filter));
    EXPECT_THAT(keys, ElementsAre("EditorX", "myEditor"));
    EXPECT_OK(Values()->RemoveAllValues(&filter));
    EXPECT_EQ(Values()->RemoveAllValues(&filter), S_FALSE);
    // An absent key is removed with success, while removing by a filter that matches nothing gives
    // S_FALSE.
    EXPECT_OK(Values()->RemoveValue("absent"));
    EXPECT_EQ(Values()->RemoveValue(""), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    EXPECT_OK(Values()->ListDataKeys(keys, nullptr));
    EXPECT_THAT(keys, ElementsAre("kept"));
}

}  // namespace
