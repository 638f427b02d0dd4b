#pragma once

#include <cstdint>

#include "QORBm2Export.h"

class ZUVBaseUnknown;

/// Raises process-wide flags while a behaviour is being bound. Scopes nest: each puts back what it found when it was
/// made. Its destructor does not do that: the owner calls `EndTransaction` on every way out.
class QORBM2_EXPORT QORBmWorkspaceBindingParams {
public:
    /// The behaviour is being looked up through the restricted behavioural interface.
    static constexpr std::uint32_t kRestrictedLookup = 0x1;

    /// The flags of all open scopes.
    static std::uint32_t gGlobalParams;

    void StartTransaction(std::uint32_t flags);
    void EndTransaction();
    /// The same as `EndTransaction`.
    void OnExceptionRaised(ZUVBaseUnknown* cause = nullptr);

private:
    std::uint32_t _savedParams = gGlobalParams;
};
