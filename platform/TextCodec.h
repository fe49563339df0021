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
// How a file's bytes are read. A file the program writes is Windows-1255; one a Linux editor or a
// spreadsheet saved is UTF-8, perhaps with a few stray bytes pasted in from an old file. A file
// that begins with the byte-order mark is UTF-8. Otherwise both readings are weighed where they
// differ, at each character of two to four bytes that UTF-8 finds. For UTF-8 speak what typed
// Windows-1255 text never gives: letters side by side (a Hebrew word of two letters is a geresh, a
// sign, a geresh, a sign), a byte the code page leaves undefined (the UTF-8 of א, ל, מ), a sign of
// three bytes that is no word's end (’ – €). For Windows-1255 speak each run of bytes that are no
// UTF-8 (every Hebrew word of the code page) and a character of a script no project holds at a
// place where the code page's text is typed (5״× is an Arabic letter). The heavier side wins. A
// character alone that reads soundly both ways (5׳× is 5ת, an É is a point and ‰) weighs nothing:
// a file with only such characters stays Windows-1255, and says where they stand.
struct FileReading {
    bool utf8 = false;
    // UTF-8: the bytes that belong to no valid character, each read as "?".
    qsizetype invalid = 0;
    // Windows-1255, when every character above reads soundly both ways (a geresh and a quote are
    // the UTF-8 of a Hebrew letter): where each begins, so the user can be told and check.
    QList<qsizetype> bothWays;
};
FileReading ReadingOf(QByteArrayView bytes);
bool IsUtf8(QByteArrayView bytes);
// The byte-order mark that begins a file written as UTF-8.
inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";
// UTF-8 bytes as text: the byte-order mark at their start dropped (a U+FEFF anywhere else is
// text), each invalid byte read as "?", a last character cut short dropped.
QString DecodeUtf8(QByteArrayView bytes);
// DecodeUtf8 of a file taken as UTF-8 (IsUtf8); nothing for other files.
std::optional<QString> Utf8Text(const QByteArray& bytes);
// The same file straight into Windows-1255: one "?" for each invalid byte and for each character
// without a code (one outside the basic plane included), its place going to `lost` when given.
QByteArray Utf8ToCp1255(QByteArrayView bytes, QList<qsizetype>* lost = nullptr);
// A text file's bytes as text: UTF-8 where IsUtf8 takes it, else Windows-1255.
QString FromFileBytes(const QByteArray& bytes);
// The Windows-1255 byte of one character, or -1 when it has none (used by name rules).
int CodeOf(QChar c);
}  // namespace TextCodec
