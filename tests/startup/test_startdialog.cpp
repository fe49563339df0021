// The start dialog: folders, the default project name, the name rules, replacing a file, the
// reset of the project, the clock and the exit, driven through its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/common/ScriptedPrompter.h"
#include "core/DataModel.h"
#include "core/ResetModule.h"
#include "core/SettingsFile.h"
#include "projectfile/ProjectFileName.h"
#include "startup/StartDialogLogic.h"
#include "startup/frm3Dialog.h"
#include "platform/ClickLabel.h"
#include "platform/Environment.h"
#include "platform/Program.h"
#include "platform/TextCodec.h"

using namespace StartDialogLogic;

namespace {

// Creates or truncates the file and writes one byte, so the dialog code sees the name as taken. A
// failed ASSERT_TRUE in this void helper returns only from the helper; the calling test goes on.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// A home, a program folder and a settings file of the test's own; the program's end recorded.
class StartDialogTest : public ::testing::Test {
protected:
    // Points every folder the dialog looks at into the temporary directory and clears the globals
    // the dialog reads, so each test starts with no settings file and no project. The working
    // directory is saved because the tests show the dialog changes it.
    void SetUp() override
    {
        savedCwd = QDir::currentPath();
        ASSERT_TRUE(tmp.isValid());
        home = tmp.path() + "/home";
        program = tmp.path() + "/prog/";
        QDir().mkpath(home);
        QDir().mkpath(program);
        Environment::SetHome(home);
        Environment::SetDocuments(QString());
        Environment::SetProgramFolder(program);
        Environment::SetConfigFolder(tmp.path() + "/config");
        Environment::SetExecutableName("Verdal5000");
        // The tests compare this with usrDataPath and with Cwd() as exact strings, so it keeps its
        // final slash.
        defaultFolder = home + "/Documents/Verdal5000 SiteData/";
        UILanguage = 2;
        // With 126 here, the tests expect default names of the form "Verdal126_n.HV6".
        MaxNumOfDevices = 126;
        ProjectFileName.clear();
        ProjectName.clear();
        ProjectFileOK = false;
        usrDataPath.clear();
        DefaultDataPath.clear();
        // The hook only counts. A test can then check that Yes at exit ends the program (ends
        // becomes 1) while the test process keeps running.
        Program::SetEndHook([this] { ++ends; });
    }
    void TearDown() override
    {
        // The hook is cleared first because its lambda holds this fixture's this, which will not
        // outlive the test.
        Program::SetEndHook(nullptr);
        Environment::SetHome(QString());
        Environment::SetProgramFolder(QString());
        Environment::SetConfigFolder(QString());
        Environment::SetExecutableName(QString());
        // The dialog may leave the working directory inside tmp, which is removed when the fixture
        // is destroyed after TearDown, so the old directory is entered again here.
        QDir::setCurrent(savedCwd);
    }

    // Writes the settings file in code page 1255, with CRLF line ends. The value goes in exactly
    // as given, so a test can pass a path without its final slash, a vanished path or an empty
    // value. WriteOnly truncates, so each call replaces the file.
    void WriteSettings(const QString& folderValue)
    {
        QFile f(SettingsFile::Folder() + "Verdal5000.Pzw");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TextCodec::ToCp1255("[General]\r\nusrDataPath=" + folderValue + "\r\n"));
    }
    // mkpath makes nested names such as "sites/north" in one call. The path is returned with a
    // final slash, the form the dialog stores in usrDataPath.
    QString Folder(const QString& name)
    {
        const QString f = tmp.path() + "/" + name + "/";
        QDir().mkpath(f);
        return f;
    }
    // The final slash lets the result compare directly with the slash-ended folder paths.
    static QString Cwd() { return QDir::currentPath() + "/"; }

    QTemporaryDir tmp;
    QString savedCwd, home, program, defaultFolder;
    int ends = 0;
    ScriptedPrompter prompter;
    ModalDriver modal;
    ScriptedFileDialog files;
};

// --- folders ---------------------------------------------------------------------------------

TEST_F(StartDialogTest, WithoutSettingsFileTheDefaultFolderIsMadeAndEntered)
{
    // Building the dialog alone chooses and enters the folders; it does not need to be shown.
    frm3Dialog dlg;
    EXPECT_EQ(DefaultDataPath, defaultFolder);
    EXPECT_EQ(usrDataPath, defaultFolder);
    EXPECT_TRUE(QFileInfo(defaultFolder).isDir());  // Documents did not exist either
    EXPECT_EQ(Cwd(), defaultFolder);
}

