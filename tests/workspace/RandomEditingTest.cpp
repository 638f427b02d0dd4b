// Random editing through the public interfaces, as a host program does it: the robot's behaviour is edited, and the
// cell that holds the robot maps IOs of its own and of its instances. After each run of steps, what the engine has
// cached must equal what the same model answers once saved and opened afresh, and undoing every step of the run must
// give back its first dump, redoing them its last.
//
// QORBM2_RANDOM_EDITING_STEPS sets the number of steps (default 400) and QORBM2_RANDOM_EDITING_SEED the seed
// (default 1); a failure shows both, with the steps that led to it.

#include <functional>
#include <sstream>

#include "host/feature/model/LifeCycleObject.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/CellFixture.h"
#include "support/CoreReaders.h"
#include "support/SeededRun.h"

namespace {

using DataType = QORBmDataType;

/// What a walk of the robot's behaviour finds, each list in the model's own order.
struct Model {
    std::vector<QORIBmProcedure_var> procedures;
    // Holds the body of each procedure and also the instructions that are sequences themselves. It
    // is therefore not empty whenever there is an instruction, which Move relies on.
    std::vector<QORIBmSequence_var> sequences;
    std::vector<QORIBmInstruction_var> instructions;
    // Variables of the behavior, then its IOs, then the variables of each procedure as the walk
    // reaches it.
    std::vector<QORIBmDataEntity_var> data;
};

// With so few names, draws soon repeat and creations or renames collide. Several of them also
// occur in kTexts, so expressions can refer to data that is later renamed, retyped or deleted.
constexpr const char* kNames[] = {"a", "b", "count", "x", "done", "Main", "i", "1st", "", "two words", "$x"};
// Mixes expressions that can resolve, ones that cannot be parsed such as "(" and "a ==", an empty
// text, and "unknown", a name that kNames does not offer.
constexpr const char* kTexts[] = {"true",          "a",     "not a", "a and b", "x > 1.5", "count + 1", "count * 2",
                                  "done",          "",      "(",     "a ==",    "unknown", "\"text\"",  "x >= count",
                                  "a or not done", "count", "0",     "10",      "2.5",     "b = a"};

// The empty entry is not a definition to set: SetType takes it as the request to unset the
// definition.
constexpr const char* kArrayDefinitions[] = {"[3]", "[2,3]", "[*]", "[2](indexing={0})", "[0]", "[", "[2,*]", ""};

class RandomEditing : public CellFixture {
protected:
    RandomEditing() : _run("QORBM2_RANDOM_EDITING", 400) {}

    // Every random choice goes through _run, so that the seed decides the run. Adding, removing or
    // reordering a draw changes all the steps after it for a given seed.
    std::size_t Pick(std::size_t count) { return _run.Pick(count); }
    bool Chance(int percent) { return _run.Chance(percent); }
    template <class T, std::size_t N>
    const T& PickOf(const T (&items)[N]) {
        return items[Pick(N)];
    }
    template <class T>
    const T& PickOf(const std::vector<T>& items) {
        // The list must not be empty, which callers check first. The reference points into the
        // list, so it lasts only as long as the Model or vector it was drawn from.
        return items[Pick(items.size())];
    }
    ZUVUnicodeString Name() { return PickOf(kNames); }
    ZUVUnicodeString Text() { return PickOf(kTexts); }
    DataType Type() { return static_cast<DataType>(Pick(7)); }
    /// A position in a list of that many, or now and then one outside it.
    int Position(int count) {
        // With a count of 5, one call in ten gives 6, 7, 8 or -2, all outside the list. The others
        // give kAppend three times in ten, else 0 to 5, where 5 is the place after the last item.
        if (Chance(10)) return Chance(50) ? count + 1 + static_cast<int>(Pick(3)) : -2;
        return Chance(30) ? kAppend : static_cast<int>(Pick(count + 1));
    }

