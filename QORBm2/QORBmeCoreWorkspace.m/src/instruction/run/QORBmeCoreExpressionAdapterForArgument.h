#pragma once

#include "shared/QORBmeStamp.h"
#include "shared/expression/QORBmeCoreExpression.h"

ZUV_FORWARD(QORIBmIO);

/// The text that feeds one parameter of an activity. For an input it is typed as a value assigned to the parameter;
/// for an output it must be one variable, and is typed as receiving the parameter.
class QORBmeCoreExpressionAdapterForArgument : public QORBmeCoreExpression {
public:
    using QORBmeCoreExpression::QORBmeCoreExpression;

    /// The parameter counts as a use too, so that types are inferred in both directions.
    HRESULT ListReferencedEntities(QORBmeAstNode* node, QORBmeEntityNodesMap& uses, bool untypedOnly) override;
    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) override;
    QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) override;

    HRESULT GetText(ZUVUnicodeString& text) final { return GetArgumentText(text); }
    HRESULT SetText(const ZUVUnicodeString& text) final;

protected:
    virtual HRESULT GetArgumentText(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetArgumentText(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetParameter(QORIBmIO_var& parameter) = 0;

private:
    struct Parameter;

    /// The parameter and its name.
    HRESULT ReadParameter(Parameter& parameter);
    /// The typed node, after the direction and the form of the argument; null when they do not allow one.
    QORBmeAstNode* BindToParameter(Parameter& parameter, Severity* severity, ZUVUnicodeString* message);
    /// What must hold before argument and parameter can be bound.
    HRESULT CheckForm(const Parameter& parameter, Severity* severity, ZUVUnicodeString* message);
    QORBmeAstNode* Bind(const Parameter& parameter, Severity* severity, ZUVUnicodeString* message);
    HRESULT CheckAssignment(const Parameter& parameter, QORBmeAstNode& node, Severity* severity,
                            ZUVUnicodeString* message);
    /// The change counter that moves when the parameter may have changed.
    std::uint32_t ParameterCounter() const;

    QORBmeStamp _boundAt;
};
