// Unique names among many siblings. What a naming server lists and gives must follow every change to a long list, by
// every path: creation, renaming, a bare change of identifier, removal, moves, copies and cuts, undo and redo,
// aborted transactions, and a save and a fresh load. What it lists is checked against the members that the public
// interfaces list, and every name that it gives against the rule: the wanted name when no sibling bears it, else the
// wanted name followed by the first number from 1 that no sibling bears.
//
// QORBM2_SIBLING_NAMES_STEPS sets the number of random steps (default 300) and QORBM2_SIBLING_NAMES_SEED the seed
// (default 1); a failure shows both, with the steps that led to it.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreNaming.h"
#include "host/feature/undo/ZUVHistory.h"
#include "interfaces/behavior/QORIBmeNewCCP.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"
#include "support/SeededRun.h"

namespace {

using Names = std::set<std::string>;
using Objects = ZUVListValZUVBaseUnknown_var;

/// The robot behaviour's name spaces: its main procedures, its data set (variables, IOs, constants, timers and group
/// IOs together), and two short lists of the behaviour itself that are name spaces of their own.
enum class Space { Procedures, Data, Activities, Blocks };
constexpr Space kSpaces[] = {Space::Procedures, Space::Data, Space::Activities, Space::Blocks};
constexpr const char* kSpaceNames[] = {"procedure", "data", "activity", "block"};

/// The kinds of the data set's lists, in the order of `CreateIn`, each with its default name.
constexpr const char* kDataDefaults[] = {"LocalVar", "ExternalIO", "Const", "Timer", "GIO"};

/// Names that meet one another's numbered forms.
constexpr const char* kPool[] = {"a", "a1", "a2", "a10", "a01", "a1b", "b", "Task", "Task1", "Task3", "", "a b"};

struct Member {
    ZUVBaseUnknown_var entity;
    std::string name;
};
/// What the public interfaces list, each name space in listing order.
using Listing = std::map<Space, std::vector<Member>>;

/// The rule, written from its statement.
std::string Unique(const std::string& wanted, const Names& taken) {
    std::string name = wanted;
    for (int number = 1; taken.contains(name); ++number) name = wanted + std::to_string(number);
    return name;
}

Names NamesOf(const std::vector<Member>& members, const ZUVBaseUnknown_var& except = nullptr) {
    Names names;
    for (const Member& member : members) {
        if (!(member.entity == except)) names.insert(member.name);
    }
    return names;
}

/// The names of the first set that the second lacks, each quoted.
std::string Missing(const Names& names, const Names& others) {
    std::string missing;
    for (const std::string& name : names) {
        if (!others.contains(name)) missing += " \"" + name + "\"";
    }
    return missing;
}

std::map<Space, std::vector<std::string>> InOrder(const Listing& listing) {
    std::map<Space, std::vector<std::string>> names;
    for (const auto& [space, members] : listing) {
        for (const Member& member : members) names[space].push_back(member.name);
    }
    return names;
}

class SiblingNames : public ModelFixture {
protected:
    SiblingNames() : _run("QORBM2_SIBLING_NAMES", 300) {}

    std::size_t Pick(std::size_t count) { return _run.Pick(count); }
    bool Chance(int percent) { return _run.Chance(percent); }
    std::string PoolName() { return kPool[Pick(std::size(kPool))]; }

    static std::string NameOf(Space space, const ZUVBaseUnknown_var& entity) {
        ZUVUnicodeString name;
        HRESULT result = E_FAIL;
        switch (space) {
            case Space::Procedures:
            case Space::Activities: result = QORIBmActivity_var(entity)->GetName(name); break;
            case Space::Data: result = QORIBmDataEntity_var(entity)->GetName(name); break;
            case Space::Blocks: result = QORIBmExternalBlock_var(entity)->GetID(name); break;
        }
        EXPECT_TRUE(SUCCEEDED(result)) << kSpaceNames[static_cast<int>(space)];
        return name.Bytes();
    }

    Listing List() {
        Listing listing;
        const QORIBmBehavior_var behavior = Behavior();
        const auto add = [&](Space space, const std::function<HRESULT(Objects&)>& list) {
            Objects members;
            EXPECT_TRUE(SUCCEEDED(list(members)));
            for (const ZUVBaseUnknown_var& member : members) listing[space].push_back({member, NameOf(space, member)});
        };
        for (const Space space : kSpaces) listing[space];  // an empty name space is listed too
        add(Space::Procedures, [&](Objects& list) { return behavior->ListMainProcedures(list); });
        add(Space::Data, [&](Objects& list) { return behavior->ListVars(list); });
        add(Space::Data, [&](Objects& list) { return behavior->ListIOs(list, /*expandArrays=*/false); });
        add(Space::Data, [&](Objects& list) { return behavior->ListConsts(list); });
        add(Space::Data, [&](Objects& list) { return behavior->ListTimers(list); });
        add(Space::Data, [&](Objects& list) { return behavior->ListGroupIOs(list); });
        add(Space::Activities, [&](Objects& list) { return behavior->ListLocalActivities(list); });
        add(Space::Blocks, [&](Objects& list) { return behavior->ListExternalBlocks(list); });
        return listing;
    }

