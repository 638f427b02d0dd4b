// A cell holds a robot and two grippers. The robot's program is listed, mistyped, typed by its uses, renamed and
// undone; the cell wires the robot to the grippers; the program is searched, turned into Modelica for the simulation,
// saved and loaded again.

#include <string>
#include <utility>
#include <vector>

#include "Example.h"
#include "host/feature/model/ZUVIAlias.h"
#include "language/QORBmeDataType.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeMcaContext.h"
#include "search/QORBmTextSearch.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;

/// Begins a step of the story, after a blank line unless it is the first.
void Heading(const char* title) {
    // The flag is static, so it carries over from one call to the next and only the first title
    // goes without a blank line before it.
    static bool first = true;
    std::cout << (first ? "" : "\n") << "== " << title << '\n';
    first = false;
}

/// The sequence that a procedure runs.
QORIBmSequence_var BodyOf(const QORIBmProcedure_var& procedure) {
    QORIBmSequence_var body;
    Check(procedure->GetMainInstruction(body));
    return body;
}

// Passes create as true, so one helper serves the products that were just made and the robot that
// is loaded at the end.
QORIBmBehavior_var BehaviorOf(const QORIBmBehavioral_var& product) {
    QORIBmBehavior_var behavior;
    Check(product->GetBehavior(behavior, /*create=*/true));
    return behavior;
}

// The new IO's handle is dropped here; later steps find the IO again by its name through IOOf.
void AddIO(const QORIBmBehavior_var& behavior, const char* name, QORBmDataType type, QORBmIODirection direction) {
    QORIBmExternalIO_var io;
    Check(behavior->CreateIO(name, type, direction, io));
}

/// The IO of that name on a behaviour or on one of its instances.
QORIBmExternalIO_var IOOf(const QORIBmBehaviorInterface_var& owner, std::string_view name) {
    Objects ios;
    // The search takes the first IO whose name matches and gives null when none does. The callers
    // in main use the result at once, so the name they pass must exist on that owner.
    Check(owner->ListIOs(ios, /*expandArrays=*/false));
    for (const QORIBmExternalIO_var io : ios) {
        // An IO whose name cannot be read is passed over instead of ending the program.
        if (ZUVUnicodeString own; io->GetName(own) == S_OK && own == name) return io;
    }
    return nullptr;
}

/// The cell's instance of the behaviour of one of its resources, such as "Left".
QORIBmBehaviorInstance_var InstanceOf(ZUVSession& session, const QORIBmBehavior_var& cell, std::string_view name) {
    // The path starts at the product "Cell" and goes on with the name given to AddInstance, as in
    // "Cell/Left".
    const ZUVIPLMNavOccurrence_var occurrence = session.FindOccurrence("Cell/" + std::string(name));
    QORIBmBehavior_var behavior;
    Check(QORIBmBehavioral_var(occurrence)->GetExistingBehavior(behavior));
    QORIBmBehaviorInstance_var instance;
    // Left and Right are instances of the same Gripper product, so the occurrence goes into the
    // lookup along with the behaviour to tell the two apart.
    Check(QORIBmInstantiator_var(cell)->FindBehaviorInstance(occurrence, behavior, instance));
    return instance;
}

/// The name of the resource that an instance stands for in the cell.
ZUVUnicodeString NameOf(const QORIBmBehaviorInstance_var& instance) {
    ZUVIPLMNavOccurrence_var occurrence;
    Check(instance->ResolveBehaviorLink(occurrence));
    return ZUVIAlias_var(occurrence->GetInstance())->GetAlias();
}

/// An IO as "Arm.Grip", or as "Grip" on the behaviour itself.
ZUVUnicodeString NameOf(const QORIBmExternalIO_var& io) {
    ZUVUnicodeString name;
    Check(io->GetName(name));
    QORIBmBehaviorInterface_var owner;
    Check(io->GetOwnerBehaviorInterface(owner));
    // The handle stays null when the owner is a behaviour and not an instance of one, and that
    // null picks the bare name below.
    const QORIBmBehaviorInstance_var instance = owner;
    return instance ? NameOf(instance) + "." + name : name;
}

