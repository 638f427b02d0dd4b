#pragma once

#include "host/base/ZUVMsgCatalog.h"
#include "language/QORBmeParsingBase.h"

/// An error in an array definition or a group definition, whose messages have the same form.
class QORBM2_EXPORT QORBmeDefinitionParsingError : public QORBmeParsingErrorBase {
public:
    /// Underlines a node in the text of its result's root.
    template <class Node>
    void SetErrorContext(const Node& node) {
        const Node* const root = node.FindContext() ? node.FindContext()->GetAst() : nullptr;
        if (root) SetContext(root->Locate(node));
    }

    /// The message for the user: a header, the text with its underline or caret, the explanation, and for a text
    /// that did not parse, or when the error asks for it, a reminder of the syntax.
    ZUVUnicodeString BuildNLSMessage() const {
        ZUVUnicodeString message = HeaderLine(_catalog) + "\n" + (HasContext() ? ContextLines() : CaretLines(' '));
        if (HasExplanation()) message = message + "\n" + ExplanationLine(_catalog);
        if (_withSyntaxReminder || GetKind() != Kind::Semantic)
            message = message + "\n" + ZUVMsgCatalog::BuildMessageOrKey(_catalog, "Syntax");
        return message;
    }

protected:
    QORBmeDefinitionParsingError(std::string_view catalog, ZUVUnicodeString lexeme, unsigned column,
                                 bool withSyntaxReminder)
        : QORBmeParsingErrorBase(std::move(lexeme), column),
          _catalog(catalog),
          _withSyntaxReminder(withSyntaxReminder) {}

private:
    std::string_view _catalog;
    bool _withSyntaxReminder;
};
