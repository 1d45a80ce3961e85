#pragma once
// The program's loaded windows, in the order they were loaded. The main
// window is the first; shut-down unloads the others, last loaded first.

#include <QPointer>
#include <QWidget>

namespace WindowList {

void Loaded(QWidget* window);
void Unloaded(QWidget* window);
QList<QWidget*> All();
// Closes and deletes every window but the first, last loaded first.
void UnloadAllButFirst();

} // namespace WindowList