TEST_F(StartDialogTest, ProjectFolderComesFromTheSettingsFile)
{
    const QString site = Folder("sites/north");
    WriteSettings(site);
    frm3Dialog dlg;
    EXPECT_EQ(usrDataPath, site);
    EXPECT_EQ(Cwd(), site);
    EXPECT_EQ(DefaultDataPath, defaultFolder);
}

TEST_F(StartDialogTest, SettingsFolderWithoutFinalSlashGetsOne)
{
    const QString site = Folder("south");
    // chopped(1) drops the final slash, and the dialog is expected to restore it.
    WriteSettings(site.chopped(1));
    frm3Dialog dlg;
    EXPECT_EQ(usrDataPath, site);
}

TEST_F(StartDialogTest, VanishedOrEmptySettingsFolderGivesTheProgramFolder)
{
    // A new dialog is built on each pass, because the folder setup is checked at construction.
    for (const QString& value : {tmp.path() + "/gone/", QString()}) {
        WriteSettings(value);
        frm3Dialog dlg;
        EXPECT_EQ(usrDataPath, program) << value.toStdString();
        EXPECT_EQ(Cwd(), program);
    }
}

TEST_F(StartDialogTest, DefaultFolderThatCannotBeMadeFallsBackOnceAndGoesOn)
{
    Touch(home + "/Documents");  // a file where the documents folder should be
    frm3Dialog dlg;
    EXPECT_EQ(usrDataPath, program);
    EXPECT_EQ(Cwd(), program);
    // Falling back to the program folder shows no message.
    EXPECT_TRUE(prompter.Calls().empty());
    // A settings folder that exists still wins.
    const QString site = Folder("site");
    WriteSettings(site);
    // Form_Activate runs the folder setup again, and the settings folder now exists, so it
    // replaces the program folder.
    dlg.Form_Activate();
    EXPECT_EQ(usrDataPath, site);
}

TEST_F(StartDialogTest, ActivationAloneDoesNotRedoTheFolders)
{
    frm3Dialog dlg;
    dlg.show();
    // Moving the focus away to another window and back delivers real activation events.
    // processEvents lets them reach the dialog, which must leave the folders alone.
    QDialog other;
    other.show();
    usrDataPath = "/elsewhere/";
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&dlg);
    QApplication::processEvents();
    EXPECT_EQ(usrDataPath, "/elsewhere/");
}

// The next start works in the folder of the last Update, whatever letters its path holds, and
// Open starts there, where the project is.
TEST_F(StartDialogTest, TheFolderOfTheLastUpdateComesBackWhateverItsLetters)
{
    // An accented home checks that the default Documents path keeps non-ASCII letters.
    home = tmp.path() + QString::fromUtf8("/jos\u00E9");
    Environment::SetHome(home);
    const QString documents = home + "/Documents/Verdal5000 SiteData/";
    {
        frm3Dialog first;
        EXPECT_EQ(usrDataPath, documents);
    }
    const QString folders[] = {documents, Folder(QString::fromUtf8("Caf\u00E9 sites")),
                               Folder(QString::fromUtf8("אתרים שלי")), Folder(QString::fromUtf8("אתרים Caf\u00E9"))};
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        // The project file must exist, so that the Open dialog's starting folder can be shown to
        // hold it.
        Touch(folder + "Site.HV6");
        usrDataPath = folder;
        ProjectFileName = "Site.HV6";
        ASSERT_TRUE(Usefull::SaveIniFile());  // as Update does
        // usrDataPath is cleared, so the next dialog can only get the folder back from the
        // settings written just above.
        usrDataPath.clear();
        frm3Dialog next;
        EXPECT_EQ(usrDataPath, folder);
        EXPECT_EQ(Cwd(), folder);
        // Cancel ends the Open click at the file dialog. Only the options it was given are
        // checked.
        files.ExpectCancel();
        next.openCmd->click();
        EXPECT_EQ(files.Last().initialFolder, folder);
        EXPECT_TRUE(QDir(files.Last().initialFolder).entryList({"*.HV6"}).contains("Site.HV6"));
    }
}

// --- default name and name rules -----------------------------------------------------------

