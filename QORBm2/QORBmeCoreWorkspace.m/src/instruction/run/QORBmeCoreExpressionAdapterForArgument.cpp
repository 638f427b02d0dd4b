#include "instruction/run/QORBmeCoreExpressionAdapterForArgument.h"

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreServiceCall.h"
#include "interfaces/data/QORIBmIO.h"
#include "language/QORBmeDataType.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "shared/QORBmeErrorMessages.h"

namespace {

/// The two sides of the assignment between an argument and its parameter.
struct ArgumentSides {
    QORBmeAstNode* parameter = nullptr;
    QORBmeAstNode* argument = nullptr;
};

HRESULT SplitArgumentAssignment(const QORBmeAstNode* assignment, ArgumentSides& sides) {
    QOR_EXPECT(assignment);
    QORBmeAstNode* left = nullptr;
    QORBmeAstNode* right = nullptr;
    QOR_TRY(assignment->ReadAssignmentTransientNodes(left, right));
    QOR_EXPECT(left && right);
    sides = left->IsTransient() ? ArgumentSides{left, right} : ArgumentSides{right, left};
    return S_OK;
}

}  // namespace

struct QORBmeCoreExpressionAdapterForArgument::Parameter {
    QORIBmIO_var io;
    ZUVUnicodeString name;
    QORBmIODirection direction = QORBmIODirection::DirUnknown;

    bool IsInput() const { return direction == QORBmIODirection::In; }
    bool IsOutput() const { return direction == QORBmIODirection::Out; }

    /// Reports an error of the argument, below a line that names the parameter.
    HRESULT ReportDetail(Severity* severity, ZUVUnicodeString* message, const ZUVUnicodeString& detail) const {
        return ReportProblem(Severity::Error, severity, message, [&] {
            return QORBmeErrorMessages::BuildMessage1("BMError_ArgumentInError", name) + "\n" + detail;
        });
    }

    HRESULT ReportKey(Severity* severity, ZUVUnicodeString* message, std::string_view key) const {
        return ReportDetail(severity, message, QORBmeErrorMessages::BuildMessage(key));
    }

    HRESULT CheckTypeIsKnown(Severity* severity, ZUVUnicodeString* message) const {
        QORBmDataType type = QORBmDataType::Unknown;
        QOR_TRY(io->GetResolvedDataType(type));
        if (type != QORBmDataType::Unknown) return S_FALSE;

        ZUVUnicodeString explanation;
        if (message && !io->IsTypeUnresolved(&explanation, /*onlyOverConstrained=*/false)) {
            ZUV_SOFT_ASSERTION();
            message = nullptr;
        }
        return ReportError(severity, message, "BMError_ArgumentTypeUndefined", name, explanation);
    }

    /// An IO can take the value of an output parameter only if it is an output itself.
    HRESULT CheckReceiver(const QORBmeAstNode& argument, const QORBmeIdentifierMap& entities, Severity* severity,
                          ZUVUnicodeString* message) const {
        ZUVUnicodeString variable;
        QOR_EXPECT(argument.IsAVariable(&variable) && entities.Contains(variable));
        const QORIBmIO_var receiver = *entities.Find(variable);
        if (!receiver) return S_FALSE;

        auto receiverDirection = QORBmIODirection::DirUnknown;
        QOR_TRY(receiver->GetDirection(receiverDirection));
        if (receiverDirection == QORBmIODirection::Out) return S_FALSE;
        return ReportDetail(
            severity, message,
            QORBmeErrorMessages::BuildMessage1("BMError_OutputArgumentIsAssigningIOWithInvalidDirection", variable));
    }
};

HRESULT QORBmeCoreExpressionAdapterForArgument::SetText(const ZUVUnicodeString& text) {
    RETURN_IF_FAILED(SetArgumentText(text));
    InvalidateWithUndo();
    return S_OK;
}

HRESULT QORBmeCoreExpressionAdapterForArgument::ListReferencedEntities(QORBmeAstNode* node, QORBmeEntityNodesMap& uses,
                                                                       bool untypedOnly) {
    ArgumentSides sides;
    RETURN_IF_FAILED(SplitArgumentAssignment(node, sides));
    QORBmeIdentifierMap entities;
    const HRESULT resolved = ResolveIdentifiers(sides.argument, entities);
    QOR_TRY(resolved);
    if (resolved == S_FALSE) return S_FALSE;
    QORIBmIO_var parameter;
    QOR_TRY(GetParameter(parameter));

    if (untypedOnly) {
        const HRESULT hasUntyped = FindUntyped(entities);
        RETURN_IF_FAILED(hasUntyped);
        if (hasUntyped == S_FALSE) {
            QORBmDataType type = QORBmDataType::Unknown;
            QOR_TRY(parameter->GetDataType(type));
            if (type != QORBmDataType::Unknown) return S_FALSE;
        }
    }
    sides.argument->FillMapFromVARToNODES(entities, uses);
    sides.parameter->FillMapFromVARToNODES(ZUVBaseUnknown_var(parameter), uses);
    return S_OK;
}

