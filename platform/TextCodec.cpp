/*
 * Converts between Windows-1255 bytes and Qt text, and reads UTF-8 files through the shared
 * WalkUtf8 walk. Decoding maps each high byte through kHigh and carries an undefined byte as a
 * private character from 0xF700 up, so ReverseTable, built from the same mapping, sends it back to
 * its byte. ASCII passes both ways unchanged. The UTF-8 paths drop U+FEFF only at offset 0 and
 * write "?" for each invalid byte, and Utf8ToCp1255 goes straight to code-page bytes through
 * CodeOf.
 */
#include "platform/TextCodec.h"

#include <unordered_map>

#include "platform/TextCodecDetail.h"

namespace {

using TextCodec::detail::kHigh;
using TextCodec::detail::WalkUtf8;

// An undefined byte b is carried as this private character + b, so it survives a round trip.
constexpr char16_t kPrivateBase = 0xF700;

char16_t CharOf(unsigned char b)
{
    if (b < 0x80)
        return b;
    const char16_t u = kHigh[b - 0x80];
    // For example, 0x81 has a 0 in kHigh and becomes U+F781, which CodeOf looks up to get 0x81
    // back.
    return u != 0 ? u : char16_t(kPrivateBase + b);
}

const std::unordered_map<char16_t, unsigned char>& ReverseTable()
{
    // Built once, on the first call, from CharOf itself, so every byte from 0x80 to 0xFF, defined
    // or not, has an entry and the two directions agree.
    static const auto table = [] {
        std::unordered_map<char16_t, unsigned char> m;
        for (int b = 0x80; b <= 0xFF; ++b)
            m.emplace(CharOf(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return m;
    }();
    return table;
}

constexpr char32_t ByteOrderMark = 0xFEFF;

}  // namespace

namespace TextCodec {

Utf8Scan ScanUtf8(QByteArrayView bytes)
{
    Utf8Scan s;
    WalkUtf8(
        bytes, [](qsizetype, qsizetype) {}, [&](char32_t, qsizetype) { ++s.characters; },
        [&](qsizetype) { ++s.invalid; });
    return s;
}

QString DecodeUtf8(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    WalkUtf8(
        bytes, [&](qsizetype from, qsizetype to) { text.append(QLatin1StringView(bytes.data() + from, to - from)); },
        [&](char32_t code, qsizetype at) {
            // Only at offset 0 is U+FEFF taken for a byte-order mark; anywhere else it stays as
            // text.
            if (code == ByteOrderMark && at == 0) return;
            // Not through QString::fromUcs4: it takes a U+FEFF it starts with for a byte-order
            // mark and drops it, wherever the character stands in the file.
            if (QChar::requiresSurrogates(code)) {
                text.append(QChar(QChar::highSurrogate(code)));
                text.append(QChar(QChar::lowSurrogate(code)));
            } else {
                text.append(QChar(char16_t(code)));
            }
        },
        [&](qsizetype) { text.append(u'?'); });
    return text;
}

std::optional<QString> Utf8Text(const QByteArray& bytes)
{
    if (!IsUtf8(bytes)) return std::nullopt;
    return DecodeUtf8(bytes);
}

QByteArray Utf8ToCp1255(QByteArrayView bytes, QList<qsizetype>* lost)
{
    QByteArray out;
    out.reserve(bytes.size());
    auto unknown = [&] {
        // Records the offset of the "?" in the output, which is where the lost character lands in
        // the bytes.
        if (lost) lost->push_back(out.size());
        out.append('?');
    };
    WalkUtf8(
        bytes, [&](qsizetype from, qsizetype to) { out.append(bytes.data() + from, to - from); },
        [&](char32_t code, qsizetype at) {
            if (code == ByteOrderMark && at == 0) return;
            // A character above U+FFFF fits no single QChar, so it gets -1 and is written as "?".
            const int b = code < 0x10000 ? CodeOf(QChar(char16_t(code))) : -1;
            if (b < 0) unknown();
            else out.append(char(b));
        },
        [&](qsizetype) { unknown(); });
    return out;
}

// Utf8Text weighs the file through ReadingOf, and any file it does not take as UTF-8 is read as
// Windows-1255.
QString FromFileBytes(const QByteArray& bytes) { return Utf8Text(bytes).value_or(FromCp1255(bytes)); }

QString FromCp1255(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    // Through the data pointer: indexing a QString checks its sharing at every character.
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(CharOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

int CodeOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    const auto& table = ReverseTable();
    const auto it = table.find(u);
    return it == table.end() ? -1 : it->second;
}

QByteArray ToCp1255(const QString& text, QList<qsizetype>* lost)
{
    QByteArray bytes;
    // One byte per UTF-16 unit keeps each place in `lost` the same in text and bytes; a surrogate
    // pair has no code, so it gives two "?".
    bytes.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = CodeOf(text[i]);
        if (code < 0 && lost) lost->push_back(i);
        bytes[i] = static_cast<char>(code < 0 ? '?' : code);
    }
    return bytes;
}

}  // namespace TextCodec
