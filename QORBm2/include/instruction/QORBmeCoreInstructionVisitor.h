#pragma once

#include "QORBm2Export.h"

class QORIBmeCoreInstruction;

/// Is led through the instructions of a procedure body, depth first. Its mode decides what the walk shows and enters.
class QORBM2_EXPORT QORBmeCoreInstructionVisitor {
public:
    /// Each value is one bit, so that several make a mode.
    enum class Mode : unsigned {
        None = 0,
        Recurse = 0x001,                    ///< Enters the entries and branches that hold or call instructions.
        StopAtTopSequences = 0x002,         ///< The body of a procedure is reached but not entered.
        SkipCommented = 0x004,              ///< A commented entry is neither visited nor entered.
        CollectServices = 0x008,            ///< Means nothing to the walk; left to the visitor.
        EnterActivityRuns = 0x010,          ///< Enters the procedure that an activity run calls.
        EnterParallelRuns = 0x020,          ///< Enters the procedure that a parallel run starts.
        EnterReferencedProcedures = 0x040,  ///< Enters those that a run starts through external actions or a trigger.
        EnterServiceCalls = 0x080,          ///< Enters the procedure of a called service.
        VisitEntries = 0x100,               ///< A sequence shows each entry before entering it.
        VisitSequences = 0x200,             ///< A sequence shows itself when it is entered.
        VisitEnterableEntries = 0x400,      ///< A sequence shows each entry that the walk enters, before entering it.
    };

    friend constexpr Mode operator|(Mode left, Mode right) {
        return static_cast<Mode>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
    }

    explicit QORBmeCoreInstructionVisitor(Mode mode);
    QORBmeCoreInstructionVisitor(const QORBmeCoreInstructionVisitor& other);
    QORBmeCoreInstructionVisitor& operator=(const QORBmeCoreInstructionVisitor& other);

    /// Takes one instruction feature.
    virtual void Visit(QORIBmeCoreInstruction& instruction) = 0;

    /// Whether the visitor's mode has one of the bits.
    bool Has(Mode bits) const { return (static_cast<unsigned>(_mode) & static_cast<unsigned>(bits)) != 0; }

protected:
    ~QORBmeCoreInstructionVisitor();

private:
    Mode _mode;
};