void PrintResources(const QORIBmExternalIOMappings_var& cell) {
    Objects instances;
    Check(cell->ListBehaviorInstances(instances));
    for (const QORIBmBehaviorInstance_var instance : instances) {
        ZUVIPLMNavOccurrence_var occurrence;
        Check(instance->ResolveBehaviorLink(occurrence));
        // The instance gives the name in the cell and the reference gives the product, so Left and
        // Right differ before the colon and share what follows it.
        std::cout << NameOf(instance) << ": a " << ZUVIAlias_var(occurrence->GetReference())->GetAlias() << '\n';
    }
}

/// The procedure's name, then the description of each instruction, indented below the one that holds it.
void PrintListing(const QORIBmProcedure_var& procedure) {
    ZUVUnicodeString name;
    Check(procedure->GetName(name));
    std::cout << name << '\n';
    Objects instructions;
    // The recursive list also holds the nested instructions but not their depth, which the inner
    // loop works out for each one.
    Check(BodyOf(procedure)->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true));
    for (const QORIBmInstruction_var instruction : instructions) {
        std::string indent;
        // Climbs from the instruction to its father until a call gives something other than S_OK,
        // adding two spaces per father. An instruction directly inside the For therefore stands
        // one step further in than the For itself.
        for (QORIBmInstruction_var inner = instruction, father; inner->GetFatherInstruction(father) == S_OK;
             inner = father) {
            indent += "  ";
        }
        std::cout << indent << DescriptionOf(instruction) << '\n';
    }
}

void PrintMappings(const QORIBmExternalIOMappings_var& cell) {
    Objects mappings;
    Check(cell->ListMappings(mappings));
    for (const QORIBmExternalIOMapping_var mapping : mappings) {
        QORIBmExternalIO_var from, to;
        Check(mapping->GetEnds(from, to));
        // Both ends go through the NameOf for IOs, so a mapping between instances reads like
        // "Arm.Grip -> Left.Close".
        std::cout << NameOf(from) << " -> " << NameOf(to) << '\n';
    }
}

/// Each match of a name as "what | text | where".
void PrintSearch(const ZUVBaseUnknown_var& scope, const ZUVUnicodeString& name) {
    QORBmTextSearchSelectClause clause(name);
    // The filter is set before the clause is handed to the search, and the clause before the items
    // are fetched.
    clause.SetFilter(QORBmTextSearchSelectClause::kNames);
    QORBmTextSearch search(scope);
    search.ChangeSelectClause(clause);
    Objects matches;
    Check(search.GetAllItems(matches));
    for (const QORIBmTextSearchResult_var match : matches) {
        std::cout << match->GetTag() << " | " << match->GetMatchingText() << " | " << match->GetDisplayPath() << '\n';
    }
}

/// The expressions of an instruction: each is a value, and for an assignment also the variable that takes it.
std::vector<std::pair<ZUVUnicodeString, ZUVUnicodeString>> ExpressionsOf(const QORIBmInstruction_var& instruction) {
    ZUVUnicodeString variable, value, from, to;
    // Each interface is tried in turn, and a handle is null when the instruction does not have
    // that interface. "Speed" and "0.5" come back as one pair, while the loop from "1" to "parts"
    // gives two pairs with an empty variable.
    if (const QORIBmAssignement_var assignment = instruction) {
        Check(assignment->GetVariableText(variable));
        Check(assignment->GetValue(value));
        return {{variable, value}};
    }
    if (const QORIBmWait_var wait = instruction) Check(wait->GetCondition(value));
    if (const QORIBmCondition_var condition = instruction) Check(condition->GetCondition(value));
    if (const QORIBmFor_var loop = instruction) {
        Check(loop->GetFrom(from));
        Check(loop->GetTo(to));
        return {{"", from}, {"", to}};
    }
    // A wait or condition leaves its text in value. Any other kind of instruction, or an empty
    // condition, ends up here with nothing to translate.
    if (value.empty()) return {};
    return {{"", value}};
}