TEST_F(StartDialogTest, FirstFreeDefaultName)
{
    const QString f = Folder("names");
    EXPECT_EQ(FirstFreeDefaultName(f), "Verdal126_1.HV6");
    Touch(f + "Verdal126_1.HV6");
    Touch(f + "Verdal126_2.HV6");
    Touch(f + "Verdal126_4.HV6");
    // Number 3 is the first gap; the taken 4 after it does not matter.
    EXPECT_EQ(FirstFreeDefaultName(f), "Verdal126_3.HV6");
    // Now every number from 1 to 98 is taken, and no name is left to propose.
    for (int n = 3; n <= 98; ++n) Touch(f + DefaultProjectName(n));
    EXPECT_EQ(FirstFreeDefaultName(f), std::nullopt);
}

TEST_F(StartDialogTest, NewProposesTheFirstFreeNameInTheProjectFolder)
{
    frm3Dialog dlg;
    // The files are made after construction, so the free name is looked up when New is clicked.
    Touch(usrDataPath + "Verdal126_1.HV6");
    Touch(usrDataPath + "Verdal126_2.HV6");
    files.ExpectCancel();
    dlg.newCmd->click();
    const FileDialog::Options o = files.Last();
    EXPECT_TRUE(o.save);
    EXPECT_EQ(o.proposedName, "Verdal126_3.HV6");
    EXPECT_EQ(o.initialFolder, defaultFolder);
    EXPECT_EQ(o.title, "Verdal - New Projects File");
    EXPECT_EQ(o.filter, "Verdal File (*.HV6)");
}

TEST_F(StartDialogTest, AllDefaultNamesTakenKeepsTheLastName)
{
    frm3Dialog dlg;
    // With all 98 default names taken, the proposal is the current ProjectFileName.
    for (int n = 1; n <= 98; ++n) Touch(usrDataPath + DefaultProjectName(n));
    ProjectFileName = "Earlier.HV6";
    files.ExpectCancel();
    dlg.newCmd->click();
    EXPECT_EQ(files.Last().proposedName, "Earlier.HV6");
}

// Expected results of one name under IsValidNewName (for New) and IsProjectFileName (for Open).
struct NameCase {
    const char* name;
    bool validNew;
    bool validOpen;
};

TEST(StartDialogNames, ValidityForNewAndOpen)
{
    // From the table: a three-letter stem fails for New but passes for Open, and a four-letter one
    // passes both. The extension must be exactly ".HV6", in upper case and with nothing after it.
    // An empty stem fails both, and a Hebrew stem with a space passes both.
    const NameCase cases[] = {
        {"Abcd.HV6", true, true},  {"Abc.HV6", false, true}, {"A.HV6", false, true},
        {".HV6", false, false},    {"Abcd.hv6", false, false}, {"Abcd.Hv6", false, false},
        {"Abcd.HV6 ", false, false}, {"AbcdHV6", false, false}, {"", false, false},
        {"אתר צפון.HV6", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidNewName(QString::fromUtf8(c.name)), c.validNew) << c.name;
        EXPECT_EQ(ProjectFile::IsProjectFileName(QString::fromUtf8(c.name)), c.validOpen) << c.name;
    }
    EXPECT_EQ(ProjectFile::NameWithoutExtension("Site.HV6"), "Site");
    // The folder keeps its final slash and its spaces.
    const ChosenFile f = SplitChosenPath("/a/b c/Site.HV6");
    EXPECT_EQ(f.folder, "/a/b c/");
    EXPECT_EQ(f.name, "Site.HV6");
}

TEST_F(StartDialogTest, NewWithAShortNameSaysSoAndOffersAFreshDefault)
{
    frm3Dialog dlg;
    const QString f = Folder("proj");
    // Answers are queued in the order the dialog asks for them. First the short name, then the
    // refusal message, then a cancelled second file dialog.
    files.ExpectChoice(f + "Abc.HV6");
    files.ExpectCancel();
    prompter.Expect("Invalid file name", Ui::vbOK);
    dlg.newCmd->click();
    EXPECT_EQ(prompter.Calls().at(0).title, "File name error");
    EXPECT_EQ(files.Last().proposedName, "Verdal126_1.HV6");
    EXPECT_EQ(files.Last().initialFolder, f);  // the chosen folder stays
    EXPECT_FALSE(ProjectFileOK);
}

TEST_F(StartDialogTest, AnExistingFileWithARefusedNameIsNeitherOfferedNorDeleted)
{
    frm3Dialog dlg;
    const QString f = Folder("proj");
    // Two refused names, each with its own message. The second is refused only for its lower-case
    // extension.
    for (const char* name : {"Abc.HV6", "Site.hv6"}) {
        Touch(f + name);
        files.ExpectChoice(f + name);
        prompter.Expect("Invalid file name", Ui::vbOK);
    }
    files.ExpectCancel();
    dlg.newCmd->click();
    EXPECT_EQ(prompter.Calls().size(), 2u);  // no replace question
    EXPECT_TRUE(QFile::exists(f + "Abc.HV6"));
    EXPECT_TRUE(QFile::exists(f + "Site.hv6"));
}

