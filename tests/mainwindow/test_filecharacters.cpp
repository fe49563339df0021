// The project-detail boxes take only what the project file can hold: a character without a
// Windows-1255 code leaves the box at once, every key typed after it still reaches the box, and a
// notice at the box, once per entry, names what was left out; what the box shows is what Update
// writes and the next open shows. The rule itself, as a property.
#include <random>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "UserEntry.h"
#include "platform/FileTextBox.h"
#include "platform/TextCodec.h"
#include "test_admin_fixture.h"

namespace {

using UserEntry::Way;

// Every character of the code page but the controls, the undefined bytes included (they read
// as characters of their own, which the writer gives their byte back).
QString WholeCodePage()
{
    QByteArray bytes;
    for (int b = 0x21; b <= 0xFF; ++b)
        if (b != 0x7F) bytes += char(b);
    // A blank inside (the file keeps no blank at the edges of a value).
    bytes.insert(40, ' ');
    return TextCodec::FromCp1255(bytes);
}

// Hebrew with its points, the shekel sign and a few more characters of the code page.
const QString PointedHebrew = QStringLiteral(u"שָׁלוֹם ₪ 100 – €5 „הי“ ×2");

// Characters without a code: Latin letters with accents (precomposed and combining), Cyrillic,
// Arabic, Chinese, an emoji (a surrogate pair), a figure dash, an arrow, a sign.
const QString Foreign = QStringLiteral(u"éÉüçñ\u0301Ждسلام中文\U0001F525‒←ő≠");

// A character as the notice names it.
QString Named(const QString& c, const QString& code) { return c + QStringLiteral(u"\u00A0(U+") + code + ")"; }

class FileCharactersTest : public AdminWindowTest {
protected:
    static std::array<QLineEdit*, 5> Boxes(frm4Main& w)
    {
        return {w.ProjectAddr, w.ProjectContact, w.ProjectContactTel, w.ProjectInstallDate, w.ProjectMiscellaneousness};
    }
    // The Update button with its success message.
    void Update(frm4Main& w)
    {
        prompter.Expect(UILanguage == 1 ? QStringLiteral(u"נתוני המערכת נשמרו בהצלחה בקובץ")
                                        : QStringLiteral("The system data was successfully saved in the file"),
                        Ui::vbOK);
        w.UpDateCmd->click();
        ASSERT_EQ(prompter.Pending(), 0);
    }
    // The text of box i after the project file is opened again (no message may come).
    QString Reopened(int i)
    {
        ResetModule::ResetProject(true);
        ProjectLoaded = true;
        const size_t before = prompter.Calls().size();
        frm4Main again;
        EXPECT_EQ(prompter.Calls().size(), before) << "the open said something";
        return Boxes(again)[i]->text();
    }
    // The notice at `box` is up, in the interface language, and names each of `named` once.
    static void ExpectNotice(const QLineEdit* box, const QStringList& named)
    {
        const bool hebrew = UILanguage == 1;
        ASSERT_TRUE(UserEntry::NoticeUp(box)) << box->objectName().toStdString();
        const QLabel* notice = UserEntry::NoticeOf(box);
        const QString text = notice->text();
        EXPECT_TRUE(text.startsWith(hebrew ? QStringLiteral(u"תווים שאינם חוקיים\n") : QStringLiteral("Illegal characters\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(hebrew ? QStringLiteral(u"קובץ הפרויקט אינו יכול לשמור")
                                         : QStringLiteral("the project file cannot hold")))
            << text.toStdString();
        for (const QString& n : named) EXPECT_EQ(text.count(n), 1) << n.toStdString() << " in " << text.toStdString();
        EXPECT_EQ(notice->layoutDirection(), hebrew ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

TEST_F(FileCharactersTest, EachDetailBoxShowsWhatTheReopenedFileShowsAndSaysSoOnce)
{
    for (int16_t lang : {1, 2})
        for (Way way : {Way::Typed, Way::Pasted})
            for (int i = 0; i < 5; ++i) {
                SCOPED_TRACE(testing::Message() << "language " << lang << ", " << UserEntry::Name(way) << ", box " << i);
                UILanguage = lang;
                ResetModule::ResetProject(true);
                ProjectLoaded = false;
                QString shown;
                {
                    frm4Main w;
                    QLineEdit* box = Boxes(w)[i];
                    UserEntry::ShowCount notices(UserEntry::NoticeOf(box));
                    const size_t before = prompter.Calls().size();
                    UserEntry::Enter(box, QStringLiteral(u"Café Dupont"), way);
                    EXPECT_EQ(prompter.Calls().size(), before) << "no box takes the keys";
                    EXPECT_EQ(notices.count, 1);
                    ExpectNotice(box, {Named(QStringLiteral(u"é"), "00E9")});
                    shown = box->text();
                    EXPECT_EQ(shown, "Caf Dupont");
                    Update(w);
                }
                EXPECT_FALSE(Bytes(ProjectPath()).contains('?')) << "the file holds what the box showed";
                EXPECT_EQ(Reopened(i), shown);
            }
}

// Typed key by key as a person types: every key after a refused letter lands in the box (no
// message box comes to take it), and the file holds what the box showed.
TEST_F(FileCharactersTest, EveryKeyTypedAfterARefusedLetterReachesTheBox)
{
    struct Case {
        QString typed;
        QString shown;
        QStringList named;
    };
    const std::vector<Case> cases{
        {QStringLiteral(u"Zoë Levi"), QStringLiteral("Zo Levi"), {Named(QStringLiteral(u"ë"), "00EB")}},
        {QStringLiteral(u"Ça va bien"), QStringLiteral("a va bien"), {Named(QStringLiteral(u"Ç"), "00C7")}},
        {QStringLiteral(u"Zoë Léa Müller"), QStringLiteral("Zo La Mller"),
         {Named(QStringLiteral(u"ë"), "00EB"), Named(QStringLiteral(u"é"), "00E9"), Named(QStringLiteral(u"ü"), "00FC")}},
        {QStringLiteral(u"חדר \U0001F525 1"), QStringLiteral(u"חדר  1"), {Named(QStringLiteral(u"\U0001F525"), "1F525")}},
    };
    for (int16_t lang : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << c.typed.toStdString());
            UILanguage = lang;
            ResetModule::ResetProject(true);
            ProjectLoaded = false;
            {
                frm4Main w;
                const size_t before = prompter.Calls().size();
                for (QLineEdit* box : Boxes(w)) {
                    UserEntry::ShowCount notices(UserEntry::NoticeOf(box));
                    Focus(box, true);
                    UserEntry::Type(box, c.typed);
                    EXPECT_EQ(box->text(), c.shown) << box->objectName().toStdString();
                    EXPECT_EQ(notices.count, 1) << "told once";
                    ExpectNotice(box, c.named);
                    Focus(box, false);
                    EXPECT_FALSE(UserEntry::NoticeUp(box)) << "the notice goes with the entry";
                }
                EXPECT_EQ(prompter.Calls().size(), before) << "no box takes the keys";
                Update(w);
            }
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Reopened(i), c.shown) << "box " << i;
        }
}

TEST_F(FileCharactersTest, AnEntryIsOneNoticeThatNamesEachCharacterOnce)
{
    frm4Main w;
    UserEntry::ShowCount contactNotices(UserEntry::NoticeOf(w.ProjectContact));
    Focus(w.ProjectContact, true);
    UserEntry::Type(w.ProjectContact, QStringLiteral(u"évac Café 1"));
    EXPECT_EQ(contactNotices.count, 1);
    EXPECT_EQ(w.ProjectContact->text(), "vac Caf 1");
    ExpectNotice(w.ProjectContact, {Named(QStringLiteral(u"é"), "00E9")});

    // A paste of many such characters in another box: its own notice, each character named once.
    UserEntry::ShowCount addressNotices(UserEntry::NoticeOf(w.ProjectAddr));
    Focus(w.ProjectContact, false);
    Focus(w.ProjectAddr, true);
    w.ProjectAddr->clear();
    UserEntry::Paste(w.ProjectAddr, QStringLiteral("Rue ") + Foreign + Foreign + QStringLiteral(" 5"));
    EXPECT_EQ(w.ProjectAddr->text(), "Rue  5");
    EXPECT_EQ(addressNotices.count, 1);
    ExpectNotice(w.ProjectAddr, {Named(QStringLiteral(u"Ж"), "0416"), Named(QStringLiteral(u"\U0001F525"), "1F525")});
    const QString notice = UserEntry::NoticeOf(w.ProjectAddr)->text();
    EXPECT_EQ(notice.count(QStringLiteral(u"Ж")), 1) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral(u"\U0001F525"))) << "the emoji whole";
    EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectContact)) << "the contact's entry has ended";

    // Typed and pasted in one entry: the one notice grows.
    UserEntry::Type(w.ProjectAddr, QStringLiteral(u"ő"));
    EXPECT_EQ(addressNotices.count, 1);
    ExpectNotice(w.ProjectAddr, {Named(QStringLiteral(u"ő"), "0151"), Named(QStringLiteral(u"Ж"), "0416")});

    // The next entry starts afresh: a new notice, only of its own characters.
    Focus(w.ProjectAddr, false, Qt::MouseFocusReason);
    EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectAddr));
    Focus(w.ProjectAddr, true, Qt::MouseFocusReason);
    EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectAddr));
    UserEntry::Type(w.ProjectAddr, QStringLiteral(u"ü"));
    EXPECT_EQ(addressNotices.count, 2);
    ExpectNotice(w.ProjectAddr, {Named(QStringLiteral(u"ü"), "00FC")});
    EXPECT_FALSE(UserEntry::NoticeOf(w.ProjectAddr)->text().contains(QStringLiteral(u"Ж")));
    EXPECT_TRUE(prompter.Calls().empty());
}

