// The main window's load of a file saved as UTF-8 with letters a project file cannot hold, in
// Hebrew: one box, word for word, and the window shows what was read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "ProjectFixture.h"
#include "WholeProjectFile.h"
#include "mainwindow/frm4Main.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "tests/common/ScriptedPrompter.h"

namespace {

// Each test writes the project file before it makes frm4Main, whose constructor loads it and
// raises the box the prompter answers.
class ProjectOpenLettersTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        Environment::SetExecutableName("Verdal5000");
        Shell::SetTestMode(true);
        // Clock advances run Qt's pending events, so waits on the virtual clock need no real time.
        clock.onAdvance = [](double) { QCoreApplication::processEvents(); };
        Clock::SetCurrent(&clock);
        ProjectLoaded = true;  // the start dialog's Open
    }
    void TearDown() override
    {
        // Reverse of SetUp; the member clock is uninstalled before it is destroyed.
        Clock::SetCurrent(nullptr);
        Shell::SetTestMode(false);
        Environment::SetExecutableName(QString());
        ProjectFixture::TearDown();
    }

    ScriptedPrompter prompter;
    VirtualClock clock;
};

}  // namespace

TEST_F(ProjectOpenLettersTest, TheHebrewLoadNamesTheLostLettersWordForWord)
{
    WholeFileTexts t;
    // é in the address, Ж in a device name and É in a group name have no place in a project file.
    t.addr = QString::fromUtf8("\u05E8\u05D7\u05D5\u05D1 Caf\u00E9 5");  // "רחוב Café 5"
    t.name2 = QString::fromUtf8("\u05E4\u05E2\u05DE\u05D5\u05DF \u0416");
    t.group = QString::fromUtf8("ALARM \u00C9");
    WriteBytes(ProjectPath(), WholeProjectFile(t).toUtf8());
    // Hebrew interface: the title, the text and the right-to-left layout follow it.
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
    // Each lost letter becomes one "?" in its place; the Hebrew letters are kept.
    EXPECT_EQ(w.ProjectAddr->text(), QString::fromUtf8("\u05E8\u05D7\u05D5\u05D1 Caf? 5"));
    EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), QString::fromUtf8("\u05E4\u05E2\u05DE\u05D5\u05DF ?"));
    EXPECT_EQ(w.Label4->text(), "2");
    EXPECT_EQ(w.Label16->text(), "1");
}
