// Whether a file is read as UTF-8 or as Windows-1255 (see TextCodec::ReadingOf).
#include "platform/TextCodec.h"
#include "platform/TextCodecDetail.h"

namespace TextCodec {

namespace {

using detail::IsUndefined;

// The weight of each character that only UTF-8 explains; each run of bytes that are no UTF-8
// weighs 1 for Windows-1255 (a stray byte inside a letter makes a run of up to three), and so does
// a character of a script no project holds where the code page's text is one a person types. Four
// keeps a Hebrew name of two letters heavier than four stray bytes.
constexpr int Strong = 4;

constexpr bool IsAsciiLetter(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// A Hebrew letter, point or ligature of the code page.
constexpr bool IsHebrewByte(unsigned char b) { return (b >= 0xC0 && b <= 0xD6) || (b >= 0xE0 && b <= 0xFA); }

// The signs that may stand glued after a word's last letter: closing quotes, an ellipsis, dashes,
// a non-breaking space, the trade and copyright marks.
constexpr bool FollowsAWord(unsigned char b)
{
    return b == 0x85 || b == 0x92 || b == 0x94 || b == 0x96 || b == 0x97 || b == 0x99 || b == 0x9B || b == 0xA0 ||
           b == 0xA9 || b == 0xAE || b == 0xBB;
}

bool HasUndefined(const unsigned char* p, qsizetype at, int len)
{
    for (int k = 0; k < len; ++k)
        if (IsUndefined(p[at + k])) return true;
    return false;
}

// Whether the `len` bytes at `at` (a valid UTF-8 character) are, in Windows-1255, what a person
// types: a point or a ligature on a letter, a geresh or gershayim after a word or a number (ר׳,
// 5״), a letter before a sign that may follow a word (ה”–), not inside a Latin word.
bool NaturalInCp1255(const unsigned char* p, qsizetype at, int len)
{
    if (HasUndefined(p, at, len)) return false;  // the program never writes one
    const unsigned char before = at > 0 ? p[at - 1] : ' ';
    const unsigned char lead = p[at];
    if (lead <= 0xD6) return IsHebrewByte(before);
    if (lead <= 0xD8) return IsHebrewByte(before) || (before >= '0' && before <= '9');
    if (lead <= 0xEF) return FollowsAWord(p[at + 1]) && !IsAsciiLetter(before);
    return false;  // a letter and three signs
}

bool IsLatinLetter(char32_t c)
{
    return (c < 0x80 && IsAsciiLetter(uchar(c))) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
// A Hebrew point or cantillation mark, which stands on a letter.
bool IsHebrewMark(char32_t c)
{
    return c >= 0x591 && c <= 0x5C7 && c != 0x5BE && c != 0x5C0 && c != 0x5C3 && c != 0x5C6;
}
bool IsHebrewLetter(char32_t c) { return (c >= 0x5D0 && c <= 0x5EA) || (c >= 0x5EF && c <= 0x5F2); }

struct Range {
    char32_t from, to;
};
// The characters a project file saved as UTF-8 may hold whatever stands before them: Latin text,
// Hebrew letters and punctuation, the common signs. Not the letters of other scripts, controls,
// private characters, nor the rarer symbols.
constexpr Range Plausible[] = {
    {0xA0, 0x17F},                                         // Latin-1 signs and letters, Latin Extended-A
    {0x192, 0x192}, {0x2C6, 0x2C6}, {0x2DC, 0x2DC},        // the code page's ƒ ˆ ˜
    {0x5BE, 0x5BE}, {0x5C0, 0x5C0}, {0x5C3, 0x5C3}, {0x5C6, 0x5C6},  // maqaf, paseq, sof pasuq
    {0x5D0, 0x5EA}, {0x5EF, 0x5F4},                        // letters, ligatures, geresh, gershayim
    {0x2000, 0x206F},                                      // general punctuation
    {0x20A0, 0x20BF},                                      // currency
    {0x2100, 0x21FF},                                      // letterlike, number forms, arrows
    {0x2212, 0x2212}, {0x221E, 0x221E}, {0x2248, 0x2248}, {0x2260, 0x2260}, {0x2264, 0x2265},  // − ∞ ≈ ≠ ≤ ≥
    {0x25A0, 0x27BF},                                      // shapes, symbols, dingbats
    {0xFB00, 0xFB06}, {0xFB1D, 0xFB4F},                    // presentation forms
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFFD, 0xFFFD},  // variation selectors, U+FEFF, replacement
    {0x1F000, 0x1FAFF},                                    // emoji
};

// Whether a character, after `before`, is one a project file saved as UTF-8 may hold: above, or
// an accent on a Latin letter, a point on a Hebrew letter.
bool PlausibleInUtf8(char32_t c, char32_t before)
{
    if (c >= 0x300 && c <= 0x36F) return IsLatinLetter(before);
    if (IsHebrewMark(c)) return IsHebrewLetter(before) || IsHebrewMark(before);
    for (const Range& r : Plausible)
        if (c >= r.from && c <= r.to) return true;
    return false;
}

// The script of a letter, for letters side by side: Hebrew, Latin, or the block of 256 code
// points of another (Cyrillic, Arabic...); 0 for a sign.
constexpr int Hebrew = 1, Latin = 2;
int ScriptOf(char32_t c)
{
    if ((c >= 0x591 && c <= 0x5F2) || (c >= 0xFB1D && c <= 0xFB4F)) return Hebrew;
    if (IsLatinLetter(c) || (c >= 0x300 && c <= 0x36F)) return Latin;
    if (c < 0x370 || (c >= 0x2000 && c < 0x2C00) || c >= 0xFB00) return 0;
    return 0x100 + int(c >> 8);
}

int Utf8Length(char32_t code) { return code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

FileReading ReadingOf(QByteArrayView bytes)
{
    FileReading r;
    if (bytes.startsWith(Utf8ByteOrderMark)) {
        r.utf8 = true;
        r.invalid = ScanUtf8(bytes).invalid;
        return r;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype forUtf8 = 0, forCp1255 = 0;
    qsizetype invalid = 0, lastInvalid = -2;
    bool foreign = false;  // a character the UTF-8 reading gives that no project holds
    char32_t before = 0;   // the character before, in the UTF-8 reading
    // The last character of two to four bytes: where it ended, its script, and how it was counted.
    enum class Counted { Not, BothWays, ForUtf8 };
    qsizetype lastEnd = -1;
    int lastScript = 0;
    Counted last = Counted::Not;
    int foreignWord = 0;  // letters of one foreign script side by side, so far
    QList<qsizetype> both;
    detail::WalkUtf8(
        bytes, [&](qsizetype, qsizetype to) { before = p[to - 1]; },
        [&](char32_t code, qsizetype at) {
            const int len = Utf8Length(code);
            const bool plausible = PlausibleInUtf8(code, before);
            before = code;
            // A word (two Hebrew or Latin letters side by side, three of one foreign script), a
            // byte the code page leaves undefined, or a plausible character of three or four
            // bytes come from UTF-8: no typed Windows-1255 text gives them, but for the last as
            // the end of a word (a letter after letters that are no UTF-8, or before a sign that
            // may follow a word: ה”–). Hebrew and Latin letters make a word when plausible, those
            // of other scripts when not.
            const int script = (ScriptOf(code) > Latin) != plausible ? ScriptOf(code) : 0;
            const bool joined = lastEnd == at && script != 0 && script == lastScript;
            foreignWord = joined && script > Latin ? foreignWord + 1 : script > Latin ? 1 : 0;
            const bool word = joined && (script <= Latin || foreignWord >= 3);
            const bool strong = word || HasUndefined(p, at, len) ||
                                (plausible && len > 2 && lastInvalid != at - 1 && !NaturalInCp1255(p, at, len));
            lastEnd = at + len;
            lastScript = script;
            if (strong) {
                if (word && last == Counted::BothWays) both.removeLast();
                if (word && last != Counted::ForUtf8) forUtf8 += Strong * (script > Latin ? 2 : 1);  // the ones before
                forUtf8 += Strong;
                last = Counted::ForUtf8;
                if (!plausible) foreign = true;
                return;
            }
            // A character alone, a point or a geresh and a sign in Windows-1255: as sound both
            // ways when UTF-8 gives a character a project holds; else 5״× is an Arabic letter.
            if (plausible) {
                both << at;
                last = Counted::BothWays;
                return;
            }
            foreign = true;
            if (NaturalInCp1255(p, at, len)) ++forCp1255;
            last = Counted::Not;
        },
        [&](qsizetype at) {
            if (at != lastInvalid + 1) ++forCp1255;
            lastInvalid = at;
            ++invalid;
            before = u'?';
        });
    r.utf8 = forUtf8 > forCp1255;
    if (r.utf8) r.invalid = invalid;
    else if (forUtf8 == 0 && forCp1255 == 0 && !foreign) r.bothWays = std::move(both);
    return r;
}

bool IsUtf8(QByteArrayView bytes) { return ReadingOf(bytes).utf8; }

}  // namespace TextCodec
