#pragma once

#include <optional>
#include <vector>

#include "QORBm2Export.h"
#include "language/QORBmeAstNode.h"

/// What a declared name stands for.
struct QORBmeVariableDefinition {
    unsigned type = 0;                            ///< For an array, the type of its items will do.
    QORBmeExpressionTypeExtra* extra = nullptr;   ///< The shape of an array; null for a scalar.
    std::vector<int> indexBases;                  ///< The first index of each degree, where it is known.
    std::optional<ZUVUnicodeString> modelicaKey;  ///< How generated Modelica refers to the variable.
};

/// The names declared for one check or generation, in the control-flow or the group-definition language.
class QORBM2_EXPORT QORBmeVariableDeclarations {
public:
    /// Declares each name with the given or inferred type, the shape and the index bases of its data entity.
    HRESULT DeclareSolvedIdentifiers(const QORBmeIdentifierMap& entities);

protected:
    /// Null when the name is not declared. Valid until the next declaration.
    const QORBmeVariableDefinition* FindVariableDefinition(const ZUVUnicodeString& name) const {
        return _definitions.Find(name);
    }
    /// Declares a name, or declares it again and keeps its Modelica key.
    QORBmeVariableDefinition& Declare(const ZUVUnicodeString& name, unsigned type, QORBmeExpressionTypeExtra* extra,
                                      std::vector<int> indexBases = {});

private:
    ZUVOmxBaseMap<ZUVUnicodeString, QORBmeVariableDefinition> _definitions;
};
