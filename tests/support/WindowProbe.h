#pragma once
// Reaches a window's controls by their names, as the tests see them.

#include "monitor/ActivityView.h"
#include "monitor/Lamp.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The child of w named name; a test failure when there is none.
template <typename T>
T* Control(const QObject* w, const QString& name)
{
    T* found = w->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

template <typename T>
T* Control(const QObject* w, const char* name)
{
    return Control<T>(w, QString::fromLatin1(name));
}

// Element k of a control array: the control named name followed by k.
template <typename T>
T* Element(const QObject* w, const char* name, int k)
{
    return Control<T>(w, QString::fromLatin1(name) + QString::number(k));
}

// How many elements of the control array name exist (0, 1, 2 ... without a gap).
inline int Elements(const QObject* w, const char* name)
{
    int n = 0;
    while (w->findChild<QObject*>(QString::fromLatin1(name) + QString::number(n)))
        ++n;
    return n;
}

// The texts of a list's rows in one column, top row first.
inline QStringList ColumnTexts(const QTreeWidget* list, int column = 0)
{
    QStringList texts;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        texts << list->topLevelItem(r)->text(column);
    return texts;
}

struct SmallPanelView {
    QFrame* frDisplay;
    QLabel* lblChanNumber;
    Lamp* shStatus;
};

struct LargePanelView {
    QFrame* frAltDisplay;
    QLabel* lblAltNum;
    QLabel* lblAltChanLabel;
    QLabel* lblAltChanNumber;
    Lamp* shAltStatus;
};

struct ShowPanelView {
    QFrame* frShowDisplay;
    QLabel* lblShowName;
    Lamp* shShowtStatus;
    QLabel* lblShowOutput;
    QLabel* lblShowSource;
};

inline SmallPanelView SmallPanelOf(const QObject* w, int k)
{
    return { Element<QFrame>(w, "frDisplay", k), Element<QLabel>(w, "lblChanNumber", k),
        Element<Lamp>(w, "shStatus", k) };
}

inline LargePanelView LargePanelOf(const QObject* w, int k)
{
    return { Element<QFrame>(w, "frAltDisplay", k), Element<QLabel>(w, "lblAltNum", k),
        Element<QLabel>(w, "lblAltChanLabel", k), Element<QLabel>(w, "lblAltChanNumber", k),
        Element<Lamp>(w, "shAltStatus", k) };
}

inline ShowPanelView ShowPanelOf(const QObject* w, int k)
{
    return { Element<QFrame>(w, "frShowDisplay", k), Element<QLabel>(w, "lblShowName", k),
        Element<Lamp>(w, "shShowtStatus", k), Element<QLabel>(w, "lblShowOutput", k),
        Element<QLabel>(w, "lblShowSource", k) };
}

inline QList<QLabel*> RowCaptionsOf(const QObject* w)
{
    QList<QLabel*> captions;
    for (int r = 0; r < Elements(w, "lblStatus"); ++r)
        captions << Element<QLabel>(w, "lblStatus", r);
    return captions;
}
