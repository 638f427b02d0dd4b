#pragma once

#include <memory>
#include <optional>

#include "QORBm2Export.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVBaseUnknown.h"
#include "language/QORBmeSyntaxNode.h"

class QORBmeAstChecker;
class QORBmeAstNode;
class QORBmeAstNodeAccessor;
class QORBmeAstNodeAssignment;
class QORBmeAstNodeControl;
class QORBmeAstNodeFunction;
class QORBmeAstNodeIndexes;
class QORBmeAstNodeInvert;
class QORBmeAstNodeVariable;
class QORBmeAstTypingConstraint;
class QORBmeAstTypingConstraintSet;
class QORBmeExpressionSemanticParameters;
class QORBmeExpressionTypeExtra;
class QORBmeMcaContext;
class QORBmeMcaGenerator;
class QORBmeParsingResult;
struct QORBmeAstType;
struct QORBmeMcaFragment;
struct QORBmeVariableDefinition;
ZUV_FORWARD(QORBmeExpressionParsingError);

enum class ENodeType {
    Variable = 0,
    Indexes = 1,
    Accessor = 2,
    Integer = 3,
    Double = 4,
    Boolean = 5,
    String = 6,
    Group = 7,
    BinaryExpression = 8,
    UnaryExpression = 9,
    IfExpression = 10,
    Function = 11,
    Assignment = 12,
    Record = 13,
    Parameters = 14,
    Array = 15,
    Invert = 16,
    Control = 17,
};

enum class EBinaryExpressionType {
    Equal = 0,
    Power = 1,
    NotEqual = 2,
    Lower = 3,
    LowerOrEqual = 4,
    Greater = 5,
    GreaterOrEqual = 6,
    Plus = 7,
    Minus = 8,
    Multiply = 9,
    Divide = 10,
    Mod = 11,
    And = 12,
    Or = 13,
    Xor = 14,
    Concatenate = 15,
    BitwiseAnd = 16,
    BitwiseOr = 17,
    BitwiseXor = 18,
    ShiftLeft = 19,
    ShiftRight = 20,
    CaseBetween = 21,
};

/// From a name to the front object, borrowed, of the data entity that it stands for.
using QORBmeIdentifierMap = ZUVOmxBaseMap<ZUVUnicodeString, ZUVBaseUnknown*>;
/// From the front object, borrowed, of a data entity to the nodes that name it.
using QORBmeEntityNodesMap = ZUVOmxBaseMap<ZUVBaseUnknown*, ZUVOmxOrderedOSet<QORBmeAstNode*>>;

using QORBmeAstNodeVisitor = QORBmeNodeVisitor<QORBmeAstNode>;
using QORBmeAstDecorator = QORBmeNodeDecorator<QORBmeAstNode>;
/// The root of a transient tree. It refers to parsed nodes, so it is of no use once their results are gone.
using QORBmeTransientTree = std::unique_ptr<QORBmeAstNode>;

/// A node of a control-flow expression. A type is a mask of expression types; an array's shape is its type extra.
class QORBM2_EXPORT QORBmeAstNode : public QORBmeSyntaxNode<QORBmeAstNode, QORBmeParsingResult> {
public:
    ENodeType GetNodeType() const { return _nodeType; }
    /// The result that the node was made for, which must exist.
    QORBmeParsingResult& GetContext() const;
    /// Appends the name of each variable, in order of appearance, unless the list holds it already.
    void GetIdentifiers(ZUVListValZUVUnicodeString& names);

