#include <algorithm>
#include <array>

#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/entity/QORIBmeCoreCCPConsistency.h"
#include "expression/QORBmeCoreGroupIOExpression.h"
#include "feature/QORBmOsmSecured.h"
#include "host/component/ZUVRegistration.h"
#include "shared/data/QORExtIBmeCoreDataEntity.h"
#include "shared/expression/QORBmeExpressionOwner.h"

namespace {

/// The stored code of each group direction. They are those of the IO directions, of which a group lacks in-out.
constexpr std::array kStoredGroupDirections{0, 1, 3};

/// A named selection of IOs. Older models hold a list of its members, which stands in until a definition is written.
class QOREBmeCoreGroupIO final : public QORExtIBmeCoreDataEntity,
                                 public ExpressionOwner,
                                 public virtual QORIBmeCoreGroupIO,
                                 public virtual QORIBmeCoreCCPConsistency {
public:
    HRESULT GetDirection(Direction& direction) override {
        const auto found = std::ranges::find(kStoredGroupDirections, Attributes().Integer(Key::GroupIODirection));
        if (!Attributes().Has(Key::GroupIODirection) || found == kStoredGroupDirections.end()) return S_FALSE;
        direction = static_cast<Direction>(found - kStoredGroupDirections.begin());
        return S_OK;
    }

    HRESULT SetDirection(Direction direction) override {
        const auto index = static_cast<std::size_t>(direction);
        if (index >= kStoredGroupDirections.size()) return E_FAIL;
        QOR_TRY(Attributes().SetInteger(Key::GroupIODirection, kStoredGroupDirections[index]));
        return S_OK;
    }

    HRESULT SetGroupDefinition(const ZUVUnicodeString& text) override {
        QOR_EXPECT(Attributes().Declares({&Key::GroupIOGroupDefinition, &Key::GroupIOIOs}));
        QOR_TRY(Attributes().SetText(Key::GroupIOGroupDefinition, text));
        QOR_TRY(Attributes().Unset(Key::GroupIOIOs));
        return _definition.InvalidateWithUndo();
    }

    HRESULT GetGroupDefinition(ZUVUnicodeString& text) override {
        return GetOptionalText(Key::GroupIOGroupDefinition, text) == S_OK ? S_OK : DescribeListedMembers(text);
    }

    HRESULT UnsetGroupDefinition() override {
        QOR_EXPECT(Attributes().Declares({&Key::GroupIOGroupDefinition}));
        QOR_TRY(Attributes().Unset(Key::GroupIOGroupDefinition));
        return _definition.InvalidateWithUndo();
    }

    QORBmeHeldNode<QORBmeGrdAstNode> GetGroupExpression() override {
        const ZUVHandle<QORBmeCoreGroupIOExpression> definition = Definition();
        return {definition, definition->GetGroupDefinitionTree()};
    }

    HRESULT ListGroupedIOs(ZUVListValZUVBaseUnknown_var& ios) override {
        ios.RemoveAll();
        // One object for the tree and the names: a deleted group makes a new one at each request.
        const ZUVHandle<QORBmeCoreGroupIOExpression> definition = Definition();
        QORBmeGrdAstNode* const root = definition->GetGroupDefinitionTree();
        if (!root) return S_OK;
        QORBmeIdentifierMap members;
        RETURN_IF_FAILED(definition->ResolveGroupIdentifiers(root, members));
        for (const auto& [name, member] : members) ios.Append(member);
        return S_OK;
    }

    HRESULT RestoreCCPConsistency() override {
        const auto isForeign = [this](const auto& member) { return QORBmOsmSecured::IsInterDocLink(this, member); };
        if (std::ranges::any_of(Attributes().Features(Key::GroupIOIOs), isForeign)) {
            Attributes().Unset(Key::GroupIOIOs);
            _definition.InvalidateWithUndo();
        }
        return S_OK;
    }

private:
    HRESULT CheckContent(Severity* severity, ZUVUnicodeString* message) override {
        return CheckExpressions(severity, message);
    }

    ZUVHandle<QORBmeCoreGroupIOExpression> Definition() {
        QORIBmeCoreExpression_var definition;
        _definition.Get(definition);
        return definition;
    }

    /// The older list as a definition. A member that is gone leaves a gap, which the check then reports.
    HRESULT DescribeListedMembers(ZUVUnicodeString& text) const {
        const int count = Attributes().Count(Key::GroupIOIOs);
        if (count == 0) return S_FALSE;
        ZUVUnicodeString names;
        for (int position = 1; position <= count; ++position) {
            if (position > 1) names += ',';
            const ZUVISpecObject_var member = Attributes().Feature(Key::GroupIOIOs, position);
            if (!member) continue;
            const QORIBmeCoreDataEntity_var entity = member;
            QOR_EXPECT(entity);
            ZUVUnicodeString name;
            QOR_TRY(entity->GetExpressionName(name));
            names += name;
        }
        text = "(" + names + ")";
        return S_OK;
    }

    ExpressionSlot<QORBmeCoreGroupIOExpression> _definition{*this};
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreGroupIO, "QORBmeCoreGroupIO", BOA(QORIBmeCoreDataEntity), TIE(QORIBmeCoreGroupIO),
              TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreNaming), TIE(QORIBmeCoreTypingConstraints),
              TIE(QORIBmeCoreExpressions), TIE(QORIBmeCoreCCPConsistency));
