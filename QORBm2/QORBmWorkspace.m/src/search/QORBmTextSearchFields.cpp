/*
 * Tests the fields of an object against a select clause in table order and stops at the first
 * match, whose tag and text stay in the matcher for the result. S_OK means a match and S_FALSE
 * none.
 */
#include "search/QORBmTextSearchFields.h"

#include <algorithm>

#include "interfaces/procedure/QORIBmProcedure.h"
#include "language/QORBmeAstNode.h"

HRESULT QORBmTextSearchMatcher::Fields(std::span<const QORBmTextSearchField> fields, const ZUVBaseUnknown_var& object) {
    for (const QORBmTextSearchField& field : fields) {
        // A field takes part if its group shares at least one bit with the filter of the clause.
        if (!(_clause.GetFilter() & field.group)) continue;
        // Set before the test, so that after a match the tag is that of the matching field.
        _tag = field.tag;
        QOR_CHECK(field.test(object, *this));
    }
    return S_FALSE;
}

HRESULT QORBmTextSearchMatcher::NameOf(const QORIBmProcedure_var& procedure) {
    return procedure ? SearchField::Text<&QORIBmActivity::GetName>(procedure, *this) : S_FALSE;
}

HRESULT QORBmTextSearchMatcher::ExpressionText(const ZUVUnicodeString& text) {
    return Keep(QORExtIBmTextSearchCandidate::IsExpressionMatchingSelectClause(text, _clause), text);
}

HRESULT QORBmTextSearchMatcher::Expression(const QORIBmeCoreExpression_var& expression, Part part) {
    return expression ? Tree((expression.Get()->*part)()) : S_FALSE;
}

bool QORBmTextSearchMatcher::IsAnyMatching(const ZUVListValZUVUnicodeString& names) const {
    return std::ranges::any_of(names, [this](const ZUVUnicodeString& name) { return _clause.IsStringMatching(name); });
}

HRESULT QORBmTextSearchMatcher::Keep(bool matches, const ZUVUnicodeString& text) {
    // The text is replaced on a match alone; a failed test leaves the earlier one in place.
    if (matches) _text = text;
    return OkIf(matches);
}

// Builds the path from the entity outwards: itself, the procedure that owns it, that procedure's
// parents, then the root. If the owner is not a procedure, the root follows directly; if the owner
// cannot be read, the path stays empty.
void DataEntityCandidate::GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) {
    QORIBmEntity_var owner;
    if (FAILED(SearchField::Read(this, &QORIBmDataEntity::GetPublicEntity, owner))) return;
    path.Append(this);
    if (const QORIBmProcedure_var procedure = owner) {
        path.Append(procedure);
        FillParentProcedures(procedure, path);
    }
    FillLogicalRoot(path);
}