// Each character is named with its code, so that it can be read where no font shows it: an
// emoji, a lone combining mark (on a dotted circle), an invisible space, a letter of a far script.
TEST_F(FileCharactersTest, TheNoticeNamesEachCharacterWithItsCode)
{
    struct Case {
        QString entered;
        QString named;
    };
    const std::vector<Case> cases{
        {QStringLiteral(u"\U0001F525"), Named(QStringLiteral(u"\U0001F525"), "1F525")},
        {QStringLiteral(u"e\u0301"), Named(QStringLiteral(u"\u25CC\u0301"), "0301")},
        {QStringLiteral(u"a\u200Bb"), Named(QStringLiteral(u"\u200B"), "200B")},
        {QStringLiteral(u"中"), Named(QStringLiteral(u"中"), "4E2D")},
        {QStringLiteral(u"\U0001D11E"), Named(QStringLiteral(u"\U0001D11E"), "1D11E")},
    };
    for (int16_t lang : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << c.named.toStdString());
            UILanguage = lang;
            frm4Main w;
            UserEntry::Paste(w.ProjectMiscellaneousness, c.entered);
            ExpectNotice(w.ProjectMiscellaneousness, {c.named});
            // In a Hebrew notice the names read left to right.
            if (lang == 1) {
                EXPECT_TRUE(UserEntry::NoticeOf(w.ProjectMiscellaneousness)->text().contains(Ui::LeftToRight(c.named)));
            }
        }
    EXPECT_TRUE(prompter.Calls().empty());
}

