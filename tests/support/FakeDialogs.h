#pragma once
// Fake dialogs in place of the real ones, made through the dialog seam.
// Each writes what the seam does with it into one shared log
// ("Setup Form_Load", "SilenceDetect UpdateSilenceDetectConfig 11",
// "Setup Form_Activate"); the test's dialogScript answers it.

#include "dialogs/Dialogs.h"
#include "dialogs/Modal.h"
#include "dialogs/SilenceDetectPreparation.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

inline QString KindName(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Setup: return QStringLiteral("Setup");
    case Dialogs::Kind::Shows: return QStringLiteral("Shows");
    case Dialogs::Kind::Schedule: return QStringLiteral("Schedule");
    case Dialogs::Kind::SilenceDetect: return QStringLiteral("SilenceDetect");
    case Dialogs::Kind::About: return QStringLiteral("About");
    case Dialogs::Kind::ChannelSelect: return QStringLiteral("ChannelSelect");
    case Dialogs::Kind::ChannelSelect2: return QStringLiteral("ChannelSelect2");
    case Dialogs::Kind::SilenceIgnoreWindow: return QStringLiteral("SilenceIgnoreWindow");
    }
    return QString();
}

class FakeDialog : public QDialog, public Modal::Loaded, public Modal::Activated, public SilenceDetectPreparation {
public:
    FakeDialog(Dialogs::Kind kind, QWidget* owner, QStringList* log)
        : QDialog(owner), name_(KindName(kind)), log_(log)
    {
        setObjectName(name_);
    }
    void Form_Load() override { *log_ << name_ + QStringLiteral(" Form_Load"); }
    void Form_Activate() override { *log_ << name_ + QStringLiteral(" Form_Activate"); }
    void UpdateSilenceDetectConfig(qint16 iOutput) override
    {
        *log_ << name_ + QStringLiteral(" UpdateSilenceDetectConfig ") + QString::number(iOutput);
    }

private:
    QString name_;
    QStringList* log_;
};

// While it lives, the kinds listed are made as fakes and the others make
// nothing.
class FakeDialogs {
public:
    explicit FakeDialogs(QList<Dialogs::Kind> kinds)
    {
        Dialogs::ReplaceMaker([this, kinds](Dialogs::Kind kind, QWidget* owner) -> QDialog* {
            if (!kinds.contains(kind))
                return nullptr;
            ++made;
            return new FakeDialog(kind, owner, &log);
        });
    }
    ~FakeDialogs() { Dialogs::Reset(); }
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;

    QStringList log;
    int made = 0;
};
