#pragma once
// Building a dialog's controls by name, control arrays among them, and
// reading and setting an array of option buttons.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QRadioButton;

// Texts written as plain Latin-1 literals.
QStringList Texts(std::initializer_list<const char*> latin1);

// A new control named name, made with args.
template <class W, class... Args> W* MakeControl(const QString& name, Args... args)
{
    auto* w = new W(args...);
    w->setObjectName(name);
    return w;
}

// A control array: element k is named name followed by k and shows texts[k]
// with tips[k] as its tooltip.
template <class W>
QList<W*> MakeControlArray(
    const char* name, QWidget* parent, const QStringList& texts, const QStringList& tips = {})
{
    QList<W*> array;
    for (int k = 0; k < texts.size(); ++k) {
        array << MakeControl<W>(QString::fromLatin1(name) + QString::number(k), texts[k], parent);
        array[k]->setToolTip(tips.value(k));
    }
    return array;
}

// Courier New, or the platform's fixed-pitch font in its place.
QFont FixedPitchFont();

// Selects option k, or none when there is no such option.
void SelectOption(const QList<QRadioButton*>& options, int k);
// The first selected option; -1 when none is.
int SelectedOption(const QList<QRadioButton*>& options);
