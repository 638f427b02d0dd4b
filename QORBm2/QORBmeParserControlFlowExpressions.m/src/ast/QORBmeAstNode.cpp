/*
 * Provides the behaviour common to all expression nodes: the entry points for checking and
 * generation, defaults for what a kind of node does not support, and an estimate of the stack that
 * recursive walks need. The entry points create a checker or a generator, start the walk at this
 * node and turn its outcome into a result code or a text. The stack estimate grows as parts are
 * attached, so it can be read without walking the tree. Defaults answer "no" or null where a
 * question is harmless, and stop the program where a pass should not have reached the node.
 */
#include "language/QORBmeAstNode.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "ast/QORBmeAstLiteralNodes.h"
#include "ast/QORBmeAstNodeAssignment.h"
#include "ast/QORBmeAstNodeFunction.h"
#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeAstNodeAccessor.h"
#include "language/QORBmeAstNodeVariable.h"
#include "language/QORBmeParseState.h"

using namespace ExpressionType;

namespace {

// Being noreturn, it lets functions with a result consist of this call alone.
[[noreturn]] void FailUnsupportedPass() { ZUVFatalError("AssertionFailed:0", __FILE__, __LINE__); }

/// What a node's own frames take of the stack in the two costliest passes, with a margin: those of a parent that holds
/// several kinds of node, with their lists, such as a call with its arguments or a variable with its indexes. A list
/// takes nothing of its own, as its parent walks it.
struct StackShare {
    std::size_t check;
    std::size_t generation;
};

// Measured on deep nestings with g++ -O2 on x86-64, in bytes a level, check / generation, the larger of what Linux
// and Windows x64 take (Windows every time): a group 64 / 64, a prefix operator 112 / 192, an operator 176 / 224, an
// array 191 / 160, an if-expression 208 / 192, a call 208 / 256, a variable with its indexes 304 / 320. Other builds
// scale them by `kStackFrameScale` hundredths.
constexpr StackShare kReleaseShares[] = {
    {336, 352},  // Variable, with its indexes
    {0, 0},      // Indexes
    {336, 352},  // Accessor, with its indexes or arguments
    {64, 64},    // Integer
    {64, 64},    // Double
    {64, 64},    // Boolean
    {64, 64},    // String
    {72, 72},    // Group
    {200, 248},  // BinaryExpression
    {128, 216},  // UnaryExpression
    {232, 216},  // IfExpression
    {232, 288},  // Function, with its arguments
    {448, 448},  // Assignment
    {448, 448},  // Record
    {0, 0},      // Parameters
    {216, 184},  // Array
    {448, 448},  // Invert
    {448, 448},  // Control
};

/// What the conversion of a part's value to a string adds to the generation, in bytes a level: 128 on Linux, 144 on
/// Windows x64.
constexpr std::size_t kConversionShare = 160;

/// A share as this build's frames take it.
constexpr std::size_t Scaled(std::size_t share) { return share * kStackFrameScale / 100; }

const StackShare& ShareOf(ENodeType type) {
    // The table is indexed by the node type, so its rows must be in the order of the enumeration.
    // This assertion notices a missing or surplus row, but not two rows that are swapped.
    static_assert(std::size(kReleaseShares) == static_cast<std::size_t>(ENodeType::Control) + 1);
    return kReleaseShares[static_cast<int>(type)];
}

}  // namespace

// A new node counts only its own share. The cost of string conversion is left out here, as it
// concerns the value of a part and is added when a part is attached.
QORBmeAstNode::QORBmeAstNode(ENodeType nodeType, bool convertsToStrings)
    : _nodeType(nodeType),
      _convertsToStrings(convertsToStrings),
      _checkDepth(Scaled(ShareOf(nodeType).check)),
      _generationDepth(Scaled(ShareOf(nodeType).generation)) {}

void QORBmeAstNode::AddChild(QORBmeAstNode& child) {
    QORBmeSyntaxNode::AddChild(child);
    // Needed on top of the base call, which does not know about the stack shares; RiseAbove does
    // the same for a part that is not added through AddChild.
    CountStackAbove(child);
}

void QORBmeAstNode::RiseAbove(const QORBmeAstNode& part) {
    QORBmeSyntaxNode::RiseAbove(part);
    CountStackAbove(part);
}

