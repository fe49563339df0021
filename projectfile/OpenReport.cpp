/*
 * Builds the texts of the box shown after a project file is opened, in Hebrew or English by the
 * interface language. OpenWarning joins one block for each kind of finding: signs of a cut file,
 * damaged section names, letters read as "?", and text that reads two ways. Each block is a
 * heading and its lines. The text ends with the prompt of the replaced-places message or with a
 * request to check the project. Its style and title always come from PlacesMessage.
 * NotProjectFileMessage builds a separate error box for a file that holds bytes but no project.
 */
#include "projectfile/OpenReport.h"

#include <QStringList>

#include "platform/Ui.h"

namespace ProjectFile {

namespace {

// Every line of these boxes is joined with CR LF, in the warning and in the not-a-project box
// alike.
const QString NL = QStringLiteral("\r\n");

// What shows that the file is incomplete: a heading and one line for each sign.
QStringList CutLines(int16_t lang, const CutSigns& cut)
{
    using languages::ByLanguage;
    QStringList lines{ByLanguage(lang, QStringLiteral("קובץ הפרויקט אינו שלם (ייתכן שנקטע); נקרא רק מה שיש בו:"),
                                 QStringLiteral("The project file is incomplete (it may have been cut short); only "
                                                "what it holds was read:"))};
    if (cut.noClosingSection)
        lines << ByLanguage(lang, QStringLiteral("חסר הקטע המסיים ") + Ui::LeftToRight(QStringLiteral("[----------]")),
                            QStringLiteral("The closing section [----------] is missing"));
    if (cut.lastLineCut)
        lines << ByLanguage(lang, QStringLiteral("השורה האחרונה קטועה (אין בה סוף שורה)"),
                            QStringLiteral("The last line is cut off (it has no line end)"));
    // Each record line kind in RecordLines gives one line listing the addresses or groups that
    // lack it; a kind that no record lacks adds nothing.
    for (const RecordLineKey& l : RecordLines) {
        const QList<int>& places = cut.Without(l.line);
        if (places.isEmpty()) continue;
        const QString key = QLatin1StringView(l.key);
        // The English article follows the key's first letter: FNAM takes "an", while NAME, TYPE,
        // GRPo and GrpName take "a".
        const QString article = key.startsWith(u'F') ? QStringLiteral("an ") : QStringLiteral("a ");  // "an eff-nam"
        lines << ByLanguage(lang, (l.group ? QStringLiteral("קבוצות הפעלה") : QStringLiteral("כתובות")) +
                                      QStringLiteral(" ללא שורת ") + key + QStringLiteral(": "),
                            (l.group ? QStringLiteral("Groups") : QStringLiteral("Addresses")) +
                                QStringLiteral(" without ") + article + key + QStringLiteral(" line: ")) +
                     NumberList(places);
    }
    // This line appears only when the file declares more devices than it holds, for example
    // "declares 40 and holds 37". The groups line below works the same way.
    if (cut.moreDevicesDeclared())
        lines << ByLanguage(lang, QStringLiteral("כתובות תפוסות: בקובץ רשומות %1 ויש בו %2"),
                            QStringLiteral("Devices: the file declares %1 and holds %2"))
                     .arg(cut.devicesDeclared)
                     .arg(cut.devicesHeld);
    if (cut.moreGroupsDeclared())
        lines << ByLanguage(lang, QStringLiteral("קבוצות תפוסות: בקובץ רשומות %1 ויש בו %2"),
                            QStringLiteral("Groups: the file declares %1 and holds %2"))
                     .arg(cut.groupsDeclared)
                     .arg(cut.groupsHeld);
    return lines;
}

// Where characters without a code were read as "?": a heading and the places.
QStringList LostLines(int16_t lang, const LostLetters& lost)
{
    using languages::ByLanguage;
    const QString cp1255 = Ui::LeftToRight(QStringLiteral("Windows-1255"));
    // The places come from the addresses and groups, and "Project details" is appended when the
    // details lost a letter; the list may be empty.
    const QStringList places = PlaceLines(lang, lost.addresses, lost.groups) +
                               (lost.details ? QStringList{ByLanguage(lang, QStringLiteral("פרטי הפרויקט"),
                                                                      QStringLiteral("Project details"))}
                                             : QStringList{});
    // With no invalid bytes, the only loss is characters that Windows-1255 has no code for, so the
    // heading names only that.
    if (lost.invalidBytes == 0)
        return QStringList{ByLanguage(
                   lang,
                   QStringLiteral("בקובץ תווים שאין להם מקום בקובץ פרויקט (") + cp1255 +
                       QStringLiteral("); כל אחד מהם נקרא כ-\"?\":"),
                   QStringLiteral("The file holds characters that a project file (Windows-1255) cannot hold; each "
                                  "was read as \"?\":"))} +
               places;
    // Otherwise the heading carries the count of bytes that are not UTF-8 as %1. It ends with "."
    // when no places follow and ":" when they do. For example, 3 such bytes with no places gives
    // "...not UTF-8 (3). ... was read as "?".".
    const QString utf8 = Ui::LeftToRight(QStringLiteral("UTF-8"));
    return QStringList{ByLanguage(lang,
                                  QStringLiteral("הקובץ שמור כ-") + utf8 + QStringLiteral(" אך יש בו בתים שאינם ") +
                                      utf8 + QStringLiteral(" (%1). כל אחד מהם, וכל תו שאין לו מקום בקובץ פרויקט (") +
                                      cp1255 + QStringLiteral("), נקרא כ-\"?\"%2"),
                                  QStringLiteral("The file is saved as UTF-8 but holds bytes that are not UTF-8 (%1). "
                                                 "Each of them, and each character that a project file "
                                                 "(Windows-1255) cannot hold, was read as \"?\"%2"))
                           .arg(lost.invalidBytes)
                           .arg(places.isEmpty() ? QStringLiteral(".") : QStringLiteral(":"))} +
           places;
}

// The sections left for a damaged name: a heading and one line for each, with its line number,
// its header as read and the address or group its lines name.
QStringList DamagedLines(int16_t lang, const QList<DamagedSection>& damaged)
{
    using languages::ByLanguage;
    QStringList lines{ByLanguage(lang, QStringLiteral("קטעים ששמם פגום, ולכן לא נקראו:"),
                                 QStringLiteral("Sections whose name is damaged, and which were therefore not read:"))};
    for (const DamagedSection& d : damaged) {
        // The header text is wrapped left-to-right so that a Latin header such as "[01-0?01]"
        // keeps its order inside Hebrew text.
        QString line = ByLanguage(lang, QStringLiteral("שורה %1: "), QStringLiteral("Line %1: ")).arg(d.line) +
                       Ui::LeftToRight(d.text);
        // A number of 0 means the section's lines named no address or group, so no part in
        // brackets is appended.
        if (d.number > 0)
            line += d.group ? ByLanguage(lang, QStringLiteral(" (קבוצת הפעלה %1)"), QStringLiteral(" (group %1)")).arg(d.number)
                            : ByLanguage(lang, QStringLiteral(" (כתובת %1)"), QStringLiteral(" (address %1)")).arg(d.number);
        lines << line;
    }
    return lines;
}

// Where the file reads as soundly in UTF-8 as in Windows-1255: a heading and the places.
QStringList TwoReadingsLines(int16_t lang, const TwoReadings& both)
{
    using languages::ByLanguage;
    const QString cp1255 = Ui::LeftToRight(QStringLiteral("Windows-1255"));
    const QString utf8 = Ui::LeftToRight(QStringLiteral("UTF-8"));
    QStringList lines{ByLanguage(
        lang,
        QStringLiteral("חלק מהטקסט בקובץ נקרא גם כ-") + cp1255 + QStringLiteral(", כפי שהתוכנה כותבת, וגם כ-") +
            utf8 + QStringLiteral(", והקריאות שונות. הוא נקרא כ-") + cp1255 + QStringLiteral(":"),
        QStringLiteral("Some text in the file reads both as Windows-1255, as this program writes it, and as UTF-8, "
                       "and the two differ. It was read as Windows-1255:"))};
    // Address and group places come first, then the details, then every other line by its number.
    lines << PlaceLines(lang, both.addresses, both.groups);
    if (both.details) lines << ByLanguage(lang, QStringLiteral("פרטי הפרויקט"), QStringLiteral("Project details"));
    if (!both.lines.isEmpty())
        lines << ByLanguage(lang, QStringLiteral("שורות: "), QStringLiteral("Lines: ")) + NumberList(both.lines);
    return lines;
}

}  // namespace

Message OpenWarning(int16_t lang, const Findings& found, const Replaced& r)
{
    // The places message is built first: its style and title serve the combined box, and when
    // nothing was found it is returned unchanged.
    const Message places = PlacesMessage(lang, PlacesSource::ProjectFile, r);
    if (!found.any()) return places;
    QStringList lines;
    // The part helper puts an empty line between blocks but never before the first one.
    auto part = [&](const QStringList& more) {
        if (!lines.isEmpty()) lines << QString();
        lines << more;
    };
    // The blocks always appear in this order, matching the order given in OpenReport.h; each block
    // appears only when its finding is present.
    if (found.cut.any()) part(CutLines(lang, found.cut));
    if (!found.damaged.isEmpty()) part(DamagedLines(lang, found.damaged));
    if (found.lost.any()) part(LostLines(lang, found.lost));
    if (found.bothWays.any()) part(TwoReadingsLines(lang, found.bothWays));
    // When values were replaced, the places message's prompt closes the text after an empty line;
    // otherwise the user is asked to check the project before saving or sending it.
    if (r.any())
        lines << QString() << places.prompt;
    else
        lines << languages::ByLanguage(
            lang, QStringLiteral("נא לבדוק את הפרויקט לפני שמירתו או שליחתו לבקרה."),
            QStringLiteral("Please check the project before it is saved or sent to the system."));
    return {lines.join(NL), places.style, places.title};
}

Message NotProjectFileMessage(int16_t lang, const QString& file)
{
    // Only a lang of 1 gives the Hebrew box, with the vbHebrew flag; any other value gives the
    // English one. Both boxes put the file name on its own line between CR LF breaks.
    if (lang == 1)
        return {QStringLiteral("הקובץ") + NL + file + NL + QStringLiteral("אינו קובץ פרויקט.") + NL +
                    QStringLiteral("הקובץ לא שונה; הפרויקט ריק ואין לו שם קובץ."),
                Ui::vbOKOnly | Ui::vbCritical | Ui::vbHebrew, QStringLiteral("שגיאה")};
    return {QStringLiteral("The file") + NL + file + NL + QStringLiteral("is not a project file.") + NL +
                QStringLiteral("The file was left unchanged; the project is empty and has no file name."),
            Ui::vbOKOnly | Ui::vbCritical, QStringLiteral("Error")};
}

}  // namespace ProjectFile
