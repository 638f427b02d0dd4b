/*
 * Checks the meaning of a parsed array definition and turns it into two lists of integers, the
 * degrees and the index bases. Validation goes down the tree from the definition, stops at the
 * first refusal and fills an error that names the offending node. The definition compares the
 * number of bases with the number of degrees, since neither branch knows the other.
 * FillDegreesAndIndexing does no checking, so it belongs after a successful ValidateSemantic.
 */
#include "QORBmeArdAstNodes.h"

#include <cstdint>
#include <limits>

#include "core/data/QORIBmeCoreIO.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "language/QORBmeExpressionTypeExtra.h"

namespace {

// Inclusive: four degrees pass and a fifth is refused. Conformant degrees count too.
constexpr std::size_t kMaxDegrees = 4;
constexpr int kDefaultBase = 1;

// What stands for a number that no int holds. The checks refuse both.
constexpr int kOversizedDegree = 0;
constexpr int kOversizedBase = std::numeric_limits<int>::max();

// Builds an example for the error message: two degrees and base 0 give two zeros between braces.
ZUVUnicodeString UniformIndexing(std::size_t degreeCount, int base) {
    return "{" + JoinIntegers(ZUVOmxArray<int>(degreeCount, base)).Bytes() + "}";
}

}  // namespace

HRESULT QORBmeArdAstNode::ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                                           QORBmeArdExpressionParsingError_var& error) const {
    // Children are checked in the order they were added. A node without children is valid unless
    // its class overrides this.
    for (const QORBmeArdAstNode* child : Children()) RETURN_IF_FAILED(child->ValidateSemantic(params, error));
    return S_OK;
}

// Returns E_FAIL in every case, so a check can fill the error and leave in one return statement.
HRESULT QORBmeArdAstNode::Refuse(QORBmeArdExpressionParsingError_var& error, std::string_view key,
                                 std::vector<ZUVUnicodeString> arguments) const {
    // The text is rebuilt from this node alone, so the message quotes the faulty part and not the
    // whole definition.
    const ZUVUnicodeString text = RegenerateExpression();
    error = ZUVMake<QORBmeArdExpressionParsingError>(text, 0);
    error->SetSemanticErrorId(key, std::move(arguments));
    error->SetExpression(text);
    error->SetErrorContext(*this);
    return E_FAIL;
}

// Degrees

QORBmeArdAstNodeDegree::QORBmeArdAstNodeDegree(std::string_view lexeme)
    : _lexeme(lexeme),
      _value(lexeme == "*" ? kConformantDegree : ReadLeadingInteger(lexeme).value_or(kOversizedDegree)) {}

HRESULT QORBmeArdAstNodeDegree::ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                                                 QORBmeArdExpressionParsingError_var& error) const {
    if (_value == kConformantDegree) return ValidateConformance(params.GetDataEntity(), error);
    // Refuses a written 0 as well as a number too large for an int, which the constructor has
    // turned into 0.
    return _value >= 1 ? S_OK : RefuseValue(error);
}

HRESULT QORBmeArdAstNodeDegree::RefuseValue(QORBmeArdExpressionParsingError_var& error) const {
    return Refuse(error, "SemanticError_Degree_UnexpectedValue");
}

/// Only a parameter can take its size from what a caller passes.
HRESULT QORBmeArdAstNodeDegree::ValidateConformance(const ZUVBaseUnknown_var& dataEntity,
                                                    QORBmeArdExpressionParsingError_var& error) const {
    constexpr std::string_view kNotSupported = "SemanticError_Degree_ConformantDeclarationNotSupported";

    const QORIBmeCoreIO_var io = dataEntity;
    if (!io) return Refuse(error, kNotSupported);
    auto ioType = QORIBmeCoreIO::IOType::Behavior;
    QOR_TRY(io->GetIOType(ioType));
    if (ioType != QORIBmeCoreIO::IOType::Procedure) return Refuse(error, kNotSupported);

    QORIBmEntity_var owner;
    QOR_TRY(io->GetPublicEntity(owner));
    const QORIBmProcedure_var procedure = owner;
    // A parameter whose owner does not offer the procedure interface is accepted, with no look at
    // its direction.
    if (!procedure) return S_OK;

    auto direction = QORBmIODirection::DirUnknown;
    QOR_TRY(io->GetDirection(direction));
    // Tested before spawnability, so an output stays allowed on a spawnable procedure while an
    // input there is refused.
    if (direction == QORBmIODirection::Out) return S_OK;
    // Catches every direction other than In and Out, including one left at DirUnknown.
    if (direction != QORBmIODirection::In) return Refuse(error, kNotSupported);
    if (!procedure->IsSpawnable()) return S_OK;
    return Refuse(error, "SemanticError_Degree_ConformantDeclarationNotSupportedOnSpawnableProcedure");
}

