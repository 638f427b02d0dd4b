// Every message that the engine can raise has a text in its catalog, and that text shows each of its parameters.

#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host/base/ZUVMsgCatalog.h"
#include "support/EngineSources.h"
#include "support/Fixture.h"

namespace {

using MessageCatalogs = Fixture;

/// Keys that the engine raises, with the catalog it reads them from and the number of parameters that it passes.
struct RaisedKeys {
    // A key is looked up within this catalog, not on its own. The same key may stand under several
    // of them: "SemanticError_Variable_UnexpectedNumberOfDegreesError" has a row for
    // QORBmeExpressionErrors and one for QORBmeGrdExpressionErrors, and each of the two texts is
    // checked separately.
    const char* catalog;
    // Both the count of parameters and the highest number that a text may show: 2 means that
    // parameters 1 and 2 must appear and 3 to 9 must not. Keep it within 0 to 9, as the check
    // below passes nine markers and a tenth parameter would go unchecked.
    int parameters;
    // Keys that share a catalog and a parameter count share a row. Several rows for one catalog
    // and count do no harm, since each row is checked by itself. The pointers refer to string
    // literals, which last as long as the process, so the table owns no characters.
    std::vector<const char*> keys;
};

// The one list that both tests work from: the first reads all three fields, the second compares
// the keys with those named in the sources. A key added to the engine needs an entry here with its
// catalog and count. The second test notices a forgotten entry just for names such as
// "BMError_WrongMapping"; keys like "NullHandle", "Syntax", "LexicalError" or those that end in
// ".Request" or ".Advice" do not fit its pattern and have to be kept up by hand.
const std::vector<RaisedKeys>& EveryRaisedKey() {
    // Built at the first call and then shared. A wrong count in a row shows up in either
    // direction: for a text with two parameters, a 1 here fails at the second marker, because it
    // is shown without being expected, and a 3 fails at the third, because it is expected without
    // being shown.
    static const std::vector<RaisedKeys> table = {
        {"QORBm2LegacyCatalog", 0, {"BMLegacy_InitializationIssue_ERR_000"}},
        {"QORBm2LegacyCatalog", 1, {"BMLegacy_UnknownEntry_ERR_002"}},
        {"QORBm2LegacyCatalog", 2, {"BMLegacy_InvalidFormat_ERR_001"}},
        {"QORBmeArdExpressionErrors",
         0,
         {"SyntaxError_MissingCloseBracket", "SyntaxError_InvalidDegrees",
          "SemanticError_Degree_NotSupportedDegreesNumber", "SemanticError_Degree_UnexpectedValue",
          "SemanticError_Degree_ConformantDeclarationNotSupported",
          "SemanticError_Degree_ConformantDeclarationNotSupportedOnSpawnableProcedure",
          "SemanticError_Indexing_UnexpectedValue"}},
        {"QORBmeArdExpressionErrors", 1, {"SemanticError_Indexing_UnexpectedIndexing"}},
        {"QORBmeCatalog", 0, {"BMCatalog_InitializationIssue_ERR_000", "BMCatalog_PartialRuntimeViewTitle"}},
        {"QORBmeCatalog", 1, {"BMCatalog_ProposedLateTypeIsEmpty_ERR_005"}},
        {"QORBmeCatalog",
         2,
         {"BMCatalog_InvalidFormat_ERR_004", "BMCatalog_ProposedLateTypeIsNotDeclaredIntoAccessibleCatalog_ERR_006",
          "BMCatalog_ProposedLateTypeHasAnIncompatibleSuperType_ERR_007",
          "BMCatalog_ProposedLateTypeIsAbstract_ERR_008", "BMCatalog_PartialRuntimeView"}},
        {"QORBmeCatalog", 3, {"BMCatalog_LateTypeMultiDefinition_ERR_003"}},
        {"QORBmeCatalog",
         4,
         {"BMCatalog_InvalidSuperType_ERR_001", "BMCatalog_LocalLateTypeCannotBeExtendedOutside_ERR_002"}},
        {"QORBmeErrors",
         0,
         {"BMError_InstructionInSequence",
          "BMError_WrongMapping",
          "BMError_ChildBehaviorLinkBroken",
          "BMError_ChildBehaviorLinkNotLoaded",
          "BMError_MixedBMEBM2",
          "BMError_MixedTitle",
          "BMError_IO_InputWithMultipleAssignment",
          "BMError_IO_InputWithMultipleAssignmentGA",
          "BMError_IO_OutputNotAllowedOnSpawnableProcedure",
          "BMError_IO_OutputWithMultipleAssignment",
          "BMError_IO_OutputWithMultipleAssignmentGA",
          "BMError_UninitializedConstVariable",
          "BMError_Mapping_CannotBelongsToTheSameResource",
          "BMError_Mapping_CannotConnectItself",
          "BMError_Mapping_DiconnectedBroken",
          "BMError_Mapping_DiconnectedNotLoaded",
          "BMError_Mapping_IncompatibleDirection",
          "BMError_Mapping_IncompatibleType",
          "BMError_Mapping_MultiAssignment",
          "BMError_Mapping_MultiAssignmentNotPossible",
          "BMError_Mapping_OutOfContext",
          "BMError_Mapping_StillMapped",
          "BMError_Mapping_TargetCannotBeAnArray",
          "BMError_Mapping_UnknownDirection",
          "BMError_UndefinedBooleanExpression",
          "BMError_UndefinedTestExpression",
          "BMError_UndefinedTimerExpression",
          "BMError_UndefinedValueExpression",
          "BMError_UndefinedVariableExpression",
          "BMError_UndefinedWaitConditionExpression",
          "BMError_AssignedEntityIsIncompatible",
          "BMError_AssignedEntityWithInvalidDirection",
          "BMError_ControlledEntityIncompatibleType",
          "BMError_InvalidTestExpression",
          "BMError_LabelNotDefined",
          "BMError_PulseDelayLowerThanZero",
          "BMError_PulseDurationLowerOrEqualToZero",
          "BMError_PulsedEntityIncompatibleDirection",
          "BMError_PulsedEntityIncompatibleType",
          "BMError_PulsedEntityIncompatibleTypeNotProcedureIO",
          "BMError_WaitTimeOutWithNegativeLiteralValue",
          "BMError_WrongBreakPlace",
          "BMError_NotAllArguments",
          "BMError_OutputArgumentExclusivelyAssociated",
          "BMError_OutputArgumentNotFound",
          "BMError_ParallelRunWithSustainWithoutJobID",
          "BMError_ParallelRunWithUndefinedProcedure",
          "BMError_ParallelWaitWithUndefinedJobID",
          "BMError_RunWithUndefinedActivity",
          "BMError_UndefinedArgumentExpression"}},
        {"QORBmeErrors",
         1,
         {"BMError_ChildInError", "BMError_ConstChildInError", "BMError_GroupIOChildInError", "BMError_IOChildInError",
          "BMError_TaskChildInError", "BMError_TimerChildInError", "BMError_VarChildInError",
          "BMError_ChildBehaviorWithoutAvailableRuntime", "BMError_UnknownTypeBecauseOverconstrained",
          "BMError_LabelNotVisibled", "BMError_RedeclarationLabel", "BMError_ArgumentDirectionNotSupported",
          "BMError_ArgumentInError", "BMError_OutputArgumentIsAssigningIOWithInvalidDirection",
          "BMError_ParallelRunWithNotSpawnableProcedure", "BMError_ParallelRunWithUnreachableProcedure",
          "BMError_RunWithUnreachableActivity", "BMError_RunWithUnreachableProcedure"}},
        {"QORBmeErrors",
         2,
         {"BMError_ChildBehaviorIncompatible", "BMError_ChildBehaviorLinkMissing",
          "BMError_InstructionWithSignificantName", "BMError_ArgumentTypeUndefined", "BMError_CyclingProcedures"}},
        {"QORBmeExpressionErrors",
         0,
         {"SyntaxError_Array_MissingCloseBracket", "SyntaxError_Array_MissingIndexes",
          "SyntaxError_Array_MissingVariableName", "SyntaxError_BinaryExpression_UnexpectedEqualOperator",
          "SyntaxError_BinaryExpression_UnexpectedNotEqualOperator", "SyntaxError_Function",
          "SyntaxError_Group_MissingCloseParenthesis", "SyntaxError_Group_MissingExpression",
          "SyntaxError_IfExpression_InvalidCondition", "SyntaxError_IfExpression_InvalidElseExpression",
          "SyntaxError_IfExpression_InvalidThenExpression", "SyntaxError_IfExpression_MissingElse",
          "SyntaxError_IfExpression_MissingThen", "SemanticError_UnexpectedCommaUsage",
          "SemanticError_UnexpectedCaseInstructionUsage_TO", "SemanticError_Array_DefinitionNotSupportedError",
          "SemanticError_Array_NonSymetrical", "SemanticError_Assignment_LeftOperandIsNotAVariable"}},
        {"QORBmeExpressionErrors",
         1,
         {"SemanticError_UnexpectedCaseInstructionUsage_IS", "SemanticError_DefaultValue_IdentifierUsageNotAuthorized",
          "SemanticError_Variable_AccessorUsageNotSupported", "SemanticError_Variable_ArraysNotSupportedError",
          "SemanticError_Variable_ScopeError", "SemanticError_Variable_UndefType",
          "SemanticError_Variable_UnexpectedArrayOperatorUsageError",
          "SemanticError_Accessor_FunctionAccessorWithExpectedBrackets",
          "SemanticError_Accessor_FunctionAccessorWithUnexpectedIndexes",
          "SemanticError_Accessor_ItemAccessorWithUnexpectedBrackets",
          "SemanticError_Accessor_UnexpectedArrayOperatorUsageError", "SemanticError_Function_UnexpectedFunction",
          "SemanticError_Function_NotLiteralArgument", "SemanticError_Array_ItemsWithIncompatibleType",
          "SemanticError_Assignment_InputParameterWithConformantArgument"}},
        {"QORBmeExpressionErrors",
         2,
         {"SemanticError_UnexpectedExpressionType", "SemanticError_IncompatibleCaseConditionType",
          "SemanticError_IncompatibleTestExpressionType", "SemanticError_Variable_TypeInferenceError",
          "SemanticError_Variable_TypeInferenceErrorWithInvertMode",
          "SemanticError_Variable_UnexpectedNumberOfDegreesError",
          "SemanticError_Accessor_UnexpectedNumberOfDegreesError", "SemanticError_Function_UnexpectedArgNumber",
          "SemanticError_BinaryExpression_UnexpectedTypeForLeftOperand",
          "SemanticError_BinaryExpression_UnexpectedTypeForRightOperand",
          "SemanticError_BinaryExpression_UnexpectedTypeForOperands",
          "SemanticError_UnaryExpression_UnexpectedTypeForRightOperand",
          "SemanticError_IfExpression_UnexpectedTypeForCondition",
          "SemanticError_Assignment_LeftOperandTypeIsNotCompatible",
          "SemanticError_Assignment_LeftOperandTypeIsNotCompatibleWithInvertMode"}},
        {"QORBmeExpressionErrors",
         3,
         {"SemanticError_Accessor_IncompatibleBaseType", "SemanticError_Accessor_IncompatibleIndexesCount",
          "SemanticError_Function_UnexpectedTypeForArgument",
          "SemanticError_IfExpression_UnexpectedTypeForElseExpression",
          "SemanticError_Assignment_UnexpectedExpressionType"}},
        {"QORBmeExpressionErrors", 4, {"SemanticError_Accessor_UnknownAccessor"}},
        {"QORBmeGrdExpressionErrors",
         0,
         {"SyntaxError_Group_MissingOpenParenthesisOrBracket", "SyntaxError_Group_MissingCloseParenthesis",
          "SyntaxError_Group_MissingClossBracket", "SyntaxError_Group_MissingCloseBracket",
          "SyntaxError_Group_MissingIndexes", "SyntaxError_Group_MissingVariableName",
          "SemanticError_Group_NonSymetrical", "SemanticError_Group_RangeIsDefinedOnTheSameArray",
          "SemanticError_Group_RangeCanBeDoneOnlyOnOneDegree", "SemanticError_Group_RangeUsageIsLimitedToArrays",
          "SemanticError_Group_RangeWithIncompatibleIndexes"}},
        {"QORBmeGrdExpressionErrors",
         1,
         {"SemanticError_Group_InconsistentGroupDefinition", "SemanticError_Group_ScopeError",
          "SemanticError_Group_UndefType", "SemanticError_Group_UnexpectedArrayOperatorUsageError",
          "SemanticError_Group_ArraysNotSupportedError", "SemanticError_Group_NotExternalIO"}},
        {"QORBmeGrdExpressionErrors",
         2,
         {"SemanticError_Group_CannotBeComposedOfArrays", "SemanticError_Group_TypeInferenceWithIncompatibleTypes",
          "SemanticError_Variable_UnexpectedNumberOfDegreesError"}},
        {"QORBmeGrdExpressionErrors",
         3,
         {"SemanticError_Group_UnexpectedType", "SemanticError_Group_IODirectionIsNotCompatible"}},
        {"QORBmeGrdExpressionErrors", 4, {"SemanticError_Group_IndexOutOfBounds"}},
        {"QORBmeWorkspace", 3, {"BMProxy_StartupCanNotBeFound_ERR_001"}},
        // The first line of a parse error, and the summary of what a definition looks like.
        {"QORBmeExpressionErrors", 2, {"LexicalError", "SyntaxError", "SemanticError"}},
        {"QORBmeArdExpressionErrors", 2, {"LexicalError", "SyntaxError", "SemanticError"}},
        {"QORBmeGrdExpressionErrors", 2, {"LexicalError", "SyntaxError", "SemanticError"}},
        {"QORBmeArdExpressionErrors", 0, {"Syntax"}},
        {"QORBmeGrdExpressionErrors", 0, {"Syntax"}},
        // What a thrown error adds: the request that failed and advice.
        {"QORBmeCatalog",
         0,
         {"BMCatalog_InitializationIssue_ERR_000.Request", "BMCatalog_InitializationIssue_ERR_000.Advice"}},
        {"QORBm2LegacyCatalog",
         0,
         {"BMLegacy_InitializationIssue_ERR_000.Request", "BMLegacy_InitializationIssue_ERR_000.Advice",
          "BMLegacy_UnknownEntry_ERR_002.Request", "BMLegacy_UnknownEntry_ERR_002.Advice"}},
        {"QORBmeWorkspace", 1, {"BMEDataModelNotActivated"}},
        {"ZUVHost", 0, {"NullHandle"}},
        // The words of instruction descriptions, and the labels of the fields that a text search matches.
        {"QORBm2", 0, {"Delay", "Duration", "Inf", "Invert", "Pulse", "Reset", "Start", "Stop"}},
        {"QORBmTextSearch",
         0,
         {"INSTRUCTION_DISPLAYNAME",
          "INSTRUCTION_LABEL",
          "ASSIGN_VARIABLE",
          "ASSIGN_VALUE",
          "PARALLELRUN_JOBID",
          "PARALLELRUN_OBJ",
          "PARALLELRUN_ARG_EXPR",
          "VAR_ID",
          "GOTO_OBJ",
          "PROC_ID",
          "SYNCHRO_GATE",
          "ACTIVITYRUN_OBJ",
          "ACTIVITYRUN_ARG_EXPR",
          "CASE_EXPR",
          "CONDITION_EXPR",
          "CTIMER_VARIABLE",
          "FOR_INDEX",
          "FOR_FROM",
          "FOR_TO",
          "GROUP_DEFINITION",
          "LOOP_EXPR",
          "PARALLELWAIT_JOBID",
          "PULSE_VARIABLE",
          "PULSE_VALUE",
          "PULSE_DELAY",
          "PULSE_DURATION",
          "SERVICECALL_OBJ",
          "SERVICECALL_ARG_EXPR",
          "TEST_EXPR",
          "WAIT_COND",
          "WAIT_TIMEOUT"}},
    };
    // The table lives until the process ends, so callers may hold references to its rows and keys
    // without copying them.
    return table;
}

// Each text is built with nine distinct markers, which are then searched for one by one. Neither
// the order nor the number of appearances matters: a text of two parameters may show the second
// before the first, or one of them twice, and still pass.
TEST_F(MessageCatalogs, EachRaisedKeyHasATextThatShowsExactlyItsParameters) {
    // Placeholders beyond those passed are dropped, so nine parameters show which ones a text uses.
    std::array<ZUVUnicodeString, 9> markers;
    // Parameters count from one and the array from zero, so markers[0] is "<1>" and markers[8] is
    // "<9>". The angle brackets keep an ordinary digit in a text from passing for a parameter: a
    // bare "1" would be found in a word like "ERR_001", "<1>" is not.
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i] = "<" + std::to_string(i + 1) + ">";
    // Handed to BuildMessage as the text to fall back on, and recognised afterwards by comparison.
    // It must not be empty, or a key without a text could not be told from a key whose text is
    // empty, and it must differ from each real text.
    constexpr std::string_view kMissing = "(no text)";

