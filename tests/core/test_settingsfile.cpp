/*
 * These tests check the settings file from save to read and across process starts. Saving must
 * write a fixed set of keys in exact bytes. Reading must restore the saved project folder, or the
 * default folder when no file exists. The file moves to the configuration folder when the program
 * folder cannot be written, and write or read failures must surface as prompts or errors. SetUp
 * points the environment at a temporary program folder and swaps in test values for the globals,
 * and TearDown puts both back, so each test starts from the same state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/ScriptedPrompter.h"
#include "core/CSetting.h"
#include "core/DataModel.h"
#include "core/SettingsFile.h"
#include "platform/Environment.h"
#include "platform/Profile.h"
#include "platform/TextCodec.h"

namespace {

// Hebrew literals in this file are UTF-8 source text, so they are decoded explicitly rather than
// left to the QString default.
QString He(const char* utf8) { return QString::fromUtf8(utf8); }

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every path below is taken from the temporary folder, so nothing may run if it could not
        // be made.
        ASSERT_TRUE(dir.isValid());
        // A hook such as FailNextWrite armed in an earlier test must not carry into this one.
        Profile::ClearTestHooks();
        // Only the program folder is made; the configuration folder stays absent so a test can see
        // whether a save created it.
        QDir(dir.path()).mkdir("program");
        program = dir.filePath("program") + "/";
        config = dir.filePath("config") + "/";
        Environment::SetProgramFolder(program);
        Environment::SetConfigFolder(config);
        // Kept here and written back in TearDown, since the tests change these globals freely.
        saved = {usrDataPath, ProjectFileName, DefaultDataPath, IniFileName, UILanguage};
        // A Hebrew folder and file name make the default golden bytes exercise the Windows-1255
        // encoding.
        usrDataPath = dir.filePath(He("פרויקטים")) + "/";
        ProjectFileName = He("אתר.HV6");
        DefaultDataPath = dir.filePath("Documents/Verdal5000 SiteData") + "/";
        // Emptied so a read can be seen to fill it in.
        IniFileName.clear();
        UILanguage = 2;
    }
    void TearDown() override
    {
        Profile::ClearTestHooks();
        Environment::SetProgramFolder(QString());
        Environment::SetConfigFolder(QString());
        usrDataPath = saved.usrDataPath;
        ProjectFileName = saved.projectFileName;
        DefaultDataPath = saved.defaultDataPath;
        IniFileName = saved.iniFileName;
        UILanguage = saved.uiLanguage;
    }

    // The settings file sits in the given folder under the executable's name with the ".Pzw"
    // extension.
    QString FileIn(const QString& folder) const { return folder + Environment::ExecutableName() + ".Pzw"; }
    QByteArray Bytes(const QString& path) const
    {
        QFile f(path);
        // A missing or unreadable file yields empty bytes, which never match a golden file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Put(const QString& path, const QByteArray& bytes) const
    {
        QFile f(path);
        // ASSERT in a void helper ends only this helper, not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString GoldenText() const
    {
        // The Updated value is `when` written day first: 5 March 2024 14:07:09 gives "05/03/2024
        // 14:07:09"; the spaces before some "=" are part of the expected bytes.
        return "[General]\r\n"
               "Updated=05/03/2024 14:07:09\r\n"
               "SoftwareVersion     =1.32\r\n"
               "Language=0\r\n"
               "Admin =19\r\n"
               "usrDataPath=" + usrDataPath + "\r\n"
               "LastFile=" + ProjectFileName + "\r\n"
               "[Communication]\r\n"
               "SetOfComData=9600,N,8,1\r\n";
    }
    // The plain golden form is Windows-1255 bytes with no byte-order mark.
    QByteArray Golden() const { return TextCodec::ToCp1255(GoldenText()); }

    // The project folder a new start of the program reads from the settings file: another
    // process, which holds nothing of this one's memory, reads the file from the disk.
    QString FolderAtANewStart() const
    {
        QProcess start;
        // The helper program gets the program folder, the configuration folder and the executable
        // name, and prints the folder it reads.
        start.start(QStringLiteral(SETTINGS_START), {program, config, Environment::ExecutableName()});
        // A hang past 60 seconds, a crash or a nonzero exit is reported, and the empty result then
        // fails the caller's comparison.
        if (!start.waitForFinished(60000) || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0) {
            ADD_FAILURE() << "the new start failed: " << start.readAllStandardError().toStdString();
            return QString();
        }
        return QString::fromUtf8(start.readAllStandardOutput());
    }

    // A fixed time keeps the Updated line predictable.
    const QDateTime when{QDate(2024, 3, 5), QTime(14, 7, 9)};
    QTemporaryDir dir;
    QString program, config;
    struct {
        QString usrDataPath, projectFileName, defaultDataPath, iniFileName;
        int16_t uiLanguage;
    } saved;
};

}  // namespace

TEST_F(SettingsFileTest, SaveWritesExactlyTheSevenKeys)
{
    // The old file's extra key and extra section must not survive the save.
    Put(FileIn(program), "[General]\r\nusrDataPath=/old/\r\nExtra=1\r\n[Other]\r\nk=v\r\n");
    ASSERT_TRUE(Usefull::SaveIniFile(when));
    EXPECT_EQ(Bytes(FileIn(program)), Golden());
    EXPECT_FALSE(QDir(config).exists()) << "a writable program folder keeps the file";
}

TEST_F(SettingsFileTest, ReadGivesTheDefaultFolderWithoutAFile)
{
    // A non-default value shows that the read overwrites it.
    usrDataPath = "/somewhere/";
    ReadIniSettings();
    EXPECT_EQ(usrDataPath, DefaultDataPath);
    EXPECT_EQ(IniFileName, Environment::ExecutableName() + ".Pzw");
}

TEST_F(SettingsFileTest, ReadBringsBackTheSavedFolderWhole)
{
    // 150 Hebrew letters plus a suffix make a folder name long enough to reveal any cut.
    usrDataPath = dir.filePath(QString(150, QChar(0x05E9)) + " folder") + "/";
    const QString saved = usrDataPath;
    ASSERT_TRUE(Usefull::SaveIniFile(when));
    usrDataPath.clear();
    ReadIniSettings();
    EXPECT_EQ(usrDataPath, saved) << "a long folder is not cut";
}

TEST_F(SettingsFileTest, OnlyTheFolderIsReadBack)
{
    // This file has no usrDataPath key, so the folder falls back to the default.
    Put(FileIn(program), "[General]\r\nLanguage=2\r\n[Communication]\r\nSetOfComData=57600,N,8,1\r\n");
    ReadIniSettings();
    EXPECT_EQ(usrDataPath, DefaultDataPath);
    EXPECT_EQ(UILanguage, 2);
}

TEST_F(SettingsFileTest, AnUnwritableProgramFolderUsesTheConfigFolder)
{
    // This folder is never created, so the save has to go to the configuration folder.
    program = dir.filePath("not installed here") + "/";
    Environment::SetProgramFolder(program);
    const QString saved = usrDataPath;
    ASSERT_TRUE(Usefull::SaveIniFile(when));
    EXPECT_EQ(Bytes(FileIn(config)), Golden());
    EXPECT_FALSE(QDir(program).exists());
    usrDataPath.clear();
    ReadIniSettings();
    EXPECT_EQ(usrDataPath, saved);
}

TEST_F(SettingsFileTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    const QByteArray old = "[General]\r\nusrDataPath=/old/\r\n";
    Put(FileIn(program), old);
    {
        ScriptedPrompter prompter;
        prompter.Expect("The settings file could not be saved", Ui::vbOK);
        // In English (UILanguage 2), the forced write failure's prompt carries the disk-full text
        // and reads left to right.
        Profile::FailNextWrite();
        EXPECT_FALSE(Usefull::SaveIniFile(when));
        ASSERT_EQ(prompter.Calls().size(), 1u);
        EXPECT_TRUE(prompter.Calls()[0].prompt.contains("Disk full"));
        EXPECT_FALSE(prompter.Calls()[0].rightToLeft());
    }
    EXPECT_EQ(Bytes(FileIn(program)), old);

    // In Hebrew, the failure comes from a folder standing at the file's path, and the prompt reads
    // right to left.
    UILanguage = 1;
    QFile::remove(FileIn(program));
    QDir(program).mkdir(Environment::ExecutableName() + ".Pzw");  // a folder where the file belongs
    ScriptedPrompter prompter;
    prompter.Expect(He("לא ניתן לשמור את קובץ ההגדרות"), Ui::vbOK);
    EXPECT_FALSE(Usefull::SaveIniFile(when));
    ASSERT_EQ(prompter.Calls().size(), 1u);
    EXPECT_TRUE(prompter.Calls()[0].rightToLeft());
}

TEST_F(SettingsFileTest, AnUnreadableFileIsRaisedToTheStartDialog)
{
    // A folder at the file's path makes the read fail, and the error names CSetting.GetSettingStr.
    QDir(program).mkdir(Environment::ExecutableName() + ".Pzw");
    try {
        ReadIniSettings();
        ADD_FAILURE() << "no error raised";
    } catch (const CSettingError& e) {
        EXPECT_EQ(e.number, CSetting::ErrReadingSetting);
        EXPECT_EQ(e.source, "CSetting.GetSettingStr");
    }
}

// A project folder of any letters comes back as it was saved; a file that Windows-1255 holds is
// the same file, byte for byte, as ever.
TEST_F(SettingsFileTest, EveryFolderComesBackAndAWindows1255FileIsAsBefore)
{
    const struct {
        const char* folder;
        const char* file;
        bool utf8;
    } cases[] = {
        {"Documents/Verdal5000 SiteData", "Site.HV6", false},
        {"פרויקטים", "אתר.HV6", false},
        {"jos\u00E9/Documents/Verdal5000 SiteData", "Site.HV6", true},
        {"Caf\u00E9 sites", "Site.HV6", true},
        {"אתרים Caf\u00E9", "אתר.HV6", true},
        {"sites", "Caf\u00E9.HV6", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        usrDataPath = dir.filePath(He(c.folder)) + "/";
        ProjectFileName = He(c.file);
        const QString saved = usrDataPath;
        ASSERT_TRUE(Usefull::SaveIniFile(when));
        const QByteArray bytes = Bytes(FileIn(program));
        // Cases marked utf8 expect UTF-8 bytes with a byte-order mark; the others expect the
        // Windows-1255 golden bytes.
        EXPECT_EQ(bytes, c.utf8 ? "\xEF\xBB\xBF" + GoldenText().toUtf8() : Golden());
        usrDataPath.clear();
        ReadIniSettings();
        EXPECT_EQ(usrDataPath, saved);
    }
}

// The next start of the program, in a process of its own, opens in the folder this one saved:
// whatever its letters, and wherever the file lives.
TEST_F(SettingsFileTest, ANewStartReadsTheSavedFolderFromTheDisk)
{
    const struct {
        const char* folder;
        bool programFolderWritable;
    } cases[] = {
        {"jos\u00E9/Documents/Verdal5000 SiteData", true},
        {"פרויקטים/אתרים 2024", true},
        {"פרויקטים/אתר \"הדר\" – ₪", true},
        {"jos\u00E9/אתרים", true},
        {"jos\u00E9/Documents/Verdal5000 SiteData", false},
        {"פרויקטים/אתרים 2024", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.programFolderWritable ? "" : ", in the configuration folder"));
        // Reset on every pass, because the cases switch between a writable and an absent program
        // folder.
        program = dir.filePath(c.programFolderWritable ? "program" : "not installed here") + "/";
        Environment::SetProgramFolder(program);
        usrDataPath = dir.filePath(He(c.folder)) + "/";
        const QString saved = usrDataPath;
        ASSERT_TRUE(Usefull::SaveIniFile(when));
        // Compared as std::string so a failure prints readable text.
        EXPECT_EQ(FolderAtANewStart().toStdString(), saved.toStdString());
        EXPECT_EQ(usrDataPath, saved) << "a save changes nothing of the project folder";
    }
}
