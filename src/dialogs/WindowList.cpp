/*
 * Keeps the loaded windows in one static list of guarded pointers, which turn null when their
 * window is destroyed; each public function prunes such entries.
 */
#include "dialogs/WindowList.h"

namespace {
QList<QPointer<QWidget>>& windows()
{
    static QList<QPointer<QWidget>> w;
    return w;
}

void prune()
{
    windows().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
}
} // namespace

namespace WindowList {

void Loaded(QWidget* window)
{
    prune();
    if (!windows().contains(window))
        windows().append(window);
}

void Unloaded(QWidget* window)
{
    windows().removeAll(window);
    prune();
}

QList<QWidget*> All()
{
    prune();
    QList<QWidget*> out;
    for (const auto& p : windows())
        out.append(p.data());
    return out;
}

void UnloadAllButFirst()
{
    prune();
    while (windows().size() > 1) {
        // Taken off the list first, so the loop ends whatever close() does; the guarded pointer
        // turns null if closing deletes the window.
        QPointer<QWidget> w = windows().takeLast();
        if (w) {
            w->close();
            delete w.data();
        }
    }
}

} // namespace WindowList
