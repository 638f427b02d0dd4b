/*
 * Reads the text that defines a group IO, checks it, and writes it back when its members are
 * renamed. Parse fetches the text from the owner and keeps the outcome until Invalidate; the tree,
 * the typing check and the renaming all start from that kept outcome. CheckTyping goes in stages:
 * syntax error, member names, shape of the expression, then kind and direction of the members, and
 * it stops at the first problem. CheckDefinition shows other code a transient node bound from the
 * member names, not the parsed tree itself.
 */
#include "expression/QORBmeCoreGroupIOExpression.h"

#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/data/QORIBmeCoreGroupIO.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "service/QORBmDumpServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/expression/QORBmeCoreExpression.h"

ZUV_COMPONENT(QORBmeCoreGroupIOExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);

namespace {

ZUVListValZUVUnicodeString MemberNamesOf(QORBmeGrdAstNode& root) {
    ZUVListValZUVUnicodeString names;
    root.GetIdentifiers(names);
    return names;
}

/// The direction that a group asks of its members, if it has one.
std::optional<QORBmIODirection> MemberDirectionOf(QORBmGroupIODirection group) {
    // Any other direction, DirUnknown included, gives no value, and CheckMembers then leaves out
    // the direction test.
    if (group == QORBmGroupIODirection::In) return QORBmIODirection::In;
    if (group == QORBmGroupIODirection::Out) return QORBmIODirection::Out;
    return std::nullopt;
}

HRESULT ReportGroupError(const QORBmeGrdExpressionParsingError& error, Severity* severity, ZUVUnicodeString* message) {
    return ReportProblem(Severity::Error, severity, message, [&] { return error.BuildNLSMessage(); });
}

HRESULT ReportMemberError(Severity* severity, ZUVUnicodeString* message, const char* key, const auto&... parameters) {
    return ReportProblem(Severity::Error, severity, message,
                         [&] { return BuildGrdExpressionErrorMessage(key, parameters...); });
}

}  // namespace

HRESULT QORBmeCoreGroupIOExpression::Parse() {
    // S_FALSE is a success code, so callers that test with FAILED go on with the kept outcome.
    if (_parsed) return S_FALSE;
    ZUVUnicodeString text;
    RETURN_IF_FAILED(CallOwner(Owner(), &QORIBmeCoreGroupIO::GetGroupDefinition, text));

    // Filled as a local and moved into the member only at the end, so a failed read or launcher
    // start leaves nothing kept and the next call tries again. For an empty text both handles stay
    // null, and that outcome is kept too.
    Parsed parsed;
    if (!text.empty()) {
        QORBmeGrdExpressionParsingLauncher launcher;
        QOR_TRY(launcher.Init(text));
        parsed.result = ZUVMake<QORBmeGrdExpressionParsingResult>();
        // A syntax error does not make this method fail: it lands in parsed.error, and callers
        // have to look there.
        launcher.Parse(parsed.result, parsed.error);
    }
    _parsed = std::move(parsed);
    return S_OK;
}

void QORBmeCoreGroupIOExpression::Invalidate() {
    // The typed node is bound from names in the parsed text. If only the parse outcome were
    // dropped, the node would go on naming the members of the old text.
    _typedNode.reset();
    _parsed.reset();
    ForgetResolvedNames();
}

QORBmeGrdAstNode* QORBmeCoreGroupIOExpression::GetGroupDefinitionTree() {
    if (FAILED(Parse())) return nullptr;
    // The result object is made before parsing starts, so it exists even after a syntax error; the
    // error has to be tested as well.
    return _parsed->result && !_parsed->error ? _parsed->result->GetAst() : nullptr;
}

QORBmeAstNode* QORBmeCoreGroupIOExpression::CheckDefinition(Severity*, ZUVUnicodeString*) {
    if (!_typedNode) {
        QORBmeGrdAstNode* const root = GetGroupDefinitionTree();
        // The optional is filled even when there is no tree, so a null node is remembered and not
        // worked out again before Invalidate.
        _typedNode = root ? QORBmeAstNode::BindTransientGroupIONodes(MemberNamesOf(*root)) : nullptr;
    }
    return _typedNode->get();
}

