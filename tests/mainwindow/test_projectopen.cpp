// The main window's load on files the user should be warned about, and detail texts of any
// length, through the window's own controls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProjectFixture.h"
#include "WholeProjectFile.h"
#include "mainwindow/frm4Main.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "projectfile/ProjectFile.h"
#include "tests/common/ScriptedPrompter.h"

namespace {

// Each test writes the project file before it makes frm4Main, since the window's constructor loads
// it and raises its boxes there, so the prompter gets its answers first.
class ProjectOpenTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        Environment::SetExecutableName("Verdal5000");
        Shell::SetTestMode(true);
        // Each advance of the virtual clock runs Qt's pending events, so code that waits on the
        // clock still gets its queued events without real time passing.
        clock.onAdvance = [](double) { QCoreApplication::processEvents(); };
        Clock::SetCurrent(&clock);
        ProjectLoaded = true;  // the start dialog's Open
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order; the clock is a member, so it is uninstalled before it is
        // destroyed.
        Clock::SetCurrent(nullptr);
        Shell::SetTestMode(false);
        Environment::SetExecutableName(QString());
        ProjectFixture::TearDown();
    }

    ScriptedPrompter prompter;
    VirtualClock clock;
};

}  // namespace

TEST_F(ProjectOpenTest, AFileOfAnotherProgramIsNotOpenedAndAnUpdateCannotOverwriteIt)
{
    // The length must be given: the literal holds zero bytes, and a QByteArray made from the
    // pointer alone would end at the first of them.
    const QByteArray other = QByteArray("\xFF\xFE[\0G\0e\0n\0e\0r\0a\0l\0]\0\r\0\n\0", 22);
    WriteBytes(ProjectPath(), other);
    prompter.Expect("is not a project file", Ui::vbOK);
    frm4Main w;
    EXPECT_EQ(w.siteNameTxt->text(), "");
    EXPECT_EQ(w.Label4->text(), "0");

    // With no site name the update refuses, so the file on the disk is not rewritten.
    prompter.Expect("Missing file name", Ui::vbOK);
    w.UpDateCmd->click();
    EXPECT_EQ(prompter.Pending(), 0);
    EXPECT_EQ(Bytes(folder + "Site.HV6"), other);
}

TEST_F(ProjectOpenTest, ValuesOutOfRangeAreNamedOnceAfterTheLoad)
{
    WriteBytes(ProjectPath(),
               "[General]\r\nSiteName=Site.HV6\r\n[Hardware]\r\nNumOfDevices=9\r\n"
               "[01-004]\r\nTYPE=004 0-00-005-1-1 00-00-00-0-1 01-00-0-0-0-0 000 000 070 045 001 099 000 000 000\r\n"
               "[01-009]\r\nTYPE=009 0-08-001-0-1 00-00-00-0-0 01-00-0-0-0-0 000 000 064 064 000 000 000 000 000\r\n");
    // A device value out of range gives one box, naming its address, once the load is over.
    prompter.Expect("Addresses: 4\r\n", Ui::vbOK);
    frm4Main w;
    EXPECT_EQ(prompter.Calls().size(), 1u);
    EXPECT_EQ(w.Label4->text(), "2") << "the addresses in use, not the file's 9";
    EXPECT_EQ(DeviceDataArray[4].NumOfGroups.str(), "00");
}

TEST_F(ProjectOpenTest, DetailBoxesKeepTextsOfAnyLength)
{
    ProjectLoaded = false;
    QString text;
    // Numbered pieces are added until the text reaches 40000 characters; the first piece is "רחוב
    // 0, ".
    for (int i = 0; text.size() < 40000; ++i) text += QStringLiteral("רחוב %1, ").arg(i);
    text += QStringLiteral("סוף");  // a value is read back without blanks around it
    {
        frm4Main w;
        w.ProjectMiscellaneousness->setText(text);
        EXPECT_EQ(w.ProjectMiscellaneousness->text(), text);
        prompter.Expect("successfully saved", Ui::vbOK);
        w.UpDateCmd->click();
    }
    EXPECT_EQ(ProjectDetails.Misc, text);
    // The project is reset between the two windows, so the second window's box must show the whole
    // text again from its own load.
    ResetModule::ResetProject(false);
    frm4Main again;
    EXPECT_EQ(again.ProjectMiscellaneousness->text(), text);
}

