/*
 * Reads and writes named values through the platform's profile functions, either in the file Init
 * names (mode 1) or in a per-user store whose sections are prefixed with the application name
 * (mode 0). Each reading, saving and deleting operation runs its body inside Guard, which turns
 * any failure raised within into that operation's own CSettingError. Those operations and
 * BeginBatch call EnsureInit first. While a batch is open, reads and writes of its file go to the
 * batch instead of the disk.
 */
#include "core/CSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/Conv.h"
#include "platform/Environment.h"
#include "platform/Profile.h"

// Keeps a UTF-8 copy of the description so that what() returns a pointer that stays valid for the
// error's lifetime.
CSettingError::CSettingError(int32_t number_, QString source_, QString description_)
    : number(number_), source(std::move(source_)), description(std::move(description_)),
      what_(description.toUtf8())
{
}

namespace {

// A failure inside an operation, before the operation turns it into its own error.
struct InnerError {
    int32_t number;
    QString message;
};

// Run-time error numbers of the failures found here.
constexpr int32_t Overflow = 6;
constexpr int32_t InternalError = 51;

// Builds the operation's description from its text and the inner failure, e.g. "Error reading
// Setting (6, Overflow)" for a value out of range.
[[noreturn]] void Raise(int32_t number, const char* source, const char* what, const InnerError& e)
{
    throw CSettingError(number, QString::fromLatin1(source),
                        QStringLiteral("%1 (%2, %3)").arg(QLatin1String(what)).arg(e.number).arg(e.message));
}

[[noreturn]] void RaiseProfile(const Profile::Error& e) { throw InnerError{e.number, e.message}; }

// The operation's own catch: whatever failed inside becomes the operation's error.
template <typename F>
auto Guard(int32_t number, const char* source, const char* what, F&& body)
{
    try {
        return body();
    } catch (const InnerError& e) {
        Raise(number, source, what, e);
    } catch (const CSettingError& e) {
        // A CSettingError thrown inside, for instance by a nested operation, is wrapped again: its
        // number and description become the inner part of this operation's error.
        Raise(number, source, what, InnerError{e.number, e.description});
    } catch (const std::exception& e) {
        Raise(number, source, what, InnerError{InternalError, QString::fromLocal8Bit(e.what())});
    }
}

// Narrows to 16 bits: 40000 throws the Overflow failure, which the caller's Guard reports as a
// reading error.
int16_t ToInt16(long long v)
{
    if (v < -32768 || v > 32767) throw InnerError{Overflow, QStringLiteral("Overflow")};
    return int16_t(v);
}

// The integer at the start of a value, as the profile functions read it: blanks, a sign, decimal
// digits up to the first other character; no digits give 0.
long long LeadingInteger(const QString& s)
{
    // Example: "  -12abc" skips the blanks, takes the minus, reads 1 and 2 and stops at 'a',
    // giving -12; "abc" gives 0.
    int i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
    long long v = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        v = v * 10 + (s[i].unicode() - u'0');
        if (v > 1'000'000'000LL) break;  // far outside 16 bits already
    }
    return negative ? -v : v;
}

// Whether a text reads as a number, as the settings store's integer read requires.
bool IsNumeric(const QString& s)
{
    // Accepts decimals with an optional exponent marked e or d ("1.5e3", ".5"), hex written &H1F,
    // and octal written &O17 or &17; "12abc" and an empty text fail.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?\\s*$|^\\s*&[hH][0-9A-Fa-f]+\\s*$"
                       "|^\\s*&[oO]?[0-7]+\\s*$"));
    return number.match(s).hasMatch();
}

}  // namespace

CSetting::CSetting() = default;
CSetting::~CSetting() = default;

void CSetting::Init(const std::optional<QString>& AppName, const std::optional<QString>& FileType,
                    const std::optional<QString>& FilePath, int Mode)
{
    // Used exactly as given: a project name may begin or end with blanks, and its file must be found.
    appName_ = AppName ? *AppName : Environment::ExecutableName();
    // Joined without separators: folder "/p/", name "app" and the default type give "/p/app.Pzw".
    fileName_ = FilePath.value_or(Environment::ProgramFolder()) + appName_ + FileType.value_or(QStringLiteral(".Pzw"));
    mode_ = Mode;
    initialised_ = true;
}