HRESULT QORBmeCoreExpressionAdapterForArgument::CheckTyping(Severity* severity, ZUVUnicodeString* message) {
    Parse();
    Parameter parameter;
    // Without the parameter's name no message could say which argument is wrong.
    RETURN_IF_FAILED(ReadParameter(parameter));
    if (const auto* const error = GetParsingError()) {
        return parameter.ReportDetail(severity, message, error->BuildNLSMessage());
    }
    QORBmeAstNode* const node = BindToParameter(parameter, severity, message);
    if (!node) return S_OK;
    QOR_CHECK(parameter.CheckTypeIsKnown(severity, message));
    QOR_EXPECT(node == TypedNode().Get());
    return CheckAssignment(parameter, *node, severity, message);
}

QORBmeAstNode* QORBmeCoreExpressionAdapterForArgument::CheckDefinition(Severity* severity, ZUVUnicodeString* message) {
    Parameter parameter;
    return SUCCEEDED(ReadParameter(parameter)) ? BindToParameter(parameter, severity, message) : nullptr;
}

HRESULT QORBmeCoreExpressionAdapterForArgument::ReadParameter(Parameter& parameter) {
    QOR_TRY(GetParameter(parameter.io));
    QOR_TRY(parameter.io->GetName(parameter.name));
    return S_OK;
}

QORBmeAstNode* QORBmeCoreExpressionAdapterForArgument::BindToParameter(Parameter& parameter, Severity* severity,
                                                                       ZUVUnicodeString* message) {
    if (FAILED(parameter.io->GetDirection(parameter.direction))) {
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }
    return CheckForm(parameter, severity, message) == S_FALSE ? Bind(parameter, severity, message) : nullptr;
}

HRESULT QORBmeCoreExpressionAdapterForArgument::CheckForm(const Parameter& parameter, Severity* severity,
                                                          ZUVUnicodeString* message) {
    if (!parameter.IsInput() && !parameter.IsOutput()) {
        return ReportError(severity, message, "BMError_ArgumentDirectionNotSupported", parameter.name);
    }
    const QORBmeAstNode* const root = GetParsingResult();
    if (!root) return parameter.ReportKey(severity, message, "BMError_UndefinedArgumentExpression");
    if (parameter.IsInput()) return S_FALSE;

    ZUVUnicodeString variable;
    if (!root->IsAVariable(&variable)) {
        return parameter.ReportKey(severity, message, "BMError_OutputArgumentExclusivelyAssociated");
    }
    const QORIBmeCoreInstruction_var instruction = Owner();
    QOR_EXPECT(instruction);
    QORIBmDataEntity_var receiver;
    QOR_TRY(instruction->FindDataEntity(variable, receiver));
    return receiver ? S_FALSE : parameter.ReportKey(severity, message, "BMError_OutputArgumentNotFound");
}

QORBmeAstNode* QORBmeCoreExpressionAdapterForArgument::Bind(const Parameter& parameter, Severity* severity,
                                                            ZUVUnicodeString* message) {
    const std::uint32_t counter = ParameterCounter();
    if (TypedNode().Get() && _boundAt.Matches(counter)) return TypedNode().Get();

    TypedNode().Drop();
    bool failed = false;
    QORBmeAstNode* const node = TypedNode().Bind(severity, message, [&](auto& error) {
        QORBmeTransientTree tree = GetParsingResult()->BindAssignmentTransientNodesOrSemanticError(
            parameter.name, error, /*variableOnLeft=*/parameter.IsInput(), /*fakeType=*/0);
        failed = error != nullptr;
        return tree;
    });
    // A node that came with an error is not trusted beyond this call.
    if (failed) return node;
    if (!node) ZUV_SOFT_ASSERTION();
    _boundAt.Set(counter);
    return node;
}

HRESULT QORBmeCoreExpressionAdapterForArgument::CheckAssignment(const Parameter& parameter, QORBmeAstNode& node,
                                                                Severity* severity, ZUVUnicodeString* message) {
    ArgumentSides sides;
    RETURN_IF_FAILED(SplitArgumentAssignment(&node, sides));
    QORBmeIdentifierMap entities;
    QOR_TRY(ResolveIdentifiers(sides.argument, entities));

    QORBmeExpressionSemanticParameters params(nullptr, &node);
    QOR_TRY(params.DeclareSolvedIdentifiers(entities));
    if (parameter.IsInput()) params.ActivateInputParameterExpressionRules();
    unsigned type = 0;
    QORBmeExpressionTypeExtra* extra = nullptr;
    QOR_TRY(GetExpressionTypesFromDataEntity(parameter.io, type, extra));
    QOR_TRY(params.DeclareTypeForOutOfScopeNode(sides.parameter, type, extra));

    ZUVUnicodeString detail;
    const HRESULT finding = Validate(node, params, nullptr, message ? &detail : nullptr);
    RETURN_IF_FAILED(finding);
    if (finding == S_OK) return parameter.ReportDetail(severity, message, detail);
    return parameter.IsOutput() ? parameter.CheckReceiver(*sides.argument, entities, severity, message) : S_FALSE;
}

std::uint32_t QORBmeCoreExpressionAdapterForArgument::ParameterCounter() const {
    const QORIBmeCoreEntity_var owner = Owner();
    // The parameters of a service lie in the workspace of another behaviour.
    return owner->Answers(IID_QORIBmeCoreServiceCall) ? owner->GetGlobalCounterVersion()
                                                      : owner->GetWorkspaceCounterVersion();
}
