/*
 * Creates the Setup dialog's controls and arranges them, storing the pointers in the caller's
 * structs. BuildPanelEditorForm fills the frame of the display-panel editor, while BuildSetupForm
 * makes the settings and places that frame in the dialog, so the frame has to exist before either
 * call. The controls are made as children of a frame or of the dialog, and Qt deletes them with
 * it; the structs own nothing. No signal is connected and no stored setting is read here, so the
 * caller fills in the values.
 */
#include "dialogs/SetupForm.h"

#include "dialogs/ControlArrays.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// A step picture: a triangle pointing left or right, with a bar at its tip
// for the moves to the first and the last panel.
QIcon StepIcon(bool right, bool bar)
{
    // The coordinates below are written for a side of 16; changing it means changing them too.
    const int side = 16;
    QPixmap picture(side, side);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x40, 0x50));
    // The triangle runs from x 5 to its tip at 12 when it points right, and from 11 to 4 when it
    // points left.
    const qreal tip = right ? 12 : 4;
    const qreal base = right ? 5 : 11;
    QPainterPath triangle;
    triangle.moveTo(tip, 8);
    triangle.lineTo(base, 2);
    triangle.lineTo(base, 14);
    triangle.closeSubpath();
    p.drawPath(triangle);
    // The bar is 2 wide and touches the tip: x 12 to 14 on the right, 2 to 4 on the left.
    if (bar)
        p.drawRect(QRectF(right ? 12 : 2, 2, 2, 12));
    return QIcon(picture);
}

QPushButton* StepButton(QWidget* parent, const char* name, const char* tip, bool right, bool bar)
{
    // The caption is empty, so the picture and the tip alone tell what the button does.
    QPushButton* b = MakeButton(parent, name, QString(), QString::fromLatin1(tip));
    b->setIcon(StepIcon(right, bar));
    return b;
}

QLineEdit* Box(QWidget* parent, const char* name, int characters)
{
    auto* box = MakeControl<QLineEdit>(name, parent);
    // Limits the width on screen, not the length of the text: a box for 17 characters has room for
    // the 15 of the longest dotted IPv4 address.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 16);
    return box;
}

} // namespace

