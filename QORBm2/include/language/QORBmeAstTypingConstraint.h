#pragma once

// Type inference: the types of untyped data entities follow from the expressions that use them.

#include <deque>
#include <unordered_map>
#include <vector>

#include "interfaces/data/QORBmDataTypes.h"
#include "language/QORBmeAstNode.h"

/// From the core object, borrowed, of an untyped data entity to its inferred type mask, which may hold the clash bit.
using QORBmeInferredTypesMap = ZUVOmxBaseMap<ZUVBaseUnknown*, unsigned>;

/// Variables that must have one type, and what their surroundings say about it.
class QORBM2_EXPORT QORBmeAstTypingConstraint {
public:
    /// The entity that a variable node names, and the type that it declares.
    struct Use {
        ZUVBaseUnknown* entity;
        QORBmDataType declared;
    };
    using NodeEntities = std::unordered_map<const QORBmeAstNode*, Use>;

    /// Any scalar type is compatible at first.
    QORBmeAstTypingConstraint();

    /// Proposes the type of a literal or of a function's result.
    void AddLiteralTypes(unsigned types) { _literalTypes |= types; }
    /// Narrows the types that the surroundings accept.
    void RestrictCompatibleTypes(unsigned types) { _compatibleTypes &= types; }
    /// Makes a variable join this constraint.
    void AddNode(QORBmeAstNode& node);
    /// Absorbs another constraint, which is left without variables.
    void Merge(QORBmeAstTypingConstraint& other);
    /// Enters the inferred type of each untyped entity among the variables, when one can be inferred.
    HRESULT Resolve(const NodeEntities& entities, QORBmeInferredTypesMap& result) const;

private:
    using DeclaredTypes = ZUVOmxBaseMap<ZUVBaseUnknown*, QORBmDataType>;

    HRESULT Trace(const DeclaredTypes& named, unsigned symbolTypes, unsigned inferred) const;

    std::vector<QORBmeAstNode*> _nodes;
    unsigned _literalTypes = 0;
    unsigned _compatibleTypes;
};

/// The constraints of one typing pass. The trees must live until it is solved.
class QORBM2_EXPORT QORBmeAstTypingConstraintSet {
public:
    QORBmeAstTypingConstraintSet() = default;
    QORBmeAstTypingConstraintSet(const QORBmeAstTypingConstraintSet&) = delete;
    QORBmeAstTypingConstraintSet& operator=(const QORBmeAstTypingConstraintSet&) = delete;

    /// A new constraint of the current tree.
    QORBmeAstTypingConstraint& CreateConstraint() { return _constraints.emplace_back(); }
    /// Adds the constraints of a node whose value is subject to `constraint`.
    void Constrain(QORBmeAstNode& node, QORBmeAstTypingConstraint& constraint) { node.Constrain(constraint, *this); }
    /// The same under a constraint of the node's own, which accepts the given types.
    void ConstrainApart(QORBmeAstNode& node, unsigned compatibleTypes);
    /// Tells that the current tree cannot be typed.
    void RequestReset() { _resetRequested = true; }
    /// Keeps the constraints of the current tree or, when a reset was requested, drops them and says so.
    void EndTreeConstraints(QORBmeAstNode& root, bool& reset);

    /// Whether any tree has contributed.
    bool HasKeptConstraints() const { return _keptCount > 0; }
    /// Merges the constraints that share an untyped entity, then resolves each.
    HRESULT Solve(const QORBmeEntityNodesMap& uses, QORBmeInferredTypesMap& result);

private:
    std::deque<QORBmeAstTypingConstraint> _constraints;  ///< The kept ones, then those of the current tree.
    std::size_t _keptCount = 0;
    bool _resetRequested = false;
};