void CSetting::EnsureInit()
{
    if (!initialised_) Init(std::nullopt, std::nullopt, std::nullopt, 1);
}

QString CSetting::StripNull(const QString& s)
{
    // Only spaces are trimmed before the text is cut at the first NUL: " ab\0cd " becomes "ab".
    QString t = s;
    while (t.startsWith(u' ')) t.remove(0, 1);
    while (t.endsWith(u' ')) t.chop(1);
    const qsizetype nul = t.indexOf(QChar(0));
    return nul < 0 ? t : t.left(nul);
}

QString CSetting::StoreFile() const
{
    return Environment::ConfigFolder() + QStringLiteral("ProgramSettings.ini");
}

std::optional<QString> CSetting::ReadValue(const QString& file, const QString& section, const QString& key)
{
    // An open batch for the same file answers from memory, so reads see writes not yet committed.
    if (batch_ && batch_->file() == file) return batch_->Read(section, key);
    Profile::Error e;
    // The instance's charset applies only to its own file; any other file, such as the store, is
    // read as Windows-1255.
    auto v = Profile::Read(file, section, key, &e, file == fileName_ ? charset_ : Profile::Charset::Windows1255);
    if (e.number) RaiseProfile(e);
    return v;
}

void CSetting::WriteValue(const QString& file, const QString& section, const QString& key, const QString& value)
{
    if (batch_ && batch_->file() == file) {
        batch_->Write(section, key, value);
        return;
    }
    Profile::Error e;
    if (file == StoreFile()) QDir().mkpath(QFileInfo(file).absolutePath());
    if (!Profile::Write(file, section, key, value, &e, file == fileName_ ? charset_ : Profile::Charset::Windows1255))
        RaiseProfile(e);
}

QString CSetting::GetSettingStr(const QString& Section, const QString& KeyName, const QString& DefaultValue,
                                const std::optional<QString>& AppName)
{
    return Guard(ErrReadingSetting, "CSetting.GetSettingStr", "Error reading Setting", [&] {
        EnsureInit();
        // The replacement name is kept for later calls too; it changes which store section mode 0
        // reads, while file mode keeps reading the file Init named.
        if (AppName) appName_ = *AppName;
        if (mode_ == 0) return ReadValue(StoreFile(), appName_ + u'/' + Section, KeyName).value_or(DefaultValue);
        // Whole values: a long project detail or folder comes back uncut.
        return StripNull(ReadValue(fileName_, Section, KeyName).value_or(DefaultValue));
    });
}

int16_t CSetting::GetSettingInt(const QString& Section, const QString& KeyName, int16_t DefaultValue)
{
    std::optional<QString> stored;
    // stored is filled only in mode 0, and only there can a non-numeric value lead to the error
    // below.
    const int16_t n = Guard(ErrReadingSetting, "CSetting.GetSettingInt", "Error reading Setting", [&]() -> int16_t {
        EnsureInit();
        if (mode_ == 0) {
            stored = ReadValue(StoreFile(), appName_ + u'/' + Section, KeyName).value_or(Str(DefaultValue));
            // Returning 0 lets Guard complete, so that the not-numeric error is thrown after it,
            // unwrapped.
            if (!IsNumeric(*stored)) return 0;
            return ToInt16(ValInt(*stored));
        }
        const auto v = ReadValue(fileName_, Section, KeyName);
        // A missing or blank value gives the default; otherwise the leading integer, so "12abc"
        // reads as 12.
        if (!v || v->trimmed().isEmpty()) return DefaultValue;
        return ToInt16(LeadingInteger(*v));
    });
    // Raised outside the operation's catch, so it reaches the caller as it is.
    if (stored && !IsNumeric(*stored))
        throw CSettingError(ErrNotNumeric, QStringLiteral("CSetting.GetSettingInt"),
                            QStringLiteral("The setting value returned was not numeric"));
    return n;
}