void BuildPanelEditorForm(QGroupBox* frame, PanelEditorControls& c)
{
    c.lblDestinationSelect
        = MakeControl<QLabel>("lblDestinationSelect", QStringLiteral("Monitor Destination "), frame);
    c.cmbOutputSelect = MakeEntryList(frame, QStringLiteral("cmbOutputSelect"), 28);
    c.cmbOutputSelect->setCompleter(nullptr); // typed numbers are channel numbers
    c.cmbOutputSelect->setToolTip(QStringLiteral("Choose the output for the current window"));

    c.FrDisplayLabel = MakeControl<QGroupBox>("FrDisplayLabel", QStringLiteral("Display Label"), frame);
    // The order fixes each option's index, 0 to 2, and with it the option's row in the grid below.
    c.optDisplay = MakeControlArray<QRadioButton>(
        "optDisplay", c.FrDisplayLabel, Texts({ "Destination Label", "Active Source", "Custom Label" }));
    c.displayGroup = GroupOptions(frame, c.optDisplay);
    c.txtCustom = MakeControl<QLineEdit>("txtCustom", c.FrDisplayLabel);
    auto* label = new QGridLayout(c.FrDisplayLabel);
    for (int k = 0; k < c.optDisplay.size(); ++k)
        label->addWidget(c.optDisplay[k], k, 0);
    // The text box stands in row 2, beside "Custom Label", the option it belongs to.
    label->addWidget(c.txtCustom, 2, 1);
    // The text box takes the spare width; the column of options keeps its own.
    label->setColumnStretch(1, 1);

    // The bar marks the two moves that go all the way to an end; the single steps have none.
    c.CmdStart = StepButton(frame, "CmdStart", "Moves to first display panel", false, true);
    c.cmdBack = StepButton(frame, "cmdBack", "Moves back one display panel", false, false);
    c.cmdForward = StepButton(frame, "cmdForward", "Moves forward one display panel", true, false);
    c.cmdEnd = StepButton(frame, "cmdEnd", "Moves to last display panel", true, true);
    c.cmdAdd = MakeButton(
        frame, "cmdAdd", QStringLiteral("&Add"), QStringLiteral("Add an additional display panel"));
    c.CmdInsert = MakeButton(frame, "CmdInsert", QStringLiteral("&Insert"));
    c.cmdEdit = MakeButton(frame, "cmdEdit", QStringLiteral("&Edit"),
        QStringLiteral("Edit the output & control for the current display panel"));
    c.cmdRemove = MakeButton(frame, "cmdRemove", QStringLiteral("&Remove"),
        QStringLiteral("Removes the currently selected display panel"));
    c.cmdConfigSchedule = MakeButton(frame, "cmdConfigSchedule", QStringLiteral("Configure Schedule"));
    c.CmdConfigure = MakeButton(frame, "CmdConfigure", QStringLiteral("Configure Silence Detect"));

    auto* destination = new QHBoxLayout;
    destination->addWidget(c.lblDestinationSelect);
    destination->addWidget(c.cmbOutputSelect, 1);
    auto* steps = new QHBoxLayout;
    for (QPushButton* b : { c.CmdStart, c.cmdBack, c.cmdForward, c.cmdEnd })
        steps->addWidget(b);
    // Splits the row: the moves stay at the left, and the buttons that add, edit or remove panels
    // go to the right.
    steps->addStretch();
    for (QPushButton* b : { c.cmdAdd, c.CmdInsert, c.cmdEdit, c.cmdRemove })
        steps->addWidget(b);
    auto* configure = new QHBoxLayout;
    configure->addWidget(c.cmdConfigSchedule);
    configure->addWidget(c.CmdConfigure);
    configure->addStretch();
    // The rows above were made without a parent; addLayout hands them to form, which belongs to
    // the frame.
    auto* form = new QVBoxLayout(frame);
    form->addLayout(destination);
    form->addWidget(c.FrDisplayLabel);
    form->addLayout(steps);
    form->addLayout(configure);
}

