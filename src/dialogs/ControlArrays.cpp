/*
 * Makes named controls with the settings the dialogs share, and reads or changes groups of option
 * buttons. The makers build on MakeControl, which sets the object name, and add behaviour such as
 * no automatic default button or no inserting of typed text. The option helpers work either on a
 * plain list, where the position identifies the option, or on a QButtonGroup.
 */
#include "dialogs/ControlArrays.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>

QStringList Texts(std::initializer_list<const char*> latin1)
{
    QStringList texts;
    for (const char* t : latin1)
        texts << QString::fromLatin1(t);
    return texts;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* button = MakeControl<QPushButton>(name, text, parent);
    // Push buttons in a dialog are auto-default by default, which lets Enter elsewhere press them.
    button->setAutoDefault(false);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QComboBox* MakeEntryList(QWidget* parent, const QString& name, int characters)
{
    auto* box = MakeControl<QComboBox>(name, parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The width follows the character count set next, not the longest entry.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    box->setMaxVisibleItems(16);
    return box;
}

QButtonGroup* GroupOptions(QWidget* parent, const QList<QRadioButton*>& options)
{
    auto* group = new QButtonGroup(parent);
    // The explicit id makes the group's checkedId equal the option's position in the list.
    for (int k = 0; k < options.size(); ++k)
        group->addButton(options[k], k);
    return group;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the free width, pushing the buttons right.
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

void SetTabOrder(const QList<QWidget*>& order)
{
    // Links neighbouring pairs, so a list of fewer than two controls changes nothing.
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void KeepPlaceWhenHidden(QWidget* w)
{
    // sizePolicy returns a copy, so the change takes effect only once it is set back.
    QSizePolicy keepPlace = w->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keepPlace);
}

QFont FixedPitchFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

void SelectOption(const QList<QRadioButton*>& options, int k)
{
    // Unchecking the checked option needs the group's exclusiveness off for a moment.
    for (int i = 0; i < options.size(); ++i) {
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(i == k);
        options[i]->setAutoExclusive(true);
    }
}

int SelectedOption(const QList<QRadioButton*>& options)
{
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

void ClearOptions(QButtonGroup* group)
{
    // An exclusive group refuses to uncheck its checked button, so the rule is lifted during the
    // loop.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

int ListIndex(const QComboBox* box)
{
    const int i = box->currentIndex();
    // Typing in an editable box leaves currentIndex as it was, so the text is compared with the
    // entry's too.
    return i >= 0 && box->currentText() == box->itemText(i) ? i : -1;
}
