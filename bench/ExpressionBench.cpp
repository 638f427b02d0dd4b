/*
 * Times the whole way of a condition from text to Modelica: a launcher parses it, the result is
 * validated against the declared names and then translated. The declarations and the translation
 * context are made once and shared by all iterations, while launcher, result and error are new in
 * each, so their construction is part of the time.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "Program.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeMcaContext.h"

namespace {

// Every name used here must be in one of the three declaration lists below, with a type that makes
// the whole condition Boolean.
constexpr std::array kConditions{
    "start and not stop",
    "count + 1 >= batchSize",
    "timer > timeout or fault = 1",
    "abs(pos - target) <= tol",
    "partPresent and not clampOpen and robotHome and autoMode",
    "temp > 20.5 and temp < 80.0 and pressure >= 4.2",
    "(start or autoMode) and doorClosed and not estop and fault = 0",
    "min(speed * 1.1, maxSpeed) > 0.5 * maxSpeed and count < batchSize",
    "sqrt((pos - target) * (pos - target)) < tol and speed <= 0.01",
    "(partPresent and doorClosed and count < batchSize) or (timer >= timeout * 2 and fault = 0) or estop",
};

/// Parses, checks and translates one condition; the ten take turns.
void Expression(benchmark::State& state) {
    // Declared before the parameters, which are given its address, so that it is destroyed after
    // them.
    ZUVBaseUnknown owner;
    QORBmeExpressionSemanticParameters params(&owner);
    const auto declare = [&](unsigned type, std::initializer_list<const char*> names) {
        for (const char* name : names) Check(params.DeclareVariableUnderUXRs(name, type));
    };
    declare(ExpressionType::kBoolean,
            {"start", "stop", "estop", "doorClosed", "partPresent", "clampOpen", "robotHome", "autoMode"});
    declare(ExpressionType::kInteger, {"fault", "count", "batchSize"});
    declare(ExpressionType::kDouble,
            {"speed", "maxSpeed", "pos", "target", "tol", "temp", "pressure", "timer", "timeout"});
    QORBmeMcaLocalContext context;
    context.SimulationMonitorMcaKEY("monitor");

    // Turns 0 to 9 take the ten conditions in order and turn 10 starts again with the first, so
    // the time reported is a mean over short and long ones.
    std::size_t turn = 0;
    for (auto _ : state) {
        QORBmeExpressionParsingLauncher launcher;
        launcher.Init(kConditions[turn++ % kConditions.size()]);
        const auto result = ZUVMake<QORBmeExpressionParsingResult>();
        QORBmeExpressionParsingError_var error;
        unsigned type = 0;
        ZUVUnicodeString modelica;
        Check(launcher.Parse(result, error));
        Check(result->ValidateSemantic(params, type, error));
        Check(result->GenerateModelicaExpression(params, context, modelica));
        // An empty translation or a type other than Boolean ends the run.
        Require(type == ExpressionType::kBoolean && !modelica.empty());
    }
}

}  // namespace

BENCHMARK(Expression)->Unit(benchmark::kMicrosecond);
