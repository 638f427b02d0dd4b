#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// An error of the host, thrown as a C++ exception and otherwise an ordinary value.
///
/// Its texts lie in a message catalog: what went wrong (the diagnostic) under the message id, and optionally what was
/// being done and what to do about it under that id followed by ".Request" and ".Advice".
class ZUV_HOST_EXPORT ZUVError : public std::exception {
public:
    explicit ZUVError(unsigned id, ZUVString messageId = {}, ZUVString catalog = {});
    ZUVError(ZUVString messageId, ZUVString catalog);

    unsigned GetId() const { return _id; }
    const ZUVString& GetSourceFileName() const { return _file; }
    int GetSourceLineNumber() const { return _line; }

    /// Records the place that raises the error. The file may be null.
    ZUVError& Setup(const char* file, int line);
    void SetNLSDiagnosticParams(std::vector<ZUVUnicodeString> parameters);

    ZUVUnicodeString GetNLSRequest() const;
    /// The message id itself when the catalog has no text for it.
    ZUVUnicodeString GetNLSDiagnostic() const;
    ZUVUnicodeString GetNLSAdvice() const;
    /// Those of request, diagnostic and advice that exist, a line each.
    ZUVUnicodeString GetNLSMessage() const;
    /// The message id.
    const char* what() const noexcept override { return _messageId.CastToCharPtr(); }

    /// The name of the error's class.
    virtual std::string_view IsA() const { return kClassName; }
    virtual bool IsAKindOf(std::string_view className) const { return className == kClassName; }
    virtual std::unique_ptr<ZUVError> CloneSelf() const;
    /// Records the place and throws a copy, which is of the error's own class.
    [[noreturn]] void Throw(const char* file, int line);

private:
    static constexpr std::string_view kClassName = "ZUVError";

    virtual std::exception_ptr Capture() const { return std::make_exception_ptr(*this); }

    unsigned _id = 0;
    ZUVString _messageId;
    ZUVString _catalog;
    ZUVString _file;
    int _line = 0;
    std::vector<ZUVUnicodeString> _parameters;
};

/// The base of an error class `Self` that derives from `Base` and states its name as `kClassName`.
template <class Self, class Base>
class ZUVErrorClass : public Base {
public:
    using Base::Base;

    std::string_view IsA() const override { return Self::kClassName; }
    bool IsAKindOf(std::string_view className) const override {
        return className == Self::kClassName || Base::IsAKindOf(className);
    }
    std::unique_ptr<ZUVError> CloneSelf() const override { return std::make_unique<Self>(AsSelf()); }

private:
    std::exception_ptr Capture() const override { return std::make_exception_ptr(AsSelf()); }
    const Self& AsSelf() const { return static_cast<const Self&>(*this); }
};

/// An error that the program or its installation is to blame for, not the user.
class ZUVInternalError : public ZUVErrorClass<ZUVInternalError, ZUVError> {
public:
    static constexpr std::string_view kClassName = "ZUVInternalError";

    using ZUVErrorClass::ZUVErrorClass;
};
