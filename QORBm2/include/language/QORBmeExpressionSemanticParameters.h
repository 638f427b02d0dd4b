#pragma once

#include <optional>

#include "interfaces/instruction/QORBmInstructionTypes.h"
#include "language/QORBmeAstNode.h"
#include "language/QORBmeVariableDefinition.h"

/// Turns a generated assignment into a pulse. All three values go to the runtime's pulse function, in this order.
struct QORBmePulseModelicaGenerationParameters {
    bool flag = false;
    const QORBmeAstNode* first = nullptr;   ///< 0 when absent.
    const QORBmeAstNode* second = nullptr;  ///< 0 when absent; a last argument tells the runtime whether it is.
};

/// Turns a generated assignment into the control of a timer.
struct QORBmeControlTimerModelicaGenerationParameters {
    QORBmControlTimerType type;
};

/// What one check or one Modelica generation of a control-flow expression needs to know besides the tree.
class QORBM2_EXPORT QORBmeExpressionSemanticParameters : public QORBmeVariableDeclarations {
public:
    /// `context` owns the expression; errors are underlined in the text of `root`. Both are borrowed.
    explicit QORBmeExpressionSemanticParameters(ZUVBaseUnknown* context = nullptr, const QORBmeAstNode* root = nullptr)
        : _context(context), _root(root) {}

    ZUVBaseUnknown* GetNodeContextForModelicaGeneration() const { return _context; }
    const QORBmeAstNode* GetRootTransientNode() const { return _root; }

    /// The type that the whole expression must have, or that of the tested expression of a case.
    HRESULT DeclareTargetType(unsigned type, QORBmeExpressionTypeExtra* extra = nullptr);
    /// 0 when none is declared.
    unsigned GetTargetType() const { return _targetType; }
    QORBmeExpressionTypeExtra* GetTargetTypeExtra() const { return _targetTypeExtra; }

    /// Refuses every name in the text.
    void ActivateDefaultValueExpressionRules() { _defaultValueRules = true; }
    bool IsDefaultValueExpressionRulesActivated() const { return _defaultValueRules; }
    /// Refuses the assignment of a conformant array to another.
    void ActivateInputParameterExpressionRules() { _inputParameterRules = true; }
    bool IsInputParameterExpressionRulesActivated() const { return _inputParameterRules; }

    /// Declares a name, or declares it again. The key is Modelica text, written as it is; null keeps the former one.
    HRESULT DeclareVariable(const ZUVUnicodeString& name, unsigned type, QORBmeExpressionTypeExtra* extra = nullptr,
                            const ZUVUnicodeString* modelicaKey = nullptr);
    /// The same with the name as key, quoted unless it is a plain Modelica identifier.
    HRESULT DeclareVariableUnderUXRs(const ZUVUnicodeString& name, unsigned type,
                                     QORBmeExpressionTypeExtra* extra = nullptr);
    /// Gives one variable node a definition whatever its name, in place of the node that had one so.
    HRESULT DeclareTypeForOutOfScopeNode(const QORBmeAstNode* node, unsigned type, QORBmeExpressionTypeExtra* extra,
                                         const ZUVUnicodeString* modelicaKey = nullptr);

    /// A variable's fake definition, else its out-of-scope one, else that of its name, else null.
    const QORBmeVariableDefinition* GetVariableNodeDefinition(const QORBmeAstNode& node) const;
    /// Null for any node but the out-of-scope one.
    const QORBmeVariableDefinition* GetOutOfScopeVariableNodeDefinition(const QORBmeAstNode* node) const;

    /// Only the first declaration counts; another raises the soft assertion.
    void DeclarePulseModelicaGenerationParameters(bool flag, const QORBmeAstNode* first, const QORBmeAstNode* second);
    /// Null when none are declared.
    const QORBmePulseModelicaGenerationParameters* GetPulseModelicaGenerationParameters() const;
    /// Only the first declaration counts; another raises the soft assertion.
    void DeclareControlTimerModelicaGenerationParameters(QORBmControlTimerType type);
    /// Null when none are declared.
    const QORBmeControlTimerModelicaGenerationParameters* GetControlTimerModelicaGenerationParameters() const;

private:
    ZUVBaseUnknown* _context;
    const QORBmeAstNode* _root;
    unsigned _targetType = 0;
    QORBmeExpressionTypeExtra* _targetTypeExtra = nullptr;
    bool _defaultValueRules = false;
    bool _inputParameterRules = false;
    const QORBmeAstNode* _outOfScopeNode = nullptr;
    QORBmeVariableDefinition _outOfScopeDefinition;
    std::optional<QORBmePulseModelicaGenerationParameters> _pulse;
    std::optional<QORBmeControlTimerModelicaGenerationParameters> _controlTimer;
};
