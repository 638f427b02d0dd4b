// A group IO is written in a language of its own. These nodes stand for its members in type inference, and only there.

#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstNodeVariable.h"

namespace {

/// A node that is neither checked nor translated.
template <class Base>
class OnlyTyped : public Base {
public:
    // Reaching this is a mistake of the caller, reported by a soft assertion. It still succeeds,
    // and leaves the type and the error untouched.
    HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters&, unsigned&, QORBmeExpressionTypeExtra**,
                             QORBmeExpressionParsingError_var&) const override {
        ZUV_SOFT_ASSERTION();
        return S_OK;
    }

protected:
    using Base::Base;
};

/// One member of a group IO.
class QORBmeAstNodeTransientVariable final : public OnlyTyped<QORBmeAstNodeNamed> {
public:
    explicit QORBmeAstNodeTransientVariable(const ZUVUnicodeString& name) : OnlyTyped(name) {}

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out.WriteIdentifier(*this, GetName()); }

private:
    ZUVUnicodeString DumpLine() const override { return "VARIABLE (Transient) - Identifier = " + GetName(); }
    // Joins the constraint it is given, which for a member is the one its group has just made.
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet&) override { parent.AddNode(*this); }
};

/// Makes each of its members Boolean. They are not its children: visitors do not reach them.
class QORBmeAstNodeTransientGroupIO final : public OnlyTyped<QORBmeAstNode> {
public:
    explicit QORBmeAstNodeTransientGroupIO(const ZUVListValZUVUnicodeString& names) : OnlyTyped(ENodeType::Variable) {
        for (const ZUVUnicodeString& name : names) _members.push_back(&_variables.emplace_back(name));
    }

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << "(" << _members << ")"; }

    using QORBmeAstNode::FillMapFromVARToNODES;
    // Passed on by hand, because a walk over children would miss the members. Without their
    // entries in the map, the solver could not tie them to their entities.
    void FillMapFromVARToNODES(const QORBmeIdentifierMap& entities, QORBmeEntityNodesMap& uses) override {
        for (QORBmeAstNode* member : _members) member->FillMapFromVARToNODES(entities, uses);
    }

private:
    ZUVUnicodeString DumpLine() const override { return "GROUP IO (Transient)"; }
    // Lists the members in dumps, although they are not children.
    std::span<QORBmeAstNode* const> DumpedChildren() const override { return _members; }

    // Adds the members' names for the same reason: collecting from children would not find them.
    void AddOwnIdentifiers(ZUVOmxOrderedOSet<ZUVUnicodeString>& names) const override {
        for (const QORBmeAstNodeTransientVariable& variable : _variables) names.Insert(variable.GetName());
    }

    void Constrain(QORBmeAstTypingConstraint&, QORBmeAstTypingConstraintSet& set) override {
        for (QORBmeAstNode* member : _members) {
            // One constraint for each member instead of the parent's, so that a member declared
            // with another type does not spoil the inference for the rest. Boolean is both
            // proposed and the only type accepted.
            QORBmeAstTypingConstraint& constraint = set.CreateConstraint();
            constraint.RestrictCompatibleTypes(ExpressionType::kBoolean);
            constraint.AddLiteralTypes(ExpressionType::kBoolean);
            set.Constrain(*member, constraint);
        }
    }

    // Owns the members. A deque, because `_members` points into it and its elements stay in place
    // as more are appended.
    std::deque<QORBmeAstNodeTransientVariable> _variables;
    std::vector<QORBmeAstNode*> _members;
};

}  // namespace

// The tree owns its members, so it must outlive every map or constraint that points to them.
QORBmeTransientTree QORBmeAstNode::BindTransientGroupIONodes(const ZUVListValZUVUnicodeString& names) {
    return std::make_unique<QORBmeAstNodeTransientGroupIO>(names);
}