    /// Checks the node and answers its type and, if asked, its shape. E_FAIL and an error when the text is at fault.
    virtual HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                                     QORBmeExpressionTypeExtra** extra, QORBmeExpressionParsingError_var& error) const;
    /// Whether that check writes the shape that is asked for. Some kinds never do, and leave the caller's as it was.
    virtual bool WritesExtra() const;
    /// The Modelica text of a valid node; empty, after a soft assertion, when there can be none.
    ZUVUnicodeString GenerateModelicaExpression(const QORBmeExpressionSemanticParameters& params,
                                                QORBmeMcaContext& context) const;
    /// The same, converted to a string at simulation time.
    ZUVUnicodeString GenerateModelicaExpressionAndCastToString(const QORBmeExpressionSemanticParameters& params,
                                                               QORBmeMcaContext& context) const;

    /// Whether the node is a range or a leading comparator, which only a case value may be.
    virtual bool IsCaseSpecificInstruction() const;
    /// The condition, as source text, that `tested` matches these case values. For records, arrays and case forms.
    virtual ZUVUnicodeString GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested) const;
    /// The same condition in Modelica, as is `tested`; empty, after a soft assertion, when there can be none.
    ZUVUnicodeString GenerateModelicaCaseCondition(const ZUVUnicodeString& tested,
                                                   const QORBmeExpressionSemanticParameters& params,
                                                   QORBmeMcaContext& context) const;

    /// The item of a record that has exactly one; else null.
    virtual QORBmeAstNode* GetUniqRecordItem() const;
    /// The first item of a record; else null.
    virtual QORBmeAstNode* GetFirstRecordItem() const;

    /// The value of a numeric literal, negated or not; nothing for other nodes and for a real that no `double` holds.
    virtual std::optional<double> GetNumericValue() const;
    /// Whether the node has such a value. The value is -1 otherwise.
    bool IsADoubleValue(double& value) const;
    /// Whether the node is an integer literal, negated or not, that an `int` can hold. The value is 0 otherwise.
    bool IsAnIntegerValue(int& value) const;
    /// Whether the node is a literal, negated or not, and then of which type.
    virtual bool IsALiteralValue(unsigned& type) const;
    /// Whether the node is a minus sign before a numeric literal, and then of which type.
    virtual bool IsANegativeValue(unsigned& type) const;
    /// Whether the node is a numeric literal of value zero, and then of which type. The type is 0 otherwise.
    bool IsAZeroValue(unsigned& type) const;
    /// Whether the node is a variable, and then its bare name and those of its parts that are asked for.
    virtual bool IsAVariable(ZUVUnicodeString* name = nullptr, QORBmeAstNode** indexes = nullptr,
                             QORBmeAstNodeAccessor** accessor = nullptr,
                             QORBmeAstNode** accessorIndexes = nullptr) const;
    /// Whether the node is a variable without indexes or accessor, and then its bare name.
    virtual bool IsASimpleVariable(ZUVUnicodeString* name = nullptr) const;

    // Bindings put the single item of a record into the role that it plays. They answer null for any other node, and
    // null and an error for a record of several items.

    /// item := the item of the record `value`
    virtual QORBmeTransientTree BindAssignmentTransientNodeOrSemanticError(unsigned allowedTypes, QORBmeAstNode* value,
                                                                           QORBmeExpressionParsingError_var& error);
    /// item := its own inverse
    virtual QORBmeTransientTree BindInvertAssignmentTransientNodeOrSemanticError(
        unsigned allowedTypes, QORBmeExpressionParsingError_var& error);
    /// item := the control of a timer
    virtual QORBmeTransientTree BindControlTransientNodeOrSemanticError(unsigned allowedTypes,
                                                                        QORBmeExpressionParsingError_var& error);
    /// name := item, or item := name. With a fake type other than 0, the name needs no declaration.
    virtual QORBmeTransientTree BindAssignmentTransientNodesOrSemanticError(const ZUVUnicodeString& name,
                                                                            QORBmeExpressionParsingError_var& error,
                                                                            bool variableOnLeft, unsigned fakeType);
    /// The two sides of a bound assignment; E_FAIL for any other node.
    virtual HRESULT ReadAssignmentTransientNodes(QORBmeAstNode*& left, QORBmeAstNode*& right) const;
    /// Whether the node is a bound assignment to the variable of that name.
    virtual bool IsAssignmentTransientNodes(const ZUVUnicodeString& name) const;
    /// true = item
    virtual QORBmeTransientTree BindBooleanConditionTransientNodesOrSemanticError(
        QORBmeExpressionParsingError_var& error);
    /// true = (name, comparator, item)
    virtual QORBmeTransientTree BindBooleanComparisonTransientNodesOrSemanticError(
        const ZUVUnicodeString& name, EBinaryExpressionType comparator, QORBmeExpressionParsingError_var& error);
    /// Whether the node is what that binding builds for this name and comparator.
    virtual bool IsBooleanComparisonTransientNodes(const ZUVUnicodeString& name,
                                                   EBinaryExpressionType comparator) const;
    /// A tree through which type inference finds the members of a group IO to be Boolean.
    static QORBmeTransientTree BindTransientGroupIONodes(const ZUVListValZUVUnicodeString& names);

    /// Adds the constraints of this tree to a set; `reset` tells that it cannot be typed and has added none.
    /// Not for a record, only for its item or a tree bound to it.
    void ComputeTypingConstraints(QORBmeAstTypingConstraintSet& set, bool& reset);
    /// The constraint that a variable joined in the current typing pass; null for other nodes.
    virtual QORBmeAstTypingConstraint* GetTypingConstraint() const;
    virtual void SetTypingConstraint(QORBmeAstTypingConstraint& constraint);
    virtual void UnsetTypingConstraint();
    /// The definition that a bound variable carries in place of a declaration; else null.
    virtual const QORBmeVariableDefinition* GetFakeNodeDefinition() const;

    /// Records this variable as a use of the data entity.
    virtual void FillMapFromVARToNODES(const ZUVBaseUnknown_var& entity, QORBmeEntityNodesMap& uses);
    /// Records every variable of the tree as a use of the data entity that its name stands for.
    virtual void FillMapFromVARToNODES(const QORBmeIdentifierMap& entities, QORBmeEntityNodesMap& uses);

    // Downcasts: null for a node of another class.
    const QORBmeAstNodeAssignment* IsAssignmentNode() const;
    const QORBmeAstNodeInvert* IsInvertNode() const;
    const QORBmeAstNodeControl* IsControlNode() const;
    const QORBmeAstNodeIndexes* IsIndexesNode() const;
    const QORBmeAstNodeVariable* IsVariableNode() const;
    const QORBmeAstNodeAccessor* IsAccessorNode() const;
    const QORBmeAstNodeFunction* IsFunctionNode() const;

    /// What the passes over the tree below this node, the node included, take of the thread's stack at most, in bytes.
    std::size_t GetStackDepth() const;

