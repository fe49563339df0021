/*
 * Writes files whole through a temporary file next to the target, and reads and writes the
 * program's CR LF text files. Replace resolves a symbolic link and checks that an existing target
 * is a writable non-folder. It takes the target's permission bits, or the umask default for a new
 * file, then writes and flushes a temporary made by mkstemp and renames it over the target.
 * WriteLines feeds Replace the bytes LinesBytesAsShown picks, and ReadLines reverses that choice
 * by the byte-order mark. A test hook, guarded by a mutex, makes the next Replace fail once after
 * its temporary exists.
 */
#include "platform/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/TextCodec.h"

namespace TextFile {
namespace {

const QByteArray Utf8Bom(TextCodec::Utf8ByteOrderMark);

// Shared by any thread: set by FailNextWrite, cleared by ClearTestHooks, taken by TakeFailure.
std::mutex g_hookMutex;
std::optional<Error> g_failNext;

void Fail(Error* out, const Error& e)
{
    if (out) *out = e;
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR is
// retried, and any other failure returns false with errno left for ErrorOf. Empty bytes succeed at
// once.
bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Reads and clears under one lock, so one FailNextWrite fails exactly one Replace.
std::optional<Error> TakeFailure()
{
    std::lock_guard lock(g_hookMutex);
    std::optional<Error> e = g_failNext;
    g_failNext.reset();
    return e;
}

}  // namespace

// Any errno not listed, EISDIR and EIO included, becomes PathFileAccess (75).
Error ErrorOf(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return {ErrorNumber::PathNotFound, QStringLiteral("Path not found")};
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return {ErrorNumber::PermissionDenied, QStringLiteral("Permission denied")};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {ErrorNumber::DiskFull, QStringLiteral("Disk full")};
    default:
        return {ErrorNumber::PathFileAccess, QStringLiteral("Path/File access error")};
    }
}

bool Replace(const QString& file, const QByteArray& bytes, Error* error)
{
    QString target = file;
    const QFileInfo link(file);
    if (link.isSymLink()) target = link.symLinkTarget();  // keep the link, replace what it names
    const QByteArray path = QFile::encodeName(target);

    // The file keeps its permissions and, where allowed, its owner; a protected file stays unwritten.
    struct stat old {};
    const bool existed = ::stat(path.constData(), &old) == 0;
    if (existed) {
        if (S_ISDIR(old.st_mode)) {
            Fail(error, ErrorOf(EISDIR));
            return false;
        }
        if (::access(path.constData(), W_OK) != 0) {
            Fail(error, ErrorOf(errno));
            return false;
        }
    }
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits. The
    // umask can only be read by setting it, so it is set to 0 and put back at once; with a umask
    // of 022 a new file gets 0666 & ~022 = 0644.
    mode_t mode = existed ? (old.st_mode & 07777) : 0;
    if (!existed) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const QFileInfo info(target);
    // The temporary sits in the target's own folder, so the rename below stays on one file system;
    // mkstemp replaces the six X's with a unique suffix.
    QByteArray temp = QFile::encodeName(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Fail(error, ErrorOf(errno));
        return false;
    }
    // From here on every failure closes and removes the temporary, so the target is never touched.
    auto abandon = [&](const Error& e) {
        ::close(fd);
        ::unlink(temp.constData());
        Fail(error, e);
        return false;
    };
    // The test failure comes after the temporary exists, so it takes the same cleanup path as a
    // real write error.
    if (const std::optional<Error> e = TakeFailure()) return abandon(*e);
    if (!WriteAll(fd, bytes)) return abandon(ErrorOf(errno));
    ::fchmod(fd, mode);
    // Where we may not give the file back to its owner, it becomes ours, as any rewrite by us would.
    if (existed && ::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    // The bytes reach the disk before the target's name is moved onto them.
    if (::fsync(fd) != 0) return abandon(ErrorOf(errno));
    // The descriptor is gone whatever close returns, so only the temporary is removed; errno is
    // saved first because unlink may change it.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        Fail(error, ErrorOf(err));
        return false;
    }
    // If the rename fails, the old file stays as it was and the temporary is removed.
    if (::rename(temp.constData(), path.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        Fail(error, ErrorOf(err));
        return false;
    }
    return true;
}

QByteArray LinesBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) out += TextCodec::ToCp1255(line) + "\r\n";
    return out;
}

// `places` receives the positions ToCp1255 cannot encode. The first line that has any ends the
// pass, because the whole file then goes out as UTF-8. For lines "abc" and "x☺", the second loses
// a character, so the output becomes the mark followed by both lines in UTF-8.
QByteArray LinesBytesAsShown(const QStringList& lines)
{
    QByteArray out;
    bool lost = false;
    for (const QString& line : lines) {
        QList<qsizetype> places;
        out += TextCodec::ToCp1255(line, &places) + "\r\n";
        if (!places.isEmpty()) {
            lost = true;
            break;
        }
    }
    // Windows-1255 bytes that begin as a byte-order mark would read back as UTF-8.
    if (!lost && !out.startsWith(Utf8Bom)) return out;
    out = Utf8Bom;
    for (const QString& line : lines) out += line.toUtf8() + "\r\n";
    return out;
}

bool WriteLines(const QString& file, const QStringList& lines, Error* error)
{
    return Replace(file, LinesBytesAsShown(lines), error);
}

std::optional<QStringList> ReadLines(const QString& file, Error* error)
{
    const QFileInfo info(file);
    // A folder reports EISDIR (PathFileAccess); a failed open is told apart only by whether the
    // path exists.
    if (info.isDir()) {
        Fail(error, ErrorOf(EISDIR));
        return std::nullopt;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        Fail(error, ErrorOf(info.exists() ? EACCES : ENOENT));
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        Fail(error, ErrorOf(EIO));
        return std::nullopt;
    }
    const QString text = bytes.startsWith(Utf8Bom) ? TextCodec::DecodeUtf8(bytes) : TextCodec::FromCp1255(bytes);
    QStringList lines;
    qsizetype start = 0;
    // CR LF counts as one end: "a\r\nb\rc\n" gives "a", "b", "c"; "a\n\n" gives "a" and ""; an
    // empty file gives no lines.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

// Stays set until a Replace takes it or ClearTestHooks clears it.
void FailNextWrite(const Error& e)
{
    std::lock_guard lock(g_hookMutex);
    g_failNext = e;
}

void ClearTestHooks()
{
    std::lock_guard lock(g_hookMutex);
    g_failNext.reset();
}

}  // namespace TextFile