// Adds this node's share to the depth of the part, and keeps the maximum because sibling parts are
// walked one after the other. At a scale of 100, an integer (64) in a group (72) needs 136 for the
// check, and an operator (200) above that needs 336. The part's depth is read at this moment, so
// what the part gains later does not reach this node by itself; build from the leaves up.
void QORBmeAstNode::CountStackAbove(const QORBmeAstNode& part) {
    const StackShare& share = ShareOf(_nodeType);
    _checkDepth = std::max(_checkDepth, part._checkDepth + Scaled(share.check));
    // A parent that converts its parts pays for it at each level: an operator costs 248 + 160 =
    // 408 instead of 248.
    const std::size_t generation = share.generation + (_convertsToStrings ? kConversionShare : 0);
    _generationDepth = std::max(_generationDepth, part._generationDepth + Scaled(generation));
}

std::size_t QORBmeAstNode::GetStackDepth() const {
    // The other recursive walks, typing and the uses of names, count by height.
    return std::max({_checkDepth, _generationDepth, static_cast<std::size_t>(GetHeight()) * kStackBytesPerHeight});
}

QORBmeParsingResult& QORBmeAstNode::GetContext() const {
    // For callers that cannot go on without a context; those that can should call FindContext and
    // test for null.
    if (!FindContext()) ZUVFatalError("AssertionFailed:_pContext", __FILE__, __LINE__);
    return *FindContext();
}

void QORBmeAstNode::GetIdentifiers(ZUVListValZUVUnicodeString& names) {
    ZUVOmxOrderedOSet<ZUVUnicodeString> listed;
    // Seeding the set with the names already present keeps them from being appended a second time.
    for (const ZUVUnicodeString& name : names) listed.Insert(name);
    // Taken from the set and not from the list, as the two sizes differ when the list holds
    // duplicates.
    const int listedBefore = listed.Size();

    ForEachNode([&](const QORBmeAstNode& node) { node.AddOwnIdentifiers(listed); });
    // Relies on the set keeping the order of insertion, so that new names stand after the old
    // ones. With a and b present and b, c, a, d found, the set is a, b, c, d and only c and d are
    // appended.
    std::for_each(listed.begin() + listedBefore, listed.end(), [&](const auto& name) { names.Append(name); });
}

// Nodes that carry names override this; the walk in GetIdentifiers visits the other nodes itself,
// so an override adds just its own.
void QORBmeAstNode::AddOwnIdentifiers(ZUVOmxOrderedOSet<ZUVUnicodeString>&) const {}

// Semantic check and generation

HRESULT QORBmeAstNode::ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                                        QORBmeExpressionTypeExtra** extra,
                                        QORBmeExpressionParsingError_var& error) const {
    // A fresh checker for each call, without memory, so no type or error is carried over from an
    // earlier check.
    QORBmeAstChecker checker(params);
    const QORBmeCheckedType checked = checker.Check(*this);
    if (!checked) {
        // On failure type and extra are left untouched, and only the error is set.
        error = checker.TakeError();
        return E_FAIL;
    }
    type = checked->mask;
    // The caller may pass null when the shape does not matter. Kinds that answer false to
    // WritesExtra, such as constants, leave the caller's shape as it was, even on success.
    if (extra && WritesExtra()) *extra = checked->extra;
    return S_OK;
}

bool QORBmeAstNode::WritesExtra() const { return true; }

// Each kind of node that can be checked on its own must override this. Fatal, because there is no
// type to return and no error that a user could act on.
QORBmeCheckedType QORBmeAstNode::Check(QORBmeAstChecker&) const { FailUnsupportedPass(); }

ZUVUnicodeString QORBmeAstNode::GenerateModelicaExpression(const QORBmeExpressionSemanticParameters& params,
                                                           QORBmeMcaContext& context) const {
    QORBmeMcaGenerator generator(params, context);
    return generator.Finish(generator.Generate(*this).text);
}

ZUVUnicodeString QORBmeAstNode::GenerateModelicaExpressionAndCastToString(
    const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context) const {
    QORBmeMcaGenerator generator(params, context);
    // Differs from the method above only in asking for the value as a string; this choice belongs
    // to the call, not to the node.
    return generator.Finish(generator.GenerateAsString(*this).text);
}

