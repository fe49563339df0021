#pragma once
// What the codec's files share: the Windows-1255 table and the UTF-8 walk over a file's bytes.
#include <array>
#include <cstdint>
#include <cstring>

#include <QByteArrayView>

namespace TextCodec::detail {

// Bytes 0x80-0xFF. 0 marks a byte the code page leaves undefined.
inline constexpr std::array<char16_t, 128> kHigh = {
    // 0x80
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0,      0x2039, 0,      0,      0,      0,
    // 0x90
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0,      0x203A, 0,      0,      0,      0,
    // 0xA0
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    // 0xC0: Hebrew points
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7,
    0x05B8, 0x05B9, 0x05BA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF,
    // 0xD0: points, punctuation and ligatures
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3,
    0x05F4, 0,      0,      0,      0,      0,      0,      0,
    // 0xE0: the letters alef to tav
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF,
    // 0xF0
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7,
    0x05E8, 0x05E9, 0x05EA, 0,      0,      0x200E, 0x200F, 0,
};

inline constexpr bool IsUndefined(unsigned char b) { return b >= 0x80 && kHigh[b - 0x80] == 0; }

inline constexpr uint64_t HighBits = 0x8080808080808080ULL;

// Walks bytes as UTF-8: `ascii(from, to)` for each run of ASCII bytes, `character(code, at)` for
// each valid character of two to four bytes, `invalid(at)` for each byte of no valid character (a
// lead byte without its bytes, a byte of 0x80..0xBF alone, an overlong or out-of-range form). A
// last character cut short by the end gets no call.
template <typename Ascii, typename Character, typename Invalid>
void WalkUtf8(QByteArrayView bytes, Ascii&& ascii, Character&& character, Invalid&& invalid)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // A file is mostly ASCII: eight bytes at a time.
        qsizetype j = i;
        for (uint64_t word; j + 8 <= n; j += 8) {
            std::memcpy(&word, p + j, 8);
            if (word & HighBits) break;
        }
        while (j < n && p[j] < 0x80) ++j;
        if (j > i) {
            ascii(i, j);
            i = j;
            if (i == n) break;
        }
        const unsigned char lead = p[i];
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the byte after the lead
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            code = lead & 0x0F;
            if (lead == 0xE0) lo = 0xA0;        // no overlong form
            else if (lead == 0xED) hi = 0x9F;   // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            code = lead & 0x07;
            if (lead == 0xF0) lo = 0x90;        // no overlong form
            else if (lead == 0xF4) hi = 0x8F;   // nothing above U+10FFFF
        } else {
            invalid(i++);
            continue;
        }
        int k = 1;
        for (; k <= more && i + k < n; ++k) {
            const unsigned char c = p[i + k];
            if (c < lo || c > hi) break;
            lo = 0x80;
            hi = 0xBF;
            code = (code << 6) | (c & 0x3F);
        }
        if (k > more) {
            character(code, i);
            i += k;
        } else if (i + k == n) {
            return;
        } else {
            invalid(i++);
        }
    }
}

}  // namespace TextCodec::detail