TEST_F(StartDialogTest, NewWithAValidNameRunsTheMainWindowAndComesBack)
{
    frm3Dialog dlg;
    dlg.show();
    const QString f = Folder("proj");
    const QString site = Folder("saved");
    files.ExpectChoice(f + "North.HV6");
    // The callback runs while the main window is shown modally. It checks the state the dialog
    // handed over: the dialog hidden, the name without extension as ProjectName, and nothing
    // loaded for a new project. It writes new settings so the checks after the return can tell
    // that the folders were read again.
    modal.Expect("frm4Main", [&](QWidget&) {
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(ProjectFileOK);
        EXPECT_EQ(ProjectFileName, "North.HV6");
        EXPECT_EQ(ProjectName, "North");
        EXPECT_EQ(usrDataPath, f);
        EXPECT_EQ(Cwd(), f);
        EXPECT_FALSE(ProjectLoaded);
        WriteSettings(site);  // as the main window's Update does
    });
    dlg.newCmd->click();
    // Back at the start dialog: shown again, its folders set up afresh.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_EQ(usrDataPath, site);
}

TEST_F(StartDialogTest, OpenAcceptsShortNamesAndRefusesLowerCase)
{
    frm3Dialog dlg;
    const QString f = Folder("proj");
    files.ExpectChoice(f + "A.HV6");
    // Open hands over a one-letter name and marks the project as loaded.
    modal.Expect("frm4Main", [&](QWidget&) {
        EXPECT_TRUE(ProjectFileOK);
        EXPECT_EQ(ProjectName, "A");
        EXPECT_TRUE(ProjectLoaded);
    });
    dlg.openCmd->click();

    files.ExpectChoice(f + "Site.hv6");
    prompter.Expect("Invalid file name", Ui::vbOK);
    dlg.openCmd->click();  // one dialog only: a refused name is not asked again
    EXPECT_FALSE(ProjectFileOK);
    EXPECT_EQ(ProjectFileName, "");
    const FileDialog::Options o = files.Last();
    EXPECT_FALSE(o.save);
    EXPECT_EQ(o.title, "Verdal - Open Projects File");
    EXPECT_EQ(o.proposedName, "");
    EXPECT_EQ(o.initialFolder, defaultFolder);  // the return from the main window set the folders up
}

// --- replacing an existing file ----------------------------------------------------------

class ReplaceTest : public StartDialogTest {
protected:
    // Each test starts at the replace question, with Site.HV6 chosen and Other.HV6 beside it to
    // show that no other file is touched.
    void SetUp() override
    {
        StartDialogTest::SetUp();
        folder = Folder("proj");
        Touch(folder + "Site.HV6");
        Touch(folder + "Other.HV6");
        files.ExpectChoice(folder + "Site.HV6");
    }
    QString folder;
};

TEST_F(ReplaceTest, YesDeletesThatFileOnlyAndGoesOn)
{
    frm3Dialog dlg;
    prompter.Expect("File name Site.HV6 exist\rDo you want to delete ?", Ui::vbYes);
    modal.Expect("frm4Main", [&](QWidget&) { EXPECT_TRUE(ProjectFileOK); });
    dlg.newCmd->click();
    EXPECT_EQ(prompter.Calls().at(0).title, "Exis file name");
    // Yes, No and Cancel are all offered.
    EXPECT_EQ(prompter.Calls().at(0).buttons(), Ui::vbYesNoCancel);
    EXPECT_FALSE(QFile::exists(folder + "Site.HV6"));
    EXPECT_TRUE(QFile::exists(folder + "Other.HV6"));
}

TEST_F(ReplaceTest, NoKeepsTheFileAndAsksAgain)
{
    frm3Dialog dlg;
    // No keeps the file, and the file dialog comes back with the first free default name.
    prompter.Expect("Site.HV6", Ui::vbNo);
    files.ExpectCancel();
    dlg.newCmd->click();
    EXPECT_FALSE(ProjectFileOK);
    EXPECT_TRUE(QFile::exists(folder + "Site.HV6"));
    EXPECT_EQ(files.Last().proposedName, "Verdal126_1.HV6");
}

