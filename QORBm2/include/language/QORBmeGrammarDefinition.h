#pragma once

// The entries of the grammar catalog. Each is a view of one row of the catalog's table, and never changes.

#include <optional>
#include <span>

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

class QORBmeAccessorDefinition;
class QORBmeAccessorFunctionDefinition;
class QORBmeAccessorItemDefinition;
class QORBmeAstNode;
class QORBmeExpressionDefinition;
class QORBmeExpressionTypeExtra;
class QORBmeFunctionDefinition;
class QORBmeOperatorDefinition;
ZUV_FORWARD(QORBmeGrammarDefinition);

namespace GrammarTable {
struct Label;
struct Operator;
struct Expression;
struct Function;
struct ItemAccessor;
struct FunctionAccessor;
}  // namespace GrammarTable

/// Something that the expression language offers, with the texts that present it to users.
class QORBM2_EXPORT QORBmeGrammarDefinition : public ZUVBaseUnknown {
public:
    enum class Type { Function = 0, Operator = 1, Expression = 2, Accessor = 3 };

    virtual Type GetType() const = 0;
    virtual const QORBmeExpressionDefinition* IsExpression() const { return nullptr; }
    virtual const QORBmeFunctionDefinition* IsFunction() const { return nullptr; }
    virtual const QORBmeOperatorDefinition* IsOperator() const { return nullptr; }
    virtual const QORBmeAccessorDefinition* IsAccessor() const { return nullptr; }
    virtual const QORBmeAccessorItemDefinition* IsItemAccessor() const { return nullptr; }
    virtual const QORBmeAccessorFunctionDefinition* IsFunctionAccessor() const { return nullptr; }

    /// What users write.
    const ZUVString& GetSymbol() const { return _symbol; }
    /// The category, such as "Mathematical"; its key when it has no text.
    const ZUVUnicodeString& GetNLSKind() const;
    /// The kind of entry, such as "Function".
    const ZUVUnicodeString& GetNLSType() const;
    /// The description; its key when it has no text.
    const ZUVUnicodeString& GetNLSDescription() const;
    /// Whether there is a text to insert after an operand, such as ".x", and then that text.
    virtual bool InsertedExpressionProvided(ZUVUnicodeString&) const { return false; }

protected:
    QORBmeGrammarDefinition(const GrammarTable::Label& label, const char* typeKey);

private:
    ZUVString _symbol;
    ZUVString _kindKey;
    ZUVString _typeKey;
    ZUVString _descriptionKey;
    mutable std::optional<ZUVUnicodeString> _kind;
    mutable std::optional<ZUVUnicodeString> _type;
    mutable std::optional<ZUVUnicodeString> _description;
};

/// An operator. It is listed for display only: the parser knows it by itself.
class QORBM2_EXPORT QORBmeOperatorDefinition final : public QORBmeGrammarDefinition {
public:
    explicit QORBmeOperatorDefinition(const GrammarTable::Operator& row);

    Type GetType() const override { return Type::Operator; }
    const QORBmeOperatorDefinition* IsOperator() const override { return this; }
};

/// A form of expression, listed for display only.
class QORBM2_EXPORT QORBmeExpressionDefinition final : public QORBmeGrammarDefinition {
public:
    explicit QORBmeExpressionDefinition(const GrammarTable::Expression& row);

    Type GetType() const override { return Type::Expression; }
    const QORBmeExpressionDefinition* IsExpression() const override { return this; }
};

/// A built-in function. Arguments are numbered from 1.
class QORBM2_EXPORT QORBmeFunctionDefinition : public QORBmeGrammarDefinition {
public:
    explicit QORBmeFunctionDefinition(const GrammarTable::Function& row);

    Type GetType() const override { return Type::Function; }
    const QORBmeFunctionDefinition* IsFunction() const override { return this; }

    /// The types that one of the arguments 1 to 6 may have.
    unsigned GetArgAuthorizedTypes(int argNumber) const;
    virtual bool IsArgExclusivelyLiteral(int /*argNumber*/) const { return false; }
    virtual int GetMinimalArgNumber() const;
    virtual bool IsValidArgNumber(int count) const;
    /// The valid numbers of arguments, for messages.
    virtual ZUVUnicodeString GetExpectedArgNumbers() const;
    /// Whether type inference gives the argument and the result one constraint.
    virtual bool IsArgSharingContraintsWithReturnValue(int /*argNumber*/) const { return false; }

