#pragma once
// Files written whole, and the program's text files (each line ended by CR LF): Windows-1255, or
// UTF-8 with a byte-order mark where Windows-1255 cannot hold the text.
// A file is replaced through a temporary file in its folder, flushed and then renamed over the
// old one: a failure never leaves half a file, and the old file stays as it was.
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

// A failure, numbered like the run-time errors the callers know.
struct Error {
    int number = 0;
    QString message;
};
namespace ErrorNumber {
enum : int { DiskFull = 61, PermissionDenied = 70, PathFileAccess = 75, PathNotFound = 76 };
}

// The error of a system call's errno.
Error ErrorOf(int err);

// Replaces `file` with `bytes`. A symbolic link is kept and what it names is replaced; the file
// keeps its permissions; an existing file we may not write, or a folder in its place, stays as
// it is. False, with `error`, on any failure.
bool Replace(const QString& file, const QByteArray& bytes, Error* error = nullptr);

// Lines in Windows-1255, each line followed by CR LF. A line's own characters, CR included, are
// kept as they are; a character without a code becomes "?".
QByteArray LinesBytes(const QStringList& lines);
// Lines as a file that must read back as they are shown: LinesBytes when every character has a
// Windows-1255 code, else UTF-8 after a byte-order mark (which editors and spreadsheets read),
// each line followed by CR LF either way. Read back (ReadLines, or any reader that takes a leading
// byte-order mark for UTF-8), the bytes give exactly the lines.
QByteArray LinesBytesAsShown(const QStringList& lines);
// Replace with LinesBytesAsShown(lines): the report files and exports.
bool WriteLines(const QString& file, const QStringList& lines, Error* error = nullptr);

// The lines of a text file: UTF-8 after a byte-order mark, else Windows-1255; a line ends at
// CR LF, at a CR alone or at an LF alone; a last line without an end counts too. Nothing, with
// `error`, when the file cannot be read.
std::optional<QStringList> ReadLines(const QString& file, Error* error = nullptr);

// Tests: the next replacement of any file fails with `e` and leaves the disk as it was.
void FailNextWrite(const Error& e = {ErrorNumber::DiskFull, QStringLiteral("Disk full")});
void ClearTestHooks();

}  // namespace TextFile