/// The tree of a text, or null and the error.
QORBmeExpressionParsingResult_var Parse(const ZUVUnicodeString& text, QORBmeExpressionParsingError_var& error) {
    QORBmeExpressionParsingLauncher launcher;
    launcher.Init(text);
    const auto result = ZUVMake<QORBmeExpressionParsingResult>();
    // A null result tells the caller to read the error, so the error must be looked at only in
    // that case.
    return SUCCEEDED(launcher.Parse(result, error)) ? result : nullptr;
}

/// The Modelica text of a value or, with a variable, of the assignment; else the message of what is wrong.
ZUVUnicodeString ModelicaOf(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                            const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context) {
    QORBmeExpressionParsingError_var error;
    const QORBmeExpressionParsingResult_var parsedValue = Parse(value, error);
    if (!parsedValue) return error->BuildNLSMessage();
    // This pointer leads into the tree that parsedValue holds, so parsedValue has to live until
    // the Modelica text has been generated.
    const QORBmeAstNode* node = parsedValue->GetAst();

    QORBmeExpressionParsingResult_var parsedVariable;
    // Declared outside the block because node may point into this tree afterwards; inside the
    // block it would be destroyed before the checking and generation below.
    QORBmeTransientTree assignment;
    if (!variable.empty()) {
        parsedVariable = Parse(variable, error);
        if (!parsedVariable) return error->BuildNLSMessage();
        // Joins the variable's tree and the value's tree under one assignment node, so that the
        // check below sees both sides together and not the value alone.
        assignment = parsedVariable->GetAst()->BindAssignmentTransientNodeOrSemanticError(ExpressionType::kAny,
                                                                                          parsedValue->GetAst(), error);
        if (!assignment) return error->BuildNLSMessage();
        node = assignment.get();
    }
    unsigned type = 0;
    // Checking comes before generation, and a failure returns its message in place of the Modelica
    // text. The listing then goes on with the next expression.
    if (FAILED(node->ValidateSemantic(params, type, nullptr, error))) return error->BuildNLSMessage();
    return node->GenerateModelicaExpression(params, context);
}

/// Each expression of the program in Modelica. Playing the simulation, we keep the robot's data under "arm.".
void PrintModelica(const QORIBmProcedure_var& procedure) {
    // One context serves all instructions, so the external functions needed anywhere in the
    // program can be listed once at the end.
    QORBmeMcaLocalContext context;
    context.SimulationMonitorMcaKEY("monitor");
    Objects instructions;
    Check(BodyOf(procedure)->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true));
    for (const QORIBmInstruction_var instruction : instructions) {
        // The names are declared afresh for each instruction, because the list of visible data is
        // asked of the instruction itself.
        QORBmeExpressionSemanticParameters params(instruction.GetImpl());
        Objects visible;
        Check(instruction->ListFilteredDataEntities(visible, nullptr));
        for (const QORIBmDataEntity_var entity : visible) {
            ZUVUnicodeString name;
            unsigned type = 0;
            QORBmeExpressionTypeExtra* shape = nullptr;
            Check(entity->GetName(name));
            Check(GetExpressionTypesFromDataEntity(entity, type, shape));
            // The expression keeps the plain name and the key carries the prefix: Speed is
            // declared as "Speed" with the key "arm.Speed".
            const ZUVUnicodeString key = "arm." + name;
            Check(params.DeclareVariable(name, type, shape, &key));
        }
        for (const auto& [variable, value] : ExpressionsOf(instruction)) {
            // An assignment is shown with its variable, as "Speed := 0.5"; a condition or loop
            // bound has an empty variable and is shown alone.
            std::cout << (variable.empty() ? value : variable + " := " + value) << "  ->  "
                      << ModelicaOf(variable, value, params, context) << '\n';
        }
    }
    std::cout << "external functions:";
    for (const ZUVUnicodeString& function : context.GetCFunctionDeclarations()) std::cout << ' ' << function;
    std::cout << '\n';
}

