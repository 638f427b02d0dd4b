/*
 * Holds what the group syntax tree offers on any node: collecting groups and names, validating
 * children and building errors, along with item access and unfolding for a group. Collecting walks
 * the tree from the node it is called on. Unfolding passes each item of a group to its own Unfold,
 * which calls the visitor.
 */
#include "language/QORBmeGrdAstNode.h"

#include <algorithm>
#include <unordered_set>

#include "QORBmeGrdAstMemberNodes.h"

void QORBmeGrdAstNode::GetGroups(ZUVOmxArray<QORBmeGrdAstNodeGroup*>& groups) {
    ForEachNode([&](QORBmeGrdAstNode& node) {
        if (node.GetNodeType() == E_GrdNodeType::Group) groups.push_back(static_cast<QORBmeGrdAstNodeGroup*>(&node));
    });
}

void QORBmeGrdAstNode::GetIdentifiers(ZUVListValZUVUnicodeString& names) {
    // Starts from the names already in the list, so repeated calls on several trees add no
    // duplicates. New names are appended in the order of the walk.
    std::unordered_set<ZUVUnicodeString> listed(names.begin(), names.end());
    ForEachNode([&](const QORBmeGrdAstNode& node) {
        if (ZUVUnicodeString name; node.IsAVariable(&name) && listed.insert(name).second) names.Append(name);
    });
}

HRESULT QORBmeGrdAstNode::ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                                           QORBmeGrdExpressionParsingError_var& error) const {
    // Stops at the first child that fails, so the error describes that child.
    for (const QORBmeGrdAstNode* child : Children()) RETURN_IF_FAILED(child->ValidateSemantic(params, error));
    return S_OK;
}

bool QORBmeGrdAstNode::IsAVariable(ZUVUnicodeString* name, const QORBmeGrdAstNode** indexes) const {
    const QORBmeGrdAstNodeVariable* const variable = IsVariable();
    if (!variable) return false;
    // The outputs are written only for a variable. Its indexes come back null when it has none.
    if (name) *name = variable->GetName();
    if (indexes) *indexes = variable->GetIndexes();
    return true;
}

HRESULT QORBmeGrdAstNode::Refuse(QORBmeGrdExpressionParsingError_var& error, std::string_view key,
                                 std::vector<ZUVUnicodeString> arguments) const {
    // A variable is quoted by its bare name, without indexes; other nodes are written out in full.
    const ZUVUnicodeString lexeme = IsVariable() ? IsVariable()->GetName() : RegenerateExpression();
    // The second argument is half the length but at least 2: a lexeme of 10 characters gives 5,
    // one of 3 gives 2.
    error = ZUVMake<QORBmeGrdExpressionParsingError>(lexeme, std::max(2, lexeme.GetLengthInChar() / 2));
    error->SetSemanticErrorId(key, std::move(arguments));
    error->SetErrorContext(*this);
    // Always a failure code, so a check can return the result of this call directly.
    return E_FAIL;
}

const QORBmeGrdAstNode* QORBmeGrdAstNodeGroup::GetItem(unsigned position) const {
    // Positions count from 1. Zero or a position past the end raises the assertion and gives null.
    if (position >= 1 && position <= Children().size()) return Children()[position - 1];
    ZUV_SOFT_ASSERTION();
    return nullptr;
}

HRESULT QORBmeGrdAstNodeGroup::VisitUnfoldedItems(QORBmeGrdAstNodeGroupItemsVisitor& visitor) const {
    for (const QORBmeGrdAstNode* item : Children()) {
        // Only ranges and variables can be unfolded; another kind of item ends the visit with a
        // failure.
        QOR_EXPECT(item->IsRange() || item->IsVariable());
        RETURN_IF_FAILED(item->IsRange() ? item->IsRange()->Unfold(visitor) : item->IsVariable()->Unfold(visitor));
    }
    return S_OK;
}

void QORBmeGrdAstReplaceDecorator::Decorate(const QORBmeGrdAstNode* node, ZUVUnicodeString& text) {
    if (const QORBmeGrdAstNodeVariable* const variable = node->IsVariable()) Rename(variable->GetName(), text);
}
