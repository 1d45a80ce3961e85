#include "dialogs/SetupForm.h"

#include <QButtonGroup>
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

template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A control array: element k is named name followed by k.
template <class W>
QList<W*> Elements(QWidget* parent, const char* name, std::initializer_list<const char*> captions)
{
    QList<W*> array;
    for (const char* caption : captions) {
        auto* w = new W(QString::fromLatin1(caption), parent);
        w->setObjectName(QString::fromLatin1(name) + QString::number(array.size()));
        array << w;
    }
    return array;
}

QButtonGroup* Group(QWidget* parent, const QList<QRadioButton*>& options)
{
    auto* group = new QButtonGroup(parent);
    for (int k = 0; k < options.size(); ++k)
        group->addButton(options[k], k);
    return group;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip = "")
{
    auto* b = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false); // Enter in a box presses no button
    return b;
}

// A step picture: a triangle pointing left or right, with a bar at its tip
// for the moves to the first and the last panel.
QIcon StepIcon(bool right, bool bar)
{
    const int side = 16;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x40, 0x50));
    const qreal tip = right ? 12 : 4;
    const qreal base = right ? 5 : 11;
    QPainterPath triangle;
    triangle.moveTo(tip, 8);
    triangle.lineTo(base, 2);
    triangle.lineTo(base, 14);
    triangle.closeSubpath();
    p.drawPath(triangle);
    if (bar)
        p.drawRect(QRectF(right ? 12 : 2, 2, 2, 12));
    return QIcon(picture);
}

QPushButton* StepButton(QWidget* parent, const char* name, const char* tip, bool right, bool bar)
{
    QPushButton* b = Button(parent, name, "", tip);
    b->setIcon(StepIcon(right, bar));
    return b;
}

QLineEdit* Box(QWidget* parent, const char* name, int characters)
{
    auto* box = Named(new QLineEdit(parent), name);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 16);
    return box;
}

} // namespace

void BuildPanelEditorForm(QGroupBox* frame, PanelEditorControls& c)
{
    c.lblDestinationSelect
        = Named(new QLabel(QStringLiteral("Monitor Destination "), frame), "lblDestinationSelect");
    c.cmbOutputSelect = Named(new QComboBox(frame), "cmbOutputSelect");
    c.cmbOutputSelect->setEditable(true);
    c.cmbOutputSelect->setInsertPolicy(QComboBox::NoInsert);
    c.cmbOutputSelect->setCompleter(nullptr); // typed numbers are channel numbers
    c.cmbOutputSelect->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.cmbOutputSelect->setMinimumContentsLength(28);
    c.cmbOutputSelect->setMaxVisibleItems(16);
    c.cmbOutputSelect->setToolTip(QStringLiteral("Choose the output for the current window"));

    c.FrDisplayLabel = Named(new QGroupBox(QStringLiteral("Display Label"), frame), "FrDisplayLabel");
    c.optDisplay = Elements<QRadioButton>(
        c.FrDisplayLabel, "optDisplay", { "Destination Label", "Active Source", "Custom Label" });
    c.displayGroup = Group(frame, c.optDisplay);
    c.txtCustom = Named(new QLineEdit(c.FrDisplayLabel), "txtCustom");
    auto* label = new QGridLayout(c.FrDisplayLabel);
    for (int k = 0; k < c.optDisplay.size(); ++k)
        label->addWidget(c.optDisplay[k], k, 0);
    label->addWidget(c.txtCustom, 2, 1);
    label->setColumnStretch(1, 1);

    c.CmdStart = StepButton(frame, "CmdStart", "Moves to first display panel", false, true);
    c.cmdBack = StepButton(frame, "cmdBack", "Moves back one display panel", false, false);
    c.cmdForward = StepButton(frame, "cmdForward", "Moves forward one display panel", true, false);
    c.cmdEnd = StepButton(frame, "cmdEnd", "Moves to last display panel", true, true);
    c.cmdAdd = Button(frame, "cmdAdd", "&Add", "Add an additional display panel");
    c.CmdInsert = Button(frame, "CmdInsert", "&Insert");
    c.cmdEdit = Button(frame, "cmdEdit", "&Edit", "Edit the output & control for the current display panel");
    c.cmdRemove = Button(frame, "cmdRemove", "&Remove", "Removes the currently selected display panel");
    c.cmdConfigSchedule = Button(frame, "cmdConfigSchedule", "Configure Schedule");
    c.CmdConfigure = Button(frame, "CmdConfigure", "Configure Silence Detect");

    auto* destination = new QHBoxLayout;
    destination->addWidget(c.lblDestinationSelect);
    destination->addWidget(c.cmbOutputSelect, 1);
    auto* steps = new QHBoxLayout;
    for (QPushButton* b : { c.CmdStart, c.cmdBack, c.cmdForward, c.cmdEnd })
        steps->addWidget(b);
    steps->addStretch();
    for (QPushButton* b : { c.cmdAdd, c.CmdInsert, c.cmdEdit, c.cmdRemove })
        steps->addWidget(b);
    auto* configure = new QHBoxLayout;
    configure->addWidget(c.cmdConfigSchedule);
    configure->addWidget(c.CmdConfigure);
    configure->addStretch();
    auto* form = new QVBoxLayout(frame);
    form->addLayout(destination);
    form->addWidget(c.FrDisplayLabel);
    form->addLayout(steps);
    form->addLayout(configure);
}