void BuildSetupForm(QDialog* dialog, SetupControls& c, QGroupBox* panelEditor)
{
    c.frServer = MakeControl<QGroupBox>("frServer", QStringLiteral("Kordane"), dialog);
    c.lblIP = MakeControlArray<QLabel>("lblIP", c.frServer, Texts({ "IP Address", "IP Port" }));
    c.txtIpAddress = Box(c.frServer, "txtIpAddress", 17);
    c.txtIPPort = Box(c.frServer, "txtIPPort", 7);
    auto* server = new QGridLayout(c.frServer);
    server->addWidget(c.lblIP[0], 0, 0);
    server->addWidget(c.txtIpAddress, 0, 1);
    server->addWidget(c.lblIP[1], 1, 0);
    server->addWidget(c.txtIPPort, 1, 1);

    c.lblRelay = MakeControl<QLabel>("lblRelay", QStringLiteral("Alarm Relay"), dialog);
    c.cmbRelay = MakeEntryList(dialog, QStringLiteral("cmbRelay"), 20);
    c.lblMax = MakeControl<QLabel>("lblMax", QStringLiteral("Maximum Log File Size"), dialog);
    c.txtMaxSize = Box(dialog, "txtMaxSize", 10);
    c.txtMaxSize->setToolTip(QStringLiteral("Maximum Log File Size - 0 means no limit."));
    c.lblMaxDisplay = MakeControl<QLabel>("lblMaxDisplay", QStringLiteral("Maximum Display"), dialog);
    c.txtMaxDisplay = Box(dialog, "txtMaxDisplay", 10);
    c.lbOut = MakeControl<QLabel>("lbOut", QStringLiteral("Output Count"), dialog);
    c.txtCount = Box(dialog, "txtCount", 5);
    // The operator can read and copy the count but not type over it; setText from code still
    // works.
    c.txtCount->setReadOnly(true);
    auto* right = new QGridLayout;
    right->addWidget(c.lblRelay, 0, 0);
    right->addWidget(c.cmbRelay, 0, 1);
    right->addWidget(c.lblMax, 1, 0);
    right->addWidget(c.txtMaxSize, 1, 1);
    right->addWidget(c.lblMaxDisplay, 2, 0);
    right->addWidget(c.txtMaxDisplay, 2, 1);
    // The empty row 3 takes the spare height, so the three settings stay together at the top.
    right->setRowStretch(3, 1);
    auto* count = new QHBoxLayout;
    count->addWidget(c.lbOut);
    count->addWidget(c.txtCount);
    count->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(c.frServer);
    left->addLayout(count);

    c.frmDefaultView = MakeControl<QGroupBox>("frmDefaultView", QStringLiteral("Default View"), dialog);
    c.frmDefaultView->setToolTip(QStringLiteral("View used at program start"));
    // Index 0 is the normal view and 1 the large one; the tool tips below rely on this order.
    c.optView
        = MakeControlArray<QRadioButton>("optView", c.frmDefaultView, Texts({ "Normal View", "Large View" }));
    c.optView[0]->setToolTip(QStringLiteral("Small silence indicators with history window"));
    c.optView[1]->setToolTip(QStringLiteral("Large silence indicators with no history window"));
    GroupOptions(c.frmDefaultView, c.optView);
    auto* view = new QVBoxLayout(c.frmDefaultView);
    for (QRadioButton* b : c.optView)
        view->addWidget(b);
    c.frProgramMode = MakeControl<QGroupBox>("frProgramMode", QStringLiteral("Program Mode"), dialog);
    c.optProgramMode = MakeControlArray<QRadioButton>(
        "optProgramMode", c.frProgramMode, Texts({ "Output Monitor", "Show Monitor" }));
    // The modes have a frame and a group apart from those of the views, so choosing one leaves the
    // other alone.
    GroupOptions(c.frProgramMode, c.optProgramMode);
    auto* mode = new QVBoxLayout(c.frProgramMode);
    for (QRadioButton* b : c.optProgramMode)
        mode->addWidget(b);

    c.cmdConfigShow = MakeButton(
        dialog, "cmdConfigShow", QStringLiteral("Configure Shows"), QStringLiteral("Configure shows"));
    c.cmdShowMonOutConfig
        = MakeButton(dialog, "cmdShowMonOutConfig", QStringLiteral("Configure Outputs for Silence Detect"),
            QStringLiteral("Configure outputs avaialable for use for silence detction for shows"));
    // The stretches above and below, with the centring, put the two buttons in the middle of the
    // area they share with the panel editor.
    auto* shows = new QVBoxLayout;
    shows->addStretch();
    shows->addWidget(c.cmdConfigShow, 0, Qt::AlignHCenter);
    shows->addWidget(c.cmdShowMonOutConfig, 0, Qt::AlignHCenter);
    shows->addStretch();
    // Hidden, the frame and the buttons keep their place, so the dialog keeps its size in both modes.
    for (QWidget* w : std::initializer_list<QWidget*> { panelEditor, c.cmdConfigShow, c.cmdShowMonOutConfig })
        KeepPlaceWhenHidden(w);

    c.cmdOk = MakeButton(dialog, "cmdOk", QStringLiteral("&Ok"));
    c.cmdCancel = MakeButton(dialog, "cmdCancel", QStringLiteral("&Cancel"));

    // Rows 0 and 1 hold the settings in two columns; what stands in rows 2 and 3 spans both.
    auto* form = new QGridLayout(dialog);
    form->addLayout(left, 0, 0);
    form->addLayout(right, 0, 1);
    form->addWidget(c.frmDefaultView, 1, 0);
    form->addWidget(c.frProgramMode, 1, 1);
    // The frame and the show buttons lie in the same cells, which a grid layout allows. Visible
    // together they would overlap, so whoever shows one must hide the other; neither is hidden
    // here.
    form->addWidget(panelEditor, 2, 0, 1, 2);
    form->addLayout(shows, 2, 0, 1, 2);
    form->addLayout(ButtonRow({ c.cmdOk, c.cmdCancel }), 3, 0, 1, 2);
    // The dialog is held at its layout's size hint, so the user can't resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
}
