// The candidates that are read through public interfaces alone, and so serve the older behaviour model too.

#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmGoto.h"
#include "interfaces/instruction/QORIBmSynchro.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "search/QORBmTextSearchFields.h"

namespace {

// Has a test of its own because the outcome of GetGateID must not end the search, whereas an
// object that is no synchro is a fault.
HRESULT GateOfSynchro(const ZUVBaseUnknown_var& object, QORBmTextSearchMatcher& matcher) {
    const QORIBmSynchro_var synchro = object;
    QOR_EXPECT(synchro);
    ZUVUnicodeString gate;
    synchro->GetGateID(gate);  // A synchro without gate is tested as an empty text.
    return matcher.Text(gate);
}

constexpr QORBmTextSearchField kDataEntityFields[] = {SearchField::kDataEntityName};
constexpr QORBmTextSearchField kProcedureFields[] = {{"PROC_ID", SearchField::Text<&QORIBmActivity::GetName>}};
// The target label is tested only when the filter of the clause includes labels.
constexpr QORBmTextSearchField kGotoFields[] = {
    {"GOTO_OBJ", SearchField::Text<&QORIBmGoto::GetTargetLabel>, QORBmTextSearchSelectClause::kLabels}};
constexpr QORBmTextSearchField kSynchroFields[] = {{"SYNCHRO_GATE", GateOfSynchro}};

// Brings just its field table; the test and the path, from the entity through its owning
// procedures to the root, come from the base class.
class QOREBmTextSearchDataEntity final : public DataEntityCandidate {
public:
    QOREBmTextSearchDataEntity() : DataEntityCandidate(kDataEntityFields) {}
};

class QOREBmTextSearchProcedure final : public QORExtIBmTextSearchCandidate {
public:
    bool IsMatchingSelectClause(const QORBmTextSearchSelectClause& clause,
                                QORIBmTextSearchResult_var* result) override {
        // Goes straight to the field table and not through the base version of this method, so
        // external actions are not looked at for a procedure.
        return IsAnyFieldMatching(kProcedureFields, clause, result);
    }

    void GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) override {
        const QORIBmProcedure_var procedure = this;
        if (!procedure) return ZUV_SOFT_ASSERTION();
        // The procedure is added here because FillParentProcedures starts with its parent. The
        // root must come last, as the display path is read from the end.
        path.Append(procedure);
        FillParentProcedures(procedure, path);
        FillLogicalRoot(path);
    }
};

// Differs from the synchro candidate in its field table alone.
class QOREBmTextSearchGoto final : public InstructionCandidate<kGotoFields> {};
class QOREBmTextSearchSynchro final : public InstructionCandidate<kSynchroFields> {};
// Adds nothing to its base; it gives the shared instruction test a class that can be registered
// for the types below.
class QOREBmTextSearchInstruction final : public QORExtIBmTextSearchInstruction {};

}  // namespace

// Ties the candidate to types of both behavior models, given by name, so this code needs none of
// their headers. The interface is the one QORBmTextSearch asks its candidates for; a type that has
// no candidate is passed over in the search.
ZUV_EXTENSION(QOREBmTextSearchDataEntity,
              ZUVLateTypes("QORBmeExternalIO", "QORBmeLocalVar", "QORBmeConst", "QORBmeTimer", "QORBmeIO",
                           "QORBmExternalIO", "QORBmLocalVar", "QORBmConst", "QORBmTimer", "QORBmIO"),
              BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmTextSearchProcedure, ZUVLateTypes("QORBmeProcedure", "QORBmProcedure"),
              BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmTextSearchGoto, ZUVLateTypes("QORBmeGoto", "QORBmGoto"), BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmTextSearchSynchro, ZUVLateTypes("QORBmeSynchro", "QORBmSynchro"), BOA(QORIBmTextSearchCandidate));
// These types are tested by description and label. Goto and synchro are registered apart because
// they have fields of their own.
ZUV_EXTENSION(QOREBmTextSearchInstruction,
              ZUVLateTypes("QORBmeInstruction", "QORBmSequence", "QORBmParallelism", "QORBmCustom", "QORBmBreak",
                           "QORBmReturn", "QORBmLocalActivityRun"),
              BOA(QORIBmTextSearchCandidate));
