// The scanner of group definitions.

#include "QORBmeGrdParser.h"

int grd_lex(GRD_STYPE* value, QORBmeGrdParseState& state) {
    const char*& cursor = state.Cursor();
    const char* marker = cursor;
    for (;;) {
        state.StartToken();
        /*!re2c
            re2c:yyfill:enable = 0;
            re2c:yych:conversion = 1;
            re2c:define:YYCTYPE = "unsigned char";
            re2c:define:YYCURSOR = cursor;
            re2c:define:YYMARKER = marker;

            name   = "$"? [a-zA-Z] [a-zA-Z0-9_#']*;
            quoted = "$" ["] [^"\x00]* ["];

            "\x00"        { state.StayAtEnd(); return TOKEN_END; }
            [ \t\n\r]+    { continue; }
            [0-9]+        { value->TOKEN_INTEGER = state.Lexeme(); return TOKEN_INTEGER; }
            [(),[\]{}-]   { return cursor[-1]; }
            name          { value->TOKEN_IDENTIFIER = state.Lexeme(); return TOKEN_IDENTIFIER; }
            quoted        { value->TOKEN_QUOTED_NAME = state.Lexeme(2, 1); return TOKEN_QUOTED_NAME; }
            *             { return TOKEN_OTHER; }
        */
    }
}