TEST_F(ReplaceTest, CancelKeepsTheFileAndReturns)
{
    frm3Dialog dlg;
    // No further file dialog answer is queued, since Cancel returns without offering one.
    prompter.Expect("Site.HV6", Ui::vbCancel);
    dlg.newCmd->click();
    EXPECT_FALSE(ProjectFileOK);
    EXPECT_TRUE(QFile::exists(folder + "Site.HV6"));
}

TEST_F(ReplaceTest, HebrewQuestion)
{
    // The language is set before the dialog is built, and the question comes in Hebrew, right to
    // left.
    UILanguage = 1;
    frm3Dialog dlg;
    prompter.Expect(QStringLiteral("שם הקובץ Site.HV6 קיים\rהאם ברצונך למחוק את הקובץ הקיים ?"), Ui::vbCancel);
    dlg.newCmd->click();
    EXPECT_EQ(prompter.Calls().at(0).title, QStringLiteral("שם קובץ כפול"));
    EXPECT_TRUE(prompter.Calls().at(0).rightToLeft());
}

TEST_F(ReplaceTest, AFailedDeleteIsReportedAndTheDialogOfferedAgain)
{
    frm3Dialog dlg;
    std::vector<Ui::MsgBoxCall> calls;
    // Between the question and the delete, the file turns into a folder it cannot remove.
    Ui::SetPrompter([&](const Ui::MsgBoxCall& c) {
        calls.push_back(c);
        if (calls.size() > 1) return int(Ui::vbOK);
        QFile::remove(folder + "Site.HV6");
        QDir().mkdir(folder + "Site.HV6");
        return int(Ui::vbYes);
    });
    files.ExpectCancel();
    dlg.newCmd->click();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].prompt.startsWith("The file Site.HV6 cannot be deleted"));
    EXPECT_FALSE(ProjectFileOK);
    EXPECT_TRUE(QFileInfo(folder + "Site.HV6").isDir());
    EXPECT_TRUE(QFile::exists(folder + "Other.HV6"));
}

// --- reset of the project ----------------------------------------------------------------

class ProjectResetTest : public StartDialogTest {
protected:
    // Both device tables are filled at addresses inside and beyond the 50 set as MaxNumOfDevices.
    // A reset is then shown to clear every address up to MaxAddress, not only the current panel's.
    // The history entries are filled so the test can show they are kept.
    void SetUp() override
    {
        StartDialogTest::SetUp();
        ResetModule::ResetProject(true);
        MaxNumOfDevices = 50;  // the earlier project was a 50-address panel
        for (int a : {1, 50, 51, 126}) {
            DeviceDataArray[a].Exist = "1";
            DeviceDataArray[a].DeviceName = "Kitchen";
            DeviceDataArrayEdit[a].Exist = "1";
        }
        SysFlags.Slave = "1";
        NightStart = "2200";
        ProjectDetails.Addr = "Main street";
        NumOfDevices = "4";
        OutGrpArray[3].OutCount = "2";
        OutGrpArray[3].OutAddr[1] = "201";
        RemoteUnits.Panel[1] = "1";
        NumOfActiveGroups = 5;
        ProjectLoaded = true;
        HistoryArray[3].DevNo = "007";
        HistoryLines[3] = "line three";
    }
    void ExpectEmptyProject()
    {
        // The loop runs to MaxAddress, whatever MaxNumOfDevices is.
        for (int a = 1; a <= MaxAddress; ++a) {
            EXPECT_EQ(DeviceDataArray[a].Exist.str(), "0") << a;
            // A cleared name is "0" followed by 15 spaces, not an empty string.
            EXPECT_EQ(DeviceDataArray[a].DeviceName.str(), "0" + QString(15, ' ')) << a;
            EXPECT_EQ(DeviceDataArrayEdit[a].Exist.str(), "0") << a;
        }
        EXPECT_EQ(SysFlags.Slave.str(), "0");
        EXPECT_EQ(NightStart.str(), "0000");
        EXPECT_EQ(ProjectDetails.Addr, "");
        EXPECT_EQ(NumOfDevices.str().trimmed(), "0");
        EXPECT_EQ(OutGrpArray[3].OutCount.str(), "0");
        EXPECT_EQ(OutGrpArray[3].OutAddr[1].str(), "000");
        // The reset gives each group a numbered default name.
        EXPECT_EQ(OutGrpArray[7].GrpName.str().trimmed(), "Group No.   7");
        EXPECT_EQ(RemoteUnits.Panel[1], "0");
        // The history is not part of the project.
        EXPECT_EQ(HistoryArray[3].DevNo.str(), "007");
        EXPECT_EQ(HistoryLines[3], "line three");
    }
};