protected:
    /// `convertsToStrings`: whether the node's generation may convert the values of its parts to strings, which takes
    /// more of the stack where they recurse.
    explicit QORBmeAstNode(ENodeType nodeType, bool convertsToStrings = false);

    // These count the part's stack depth into the node's, beside its height.
    void AddChild(QORBmeAstNode& child);
    void RiseAbove(const QORBmeAstNode& part);

private:
    friend QORBmeAstChecker;
    friend QORBmeAstTypingConstraintSet;
    friend QORBmeMcaGenerator;

    // Each node's share in the passes over a tree. It reaches its children through the pass. A pass must not be
    // run on a node that has no share in it.

    /// Adds the names that the node itself holds.
    virtual void AddOwnIdentifiers(ZUVOmxOrderedOSet<ZUVUnicodeString>& names) const;
    /// The node's type; nothing once the checker holds an error.
    virtual std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const;
    /// `parent` is the constraint on the node's own value.
    virtual void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set);
    virtual QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const;
    virtual ZUVUnicodeString GenerateCaseCondition(const ZUVUnicodeString& tested, QORBmeMcaGenerator& generator) const;

    void CountStackAbove(const QORBmeAstNode& part);

    ENodeType _nodeType;
    bool _convertsToStrings;
    /// The stack depths of the semantic check and of the Modelica generation, which take most for their height.
    std::size_t _checkDepth;
    std::size_t _generationDepth;
};
