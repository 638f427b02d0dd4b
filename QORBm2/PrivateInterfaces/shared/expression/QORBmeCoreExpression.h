#pragma once

#include "diagnostics/QORBmFailure.h"
#include "language/QORBmeExpressionParsing.h"
#include "shared/expression/QORBmeCoreExpressionAdapter.h"

struct ZUVSpecAttrKeyDescriptor;

/// The outcome of parsing one text: nothing for an empty text, else a tree or an error.
class QORBmeParsedText {
public:
    static QORBmeParsedText OfExpression(const ZUVUnicodeString& text);
    static QORBmeParsedText OfCaseValues(const ZUVUnicodeString& text);

    QORBmeAstNode* Root() const { return _result && !_error ? _result->GetAst() : nullptr; }
    QORBmeExpressionParsingError* Error() const { return _error.Get(); }

private:
    template <class Launcher, class Result>
    static QORBmeParsedText ParseWith(const ZUVUnicodeString& text);

    ZUVHandle<QORBmeParsingResult> _result;
    QORBmeExpressionParsingError_var _error;
};

/// The text of a tree with variables renamed; nothing when there is no tree or it holds none of the names.
std::optional<ZUVUnicodeString> RegenerateRenamed(const QORBmeAstNode* root, const QORBmeRenameMap& newNames);

/// The transient tree that puts a parsed text into the role that it plays. It must go before the parse does.
class QORBmeTypedNode {
public:
    QORBmeAstNode* Get() const { return _tree.get(); }
    void Drop() { _tree.reset(); }

    /// Keeps and answers the tree of `bind(QORBmeExpressionParsingError_var&)`, or tells why there is none.
    QORBmeAstNode* Bind(Severity* severity, ZUVUnicodeString* message, auto&& bind) {
        QORBmeExpressionParsingError_var error;
        _tree = bind(error);
        if (error) Report(*error, severity, message);
        return Get();
    }

private:
    void Report(const QORBmeExpressionParsingError& error, Severity* severity, ZUVUnicodeString* message) const;

    QORBmeTransientTree _tree;
};

/// How an expression reads and writes a text that lies behind its owner's interface.
struct QORBmeOwnerText {
    HRESULT (*get)(const ZUVBaseUnknown_var& owner, ZUVUnicodeString& text);
    HRESULT (*set)(const ZUVBaseUnknown_var& owner, const ZUVUnicodeString& text);
};

/// Calls a text operation of the owner; any success is S_OK.
template <class Interface, class Text>
HRESULT CallOwner(const ZUVBaseUnknown_var& owner, HRESULT (Interface::*operation)(Text&),
                  std::type_identity_t<Text>& text) {
    const ZUVHandle<Interface> typedOwner = owner;
    QOR_EXPECT(typedOwner);
    QOR_TRY((typedOwner.Get()->*operation)(text));
    return S_OK;
}

/// The text of a getter and a setter: `kOwnerText<&QORIBmeCoreWait::GetCondition, &QORIBmeCoreWait::SetCondition>`.
/// Invalidating the expression is the setter's business.
template <auto Getter, auto Setter>
inline constexpr QORBmeOwnerText kOwnerText{
    [](const ZUVBaseUnknown_var& owner, ZUVUnicodeString& text) { return CallOwner(owner, Getter, text); },
    [](const ZUVBaseUnknown_var& owner, const ZUVUnicodeString& text) { return CallOwner(owner, Setter, text); },
};

/// An expression of one text. A class says where the text lies and, in `CheckDefinition`, which role it plays.
class QORBmeCoreExpression : public QORBmeCoreExpressionAdapter {
public:
    using QORBmeCoreExpressionAdapter::QORBmeCoreExpressionAdapter;

    QORBmeAstNode* GetParsingResult() override;
    QORBmeExpressionParsingError* GetParsingError() override;
    /// Reports the parse error, else why there is no typed node, else what `CheckTypedNode` finds.
    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) override;
    HRESULT RenameIdentifiers(const QORBmeRenameMap& newNames) override;
    void Invalidate() override;

    /// S_FALSE when the text was parsed already.
    HRESULT Parse();
    virtual HRESULT GetText(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetText(const ZUVUnicodeString& text) = 0;

protected:
    /// By default, the text as a control-flow expression.
    virtual HRESULT ParseText(QORBmeParsedText& parsed);
    /// Whether an empty text is no problem.
    virtual bool IsOptional() const { return false; }
    /// By default, validates the node with all its names resolved.
    virtual HRESULT CheckTypedNode(QORBmeAstNode& node, Severity* severity, ZUVUnicodeString* message);

    QORBmeTypedNode& TypedNode() { return _typedNode; }

private:
    std::optional<QORBmeParsedText> _parsed;
    QORBmeTypedNode _typedNode;
};

/// An expression whose text is an attribute of the owner's feature.
class QORBmeCoreExpressionAdapterForAttrKey : public QORBmeCoreExpression {
public:
    QORBmeCoreExpressionAdapterForAttrKey(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key)
        : QORBmeCoreExpression(owner), _key(key) {}

    HRESULT GetText(ZUVUnicodeString& text) override;
    HRESULT SetText(const ZUVUnicodeString& text) override;

private:
    ZUVSpecAttrKeyDescriptor& _key;
};

/// The role of a text that is checked as the value assigned to a variable which no scope declares.
struct QORBmeFakeAssignment {
    QORBmeOwnerText text;
    const char* variable;
    unsigned type;
    const char* undefinedKey = nullptr;  ///< The error of an empty text; without one the text is optional.
    const char* literalKey = nullptr;    ///< The error of a negative literal; without one any literal will do.
    bool refusesZero = false;            ///< Whether a literal zero is that error too.
};

/// An expression that plays such a role.
class QORBmeCoreExpressionAdapterForFakeAssignment : public QORBmeCoreExpression {
public:
    /// The role is a constant of the class.
    QORBmeCoreExpressionAdapterForFakeAssignment(const ZUVBaseUnknown_var& owner, const QORBmeFakeAssignment& role)
        : QORBmeCoreExpression(owner), _role(role) {}

    HRESULT ListReferencedEntities(QORBmeAstNode* node, QORBmeEntityNodesMap& uses, bool untypedOnly) override;
    QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) override;
    HRESULT GetText(ZUVUnicodeString& text) override { return _role.text.get(Owner(), text); }
    HRESULT SetText(const ZUVUnicodeString& text) override { return _role.text.set(Owner(), text); }

private:
    bool IsOptional() const override { return !_role.undefinedKey; }
    HRESULT CheckTypedNode(QORBmeAstNode& node, Severity* severity, ZUVUnicodeString* message) override;

    const QORBmeFakeAssignment& _role;
};

/// The class of the expressions that play one role.
template <const QORBmeFakeAssignment& Role>
class FakeAssignmentExpression final : public QORBmeCoreExpressionAdapterForFakeAssignment {
public:
    explicit FakeAssignmentExpression(const ZUVBaseUnknown_var& owner)
        : QORBmeCoreExpressionAdapterForFakeAssignment(owner, Role) {}
};
