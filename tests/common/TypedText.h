#pragma once
// Text as a person types it, for property tests of how a file is read: words of the session's
// language, numbers, and now and then one of the Windows-1255 signs where it is used (quotes around
// a word, a shekel after a number, 5׳×3׳, a pointed Hebrew word before a closing quote, a soft
// hyphen inside a word...). Every character of the code page comes in some text.
#include <random>

#include <QString>

namespace TypedText {

// For a box that takes every Windows-1255 character (a group's name, a project detail): at most
// `length` characters, no blank at either end. `hebrew`: mostly Hebrew words, else mostly Latin.
QString Random(std::mt19937& rng, bool hebrew, int length);

// One use of a sign, with the words or the number around it (a random entry of the table of uses,
// "“WORD”", "5׳×3׳", "100\u00A0₪"...).
QString SignInUse(std::mt19937& rng, bool hebrew);

// Plain words of the session's language and numbers, no sign: at most `length` characters, no blank at either end.
QString Plain(std::mt19937& rng, bool hebrew, int length);

// A device name as the name rule keeps it: capitals, digits, Hebrew letters and the few signs the
// panel shows, 2 to 16 characters, no blank at either end.
QString RandomName(std::mt19937& rng, bool hebrew);

// A Hebrew word of `letters` letters (a final form at its end), without points.
QString HebrewWord(std::mt19937& rng, int letters);

}  // namespace TypedText
