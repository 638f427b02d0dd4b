// Random expressions of known value are translated, and a strict reader of Modelica's grammar evaluates the result.

#include <cmath>
#include <random>

#include "expression/FlowFixture.h"

namespace {

/// Evaluates a Modelica expression, with 0 and 1 for Booleans. Throws at whatever Modelica's grammar refuses.
class ModelicaReader {
public:
    static double Evaluate(std::string_view text) {
        ModelicaReader reader;
        reader._rest = text;
        const double value = reader.Expression();
        if (!reader._rest.empty()) reader.Refuse();
        return value;
    }

private:
    [[noreturn]] void Refuse() const { throw std::runtime_error("not Modelica at: " + std::string(_rest)); }

    // Spaces are not skipped, so they belong to tokens such as " or ". A failed attempt leaves the
    // rest untouched for the next one.
    bool Take(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    double ExpressionBefore(std::string_view token) {
        const double value = Expression();
        if (!Take(token)) Refuse();
        return value;
    }

    // Both values are read whatever the condition, so the text behind them is reached and a branch
    // that is not taken must still be valid.
    double Expression() {
        if (!Take("if ")) return Disjunction();
        const double condition = ExpressionBefore(" then ");
        const double thenValue = ExpressionBefore(" else ");
        const double elseValue = Expression();
        return condition ? thenValue : elseValue;
    }

    // The maximum of 0 and 1 values is their disjunction. Unlike ||, std::max needs both operands,
    // so the right one is consumed even when the left is already 1.
    double Disjunction() {
        double value = Conjunction();
        while (Take(" or ")) value = std::max(value, Conjunction());
        return value;
    }

    double Conjunction() {
        double value = Negation();
        while (Take(" and ")) value *= Negation();
        return value;
    }

    // Takes a single "not ", which covers a whole comparison. A second one reaches Primary, which
    // refuses it.
    double Negation() { return Take("not ") ? !Relation() : Relation(); }

    // Reads one comparison at most, so "true==2<3" leaves "<3" for Evaluate to refuse. "<>" has to
    // be tried before "<", which would match its first character.
    double Relation() {
        const double left = Sum();
        if (Take("==")) return left == Sum();
        if (Take("<>")) return left != Sum();
        if (Take(">=")) return left >= Sum();
        return Take("<") ? left < Sum() : left;
    }

    // A sign is allowed only before the first term and negates that whole term: -3*4 is -(3*4).
    // The second "-" of "2--3" reaches Primary and is refused.
    double Sum() {
        double value = Take("-") ? -Term() : Term();
        for (;;) {
            if (Take("+")) {
                value += Term();
            } else if (Take("-")) {
                value -= Term();
            } else {
                return value;
            }
        }
    }

    double Term() {
        double value = Factor();
        for (;;) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        const double base = Primary();
        return Take("^") ? std::pow(base, Primary()) : base;
    }

    double Primary() {
        if (Take("(")) return ExpressionBefore(")");
        if (Take("mod(")) {
            // Kept in a local because C++ leaves the evaluation order of function arguments open,
            // and the dividend must be read first.
            const double dividend = ExpressionBefore(",");
            return std::fmod(dividend, ExpressionBefore(")"));
        }
        // These values must agree with those RandomExpressions gives to true, false, a, 2, 3 and
        // x.
        const std::pair<const char*, double> leaves[] = {{"true", 1}, {"false", 0}, {"read_b(a)", 1},
                                                         {"2", 2},    {"3", 3},     {"read_d(x)", 0.5}};
        for (const auto& [token, value] : leaves) {
            if (Take(token)) return value;
        }
        Refuse();
    }

    std::string_view _rest;
};

/// Writes expressions with no more parentheses than the language's precedences need.
class RandomExpressions {
public:
    // Ordered from loosest to tightest binding. The grouping below compares levels with < and <=,
    // so the order matters.
    enum Level { Or, And, Equality, Order, Sum, Product, Prefix, Leaf };

    struct Sample {
        std::string text;
        double value;
        Level level = Leaf;
        bool endsInIf = false;  ///< Whatever followed would become part of the else value.
        bool isPower = false;
    };

    // Depth 0 leaves only the first three cases, which ends the recursion. Operand pairs come from
    // braced lists, which C++ evaluates from left to right, so one seed gives one sequence of
    // draws.
    Sample Boolean(int depth) {
        const auto boolean = [&] { return Boolean(depth - 1); };
        const auto number = [&] { return Number(depth - 1); };
        switch (Pick(depth > 0 ? 12 : 3)) {
            case 0: return {"true", 1};
            case 1: return {"false", 0};
            case 2: return {"a", 1};
            case 3: return Unary("not ", boolean(), std::logical_not());
            case 4: return Binary(" and ", And, {boolean(), boolean()}, std::logical_and());
            case 5: return Binary(" or ", Or, {boolean(), boolean()}, std::logical_or());
            case 6: return Binary(" xor ", Or, {boolean(), boolean()}, std::not_equal_to());
            case 7: return Binary(" = ", Equality, {boolean(), boolean()}, std::equal_to());
            case 8: return Binary(" <> ", Equality, {boolean(), boolean()}, std::not_equal_to());
            case 9: return Binary(" < ", Order, {number(), number()}, std::less());
            case 10: return Binary(" >= ", Order, {number(), number()}, std::greater_equal());
            default: return If({boolean(), boolean(), boolean()});
        }
    }

