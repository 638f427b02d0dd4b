#include "instruction/QORBmeCoreInstructionVisitor.h"

QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor(Mode mode) : _mode(mode) {}
QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor(const QORBmeCoreInstructionVisitor&) = default;
QORBmeCoreInstructionVisitor& QORBmeCoreInstructionVisitor::operator=(const QORBmeCoreInstructionVisitor&) = default;
QORBmeCoreInstructionVisitor::~QORBmeCoreInstructionVisitor() = default;
