#pragma once

#include "shared/expression/QORBmeCoreExpression.h"

ZUV_FORWARD(QORIBmDataEntity);

/// An expression of two texts, a variable part and a value part, which are parsed apart and bound into one typed node.
class QORBmeCoreCompositeExpression : public QORBmeCoreExpressionAdapter {
public:
    using QORBmeCoreExpressionAdapter::QORBmeCoreExpressionAdapter;

    QORBmeAstNode* GetParsingResult() override { return CheckErrors(); }
    QORBmeAstNode* GetVariablePart() override;
    QORBmeAstNode* GetValuePart() override;
    /// That of the variable part, else that of the value part.
    QORBmeExpressionParsingError* GetParsingError() override;
    HRESULT RenameIdentifiers(const QORBmeRenameMap& newNames) override;
    void Invalidate() override;

    /// S_FALSE when both texts were parsed already.
    HRESULT Parse();
    /// The variable part.
    virtual HRESULT GetText(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetText(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetValueText(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetValueText(const ZUVUnicodeString& text) = 0;

protected:
    QORBmeTypedNode& TypedNode() { return _typedNode; }

private:
    struct Parts {
        QORBmeParsedText variable;
        QORBmeParsedText value;
    };

    /// On the heap, as most expressions of a model being authored are never parsed before it is complete.
    std::unique_ptr<Parts> _parsed;
    QORBmeTypedNode _typedNode;
};

/// The assignment of the value part to the variable part. It is checked as a text, then for what it assigns.
class QORBmeCoreCompositeExpressionAdapterForAssignment : public QORBmeCoreCompositeExpression {
public:
    using QORBmeCoreCompositeExpression::QORBmeCoreCompositeExpression;

    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) override;
    QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) override;

protected:
    /// The typed node of the parsed parts. By default a value of any type is assigned.
    virtual QORBmeAstNode* BindParts(Severity* severity, ZUVUnicodeString* message);
    /// The key of the error of writing to an entity, or null. By default outputs, variables and timers may be written.
    virtual HRESULT RefuseTarget(const QORIBmDataEntity_var& target, const char*& refusal) const;

    QORBmeAstNode* BindAssignment(unsigned allowedTypes, Severity* severity, ZUVUnicodeString* message);
    /// `key` for an IO or a group IO that is no output, else null.
    static HRESULT RefuseUnlessOutput(const QORIBmDataEntity_var& io, const char* key, const char*& refusal);

private:
    HRESULT CheckAssignmentTyping(Severity* severity, ZUVUnicodeString* message);
};
