/*
 * Gives the control-flow tests short builders for conditions, loops, tests with cases and parallel
 * branches, and readers for the sequences that these hold. What one call returns is passed as the
 * owner of the next, so a nested structure is written from the outside in, as in a wait put into
 * `ThenOf(AddCondition(...))`. Each call is wrapped in `EXPECT_OK`, so a refusal fails the test
 * but lets it run on with whatever handle came back. `Listing` then turns the finished structure
 * into plain strings to compare.
 */
#pragma once

#include "support/ModelFixture.h"

/// Builders of the instructions that steer the flow. Each adds to the given sequence, or else to `Body()`.
class ControlFixture : public ModelFixture {
protected:
    // Gives expressions an integer name to resolve: `count > 0` passes as a condition, `count`
    // alone does not.
    ControlFixture() { AddVariable("count", DataType::Integer); }

    // A null owner, even one left by a failed builder, falls back to `Body()`, so such a failure
    // may also show as an instruction in the wrong place.
    QORIBmSequence_var Or(const QORIBmSequence_var& owner) { return owner ? owner : Body(); }

    QORIBmCondition_var AddCondition(const ZUVUnicodeString& text, const QORIBmSequence_var& owner = nullptr) {
        QORIBmCondition_var condition;
        EXPECT_OK(Or(owner)->CreateCondition(text, condition));
        return condition;
    }

    QORIBmLoop_var AddLoop(const ZUVUnicodeString& text, const QORIBmSequence_var& owner = nullptr) {
        QORIBmLoop_var loop;
        EXPECT_OK(Or(owner)->CreateLoop(text, QORBmLoopType::WhileDo, loop));
        return loop;
    }

    QORIBmFor_var AddFor(const ZUVUnicodeString& index, const QORIBmSequence_var& owner = nullptr) {
        QORIBmFor_var loop;
        // The bounds 1 and 3 turn up in expected texts, such as "for( i from 1 to 3 )".
        EXPECT_OK(Or(owner)->CreateFor(QORBmForType::Type0, index, "1", "3", loop));
        return loop;
    }

    QORIBmTest_var AddTest(const ZUVUnicodeString& tested, const QORIBmSequence_var& owner = nullptr) {
        QORIBmTest_var test;
        EXPECT_OK(Or(owner)->CreateTest(tested, test));
        return test;
    }

    QORIBmParallelism_var AddParallelism(const QORIBmSequence_var& owner = nullptr) {
        QORIBmParallelism_var parallelism;
        EXPECT_OK(Or(owner)->CreateParallelism(parallelism));
        return parallelism;
    }

    static QORIBmCase_var AddCase(const QORIBmTest_var& test, const ZUVUnicodeString& values) {
        QORIBmCase_var added;
        EXPECT_OK(test->InsertCase(added, values));
        return added;
    }

    static QORIBmCase_var AddDefaultCase(const QORIBmTest_var& test) {
        QORIBmCase_var added;
        EXPECT_OK(test->InsertDefaultCase(added, /*create=*/true));
        return added;
    }

    static QORIBmSequence_var AddBranch(const QORIBmParallelism_var& parallelism) {
        QORIBmSequence_var branch;
        EXPECT_OK(parallelism->AddBranch(branch));
        return branch;
    }

    static QORIBmSequence_var ThenOf(const QORIBmCondition_var& condition) {
        QORIBmSequence_var branch;
        EXPECT_OK(condition->GetThenSequence(branch));
        return branch;
    }

    static QORIBmSequence_var SequenceOf(const QORIBmCase_var& owner) {
        QORIBmSequence_var body;
        EXPECT_OK(owner->GetSequence(body));
        return body;
    }

    /// The descriptions of all that lies below a sequence, in order.
    static std::vector<std::string> Listing(const QORIBmSequence_var& sequence) {
        ZUVListValZUVBaseUnknown_var instructions;
        EXPECT_OK(sequence->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true));
        std::vector<std::string> listing;
        for (const ZUVBaseUnknown_var& instruction : instructions) listing.push_back(DescriptionOf(instruction));
        return listing;
    }
};
