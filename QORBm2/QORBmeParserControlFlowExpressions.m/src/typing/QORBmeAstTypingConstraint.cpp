/*
 * Infers types for entities declared without one, from the places where expressions use them. A
 * constraint gathers nodes that must share a type, along with the types their surroundings accept
 * and the types proposed by literals. Trees add their constraints to the set, and
 * `EndTreeConstraints` must follow each tree to keep or discard them. `Solve` then merges the
 * constraints that meet in an untyped entity and resolves those that were kept. Each node points
 * back to its constraint, and merging relies on that link being up to date.
 */
#include "language/QORBmeAstTypingConstraint.h"

#include <bit>
#include <cstdio>
#include <string>

#include "ast/QORBmeAstChecker.h"
#include "core/entity/QORIBmeEntity.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeDataType.h"

using namespace ExpressionType;

namespace {

HRESULT ReadDeclaredType(const ZUVBaseUnknown* entity, QORBmDataType& type) {
    QORIBmDataEntity* const dataEntity = ZUVCast<QORIBmDataEntity>(entity);
    QOR_EXPECT(dataEntity);
    type = QORBmDataType::Unknown;
    QOR_TRY(dataEntity->GetDataType(type));
    return S_OK;
}

/// The type for variables whose surroundings propose some types and accept some; 0 when nothing can be said.
unsigned InferType(unsigned proposed, unsigned compatible) {
    // With nothing proposed, the first accepted type in this order wins: where both Integer and
    // Double are accepted, the answer is Double.
    if (proposed == kNone) {
        for (const unsigned type : {kBoolean, kDouble, kInteger, kNumber, kString, kPosition}) {
            if (compatible & type) return type;
        }
        return kNone;
    }
    // Numeric proposals are reduced to the widest, so mixing them is no clash. A Boolean beside a
    // string still leaves two bits and is marked as one, with the proposed types kept in the
    // result.
    const unsigned candidate = KeepWidestNumericType(proposed);
    if (!LiesWithin(proposed, kAnyScalar) || !std::has_single_bit(candidate)) return proposed | kClash;
    if (compatible & candidate) return candidate;

    // A proposed Number can be narrowed where only Integer or Double is accepted. If both are, the
    // result holds both bits.
    const unsigned insteadOfNumber = compatible & (kInteger | kDouble);
    return candidate == kNumber && insteadOfNumber != kNone ? insteadOfNumber : proposed | kClash;
}

void TraceTyping(const ZUVUnicodeString& line) {
    std::fprintf(stderr, "## TYPING CONSTRAINTS %s\n", line.CastToCharPtr());
}

void TraceTypingRule() { TraceTyping(std::string(61, '-') + " "); }

void TraceTypes(std::string_view label, unsigned types) {
    TraceTyping(ZUVUnicodeString("- ") + label + " : " + ConvertExpressionTypeToString(types));
}

void MergeConstraintsOf(const ZUVOmxOrderedOSet<QORBmeAstNode*>& nodes) {
    QORBmeAstTypingConstraint* first = nullptr;
    for (const QORBmeAstNode* node : nodes) {
        QORBmeAstTypingConstraint* const constraint = node->GetTypingConstraint();
        if (!first) first = constraint;
        // Merging moves the nodes to the first constraint and updates their links, so a later node
        // from the same constraint already answers `first` and is not merged again.
        if (constraint && constraint != first) first->Merge(*constraint);
    }
}

}  // namespace

QORBmeAstTypingConstraint::QORBmeAstTypingConstraint() : _compatibleTypes(kAnyScalar) {}

void QORBmeAstTypingConstraint::AddNode(QORBmeAstNode& node) {
    _nodes.push_back(&node);
    node.SetTypingConstraint(*this);
}

void QORBmeAstTypingConstraint::Merge(QORBmeAstTypingConstraint& other) {
    RestrictCompatibleTypes(other._compatibleTypes);
    AddLiteralTypes(other._literalTypes);
    // Leaves the other constraint without nodes. It stays in the set, but `Resolve` finds no
    // entity in it and returns at once.
    for (QORBmeAstNode* node : std::exchange(other._nodes, {})) AddNode(*node);
}

