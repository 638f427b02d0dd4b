#include <string>

#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeGrdExpressionParsing.h"

namespace {

constexpr std::size_t kLongestShapeList = 8192;  ///< In characters.

}  // namespace

HRESULT QORBmeGrdExpressionSemanticParameters::DeclareVariable(const ZUVUnicodeString& name, unsigned type,
                                                               QORBmeExpressionTypeExtra* extra,
                                                               std::vector<int> indexBases) {
    Declare(name, type, extra, std::move(indexBases));
    return S_OK;
}

const QORBmeVariableDefinition* QORBmeGrdExpressionSemanticParameters::GetVariableNodeDefinition(
    const QORBmeGrdAstNode& node) const {
    ZUVUnicodeString name;
    return node.IsAVariable(&name) ? FindVariableDefinition(name) : nullptr;
}

std::span<const int> QORBmeGrdExpressionSemanticParameters::GetExpectedDegrees() const {
    if (!_dataDefinition) return {};
    return _dataDefinition->GetDegrees();
}

ZUVUnicodeString QORBmeGrdExpressionSemanticParameters::GetExpectedShapeText() const {
    const std::span<const int> degrees = GetExpectedDegrees();

    // Every list is opened first. They are then completed from the innermost, whose first item is always there.
    std::string text = std::string(degrees.size(), '{') + "(..)";
    for (std::size_t depth = degrees.size(); depth > 0; --depth) {
        const int itemCount = degrees[depth - 1];
        const std::size_t itemLength = text.size() - depth;
        if (itemCount < 1) {
            text.resize(depth);
        } else if (itemCount > 1 && itemLength > kLongestShapeList / itemCount) {
            text += ",...";
        } else {
            for (int i = 1; i < itemCount; ++i) text += ',' + text.substr(depth, itemLength);
        }
        text += '}';
    }
    return text;
}