    // The three names are bound by position, in the order in which RaisedKeys declares its fields.
    // A field that is added to the struct or moved within it has to be followed here, whereas the
    // second test names the field it reads.
    for (const auto& [catalog, parameters, keys] : EveryRaisedKey()) {
        for (const char* key : keys) {
            // The copy in a std::string owns its characters, so the searches below do not depend
            // on how long the message that BuildMessage returned stays alive.
            const std::string text = ZUVMsgCatalog::BuildMessage(catalog, key, markers, kMissing).Bytes();
            // For a key without parameters this comparison is what catches the lack of a text, as
            // "(no text)" is not empty, shows no marker and would pass the checks that follow.
            // Being an ASSERT, it ends the whole test at the first such key, so the rows after it
            // are not looked at in that run.
            ASSERT_NE(text, kMissing) << catalog << " has no text for " << key;
            // Needed for the rows with 0 parameters: an empty text shows no marker, which is just
            // what the loop below expects of them. The test goes on after a failure here.
            EXPECT_FALSE(text.empty()) << key;
            // The loop runs over all nine markers and not just up to the row's count, since a
            // surplus parameter can be found in no other way. The cast keeps the index signed,
            // like the count it is compared with.
            for (int i = 1; i <= static_cast<int>(markers.size()); ++i) {
                // The number i belongs to markers[i - 1]: for i = 3 the text is searched for
                // "<3>". One hit anywhere in the text is enough.
                const bool shown = text.find(markers[i - 1].Bytes()) != std::string::npos;
                // Comparing two truth values covers both kinds of error. With a count of 2, the
                // markers for 1 and 2 must be found and those for 3 to 9 must not: a text that
                // leaves out its second parameter fails at i = 2, and one that refers to a third
                // fails at i = 3.
                EXPECT_EQ(shown, i <= parameters)
                    << catalog << ' ' << key << " and its parameter " << i << ": " << text;
            }
        }
    }
}

