// A group's name box takes only what the project file can hold: a character without a
// Windows-1255 code leaves it at once, every key typed after it still reaches the box, and a notice
// at the box names it once per entry. The box holds no more of a name than the file keeps (16
// characters) and shows a stored name without the blanks that pad it, so typing goes on after its
// end; the name the box shows is the one the project file gives back after Yes, Update and a new
// open.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "configeditors/frm8Groups.h"
#include "mainwindow/UserEntry.h"
#include "mainwindow/test_admin_fixture.h"
#include "panellink/test_operations_support.h"
#include "platform/TextCodec.h"

namespace {

using UserEntry::Way;

class GroupNameTest : public AdminWindowTest {
protected:
    // Input 3 and output 7 in group 1, which therefore shows its stored name (the reset's
    // "Group No.   1", padded to 16, unless `name` is given).
    static void Project(const QString& name = QString())
    {
        ResetModule::ResetProject(true);
        AddDevice(3, DeviceKind::InputDevice, QStringLiteral("DOOR 3"));
        AddDevice(7, DeviceKind::Output, QStringLiteral("SIREN 7"));
        GroupFromTo(1, 3, 7);
        if (!name.isNull()) OutGrpArray[1].GrpName = name;
        NumOfActiveGroups = 1;
    }
    // The GrpName lines of the project file, in the order of its groups.
    QStringList GrpNameLines() const
    {
        QStringList lines;
        for (const QString& line : TextCodec::FromCp1255(Bytes(ProjectPath())).split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("GrpName="))) lines << line;
        return lines;
    }
    // Update with its success message.
    void Update(frm4Main& w)
    {
        prompter.Expect(Ui::vbOK);
        w.UpDateCmd->click();
        ASSERT_EQ(prompter.Pending(), 0);
    }
    // The name box of group 1 after the project file is opened again.
    QString Reopened()
    {
        ResetModule::ResetProject(false);
        ProjectLoaded = true;
        frm4Main again;
        QString name;
        InGroupsWindow(again, [&](frm8Groups& g) { name = g.Text1[1]->text(); }, Ui::vbNo);
        return name;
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
        QString named;  // empty: nothing left out, no notice
    };
    const std::vector<Case> cases{
        {QStringLiteral(u"évac Café 1"), Way::Typed, QStringLiteral("vac Caf 1"), QStringLiteral(u"é\u00A0(U+00E9)")},
        {QStringLiteral(u"évac Café 1"), Way::Pasted, QStringLiteral("vac Caf 1"), QStringLiteral(u"é\u00A0(U+00E9)")},
        {QStringLiteral(u"Зал2 中x"), Way::Pasted, QStringLiteral("2 x"), QStringLiteral(u"中\u00A0(U+4E2D)")},
        {QStringLiteral(u"Zoë Levi"), Way::Typed, QStringLiteral("Zo Levi"), QStringLiteral(u"ë\u00A0(U+00EB)")},
        {QStringLiteral(u"חֲדַר ₪ 3"), Way::Typed, QStringLiteral(u"חֲדַר ₪ 3"), QString()},
        {QStringLiteral(u"חֲדַר ₪ 3"), Way::Pasted, QStringLiteral(u"חֲדַר ₪ 3"), QString()},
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
                        UserEntry::ShowCount notices(UserEntry::NoticeOf(box));
                        box->selectAll();
                        const size_t before = prompter.Calls().size();
                        UserEntry::Enter(box, c.entered, c.way);
                        EXPECT_EQ(prompter.Calls().size(), before) << "no box takes the keys";
                        EXPECT_EQ(notices.count, c.named.isEmpty() ? 0 : 1);
                        EXPECT_EQ(UserEntry::NoticeUp(box), !c.named.isEmpty());
                        if (!c.named.isEmpty()) {
                            const QLabel* notice = UserEntry::NoticeOf(box);
                            EXPECT_TRUE(notice->text().contains(
                                Hebrew(lang, u"קובץ הפרויקט אינו יכול לשמור", "the project file cannot hold")));
                            EXPECT_EQ(notice->text().count(c.named), 1) << notice->text().toStdString();
                            EXPECT_EQ(notice->layoutDirection(), lang == 1 ? Qt::RightToLeft : Qt::LeftToRight);
                        }
                        shown = box->text();
                        // Another group shown ends the entry.
                        g.GroupSelectted[2]->click();
                        EXPECT_FALSE(UserEntry::NoticeUp(box));
                    },
                    Ui::vbYes);
                EXPECT_EQ(shown, c.shown);
                Update(w);
            }
            // The file holds the name as the box showed it, in its 16 characters; the box shows it
            // again without the padding.
            EXPECT_EQ(GrpNameLines().value(0), "GrpName=" + shown.leftJustified(16));
            EXPECT_EQ(Reopened(), shown);
        }
}

