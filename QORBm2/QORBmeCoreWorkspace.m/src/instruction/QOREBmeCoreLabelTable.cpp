#include <unordered_map>

#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeStamp.h"
#include "shared/instruction/QORBmeLabelTable.h"

namespace {

class QOREBmeCoreLabelTable final : public virtual QORIBmeCoreLabelTable {
public:
    HRESULT FindLabel(const ZUVUnicodeString& label, std::span<ZUVBaseUnknown* const>& bearers) override {
        RETURN_IF_FAILED(_table.Refresh(QORIBmeCoreEntity_var(this)->GetWorkspaceCounterVersion(),
                                        [this](Table& table) { return Fill(table); }));
        bearers = {};
        if (const auto found = _table->find(label); found != _table->end()) bearers = found->second;
        return S_OK;
    }

private:
    using Table = std::unordered_map<ZUVUnicodeString, std::vector<ZUVBaseUnknown*>>;

    HRESULT Fill(Table& table) {
        QORIBmeCoreSequence_var body;
        QOR_TRY(QORIBmeCoreProcedure_var(this)->GetMainSequence(body));
        QOR_EXPECT(body);
        ZUVListValZUVBaseUnknown_var instructions;
        QOR_TRY(body->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true));
        for (const QORIBmInstruction_var instruction : instructions) {
            QOR_EXPECT(instruction);
            ZUVUnicodeString label;
            if (instruction->GetLabel(label) == S_OK) table[label].push_back(CoreOf(instruction));
        }
        return S_OK;
    }

    QORBmeStampedCache<Table> _table;
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreLabelTable, "QORBmeCoreProcedure", BOA(QORIBmeCoreLabelTable));