    // Reads everything again through the interfaces. RandomStep calls it at each step, because the
    // step before may have deleted, moved or restored objects that an older Model still lists.
    Model Walk() {
        Model model;
        const QORIBmBehavior_var behavior = Behavior();
        ZUVListValZUVBaseUnknown_var list;
        EXPECT_OK(behavior->ListVars(list));
        // The list that already holds the variables is passed on, and the loop below counts on the
        // IOs being added to it.
        EXPECT_TRUE(SUCCEEDED(QORIBmBehaviorInterface_var(behavior)->ListIOs(list, false)));
        for (const QORIBmDataEntity_var entity : list) model.data.push_back(entity);

        ZUVListValZUVBaseUnknown_var mains;
        EXPECT_TRUE(SUCCEEDED(behavior->ListMainProcedures(mains)));
        // A std::function rather than a plain lambda, because the visit calls itself for
        // sub-procedures. A procedure comes before its variables, its body and its sub-procedures,
        // which fixes the order of the lines in States.
        std::function<void(const QORIBmProcedure_var&)> visit = [&](const QORIBmProcedure_var& procedure) {
            model.procedures.push_back(procedure);
            ZUVListValZUVBaseUnknown_var variables;
            EXPECT_TRUE(SUCCEEDED(procedure->ListVars(variables)));
            for (const QORIBmDataEntity_var entity : variables) model.data.push_back(entity);
            const QORIBmSequence_var body = BodyOf(procedure);
            model.sequences.push_back(body);
            ZUVListValZUVBaseUnknown_var instructions;
            // The recursive listing also gives the instructions nested in other ones, so no
            // further descent into sequences is needed here.
            EXPECT_OK(body->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true));
            for (const QORIBmInstruction_var instruction : instructions) {
                model.instructions.push_back(instruction);
                // The conversion gives an empty handle when the instruction is not a sequence. One
                // that is a sequence lands in both lists: it can be moved or deleted, and can also
                // receive instructions.
                if (const QORIBmSequence_var sequence = instruction) model.sequences.push_back(sequence);
            }
            ZUVListValZUVBaseUnknown_var subProcedures;
            EXPECT_TRUE(SUCCEEDED(procedure->ListSubProcedures(subProcedures)));
            for (const QORIBmProcedure_var sub : subProcedures) visit(sub);
        };
        for (const QORIBmProcedure_var procedure : mains) visit(procedure);
        return model;
    }

    /// The error state of every object, and the resolved type of every data entity, one line each in walk order.
    std::string States() {
        // Serves two ends: asking makes the engine work out and keep its answers, and the text is
        // compared before and after a reload. It must therefore contain nothing that differs
        // between two loads of one model, such as an address.
        const Model model = Walk();
        std::ostringstream states;
        states << "behavior: " << ProblemOf(QORIBmCommon_var(Behavior())) << "\n";
        for (const QORIBmProcedure_var& procedure : model.procedures) {
            ZUVUnicodeString name;
            QORIBmActivity_var(procedure)->GetName(name);
            states << "procedure " << name.Bytes() << ": " << ProblemOf(QORIBmCommon_var(procedure)) << "\n";
        }
        for (const QORIBmInstruction_var& instruction : model.instructions)
            states << DescriptionOf(instruction) << ": " << ProblemOf(QORIBmCommon_var(instruction)) << "\n";
        for (const QORIBmDataEntity_var& entity : model.data) {
            ZUVUnicodeString name, unresolved;
            auto type = DataType::Unknown;
            EXPECT_TRUE(SUCCEEDED(entity->GetName(name)));
            EXPECT_TRUE(SUCCEEDED(entity->GetResolvedDataType(type)));
            // The name that could not be resolved is part of the line, so a cached answer that
            // blames the wrong name shows up even when the error state is the same.
            const bool isUnresolved = entity->IsTypeUnresolved(&unresolved, false);
            states << "data " << name.Bytes() << " " << static_cast<int>(type) << (isUnresolved ? " unresolved " : " ")
                   << unresolved.Bytes() << ": " << ProblemOf(QORIBmCommon_var(entity)) << "\n";
        }
        states << "cell: " << ProblemOf(QORIBmCommon_var(Cell())) << "\n";
        for (const QORIBmExternalIOMapping_var mapping : Mappings()) {
            states << "mapping";
            for (const QORIBmDataEntity_var end : EndsOf(mapping)) {
                ZUVUnicodeString name = "(none)";
                // An end of a mapping may be empty, for example once its IO is gone; it then keeps
                // the text "(none)" so that the line still shows both ends.
                if (end) end->GetName(name);
                states << " " << name.Bytes();
            }
            // The error state is added only for a mapping that answers QORIBmCommon; the others
            // are told apart by the names of their ends alone.
            if (const QORIBmCommon_var common = mapping) states << ": " << ProblemOf(common);
            states << "\n";
        }
        return states.str();
    }