    /// 0 when the type depends on the arguments.
    unsigned GetPredefinedReturnType() const;
    /// The type that depends on the arguments, for a call whose arguments passed their checks. Only "fill" reads
    /// `argExtras` and `arguments`, the node of the argument list.
    virtual void EvaluateReturnType(std::span<const unsigned> argTypes,
                                    std::span<QORBmeExpressionTypeExtra* const> argExtras,
                                    const QORBmeAstNode* arguments, unsigned& type,
                                    QORBmeExpressionTypeExtra** extra) const;

    /// The function that generated Modelica calls; empty when the call has a form of its own.
    const ZUVString& GetMcaIdentifier() const { return _mcaIdentifier; }
    bool IsNecessaryToDeclareCFunction() const;
    /// Whether the generated call takes the owner of the expression as an extra first argument.
    bool IsParamNodeContextRequested() const;

private:
    int CountArguments() const;

    const GrammarTable::Function& _row;
    ZUVString _mcaIdentifier;
};

/// What follows a structured value after a dot.
class QORBM2_EXPORT QORBmeAccessorDefinition : public QORBmeGrammarDefinition {
public:
    Type GetType() const override { return Type::Accessor; }
    const QORBmeAccessorDefinition* IsAccessor() const override { return this; }
    bool InsertedExpressionProvided(ZUVUnicodeString& text) const override;

protected:
    QORBmeAccessorDefinition(const char* symbol, const char* suffix, const char* typeKey);

private:
    ZUVUnicodeString _insertedText;
};

/// A data member or a property of a structured value.
class QORBM2_EXPORT QORBmeAccessorItemDefinition final : public QORBmeAccessorDefinition {
public:
    enum class Type { DataMember = 0, Property = 1 };

    /// As an expected index count: any.
    static constexpr int kAnyIndexCount = -1;

    explicit QORBmeAccessorItemDefinition(const GrammarTable::ItemAccessor& row);

    const QORBmeAccessorItemDefinition* IsItemAccessor() const override { return this; }

    Type GetItemType() const;
    /// The number, from 1, of its first item in a value of the structure; -1 for a property.
    int GetItemFirstPos() const;
    /// The types of the values that have it.
    unsigned GetItemCompatibleBaseTypes() const;
    /// Its type, or that of its items when it is an array.
    unsigned GetItemExpressionBaseType() const;
    int GetItemExpressionExpectedIndexCount() const;
    /// Null when it is no array.
    QORBmeExpressionTypeExtra* GetItemExpressionTypeExtra() const { return _extra; }
    HRESULT GetItemExpressionTypes(unsigned& type, QORBmeExpressionTypeExtra** extra) const;
    /// How generated Modelica names it to the simulation runtime; valid in this process only.
    const ZUVUnicodeString& GetMcaKEY() const { return _mcaKey; }

private:
    const GrammarTable::ItemAccessor& _row;
    QORBmeExpressionTypeExtra* _extra;
    ZUVUnicodeString _mcaKey;
};

/// An operation without arguments on a structured value.
class QORBM2_EXPORT QORBmeAccessorFunctionDefinition final : public QORBmeAccessorDefinition {
public:
    explicit QORBmeAccessorFunctionDefinition(const GrammarTable::FunctionAccessor& row);

    const QORBmeAccessorFunctionDefinition* IsFunctionAccessor() const override { return this; }

    bool IsValidArgNumber(int count) const { return count == 0; }
    /// The valid numbers of arguments, for messages.
    ZUVUnicodeString GetExpectedArgNumbers() const { return "0"; }
    /// The types of the values that have it.
    unsigned GetFunctionCompatibleBaseTypes() const;
    unsigned GetFunctionReturnedBaseType() const;
    /// Null: none of them returns an array.
    QORBmeExpressionTypeExtra* GetFunctionReturnedTypeExtra() const { return nullptr; }
    HRESULT GetFunctionReturnedTypes(unsigned& type, QORBmeExpressionTypeExtra** extra) const;

    /// The function that generated Modelica calls.
    const ZUVString& GetMcaIdentifier() const { return _mcaIdentifier; }
    bool IsNecessaryToDeclareCFunction() const;
    /// Whether the generated call takes the owner of the expression as an extra first argument.
    bool IsParamNodeContextRequested() const;

private:
    const GrammarTable::FunctionAccessor& _row;
    ZUVString _mcaIdentifier;
};