void BuildSetupForm(QDialog* dialog, SetupControls& c, QGroupBox* panelEditor)
{
    c.frServer = Named(new QGroupBox(QStringLiteral("Kordane"), dialog), "frServer");
    c.lblIP = Elements<QLabel>(c.frServer, "lblIP", { "IP Address", "IP Port" });
    c.txtIpAddress = Box(c.frServer, "txtIpAddress", 17);
    c.txtIPPort = Box(c.frServer, "txtIPPort", 7);
    auto* server = new QGridLayout(c.frServer);
    server->addWidget(c.lblIP[0], 0, 0);
    server->addWidget(c.txtIpAddress, 0, 1);
    server->addWidget(c.lblIP[1], 1, 0);
    server->addWidget(c.txtIPPort, 1, 1);

    c.lblRelay = Named(new QLabel(QStringLiteral("Alarm Relay"), dialog), "lblRelay");
    c.cmbRelay = Named(new QComboBox(dialog), "cmbRelay");
    c.cmbRelay->setEditable(true);
    c.cmbRelay->setInsertPolicy(QComboBox::NoInsert);
    c.cmbRelay->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.cmbRelay->setMinimumContentsLength(20);
    c.cmbRelay->setMaxVisibleItems(16);
    c.lblMax = Named(new QLabel(QStringLiteral("Maximum Log File Size"), dialog), "lblMax");
    c.txtMaxSize = Box(dialog, "txtMaxSize", 10);
    c.txtMaxSize->setToolTip(QStringLiteral("Maximum Log File Size - 0 means no limit."));
    c.lblMaxDisplay = Named(new QLabel(QStringLiteral("Maximum Display"), dialog), "lblMaxDisplay");
    c.txtMaxDisplay = Box(dialog, "txtMaxDisplay", 10);
    c.lbOut = Named(new QLabel(QStringLiteral("Output Count"), dialog), "lbOut");
    c.txtCount = Box(dialog, "txtCount", 5);
    c.txtCount->setReadOnly(true);
    auto* right = new QGridLayout;
    right->addWidget(c.lblRelay, 0, 0);
    right->addWidget(c.cmbRelay, 0, 1);
    right->addWidget(c.lblMax, 1, 0);
    right->addWidget(c.txtMaxSize, 1, 1);
    right->addWidget(c.lblMaxDisplay, 2, 0);
    right->addWidget(c.txtMaxDisplay, 2, 1);
    right->setRowStretch(3, 1);
    auto* count = new QHBoxLayout;
    count->addWidget(c.lbOut);
    count->addWidget(c.txtCount);
    count->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(c.frServer);
    left->addLayout(count);

    c.frmDefaultView = Named(new QGroupBox(QStringLiteral("Default View"), dialog), "frmDefaultView");
    c.frmDefaultView->setToolTip(QStringLiteral("View used at program start"));
    c.optView = Elements<QRadioButton>(c.frmDefaultView, "optView", { "Normal View", "Large View" });
    c.optView[0]->setToolTip(QStringLiteral("Small silence indicators with history window"));
    c.optView[1]->setToolTip(QStringLiteral("Large silence indicators with no history window"));
    Group(c.frmDefaultView, c.optView);
    auto* view = new QVBoxLayout(c.frmDefaultView);
    for (QRadioButton* b : c.optView)
        view->addWidget(b);
    c.frProgramMode = Named(new QGroupBox(QStringLiteral("Program Mode"), dialog), "frProgramMode");
    c.optProgramMode
        = Elements<QRadioButton>(c.frProgramMode, "optProgramMode", { "Output Monitor", "Show Monitor" });
    Group(c.frProgramMode, c.optProgramMode);
    auto* mode = new QVBoxLayout(c.frProgramMode);
    for (QRadioButton* b : c.optProgramMode)
        mode->addWidget(b);

    c.cmdConfigShow = Button(dialog, "cmdConfigShow", "Configure Shows", "Configure shows");
    c.cmdShowMonOutConfig = Button(dialog, "cmdShowMonOutConfig", "Configure Outputs for Silence Detect",
        "Configure outputs avaialable for use for silence detction for shows");
    auto* shows = new QVBoxLayout;
    shows->addStretch();
    shows->addWidget(c.cmdConfigShow, 0, Qt::AlignHCenter);
    shows->addWidget(c.cmdShowMonOutConfig, 0, Qt::AlignHCenter);
    shows->addStretch();
    // Hidden, the frame and the buttons keep their place, so the dialog keeps its size in both modes.
    for (QWidget* w : QList<QWidget*> { panelEditor, c.cmdConfigShow, c.cmdShowMonOutConfig }) {
        QSizePolicy keepSpace = w->sizePolicy();
        keepSpace.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keepSpace);
    }

    c.cmdOk = Button(dialog, "cmdOk", "&Ok");
    c.cmdCancel = Button(dialog, "cmdCancel", "&Cancel");
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(c.cmdOk);
    foot->addWidget(c.cmdCancel);

    auto* form = new QGridLayout(dialog);
    form->addLayout(left, 0, 0);
    form->addLayout(right, 0, 1);
    form->addWidget(c.frmDefaultView, 1, 0);
    form->addWidget(c.frProgramMode, 1, 1);
    form->addWidget(panelEditor, 2, 0, 1, 2);
    form->addLayout(shows, 2, 0, 1, 2);
    form->addLayout(foot, 3, 0, 1, 2);
    form->setSizeConstraint(QLayout::SetFixedSize);
}