    /// The stored form of the robot's behaviour and of the cell's.
    std::string Dumps() { return Dump() + Dump(Cell()); }

    /// Makes a change one step of the history, and answers the engine's code.
    HRESULT Step(const std::string& what, const std::function<HRESULT()>& change) {
        HRESULT result = S_OK;
        // The change hands its code out through the captured result, since the transaction itself
        // does not return it.
        Session().Transact([&] { result = change(); });
        // A refusal may be shown in a banner; only soft assertions are faults here.
        TakeBanners();
        // Failing codes are negative, so a refused step stands out in the log from one that ended
        // with 0.
        _log.push_back(what + " -> " + std::to_string(static_cast<long>(result)));
        return result;
    }

    /// A step that may be refused; then the model must be as it was.
    void RefusableStep(const std::string& what, const std::function<HRESULT()>& change) {
        // The dump must be taken before the step, as it is the only record of the earlier state.
        // Setters, renames and deletions go through Step directly, and their refusals are not
        // compared.
        const std::string before = Dumps();
        if (FAILED(Step(what, change))) {
            EXPECT_EQ(Dumps(), before) << "a refused step changed the model: " << what;
        }
    }

    void CreateData(const Model& model) {
        // Name and type are drawn once, ahead of the choice of owner, so that the logged text and
        // the creation use the same values.
        const ZUVUnicodeString name = Name();
        const DataType type = Type();
        const std::string what = "create data " + name.Bytes() + " " + std::to_string(static_cast<int>(type));
        switch (Pick(3)) {
            case 0:
                return RefusableStep(what + " in the behavior", [&] {
                    return Made<QORIBmLocalVar_var>(
                        [&](auto& variable) { return Behavior()->CreateVar(name, type, variable); });
                });
            case 1: {
                const auto direction = static_cast<QORBmIODirection>(Pick(4));
                return RefusableStep(what + " as IO", [&] {
                    return Made<QORIBmExternalIO_var>(
                        [&](auto& io) { return Behavior()->CreateIO(name, type, direction, io); });
                });
            }
            default:
                // Without a procedure the step passes with no change and no log entry, which the
                // test loop accepts.
                if (model.procedures.empty()) return;
                const QORIBmProcedure_var procedure = PickOf(model.procedures);
                return RefusableStep(what + " in a procedure", [&] {
                    return Made<QORIBmLocalVar_var>(
                        [&](auto& variable) { return procedure->CreateVar(name, type, variable); });
                });
        }
    }

    void CreateProcedure(const Model& model) {
        const ZUVUnicodeString name = Name();
        // When there is a procedure, half of the calls create a main one, a fifth copy one (40% of
        // the other half) and the rest create a sub-procedure. With none, a main procedure is the
        // only possible choice.
        if (model.procedures.empty() || Chance(50)) {
            return RefusableStep("create main procedure " + name.Bytes(), [&] {
                return Made<QORIBmMainProcedure_var>(
                    [&](auto& procedure) { return Behavior()->CreateMainProcedure(name, procedure); });
            });
        }
        if (Chance(40)) {
            // The list mixes main procedures and sub-procedures, so the source of a copy as a main
            // procedure may be either.
            const QORIBmProcedure_var source = PickOf(model.procedures);
            return RefusableStep("copy a procedure", [&] {
                return Made<QORIBmMainProcedure_var>(
                    [&](auto& copy) { return Behavior()->CopyMainProcedure(source, copy); });
            });
        }
        const QORIBmProcedure_var father = PickOf(model.procedures);
        RefusableStep("create sub-procedure " + name.Bytes(), [&] {
            return Made<QORIBmProcedure_var>(
                [&](auto& procedure) { return father->CreateSubProcedure(name, procedure); });
        });
    }

    /// A creation's code; a refused one must answer an empty handle.
    template <class Handle, class Create>
    static HRESULT Made(const Create& create) {
        // Starts out empty, so an object found in it after a refusal can only have come from the
        // creation call.
        Handle created;
        const HRESULT result = create(created);
        if (FAILED(result)) {
            EXPECT_FALSE(created) << "a refused creation answered an object";
        }
        return result;
    }

