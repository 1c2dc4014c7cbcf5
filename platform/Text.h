#pragma once
// The framework's text functions: numbers as text and back, fields of a text,
// pieces of a text, character codes and the one case-insensitive comparison.
//
// Positions are 1-based and counted in UTF-16 code units, as a String stores them.
// Searches for a separator or a part ignore letter case, as every comparison of
// names and keywords does. None of these functions throws.
#include "Array.h"
#include "Types.h"

// Text of a number.
//  - Whole numbers below 1e15 in magnitude: all their digits, no decimal point.
//  - Others: rounded (half away from zero) to 7 significant digits, trailing zeros
//    dropped; plain notation when the decimal exponent lies in -4..6, otherwise
//    scientific with a signed exponent of at least two digits ("1.234568e+15",
//    "1e-07").
//  - Not-a-number gives "NAN", the infinities "INF" and "-INF"; -0 gives "0".
String Str(double value);
String Str(Integer value);

// The number that the text begins with, read in the C locale: leading spaces and
// tabs, an optional sign, digits with an optional decimal point (at least one
// digit), then an optional exponent ("e" or "E", optional sign, digits). Whatever
// follows is ignored. A text that begins with no number gives 0. A number too large
// for a Double gives an infinity of its sign.
double Val(const String& text);

// The case-insensitive equality of names and keywords.
bool SameText(const String& a, const String& b);

// The text split at every occurrence of the separator. An empty text, or an empty
// separator, gives no fields at all (an empty array).
Array<String> Split(const String& text, const String& separator);

// Number of fields of the text (as Split counts them): 0 for an empty text or an
// empty separator, otherwise the number of separators plus one.
Integer CountFields(const String& text, const String& separator);

// Field n (counted from 1) of the text; "" when n is out of range or the separator
// is empty. A text without the separator is its own field 1.
String NthField(const String& text, const String& separator, Integer n);

// Length in UTF-16 code units.
Integer Len(const String& text);

// The characters from position start (1-based) on, at most length of them (all the
// rest when length is omitted or negative). A start below 1 counts from 1; a start
// beyond the end gives "".
String Mid(const String& text, Integer start);
String Mid(const String& text, Integer start, Integer length);

// The first or last count characters; a count <= 0 gives "", a count beyond the
// length the whole text.
String Left(const String& text, Integer count);
String Right(const String& text, Integer count);

// Position (1-based) of the first occurrence of find at or after start, ignoring
// case; 0 when there is none, when find is empty, or when start lies beyond the text.
// A start below 1 searches from the beginning.
Integer InStr(const String& text, const String& find);
Integer InStr(Integer start, const String& text, const String& find);

// The one-character text of a Unicode code point; "" for a value that is no code
// point (negative, a surrogate, or above 0x10FFFF).
String Chr(Integer code);

// The code point of the first character (a surrogate pair counts as one
// character); 0 for an empty text.
Integer Asc(const String& text);
