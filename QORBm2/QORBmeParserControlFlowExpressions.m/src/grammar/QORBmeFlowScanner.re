// The scanner of control-flow expressions. The longest match wins, and of two as long, the earlier rule.

#include <cstdio>
#include <string>

#include "QORBmeFlowParser.h"
#include "interfaces/support/QORBmActivation.h"

namespace {

constexpr int kBlanks = -1;

int Valued(int token, QORBmeLexeme lexeme, FLOW_STYPE& value) {
    value.lexeme = lexeme;
    return token;
}

int ScanFlowLexeme(QORBmeScanState& state, FLOW_STYPE& value) {
    state.StartToken();
    const char*& cursor = state.Cursor();
    const char* marker = cursor;
    /*!re2c
        re2c:yyfill:enable = 0;
        re2c:yych:conversion = 1;
        re2c:define:YYCTYPE = "unsigned char";
        re2c:define:YYCURSOR = cursor;
        re2c:define:YYMARKER = marker;

        end      = "\x00";
        digits   = [0-9]+;
        exponent = [eE] [+-]? digits;
        real     = (digits "." [0-9]* | "." digits) exponent? | digits exponent;
        string   = ["] ([\\] [^\x00] | [^"\\\x00])* ["];
        name     = "$"? [a-zA-Z] [a-zA-Z0-9_#']*;
        quoted   = "$" ["] [^"\x00]* ["];

        end                    { state.StayAtEnd(); return TOKEN_YYEOF; }
        [ \t\n\r]+             { return kBlanks; }
        [%&*+/<=>|~-]          { return cursor[-1]; }
        [(),.[\]{}]            { return cursor[-1]; }

        "not"                  { return TOKEN_NOT; }
        "and"                  { return TOKEN_AND; }
        "or"                   { return TOKEN_OR; }
        "xor"                  { return TOKEN_XOR; }
        "if"                   { return TOKEN_IF; }
        "then"                 { return TOKEN_THEN; }
        "else"                 { return TOKEN_ELSE; }
        "self."                { return TOKEN_SELF; }
        "<>"                   { return TOKEN_NE; }
        "<="                   { return TOKEN_LE; }
        ">="                   { return TOKEN_GE; }
        "**"                   { return TOKEN_POWER; }
        "++"                   { return TOKEN_CONCAT; }
        "<<"                   { return TOKEN_SHL; }
        ">>"                   { return TOKEN_SHR; }
        "^^"                   { return TOKEN_BITXOR; }
        "=="                   { return TOKEN_EQEQ; }
        "!="                   { return TOKEN_BANGEQ; }
        "->"                   { return TOKEN_RANGE; }

        digits                 { return Valued(TOKEN_INTEGER, state.Lexeme(), value); }
        "0" [dD] digits        { return Valued(TOKEN_INTEGER, state.Lexeme(2), value); }
        "0" [xX] [0-9a-fA-F]+  { return Valued(TOKEN_HEXADECIMAL, state.Lexeme(2), value); }
        "0" [bB] [01]+         { return Valued(TOKEN_BINARY, state.Lexeme(2), value); }
        real                   { return Valued(TOKEN_REAL, state.Lexeme(), value); }
        "true" | "false"       { return Valued(TOKEN_BOOLEAN, state.Lexeme(), value); }
        string                 { return Valued(TOKEN_STRING, state.Lexeme(), value); }
        name                   { return Valued(TOKEN_IDENTIFIER, state.Lexeme(), value); }
        quoted                 { return Valued(TOKEN_QUOTED_NAME, state.Lexeme(2, 1), value); }

        *                      { return TOKEN_INVALID_CHARACTER; }
    */
}

}  // namespace

int flow_lex(FLOW_STYPE* value, QORBmeFlowParseState& state) {
    for (;;) {
        const int token = ScanFlowLexeme(state, *value);
        if (token != TOKEN_YYEOF && QORBmeActivation::IsLexerDebugActivated()) {
            std::printf("##LEXER## lexeme '%s' BMEcolumn(%u) \n", std::string(state.Lexeme()).c_str(), state.Column());
        }
        if (token != kBlanks) return token;
    }
}
