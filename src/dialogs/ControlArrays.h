#pragma once
// Building a dialog's controls by name, control arrays among them, and
// reading and setting the controls of an array.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QPushButton;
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

template <class W, class... Args> W* MakeControl(const char* name, Args... args)
{
    return MakeControl<W>(QString::fromLatin1(name), args...);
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

// A button that Enter in another control does not press.
QPushButton* MakeButton(
    QWidget* parent, const char* name, const QString& text, const QString& tip = QString());

// An editable list whose typed text is never added to it, wide enough for
// characters characters, showing 16 entries when it drops down.
QComboBox* MakeEntryList(QWidget* parent, const QString& name, int characters);

// The options in one exclusive group, option k with id k.
QButtonGroup* GroupOptions(QWidget* parent, const QList<QRadioButton*>& options);

// The buttons at the right end of a row.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

// Tab goes through the controls in this order.
void SetTabOrder(const QList<QWidget*>& order);

// Hidden, the control keeps its place in the layout.
void KeepPlaceWhenHidden(QWidget* w);

// Courier New, or the platform's fixed-pitch font in its place.
QFont FixedPitchFont();

// Selects option k, or none when there is no such option.
void SelectOption(const QList<QRadioButton*>& options, int k);
// The first selected option; -1 when none is.
int SelectedOption(const QList<QRadioButton*>& options);
// Every option of the group cleared.
void ClearOptions(QButtonGroup* group);

// The entry selected, or -1 when the text was typed over.
int ListIndex(const QComboBox* box);

template <class W> void SetEnabled(const QList<W*>& array, bool enable)
{
    for (W* w : array)
        w->setEnabled(enable);
}