HRESULT QORBmeArdAstNodeDegrees::ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                                                  QORBmeArdExpressionParsingError_var& error) const {
    if (Children().size() > kMaxDegrees) return Refuse(error, "SemanticError_Degree_NotSupportedDegreesNumber");

    // Wider than int so that the product can be tested after multiplying. It is at most 2147483647
    // before each step and the factor is an int, so 64 bits hold the result.
    std::int64_t itemCount = 1;
    for (const QORBmeArdAstNode* child : Children()) {
        const auto& degree = static_cast<const QORBmeArdAstNodeDegree&>(*child);
        // Checked before multiplying, so that a zero or negative factor cannot hide an excessive
        // product.
        RETURN_IF_FAILED(degree.ValidateSemantic(params, error));
        // A conformant degree has no size yet and is left out of the product.
        if (degree.GetInteger() != kConformantDegree) itemCount *= degree.GetInteger();
        // The degree that tips the product over the limit is the one refused: 65536 then 32767
        // gives 2147418112 and passes, while 65536 then 32768 gives 2147483648 and the second is
        // reported.
        if (!std::in_range<int>(itemCount)) return degree.RefuseValue(error);
    }
    return S_OK;
}

// Indexing

QORBmeArdAstNodeBase::QORBmeArdAstNodeBase(std::string_view lexeme)
    : _lexeme(lexeme), _value(ReadLeadingInteger(lexeme).value_or(kOversizedBase)) {}

HRESULT QORBmeArdAstNodeBase::ValidateSemantic(const QORBmeArdExpressionSemanticParameters&,
                                               QORBmeArdExpressionParsingError_var& error) const {
    return _value == 0 || _value == 1 ? S_OK : Refuse(error, "SemanticError_Indexing_UnexpectedValue");
}

HRESULT QORBmeArdAstNodeIndexing::ValidateCount(std::size_t degreeCount,
                                                QORBmeArdExpressionParsingError_var& error) const {
    if (Children().size() == degreeCount) return S_OK;
    return Refuse(error, "SemanticError_Indexing_UnexpectedIndexing",
                  {UniformIndexing(degreeCount, 0) + " or " + UniformIndexing(degreeCount, 1)});
}

// Definition

QORBmeArdAstNodeDefinition::QORBmeArdAstNodeDefinition(QORBmeArdAstNodeDegrees& degrees,
                                                       QORBmeArdAstNodeIndexing* indexing)
    : _degrees(degrees), _indexing(indexing) {
    // The order matters: validation and WriteSource both follow it, so the degrees come before the
    // indexing.
    AddChild(degrees);
    if (indexing) AddChild(*indexing);
}

HRESULT QORBmeArdAstNodeDefinition::ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                                                     QORBmeArdExpressionParsingError_var& error) const {
    // The qualified call runs the base class's walk over the children; unqualified, it would call
    // this method again without end. Single values are thus refused before the counts are
    // compared.
    RETURN_IF_FAILED(QORBmeArdAstNode::ValidateSemantic(params, error));
    return _indexing ? _indexing->ValidateCount(_degrees.Children().size(), error) : S_OK;
}

// Appends without clearing, so pass empty arrays. After validation both grow by the same number of
// items: three degrees without indexing add three degrees and the bases 1, 1, 1.
void QORBmeArdAstNodeDefinition::FillDegreesAndIndexing(ZUVOmxArray<int>& degrees, ZUVOmxArray<int>& bases) const {
    for (const QORBmeArdAstNode* degree : _degrees.Children()) degrees.push_back(degree->GetInteger());
    if (_indexing) {
        for (const QORBmeArdAstNode* base : _indexing->Children()) bases.push_back(base->GetInteger());
    } else {
        bases.insert(bases.end(), _degrees.Children().size(), kDefaultBase);
    }
}

void QORBmeArdAstNodeDefinition::WriteSource(QORBmeArdSourceWriter& out) const {
    // Adds nothing between the parts. A default base is not written out, as no indexing node
    // exists for it.
    for (const QORBmeArdAstNode* part : Children()) out << *part;
}
