#pragma once

#include <vector>

#include "host/base/ZUVOmxCollections.h"
#include "language/QORBmeGrammarDefinition.h"

/// Every function, operator, expression form and accessor of the expression language. It fills itself at the first
/// lookup, and reads the position switches only then.
class QORBM2_EXPORT QORBmeGrammarCatalog {
public:
    /// The catalog of the process.
    static QORBmeGrammarCatalog& GetCatalog();

    /// Null for an unknown name.
    const QORBmeFunctionDefinition* GetFunctionDefinition(const ZUVString& name);
    /// By its symbol, without dot or brackets; null for an unknown one.
    const QORBmeAccessorDefinition* GetAccessorDefinition(const ZUVString& name);
    /// Every entry, in the order in which they are shown.
    const ZUVList<QORBmeGrammarDefinition_var>& GetGrammarDefinitions();
    /// Appends the name of every function.
    HRESULT GetSupportedFunctions(ZUVOmxArray<ZUVString>& names);

    /// Makes the next lookup fill the catalog again. The entries handed out so far stay valid and are used again.
    void Flush();

private:
    QORBmeGrammarCatalog() = default;

    void Init();

    bool _filled = false;
    std::vector<QORBmeGrammarDefinition_var> _entries;  ///< Of the first rows of the table, as far as a fill ever went.
    ZUVList<QORBmeGrammarDefinition_var> _definitions;
    ZUVOmxBaseMap<ZUVString, const QORBmeFunctionDefinition*> _functions;
    ZUVOmxBaseMap<ZUVString, const QORBmeAccessorDefinition*> _accessors;
};
