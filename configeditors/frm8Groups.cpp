// The groups window: opening, captions, the shown group, the button colours and closing.
#include "configeditors/frm8Groups.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "configeditors/GroupsTexts.h"
#include "core/Conv.h"
#include "core/ProjectFileText.h"
#include "mainwindow/frm4Main.h"
#include "platform/Controls.h"
#include "platform/FileTextBox.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"

namespace {

// The list numbers of a group: 1 system inputs, 2 system outputs, 3 group inputs, 4 group outputs.
constexpr int SystemInputsList = 1, SystemOutputsList = 2, GroupInputsList = 3, GroupOutputsList = 4;
// Property names that tag each list with its group and list number, which eventFilter reads back
// on focus.
const char* const GroupKey = "vdGroup";
const char* const ListKey = "vdList";

bool UserMovesFocus(Qt::FocusReason r)
{
    // Focus that the program moves, for example when a message box closes and the window becomes
    // active again, is ignored, so it neither clears selections nor changes FocusGroup.
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
           r == Qt::ShortcutFocusReason;
}

// The program's texts break lines with a carriage return, which Qt does not break at.
QString Lines(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

frm8Groups::frm8Groups(QWidget* parent) : AskingDialog(parent)
{
    setObjectName(QStringLiteral("frm8Groups"));
    // BuildControls must come before WireControls, and Form_Load, which sets captions and
    // language, before Form_Activate fills the lists.
    closeResult_ = QDialog::Accepted;
    BuildControls();
    WireControls();
    Form_Load();
    // The window fills itself from the project once per opening: becoming active again after
    // a message box neither repeats the items nor loses the edits.
    Form_Activate();
}

void frm8Groups::WireControls()
{
    for (int g = 1; g <= MaxGroups; ++g) {
        connect(GroupSelectted[g], &QPushButton::toggled, this, [this, g](bool on) {
            // toggled fires on the button losing its check too, so only the newly checked group is
            // handled, once per switch.
            if (on) GroupSelectted_Click(g);
        });
        const std::array<std::pair<QListWidget*, int>, 4> lists{{{SystemInputDevices[g], SystemInputsList},
                                                                 {SystemOutputDevices[g], SystemOutputsList},
                                                                 {GroupInputDevices[g], GroupInputsList},
                                                                 {GroupOutputDevices[g], GroupOutputsList}}};
        for (const auto& [list, n] : lists) {
            list->setProperty(GroupKey, g);
            list->setProperty(ListKey, n);
            list->installEventFilter(this);
            // The user's selection points the line; the window's own changes of selection leave it.
            // A click on an item already selected changes no selection, yet sets the line the
            // list's focus has just emptied.
            const auto clicked = [this, g, n = n] {
                // Set while the window clears or refills lists, so those selection changes leave
                // the info line alone.
                if (updating_) return;
                // Input lists go to ShowInputInfo and output lists to ShowOutputInfo, each told
                // whether the list is the group side (1) or the system side (2).
                if (n == SystemInputsList || n == GroupInputsList) ShowInputInfo(g, n == GroupInputsList ? 1 : 2);
                else ShowOutputInfo(g, n == GroupOutputsList ? 1 : 2);
            };
            connect(list, &QListWidget::itemSelectionChanged, this, clicked);
            connect(list, &QListWidget::itemClicked, this, clicked);
        }
        // A double click in a list presses the matching move button, with the same effect as
        // clicking it.
        connect(SystemInputDevices[g], &QListWidget::itemDoubleClicked, Command3, &QPushButton::click);
        connect(GroupInputDevices[g], &QListWidget::itemDoubleClicked, Command4, &QPushButton::click);
        connect(SystemOutputDevices[g], &QListWidget::itemDoubleClicked, Command5, &QPushButton::click);
        connect(GroupOutputDevices[g], &QListWidget::itemDoubleClicked, Command6, &QPushButton::click);
        Text1[g]->installEventFilter(this);
        // What the box shows is the group's name: the file takes it as it stands.
        FileTextBox::Attach(Text1[g], [this](const QString& dropped) {
            return ProjectFileText::DroppedNotice(model_.Language(), dropped);
        });
        // On every change, not on the edit alone: an edit that brought a character the file cannot
        // hold is followed by the box's text without it, and the name is what the box then shows.
        connect(Text1[g], &QLineEdit::textChanged, this,
                [this, g] { model_.GrpEditArray[g].GrpName = Text1[g]->text(); });
    }
    // Four radio buttons, indices 0 to 3, each handled only when it becomes checked.
    for (int k = 0; k <= 3; ++k)
        connect(Option1[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) Option1_Click(k);
        });
    const std::array<std::pair<QPushButton*, void (frm8Groups::*)()>, 13> buttons{{
        {Command1, &frm8Groups::Command1_Click},   {Command2, &frm8Groups::Command2_Click},
        {Command3, &frm8Groups::Command3_Click},   {Command4, &frm8Groups::Command4_Click},
        {Command5, &frm8Groups::Command5_Click},   {Command6, &frm8Groups::Command6_Click},
        {Command7, &frm8Groups::Command7_Click},   {Command8, &frm8Groups::Command8_Click},
        {Command9, &frm8Groups::Command9_Click},   {Command10, &frm8Groups::Command10_Click},
        {Command11, &frm8Groups::Command11_Click}, {SaveAndExitBttn, &frm8Groups::SaveAndExitBttn_Click},
        {ExitWithoutSave, &frm8Groups::ExitWithoutSave_Click},
    }};
    for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
    connect(List5, &QListWidget::itemSelectionChanged, this, &frm8Groups::List5_Click);
    // Text6 is filtered only for its double click, which eventFilter handles itself.
    Text6->installEventFilter(this);
}

void frm8Groups::Form_Load()
{
    PlaceControls(SmallDisplay);
    Command9->setVisible(AdminMode);
    // The model has not loaded yet here, and Form_Activate colours the buttons again after
    // LoadGroups.
    ColorGroupButtons();
    SetLanguage(UILanguage);
}

void frm8Groups::Form_Activate()
{
    // Loading must come first because every list and the name boxes are derived from the tables.
    model_.LoadGroups();
    for (int g = 1; g <= MaxGroups; ++g) RefillLists(g);
    ShowTriggerOptions(1);
    ColorGroupButtons();
    ShowGroup(1);
    // Reset after ShowGroup, whose handler used the old FocusGroup to clear that group's
    // selections.
    model_.FocusGroup = 0;
    Command11->setVisible(model_.DialerOffered());
}

void frm8Groups::SetLanguage(int16_t lang)
{
    // Any other language leaves the captions and layout as they were.
    if (lang != 1 && lang != 2) return;
    for (const GroupsTexts::Caption& c : GroupsTexts::CaptionTable()) {
        const QString text = *GroupsTexts::CaptionOf(c.control, lang);
        if (c.control == objectName()) setWindowTitle(text);
        else Controls::SetCaption(findChild<QWidget*>(c.control), text);
    }
    // Language 1 lays the window out right to left, and language 2 left to right.
    setLayoutDirection(lang == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

int frm8Groups::ShownGroup() const
{
    for (int g = 1; g <= MaxGroups; ++g)
        if (GroupSelectted[g]->isChecked()) return g;
    // 0 only before the first ShowGroup checks a button.
    return 0;
}

void frm8Groups::ShowGroup(int g)
{
    // setChecked on a button already checked emits no toggled signal, so the handler is called
    // directly to refresh captions and lists.
    if (GroupSelectted[g]->isChecked()) GroupSelectted_Click(g);
    else GroupSelectted[g]->setChecked(true);
}

void frm8Groups::GroupSelectted_Click(int Index)
{
    const int16_t lang = model_.Language();
    Command3->setText(Lines(GroupsTexts::AddCaption(Index, lang)));
    Command5->setText(Command3->text());
    Command4->setText(Lines(GroupsTexts::RemoveCaption(Index, lang)));
    Command6->setText(Command4->text());
    ShowTriggerOptions(Index);
    // Keep list 0 matches none of the lists 1 to 4, so every selection of the previously focused
    // group is cleared.
    ClearOtherSelections(model_.FocusGroup, 0);
    for (int g = 1; g <= MaxGroups; ++g) {
        QFont f = GroupSelectted[g]->font();
        f.setBold(g == Index);
        GroupSelectted[g]->setFont(f);
    }
    for (int g = 1; g <= MaxGroups; ++g) {
        const bool shown = g == Index;
        // Each of the 32 groups has its own lists and name box, and only the chosen group's are
        // shown.
        for (int n = 1; n <= 4; ++n) ListOf(g, n)->setVisible(shown);
        Text1[g]->setVisible(shown);
    }
    ColorGroupButtons();
    ClearInfo();
}

void frm8Groups::ColorGroupButtons()
{
    // Shape1 is coloured after the buttons so that it copies the shown group's new colour.
    for (int g = 1; g <= MaxGroups; ++g) VbColor::SetBackColor(GroupSelectted[g], GroupStateColour(model_.State(g)));
    // The frame around the lists shows the state of the shown group.
    if (const int shown = ShownGroup()) VbColor::SetBackColor(Shape1, VbColor::BackColor(GroupSelectted[shown]));
}

QListWidget* frm8Groups::ListOf(int g, int list) const
{
    switch (list) {
    case SystemInputsList: return SystemInputDevices[g];
    case SystemOutputsList: return SystemOutputDevices[g];
    case GroupInputsList: return GroupInputDevices[g];
    // The default covers list 4 and any other number.
    default: return GroupOutputDevices[g];
    }
}

void frm8Groups::ClearOtherSelections(int group, int keepList)
{
    if (group >= 1 && group <= MaxGroups) {
        // clearSelection emits itemSelectionChanged, and the flag stops those signals from
        // pointing the info line.
        updating_ = true;
        for (int n = 1; n <= 4; ++n)
            if (n != keepList) ListOf(group, n)->clearSelection();
        updating_ = false;
    }
    // The info line is cleared even for an invalid group number.
    ClearInfo();
}

void frm8Groups::ListGotFocus(int Index, int list)
{
    ClearOtherSelections(Index, list);
    model_.FocusGroup = int16_t(Index);
}

void frm8Groups::RefillLists(int g)
{
    const std::array<std::pair<int, std::vector<int>>, 4> contents{{{SystemInputsList, model_.SystemInputs(g)},
                                                                     {SystemOutputsList, model_.SystemOutputs(g)},
                                                                     {GroupInputsList, model_.GroupInputs(g)},
                                                                     {GroupOutputsList, model_.GroupOutputs(g)}}};
    // clear and addItem also emit selection changes, which the flag keeps from reaching the info
    // line.
    updating_ = true;
    for (const auto& [n, addresses] : contents) {
        QListWidget* list = ListOf(g, n);
        list->clear();
        for (int a : addresses) list->addItem(model_.ItemText(a));
    }
    updating_ = false;
    // setText is skipped when the name already matches, which leaves the box's cursor and
    // selection as they were.
    if (Text1[g]->text() != model_.GrpEditArray[g].GrpName) Text1[g]->setText(model_.GrpEditArray[g].GrpName);
}

void frm8Groups::RefreshInfo() { Label6->setText(Lines(GroupsTexts::InfoLine(model_))); }

void frm8Groups::ClearInfo()
{
    // Pointing at 0 makes the info line describe no device.
    model_.PointInfoAt(0);
    RefreshInfo();
}

// Both buttons only close the window, and the question in Form_QueryUnload decides whether
// anything is saved.
void frm8Groups::SaveAndExitBttn_Click() { close(); }
void frm8Groups::ExitWithoutSave_Click() { close(); }

bool frm8Groups::Form_QueryUnload()
{
    const int16_t lang = model_.Language();
    switch (ShowMessage(GroupsTexts::SaveQuestion(lang))) {
    case Ui::vbYes:
        // The warning comes before Save empties the illegal groups.
        ShowMessage(GroupsTexts::IllegalGroupsWarning(lang));
        model_.Save();
        // The main window's label is updated with the new active-group count only when a main
        // window exists.
        if (frm4Main* main = frm4Main::Current()) main->SetLabel16(Str(NumOfActiveGroups));
        return false;
    case Ui::vbNo:
        GroupsModel::Discard();
        return false;
    default:
        // Any answer other than Yes or No returns true, and neither saves nor discards.
        return true;
    }
}

bool frm8Groups::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && UserMovesFocus(static_cast<QFocusEvent*>(event)->reason())) {
        const QVariant group = watched->property(GroupKey);
        if (group.isValid()) ListGotFocus(group.toInt(), watched->property(ListKey).toInt());
        // Select-all is queued with singleShot so that it runs after the focus change has been
        // handled.
        for (int g = 1; g <= MaxGroups; ++g)
            if (watched == Text1[g]) QTimer::singleShot(0, Text1[g], &QLineEdit::selectAll);
    }
    if (watched == Text6 && event->type() == QEvent::MouseButtonDblClick) {
        Text6_DblClick();
        // The double click is consumed after Text6_DblClick, so Text6 does not also handle it.
        return true;
    }
    // Every other event goes on to QDialog's filter unchanged.
    return QDialog::eventFilter(watched, event);
}