    void CreateInstruction(const Model& model) {
        if (model.sequences.empty()) return;
        const QORIBmSequence_var sequence = PickOf(model.sequences);
        // The position is drawn from the length of the chosen sequence, so most draws fit it and
        // the odd one falls just outside.
        const int position = Position(InstructionsOf(sequence).Size());
        const ZUVUnicodeString text = Text(), other = Text();
        // Kinds 0 to 10 have their own case and 11 is the default, a parallelism. A new case needs
        // a higher bound here, or it is never drawn.
        const std::size_t kind = Pick(12);
        const std::string what = "create instruction kind " + std::to_string(kind) + " at " + std::to_string(position) +
                                 " with \"" + text.Bytes() + "\", \"" + other.Bytes() + "\"";
        RefusableStep(what, [&]() -> HRESULT {
            switch (kind) {
                case 0:
                    return Made<QORIBmWait_var>(
                        [&](auto& created) { return sequence->CreateWait(text, created, position); });
                case 1:
                    return Made<QORIBmCondition_var>(
                        [&](auto& created) { return sequence->CreateCondition(text, created, position); });
                case 2:
                    return Made<QORIBmTest_var>(
                        [&](auto& created) { return sequence->CreateTest(text, created, position); });
                case 3:
                    return Made<QORIBmLoop_var>([&](auto& created) {
                        // The loop type is drawn inside the step, after the log text was built, so
                        // the log does not show it; the same goes for the names given to the For
                        // and Goto kinds.
                        return sequence->CreateLoop(text, static_cast<QORBmLoopType>(Pick(2)), created, position);
                    });
                case 4:
                    return Made<QORIBmFor_var>([&](auto& created) {
                        return sequence->CreateFor(QORBmForType::Type0, Name(), text, other, created, position);
                    });
                case 5:
                    return Made<QORIBmAssignement_var>([&](auto& created) {
                        return sequence->CreateAssignementFromText(text, other, created, position);
                    });
                case 6:
                    return Made<QORIBmPulse_var>(
                        [&](auto& created) { return sequence->CreatePulseWithValues(text, other, created, position); });
                case 7:
                    return Made<QORIBmSequence_var>(
                        [&](auto& created) { return sequence->CreateSequence(created, position); });
                case 8:
                    return Made<QORIBmBreak_var>(
                        [&](auto& created) { return sequence->CreateBreak(created, position); });
                case 9:
                    return Made<QORIBmReturn_var>(
                        [&](auto& created) { return sequence->CreateReturn(created, position); });
                case 10:
                    return Made<QORIBmGoto_var>(
                        [&](auto& created) { return sequence->CreateGotoToLabel(Name(), created, position); });
                default:
                    return Made<QORIBmParallelism_var>(
                        [&](auto& created) { return sequence->CreateParallelism(created, position); });
            }
        });
    }

    void SetText(const Model& model) {
        if (model.instructions.empty()) return;
        const QORIBmInstruction_var instruction = PickOf(model.instructions);
        const ZUVUnicodeString text = Text();
        // The first interface that the instruction answers decides which text is set. What matches
        // none of them, such as a break or a return, has its display name changed instead.
        Step("set \"" + text.Bytes() + "\" on " + DescriptionOf(instruction), [&]() -> HRESULT {
            if (const QORIBmWait_var wait = instruction)
                return Chance(70) ? wait->SetCondition(text) : wait->SetTimeOutText(text);
            if (const QORIBmCondition_var condition = instruction) return condition->SetCondition(text);
            if (const QORIBmLoop_var loop = instruction) return loop->SetCondition(text);
            if (const QORIBmTest_var test = instruction) return test->SetTestExpression(text);
            if (const QORIBmFor_var loop = instruction) return Chance(50) ? loop->SetFrom(text) : loop->SetTo(text);
            if (const QORIBmAssignement_var assignment = instruction)
                return Chance(50) ? assignment->SetVariable(text) : assignment->SetValue(text);
            if (const QORIBmPulse_var pulse = instruction) {
                // For a pulse, 15% of the calls set the delay, 15% the duration, 35% the variable
                // and 35% the value.
                if (Chance(30)) return Chance(50) ? pulse->SetDelayText(text) : pulse->SetDurationText(text);
                return Chance(50) ? pulse->SetVariable(text) : pulse->SetValue(text);
            }
            if (const QORIBmGoto_var jump = instruction) return jump->SetTargetLabel(text);
            return instruction->SetDisplayName(text);
        });
    }