HRESULT QORBmeCoreGroupIOExpression::ResolveGroupIdentifiers(QORBmeGrdAstNode* root,
                                                             QORBmeIdentifierMap& members) const {
    QOR_EXPECT(root);
    return ResolveNames(MemberNamesOf(*root), members);
}

HRESULT QORBmeCoreGroupIOExpression::CheckTyping(Severity* severity, ZUVUnicodeString* message) {
    RETURN_IF_FAILED(Parse());
    // Must come before the test of the root, which is null for a syntax error as well as for an
    // empty text. Past this line an empty text ends quietly with S_FALSE.
    if (_parsed->error) return ReportGroupError(*_parsed->error, severity, message);
    QORBmeGrdAstNode* const root = GetGroupDefinitionTree();
    if (!root) return S_FALSE;

    QORBmeIdentifierMap members;
    QOR_TRY(ResolveGroupIdentifiers(root, members));
    // The checks answer S_FALSE when they find nothing, so the members are looked at only once the
    // shape has passed.
    QOR_CHECK(CheckShape(*root, members, severity, message));
    return CheckMembers(members, severity, message);
}

HRESULT QORBmeCoreGroupIOExpression::CheckShape(const QORBmeGrdAstNode& root, const QORBmeIdentifierMap& members,
                                                Severity* severity, ZUVUnicodeString* message) const {
    const QORIBmeCoreDataEntity_var group = Owner();
    QOR_EXPECT(group);
    QORBmeGrdExpressionSemanticParameters params(group->GetDataDefinitionEntry());
    // A member that cannot be declared is for the validation to report.
    params.DeclareSolvedIdentifiers(members);

    QORBmeGrdExpressionParsingError_var error;
    // Only E_FAIL counts as a finding, and it has to come with an error object because the message
    // is built from it.
    if (root.ValidateSemantic(params, error) != E_FAIL) return S_FALSE;
    QOR_EXPECT(error);
    return ReportGroupError(*error, severity, message);
}

HRESULT QORBmeCoreGroupIOExpression::CheckMembers(const QORBmeIdentifierMap& members, Severity* severity,
                                                  ZUVUnicodeString* message) const {
    auto groupDirection = QORBmGroupIODirection::DirUnknown;
    RETURN_IF_FAILED(CallOwner(Owner(), &QORIBmeCoreGroupIO::GetDirection, groupDirection));
    const std::optional<QORBmIODirection> required = MemberDirectionOf(groupDirection);

    for (const auto& [name, member] : members) {
        const QORIBmExternalIO_var io = member;
        // Stands before the direction test, so a member of the wrong kind is reported even in a
        // group without a direction. For an Out group with an In member, required is Out, the
        // comparison below differs, and the loop ends with a message that gives the member's name,
        // then In, then Out.
        if (!io) return ReportMemberError(severity, message, "SemanticError_Group_NotExternalIO", name);
        if (!required) continue;
        auto direction = QORBmIODirection::DirUnknown;
        QOR_TRY(io->GetDirection(direction));
        if (direction != *required) {
            return ReportMemberError(severity, message, "SemanticError_Group_IODirectionIsNotCompatible", name,
                                     QORBmDumpServices::DumpIODirection(direction),
                                     QORBmDumpServices::DumpIODirection(*required));
        }
    }
    return S_FALSE;
}

HRESULT QORBmeCoreGroupIOExpression::RenameIdentifiers(const QORBmeRenameMap& newNames) {
    const QORBmeGrdAstNode* const root = GetGroupDefinitionTree();
    QOR_EXPECT(root);
    QORBmeGrdAstReplaceDecorator decorator(newNames);
    const ZUVUnicodeString text = root->RegenerateExpression(&decorator);
    // HasChanged has its answer only after the regeneration above has run the decorator over the
    // tree. When no name was replaced, the owner's text is not written at all.
    return decorator.HasChanged() ? CallOwner(Owner(), &QORIBmeCoreGroupIO::SetGroupDefinition, text) : S_FALSE;
}