    /// What the entity's naming server lists against the names of the other members listed with it.
    void ExpectListedNames(const std::vector<Member>& members, const Member& member) {
        const QORIBmeCoreNaming_var naming = CoreOf(member.entity);
        ASSERT_TRUE(naming) << member.name;
        const QORIBmeCoreNamingServer_var server = naming->GetNamingServer();
        ASSERT_TRUE(server) << member.name;
        ZUVOmxOrderedOSet<ZUVUnicodeString> listed;
        EXPECT_OK(server->ListNames(naming, listed));
        Names names;
        for (const ZUVUnicodeString& name : listed) names.insert(name.Bytes());
        const Names siblings = NamesOf(members, member.entity);
        EXPECT_TRUE(names == siblings) << "the naming server of \"" << member.name << "\" lists"
                                       << Missing(names, siblings) << " that no sibling bears, and not"
                                       << Missing(siblings, names) << " that a sibling bears";
    }

    /// Checks a few members of each name space, and the newest entity wherever it is listed.
    void ExpectListedNames(bool all = false) {
        const Listing listing = List();
        for (const auto& [space, members] : listing) {
            for (std::size_t count = 0; count < (all ? members.size() : 3) && !members.empty(); ++count)
                ExpectListedNames(members, all ? members[count] : members[Pick(members.size())]);
            for (const Member& member : members) {
                if (_newest && member.entity == _newest) ExpectListedNames(members, member);
            }
        }
    }

    /// Makes a change one step of the history, and answers the engine's code.
    HRESULT Step(const std::string& what, const std::function<HRESULT()>& change) {
        HRESULT result = S_OK;
        Session().Transact([&] { result = change(); });
        // A refusal may be shown in a banner; only soft assertions are faults here.
        TakeBanners();
        _log.push_back(what + " -> " + std::to_string(static_cast<long>(result)));
        return result;
    }

    HRESULT CreateIn(Space space, std::size_t kind, const ZUVUnicodeString& name, ZUVBaseUnknown_var& created) {
        const QORIBmBehavior_var behavior = Behavior();
        const auto made = [&](auto handle, HRESULT result) {
            created = handle;
            return result;
        };
        const auto type = QORBmDataType::Double;
        switch (space) {
            case Space::Procedures: {
                QORIBmMainProcedure_var procedure;
                return made(procedure, behavior->CreateMainProcedure(name, procedure, nullptr, /*append=*/kind != 0));
            }
            case Space::Activities: {
                QORIBmActivity_var activity;
                return made(activity, behavior->CreateLocalActivity(name, activity));
            }
            case Space::Blocks: {
                QORIBmExternalBlock_var block;
                return made(block, behavior->CreateExternalBlock(nullptr, block));
            }
            case Space::Data: break;
        }
        switch (kind) {
            case 0: {
                QORIBmLocalVar_var variable;
                return made(variable, behavior->CreateVar(name, type, variable));
            }
            case 1: {
                QORIBmExternalIO_var io;
                return made(io, behavior->CreateIO(name, type, QORBmIODirection::In, io));
            }
            case 2: {
                QORIBmConst_var constant;
                return made(constant, behavior->CreateConst(name, type, "1.5", constant));
            }
            case 3: {
                QORIBmTimer_var timer;
                return made(timer, behavior->CreateTimer(name, timer));
            }
            default: {
                QORIBmGroupIO_var group;
                return made(group, behavior->CreateGroupIO(name, QORBmGroupIODirection::In, group));
            }
        }
    }