    void Rename(const Model& model) {
        const ZUVUnicodeString name = Name();
        switch (Pick(3)) {
            case 0:
                if (model.data.empty()) return;
                // The entity is picked only when the change runs, so the log gives the new name
                // but not which object received it.
                Step("rename data as " + name.Bytes(), [&] { return PickOf(model.data)->SetName(name); });
                return;
            case 1:
                if (model.procedures.empty()) return;
                Step("rename procedure as " + name.Bytes(),
                     [&] { return QORIBmActivity_var(PickOf(model.procedures))->SetName(name); });
                return;
            default:
                if (model.instructions.empty()) return;
                Step("label as " + name.Bytes(),
                     [&] { return PickOf(model.instructions)->RenameLabel(name, Chance(50)); });
        }
    }

    void SetType(const Model& model) {
        if (model.data.empty()) return;
        const QORIBmDataEntity_var entity = PickOf(model.data);
        if (Chance(40)) {
            const ZUVUnicodeString definition = PickOf(kArrayDefinitions);
            // One definition in eight is the empty one, and it leads to unsetting. The cast to
            // void lets a function without a result return the call directly.
            if (definition.empty())
                return (void)Step("unset array definition", [&] { return entity->UnsetDataDefinition(); });
            Step("set array definition " + definition.Bytes(), [&] { return entity->SetDataDefinition(definition); });
            return;
        }
        const DataType type = Type();
        Step("set type " + std::to_string(static_cast<int>(type)), [&] { return entity->SetDataType(type); });
    }

    void Move(const Model& model) {
        if (model.instructions.empty()) return;
        const QORIBmInstruction_var instruction = PickOf(model.instructions);
        const std::string what = "move " + DescriptionOf(instruction);
        if (Chance(50)) {
            const auto direction = static_cast<QORBmMoveDirection>(Pick(4));
            return RefusableStep(what + " in its sequence " + std::to_string(direction),
                                 [&] { return instruction->MoveInSequence(direction); });
        }
        // An instruction was found, so its procedure's body is in the list and the pick has
        // something to choose from. The target may also be the moved instruction itself or a
        // sequence inside it; if that is refused, the model must not have changed.
        const QORIBmSequence_var target = PickOf(model.sequences);
        // When the target is the sequence that already holds the instruction, the count still
        // includes that instruction.
        const int position = Position(InstructionsOf(target).Size());
        RefusableStep(what + " to " + std::to_string(position), [&] { return instruction->MoveTo(target, position); });
    }

    void MapOrUnmap() {
        const Objects mappings = Mappings();
        if (!mappings.empty() && Chance(30)) {
            // These lists are indexed from 1: for three mappings Pick gives 0 to 2, and adding one
            // gives 1 to 3. The pick among the IOs below does the same.
            const ZUVBaseUnknown_var mapping = mappings[static_cast<int>(Pick(mappings.Size())) + 1];
            if (!LifeCycleObject_var(mapping)) return;
            Step("delete a mapping", [&] {
                Remove(mapping);
                return S_OK;
            });
            return;
        }
        const bool expandArrays = Chance(30);
        Objects ios;
        // Gathers the IOs of the cell first and then adds those of each instance, so either end of
        // a mapping can come from the cell or from an instance.
        EXPECT_OK(QORIBmExternalIOMappings_var(Cell())->ListMappableIOs(ios, expandArrays));
        for (const QORIBmBehaviorInterface_var instance : Instances())
            EXPECT_TRUE(SUCCEEDED(instance->ListIOs(ios, expandArrays)));
        if (ios.empty()) return;
        const QORIBmExternalIO_var from = ios[static_cast<int>(Pick(ios.Size())) + 1];
        // Mostly between IOs of one type, so that some mappings are made.
        std::vector<QORIBmExternalIO_var> targets;
        auto type = DataType::Unknown, otherType = DataType::Unknown;
        QORIBmDataEntity_var(from)->GetDataType(type);
        for (const QORIBmExternalIO_var io : ios) {
            QORIBmDataEntity_var(io)->GetDataType(otherType);
            // The source has its own type, so it is itself among the targets. The list is thus
            // never empty for PickOf, and mapping an IO to itself gets tried as well.
            if (otherType == type || Chance(10)) targets.push_back(io);
        }
        const QORIBmExternalIO_var to = PickOf(targets);
        ZUVUnicodeString fromName, toName;
        QORIBmDataEntity_var(from)->GetName(fromName);
        QORIBmDataEntity_var(to)->GetName(toName);
        RefusableStep("map " + fromName.Bytes() + " to " + toName.Bytes(), [&] { return from->CreateMappingTo(to); });
    }

