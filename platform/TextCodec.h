#pragma once
// Windows-1255 (Hebrew) at the file boundary. Every file the program reads or writes goes through
// here; panel frames never do (they are bytes).
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace TextCodec {
// Bytes to text. Bytes the code page leaves undefined map to private characters that
// ToCp1255 maps back to the same byte, so a round trip keeps every byte.
QString FromCp1255(const QByteArray& bytes);
// Text to bytes; a character with no Windows-1255 code becomes "?", and its place (the same in
// the text and in the bytes) goes to `lost` when given.
QByteArray ToCp1255(const QString& text, QList<qsizetype>* lost = nullptr);
// How a file's bytes read as UTF-8: the valid characters of two to four bytes (a byte-order mark
// among them), and the bytes that belong to no valid character. A last character cut short by the
// end of the file is neither: it is dropped.
struct Utf8Scan {
    qsizetype characters = 0;
    qsizetype invalid = 0;
};
Utf8Scan ScanUtf8(QByteArrayView bytes);
// Whether a file is taken as UTF-8: it holds valid characters of more than one byte, and at least
// four of them for each invalid byte. A Windows-1255 Hebrew text gives the opposite picture: its
// letters (0xE0..0xFA) and points (0xC0..0xD8) are lead bytes that want one to three bytes of
// 0x80..0xBF after them (the code page's signs), and get ASCII, letters or points instead, so
// nearly each is an invalid byte and valid characters come only by rare accident. A UTF-8 file
// into which a few stray bytes came, or which was cut inside a character, keeps its hundreds.
// Plain ASCII reads the same either way and is not taken.
bool IsUtf8(const Utf8Scan& scan);
// The byte-order mark that begins a file written as UTF-8.
inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";
// UTF-8 bytes as text: the byte-order mark at their start dropped (a U+FEFF anywhere else is
// text), each invalid byte read as "?", a last character cut short dropped.
QString DecodeUtf8(QByteArrayView bytes);
// DecodeUtf8 of a file taken as UTF-8 (IsUtf8, as a Linux editor leaves it); nothing for other
// files.
std::optional<QString> Utf8Text(const QByteArray& bytes);
// The same file straight into Windows-1255: one "?" for each invalid byte and for each character
// without a code (one outside the basic plane included), its place going to `lost` when given.
QByteArray Utf8ToCp1255(QByteArrayView bytes, QList<qsizetype>* lost = nullptr);
// A text file's bytes as text: UTF-8 where IsUtf8 takes it, else Windows-1255.
QString FromFileBytes(const QByteArray& bytes);
// The Windows-1255 byte of one character, or -1 when it has none (used by name rules).
int CodeOf(QChar c);
}  // namespace TextCodec
