// A group's name box takes only what the project file can hold: a character without a
// Windows-1255 code leaves it at once with one message per entry, and the name the box shows is
// the one the project file gives back after Yes, Update and a new open.
#include <QLineEdit>
#include <QPushButton>

#include "configeditors/frm8Groups.h"
#include "mainwindow/UserEntry.h"
#include "mainwindow/test_admin_fixture.h"
#include "panellink/test_operations_support.h"

namespace {

using UserEntry::Way;

class GroupNameTest : public AdminWindowTest {
protected:
    // Input 3 and output 7 in group 1, which therefore shows its stored name.
    static void Project()
    {
        ResetModule::ResetProject(true);
        AddDevice(3, DeviceKind::InputDevice, QStringLiteral("DOOR 3"));
        AddDevice(7, DeviceKind::Output, QStringLiteral("SIREN 7"));
        GroupFromTo(1, 3, 7);
        NumOfActiveGroups = 1;
    }
    static QString Hebrew(int16_t lang, const char16_t* hebrew, const char* english)
    {
        return lang == 1 ? QString::fromUtf16(hebrew) : QString::fromLatin1(english);
    }
    // The groups window opened from the main window, driven by `drive`, closed with `answer`.
    void InGroupsWindow(frm4Main& w, const std::function<void(frm8Groups&)>& drive, int answer)
    {
        const int16_t lang = UILanguage;
        ModalDriver modal;
        modal.Expect("frm8Groups", [&](QWidget& window) {
            auto& groups = dynamic_cast<frm8Groups&>(window);
            drive(groups);
            prompter.Expect(Hebrew(lang, u"לשמור נתונים ?", "Save data ?"), answer);
            if (answer == Ui::vbYes)
                prompter.Expect(Hebrew(lang, u"שים לב כל הקבוצות הלא חוקיות ימחקו", "All illegal groups will be deleted"),
                                Ui::vbOK);
            groups.SaveAndExitBttn->click();
        });
        w.GroupsSetBttn->click();
        ASSERT_EQ(prompter.Pending(), 0);
        ASSERT_EQ(modal.Pending(), 0);
    }
};

TEST_F(GroupNameTest, TheNameBoxShowsWhatTheReopenedFileGivesBackAndSaysSoOncePerEntry)
{
    struct Case {
        QString entered;
        Way way;
        QString shown;
        int messages;
    };
    const std::vector<Case> cases{
        {QStringLiteral(u"évac Café 1"), Way::Typed, QStringLiteral("vac Caf 1"), 2},
        {QStringLiteral(u"évac Café 1"), Way::Pasted, QStringLiteral("vac Caf 1"), 1},
        {QStringLiteral(u"Зал2 中x"), Way::Pasted, QStringLiteral("2 x"), 1},
        {QStringLiteral(u"חֲדַר ₪ 3"), Way::Typed, QStringLiteral(u"חֲדַר ₪ 3"), 0},
        {QStringLiteral(u"חֲדַר ₪ 3"), Way::Pasted, QStringLiteral(u"חֲדַר ₪ 3"), 0},
    };
    for (int16_t lang : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << UserEntry::Name(c.way) << " "
                                            << c.entered.toStdString());
            UILanguage = lang;
            Project();
            QString shown;
            {
                frm4Main w;
                InGroupsWindow(
                    w,
                    [&](frm8Groups& g) {
                        QLineEdit* box = g.Text1[1];
                        box->selectAll();
                        for (int m = 0; m < c.messages; ++m)
                            prompter.Expect(Hebrew(lang, u"קובץ הפרויקט אינו יכול לשמור", "the project file cannot hold"),
                                            Ui::vbOK);
                        const size_t before = prompter.Calls().size();
                        UserEntry::Enter(box, c.entered, c.way);
                        EXPECT_EQ(prompter.Calls().size() - before, size_t(c.messages));
                        for (size_t k = before; k < prompter.Calls().size(); ++k) {
                            EXPECT_EQ(prompter.Calls()[k].title,
                                      Hebrew(lang, u"תווים שאינם חוקיים", "Illegal characters"));
                            EXPECT_EQ(prompter.Calls()[k].rightToLeft(), lang == 1);
                        }
                        shown = box->text();
                    },
                    Ui::vbYes);
                EXPECT_EQ(shown, c.shown);
                prompter.Expect(Ui::vbOK);  // saved in the file
                w.UpDateCmd->click();
                ASSERT_EQ(prompter.Pending(), 0);
            }
            // The file holds the name as the box showed it, in its 16 characters.
            ResetModule::ResetProject(false);
            ProjectLoaded = true;
            frm4Main again;
            QString reopened;
            InGroupsWindow(again, [&](frm8Groups& g) { reopened = g.Text1[1]->text(); }, Ui::vbNo);
            EXPECT_EQ(reopened, shown.leftJustified(16));
        }
}

}  // namespace
