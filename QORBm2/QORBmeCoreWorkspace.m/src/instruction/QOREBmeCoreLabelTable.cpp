#include <algorithm>
#include <bit>
#include <functional>
#include <ranges>
#include <vector>

#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeStamp.h"
#include "shared/instruction/QORBmeInstructionWalks.h"
#include "shared/instruction/QORBmeLabelTable.h"

namespace {

/// The bearers of each label in flat arrays: the labels with an open-addressed index, and the bearers grouped by label
/// in listing order. A procedure may hold many thousands of labels, a check asks twice for each, and the table is
/// filled again after every change, into the room that it took before.
class LabelIndex {
public:
    void Clear() {
        _groups.clear();
        _listed.clear();
        _bearers.clear();
        std::ranges::fill(_slots, kEmpty);
    }

    void Add(ZUVUnicodeString label, ZUVBaseUnknown* bearer) {
        if (2 * (_groups.size() + 1) > _slots.size()) Grow();
        std::uint32_t& slot = _slots[PositionOf(label)];
        if (slot == kEmpty) {
            slot = static_cast<std::uint32_t>(_groups.size());
            _groups.push_back({std::move(label), 0, 0});
        }
        ++_groups[slot].count;
        _listed.push_back({slot, bearer});
    }

    /// Groups the bearers that were added.
    void Build() {
        std::uint32_t end = 0;
        for (Group& group : _groups) group.begin = end += group.count;
        _bearers.resize(_listed.size());
        for (const Listed& listed : std::views::reverse(_listed))
            _bearers[--_groups[listed.group].begin] = listed.bearer;
        _listed.clear();
    }

    std::span<ZUVBaseUnknown* const> Find(const ZUVUnicodeString& label) const {
        if (_slots.empty()) return {};
        const std::uint32_t slot = _slots[PositionOf(label)];
        if (slot == kEmpty) return {};
        const Group& group = _groups[slot];
        return std::span(_bearers).subspan(group.begin, group.count);
    }

private:
    static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};

    struct Group {
        ZUVUnicodeString label;
        std::uint32_t begin;
        std::uint32_t count;
    };
    struct Listed {
        std::uint32_t group;
        ZUVBaseUnknown* bearer;
    };

    /// Where the label's group is indexed, or the empty slot where it would go.
    std::size_t PositionOf(const ZUVUnicodeString& label) const {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t position = std::hash<ZUVUnicodeString>{}(label)&mask;; position = (position + 1) & mask) {
            const std::uint32_t slot = _slots[position];
            if (slot == kEmpty || _groups[slot].label == label) return position;
        }
    }

    void Grow() {
        _slots.assign(std::max<std::size_t>(16, 2 * _slots.size()), kEmpty);
        for (std::uint32_t group = 0; group < _groups.size(); ++group) _slots[PositionOf(_groups[group].label)] = group;
    }

    std::vector<Group> _groups;
    std::vector<Listed> _listed;
    std::vector<ZUVBaseUnknown*> _bearers;
    std::vector<std::uint32_t> _slots;  ///< A power of two of them, at most half in use.
};

class QOREBmeCoreLabelTable final : public virtual QORIBmeCoreLabelTable {
public:
    HRESULT FindLabel(const ZUVUnicodeString& label, std::span<ZUVBaseUnknown* const>& bearers) override {
        bearers = {};
        if (const std::uint32_t counter = QORIBmeCoreEntity_var(this)->GetWorkspaceCounterVersion();
            !_stamp.Matches(counter)) {
            _stamp.Reset();
            _table.Clear();
            RETURN_IF_FAILED(Fill(_table));
            _stamp.Set(counter);
        }
        bearers = _table.Find(label);
        return S_OK;
    }

private:
    /// Reads the labels from the instruction features of the main sequence, at any depth.
    HRESULT Fill(LabelIndex& table) {
        QORIBmeCoreSequence_var body;
        QOR_TRY(QORIBmeCoreProcedure_var(this)->GetMainSequence(body));
        auto* const sequence = dynamic_cast<NavigableInstruction*>(ZUVCast<QORIBmeCoreInstructionNavigate>(body.Get()));
        QOR_EXPECT(sequence);
        QOR_TRY(sequence->VisitSubEntries(
            [&](const ZUVBaseUnknown_var& instruction) {
                // Only the feature is read: no front object is made or looked up for it.
                QOR_EXPECT(instruction->IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreInstruction));
                if (const ZUVUnicodeString& label = QORBmeAttributes(instruction).Text(Key::InstructionLabel);
                    !label.empty()) {
                    table.Add(label, instruction.GetImpl());
                }
                return S_OK;
            },
            /*recursive=*/true));
        table.Build();
        return S_OK;
    }

    LabelIndex _table;
    QORBmeStamp _stamp;
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreLabelTable, "QORBmeCoreProcedure", BOA(QORIBmeCoreLabelTable));
