// One iteration is the whole job that a benchmark is named for; the argument is the size of the model.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "Program.h"
#include "host/feature/model/LifeCycleObject.h"
#include "search/QORBmTextSearch.h"

namespace {

int SizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

/// After the heap has given back what earlier benchmarks freed.
double ResidentBytes() {
    // Freed memory that the allocator still holds would count as resident, and would hide part of
    // the growth that Author measures.
    malloc_trim(0);
    double pages = 0;
    // The second field is the resident size in pages. The first is read into the same variable and
    // overwritten.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Times `job(program)` alone, each time on a new program.
void OnNewPrograms(benchmark::State& state, auto&& job) {
    std::optional<Program> program;
    for (auto _ : state) {
        state.PauseTiming();
        // This destroys the program of the previous iteration before it builds the next, both
        // while the clock is stopped.
        program.emplace(SizeOf(state));
        state.ResumeTiming();
        job(*program);
    }
}

ZUVUnicodeString ConditionOf(const QORIBmWait_var& wait) {
    ZUVUnicodeString condition;
    Check(wait->GetCondition(condition));
    return condition;
}

int CountProcedures(const QORIBmBehavior_var& behavior) {
    ZUVListValZUVBaseUnknown_var procedures;
    Check(behavior->ListMainProcedures(procedures));
    return procedures.Size();
}

void Author(benchmark::State& state) {
    std::optional<Program> program;
    double before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The old program is destroyed before the memory is measured, so that the difference taken
        // after the loop is that of one program. The last one stays alive for this.
        program.reset();
        before = ResidentBytes();
        state.ResumeTiming();
        program.emplace(SizeOf(state));
    }
    // With 10,000 instructions, a growth of 50,000,000 bytes would give 5,000 per instruction.
    state.counters["bytes_per_instruction"] = (ResidentBytes() - before) / SizeOf(state);
    Require(StatusOf(program->behavior) == "ok");
}

void Edit(benchmark::State& state) {
    Program program(SizeOf(state));
    std::size_t turn = 0;
    for (auto _ : state) {
        // There is one wait per procedure, so 10,000 instructions give 100 waits, and turn 100
        // comes back to the first.
        const QORIBmWait_var& wait = program.waits[turn % program.waits.size()];
        // The growing number makes each condition new. At turn 100 the first wait goes from
        // "count0 > 0" to "count0 > 100", so the check after the undo can tell the two apart.
        const ZUVUnicodeString condition = "count0 > " + std::to_string(turn++);
        program.session.Transact([&] { Check(wait->SetCondition(condition)); });
        Check(program.session.Undo());
        Require(ConditionOf(wait) != condition);
        Check(program.session.Redo());
        Require(ConditionOf(wait) == condition);
    }
}

void Validate(benchmark::State& state) {
    // Nothing has asked these programs for their status before, so this is the first validation of
    // each.
    OnNewPrograms(state, [](Program& program) { Require(StatusOf(program.behavior) == "ok"); });
}

void Revalidate(benchmark::State& state) {
    Program program(SizeOf(state));
    // Asked once outside the loop, so that the iterations time a validation that follows a single
    // change.
    Require(StatusOf(program.behavior) == "ok");
    bool broken = false;
    for (auto _ : state) {
        broken = !broken;
        // No step declares the name "missing", so odd iterations must put the behaviour in error
        // and even ones must bring it back to "ok".
        program.session.Transact([&] { Check(program.waits.back()->SetCondition(broken ? "missing" : "true")); });
        Require((StatusOf(program.behavior) != "ok") == broken);
    }
}

void Save(benchmark::State& state) {
    Program program(SizeOf(state));
    const ScratchFolder folder;
    // All iterations save to the same folder, so only the first finds it fresh.
    for (auto _ : state) Check(program.session.Save(folder.path));
}

void Load(benchmark::State& state) {
    const ScratchFolder folder;
    // The program is a temporary that ends with this statement, so its session is gone before the
    // first load.
    Check(Program(SizeOf(state)).session.Save(folder.path));
    std::optional<ZUVSession> session;
    for (auto _ : state) {
        state.PauseTiming();
        // Closes the session of the previous iteration off the clock. The last one stays open for
        // the check after the loop.
        session.emplace();
        state.ResumeTiming();
        Check(session->Open(folder.path));
    }
    QORIBmBehavior_var behavior;
    Check(QORIBmBehavioral_var(session->FindProduct("Robot"))->GetExistingBehavior(behavior));
    // For 10,000 instructions this is 10,000 / 100 + 1 = 101 procedures, the extra one being the
    // helper "Home".
    Require(CountProcedures(behavior) == SizeOf(state) / Program::kProcedureSize + 1);
}

void Rename(benchmark::State& state) {
    OnNewPrograms(state, [](Program& program) {
        program.session.Transact([&] { Check(program.commonIO->SetName("emergencyStop")); });
        // The wait was written as text that ends with "not in0", so the new name shows that the
        // rename reached the expressions too.
        Require(ConditionOf(program.waits.back()).Bytes().ends_with("not emergencyStop"));
    });
}

/// Finds every use of the common IO by name: the IO itself and the first wait of each step.
void Search(benchmark::State& state) {
    Program program(SizeOf(state));
    QORBmTextSearchSelectClause clause(Program::kCommonIO);
    clause.SetFilter(QORBmTextSearchSelectClause::kNames);
    ZUVListValZUVBaseUnknown_var found;
    for (auto _ : state) {
        QORBmTextSearch search(program.behavior);
        search.ChangeSelectClause(clause);
        // Emptied for each search, so that the count below is that of the last search alone.
        found = {};
        Check(search.GetAllItems(found));
    }
    // For 10,000 instructions this is 1 + 100 * 5 = 501. It holds because the other inputs used by
    // a step start at "in1".
    Require(found.Size() == 1 + static_cast<int>(program.procedures.size()) * Program::kStepsInProcedure);
}

void Remove(benchmark::State& state) {
    OnNewPrograms(state, [](Program& program) {
        program.session.Transact([&] {
            for (const LifeCycleObject_var procedure : program.procedures) procedure->remove();
        });
        // The helper "Home" is not in the list of procedures, so it is the one that remains.
        Require(CountProcedures(program.behavior) == 1);
    });
}

/// Validates one procedure in which every instruction has a label and is a goto to the next.
void Labels(benchmark::State& state) {
    // Size 0 gives a behaviour with the IOs and the helper but no generated procedures.
    Program program(0);
    QORIBmProcedure_var procedure;
    const QORIBmSequence_var body = AddProcedure(program.behavior, "Jumps", procedure);
    for (int number = 0; number < SizeOf(state); ++number) {
        QORIBmGoto_var jump;
        // The target is given by name, so it may be a label that is set only in the next turn.
        // With 1,000 gotos the last, number 999, goes to "L0" and closes the ring.
        Check(body->CreateGotoToLabel("L" + std::to_string((number + 1) % SizeOf(state)), jump));
        Check(QORIBmInstruction_var(jump)->RenameLabel("L" + std::to_string(number), /*retargetGotos=*/false));
    }
    int turn = 0;
    for (auto _ : state) {
        // The new name is a change to the procedure before each validation.
        Check(procedure->SetName("Jumps" + std::to_string(turn++)));
        Require(StatusOf(procedure) == "ok");
    }
}

/// Builds and validates a cell of that many stations in a ring, each handing ten signals on to the next.
void Cell(benchmark::State& state) {
    constexpr int kSignals = 10;
    std::optional<ZUVSession> session;
    for (auto _ : state) {
        state.PauseTiming();
        session.emplace();
        state.ResumeTiming();

        const auto cellProduct = session->CreateProduct("Cell", WUNResourceType::Organizational);
        const auto stationProduct = session->CreateProduct("Station", WUNResourceType::IndustrialMachine);
        QORIBmBehavior_var cell, station;
        Check(QORIBmBehavioral_var(stationProduct)->GetBehavior(station, /*create=*/true));
        // The order matters: the outputs are created first, so they take places 1 to 10 in the
        // list of IOs and the inputs take 11 to 20. The mapping below goes by these places, as all
        // twenty are created with the same name.
        for (const auto direction : {QORBmIODirection::Out, QORBmIODirection::In}) {
            QORIBmExternalIO_var io;
            for (int signal = 0; signal < kSignals; ++signal)
                Check(station->CreateIO("signal", QORBmDataType::Integer, direction, io));
        }
        for (int number = 0; number < SizeOf(state); ++number)
            session->AddInstance(cellProduct, stationProduct, "S" + std::to_string(number));
        Check(QORIBmBehavioral_var(cellProduct)->GetBehavior(cell, /*create=*/true));

        ZUVListValZUVBaseUnknown_var instances;
        Check(QORIBmInstantiator_var(cell)->ListBehaviorInstances(instances));
        Require(instances.Size() == SizeOf(state));
        // The lists count from 1. Of 100 instances, 1 maps to 2 and 100 maps to 100 % 100 + 1 = 1.
        for (int position = 1; position <= instances.Size(); ++position) {
            ZUVListValZUVBaseUnknown_var from, to;
            Check(QORIBmBehaviorInstance_var(instances[position])->ListIOs(from, /*expandArrays=*/false));
            Check(QORIBmBehaviorInstance_var(instances[position % instances.Size() + 1])
                      ->ListIOs(to, /*expandArrays=*/false));
            // Output 3 of one station goes to place 13 of the next, which is its third input.
            for (int signal = 1; signal <= kSignals; ++signal)
                Check(QORIBmExternalIO_var(from[signal])->CreateMappingTo(to[kSignals + signal]));
        }
        Require(StatusOf(cell) == "ok");
    }
}

void ProgramSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(Author)->Apply(ProgramSizes)->Iterations(3);
// At 10,000 instructions each of the 100 waits is edited 200 times, and at 100,000 each of the
// 1,000 waits 20 times.
BENCHMARK(Edit)->Apply(ProgramSizes)->Unit(benchmark::kMicrosecond)->Iterations(20'000);
BENCHMARK(Validate)->Apply(ProgramSizes)->Iterations(3);
BENCHMARK(Save)->Apply(ProgramSizes)->Iterations(3);
BENCHMARK(Load)->Apply(ProgramSizes)->Iterations(3);
// An even number, so as many iterations mend the condition as break it.
BENCHMARK(Revalidate)->Apply(ProgramSizes)->Iterations(4);
BENCHMARK(Rename)->Apply(ProgramSizes)->Iterations(3);
BENCHMARK(Search)->Apply(ProgramSizes)->Iterations(3);
BENCHMARK(Remove)->Apply(ProgramSizes)->Iterations(3);
BENCHMARK(Labels)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Cell)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond)->Iterations(3);
