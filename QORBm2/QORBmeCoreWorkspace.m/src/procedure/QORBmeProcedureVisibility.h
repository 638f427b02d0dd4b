#pragma once

// Which procedures can be reached from a procedure. Each function takes a procedure's feature and appends front
// objects.

#include "host/component/ZUVBaseUnknown.h"

namespace QORBmeProcedureVisibility {

/// Appends those that answer the interface of: the sub-procedures when `own`, the visible siblings and, when `climb`,
/// the visible siblings of each enclosing procedure. Nothing outside a scenario is visible from inside it.
HRESULT ListCallable(const ZUVBaseUnknown_var& procedure, const IID& iid, bool climb, bool own,
                     ZUVListValZUVBaseUnknown_var& callable);

/// Whether `ListCallable`, climbing and with the own sub-procedures, has a feature's front object; however many
/// procedures there are, this costs only the climb.
bool IsCallable(const ZUVBaseUnknown_var& procedure, const ZUVBaseUnknown_var& candidate);

/// Appends the spawnable procedures that a parallel run in the procedure may start.
HRESULT ListSpawnable(const ZUVBaseUnknown_var& procedure, bool sort, ZUVListValZUVBaseUnknown_var& spawnable);

/// Whether the procedure stands at the top level of its behaviour, library or scenario.
bool CanBeSpawnable(const ZUVBaseUnknown_var& procedure);

/// Appends front objects, in the order of their aliases when asked. Equal aliases keep their order.
void AppendEntities(const ZUVListValZUVBaseUnknown_var& entities, bool sort, ZUVListValZUVBaseUnknown_var& list);

}  // namespace QORBmeProcedureVisibility
