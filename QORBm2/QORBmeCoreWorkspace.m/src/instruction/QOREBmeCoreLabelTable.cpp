#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "shared/QORBmeStamp.h"
#include "shared/instruction/QORBmeInstructionWalks.h"
#include "shared/instruction/QORBmeLabelTable.h"

namespace {

/// The bearers of each label in three flat arrays: the labels, their bearers grouped by label in listing order, and an
/// open-addressed index. A procedure may hold many thousands of labels, and a check asks twice for each.
class LabelIndex {
public:
    void Add(ZUVUnicodeString label, ZUVBaseUnknown* bearer) { _listed.push_back({std::move(label), bearer}); }

    /// Groups what was added; nothing may be added after.
    void Build() {
        _slots.assign(std::bit_ceil(std::max<std::size_t>(8, 2 * _listed.size())), kEmpty);
        std::vector<std::uint32_t> groupOf;
        groupOf.reserve(_listed.size());
        for (Listed& listed : _listed) {
            std::uint32_t& slot = _slots[PositionOf(listed.label)];
            if (slot == kEmpty) {
                slot = static_cast<std::uint32_t>(_groups.size());
                _groups.push_back({std::move(listed.label), 0, 0});
            }
            groupOf.push_back(slot);
            ++_groups[slot].count;
        }
        std::uint32_t begin = 0;
        for (Group& group : _groups) group.begin = std::exchange(begin, begin + group.count);
        _bearers.resize(_listed.size());
        std::vector<std::uint32_t> filled(_groups.size(), 0);
        for (std::size_t index = 0; index < _listed.size(); ++index) {
            const std::uint32_t group = groupOf[index];
            _bearers[_groups[group].begin + filled[group]++] = _listed[index].bearer;
        }
        _listed = {};
    }

    std::span<ZUVBaseUnknown* const> Find(const ZUVUnicodeString& label) const {
        const std::uint32_t slot = _slots[PositionOf(label)];
        if (slot == kEmpty) return {};
        const Group& group = _groups[slot];
        return std::span(_bearers).subspan(group.begin, group.count);
    }

private:
    static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};

    struct Listed {
        ZUVUnicodeString label;
        ZUVBaseUnknown* bearer;
    };
    struct Group {
        ZUVUnicodeString label;
        std::uint32_t begin;
        std::uint32_t count;
    };

    /// Where the label's group is indexed, or the empty slot where it would go.
    std::size_t PositionOf(const ZUVUnicodeString& label) const {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t position = std::hash<ZUVUnicodeString>{}(label)&mask;; position = (position + 1) & mask) {
            const std::uint32_t slot = _slots[position];
            if (slot == kEmpty || _groups[slot].label == label) return position;
        }
    }

    std::vector<Listed> _listed;
    std::vector<Group> _groups;
    std::vector<ZUVBaseUnknown*> _bearers;
    std::vector<std::uint32_t> _slots{kEmpty};
};

class QOREBmeCoreLabelTable final : public virtual QORIBmeCoreLabelTable {
public:
    HRESULT FindLabel(const ZUVUnicodeString& label, std::span<ZUVBaseUnknown* const>& bearers) override {
        RETURN_IF_FAILED(_table.Refresh(QORIBmeCoreEntity_var(this)->GetWorkspaceCounterVersion(),
                                        [this](LabelIndex& table) { return Fill(table); }));
        bearers = _table->Find(label);
        return S_OK;
    }

private:
    /// Reads the labels from the core instructions of the main sequence, at any depth.
    HRESULT Fill(LabelIndex& table) {
        QORIBmeCoreSequence_var body;
        QOR_TRY(QORIBmeCoreProcedure_var(this)->GetMainSequence(body));
        auto* const sequence = dynamic_cast<NavigableInstruction*>(ZUVCast<QORIBmeCoreInstructionNavigate>(body.Get()));
        QOR_EXPECT(sequence);
        QOR_TRY(sequence->VisitSubEntries(
            [&](const QORIBmeCoreEntity_var& entry) {
                auto* const instruction = ZUVCast<QORIBmeCoreInstruction>(entry.Get());
                QOR_EXPECT(instruction && entry->GetLateTypedEntity());
                ZUVUnicodeString label;
                if (instruction->GetLabel(label) == S_OK) table.Add(std::move(label), entry.GetImpl());
                return S_OK;
            },
            /*recursive=*/true));
        table.Build();
        return S_OK;
    }

    QORBmeStampedCache<LabelIndex> _table;
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreLabelTable, "QORBmeCoreProcedure", BOA(QORIBmeCoreLabelTable));