HRESULT QORBmeAstTypingConstraint::Resolve(const NodeEntities& entities, QORBmeInferredTypesMap& result) const {
    DeclaredTypes named;
    unsigned symbolTypes = kNone;
    for (const QORBmeAstNode* node : _nodes) {
        if (const auto use = entities.find(node); use != entities.end()) {
            named.Insert(use->second.entity, use->second.declared);
            symbolTypes |= GetExpressionTypeFromDataType(use->second.declared);
        } else {
            // A node without an entity must carry a fake definition, whose type counts as a
            // symbol's.
            QOR_EXPECT(node->GetFakeNodeDefinition());
            symbolTypes |= node->GetFakeNodeDefinition()->type;
        }
    }
    const auto isUntyped = [](const auto& entry) { return entry.second == QORBmDataType::Unknown; };
    // Nothing to infer if every entity has a declared type, or if there are no entities at all.
    if (std::ranges::none_of(named, isUntyped)) return S_OK;

    const unsigned proposed = symbolTypes | _literalTypes;
    const unsigned inferred = InferType(proposed, _compatibleTypes);
    if (QORBmeActivation::IsTypeInferenceDebugActivated()) RETURN_IF_FAILED(Trace(named, symbolTypes, inferred));
    if (inferred == kNone) return S_OK;

    for (const auto& entry : named) {
        if (!isUntyped(entry)) continue;
        QORIBmeEntity* const front = ZUVCast<QORIBmeEntity>(entry.first);
        QOR_EXPECT(front);
        // A clash is stored too, since only `kNone` returns earlier; readers of the result must
        // expect the `kClash` bit.
        result[front->GetCoreImpl()] = inferred;
    }
    return S_OK;
}

HRESULT QORBmeAstTypingConstraint::Trace(const DeclaredTypes& named, unsigned symbolTypes, unsigned inferred) const {
    TraceTypingRule();
    TraceTypes("COMPATIBLE_Types", _compatibleTypes);
    TraceTypes("LITERAL_Types   ", _literalTypes);
    TraceTypes("SYMBOL_Types    ", symbolTypes);
    TraceTypes("PROPOSED_TYPES  ", symbolTypes | _literalTypes);
    TraceTypingRule();
    for (const auto& [entity, type] : named) {
        ZUVUnicodeString name;
        QOR_TRY(ZUVCast<QORIBmDataEntity>(entity)->GetName(name));
        TraceTyping(": " + name + " - " + ConvertDataTypeToString(type));
    }
    TraceTypingRule();
    if (inferred == kNone) return S_OK;
    TraceTypes("INFERRED TYPE", inferred);
    TraceTypingRule();
    return S_OK;
}

// Puts the node under a constraint of its own, so that its type has no influence on that of the
// surrounding expression.
void QORBmeAstTypingConstraintSet::ConstrainApart(QORBmeAstNode& node, unsigned compatibleTypes) {
    QORBmeAstTypingConstraint& constraint = CreateConstraint();
    constraint.RestrictCompatibleTypes(compatibleTypes);
    Constrain(node, constraint);
}

void QORBmeAstTypingConstraintSet::EndTreeConstraints(QORBmeAstNode& root, bool& reset) {
    reset = std::exchange(_resetRequested, false);
    if (reset) {
        // Links are cleared before the constraints go, or nodes would point to destroyed ones.
        // With 3 kept and 2 added by this tree, a reset shrinks the set back to 3; without one,
        // all 5 are kept.
        root.ForEachNode([](QORBmeAstNode& node) { node.UnsetTypingConstraint(); });
        _constraints.resize(_keptCount);
    }
    _keptCount = _constraints.size();
}

HRESULT QORBmeAstTypingConstraintSet::Solve(const QORBmeEntityNodesMap& uses, QORBmeInferredTypesMap& result) {
    QORBmeAstTypingConstraint::NodeEntities entities;
    std::size_t nodeCount = 0;
    for (const auto& use : uses) nodeCount += use.second.size();
    entities.reserve(nodeCount);
    for (const auto& [entity, nodes] : uses) {
        QORBmDataType type{};
        RETURN_IF_FAILED(ReadDeclaredType(entity, type));
        for (const QORBmeAstNode* node : nodes) entities.emplace(node, QORBmeAstTypingConstraint::Use{entity, type});
        // Uses of an untyped entity must agree on one type, so their constraints become one. A
        // declared type already speaks for itself at each use. All merging has to end before the
        // first `Resolve`, which needs the complete map as well.
        if (type == QORBmDataType::Unknown) MergeConstraintsOf(nodes);
    }
    // A constraint that cannot be resolved only leaves its own entities untyped.
    for (std::size_t i = 0; i < _keptCount; ++i) _constraints[i].Resolve(entities, result);
    return S_OK;
}
