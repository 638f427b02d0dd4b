#pragma once

#include <span>
#include <string_view>

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmFrameUtils);

/// The host's way of showing the user a message, whose title and text are keys of a message catalog.
class QORBM2_EXPORT QORIBmFrameUtils : public virtual ZUVBaseUnknown {
public:
    enum class MessageKind { Information = 0, Warning = 1, Error = 2 };

    /// Shows a message and answers whether the user wants to be told again.
    virtual bool PromptMessage(std::string_view catalog, std::string_view titleKey, std::string_view messageKey,
                               std::span<const ZUVUnicodeString> parameters) = 0;
    virtual void DisplayMessage(MessageKind kind, std::string_view catalog, std::string_view titleKey,
                                std::string_view messageKey) = 0;
};

/// Holds the host's component "QORBmFrameUtilsImpl".
class QORBM2_EXPORT QORBmFrameUtils {
public:
    QORBmFrameUtils() = delete;

    /// Borrowed. Null for the whole process when the host had no such component at the first call.
    static QORIBmFrameUtils* Get();
};
