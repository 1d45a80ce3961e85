#include "dialogs/ControlArrays.h"

#include <QRadioButton>

QStringList Texts(std::initializer_list<const char*> latin1)
{
    QStringList texts;
    for (const char* t : latin1)
        texts << QString::fromLatin1(t);
    return texts;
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
