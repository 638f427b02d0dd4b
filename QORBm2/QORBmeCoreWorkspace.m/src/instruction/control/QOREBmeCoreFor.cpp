/*
 * Holds the two bounds, the type and the index of a for-loop, and makes the index visible by name
 * as a scope. Each bound is typed as a comparison with the index, so its typed node depends on the
 * index name as well as on its own text. SetIndexName therefore invalidates both bounds, and a
 * bound compares the name again when it is bound, which covers renames made directly on the index.
 */
#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/instruction/QORIBmeCoreFor.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/control/QORBmeCoreBooleanExpression.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeScope.h"
#include "shared/QORBmeStoredEnumeration.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

/// A bound of a for-loop, which is checked as the condition that the index equals it.
class QORBmeCoreForExpression final : public QORBmeCoreBooleanExpression {
public:
    using QORBmeCoreBooleanExpression::QORBmeCoreBooleanExpression;

private:
    QORBmeAstNode* BindCondition(QORBmeAstNode& root, Severity* severity, ZUVUnicodeString* message) override {
        constexpr auto kEqual = EBinaryExpressionType::Equal;
        ZUVUnicodeString index;
        // With the index i, the bound 3 is checked as the condition that i equals 3, so a bound
        // that cannot be compared with the index is an error. Without a readable index there is
        // nothing to compare with and no node.
        if (FAILED(CallOwner(Owner(), &QORIBmeCoreFor::GetIndexName, index))) return nullptr;

        // The index can be renamed as a data entity, which invalidates no bound.
        QORBmeAstNode* const kept = TypedNode().Get();
        // A node is reused only if it still compares with the current name. After a rename from i
        // to j, a node made for i fails this test and is built again.
        if (kept && kept->IsBooleanComparisonTransientNodes(index, kEqual)) return kept;
        // Dropped before the new binding, so that the node for the old name is gone even if the
        // binding fails.
        TypedNode().Drop();
        return TypedNode().Bind(severity, message, [&](auto& error) {
            return root.BindBooleanComparisonTransientNodesOrSemanticError(index, kEqual, error);
        });
    }
};

/// Repeats its own list of instructions for each value of an index, and is the scope that declares that index.
class QOREBmeCoreFor final : public InstructionWithExpressions, public QORBmeScope, public virtual QORIBmeCoreFor {
public:
    HRESULT GetForType(QORBmForType& type) override {
        // Set first, so that the caller has a defined type even if the read leaves it alone.
        type = QORBmForType::Type0;
        return kStoredForTypes.Read(Attributes(QORBmeAttributes::kAggrAttrAccess), Key::ForForType, type);
    }

    HRESULT SetForType(QORBmForType type) override {
        // The access mode has to be the same as in GetForType, since both work on the same
        // attribute.
        return kStoredForTypes.Write(Attributes(QORBmeAttributes::kAggrAttrAccess), Key::ForForType, type);
    }

    HRESULT GetIndex(QORIBmDataEntity_var& index) override { return HandOut(index, FrontOf(CoreIndex())); }

    HRESULT GetIndexName(ZUVUnicodeString& name) override {
        // Cleared first, so that a missing index leaves an empty name and not the caller's old
        // text.
        name.clear();
        RETURN_IF_FAILED(CallOwner(CoreIndex(), &QORIBmeCoreDataEntity::GetName, name));
        // The index answers S_OK for an empty name too, so emptiness has to be tested here.
        return OkIf(!name.empty());
    }

    HRESULT SetIndexName(const ZUVUnicodeString& name) override {
        const QORIBmeCoreDataEntity_var index = CoreIndex();
        QOR_EXPECT(index);
        // A refused name returns here, and the bounds keep the nodes that fit the old one.
        RETURN_IF_FAILED(index->SetName(name, /*reroute=*/true));
        // Both bounds are compared with the index, so the new name outdates both. A change of one
        // bound's text, as in SetFrom, concerns that bound alone.
        _to.InvalidateWithUndo();
        return _from.InvalidateWithUndo();
    }

    HRESULT GetFrom(ZUVUnicodeString& text) override { return Attributes().GetText(Key::ForFrom, text); }

    HRESULT SetFrom(const ZUVUnicodeString& text) override {
        QOR_TRY(Attributes().SetText(Key::ForFrom, text));
        return _from.InvalidateWithUndo();
    }

    HRESULT GetTo(ZUVUnicodeString& text) override { return Attributes().GetText(Key::ForTo, text); }

    HRESULT SetTo(const ZUVUnicodeString& text) override {
        QOR_TRY(Attributes().SetText(Key::ForTo, text));
        return _to.InvalidateWithUndo();
    }

    HRESULT GetFromExpression(QORIBmeCoreExpression_var& expression) override { return _from.Get(expression); }
    HRESULT GetToExpression(QORIBmeCoreExpression_var& expression) override { return _to.Get(expression); }

    /// An index out of range leaves the handle alone.
    HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) override {
        // Indexes start at 1: with a count of 2, the indexes 1 and 2 pass, while 0 and 3 fail.
        if (index < 1 || index > GetExpressionCount()) return E_FAIL;
        return InstructionWithExpressions::GetExpression(index, expression);
    }

    bool IsChildCheckSkipped() override { return false; }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        // The index has to be dropped before the base class changes the state, while the loop can
        // still reach what it owns.
        if (to == ComponentState::Deleted) DropOwnDataEntities();
        return InstructionWithExpressions::ChangeComponentState(from, to);
    }

private:
    QORIBmeCoreDataEntity_var CoreIndex() const { return Attributes().Feature(Key::ForForIndex); }

    // The loop declares nothing but its index, so other names have to come from a scope around it.
    bool NeedsEnclosingScope() const override { return true; }

    HRESULT ListOwnDataEntities(QORBmeVisibleMap& own) override {
        ZUVUnicodeString name;
        QORIBmDataEntity_var index;
        QOR_TRY(GetIndexName(name));
        QOR_TRY(GetIndex(index));
        // The index is the single entry of this scope, under its current name. If the name or the
        // index cannot be had, nothing is inserted.
        own.Insert(name, index);
        return S_OK;
    }

    // The two bounds share one class and differ in their key. Each has its own slot, so one can be
    // invalidated without the other.
    ExpressionSlot<QORBmeCoreForExpression, Key::ForFrom> _from{*this};
    ExpressionSlot<QORBmeCoreForExpression, Key::ForTo> _to{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreForExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCoreFor, "QORBmeCoreFor", BOA(QORIBmeCoreFor), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreTypingConstraints), TIE(QORIBmeCoreExpressions), TIE(QORIBmeCoreScoping));