// Unlike Check, a missing override is reported through the generator and does not stop the program
// here.
QORBmeMcaFragment QORBmeAstNode::Generate(QORBmeMcaGenerator& generator) const { return generator.Fail(); }

// Cases

bool QORBmeAstNode::IsCaseSpecificInstruction() const { return false; }

ZUVUnicodeString QORBmeAstNode::GenerateCompositeTestCaseCondition(const ZUVUnicodeString&) const {
    // Callers must first ask IsCaseSpecificInstruction, as the list of alternatives does; other
    // items are compared for equality instead.
    FailUnsupportedPass();
}

ZUVUnicodeString QORBmeAstNode::GenerateModelicaCaseCondition(const ZUVUnicodeString& tested,
                                                              const QORBmeExpressionSemanticParameters& params,
                                                              QORBmeMcaContext& context) const {
    QORBmeMcaGenerator generator(params, context);
    return generator.Finish(generator.GenerateCaseCondition(*this, tested));
}

ZUVUnicodeString QORBmeAstNode::GenerateCaseCondition(const ZUVUnicodeString&, QORBmeMcaGenerator&) const {
    // The same precondition holds as for the composite form above.
    FailUnsupportedPass();
}

// Values

QORBmeAstNode* QORBmeAstNode::GetUniqRecordItem() const { return nullptr; }
QORBmeAstNode* QORBmeAstNode::GetFirstRecordItem() const { return nullptr; }
// No value is distinct from zero, so callers must test the optional before they use the number.
std::optional<double> QORBmeAstNode::GetNumericValue() const { return std::nullopt; }
bool QORBmeAstNode::IsALiteralValue(unsigned&) const { return false; }
bool QORBmeAstNode::IsANegativeValue(unsigned&) const { return false; }
bool QORBmeAstNode::IsASimpleVariable(ZUVUnicodeString*) const { return false; }

bool QORBmeAstNode::IsAVariable(ZUVUnicodeString*, QORBmeAstNode**, QORBmeAstNodeAccessor**, QORBmeAstNode**) const {
    return false;
}

bool QORBmeAstNode::IsADoubleValue(double& value) const {
    const std::optional<double> number = GetNumericValue();
    // A literal of numeric type is expected to have a value; a missing one is flagged here, and
    // the method still answers false.
    if (unsigned type = kNone; !number && IsALiteralValue(type) && (type & kNumeric)) ZUV_SOFT_ASSERTION();
    // The -1 is only a filler for a missing number and can be a real value as well, so rely on the
    // returned flag.
    value = number.value_or(-1.0);
    return number.has_value();
}

bool QORBmeAstNode::IsAnIntegerValue(int& value) const {
    // Set first, so that the output is 0 on every path that returns false.
    value = 0;
    // Goes by the type and not by the number: 2.0 is a Double literal and is refused although it
    // is whole.
    if (unsigned type = kNone; !IsALiteralValue(type) || !(type & kIntegral)) return false;
    const std::optional<double> number = GetNumericValue();
    // Must precede the cast, as converting a double outside the range of int is undefined. With a
    // 32-bit int, 2147483648 is refused, and so is the infinity of an unreadable integer.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(*number);
    return true;
}

bool QORBmeAstNode::IsAZeroValue(unsigned& type) const {
    type = kNone;
    // An empty optional never equals 0.0, so a node without a number fails at once. The type is
    // asked for only after the number has proved to be zero; otherwise it stays kNone.
    return GetNumericValue() == 0.0 && IsALiteralValue(type);
}

// Bindings

QORBmeTransientTree QORBmeAstNode::BindAssignmentTransientNodeOrSemanticError(unsigned, QORBmeAstNode*,
                                                                              QORBmeExpressionParsingError_var&) {
    // This and the defaults below return no tree and leave the error unset, so a null result alone
    // does not mean that an error was reported.
    return nullptr;
}

QORBmeTransientTree QORBmeAstNode::BindInvertAssignmentTransientNodeOrSemanticError(unsigned,
                                                                                    QORBmeExpressionParsingError_var&) {
    return nullptr;
}

QORBmeTransientTree QORBmeAstNode::BindControlTransientNodeOrSemanticError(unsigned,
                                                                           QORBmeExpressionParsingError_var&) {
    return nullptr;
}

