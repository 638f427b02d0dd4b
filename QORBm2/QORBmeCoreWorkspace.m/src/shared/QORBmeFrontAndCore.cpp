/*
 * Appends the front of a core object to a list, and expects that front to exist.
 */
#include "shared/QORBmeFrontAndCore.h"

#include "diagnostics/QORBmFailure.h"

HRESULT AppendFrontOf(const ZUVBaseUnknown_var& core, ZUVListValZUVBaseUnknown_var& list) {
    ZUVBaseUnknown* const front = FrontOf(core);
    QOR_EXPECT(front);
    list.Append(front);
    return S_OK;
}