// A file saved as UTF-8 with letters a project file cannot hold: the window's load names where,
// once, and shows what was read.
TEST_F(ProjectOpenTest, LettersWithoutACodeAreNamedOnceAfterTheLoad)
{
    // Written as UTF-8 bytes: é and Ü have no place in a project file and read back as "?".
    WriteBytes(ProjectPath(),
               QString::fromUtf8("[General]\r\nSiteName=Site.HV6\r\n[Project Details]\r\nAddr=Caf\u00E9 St.\r\n"
                                 "[01-002]\r\nNAME=CAF\u00DC NORD\r\nFNAM=002 OUTPUT     #\r\n"
                                 "TYPE=002 0-08-001-0-1 00-00-00-0-1 00-00-0-0-0-0 000 000 064 064 000 000 000 000 000\r\n"
                                 "[----------]\r\nNumOfGroups=0\r\n")
                   .toUtf8());
    // One box for the whole load, naming device address 2 and the project details, the two places
    // where letters were lost.
    prompter.Expect("Addresses: 2\r\nProject details\r\n", Ui::vbOK);
    frm4Main w;
    EXPECT_EQ(prompter.Calls().size(), 1u);
    EXPECT_EQ(w.ProjectAddr->text(), "Caf? St.");
    EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), "CAF? NORD");
    EXPECT_EQ(w.Label4->text(), "1");
}

// A file saved as UTF-8 with letters a project file cannot hold, opened in Hebrew: one box,
// word for word, and the window shows what was read.
TEST_F(ProjectOpenTest, TheHebrewLoadNamesTheLostLettersWordForWord)
{
    // é in the address, Ж in a device name and É in a group name have no place in a project file.
    WholeFileTexts t;
    t.addr = QString::fromUtf8("\u05E8\u05D7\u05D5\u05D1 Caf\u00E9 5");  // "רחוב Café 5"
    t.name2 = QString::fromUtf8("\u05E4\u05E2\u05DE\u05D5\u05DF \u0416");
    t.group = QString::fromUtf8("ALARM \u00C9");
    WriteBytes(ProjectPath(), WholeProjectFile(t).toUtf8());
    // Hebrew interface: the box's title, text and direction follow it.
    UILanguage = 1;
    prompter.Expect(Ui::vbOK);
    frm4Main w;
    ASSERT_EQ(prompter.Calls().size(), 1u);
    const Ui::MsgBoxCall& box = prompter.Calls()[0];
    EXPECT_EQ(box.title, QStringLiteral("אזהרה"));
    EXPECT_TRUE(box.rightToLeft());
    // The code page's name is wrapped so that it keeps its left-to-right order inside the Hebrew
    // text.
    EXPECT_EQ(box.prompt, QStringLiteral("בקובץ תווים שאין להם מקום בקובץ פרויקט (") + Ui::LeftToRight("Windows-1255") +
                              QStringLiteral("); כל אחד מהם נקרא כ-\"?\":\r\n"
                                             "כתובות: 2\r\n"
                                             "קבוצות הפעלה: 1\r\n"
                                             "פרטי הפרויקט\r\n"
                                             "נא לבדוק את הפרויקט לפני שמירתו או שליחתו לבקרה."));
    // Each lost letter becomes one "?" in its place and the Hebrew letters are kept, as "Café"
    // reads "Caf?".
    EXPECT_EQ(w.ProjectAddr->text(), QString::fromUtf8("\u05E8\u05D7\u05D5\u05D1 Caf? 5"));
    EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), QString::fromUtf8("\u05E4\u05E2\u05DE\u05D5\u05DF ?"));
    EXPECT_EQ(w.Label4->text(), "2");
    EXPECT_EQ(w.Label16->text(), "1");
}
