#pragma once

// What the syntax trees of the three languages share: children, walks, the debug dump and regeneration of the text.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

/// Where a tree is dumped.
class QORBM2_EXPORT QORBmeAstDumpOutput {
public:
    virtual ~QORBmeAstDumpOutput() = default;
    /// Writes one line on standard output. The root's line has indent 1.
    virtual void PrintLine(unsigned indent, const ZUVUnicodeString& text);
};

/// Is shown the nodes of a tree.
template <class Node>
class QORBmeNodeVisitor {
public:
    virtual void Visit(Node* node) = 0;
    virtual ~QORBmeNodeVisitor() = default;
};

/// Rewrites parts of a text while it is regenerated.
template <class Node>
class QORBmeNodeDecorator {
public:
    QORBmeNodeDecorator(bool wholeNodes, bool identifiers) : _wholeNodes(wholeNodes), _identifiers(identifiers) {}
    virtual ~QORBmeNodeDecorator() = default;

    virtual void Decorate(const Node* node, ZUVUnicodeString& text) = 0;

    /// Whether it is given the complete text of every node.
    bool DecoratesWholeNodes() const { return _wholeNodes; }
    /// Whether it is given each identifier, before indexes or an accessor follow.
    bool DecoratesIdentifiers() const { return _identifiers; }

private:
    bool _wholeNodes;
    bool _identifiers;
};

/// The text of a whole tree, and the bytes of it that are one node's.
struct QORBmeNodeLocation {
    ZUVUnicodeString text;
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// Collects the source text of a tree. Each node streams its own characters and its children into it. The children are
/// written after the node's call returns, from a list of what remains to be written, so that a deep tree takes no more
/// of the thread's stack than a flat one.
template <class Node>
class QORBmeSourceWriter {
public:
    explicit QORBmeSourceWriter(QORBmeNodeDecorator<Node>* decorator, const Node* sought = nullptr)
        : _decorator(decorator), _sought(sought) {}

    QORBmeSourceWriter& operator<<(std::string_view text) {
        Append(std::string(text));
        return *this;
    }

    QORBmeSourceWriter& operator<<(const Node& node) {
        if (_pieces) {
            _pieces->push_back({&node, {}});
        } else {
            Write(node);
        }
        return *this;
    }

    /// Writes the nodes with commas between them.
    QORBmeSourceWriter& operator<<(std::span<Node* const> nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) *this << (i == 0 ? "" : ",") << *nodes[i];
        return *this;
    }

    /// Writes the identifier of a node, which the decorator may replace.
    void WriteIdentifier(const Node& node, std::string_view identifier) {
        std::string text(identifier);
        if (_decorator && _decorator->DecoratesIdentifiers()) text = Decorated(node, std::move(text));
        Append(std::move(text));
    }

    ZUVUnicodeString TakeText() { return std::move(_text); }

    /// Nothing when the sought node was not written.
    std::optional<QORBmeNodeLocation> TakeLocation() {
        if (_location) _location->text = TakeText();
        return std::move(_location);
    }

private:
    /// A text, or a node to write in its place.
    struct Piece {
        const Node* node;
        std::string text;
    };
    /// A node being written: where its text begins, and what of it is still to come.
    struct Frame {
        const Node* node;
        std::size_t start;
        std::vector<Piece> pieces;
        std::size_t next = 0;
    };

    void Write(const Node& root) {
        std::vector<Frame> frames;
        const auto open = [&](const Node& node) {
            _pieces = &frames.emplace_back(Frame{&node, _text.size(), {}}).pieces;
            node.WriteSource(*this);
            _pieces = nullptr;
        };
        open(root);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.next == frame.pieces.size()) {
                Close(*frame.node, frame.start);
                frames.pop_back();
            } else if (Piece& piece = frame.pieces[frame.next++]; piece.node) {
                open(*piece.node);
            } else {
                _text += piece.text;
            }
        }
    }

    /// What a node writes before its first child goes out at once; the rest waits for the children before it.
    void Append(std::string text) {
        if (_pieces && !_pieces->empty()) {
            _pieces->push_back({nullptr, std::move(text)});
        } else {
            _text += text;
        }
    }

    void Close(const Node& node, std::size_t start) {
        if (_decorator && _decorator->DecoratesWholeNodes()) {
            _text.replace(start, std::string::npos, Decorated(node, _text.substr(start)));
        }
        if (&node == _sought) _location = {.offset = start, .length = _text.size() - start};
    }

    std::string Decorated(const Node& node, std::string text) {
        ZUVUnicodeString part = std::move(text);
        _decorator->Decorate(&node, part);
        return part.Bytes();
    }

    QORBmeNodeDecorator<Node>* _decorator;
    const Node* _sought;
    std::string _text;
    std::optional<QORBmeNodeLocation> _location;
    /// Those of the node whose `WriteSource` runs.
    std::vector<Piece>* _pieces = nullptr;
};