// The reset happens on New even when the file dialog is then cancelled.
TEST_F(ProjectResetTest, NewResetsEveryAddressOfBothTablesAndKeepsTheHistory)
{
    frm3Dialog dlg;
    files.ExpectCancel();
    dlg.newCmd->click();
    ExpectEmptyProject();
    EXPECT_EQ(NumOfActiveGroups, 0);
    EXPECT_FALSE(ProjectLoaded);
}

// Open resets the same tables but leaves NumOfActiveGroups at 5, and marks the project as loaded.
TEST_F(ProjectResetTest, OpenResetsTooButLeavesTheGroupCountToTheFile)
{
    frm3Dialog dlg;
    files.ExpectCancel();
    dlg.openCmd->click();
    ExpectEmptyProject();
    EXPECT_EQ(NumOfActiveGroups, 5);
    EXPECT_TRUE(ProjectLoaded);
}

// --- language, clock, exit -----------------------------------------------------------------

TEST_F(StartDialogTest, LanguageLabelsChangeTheButtonsOnly)
{
    frm3Dialog dlg;
    EXPECT_EQ(dlg.newCmd->text(), "New project");
    EXPECT_EQ(dlg.openCmd->text(), "Open project");
    EXPECT_EQ(dlg.ExitCmd->text(), "Exit");
    // Label 1 gives the Hebrew captions and label 2 the English ones. Neither changes UILanguage.
    dlg.LnguageLbl[1]->click();
    EXPECT_EQ(dlg.newCmd->text(), QStringLiteral("פרוייקט חדש"));
    EXPECT_EQ(dlg.openCmd->text(), QStringLiteral("פרוייקט קיים"));
    EXPECT_EQ(dlg.ExitCmd->text(), QStringLiteral("יציאה"));
    EXPECT_EQ(UILanguage, 2);
    prompter.Expect("Are you sure ?", Ui::vbNo);  // messages stay English
    dlg.ExitCmd->click();
    dlg.LnguageLbl[2]->click();
    EXPECT_EQ(dlg.newCmd->text(), "New project");
}

TEST_F(StartDialogTest, ExitAsksAndYesEndsTheProgram)
{
    frm3Dialog dlg;
    dlg.show();
    prompter.Expect("Are you sure ?", Ui::vbNo);
    dlg.ExitCmd->click();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(prompter.Calls().at(0).title, "Exit");

    UILanguage = 1;
    prompter.Expect(QStringLiteral("האם אתה בטוח ?"), Ui::vbYes);
    // Closing the window asks the same question. It is in Hebrew now that UILanguage is 1, and Yes
    // calls the end hook once.
    dlg.close();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prompter.Calls().at(1).title, QStringLiteral("יציאה מהתוכנה"));
    EXPECT_TRUE(prompter.Calls().at(1).rightToLeft());
}

TEST_F(StartDialogTest, ClockAndBlinkingIndicator)
{
    // The caption is the day, month and two-digit year, two spaces, hours and minutes, and a final
    // space. The seconds are dropped.
    EXPECT_EQ(ClockCaption(QDateTime(QDate(2024, 3, 5), QTime(17, 9, 42))), "05/03/24  17:09 ");
    frm3Dialog dlg;
    EXPECT_EQ(dlg.Timer1->interval(), 500);
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d $").match(dlg.Label1->text()).hasMatch());
    EXPECT_EQ(dlg.height(), 323);
    const QColor first = dlg.Shape1Color();
    // Each call flips the indicator between green and dark grey, so two calls bring back the first
    // colour.
    dlg.Timer1_Timer();
    const QColor second = dlg.Shape1Color();
    dlg.Timer1_Timer();
    // Comparing sets checks both colours without depending on which one is shown first.
    EXPECT_EQ(QSet<QRgb>({first.rgb(), second.rgb()}), QSet<QRgb>({qRgb(0, 255, 0), qRgb(0x40, 0x40, 0x40)}));
    EXPECT_EQ(dlg.Shape1Color(), first);
}

TEST(StartDialogScreen, SmallLayoutBelow768Pixels)
{
    // 768 is the first height that counts as a full screen.
    EXPECT_TRUE(IsSmallScreen(600));
    EXPECT_TRUE(IsSmallScreen(767));
    EXPECT_FALSE(IsSmallScreen(768));
}

}  // namespace
