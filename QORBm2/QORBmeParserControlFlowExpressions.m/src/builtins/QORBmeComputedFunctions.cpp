/*
 * Works out the return types of built-in functions that have no fixed one. The numeric functions
 * combine the types of their arguments, while fill builds an array type from its first argument
 * and takes the sizes from the argument nodes themselves.
 */
#include "builtins/QORBmeComputedFunctions.h"

#include "language/QORBmeAstNode.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "shared/QORBmeInvariant.h"

using namespace ExpressionType;

void QORBmeNumericFunctionDefinition::EvaluateReturnType(std::span<const unsigned> argTypes,
                                                         std::span<QORBmeExpressionTypeExtra* const>,
                                                         const QORBmeAstNode*, unsigned& type,
                                                         QORBmeExpressionTypeExtra** extra) const {
    QOR_ASSERT_AS("ipArgTypes", !argTypes.empty());
    unsigned types = kNone;
    // Arguments count from 1. For mod only the first one takes part, so a kInteger dividend with a
    // kDouble divisor gives kInteger.
    for (int argNumber = 1; const unsigned argType : argTypes) {
        if (IsArgSharingContraintsWithReturnValue(argNumber++)) types |= argType;
    }
    // The widest type wins: double, then integer, then whatever remains of kNumber.
    type = types & kDouble ? kDouble : types & kInteger ? kInteger : types & kNumber;
    if (extra) *extra = nullptr;
}

void QORBmeFunctionDefinitionFill::EvaluateReturnType(std::span<const unsigned> argTypes,
                                                      std::span<QORBmeExpressionTypeExtra* const> argExtras,
                                                      const QORBmeAstNode* arguments, unsigned& type,
                                                      QORBmeExpressionTypeExtra** extra) const {
    QOR_ASSERT_AS("ipArgTypes", !argTypes.empty());
    type = BuildArrayTypeFromExpressionType(argTypes.front());
    // A caller that wants only the type may pass null; the sizes are then not read.
    if (!extra) return;

    QOR_ASSERT_AS("ippTypeExtra", !argExtras.empty());
    QOR_ASSERT_AS("iParameters", arguments);
    ZUVOmxArray<int> degrees;
    // Skips the item, leaving the sizes: fill(0, 2, 3) gives the degrees 2 and 3.
    for (const QORBmeAstNode* size : arguments->Children().subspan(1)) {
        const bool sizeIsInteger = size->IsAnIntegerValue(degrees.emplace_back());
        QOR_ASSERT_AS("pAstNode->IsAnIntegerValue(degree)", sizeIsInteger);
    }
    *extra = QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetArrayOf(degrees, argExtras.front());
}
