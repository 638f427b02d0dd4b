#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "host/base/ZUVSystem.h"
#include "language/QORBmeParsingBase.h"

// The stack of every generated parser holds 10,000 entries; Bison keeps the last place of its limit free.
#define YYMAXDEPTH 10001

/// In a parser's action: ends the parse with a specific syntax error.
#define REFUSE(key)                   \
    do {                              \
        state.RecordSyntaxError(key); \
        YYABORT;                      \
    } while (false)

/// The passes over a tree recurse, and a flat sum is as high as it is long although it never fills the parser's stack.
/// A tree higher than this, or deeper than the rest of the thread's stack can walk, is refused like a text that fills
/// it. 2,000 levels of the costliest nesting, three nodes each, fit under the cap.
inline constexpr int kMaxTreeHeight = 6144;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QORBME_LARGE_FRAMES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
#define QORBME_LARGE_FRAMES
#endif

/// Frames without optimisation and with the sanitizers are larger than those of a release build: by up to 3.9 times
/// for the shares that expressions count by kind of node, measured on deep nestings of every kind.
/// `kStackFrameScale` is in hundredths. The release shares hold for x86-64 with both calling conventions, that of
/// Linux and that of Windows x64, so that a tree is taken or refused alike on both systems.
///
/// What the walks that keep little in their frames take of the stack for each unit of a tree's height, with a margin:
/// the typing of an expression and the uses of its names, up to 96 bytes a node with g++ -O2 on x86-64 and 112 on
/// Windows x64, whose every frame that calls holds 32 bytes for its callee, and 448 without optimisation and with
/// the sanitizers.
///
/// The same for a tree that does not count its stack by kind of node, a group definition, whose check of nested arrays
/// takes 125 bytes a level with g++ -O2 on x86-64, 192 on Windows x64, and 668 without optimisation and with the
/// sanitizers.
///
/// What is kept free for the frames of a pass's caller and of the work at the bottom of the tree.
#ifdef QORBME_LARGE_FRAMES
inline constexpr std::size_t kStackFrameScale = 500;
inline constexpr std::size_t kStackBytesPerHeight = 800;
inline constexpr std::size_t kPlainTreeStackBytesPerHeight = 800;
inline constexpr std::size_t kStackReserve = 64 * 1024;
#else
inline constexpr std::size_t kStackFrameScale = 100;
inline constexpr std::size_t kStackBytesPerHeight = 160;
inline constexpr std::size_t kPlainTreeStackBytesPerHeight = 240;
inline constexpr std::size_t kStackReserve = 24 * 1024;
#endif
#undef QORBME_LARGE_FRAMES

/// How deep, in bytes, the passes may go on the rest of the running thread's stack.
inline std::size_t StackBudgetOnThisThread() {
    const std::size_t room = ZUVStackRoom();
    return room > kStackReserve ? room - kStackReserve : 0;
}

/// The characters of a token in the text being parsed. A plain aggregate, as a parser's value union requires.
struct QORBmeLexeme {
    const char* first;
    const char* last;

    operator std::string_view() const { return {first, last}; }
};

/// Where a scanner stands in its text, which ends with its only zero byte.
class QORBmeScanState {
public:
    explicit QORBmeScanState(ZUVUnicodeString text)
        : _text(std::move(text)), _tokenStart(_text.CastToCharPtr()), _cursor(_tokenStart) {}
    QORBmeScanState(const QORBmeScanState&) = delete;
    QORBmeScanState& operator=(const QORBmeScanState&) = delete;

    /// The next character to read, which the generated scanner advances.
    const char*& Cursor() { return _cursor; }
    void StartToken() { _tokenStart = _cursor; }
    /// Takes back the reading of the final zero byte, so that the end of the text is an empty token.
    void StayAtEnd() { _cursor = _tokenStart; }

    /// The last token read, less some characters at its front and at its end.
    QORBmeLexeme Lexeme(int skip = 0, int strip = 0) const { return {_tokenStart + skip, _cursor - strip}; }
    /// The position, in bytes and from 1, of what follows the last token read.
    unsigned Column() const { return static_cast<unsigned>(_cursor - _text.CastToCharPtr()) + 1; }
    const ZUVUnicodeString& Text() const { return _text; }

private:
    const ZUVUnicodeString _text;
    const char* _tokenStart;
    const char* _cursor;
};

/// All the state of one parse, passed to the generated scanner and parser.
template <class Result, class Error>
class QORBmeParseState : public QORBmeScanState {
public:
    /// The whole of a launcher's `Parse`, which takes over the launcher's text unless the result is missing. E_FAIL and
    /// the last error recorded when the text is refused.
    static HRESULT Run(int (*parser)(QORBmeParseState&), ZUVUnicodeString& text, Result* result,
                       ZUVHandle<Error>& error, bool dumpTree) {
        QOR_EXPECT(result);
        QORBmeParseState state(std::exchange(text, {}), *result);
        if (parser(state) != 0) {
            error = std::move(state._lastError);
            error->SetExpression(state.Text());
            return E_FAIL;
        }
        error = nullptr;
        if (dumpTree) result->DumpAst();
        return S_OK;
    }

    /// Makes a node of the result.
    template <class T, class... Arguments>
    T* Make(Arguments&&... arguments) {
        return _result.template MakeNode<T>(std::forward<Arguments>(arguments)...);
    }

    /// Makes the result's root.
    template <class T, class... Arguments>
    T* MakeRoot(Arguments&&... arguments) {
        T* const root = Make<T>(std::forward<Arguments>(arguments)...);
        _result.DeclareRoot(root);
        return root;
    }

    /// Whether the tree is too high for the passes, on the stack that the parse began on. The parser then ends as when
    /// its own stack is exhausted.
    template <class Node>
    bool IsTooHigh(const Node& tree) const {
        if (tree.GetHeight() > kMaxTreeHeight) return true;
        if constexpr (requires { tree.GetStackDepth(); }) {
            return tree.GetStackDepth() > _stackBudget;
        } else {
            return static_cast<std::size_t>(tree.GetHeight()) * kPlainTreeStackBytesPerHeight > _stackBudget;
        }
    }

    /// Records that the last token read is not expected, or that the stack is exhausted.
    void RecordGenericError() { NewError().SetLexicalErrorId("LexicalError"); }
    /// Records a specific error at the last token read, in place of the generic one.
    void RecordSyntaxError(std::string_view key) { NewError().SetSyntaxErrorId(key); }

private:
    QORBmeParseState(ZUVUnicodeString text, Result& result) : QORBmeScanState(std::move(text)), _result(result) {}

    Error& NewError() {
        _lastError = ZUVMake<Error>(std::string_view(Lexeme()), Column());
        return *_lastError;
    }

    Result& _result;
    ZUVHandle<Error> _lastError;
    const std::size_t _stackBudget = StackBudgetOnThisThread();
};