QORBmeTransientTree QORBmeAstNode::BindAssignmentTransientNodesOrSemanticError(const ZUVUnicodeString&,
                                                                               QORBmeExpressionParsingError_var&, bool,
                                                                               unsigned) {
    return nullptr;
}

QORBmeTransientTree QORBmeAstNode::BindBooleanConditionTransientNodesOrSemanticError(
    QORBmeExpressionParsingError_var&) {
    return nullptr;
}

QORBmeTransientTree QORBmeAstNode::BindBooleanComparisonTransientNodesOrSemanticError(
    const ZUVUnicodeString&, EBinaryExpressionType, QORBmeExpressionParsingError_var&) {
    return nullptr;
}

// Leaves both node references as they were, so look at the result before using them.
HRESULT QORBmeAstNode::ReadAssignmentTransientNodes(QORBmeAstNode*&, QORBmeAstNode*&) const { return E_FAIL; }
bool QORBmeAstNode::IsAssignmentTransientNodes(const ZUVUnicodeString&) const { return false; }

bool QORBmeAstNode::IsBooleanComparisonTransientNodes(const ZUVUnicodeString&, EBinaryExpressionType) const {
    return false;
}

// Type inference

void QORBmeAstNode::ComputeTypingConstraints(QORBmeAstTypingConstraintSet& set, bool& reset) {
    // The root has no parent to constrain it, so it starts from any scalar type.
    set.ConstrainApart(*this, kAnyScalar);
    // Has to follow the constraining of the whole tree, as it closes the constraints of this root.
    set.EndTreeConstraints(*this, reset);
}

// Reached only if a kind of node without inference rules takes part in inference; each kind that
// can must override it.
void QORBmeAstNode::Constrain(QORBmeAstTypingConstraint&, QORBmeAstTypingConstraintSet&) { FailUnsupportedPass(); }
QORBmeAstTypingConstraint* QORBmeAstNode::GetTypingConstraint() const { return nullptr; }
// Fatal, since the constraint would be lost: the default getter above returns null. Unsetting does
// nothing, so it can be called on nodes that never had a constraint.
void QORBmeAstNode::SetTypingConstraint(QORBmeAstTypingConstraint&) { FailUnsupportedPass(); }
void QORBmeAstNode::UnsetTypingConstraint() {}
const QORBmeVariableDefinition* QORBmeAstNode::GetFakeNodeDefinition() const { return nullptr; }
void QORBmeAstNode::FillMapFromVARToNODES(const ZUVBaseUnknown_var&, QORBmeEntityNodesMap&) { ZUV_SOFT_ASSERTION(); }

void QORBmeAstNode::FillMapFromVARToNODES(const QORBmeIdentifierMap& entities, QORBmeEntityNodesMap& uses) {
    // Passes the same map of uses down the tree. A node that stands for an entity must override
    // this to add itself; a leaf that does not override it adds nothing.
    for (QORBmeAstNode* child : Children()) child->FillMapFromVARToNODES(entities, uses);
}

// Downcasts

const QORBmeAstNodeAssignment* QORBmeAstNode::IsAssignmentNode() const {
    // Null when the node is of another kind. The cast needs the complete class, which is why this
    // file includes the headers of all the classes tested here.
    return dynamic_cast<const QORBmeAstNodeAssignment*>(this);
}
const QORBmeAstNodeInvert* QORBmeAstNode::IsInvertNode() const {
    return dynamic_cast<const QORBmeAstNodeInvert*>(this);
}
const QORBmeAstNodeControl* QORBmeAstNode::IsControlNode() const {
    return dynamic_cast<const QORBmeAstNodeControl*>(this);
}
const QORBmeAstNodeIndexes* QORBmeAstNode::IsIndexesNode() const {
    return dynamic_cast<const QORBmeAstNodeIndexes*>(this);
}
const QORBmeAstNodeVariable* QORBmeAstNode::IsVariableNode() const {
    return dynamic_cast<const QORBmeAstNodeVariable*>(this);
}
const QORBmeAstNodeAccessor* QORBmeAstNode::IsAccessorNode() const {
    return dynamic_cast<const QORBmeAstNodeAccessor*>(this);
}
const QORBmeAstNodeFunction* QORBmeAstNode::IsFunctionNode() const {
    return dynamic_cast<const QORBmeAstNodeFunction*>(this);
}
