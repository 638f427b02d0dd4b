#pragma once

#include "language/QORBmeAstNode.h"
#include "language/QORBmeNamingServices.h"

/// From an old name to the new one.
using QORBmeRenameMap = ZUVOmxBaseMap<ZUVUnicodeString, ZUVUnicodeString>;

/// Renames variables while a text of `Node`'s language is regenerated.
template <class Node>
class QORBmeReplaceDecorator : public QORBmeNodeDecorator<Node> {
public:
    /// The map must outlive the decorator.
    explicit QORBmeReplaceDecorator(const QORBmeRenameMap& newNames)
        : QORBmeNodeDecorator<Node>(/*wholeNodes=*/false, /*identifiers=*/true), _newNames(newNames) {}

    /// Whether a name has been replaced. A new name that no expression can hold never replaces one.
    bool HasChanged() const { return _changed; }

protected:
    /// Replaces the identifier `text` of the variable called `name`, if that has a new name.
    void Rename(const ZUVUnicodeString& name, ZUVUnicodeString& text) {
        const ZUVUnicodeString* const newName = _newNames.Find(name);
        if (newName && QORBmeNamingServices::WriteExpressionName(*newName, text)) _changed = true;
    }

private:
    const QORBmeRenameMap& _newNames;
    bool _changed = false;
};

/// Renames the variables of a control-flow expression.
class QORBM2_EXPORT QORBmeAstReplaceDecorator : public QORBmeReplaceDecorator<QORBmeAstNode> {
public:
    using QORBmeReplaceDecorator::QORBmeReplaceDecorator;

    void Decorate(const QORBmeAstNode* node, ZUVUnicodeString& text) override;
};
