/*
 * Turns the rows of the grammar table into definition objects and serves them as an ordered list
 * and by symbol. Every query calls Init first, which fills the list and both indexes once; Flush
 * empties them so that the next query reads the switches again. The objects themselves are kept
 * across a flush.
 */
#include "language/QORBmeGrammarCatalog.h"

#include "builtins/GrammarTable.h"

namespace {

using namespace GrammarTable;

struct GrammarEntryMaker {
    using Entry = QORBmeGrammarDefinition_var;

    Entry operator()(const Function& row) const { return row.make(row); }
    Entry operator()(const Operator& row) const { return Make<QORBmeOperatorDefinition>(row); }
    Entry operator()(const Expression& row) const { return Make<QORBmeExpressionDefinition>(row); }
    Entry operator()(const ItemAccessor& row) const { return Make<QORBmeAccessorItemDefinition>(row); }
    Entry operator()(const FunctionAccessor& row) const { return Make<QORBmeAccessorFunctionDefinition>(row); }
    // Only completes the visitor: Init deals with gates before it visits a row.
    Entry operator()(const Gate&) const { return nullptr; }
};

template <class Definition>
const Definition* FindBySymbol(const ZUVOmxBaseMap<ZUVString, const Definition*>& index, const ZUVString& symbol) {
    const auto found = index.Find(symbol);
    return found ? *found : nullptr;
}

}  // namespace

QORBmeGrammarCatalog& QORBmeGrammarCatalog::GetCatalog() {
    static QORBmeGrammarCatalog catalog;
    return catalog;
}

const QORBmeFunctionDefinition* QORBmeGrammarCatalog::GetFunctionDefinition(const ZUVString& name) {
    Init();
    return FindBySymbol(_functions, name);
}

const QORBmeAccessorDefinition* QORBmeGrammarCatalog::GetAccessorDefinition(const ZUVString& name) {
    Init();
    return FindBySymbol(_accessors, name);
}

const ZUVList<QORBmeGrammarDefinition_var>& QORBmeGrammarCatalog::GetGrammarDefinitions() {
    Init();
    return _definitions;
}

// Appends to the array without clearing what the caller already has in it.
HRESULT QORBmeGrammarCatalog::GetSupportedFunctions(ZUVOmxArray<ZUVString>& names) {
    Init();
    for (const auto& [name, function] : _functions) names.push_back(name);
    return S_OK;
}

// _entries is left alone on purpose of reuse: the next Init hands out the same objects, so
// pointers obtained earlier still match.
void QORBmeGrammarCatalog::Flush() {
    _filled = false;
    _definitions.RemoveAll();
    _functions.RemoveAll();
    _accessors.RemoveAll();
}

void QORBmeGrammarCatalog::Init() {
    if (std::exchange(_filled, true)) return;

    for (const Row& row : Rows()) {
        if (const Gate* const gate = std::get_if<Gate>(&row)) {
            if (gate->isOpen()) continue;
            // Stops instead of skipping ahead, so position n in the list stands for the same row
            // whichever gates are open. The reuse below depends on that.
            break;
        }
        // Creates an entry only when none exists at this position. After a flush the list has size
        // 0, so _entries[0] is reused; new objects appear only past the longest list so far.
        if (_entries.size() == _definitions.size()) _entries.push_back(std::visit(GrammarEntryMaker{}, row));
        const QORBmeGrammarDefinition_var& entry = _entries[_definitions.size()];

        _definitions.Append(entry);
        if (const auto* function = entry->IsFunction()) _functions.Insert(entry->GetSymbol(), function);
        if (const auto* accessor = entry->IsAccessor()) _accessors.Insert(entry->GetSymbol(), accessor);
    }
}