    void Comment(const Model& model) {
        if (model.instructions.empty()) return;
        // Leans towards commenting out, so that commented instructions build up while other steps
        // edit around them.
        const bool commented = Chance(60);
        Step(commented ? "comment out" : "comment in",
             [&] { return PickOf(model.instructions)->SetCommentStatus(commented); });
    }

    void Delete(const Model& model) {
        // Draws 0 to 5 take an instruction, 6 to 8 a data entity and 9 a procedure. An empty list
        // passes the draw on to the next kind: 3 with no instructions takes data, and with no data
        // either, a procedure.
        const std::size_t choice = Pick(10);
        ZUVBaseUnknown_var victim;
        if (choice < 6 && !model.instructions.empty()) {
            victim = PickOf(model.instructions);
        } else if (choice < 9 && !model.data.empty()) {
            victim = PickOf(model.data);
        } else if (!model.procedures.empty()) {
            victim = PickOf(model.procedures);
        }
        if (!victim) return;
        if (!LifeCycleObject_var(victim)) {
            // The host deletes what answers its life cycle; the rest goes with its owner.
            _log.push_back("no removal for " + std::string(victim->IsA().Bytes()));
            return;
        }
        // The type name is read for the log before the removal runs. Remove gives no code, so the
        // step counts as S_OK.
        Step("delete " + std::string(victim->IsA().Bytes()), [&] {
            Remove(victim);
            return S_OK;
        });
    }

    /// Holds the core object of a copy of an instruction, or of a new variable, across its deletion for good and reads
    /// it then. Both are made and deleted outside a transaction, which leaves the model as it was but drops the
    /// history: undoing goes back to here at most.
    void ReadWhatIsDeleted(const Model& model) {
        // Nothing here goes through Step, so this dump is what shows that making and deleting
        // leave no trace in the model.
        const std::string before = Dumps();
        ZUVBaseUnknown_var core;
        if (!model.instructions.empty() && Chance(70)) {
            const QORIBmInstruction_var instruction = PickOf(model.instructions);
            QORIBmProcedure_var procedure;
            // What has no life cycle of its own goes only with its owner.
            if (!LifeCycleObject_var(instruction) || FAILED(instruction->GetProcedure(procedure)) || !procedure) return;
            // A copy is pasted and later removed, so the original instruction stays in the model.
            // Holding the core object, not just its front, is what keeps something to read after
            // the deletion.
            core = CoreOf(Paste(instruction, procedure));
        } else {
            QORIBmLocalVar_var variable;
            if (FAILED(Behavior()->CreateVar(Name(), Type(), variable))) {
                TakeBanners();
                return;
            }
            // Gives the variable a text that may be an expression, so that reading it after the
            // deletion has something to go through.
            variable->SetDefaultValue(Text());
            core = CoreOf(variable);
        }
        if (!core) return;
        _log.push_back("read a deleted " + std::string(core->IsA().Bytes()));
        Remove(FrontOf(core));
        // Soft assertions tell that what is deleted is out of every scope; a read of freed memory is the fault here.
        ReadThroughExpressions(core, [this] { return TakeSoftAssertions(); });
        TakeBanners();
        // The history is gone, so undoing can no longer get back to the older first dump. Without
        // this new starting point, the next Checkpoint would compare the undone model with a state
        // it cannot reach.
        _first = Dumps();
        EXPECT_EQ(_first, before) << "making and deleting outside a transaction changed the model";
    }

    /// Asks some states, so that the engine has something cached when the model next changes.
    void Look(const Model& model) {
        // Up to three draws, possibly of the same instruction. The answers are dropped: only the
        // asking matters, as it leaves part of the model cached and the rest not.
        for (int count = 0; count < 3 && !model.instructions.empty(); ++count)
            ProblemOf(QORIBmCommon_var(PickOf(model.instructions)));
        if (!model.data.empty()) {
            auto type = DataType::Unknown;
            PickOf(model.data)->GetResolvedDataType(type);
        }
        // One time in five everything is asked, so that the next change meets a full cache instead
        // of a partial one.
        if (Chance(20)) States();
    }

