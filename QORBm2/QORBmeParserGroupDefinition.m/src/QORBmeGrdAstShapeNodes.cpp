/*
 * Works out the shape of a group definition while validating it, and compares that shape with the
 * expected one. Each array collects the degrees of its items from the inside out, and a plain
 * group adds none. The definition node starts the process and makes the final comparison.
 */
#include "QORBmeGrdAstShapeNodes.h"

#include <algorithm>

namespace {

/// Checks an array or a group, which has no degrees.
HRESULT ValidateShaped(const QORBmeGrdAstNode& node, const QORBmeGrdExpressionSemanticParameters& params,
                       ZUVOmxArray<int>& degrees, QORBmeGrdExpressionParsingError_var& error) {
    // A group leaves the degrees as they came in, which is empty for the callers here.
    if (node.GetNodeType() != E_GrdNodeType::Array) return node.ValidateSemantic(params, error);
    return static_cast<const QORBmeGrdAstNodeArray&>(node).ValidateSemantic(params, degrees, error);
}

}  // namespace

HRESULT QORBmeGrdAstNodeArray::ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                                                ZUVOmxArray<int>& degrees,
                                                QORBmeGrdExpressionParsingError_var& error) const {
    // The first item sets the shape that the others must match, so an array needs at least one
    // child.
    RETURN_IF_FAILED(ValidateShaped(*Children().front(), params, degrees, error));
    bool symmetrical = true;
    for (const QORBmeGrdAstNode* item : Children().subspan(1)) {
        ZUVOmxArray<int> itemDegrees;
        RETURN_IF_FAILED(ValidateShaped(*item, params, itemDegrees, error));
        symmetrical &= itemDegrees == degrees;
    }
    // Reported after all items are validated, so an error inside an item comes first.
    if (!symmetrical) return Refuse(error, "SemanticError_Group_NonSymetrical");
    // Three items that are each arrays of two groups give 2, then 3 in front, so 3,2.
    degrees.insert(degrees.begin(), static_cast<int>(Children().size()));
    return S_OK;
}

HRESULT QORBmeGrdAstNodeArray::ValidateSemantic(const QORBmeGrdExpressionSemanticParameters&,
                                                QORBmeGrdExpressionParsingError_var&) const {
    // Arrays must be validated through the overload that returns degrees, which is why
    // ValidateShaped tests the node type.
    ZUV_SOFT_ASSERTION();
    return E_NOTIMPL;
}

HRESULT QORBmeGrdAstNodeDefinition::ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                                                     QORBmeGrdExpressionParsingError_var& error) const {
    ZUVOmxArray<int> degrees;
    RETURN_IF_FAILED(ValidateShaped(*Children().front(), params, degrees, error));
    // A definition that is a single group has no degrees and matches only an empty expectation.
    if (std::ranges::equal(degrees, params.GetExpectedDegrees())) return S_OK;
    return Refuse(error, "SemanticError_Group_InconsistentGroupDefinition", {params.GetExpectedShapeText()});
}
