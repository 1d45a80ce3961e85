/*
 * Creates the show editor's widgets, lays them out, and fills, blanks or enables them.
 * BuildShowsForm has to run first, since the functions that take a ShowsControls use the pointers
 * it stores there. FillChoiceLists then loads the combo boxes, after which a show's values can be
 * selected; ShowDate and FillRows put its dates and list rows on the form. The date pickers have
 * no empty state of their own, so BlankDate stands for one in both Picker and ClearShowControls.
 */
#include "dialogs/ShowsForm.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/DayOptions.h"
#include "dialogs/ReportList.h"
#include "dialogs/ShowEdit.h"
#include "dialogs/SilenceDetectLists.h"
#include "records/Clock.h"
#include "records/Variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <optional>

namespace {

QLineEdit* TimeBox(QDialog* dialog, const char* name)
{
    auto* t = MakeControl<QLineEdit>(name, QStringLiteral("00:00:00"), dialog);
    // Exactly the length of "00:00:00", the text that also gives the box its width; the extra
    // pixels leave room around it.
    t->setMaxLength(8);
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 24);
    return t;
}

QDateEdit* Picker(QDialog* dialog, const char* name)
{
    auto* p = MakeControl<QDateEdit>(name, dialog);
    // The same pattern that ShowEdit.cpp uses to read and write show dates, so the user sees a
    // date as it is stored.
    p->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    p->setCalendarPopup(true);
    // Qt shows the special value text only while a picker stands on its minimum date, so the
    // minimum and the blank text work as a pair.
    p->setMinimumDate(BlankDate());
    // A single space, because an empty string would switch the special text off and the minimum
    // date would appear as a date.
    p->setSpecialValueText(QStringLiteral(" "));
    // Measured with one digit more than a date has, plus room for the drop-down button.
    p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 36);
    return p;
}

QTreeWidget* List(QDialog* dialog, const char* name, const char* first)
{
    auto* l = MakeReportList(dialog, name, QString::fromLatin1(first), false);
    l->setMinimumWidth(360);
    // Fixed at seven text heights, so the three lists keep their size however many rows a show
    // has; further rows scroll.
    l->setFixedHeight(l->fontMetrics().height() * 7);
    return l;
}

// A list under its label, with its Edit button beside the label.
QVBoxLayout* ListBlock(QLabel* label, QTreeWidget* list, QPushButton* edit)
{
    // The stretch between label and button pushes the button to the right edge. Once the caller
    // adds the returned block to a layout, that layout owns it.
    auto* head = new QHBoxLayout;
    head->addWidget(label);
    head->addStretch();
    head->addWidget(edit);
    auto* block = new QVBoxLayout;
    block->addLayout(head);
    block->addWidget(list);
    return block;
}

QPushButton* NavButton(QDialog* dialog, const char* name, QStyle::StandardPixmap icon, const char* tip)
{
    auto* b = MakeButton(dialog, name, QString(), QString::fromLatin1(tip));
    // Taken from the dialog's style, so the arrows match the platform; the caption is empty and
    // the tooltip has to explain the button.
    b->setIcon(dialog->style()->standardIcon(icon));
    return b;
}

} // namespace

QDate BlankDate()
{
    // Since this day stands for "no date", a show that really had it would look blank in the
    // picker.
    return QDate(1752, 9, 14);
}

