#pragma once

// The error, the result and the launcher that each of the three languages derives its own from.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "QORBm2Export.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVBaseUnknown.h"
#include "language/QORBmeSyntaxNode.h"

/// What is wrong with a text, and where.
class QORBM2_EXPORT QORBmeParsingErrorBase : public ZUVBaseUnknown {
public:
    enum class Kind { None = 0, Lexical = 1, Syntax = 2, Semantic = 3 };

    /// The column counts from 1.
    QORBmeParsingErrorBase(ZUVUnicodeString lexeme, unsigned column);

    void SetLexicalErrorId(std::string_view key);
    void SetSyntaxErrorId(std::string_view key);
    /// A null key raises the soft assertion and leaves the error as it was.
    void SetSemanticErrorId(const char* key, std::vector<ZUVUnicodeString> arguments = {});
    /// As above; a view of no text at all counts as a null key.
    void SetSemanticErrorId(std::string_view key, std::vector<ZUVUnicodeString> arguments = {});
    /// The text that the column refers to.
    void SetExpression(const ZUVUnicodeString& text) { _expression = text; }

    Kind GetKind() const { return _kind; }
    /// The message key.
    const ZUVString& GetErrorId() const { return _key; }
    const std::vector<ZUVUnicodeString>& GetArguments() const { return _arguments; }
    const ZUVUnicodeString& GetLexeme() const { return _lexeme; }
    unsigned GetColumn() const { return _column; }
    const ZUVUnicodeString& GetExpression() const { return _expression; }

protected:
    /// Keeps the whole text and underlines one node in it. Without a location, drops both.
    void SetContext(const std::optional<QORBmeNodeLocation>& location);
    bool HasContext() const { return !_contextUnderline.empty(); }

    // The lines that messages are made of. None ends in a line break.

    /// Names the kind, the column and the lexeme.
    ZUVUnicodeString HeaderLine(std::string_view catalog) const;
    /// The expression, and under it a caret at the column.
    ZUVUnicodeString CaretLines(char filler) const;
    /// The whole text, and under it the underline.
    ZUVUnicodeString ContextLines() const;
    /// Whether the key has a message of its own, which that of a lexical error has not.
    bool HasExplanation() const { return _kind == Kind::Syntax || _kind == Kind::Semantic; }
    /// The message of the key.
    ZUVUnicodeString ExplanationLine(std::string_view catalog) const;

private:
    Kind _kind = Kind::None;
    ZUVString _key;
    std::vector<ZUVUnicodeString> _arguments;
    ZUVUnicodeString _lexeme;
    unsigned _column;
    ZUVUnicodeString _expression;
    ZUVUnicodeString _contextExpression;
    ZUVUnicodeString _contextUnderline;
};

/// Owns the nodes of one parse. `Result` is the class that derives from it.
template <class Node, class Result>
class QORBmeParsingResultBase : public ZUVBaseUnknown {
public:
    QORBmeParsingResultBase() = default;
    QORBmeParsingResultBase(const QORBmeParsingResultBase&) = delete;
    QORBmeParsingResultBase& operator=(const QORBmeParsingResultBase&) = delete;

    /// The root, or null. A failed parse can leave a root too: go by the code that the launcher answers.
    Node* GetAst() const { return _root; }

    /// The text in its normal form; E_UNEXPECTED without a root.
    HRESULT RegenerateExpression(ZUVUnicodeString& text) const {
        QOR_EXPECT(_root);
        text = _root->RegenerateExpression();
        return S_OK;
    }

    /// Prints the tree, if there is one, on standard output.
    void DumpAst() const {
        QORBmeAstDumpOutput out;
        if (_root) _root->Dump(out);
    }

    /// Makes a node that lives as long as this result.
    template <class T, class... Arguments>
    T* MakeNode(Arguments&&... arguments) {
        std::unique_ptr<T> node = MakeTransientNode<T>(std::forward<Arguments>(arguments)...);
        node->_transient = false;
        return static_cast<T*>(_nodes.emplace_back(std::move(node)).get());
    }

    /// Makes a node that belongs to the caller and must not outlive this result.
    template <class T, class... Arguments>
    std::unique_ptr<T> MakeTransientNode(Arguments&&... arguments) {
        auto node = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        node->_context = static_cast<Result*>(this);
        return node;
    }

    /// For the parser: names the root among this result's nodes.
    void DeclareRoot(Node* root) { _root = root; }

private:
    std::vector<std::unique_ptr<Node>> _nodes;
    Node* _root = nullptr;
};

/// Holds a text from `Init` until it is parsed.
class QORBM2_EXPORT QORBmeParsingLauncherBase {
public:
    /// Keeps a copy of the text, up to its first zero byte. Always S_OK.
    HRESULT Init(const ZUVUnicodeString& text);

protected:
    /// The text given to `Init`, which a parse takes over: the launcher then holds an empty one.
    ZUVUnicodeString& PendingText() { return _text; }

private:
    ZUVUnicodeString _text;
};
