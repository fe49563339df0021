// The address check's prompt states the range the check enforces after every change of the
// panel model: the administrator's 126/50 switch, an open, a download and an upload, in both
// languages.
#include <gtest/gtest.h>

#include "core/Conv.h"
#include "core/CSetting.h"
#include "projectfile/ProjectFile.h"
#include "test_panelbuttons_fixture.h"

namespace {

class AddressPromptTest : public PanelButtonsTest {
protected:
    static QString Prefix(int16_t lang)
    {
        return lang == 1 ? QStringLiteral(u"הזן מספר בין 1 ל- ") : QStringLiteral("Enter number 1-");
    }

    // The prompt names 1 to `model`, and the check takes the highest address the prompt names and
    // refuses the next one.
    void ExpectPromptIsTheRange(frm4Main& w, int16_t lang, int model)
    {
        ASSERT_EQ(MaxNumOfDevices, model);
        EXPECT_EQ(w.Label2->text(), Prefix(lang) + Str(model));
        const QString stated = w.Label2->text().mid(Prefix(lang).size());
        const size_t before = prompter.Calls().size();
        w.Text1->setText(stated);
        EXPECT_EQ(w.Text1->text(), stated) << "the highest address the prompt names is taken";
        EXPECT_EQ(prompter.Calls().size(), before);
        prompter.Expect(lang == 1 ? QStringLiteral(u"מספר שגוי !!!") : QStringLiteral("Wrong number !!!"), Ui::vbOK);
        w.Text1->setText(Str(stated.toInt() + 1));
        EXPECT_EQ(w.Text1->text(), "") << "the next is refused";
        EXPECT_EQ(prompter.Calls().size(), before + 1);
        ASSERT_EQ(prompter.Pending(), 0);
    }

    // A project file of this model with one smoke detector at address 4.
    void ProjectFileOf(int model)
    {
        ResetModule::ResetProject(false);
        MaxNumOfDevices = int16_t(model);
        AddDevice(4, DeviceKind::SmokeDetector, QStringLiteral("HALL 4"));
        CSetting s;
        ASSERT_TRUE(ProjectFile::Write(s, ProjectFile::CurrentHeader(), nullptr));
        ResetModule::ResetProject(false);
        MaxNumOfDevices = int16_t(model == 50 ? 126 : 50);  // the model before the open
    }

    // The boxes of a transfer that ends well; the texts are checked in English.
    void ExpectTransfer(int16_t lang, std::initializer_list<const char*> english)
    {
        for (const char* text : english) {
            const int answer = QString::fromLatin1(text).contains('?') ? Ui::vbYes : Ui::vbOK;
            if (lang == 2) prompter.Expect(QString::fromLatin1(text), answer);
            else prompter.Expect(answer);
        }
    }
    // Another panel on the same line.
    void ReplacePanel(panelsim::PanelMemory memory)
    {
        line.reset();
        panel = std::make_unique<panelsim::Panel>(std::move(memory), panelsim::Faults{});
        line = std::make_unique<SimulatedLine>(*port, *panel);
    }
};

TEST_F(AddressPromptTest, TheAdministratorsModelSwitch)
{
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UILanguage = lang;
        MaxNumOfDevices = 126;
        frm4Main& w = Open();
        ExpectPromptIsTheRange(w, lang, 126);
        w.Command13->click();
        ExpectPromptIsTheRange(w, lang, 50);
        w.Command13->click();
        ExpectPromptIsTheRange(w, lang, 126);
    }
}

TEST_F(AddressPromptTest, ThePromptKeepsTheLanguageOfTheCaptions)
{
    // The administrator's language flag changes the messages only: the prompt follows the
    // model in the language the other captions stand in.
    UILanguage = 1;
    frm4Main& w = Open();
    w.Command16->click();
    ASSERT_EQ(UILanguage, 2);
    w.Command13->click();
    EXPECT_EQ(w.Label2->text(), Prefix(1) + "50");
    EXPECT_EQ(w.Label3->text(), QStringLiteral(u"כתובות תפוסות במערכת"));
    w.LnguageLbl_Click(2);
    ExpectPromptIsTheRange(w, 2, 50);
}

TEST_F(AddressPromptTest, OpeningATessel50AndATessel126File)
{
    for (int16_t lang : {1, 2})
        for (int model : {50, 126}) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", Tessel" << model);
            UILanguage = lang;
            ProjectFileOf(model);
            ProjectLoaded = true;
            frm4Main& w = Open();
            ExpectPromptIsTheRange(w, lang, model);
        }
}

TEST_F(AddressPromptTest, ADownloadFromATessel50AndThenFromATessel126Panel)
{
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UILanguage = lang;
        MaxNumOfDevices = 126;
        ProjectLoaded = false;
        frm4Main& w = Open(State(Tessel50Site));
        ExpectTransfer(lang, {"Is the system in computer connection mode?", "Data transfer completed successfully"});
        w.Download2PC->click();
        ExpectPromptIsTheRange(w, lang, 50);

        ReplacePanel(State("firmware 2.00\nhardware 1.00\n"));
        ExpectTransfer(lang, {"Is the system in computer connection mode?", "will replace the data in the project",
                              "Data transfer completed successfully"});
        w.Download2PC->click();
        ExpectPromptIsTheRange(w, lang, 126);
    }
}

TEST_F(AddressPromptTest, AnUploadToATessel50AndThenToATessel126Panel)
{
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UILanguage = lang;
        MaxNumOfDevices = 126;
        ResetModule::ResetProject(true);
        frm4Main& w = Open(State("firmware 2.00\nhardware 1.50\n"));
        AddDevice(3, DeviceKind::InputDevice, QStringLiteral("DOOR 3"));
        AddDevice(7, DeviceKind::Output, QStringLiteral("SIREN 7"));
        GroupFromTo(1, 3, 7);
        NumOfActiveGroups = 1;
        const std::initializer_list<const char*> upload{"Is the system in computer connection mode?",
                                                        "Data transfer completed successfully",
                                                        "Do not forget to save the data before exit."};
        ExpectTransfer(lang, upload);
        w.Upload2Sys->click();
        ExpectPromptIsTheRange(w, lang, 50);

        ReplacePanel(State("firmware 2.00\nhardware 1.00\n"));
        ExpectTransfer(lang, upload);
        w.Upload2Sys->click();
        ExpectPromptIsTheRange(w, lang, 126);
    }
}

}  // namespace