// The notice stands at its box, beside it rather than over it, inside the window.
TEST_F(FileCharactersTest, TheNoticeStandsAtItsBox)
{
    for (int16_t lang : {1, 2}) {
        UILanguage = lang;
        frm4Main w;
        for (QLineEdit* box : Boxes(w)) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << box->objectName().toStdString());
            UserEntry::Type(box, QStringLiteral(u"ë"));
            const QRect at = UserEntry::NoticeOf(box)->geometry();
            const QRect boxAt(box->mapTo(&w, QPoint(0, 0)), box->size());
            EXPECT_FALSE(at.intersects(boxAt));
            EXPECT_LE(std::min(std::abs(at.top() - boxAt.bottom()), std::abs(boxAt.top() - at.bottom())), 4);
            EXPECT_TRUE(at.left() < boxAt.right() && boxAt.left() < at.right()) << "under or over the box";
            EXPECT_TRUE(w.rect().contains(at));
            EXPECT_GT(at.height(), UserEntry::NoticeOf(box)->fontMetrics().height() * 2) << "its lines are whole";
        }
    }
}

TEST_F(FileCharactersTest, HebrewWithItsPointsAndTheWholeCodePageAreTakenWithoutAWord)
{
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UILanguage = lang;
        ResetModule::ResetProject(true);
        ProjectLoaded = false;
        {
            frm4Main w;
            const size_t before = prompter.Calls().size();
            UserEntry::Type(w.ProjectContact, PointedHebrew);
            UserEntry::Paste(w.ProjectMiscellaneousness, WholeCodePage());
            EXPECT_EQ(prompter.Calls().size(), before);
            EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectContact));
            EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectMiscellaneousness));
            EXPECT_EQ(w.ProjectContact->text(), PointedHebrew);
            EXPECT_EQ(w.ProjectMiscellaneousness->text(), WholeCodePage());
            Update(w);
        }
        EXPECT_EQ(Reopened(1), PointedHebrew);
        EXPECT_EQ(Reopened(4), WholeCodePage());
    }
}