// The box takes no more than the file keeps, whether the name is typed into an empty box or
// after the end of a stored name (whose padding blanks are not in the box), or pasted: what the
// box shows is what OK keeps, Update writes and the next open shows.
TEST_F(GroupNameTest, ANameLongerThanTheFileKeepsStopsInTheBox)
{
    enum class Start { Emptied, AtTheEnd };
    struct Case {
        QString stored;  // the name the project holds, padded to 16
        Start start;
        Way way;
        QString entered;
        QString shown;
    };
    const std::vector<Case> cases{
        {"STAIRS", Start::Emptied, Way::Typed, "EVACUATION WEST WING", "EVACUATION WEST "},
        {"STAIRS", Start::Emptied, Way::Pasted, "EVACUATION WEST WING", "EVACUATION WEST "},
        {"STAIRS", Start::AtTheEnd, Way::Typed, " NORTH EAST WING", "STAIRS NORTH EAS"},
        {"STAIRS", Start::AtTheEnd, Way::Pasted, " NORTH EAST WING", "STAIRS NORTH EAS"},
        {"EVACUATION WEST1", Start::AtTheEnd, Way::Typed, "X", "EVACUATION WEST1"},
        {QStringLiteral(u"מדרגות"), Start::Emptied, Way::Typed, QStringLiteral(u"פינוי אגף מערבי צפוני"),
         QStringLiteral(u"פינוי אגף מערבי ")},
        {QStringLiteral(u"מדרגות"), Start::AtTheEnd, Way::Typed, QStringLiteral(u" צפון מזרח אגף"),
         QStringLiteral(u"מדרגות צפון מזרח")},
        {QStringLiteral(u"A  B"), Start::AtTheEnd, Way::Typed, "  C", "A  B  C"},
    };
    for (int16_t lang : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << UserEntry::Name(c.way) << " "
                                            << c.entered.toStdString() << " into " << c.stored.toStdString());
            UILanguage = lang;
            Project(c.stored);
            {
                frm4Main w;
                InGroupsWindow(
                    w,
                    [&](frm8Groups& g) {
                        QLineEdit* box = g.Text1[1];
                        EXPECT_EQ(box->text(), c.stored) << "the name without its padding";
                        if (c.start == Start::Emptied) {
                            box->selectAll();
                            QTest::keyClick(box, Qt::Key_Delete);
                        } else {
                            QTest::keyClick(box, Qt::Key_End);
                        }
                        UserEntry::Enter(box, c.entered, c.way);
                        EXPECT_EQ(box->text(), c.shown);
                        EXPECT_FALSE(UserEntry::NoticeUp(box));
                    },
                    Ui::vbYes);
                EXPECT_EQ(OutGrpArray[1].GrpName.str(), c.shown.leftJustified(16));
                Update(w);
            }
            EXPECT_EQ(GrpNameLines().value(0), "GrpName=" + c.shown.leftJustified(16));
            QString reopened = c.shown;
            while (reopened.endsWith(QLatin1Char(' '))) reopened.chop(1);
            EXPECT_EQ(Reopened(), reopened);
        }
}

// Names the window leaves as they were are written with the same bytes as before: the stored
// names with their padding, blanks inside and before them, Hebrew, a name of the full width, a
// name of blanks only.
TEST_F(GroupNameTest, NamesLeftAloneKeepTheirBytes)
{
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UILanguage = lang;
        Project(QStringLiteral("  LOBBY  EAST"));
        const std::array<QString, 3> more{QStringLiteral(u"קומה א׳ - מזרח"), QStringLiteral("EVACUATION WEST1"),
                                          QStringLiteral(" ")};
        for (int k = 0; k < 3; ++k) {
            AddDevice(10 + k, DeviceKind::InputDevice);
            AddDevice(20 + k, DeviceKind::Output);
            GroupFromTo(2 + k, 10 + k, 20 + k);
            OutGrpArray[2 + k].GrpName = more[k];
        }
        NumOfActiveGroups = 4;
        frm4Main w;
        Update(w);
        const QStringList before = GrpNameLines();
        ASSERT_EQ(before.size(), 4) << "the groups with outputs";
        EXPECT_EQ(before[0], "GrpName=  LOBBY  EAST   ");
        InGroupsWindow(
            w,
            [&](frm8Groups& g) {
                EXPECT_EQ(g.Text1[1]->text(), "  LOBBY  EAST");
                EXPECT_EQ(g.Text1[4]->text(), "");
            },
            Ui::vbYes);
        Update(w);
        EXPECT_EQ(GrpNameLines(), before);
    }
}

}  // namespace
