/*
 * Turns the entries of the included list into string constants whose text is the entry's own name,
 * unless QORBM_CONSTANT_AS gives another.
 */
#include "schema/QORBmConstants.h"

#define QORBM_CONSTANT(name) QORBM_CONSTANT_AS(name, #name)
#define QORBM_CONSTANT_AS(name, text) const ZUVUnicodeString s##name = text;
#include "schema/QORBmConstants.def"
#undef QORBM_CONSTANT
#undef QORBM_CONSTANT_AS
