/*
 * Infers type masks for the untyped entities that a workspace's expressions name, and answers type
 * queries from the result. A query first runs the pass, which does nothing while the workspace's
 * change counter stands still. Otherwise one walk over the workspace's children gathers the
 * constraints and the nodes that use each entity, and a single solve at the end turns them into
 * the type map. Queries then only look up that map, by the address of the entity's implementation.
 */
#include "workspace/QORBmeTypingPass.h"

#include <functional>

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreActionSet.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeDataType.h"
#include "shared/QORBmeCoreOsmServices.h"

namespace {

/// Shows `take` the objects whose expressions constrain types, as the walk meets them. What is commented out takes no
/// part.
class QORBmeCoreTypingCollector {
public:
    explicit QORBmeCoreTypingCollector(std::function<void(QORIBmeCoreTypingConstraints&)> take)
        : _take(std::move(take)) {}

    // SkipChildren keeps the whole subtree of a commented instruction out, not just the
    // instruction. The external actions of an instruction are shown before the instruction itself.
    TreeWalk operator()(const ZUVBaseUnknown_var& feature) {
        if (const QORIBmeCoreInstruction_var instruction = feature) {
            bool commented = false;
            instruction->GetCommentStatus(commented);
            if (commented) return TreeWalk::SkipChildren;
            if (QORBmeActivation5::IsExternalActionsSupported() && FAILED(CollectActions(feature)))
                return TreeWalk::Stop;
        }
        Collect(feature);
        return TreeWalk::Continue;
    }

private:
    void Collect(const QORIBmeCoreTypingConstraints_var& object) {
        if (object && object->IsTypingConstrained()) _take(*object);
    }

    // Actions count from 1. An instruction without an action set is no error and adds nothing.
    HRESULT CollectActions(const QORIBmeCoreEntity_var& instruction) {
        QOR_EXPECT(instruction);
        QORIBmeCoreActionSet_var actions;
        QOR_TRY(instruction->GetExternalActionSet(actions));
        for (int index = 1; actions && index <= actions->GetSize(); ++index) {
            const QORIBmeCoreTypingConstraints_var action = actions->GetAction(index);
            QOR_EXPECT(action);
            Collect(action);
        }
        return S_OK;
    }

    std::function<void(QORIBmeCoreTypingConstraints&)> _take;
};

/// An expression takes part when it has a typed node, all its names resolve, and one of them is untyped.
HRESULT AddConstraints(QORIBmeCoreExpression& expression, QORBmeEntityNodesMap& uses,
                       QORBmeAstTypingConstraintSet& constraints) {
    QORBmeAstNode* const node = expression.CheckErrors();
    if (!node) return S_OK;
    // Constraints are computed on S_OK alone. Another success code leaves the expression out
    // without ending the pass, while a failure goes up to the caller.
    const HRESULT listed = expression.ListReferencedEntities(node, uses, /*untypedOnly=*/true);
    bool reset = false;
    if (listed == S_OK) node->ComputeTypingConstraints(constraints, reset);
    return listed;
}

HRESULT AddConstraintsOf(QORIBmeCoreTypingConstraints& object, QORBmeEntityNodesMap& uses,
                         QORBmeAstTypingConstraintSet& constraints) {
    for (int index = 1, count = object.GetTypingConstraintCount(); index <= count; ++index) {
        QORIBmeCoreExpression_var expression;
        QOR_TRY(object.GetTypingConstraint(index, expression));
        QOR_TRY(AddConstraints(*expression, uses, constraints));
    }
    return S_OK;
}

}  // namespace

HRESULT QORBmeTypingPass::ComputeTyping() {
    const std::uint32_t counter = QORIBmeCoreWorkspace_var(&_workspace)->GetCounterVersion();
    // S_FALSE is a success code: the map still holds what the earlier run inferred.
    if (_stamp.Matches(counter)) return S_FALSE;
    // Stamped first: the pass may ask for a type itself, and one that fails is not worth repeating.
    _stamp.Set(counter);
    _types.RemoveAll();

    // Each object gives its constraints when the walk meets it, while it is at hand; after a failure the walk only
    // collects.
    QORBmeAstTypingConstraintSet constraints;
    QORBmeEntityNodesMap uses;
    HRESULT added = S_OK;
    QORBmeCoreTypingCollector collector([&](QORIBmeCoreTypingConstraints& object) {
        if (SUCCEEDED(added)) added = AddConstraintsOf(object, uses, constraints);
    });
    QORBmeCoreOsmServices::VisitChildren(&_workspace, collector);
    RETURN_IF_FAILED(added);
    // Without a kept constraint the map stays empty, as it was cleared above, and each entity then
    // reads as kNone.
    if (constraints.HasKeptConstraints()) QOR_TRY(constraints.Solve(uses, _types));
    return S_OK;
}

// Success does not mean that a type was found: an entity that the map lacks gives S_OK with kNone.
HRESULT QORBmeTypingPass::GetExpressionType(const ZUVBaseUnknown_var& entity, unsigned& type) {
    QOR_EXPECT(entity);
    QOR_TRY(ComputeTyping());
    const unsigned* const inferred = _types.Find(entity.GetImpl());
    type = inferred ? *inferred : ExpressionType::kNone;
    return S_OK;
}

HRESULT QORBmeTypingPass::GetDataEntityType(const ZUVBaseUnknown_var& entity, QORBmDataType& type) {
    unsigned mask = ExpressionType::kNone;
    RETURN_IF_FAILED(GetExpressionType(entity, mask));
    // The clash bit marks contradictory uses. The type is then Unknown and the result differs from
    // that of an entity that merely has no inferred type, so callers can tell the two apart.
    const bool clashes = (mask & ExpressionType::kClash) != 0;
    type = clashes ? QORBmDataType::Unknown : GetDataTypeFromExpressionType(mask);
    return OkIf(!clashes);
}