QList<CSetting::KeyValue> CSetting::GetSettingAll(const QString& Section)
{
    return Guard(ErrReadingSection, "CSetting.GetSettingAll", "Error reading Section", [&] {
        EnsureInit();
        // One reading of the file for the whole section: each key once, with its first value.
        QList<std::pair<QString, QString>> entries;
        QStringList lost;
        Profile::Error e;
        if (mode_ == 0)
            entries = Profile::Entries(StoreFile(), appName_ + u'/' + Section, &e);
        else if (batch_ && batch_->file() == fileName_)
            entries = batch_->Entries(Section, &lost);
        else
            entries = Profile::Entries(fileName_, Section, &e, &lost, charset_);
        if (e.number) RaiseProfile(e);
        QList<KeyValue> rows;
        rows.reserve(entries.size());
        // File mode gives each value as GetSettingStr reads it.
        for (auto& [k, v] : entries) {
            const bool keyLost = !lost.isEmpty() && lost.contains(k);
            rows.push_back({std::move(k), mode_ == 0 ? std::move(v) : StripNull(v), keyLost});
        }
        return rows;
    });
}

QStringList CSetting::GetSectionNames()
{
    return Guard(ErrReadingSection, "CSetting.GetSectionNames", "Error reading Section", [&] {
        EnsureInit();
        Profile::Error e;
        QStringList names;
        // Mode 0 keeps its section list as the keys of the section named by the application name
        // followed by "/0".
        if (mode_ == 0)
            names = Profile::Keys(StoreFile(), appName_ + QStringLiteral("/0"), &e);
        else if (batch_ && batch_->file() == fileName_)
            names = batch_->Sections();
        else
            names = Profile::Sections(fileName_, &e, charset_);
        if (e.number) RaiseProfile(e);
        return names;
    });
}

void CSetting::SaveSettingStr(const QString& Section, const QString& KeyName, const QString& Setting,
                              const QString& /*AppName: not used*/)
{
    Guard(ErrWriting, "CSetting.SaveSettingStr", "Error writing Setting", [&] {
        EnsureInit();
        if (mode_ == 0)
            WriteValue(StoreFile(), appName_ + u'/' + Section, KeyName, Setting);
        else
            WriteValue(fileName_, Section, KeyName, Setting);
    });
}

void CSetting::SaveSettingInt(const QString& Section, const QString& KeyName, int16_t Setting)
{
    Guard(ErrWriting, "CSetting.SaveSettingInt", "Error writing Setting", [&] {
        EnsureInit();
        if (mode_ == 0)
            WriteValue(StoreFile(), appName_ + u'/' + Section, KeyName, Str(Setting));
        else
            WriteValue(fileName_, Section, KeyName, Str(Setting));
    });
}

void CSetting::DeleteKey(const QString& Section, const QString& KeyName)
{
    Guard(ErrDeletingKey, "CSetting.DeleteKey", "Error Deleting Key", [&] {
        EnsureInit();
        if (mode_ == 0) return;  // the settings store keeps its keys
        if (batch_ && batch_->file() == fileName_) {
            batch_->DeleteKey(Section, KeyName);
            return;
        }
        // With no error record, a failure gives only false; Guard then wraps it, so "Error
        // Deleting Key" appears both outside and inside the description.
        if (!Profile::DeleteKey(fileName_, Section, KeyName, nullptr, charset_))
            throw InnerError{ErrDeletingKey, QStringLiteral("Error Deleting Key (check if file is protected)")};
    });
}

// Not run through Guard: errors here are raised directly, with BeginBatch as their source.
void CSetting::BeginBatch(bool fresh)
{
    EnsureInit();
    if (mode_ == 0) return;
    // An open batch is written out before the new one starts; if that write fails, its error
    // propagates and no new batch is opened.
    CommitBatch();
    batch_ = std::make_unique<Profile::Batch>(fileName_, fresh ? Profile::Batch::Empty : Profile::Batch::FromFile,
                                              charset_);
    if (!batch_->ok()) {
        Profile::Error e;
        batch_->Commit(&e);  // gives the load error without writing
        batch_.reset();
        Raise(ErrReadingSection, "CSetting.BeginBatch", "Error reading Section", InnerError{e.number, e.message});
    }
}

void CSetting::CommitBatch()
{
    if (!batch_) return;
    // The batch is moved out before Commit, so it is gone even when Commit fails: a later
    // CommitBatch does not retry it, and reads return to the file.
    std::unique_ptr<Profile::Batch> batch = std::move(batch_);
    Profile::Error e;
    if (!batch->Commit(&e)) Raise(ErrWriting, "CSetting.CommitBatch", "Error writing Setting", InnerError{e.number, e.message});
}
