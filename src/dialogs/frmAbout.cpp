/*
 * Builds the information dialog once and renews its texts at each activation. The constructor
 * creates the controls, connects the button and enters the dialog in WindowList; the destructor
 * takes it off again. Ok only hides the dialog, so the same object can be shown again, and
 * Form_Activate reads the server and request values afresh from the shared V each time.
 */
#include "dialogs/frmAbout.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/WindowList.h"
#include "records/Constants.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A small routing matrix: four inputs by four outputs, one crosspoint made
// in each row.
QPixmap MatrixPicture(qreal ratio)
{
    const int side = 56;
    // The pixmap is sized in device pixels, while the painter works in logical units from 0 to 56
    // once the ratio is set. At a ratio of 1.5 the picture is 84 pixels wide and the drawing code
    // stays the same.
    QPixmap picture(qRound(side * ratio), qRound(side * ratio));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x3a, 0x4a));
    p.drawRoundedRect(QRectF(0, 0, side, side), 8, 8);
    p.setPen(QPen(QColor(0x8a, 0x9b, 0xab), 1.5));
    for (int k = 0; k < 4; ++k) {
        // The lines fall at 10, 22, 34 and 46, which leaves 10 units to the edge on both sides.
        const qreal at = 10 + k * 12;
        p.drawLine(QPointF(at, 6), QPointF(at, side - 6));
        p.drawLine(QPointF(6, at), QPointF(side - 6, at));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3f, 0xd0, 0x6a));
    // The index is the row and the value its column: row 0 has its dot at column 1, centred on
    // (22, 10). Each column occurs once.
    const int made[4] = { 1, 3, 0, 2 };
    for (int row = 0; row < 4; ++row)
        p.drawEllipse(QPointF(10 + made[row] * 12, 10 + row * 12), 4, 4);
    return picture;
}

} // namespace

QString ServerInfoText(const QString& ip, qint32 port)
{
    return QStringLiteral("Server:") + ip + QStringLiteral(" Port:") + QString::number(port);
}

QString RequestInfoText(qint32 r1, qint32 r2, qint32 r3, qint32 r4)
{
    // Each arg call fills the lowest marker left, so the order of the calls is the order of the
    // requests.
    return QStringLiteral("Req1:%1, Req2:%2, Req3:%3, Req4:%4").arg(r1).arg(r2).arg(r3).arg(r4);
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("ZAL Kordane Information"));
    // Must come before the connect, since cmdAboutquit is null until the form is built.
    BuildForm();
    connect(cmdAboutquit, &QPushButton::clicked, this, &frmAbout::cmdAboutquit_Click);
    WindowList::Loaded(this);
}

frmAbout::~frmAbout()
{
    // Removes the entry at once; the list's guarded pointer would turn null only later, in the
    // base class destructors.
    WindowList::Unloaded(this);
}

void frmAbout::BuildForm()
{
    Image1 = MakeControl<QLabel>("Image1", this);
    Image1->setPixmap(MatrixPicture(devicePixelRatioF()));
    lblZALtitle = MakeControl<QLabel>("lblZALtitle", QStringLiteral("T A R V E L L E"), this);
    QFont bold = lblZALtitle->font();
    bold.setBold(true);
    lblZALtitle->setFont(bold);
    lblZALaddress = MakeControl<QLabel>("lblZALaddress", QStringLiteral("Quellmark Monitor"), this);
    lblZALaddress2
        = MakeControl<QLabel>("lblZALaddress2", QStringLiteral("Audio routing switcher monitoring"), this);

    frmVersionInfo = MakeControl<QGroupBox>("frmVersionInfo", QStringLiteral("Version Information"), this);
    lblVersionInfo = MakeControl<QLabel>("lblVersionInfo", frmVersionInfo);
    (new QVBoxLayout(frmVersionInfo))->addWidget(lblVersionInfo);

    frmSetupInfo = MakeControl<QGroupBox>("frmSetupInfo", QStringLiteral("Setup Information"), this);
    lblTcpPort1 = MakeControl<QLabel>("lblTcpPort1", QStringLiteral("TCP/IP Port :"), frmSetupInfo);
    lblTcpPort = MakeControl<QLabel>("lblTcpPort", QStringLiteral("Not Specified"), frmSetupInfo);
    lblRequest = MakeControl<QLabel>("lblRequest", frmSetupInfo);
    auto* setup = new QGridLayout(frmSetupInfo);
    setup->addWidget(lblTcpPort1, 0, 0);
    setup->addWidget(lblTcpPort, 0, 1);
    // Spans both columns, so the long request line does not widen the port caption's column alone.
    setup->addWidget(lblRequest, 1, 0, 1, 2);
    setup->setColumnStretch(1, 1);

    cmdAboutquit = MakeControl<QPushButton>("cmdAboutquit", QStringLiteral("&Ok"), this);
    cmdAboutquit->setDefault(true);

    auto* maker = new QVBoxLayout;
    maker->addWidget(lblZALtitle);
    maker->addWidget(lblZALaddress);
    maker->addWidget(lblZALaddress2);
    maker->addStretch();
    auto* head = new QHBoxLayout;
    head->addWidget(Image1, 0, Qt::AlignTop);
    head->addSpacing(8);
    head->addLayout(maker, 1);

    auto* form = new QVBoxLayout(this);
    form->addLayout(head);
    form->addWidget(frmVersionInfo);
    form->addWidget(frmSetupInfo);
    form->addLayout(ButtonRow({ cmdAboutquit }));
    // The dialog keeps to its layout's size hint, so it follows the texts set in Form_Activate and
    // the user cannot resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAbout::Form_Activate()
{
    // Replaces the "Not Specified" that the label holds until the first activation.
    lblTcpPort->setText(ServerInfoText(V.ServerIP, V.ServerPort));
    // Two lines: a label breaks at a line feed, not at a lone carriage return.
    lblVersionInfo->setText(
        QString::fromLatin1(ProgramCaption) + QLatin1Char('\n') + QString::fromLatin1(VersionText));
    // One string serves both the label and the log, so the two cannot differ.
    const QString requests = RequestInfoText(V.PendingReq1, V.PendingReq2, V.PendingReq3, V.PendingReq4);
    lblRequest->setText(requests);
    ReportError(requests, QStringLiteral("Request info"));
}

void frmAbout::cmdAboutquit_Click()
{
    hide();
}
