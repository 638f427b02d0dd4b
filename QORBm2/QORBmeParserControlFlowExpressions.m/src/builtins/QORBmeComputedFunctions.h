#pragma once

// The built-in functions whose return type depends on their arguments.

#include "language/QORBmeGrammarDefinition.h"

/// Returns the widest numeric type among the arguments that share their constraint with the result: by default, all.
class QORBmeNumericFunctionDefinition : public QORBmeFunctionDefinition {
public:
    using QORBmeFunctionDefinition::QORBmeFunctionDefinition;

    bool IsArgSharingContraintsWithReturnValue(int) const override { return true; }
    void EvaluateReturnType(std::span<const unsigned> argTypes, std::span<QORBmeExpressionTypeExtra* const> argExtras,
                            const QORBmeAstNode* arguments, unsigned& type,
                            QORBmeExpressionTypeExtra** extra) const override;
};

using QORBmeFunctionDefinitionAbs = QORBmeNumericFunctionDefinition;
using QORBmeFunctionDefinitionMax = QORBmeNumericFunctionDefinition;
using QORBmeFunctionDefinitionMin = QORBmeNumericFunctionDefinition;

/// mod(dividend, divisor), which has the type of the dividend.
class QORBmeFunctionDefinitionMod final : public QORBmeNumericFunctionDefinition {
public:
    using QORBmeNumericFunctionDefinition::QORBmeNumericFunctionDefinition;

    bool IsArgSharingContraintsWithReturnValue(int argNumber) const override { return argNumber == 1; }
};

/// fill(item, one to four sizes): an array of copies of the item. The sizes are literals, as they make the type.
class QORBmeFunctionDefinitionFill final : public QORBmeFunctionDefinition {
public:
    using QORBmeFunctionDefinition::QORBmeFunctionDefinition;

    bool IsArgExclusivelyLiteral(int argNumber) const override { return argNumber != 1; }
    int GetMinimalArgNumber() const override { return 2; }
    bool IsValidArgNumber(int count) const override { return count >= 2 && count <= 5; }
    ZUVUnicodeString GetExpectedArgNumbers() const override { return "2,3,4 or 5"; }
    bool IsArgSharingContraintsWithReturnValue(int argNumber) const override { return argNumber == 1; }
    void EvaluateReturnType(std::span<const unsigned> argTypes, std::span<QORBmeExpressionTypeExtra* const> argExtras,
                            const QORBmeAstNode* arguments, unsigned& type,
                            QORBmeExpressionTypeExtra** extra) const override;
};
