#pragma once
// What the operator does, sent straight to a control as the keyboard, the
// mouse and the window send it: keys, typing, leaving a control, releasing
// a mouse button, a choice made in a list.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QWidget>

// A key pressed on target, never released.
inline void Press(QWidget* target, Qt::Key key, const QString& text = QString(),
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

// A key pressed and released on target.
inline void Key(QWidget* target, Qt::Key key, const QString& text = QString(),
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Press(target, key, text, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Each character of text as its key, pressed and released.
inline void Type(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        Key(target, Qt::Key(c.toUpper().unicode()), QString(c));
}

// Target loses the focus for the reason given.
inline void Leave(QWidget* target, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent e(QEvent::FocusOut, reason);
    QApplication::sendEvent(target, &e);
}

// A choice in the list of a combo box, as a click makes it.
inline void Choose(QComboBox* box, int entry)
{
    box->setCurrentIndex(entry);
    Q_EMIT box->activated(entry);
}

// The button released over target, near its top left corner.
inline void MouseUp(QWidget* target, Qt::MouseButton button)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)), button,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}