QORIBmProcedure_var FirstProcedureOf(const QORIBmBehavior_var& behavior) {
    Objects procedures;
    Check(behavior->ListMainProcedures(procedures));
    // The list counts from 1. The behaviour must have at least one main procedure, and the robot
    // has exactly one, "Cycle".
    return procedures[1];
}

}  // namespace

int main() {
    // Declared before both sessions and so destroyed after them: the folder is removed only once
    // the second session has ended.
    const ScratchFolder folder;
    {  // A process has one session at a time: this one saves, and the one after it loads.
        ZUVSession session;
        const QORIBmBehavioral_var robot = session.CreateProduct("Robot");
        // One gripper product is enough for both sides, since the cell holds two instances of it.
        const QORIBmBehavioral_var gripper = session.CreateProduct("Gripper", WUNResourceType::Tool);
        const QORIBmBehavioral_var cellProduct = session.CreateProduct("Cell", WUNResourceType::Organizational);
        session.AddInstance(cellProduct, robot, "Arm");
        session.AddInstance(cellProduct, gripper, "Left");
        session.AddInstance(cellProduct, gripper, "Right");

        const QORIBmBehavior_var arm = BehaviorOf(robot), jaws = BehaviorOf(gripper), cell = BehaviorOf(cellProduct);
        // These handles are filled inside the transaction but declared outside it, because the
        // later steps go on using them.
        QORIBmLocalVar_var parts;
        QORIBmProcedure_var cycle;
        QORIBmWait_var wait;
        // What the robot and a gripper show to the cell, and the robot's program, as one step of the history.
        session.Transact([&] {
            // Directions are seen from the owner: Grip leaves the robot and Close enters a
            // gripper, so each mapping made later runs from an Out to an In.
            AddIO(arm, "Grip", QORBmDataType::Boolean, QORBmIODirection::Out);
            AddIO(arm, "Gripped", QORBmDataType::Boolean, QORBmIODirection::In);
            AddIO(arm, "Speed", QORBmDataType::Double, QORBmIODirection::Out);
            AddIO(jaws, "Close", QORBmDataType::Boolean, QORBmIODirection::In);
            AddIO(jaws, "Closed", QORBmDataType::Boolean, QORBmIODirection::Out);
            Check(arm->CreateVar("parts", QORBmDataType::Unknown, parts));  // Its type comes from its uses.

            QORIBmMainProcedure_var main;
            Check(arm->CreateMainProcedure("Cycle", main));
            // Kept as a plain procedure, which is the type that BodyOf and the printing helpers
            // take.
            cycle = main;
            const QORIBmSequence_var body = BodyOf(cycle);
            QORIBmAssignement_var assignment;
            Check(body->CreateAssignementFromText("Speed", "0.5", assignment));
            QORIBmFor_var loop;
            // The loop runs part from 1 up to parts, a variable that was declared without a type.
            Check(body->CreateFor(QORBmForType::Type0, "part", "1", "parts", loop));
            // The loop is also a sequence, and this view of it is what lets instructions be added
            // to its body.
            const QORIBmSequence_var eachPart = loop;
            Check(eachPart->CreateAssignementFromText("Grip", "true", assignment));
            const double timeOut = 2;
            Check(eachPart->CreateWait("Gripped", wait, kAppend, &timeOut));
            QORIBmCondition_var isLast;
            // Holds on the last pass only: with parts at 3, it is false for 1 and 2 and true for
            // 3, where the speed drops to 0.2.
            Check(eachPart->CreateCondition("part = parts", isLast));
            QORIBmSequence_var then;
            Check(isLast->GetThenSequence(then));
            Check(then->CreateAssignementFromText("Speed", "0.2", assignment));
            // Added to the loop's body and not to the then sequence, so the grip opens on every
            // pass and not just the last.
            Check(eachPart->CreateAssignementFromText("Grip", "false", assignment));
        });

        Heading("The cell");
        PrintResources(cell);

        Heading("The robot's program");
        PrintListing(cycle);
        std::cout << StatusOf(arm) << '\n';

        Heading("A typo");
        // No IO is called "Griped", yet the call itself must succeed, since Check would end the
        // program otherwise. The mistake shows up as a status on the wait and is looked up on the
        // robot too.
        session.Transact([&] { Check(wait->SetCondition("Griped")); });
        std::cout << DescriptionOf(wait) << '\n' << StatusOf(wait) << '\n' << "The robot: " << StatusOf(arm) << '\n';
        // Takes back the transaction above as a whole, and the same wait handle is then read
        // again.
        Check(session.Undo());
        std::cout << "Undone: " << DescriptionOf(wait) << ", " << StatusOf(arm) << '\n';

        Heading("An inferred type");
        auto declared = QORBmDataType::Unknown, inferred = QORBmDataType::Unknown;
        Check(QORIBmDataEntity_var(parts)->GetDataType(declared));
        // The declared type is the Unknown given to CreateVar. The resolved one is asked for
        // separately, as it comes from uses such as the loop's bound and the comparison with part.
        Check(QORIBmDataEntity_var(parts)->GetResolvedDataType(inferred));
        std::cout << "parts is declared " << ConvertDataTypeToString(declared) << " and used as "
                  << ConvertDataTypeToString(inferred) << '\n';

        Heading("A rename and its undo");
        // Only the IO is renamed and the wait is not touched, so the description printed next
        // shows how its condition follows.
        session.Transact([&] { Check(IOOf(arm, "Gripped")->SetName("Holding")); });
        std::cout << "Renamed: " << DescriptionOf(wait) << '\n';
        Check(session.Undo());
        std::cout << "Undone:  " << DescriptionOf(wait) << '\n';

        Heading("The cell's mappings");
        const QORIBmBehaviorInstance_var armInCell = InstanceOf(session, cell, "Arm");
        session.Transact([&] {
            // One transaction makes four mappings, two per side. Arm.Grip feeds the Close of both
            // grippers, and Arm.Gripped receives the Closed of both.
            for (const char* side : {"Left", "Right"}) {
                const QORIBmBehaviorInstance_var jawsInCell = InstanceOf(session, cell, side);
                Check(IOOf(armInCell, "Grip")->CreateMappingTo(IOOf(jawsInCell, "Close")));
                Check(IOOf(jawsInCell, "Closed")->CreateMappingTo(IOOf(armInCell, "Gripped")));
            }
        });
        PrintMappings(cell);
        std::cout << StatusOf(cell) << '\n';
        const QORIBmExternalIO_var speed = IOOf(armInCell, "Speed");
        const QORIBmExternalIO_var close = IOOf(InstanceOf(session, cell, "Left"), "Close");
        // Left without Check because a refusal is expected: Speed is a Double, while Close is a
        // Boolean that Arm.Grip already feeds. CanBeMappedTo is then asked for the reason in
        // words.
        if (FAILED(speed->CreateMappingTo(close))) {
            bool allowed = false;
            ZUVUnicodeString why;
            Check(speed->CanBeMappedTo(close, allowed, &why));
            std::cout << NameOf(speed) << " -> " << NameOf(close) << " is refused: " << why << '\n';
        }

        Heading("Where the robot uses Grip");
        PrintSearch(arm, "Grip");

        Heading("The program in Modelica");
        PrintModelica(cycle);

        // Has to come before the block ends, since the next session reads this same folder.
        Check(session.Save(folder.path));
    }

    ZUVSession session;
    Check(session.Open(folder.path));
    Heading("Saved and loaded");
    // The earlier handles went with the first block, so the robot is found again by its product
    // name. Its listing and status are printed by the same helpers as before, which makes the two
    // outputs easy to compare.
    const QORIBmBehavior_var arm = BehaviorOf(session.FindProduct("Robot"));
    PrintListing(FirstProcedureOf(arm));
    std::cout << StatusOf(arm) << '\n';
    return EXIT_SUCCESS;
}