/// The base of a language's node class `Node`. Nodes belong to a parse result, a `Result`, never to their parent.
template <class Node, class Result>
class QORBmeSyntaxNode {
public:
    QORBmeSyntaxNode(const QORBmeSyntaxNode&) = delete;
    QORBmeSyntaxNode& operator=(const QORBmeSyntaxNode&) = delete;
    virtual ~QORBmeSyntaxNode() = default;

    /// The nodes that every walk reaches from this one, in source order.
    std::span<Node* const> Children() const { return _children; }
    /// The number of nodes on the longest path down from this one, itself included.
    int GetHeight() const { return _height; }

    /// Calls a function with this node and every node below it, depth first and parents first.
    void ForEachNode(auto&& function) {
        std::vector<Node*> pending{static_cast<Node*>(this)};
        while (!pending.empty()) {
            Node& node = *pending.back();
            pending.pop_back();
            function(node);
            pending.insert(pending.end(), node.Children().rbegin(), node.Children().rend());
        }
    }
    /// Shows the visitor the same nodes in the same order.
    void VisitNodes(QORBmeNodeVisitor<Node>& visitor) {
        ForEachNode([&](Node& node) { visitor.Visit(&node); });
    }

    /// The source text in its normal form.
    ZUVUnicodeString RegenerateExpression(QORBmeNodeDecorator<Node>* decorator = nullptr) const {
        return (QORBmeSourceWriter<Node>(decorator) << Self()).TakeText();
    }
    /// Where a node lies in this node's regenerated text; nothing when it is not part of it.
    std::optional<QORBmeNodeLocation> Locate(const Node& node) const {
        return (QORBmeSourceWriter<Node>(nullptr, &node) << Self()).TakeLocation();
    }
    /// Streams the node's characters and its children, in source order.
    virtual void WriteSource(QORBmeSourceWriter<Node>& out) const = 0;

    /// Prints one line for this node and for each below it.
    void Dump(QORBmeAstDumpOutput& out) const { Dump(0, out); }
    /// The same, this node's line being one step deeper than `indent`.
    void Dump(unsigned indent, QORBmeAstDumpOutput& out) const {
        std::vector<std::pair<const QORBmeSyntaxNode*, unsigned>> pending{{this, indent + 1}};
        while (!pending.empty()) {
            const auto [node, lineIndent] = pending.back();
            pending.pop_back();
            out.PrintLine(lineIndent, node->DumpLine());
            const std::span<Node* const> children = node->DumpedChildren();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                pending.emplace_back(*child, lineIndent + 1);
            }
        }
    }

    /// The result that the node was made for; null for a node that was made without one.
    Result* FindContext() const { return _context; }
    /// Whether the node belongs to whoever made it, and not to a parse result.
    bool IsTransient() const { return _transient; }

protected:
    QORBmeSyntaxNode() = default;

    /// The child must be complete.
    void AddChild(Node& child) {
        _children.push_back(&child);
        RiseAbove(child);
    }
    /// Counts a node that is written as a part of this one into its height.
    void RiseAbove(const Node& part) { _height = std::max(_height, part.GetHeight() + 1); }

    virtual ZUVUnicodeString DumpLine() const = 0;
    /// For a node that holds more than the walks reach.
    virtual std::span<Node* const> DumpedChildren() const { return Children(); }

private:
    template <class, class>
    friend class QORBmeParsingResultBase;

    const Node& Self() const { return static_cast<const Node&>(*this); }

    std::vector<Node*> _children;
    Result* _context = nullptr;
    int _height = 1;
    bool _transient = true;
};