void BuildShowsForm(QDialog* dialog, ShowsControls& c)
{
    c.lblShowTitle = MakeControl<QLabel>("lblShowTitle", QStringLiteral("Show Title"), dialog);
    c.txtShowTitle = MakeControl<QLineEdit>("txtShowTitle", QStringLiteral("Show 1"), dialog);
    // The same limit TitleToStore applies, so a title typed here is not cut when it is stored.
    c.txtShowTitle->setMaxLength(MaxTitleLength);
    c.lblShowStart = MakeControl<QLabel>("lblShowStart", QStringLiteral("Start Time"), dialog);
    c.txtStartTime = TimeBox(dialog, "txtStartTime");
    c.lblShowEnd = MakeControl<QLabel>("lblShowEnd", QStringLiteral("End Time"), dialog);
    c.txtEndTime = TimeBox(dialog, "txtEndTime");
    c.lblShowStartDate = MakeControl<QLabel>("lblShowStartDate", QStringLiteral("Start Date"), dialog);
    c.DTPickerStart = Picker(dialog, "DTPickerStart");
    c.lblEndDate = MakeControl<QLabel>("lblEndDate", QStringLiteral("End Date"), dialog);
    c.DTPickerEnd = Picker(dialog, "DTPickerEnd");

    c.frAutoEvent = MakeControl<QGroupBox>("frAutoEvent", QStringLiteral("Day Options"), dialog);
    // The day controls are built inside the group box; the form keeps only the pointers it needs
    // later.
    const DayControls days = BuildDayOptions(c.frAutoEvent, Qt::Horizontal);
    c.chkAutoDay = days.chkAutoDay;
    c.cmdAuto7 = days.cmdAuto7;
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press this
    // one and change the day options.
    c.cmdAuto7->setAutoDefault(false);
    c.cmdAuto7->setToolTip(QStringLiteral("Set every day"));

    c.lblPrimary = MakeControl<QLabel>("lblPrimary", QStringLiteral("Downlink Source"), dialog);
    c.cmbDownlinkSource = MakeEntryList(dialog, QStringLiteral("cmbDownlinkSource"), 28);
    // Numbers typed into the box are channel numbers, not names to complete.
    c.cmbDownlinkSource->setCompleter(nullptr);

    c.frDetect = MakeControl<QGroupBox>("frDetect", QStringLiteral("Silence Detect"), dialog);
    // The labels and boxes below are created on the dialog; adding them to this layout makes them
    // children of the group box.
    auto* detectGrid = new QGridLayout(c.frDetect);
    const char* detectLabels[] = { "Silence Threshold", "Detect Time", "Return Time" };
    for (int k = 0; k < 3; ++k) {
        c.lblDetect << MakeControl<QLabel>(
            QStringLiteral("lblDetect") + QString::number(k), QString::fromLatin1(detectLabels[k]), dialog);
        // The object names run one ahead of the list: cmbDetect1, the threshold, is element 0, and
        // cmbDetect3, the return time, is element 2. The labels are named from 0.
        c.cmbDetect << MakeEntryList(dialog, QStringLiteral("cmbDetect") + QString::number(k + 1), 12);
        detectGrid->addWidget(c.lblDetect[k], k, 0);
        detectGrid->addWidget(c.cmbDetect[k], k, 1);
    }
    // The empty third column takes the spare width, which keeps the boxes next to their labels.
    detectGrid->setColumnStretch(2, 1);

    c.lblShowDests = MakeControl<QLabel>("lblShowDests", QStringLiteral("Show Outputs"), dialog);
    c.lstShowDests = List(dialog, "lstShowDests", "Alpha");
    c.cmdEditDest = MakeButton(dialog, "cmdEditDest", QStringLiteral("Edit"), QStringLiteral("Edit Show Outputs"));
    c.lblSecondary = MakeControl<QLabel>("lblSecondary", QStringLiteral("Studio Sources"), dialog);
    c.lstStudioSource = List(dialog, "lstStudioSource", "Alpha");
    c.cmdStudio = MakeButton(dialog, "cmdStudio", QStringLiteral("Edit"), QStringLiteral("Edit Show Studio Sources"));
    c.lblSilenceSched
        = MakeControl<QLabel>("lblSilenceSched", QStringLiteral("Scheduled Silence Windows"), dialog);
    c.lstSilenceSched = List(dialog, "lstSilenceSched", "Schedule");
    c.cmdEditSched = MakeButton(dialog, "cmdEditSched", QStringLiteral("Edit"), QStringLiteral("Edit Scheduled Silence Windows"));

    c.frNav = MakeControl<QGroupBox>("frNav", QStringLiteral("Show 1 of X"), dialog);
    c.CmdStart = NavButton(dialog, "CmdStart", QStyle::SP_MediaSkipBackward, "Moves to first show");
    c.cmdBack = NavButton(dialog, "cmdBack", QStyle::SP_MediaSeekBackward, "Moves back one show");
    c.cmdForward = NavButton(dialog, "cmdForward", QStyle::SP_MediaSeekForward, "Moves forward one show");
    c.cmdEnd = NavButton(dialog, "cmdEnd", QStyle::SP_MediaSkipForward, "Moves to last show");
    auto* nav = new QHBoxLayout(c.frNav);
    for (QPushButton* b : { c.CmdStart, c.cmdBack, c.cmdForward, c.cmdEnd })
        nav->addWidget(b);
    c.cmdEdit = MakeButton(dialog, "cmdEdit", QStringLiteral("&Edit"), QStringLiteral("Edit the current show"));
    c.cmdAdd = MakeButton(dialog, "cmdAdd", QStringLiteral("&Add"), QStringLiteral("Add an additional show"));
    c.cmdRemove = MakeButton(dialog, "cmdRemove", QStringLiteral("&Remove"), QStringLiteral("Removes the currently selected show"));
    c.cmdOk = MakeButton(dialog, "cmdOk", QStringLiteral("&Ok"));
    c.cmdCancel = MakeButton(dialog, "cmdCancel", QStringLiteral("&Cancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(c.lblShowTitle, 0, 0);
    fields->addWidget(c.txtShowTitle, 0, 1, 1, 3);
    fields->addWidget(c.lblShowStart, 1, 0);
    fields->addWidget(c.txtStartTime, 1, 1);
    fields->addWidget(c.lblShowEnd, 1, 2);
    fields->addWidget(c.txtEndTime, 1, 3);
    fields->addWidget(c.lblShowStartDate, 2, 0);
    fields->addWidget(c.DTPickerStart, 2, 1);
    fields->addWidget(c.lblEndDate, 2, 2);
    fields->addWidget(c.DTPickerEnd, 2, 3);
    fields->addWidget(c.frAutoEvent, 3, 0, 1, 4);
    fields->addWidget(c.lblPrimary, 4, 0);
    fields->addWidget(c.cmbDownlinkSource, 4, 1, 1, 3);
    fields->addWidget(c.frDetect, 5, 0, 1, 4);
    // Row 6 is empty and takes the spare height, so the fields stay together at the top when the
    // lists on the right are taller.
    fields->setRowStretch(6, 1);

    auto* lists = new QVBoxLayout;
    lists->addLayout(ListBlock(c.lblShowDests, c.lstShowDests, c.cmdEditDest));
    lists->addLayout(ListBlock(c.lblSecondary, c.lstStudioSource, c.cmdStudio));
    lists->addLayout(ListBlock(c.lblSilenceSched, c.lstSilenceSched, c.cmdEditSched));
    lists->addStretch();

    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addSpacing(12);
    body->addLayout(lists, 1);

    auto* foot = new QHBoxLayout;
    foot->addWidget(c.frNav);
    foot->addStretch();
    // Aligned to the bottom because the navigation group beside them is taller than a button.
    for (QPushButton* b : { c.cmdEdit, c.cmdAdd, c.cmdRemove })
        foot->addWidget(b, 0, Qt::AlignBottom);
    foot->addSpacing(18);
    for (QPushButton* b : { c.cmdOk, c.cmdCancel })
        foot->addWidget(b, 0, Qt::AlignBottom);

    auto* form = new QVBoxLayout(dialog);
    form->addLayout(body);
    form->addLayout(foot);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes through the fields on the left, then the lists, each followed by its Edit button,
    // and last the buttons at the foot. A control added to the form needs its place here too.
    QList<QWidget*> order { c.txtShowTitle, c.txtStartTime, c.txtEndTime, c.DTPickerStart, c.DTPickerEnd };
    for (QCheckBox* box : c.chkAutoDay)
        order << box;
    order << c.cmdAuto7 << c.cmbDownlinkSource << c.cmbDetect[0] << c.cmbDetect[1] << c.cmbDetect[2]
          << c.lstShowDests << c.cmdEditDest << c.lstStudioSource << c.cmdStudio << c.lstSilenceSched
          << c.cmdEditSched << c.CmdStart << c.cmdBack << c.cmdForward << c.cmdEnd << c.cmdEdit << c.cmdAdd
          << c.cmdRemove << c.cmdOk << c.cmdCancel;
    SetTabOrder(order);
}

void FillChoiceLists(ShowsControls& c)
{
    FillChannelList(c.cmbDownlinkSource, V.InputAlphas, V.SwitcherInputCount);
    // Elements 1 and 2 are the detect and return times and share one set of texts; element 0, the
    // threshold, has its own. Clearing first keeps a second call from doubling the entries, but it
    // also drops the selection, so a show's values must be selected after this call.
    for (int k : { 1, 2 }) {
        c.cmbDetect[k]->clear();
        c.cmbDetect[k]->addItems(TimeTexts());
    }
    c.cmbDetect[0]->clear();
    c.cmbDetect[0]->addItems(ThresholdTexts());
}

// A date the picker cannot take shows today and is stored only when changed.
QDate ShowDate(QDateEdit* Picker, const QString& Text, QStringList& Faults)
{
    const std::optional<QDate> date = ShowDateOf(Text);
    Picker->setDate(date.value_or(Clock::Now().date()));
    // The date is read back because the picker may not accept it: "01/01/1700" parses, but lies
    // before the minimum, so the picker holds another date and the text is reported. An empty text
    // does not parse, shows today and is reported as well.
    if (!date || Picker->date() != *date)
        Faults << QStringLiteral("date \"%1\"").arg(Text);
    return Picker->date();
}

void ClearShowControls(ShowsControls& c)
{
    for (QLineEdit* field : { c.txtShowTitle, c.txtStartTime, c.txtEndTime })
        field->clear();
    for (QDateEdit* picker : { c.DTPickerStart, c.DTPickerEnd })
        picker->setDate(BlankDate());
    // Index -1 selects no entry and also empties the text of an editable box, so a typed channel
    // number does not stay behind.
    for (QComboBox* box : { c.cmbDownlinkSource, c.cmbDetect[0], c.cmbDetect[1], c.cmbDetect[2] })
        box->setCurrentIndex(-1);
    for (QTreeWidget* list : { c.lstShowDests, c.lstStudioSource, c.lstSilenceSched })
        list->clear();
    for (QCheckBox* box : c.chkAutoDay)
        box->setChecked(false);
}

void EnableShowControls(ShowsControls& c, bool Enable)
{
    // The element type is written out because the pointers are of different widget classes and no
    // common type could be deduced. The three lists and the navigation, Edit, Add, Remove, Ok and
    // Cancel buttons are left out and keep their state.
    for (QWidget* w : std::initializer_list<QWidget*> { c.txtShowTitle, c.txtStartTime, c.txtEndTime,
             c.cmbDownlinkSource, c.cmbDetect[0], c.cmbDetect[1], c.cmbDetect[2], c.cmdAuto7, c.cmdEditDest,
             c.cmdStudio, c.cmdEditSched, c.DTPickerStart, c.DTPickerEnd })
        w->setEnabled(Enable);
    for (QCheckBox* box : c.chkAutoDay)
        box->setEnabled(Enable);
}

void FillRows(QTreeWidget* List, const QVector<ListRow>& Rows)
{
    List->clear();
    // Number is the index of the entry in the show's own lists, so a row can be traced back to its
    // record without reading its text.
    for (const ListRow& r : Rows)
        AppendRow(List, r.Text, r.Key, r.Number);
}