TEST_F(FileCharactersTest, TheCursorStaysAfterWhatItFollowed)
{
    frm4Main w;
    UserEntry::Type(w.ProjectContact, "Dupont");
    w.ProjectContact->setCursorPosition(0);
    UserEntry::Paste(w.ProjectContact, QStringLiteral(u"Café "));
    EXPECT_EQ(w.ProjectContact->text(), "Caf Dupont");
    EXPECT_EQ(w.ProjectContact->cursorPosition(), 4);
    UserEntry::Type(w.ProjectContact, "e");
    EXPECT_EQ(w.ProjectContact->text(), "Caf eDupont");

    w.ProjectContact->setCursorPosition(3);
    UserEntry::Type(w.ProjectContact, QStringLiteral(u"é"));
    EXPECT_EQ(w.ProjectContact->text(), "Caf eDupont");
    EXPECT_EQ(w.ProjectContact->cursorPosition(), 3);
    QTest::keyClick(w.ProjectContact, Qt::Key_X);
    EXPECT_EQ(w.ProjectContact->text(), "Cafx eDupont");
    EXPECT_TRUE(prompter.Calls().empty());
}

// A refused letter typed over a selection (a whole box selected, as after a click into it and
// Ctrl+A) takes nothing with it: the text stays, the letter is named, and Ctrl+Z still undoes the
// keys typed before it.
TEST_F(FileCharactersTest, ARefusedLetterTypedOverASelectionTakesNothingAndUndoStillWorks)
{
    for (int16_t lang : {1, 2}) {
        UILanguage = lang;
        frm4Main w;
        for (QLineEdit* box : Boxes(w)) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << box->objectName().toStdString());
            UserEntry::Type(box, QStringLiteral(u"חדר 5 Main"));
            box->selectAll();
            UserEntry::Type(box, QStringLiteral(u"é"));
            EXPECT_EQ(box->text(), QStringLiteral(u"חדר 5 Main"));
            ExpectNotice(box, {Named(QStringLiteral(u"é"), "00E9")});
            UserEntry::Type(box, "x");
            EXPECT_EQ(box->text(), "x");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), QStringLiteral(u"חדר 5 Main")) << "the replaced text comes back";

            box->end(false);
            UserEntry::Type(box, QStringLiteral(u" St🔥"));
            EXPECT_EQ(box->text(), QStringLiteral(u"חדר 5 Main St"));
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_NE(box->text(), QStringLiteral(u"חדר 5 Main St")) << "the keys before the refused one undo";
        }
    }
    EXPECT_TRUE(prompter.Calls().empty());
}

TEST_F(FileCharactersTest, AnotherWindowTakingTheFocusForAWhileIsNoNewEntry)
{
    frm4Main w;
    // A message box or another window takes the focus and gives it back, and another such key
    // reaches the box: the character still stays out, and the one notice names both.
    UserEntry::ShowCount notices(UserEntry::NoticeOf(w.ProjectInstallDate));
    Focus(w.ProjectInstallDate, true);
    UserEntry::Type(w.ProjectInstallDate, QStringLiteral(u"1.2.2024é"));
    Focus(w.ProjectInstallDate, false, Qt::ActiveWindowFocusReason);
    UserEntry::Type(w.ProjectInstallDate, QStringLiteral(u"ü"));
    Focus(w.ProjectInstallDate, true, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(w.ProjectInstallDate->text(), "1.2.2024");
    ExpectNotice(w.ProjectInstallDate, {Named(QStringLiteral(u"é"), "00E9"), Named(QStringLiteral(u"ü"), "00FC")});
    Focus(w.ProjectInstallDate, false, Qt::BacktabFocusReason);
    EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectInstallDate));
    EXPECT_TRUE(prompter.Calls().empty());
}