    /// Creates an entity in a name space with the wanted name, which a block does not take, and checks the name that
    /// it gets against the rule and the names listed before. For the data set, `kind` is an index of `kDataDefaults`;
    /// for a procedure, 0 puts it first.
    ZUVBaseUnknown_var Create(Space space, const std::string& name, std::size_t kind) {
        const Listing before = List();
        std::string wanted = name;
        if (space == Space::Blocks) {
            wanted = "ExternalBlock";
        } else if (name.empty()) {
            const char* const defaults[] = {"MainProcedure", kDataDefaults[kind], "LocalActivity"};
            wanted = defaults[static_cast<int>(space)];
        }
        ZUVBaseUnknown_var created;
        const std::string what = std::string("create ") + kSpaceNames[static_cast<int>(space)] + " " +
                                 std::to_string(kind) + " \"" + name + "\"";
        EXPECT_OK(Step(what, [&] { return CreateIn(space, kind, name, created); })) << what;
        if (!created) return nullptr;
        EXPECT_EQ(NameOf(space, created), Unique(wanted, NamesOf(before.at(space)))) << what;
        _newest = created;
        return created;
    }

    /// Renames through the public side: a block takes the name as it is, the others by the rule.
    void Rename(Space space, const Member& member, const std::string& name) {
        const std::vector<Member> members = List().at(space);
        const std::string what = std::string("rename ") + kSpaceNames[static_cast<int>(space)] + " \"" + member.name +
                                 "\" as \"" + name + "\"";
        EXPECT_OK(Step(what, [&] {
            switch (space) {
                case Space::Procedures:
                case Space::Activities: return QORIBmActivity_var(member.entity)->SetName(name);
                case Space::Data: return QORIBmDataEntity_var(member.entity)->SetName(name);
                case Space::Blocks: break;
            }
            return QORIBmExternalBlock_var(member.entity)->SetID(name);
        })) << what;
        const std::string expected = space == Space::Blocks ? name : Unique(name, NamesOf(members, member.entity));
        EXPECT_EQ(NameOf(space, member.entity), expected) << what;
    }

    /// Changes the identifier alone, as the engine's own code may do: no other name changes, and a sibling may then
    /// bear the same name.
    void SetID(Space space, const Member& member, const std::string& name) {
        const std::string what = std::string("set the ID of ") + kSpaceNames[static_cast<int>(space)] + " \"" +
                                 member.name + "\" to \"" + name + "\"";
        EXPECT_OK(Step(what, [&] { return QORIBmeCoreEntity_var(CoreOf(member.entity))->SetID(name); })) << what;
        EXPECT_EQ(NameOf(space, member.entity), name) << what;
    }

    /// A pool name, a sibling's name, a numbered form of one, or the member's own.
    std::string NewName(const std::vector<Member>& members, const Member& member) {
        if (Chance(10)) return member.name;
        if (Chance(50)) return PoolName();
        const std::string& sibling = members[Pick(members.size())].name;
        return Chance(50) ? sibling : sibling + std::to_string(Pick(12));
    }

    Space SomeSpace() {
        const std::size_t choice = Pick(20);
        return choice < 8    ? Space::Procedures
               : choice < 17 ? Space::Data
               : choice < 19 ? Space::Activities
                             : Space::Blocks;
    }

    void CreateSome() {
        const Space space = SomeSpace();
        const std::vector<Member> members = List().at(space);
        const bool isLong = space == Space::Procedures || space == Space::Data;
        if (members.size() > (isLong ? 100u : 8u)) return RemoveSome();
        Create(space, members.empty() || Chance(70) ? PoolName() : NewName(members, {}), Pick(5));
    }

    void RenameSome() {
        const Space space = SomeSpace();
        const std::vector<Member> members = List().at(space);
        if (members.empty()) return;
        const Member member = members[Pick(members.size())];
        const std::string name = NewName(members, member);
        if (Chance(25) && space != Space::Blocks) return SetID(space, member, name);
        Rename(space, member, name);
    }

    void RemoveSome() {
        const Space space = SomeSpace();
        const std::vector<Member> members = List().at(space);
        if (members.size() < 30 && (space == Space::Procedures || space == Space::Data)) return CreateSome();
        if (members.empty()) return;
        const Member& victim = members[Pick(members.size())];
        Step(std::string("remove ") + kSpaceNames[static_cast<int>(space)] + " \"" + victim.name + "\"", [&] {
            Remove(victim.entity);
            return S_OK;
        });
    }

    void MoveSome() {
        const std::vector<Member> members = List().at(Space::Procedures);
        if (members.size() < 2) return;
        const QORIBmProcedure_var procedure = members[Pick(members.size())].entity;
        const Member& sibling = members[Pick(members.size())];
        const auto direction = static_cast<QORBmMoveDirection>(Pick(4));
        const auto before = InOrder(List());
        if (Chance(50)) {
            Step("move \"" + NameOf(Space::Procedures, procedure) + "\" " + std::to_string(direction),
                 [&] { return procedure->MoveInOwningList(direction); });
        } else {
            const bool after = Chance(50);
            Step("move \"" + NameOf(Space::Procedures, procedure) + (after ? "\" after \"" : "\" before \"") +
                     sibling.name + "\"",
                 [&] {
                     return after ? procedure->MoveRelative3(sibling.entity) : procedure->MoveRelative2(sibling.entity);
                 });
        }
        std::vector<std::string> was = before.at(Space::Procedures), is = InOrder(List()).at(Space::Procedures);
        std::sort(was.begin(), was.end());
        std::sort(is.begin(), is.end());
        EXPECT_EQ(is, was) << "a move changed names";
    }

