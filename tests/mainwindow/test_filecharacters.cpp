// The project-detail boxes take only what the project file can hold: a character without a
// Windows-1255 code leaves the box at once with one message, and what the box shows is what
// Update writes and the next open shows. The rule itself, as a property.
#include <random>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "UserEntry.h"
#include "core/ProjectFileText.h"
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
    // The box that tells of the characters left out, in the interface language.
    void ExpectDroppedMessage(const Ui::MsgBoxCall& call, const QString& dropped)
    {
        const bool hebrew = UILanguage == 1;
        EXPECT_EQ(call.title, hebrew ? QStringLiteral(u"תווים שאינם חוקיים") : QStringLiteral("Illegal characters"));
        EXPECT_TRUE(call.prompt.contains(hebrew ? QStringLiteral(u"קובץ הפרויקט אינו יכול לשמור")
                                                : QStringLiteral("the project file cannot hold")))
            << call.prompt.toStdString();
        EXPECT_TRUE(call.prompt.contains(dropped)) << call.prompt.toStdString();
        EXPECT_EQ(call.rightToLeft(), hebrew);
        EXPECT_EQ(call.buttons(), Ui::vbOKOnly);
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
                    const size_t before = prompter.Calls().size();
                    prompter.Expect(Ui::vbOK);
                    UserEntry::Enter(box, QStringLiteral(u"Café Dupont"), way);
                    ASSERT_EQ(prompter.Calls().size() - before, 1u);
                    ExpectDroppedMessage(prompter.LastCall(), QStringLiteral(u"é"));
                    shown = box->text();
                    EXPECT_EQ(shown, "Caf Dupont");
                    Update(w);
                }
                EXPECT_FALSE(Bytes(ProjectPath()).contains('?')) << "the file holds what the box showed";
                EXPECT_EQ(Reopened(i), shown);
            }
}

TEST_F(FileCharactersTest, EveryKeyOfACharacterWithoutCodeIsOneEntryAndOneMessage)
{
    frm4Main w;
    prompter.Expect(Ui::vbOK);
    prompter.Expect(Ui::vbOK);
    UserEntry::Type(w.ProjectContact, QStringLiteral(u"évac Café 1"));
    EXPECT_EQ(prompter.Calls().size(), 2u);
    EXPECT_EQ(w.ProjectContact->text(), "vac Caf 1");

    // A paste of many such characters is one entry: one message, each character named once.
    w.ProjectAddr->clear();
    prompter.Expect(Ui::vbOK);
    UserEntry::Paste(w.ProjectAddr, QStringLiteral("Rue ") + Foreign + Foreign + QStringLiteral(" 5"));
    EXPECT_EQ(prompter.Calls().size(), 3u);
    EXPECT_EQ(w.ProjectAddr->text(), "Rue  5");
    const QString prompt = prompter.LastCall().prompt;
    EXPECT_EQ(prompt.count(QStringLiteral(u"Ж")), 1) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral(u"\U0001F525"))) << "the emoji whole";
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
    prompter.Expect(Ui::vbOK);
    UserEntry::Paste(w.ProjectContact, QStringLiteral(u"Café "));
    EXPECT_EQ(w.ProjectContact->text(), "Caf Dupont");
    EXPECT_EQ(w.ProjectContact->cursorPosition(), 4);
    UserEntry::Type(w.ProjectContact, "e");
    EXPECT_EQ(w.ProjectContact->text(), "Caf eDupont");

    w.ProjectContact->setCursorPosition(3);
    prompter.Expect(Ui::vbOK);
    UserEntry::Type(w.ProjectContact, QStringLiteral(u"é"));
    EXPECT_EQ(w.ProjectContact->text(), "Caf eDupont");
    EXPECT_EQ(w.ProjectContact->cursorPosition(), 3);
    EXPECT_EQ(prompter.Pending(), 0);
}

TEST_F(FileCharactersTest, TheMessageDoesNotComeRoundAgainWhileItIsUp)
{
    frm4Main w;
    // While the message is up the box loses the focus and gets it back, and another such key
    // reaches it: the character still stays out, and no second message is stacked on the first.
    const Ui::Prompter scripted = Ui::CurrentPrompter();
    int shown = 0;
    Ui::SetPrompter([&](const Ui::MsgBoxCall& call) {
        if (++shown == 1) {
            Focus(w.ProjectInstallDate, false, Qt::ActiveWindowFocusReason);
            UserEntry::Type(w.ProjectInstallDate, QStringLiteral(u"ü"));
            Focus(w.ProjectInstallDate, true, Qt::ActiveWindowFocusReason);
        }
        return scripted(call);
    });
    prompter.Expect(Ui::vbOK);
    UserEntry::Type(w.ProjectInstallDate, QStringLiteral(u"1.2.2024é"));
    Ui::SetPrompter(scripted);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.ProjectInstallDate->text(), "1.2.2024");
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
        const ProjectFileText::Kept kept = ProjectFileText::Keep(s);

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
        const ProjectFileText::Kept again = ProjectFileText::Keep(kept.text);
        EXPECT_EQ(again.text, kept.text);
        EXPECT_FALSE(again.AnyDropped());
    }
    EXPECT_EQ(ProjectFileText::Keep(WholeCodePage()).text, WholeCodePage());
    EXPECT_FALSE(ProjectFileText::Keep(PointedHebrew).AnyDropped());
    EXPECT_EQ(ProjectFileText::Keep(Foreign).text, "");
}

}  // namespace