    void History() {
        const bool undo = Chance(70);
        // Having nothing to undo or redo is a normal outcome here: the code is logged and not
        // checked.
        const HRESULT result = undo ? Session().Undo() : Session().Redo();
        _log.push_back(std::string(undo ? "undo" : "redo") + " -> " + std::to_string(static_cast<long>(result)));
    }

    void RandomStep() {
        const Model model = Walk();
        // Must come before the change, since a change that fails to drop a cached answer can only
        // be noticed if the answer was cached beforehand.
        Look(model);
        // Above 40 instructions the four draws that would create one delete something instead,
        // which keeps the model, and the time taken by each walk and dump, within bounds.
        const bool crowded = model.instructions.size() > 40;
        // Draws 16 to 19 have no case of their own and go to History, so about one step in six
        // undoes or redoes.
        switch (Pick(23)) {
            case 22: return ReadWhatIsDeleted(model);
            case 20:
            case 21: return MapOrUnmap();
            case 0:
            case 1: return CreateData(model);
            case 2: return CreateProcedure(model);
            case 3:
            case 4:
            case 5:
            case 6: return crowded ? Delete(model) : CreateInstruction(model);
            case 7:
            case 8: return SetText(model);
            case 9: return Rename(model);
            case 10: return SetType(model);
            case 11:
            case 12: return Move(model);
            case 13: return Comment(model);
            case 14:
            case 15: return Delete(model);
            default: return History();
        }
    }

    /// Undoes every step and redoes them, then checks what is cached against a fresh load.
    void Checkpoint(const std::string& first) {
        const std::string last = Dumps();
        // Counts the steps so that only these are redone. After ten edits and two undos by
        // History, eight are undone here and eight redone; a ninth redo would go past the last
        // dump.
        int undone = 0;
        while (Session().Undo() == S_OK) ++undone;
        EXPECT_EQ(Dumps(), first) << "undoing " << undone << " steps";
        // Steps undone before the checkpoint may still be redoable beyond these; the last dump is before them.
        for (int redone = 0; redone < undone; ++redone) EXPECT_OK(Session().Redo());
        EXPECT_EQ(Dumps(), last) << "redoing " << undone << " steps";

        // Taken before saving, while the engine still holds what it cached through the edits,
        // undos and redos. After the reopening, the same text has to come from answers worked out
        // anew.
        const std::string cached = States();
        SaveAndReopen();
        _log.push_back("save and open");
        EXPECT_EQ(States(), cached) << "the cached states differ from those of the model loaded afresh";
        // The stored form must also survive saving and opening, apart from the states worked out
        // from it.
        EXPECT_EQ(Dumps(), last);
    }

    // The numbers count log entries, not steps of the test: a step that finds nothing to change
    // adds none, and each checkpoint adds one of its own.
    std::string Log() const {
        std::string log;
        for (std::size_t index = 0; index < _log.size(); ++index)
            log += std::to_string(index + 1) + ". " + _log[index] + "\n";
        return log;
    }

    SeededRun _run;
    std::vector<std::string> _log;
    /// The model as far back as undoing goes.
    std::string _first;
};

TEST_F(RandomEditing, CachesUndoAndLoadAgreeWithTheModel) {
    // With the default 400 steps there are ten checkpoints. With 100 they fall after steps 40, 80
    // and 100, since the last step always ends with one.
    constexpr std::uint64_t kStepsBetweenCheckpoints = 40;
    _first = Dumps();
    // Stops at the first failure, so the log ends with the steps that led to it and later ones do
    // not bury it.
    for (std::uint64_t step = 1; step <= _run.Steps() && !HasFailure(); ++step) {
        try {
            RandomStep();
            if (step % kStepsBetweenCheckpoints == 0 || step == _run.Steps()) {
                Checkpoint(_first);
                // The next run of steps is measured from the reopened model, so its undo check
                // needs a dump taken now.
                _first = Dumps();
            }
        } catch (const std::exception& error) {
            // An exception becomes an ordinary failure, which ends the loop through HasFailure and
            // still lets the seed and the log be printed below.
            ADD_FAILURE() << "step " << step << " threw " << error.what();
        }
    }
    // Fails only when something has failed already; its purpose is to add how to replay the run
    // and the steps taken.
    EXPECT_FALSE(HasFailure()) << _run.Replay() << " after these steps:\n" << Log();
}

}  // namespace