// Keeps the table complete, without which the test above would pass over a newly raised key. The
// comparison goes one way and by name alone: a listed key that no source names is not reported
// here, nor is a key that is listed under a different catalog or with a wrong count.
TEST_F(MessageCatalogs, EveryKeyNamedInTheEngineIsAmongTheRaisedOnes) {
    // Keys that occur under several catalogs fall together into one entry, which is enough because
    // the sources are searched for bare names.
    std::set<std::string> listed;
    // Each pointer becomes a std::string as it is inserted. The lookup therefore compares
    // characters; a set of the pointers themselves would compare addresses.
    for (const RaisedKeys& row : EveryRaisedKey()) listed.insert(row.keys.begin(), row.keys.end());

    // Matches a whole quoted literal: a known prefix, an underscore, then word characters up to
    // the closing quote. "BMError_WrongMapping" fits; "SyntaxError" has no underscore, and the dot
    // in "BMLegacy_UnknownEntry_ERR_002.Advice" is not a word character. The raw string needs its
    // own delimiter, key, because the pattern contains a parenthesis followed by a quote, which
    // would end a plain raw string early. A new family of keys needs its prefix added here.
    const std::regex key(R"key("((?:BMError|SyntaxError|SemanticError|BMCatalog|BMLegacy|BMProxy)_\w+)")key");
    // Collected over all sources before anything is compared, so a key that is named in many
    // places is reported once.
    std::set<std::string> named;
    // The grammar and scanner sources, .yy and .re, are read too, so a key that is named just
    // there counts as well. The iterators below point into this string, which has to stay
    // unchanged while they run.
    for (const std::string& source : ReadEngineSources({".h", ".cpp", ".yy", ".re"})) {
        // A default-constructed iterator marks the end of the matches. Both iterators are declared
        // in the one statement and so share a type.
        for (std::sregex_iterator found(source.begin(), source.end(), key), end; found != end; ++found) {
            // Group 1 is the key without its quotes. The whole match, group 0, includes them and
            // would be found nowhere in the list.
            named.insert((*found)[1].str());
        }
    }
    // Without a lower bound the test would pass on nothing: if no source were read, or the pattern
    // stopped matching, the set would be empty and the loop below would have nothing to check.
    EXPECT_GT(named.size(), 150u);
    // An EXPECT, so one run names every key that has to be added to the table.
    for (const std::string& name : named) EXPECT_TRUE(listed.contains(name)) << name;
}

}  // namespace