// The window on the screen, the focus where a person's keys and clicks put it: Tab leaves a box
// whose notice is up and the next keys go into the next box; a click on Update saves at once.
TEST_F(FileCharactersTest, OnTheScreenTabAndAClickLeaveTheBoxAndNoKeyIsLost)
{
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UILanguage = lang;
        frm4Main w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.ProjectAddr->setFocus(Qt::MouseFocusReason);
        const auto typeIntoFocus = [](const QString& text) {
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr);
            UserEntry::Type(box, text);
        };
        typeIntoFocus(QStringLiteral(u"Zoë"));
        EXPECT_TRUE(UserEntry::NoticeOf(w.ProjectAddr)->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(w.ProjectContact->hasFocus());
        EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectAddr));
        typeIntoFocus(QStringLiteral(u"Levi é"));
        EXPECT_EQ(w.ProjectAddr->text(), "Zo");
        EXPECT_EQ(w.ProjectContact->text(), "Levi ");
        EXPECT_TRUE(UserEntry::NoticeOf(w.ProjectContact)->isVisible());
        prompter.Expect(Ui::vbOK);  // saved
        QTest::mouseClick(w.UpDateCmd, Qt::LeftButton);
        EXPECT_EQ(prompter.Pending(), 0);
        EXPECT_FALSE(UserEntry::NoticeUp(w.ProjectContact));
        EXPECT_EQ(ProjectDetails.Addr, "Zo");
        EXPECT_EQ(ProjectDetails.Cont, "Levi ");
        w.hide();
    }
}

// The rule: what it keeps is exactly what the file writer writes without a "?", in its order,
// and the file gives it back; the whole code page is kept as it is.
TEST(ProjectFileTextRule, KeepsExactlyWhatTheFileHolds)
{
    const QString pool = WholeCodePage() + PointedHebrew + Foreign + QStringLiteral(u"\U0001F600\U0001D11E");
    std::mt19937 rng(20261213);
    for (int round = 0; round < 3000; ++round) {
        QString s;
        const int n = int(rng() % 24);
        for (int k = 0; k < n; ++k) {
            const int at = int(rng() % pool.size());
            // A surrogate pair comes whole (a lone half now and then is also kept out).
            s += pool.mid(pool[at].isLowSurrogate() && rng() % 4 ? at - 1 : at, pool[at].isHighSurrogate() ? 2 : 1);
        }
        SCOPED_TRACE(s.toStdString());
        const FileTextBox::Kept kept = FileTextBox::Keep(s);

        QList<qsizetype> lostKept, lostWhole;
        const QByteArray written = TextCodec::ToCp1255(kept.text, &lostKept);
        EXPECT_TRUE(lostKept.isEmpty());
        EXPECT_EQ(TextCodec::FromCp1255(written), kept.text);
        TextCodec::ToCp1255(s, &lostWhole);
        EXPECT_EQ(kept.AnyDropped(), !lostWhole.isEmpty());
        EXPECT_EQ(kept.dropped.size(), lostWhole.size());
        EXPECT_EQ(kept.text.size() + kept.dropped.size(), s.size());
        // The kept characters are the input's, in its order.
        qsizetype at = 0;
        for (QChar c : kept.text) {
            at = s.indexOf(c, at);
            ASSERT_GE(at, 0);
            ++at;
        }
        const FileTextBox::Kept again = FileTextBox::Keep(kept.text);
        EXPECT_EQ(again.text, kept.text);
        EXPECT_FALSE(again.AnyDropped());
    }
    EXPECT_EQ(FileTextBox::Keep(WholeCodePage()).text, WholeCodePage());
    EXPECT_FALSE(FileTextBox::Keep(PointedHebrew).AnyDropped());
    EXPECT_EQ(FileTextBox::Keep(Foreign).text, "");
}

}  // namespace
