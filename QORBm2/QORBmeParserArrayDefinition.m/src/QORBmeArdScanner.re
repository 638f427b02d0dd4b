// The scanner of array definitions.

#include "QORBmeArdParser.h"

int ard_lex(ARD_STYPE* value, QORBmeArdParseState& state) {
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

            "\x00"        { state.StayAtEnd(); return TOKEN_END; }
            [ \t\n\r]+    { continue; }
            "indexing"    { return TOKEN_INDEXING; }
            [0-9]+        { value->TOKEN_INTEGER = state.Lexeme(); return TOKEN_INTEGER; }
            "*"           { value->TOKEN_STAR = state.Lexeme(); return TOKEN_STAR; }
            [(),=[\]{}]   { return cursor[-1]; }
            *             { return TOKEN_OTHER; }
        */
    }
}