    /// Copies or cuts a main procedure of the robot's or of the twin's into the robot's main procedures.
    void CopySome() {
        const std::vector<Member> members = List().at(Space::Procedures);
        Objects twins;
        EXPECT_TRUE(SUCCEEDED(BehaviorOf(Session().FindProduct("Twin"))->ListMainProcedures(twins)));
        ZUVBaseUnknown_var source;
        if (Chance(25) && !twins.empty()) {
            source = twins[static_cast<int>(Pick(twins.Size())) + 1];
        } else if (!members.empty()) {
            source = members[Pick(members.size())].entity;
        }
        if (!source) return;
        const std::string name = NameOf(Space::Procedures, source);
        const bool cut = Chance(30), byService = cut || Chance(50);
        const auto mode = Chance(50) ? PasteMode::First : PasteMode::Append;
        const std::string what = std::string(cut ? "cut" : "copy") + (twins.Locate(source) ? " the twin's" : "") +
                                 " \"" + name + "\"" + (byService ? " by the paste service" : "");
        ZUVBaseUnknown_var copy;
        EXPECT_OK(Step(what, [&] {
            if (byService) return QORIBmeNewCCP_var(Behavior())->CopyFrom(source, copy, mode, cut);
            QORIBmMainProcedure_var made;
            const HRESULT result = Behavior()->CopyMainProcedure(source, made);
            copy = made;
            return result;
        })) << what;
        if (!copy) return;
        EXPECT_EQ(NameOf(Space::Procedures, copy), Unique(name, NamesOf(members))) << what;
        _newest = copy;
    }

    /// Undoes one step or several, and now and then redoes some of them.
    void History() {
        const auto replay = [&](bool undo) {
            const HRESULT result = undo ? Session().Undo() : Session().Redo();
            _log.push_back(std::string(undo ? "undo" : "redo") + " -> " + std::to_string(static_cast<long>(result)));
            ExpectListedNames();
        };
        const std::size_t undone = 1 + Pick(3);
        for (std::size_t count = 0; count < undone && !HasFailure(); ++count) replay(/*undo=*/true);
        if (Chance(50)) return;
        for (std::size_t count = 1 + Pick(undone); count > 0 && !HasFailure(); --count) replay(/*undo=*/false);
    }

    void Edit() {
        const std::size_t choice = Pick(10);
        if (choice < 4) return CreateSome();
        if (choice < 7) return RenameSome();
        if (choice < 8) return RemoveSome();
        if (choice < 9) return MoveSome();
        CopySome();
    }

    /// Edits inside a transaction that is then taken back: the names must be those from before.
    void Abort() {
        const Listing before = List();
        _log.push_back("begin a transaction");
        {
            ZUVTransaction aborted;
            for (std::size_t count = 1 + Pick(3); count > 0; --count) {
                Edit();
                ExpectListedNames();
            }
        }
        _log.push_back("abort it");
        EXPECT_EQ(InOrder(List()), InOrder(before)) << "an aborted transaction changed names";
    }

    void SaveAndOpen() {
        const auto before = InOrder(List());
        SaveAndReopen();
        _log.push_back("save and open");
        _newest = nullptr;
        EXPECT_EQ(InOrder(List()), before) << "the names differ after a load";
    }

    void RandomStep() {
        const std::size_t choice = Pick(20);
        if (choice < 14) return Edit();
        if (choice < 17) return History();
        if (choice < 18) return Abort();
        return Chance(30) ? SaveAndOpen() : Edit();
    }

    std::string Log() const {
        std::string log;
        for (std::size_t index = 0; index < _log.size(); ++index)
            log += std::to_string(index + 1) + ". " + _log[index] + "\n";
        return log;
    }

