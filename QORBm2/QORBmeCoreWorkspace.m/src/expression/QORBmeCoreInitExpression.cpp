/*
 * Types an expression as if it were assigned to the name of its owner, under the rules for default
 * values. CheckDefinition binds the parsed tree and the owner's name into a kept transient node,
 * and CheckTypedNode declares the identifiers of a node and validates it. The owner itself is the
 * one entity that the expression can resolve.
 */
#include "shared/expression/QORBmeCoreInitExpression.h"

#include "core/data/QORIBmeCoreDataEntity.h"
#include "host/component/ZUVRegistration.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "shared/QORBmeFrontAndCore.h"

ZUV_COMPONENT(QORBmeCoreInitExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);

HRESULT QORBmeCoreInitExpression::GetOwnerName(ZUVUnicodeString& name) const {
    return CallOwner(Owner(), &QORIBmeCoreDataEntity::GetName, name);
}

HRESULT QORBmeCoreInitExpression::ResolveIdentifiers(QORBmeAstNode* node, QORBmeIdentifierMap& entities) {
    QOR_EXPECT(node);
    ZUVListValZUVUnicodeString names;
    node->GetIdentifiers(names);
    if (names.empty()) return S_OK;

    ZUVUnicodeString ownName;
    RETURN_IF_FAILED(GetOwnerName(ownName));
    // Locate gives 0 for a name that is not in the list.
    if (names.Locate(ownName) != 0) entities.Insert(ownName, FrontOf(Owner()));
    // Compares counts only, so the map has to come in empty. With an owner A, the names {A} give 1
    // against 1, while {A, X} give 1 against 2 because X is never inserted.
    return OkIf(entities.size() == names.size());
}

QORBmeAstNode* QORBmeCoreInitExpression::CheckDefinition(Severity* severity, ZUVUnicodeString* message) {
    QORBmeAstNode* const root = GetParsingResult();
    ZUVUnicodeString name;
    if (!root || FAILED(GetOwnerName(name))) return nullptr;

    // Renaming the owner does not invalidate its expression, so the node is kept only for the name that it has.
    if (QORBmeAstNode* const kept = TypedNode().Get(); kept && kept->IsAssignmentTransientNodes(name)) return kept;
    return TypedNode().Bind(severity, message, [&](auto& error) {
        return root->BindAssignmentTransientNodesOrSemanticError(name, error, /*variableOnLeft=*/true,
                                                                 ExpressionType::kNone);
    });
}

HRESULT QORBmeCoreInitExpression::CheckTypedNode(QORBmeAstNode& node, Severity* severity, ZUVUnicodeString* message) {
    QORBmeExpressionSemanticParameters params;
    params.ActivateDefaultValueExpressionRules();
    // The declarations go into the same parameters that Validate reads, so they have to be made
    // first.
    RETURN_IF_FAILED(DeclareIdentifiers(&node, params));
    return Validate(node, params, severity, message);
}