    Sample Number(int depth) {
        const auto number = [&] { return Number(depth - 1); };
        switch (Pick(depth > 0 ? 11 : 3)) {
            case 0: return {"2", 2};
            case 1: return {"3", 3};
            case 2: return {"x", 0.5};
            case 3: return Unary("-", number(), std::negate());
            case 4: return Binary(" + ", Sum, {number(), number()}, std::plus());
            case 5: return Binary(" - ", Sum, {number(), number()}, std::minus());
            case 6: return Binary(" * ", Product, {number(), number()}, std::multiplies());
            case 7: return Binary(" / ", Product, {number(), number()}, std::divides());
            case 8: return Binary(" % ", Product, {number(), number()}, fmod);
            case 9: return Power({number(), number()});
            default: return If({Boolean(depth - 1), number(), number()});
        }
    }

private:
    unsigned Pick(unsigned count) { return _random() % count; }

    // The grouped sample is built from text and value alone, so its level returns to Leaf and both
    // flags to false.
    static Sample GroupedIf(bool needed, const Sample& sample) {
        return needed ? Sample{"(" + sample.text + ")", sample.value} : sample;
    }

    static Sample Unary(const char* op, Sample operand, auto compute) {
        operand = GroupedIf(operand.level < Prefix, operand);
        return {op + operand.text, static_cast<double>(compute(operand.value)), Prefix, operand.endsInIf};
    }

    // Operators group to the left, so equal levels need parentheses only on the right: (2 - 3) - 2
    // is written "2 - 3 - 2", but 2 - (3 - 2) keeps them. A left side ending in an if is grouped,
    // or its else value would swallow the operator. On the right it may stay open, and the flag is
    // passed on.
    static Sample Binary(const char* op, Level level, std::array<Sample, 2> sides, auto compute) {
        const Sample left = GroupedIf(sides[0].level < level || sides[0].endsInIf, sides[0]);
        const Sample right = GroupedIf(sides[1].level <= level, sides[1]);
        return {left.text + op + right.text, static_cast<double>(compute(left.value, right.value)), level,
                right.endsInIf};
    }

    /// Leaves out "a * b ** c" and "-a ** b", which Modelica is meant to group its own way.
    static Sample Power(std::array<Sample, 2> sides) {
        // A power may stay bare on the left, as powers group to the left too. An if has level Leaf
        // and passes here, but Binary then groups it by endsInIf.
        sides[0] = GroupedIf(sides[0].level != Leaf && !sides[0].isPower, sides[0]);
        Sample power = Binary(" ** ", Product, sides, pow);
        power.isPower = true;
        return power;
    }

    static Sample If(const std::array<Sample, 3>& parts) {
        return {"if " + parts[0].text + " then " + parts[1].text + " else " + parts[2].text,
                parts[parts[0].value ? 1 : 2].value, Leaf, true};
    }

    // The fixed seed draws the same expressions in each run, so a failure can be reproduced.
    std::mt19937 _random{20260101};
};

using FlowRandomTrees = FlowFixture;

TEST_F(FlowRandomTrees, TheReaderRefusesWhatModelicaRefuses) {
    for (const char* text : {"2*-3", "2--3", "2^3^2", "true==2<3", "true==not false", "not not true"}) {
        EXPECT_THROW(ModelicaReader::Evaluate(text), std::runtime_error) << text;
    }
}

TEST_F(FlowRandomTrees, TranslateToModelicaOfTheSameValueAndRegenerateAsWritten) {
    RandomExpressions random;
    for (int round = 0; round < 4000; ++round) {
        const bool isCondition = round % 2 == 0;
        const auto sample = isCondition ? random.Boolean(4) : random.Number(4);
        SCOPED_TRACE(sample.text);
        QORBmeAstNode& root = Parse(sample.text);
        ASSERT_EQ(root.RegenerateExpression(), sample.text);
        // Expressions such as 0 / 0 give NaN on both sides, which plain equality would report as
        // different.
        ASSERT_THAT(ModelicaReader::Evaluate(Modelica(root)), testing::NanSensitiveDoubleEq(sample.value));
        if (isCondition) {
            const QORBmeTransientTree bound = root.BindBooleanConditionTransientNodesOrSemanticError(_error);
            ASSERT_EQ(ModelicaReader::Evaluate(Modelica(*bound)), sample.value);
        } else {
            // The bound comparison has x, which is 0.5, on its left. For a NaN value both sides
            // are false, so plain equality is enough.
            const QORBmeTransientTree bound =
                root.BindBooleanComparisonTransientNodesOrSemanticError("x", EBinaryExpressionType::Lower, _error);
            ASSERT_EQ(ModelicaReader::Evaluate(Modelica(*bound)), 0.5 < sample.value);
        }
    }
}

}  // namespace