    SeededRun _run;
    std::vector<std::string> _log;
    ZUVBaseUnknown_var _newest;
};

TEST_F(SiblingNames, WhatTheNamingServerListsAndGivesFollowsEveryChangeToALongList) {
    // The twin's procedures are copied and cut into the robot's.
    const QORIBmBehavior_var twin = BehaviorOf(Session().CreateProduct("Twin"));
    for (const char* name : {"a", "Task", "b", "a1"}) {
        QORIBmMainProcedure_var procedure;
        ASSERT_OK(twin->CreateMainProcedure(name, procedure));
    }
    for (std::size_t count = 40 + Pick(41); count > 0 && !HasFailure(); --count)
        Create(Space::Procedures, PoolName(), Pick(5));
    for (std::size_t count = 40 + Pick(41); count > 0 && !HasFailure(); --count)
        Create(Space::Data, PoolName(), Pick(5));
    for (std::size_t count = 2 + Pick(4); count > 0 && !HasFailure(); --count) {
        Create(Space::Activities, PoolName(), 0);
        const ZUVBaseUnknown_var block = Create(Space::Blocks, "", 0);
        if (block) Rename(Space::Blocks, {block, NameOf(Space::Blocks, block)}, PoolName());
    }
    ExpectListedNames(/*all=*/true);

    for (std::uint64_t step = 1; step <= _run.Steps() && !HasFailure(); ++step) {
        try {
            RandomStep();
            ExpectListedNames();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "step " << step << " threw " << error.what();
        }
    }
    if (!HasFailure()) ExpectListedNames(/*all=*/true);
    EXPECT_FALSE(HasFailure()) << _run.Replay() << " after these steps:\n" << Log();
}

TEST_F(SiblingNames, ALongListTakesTheFirstFreeNumberAcrossUndoRemovalAndLoad) {
    enum class Action { Create, Rename, Undo, Remove, Reopen };
    struct Row {
        Action action;
        const char* name;      // the wanted name, or that of the member acted on
        const char* to;        // the name asked for in a renaming; after an undo, one that is back
        const char* expected;  // the name given
    };
    const Row rows[] = {
        {Action::Create, "x", "", "x6"},    // the first free number
        {Action::Create, "x", "", "x8"},    // past "x7"
        {Action::Rename, "x3", "z", "z"},   // frees "x3"
        {Action::Create, "x", "", "x3"},    // which is then the first free one
        {Action::Undo, "x3", "z", ""},      // of that creation
        {Action::Undo, "z", "x3", ""},      // of the renaming
        {Action::Create, "x", "", "x9"},    // "x3" is taken again
        {Action::Remove, "x4", "", ""},     // frees "x4"
        {Action::Create, "x", "", "x4"},    // which is then the first free one
        {Action::Reopen, "", "", ""},       // the names as loaded
        {Action::Create, "x", "", "x11"},   // past "x10"
        {Action::Remove, "x2", "", ""},     // frees "x2"
        {Action::Create, "x", "", "x2"},    // which is then the first free one
        {Action::Rename, "x5", "x", "x5"},  // its own name is no sibling's
        {Action::Create, "x5", "", "x51"},  // a name that ends in digits is the base
    };
    const auto find = [&](Space space, const std::string& name) {
        const std::vector<Member> members = List().at(space);
        for (const Member& member : members) {
            if (member.name == name) return member;
        }
        ADD_FAILURE() << "no member is named " << name;
        return Member{};
    };
    for (const Space space : {Space::Procedures, Space::Data}) {
        SCOPED_TRACE(kSpaceNames[static_cast<int>(space)]);
        std::size_t kind = 0;
        for (int count = 0; count < 50; ++count) Create(space, "filler", ++kind % 5);
        for (const char* name : {"x", "x1", "x2", "x3", "x4", "x5", "x7", "x10", "xy", "x01"})
            EXPECT_EQ(NameOf(space, Create(space, name, ++kind % 5)), name);
        ASSERT_EQ(List().at(space).size(), 60u);

        for (const auto& [action, name, to, expected] : rows) {
            SCOPED_TRACE(name);
            switch (action) {
                case Action::Create: EXPECT_EQ(NameOf(space, Create(space, name, ++kind % 5)), expected); break;
                case Action::Rename: {
                    const Member member = find(space, name);
                    Rename(space, member, to);
                    EXPECT_EQ(NameOf(space, member.entity), expected);
                    break;
                }
                case Action::Undo: {
                    ASSERT_OK(Session().Undo());
                    const Names names = NamesOf(List().at(space));
                    EXPECT_FALSE(names.contains(name));
                    EXPECT_TRUE(names.contains(to));
                    break;
                }
                case Action::Remove: {
                    const Member member = find(space, name);
                    Session().Transact([&] { Remove(member.entity); });
                    EXPECT_FALSE(NamesOf(List().at(space)).contains(name));
                    break;
                }
                case Action::Reopen: SaveAndReopen(); break;
            }
            ExpectListedNames(/*all=*/true);
        }
    }
}

}  // namespace
