#pragma once

#include <memory>

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

/// Numbers strings from 1, in the order in which it first meets them: generated Modelica knows them only by number.
/// A literal is a text between double quotes.
class QORBM2_EXPORT QORBmeStringSharedRepository {
public:
    virtual int GetLiteralIndex(const ZUVUnicodeString& literal) = 0;
    /// The number of the literal made by quoting a text.
    virtual int GetQuotedTextIndex(const ZUVUnicodeString& text) = 0;
    /// The same, but a text that is a literal already is not quoted again.
    virtual int GetTextIndex(const ZUVUnicodeString& text) = 0;
    /// The literal of a number; a quoted question mark when it was not given out.
    virtual const ZUVUnicodeString& GetLiteralFromIndex(int index, bool& notFound) const = 0;
    /// The same without the quotes.
    virtual const ZUVUnicodeString& GetTextFromIndex(int index, bool& notFound) const = 0;
    virtual ~QORBmeStringSharedRepository() = default;
};

/// A handle on the repository of the process, which lives, with its numbers, as long as some handle holds it.
class QORBM2_EXPORT QORBmeStringRepository {
public:
    /// Null when no handle holds one.
    static QORBmeStringSharedRepository* GetSharedRepository();
    /// Empty when there is no repository and `create` is false.
    static QORBmeStringRepository GetSharedRepositoryHandle(bool create);

    /// Whether the handle is empty.
    bool operator!() const { return !_usage; }

private:
    std::shared_ptr<QORBmeStringSharedRepository> _usage;
};
