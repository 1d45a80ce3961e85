#pragma once
// A key handler on a text box: each key, as EntryKeyCode gives it, goes to
// the handler first, and leaving the box can run an action of its own.

#include <QObject>
#include <functional>

class QLineEdit;

struct KeyFilterActions {
    // True when the key is taken: it does not reach the box.
    std::function<bool(char16_t key)> key;
    // Leaving the box for another control of the window.
    std::function<void()> leave;
    // Text reaches the box only through typed keys: no paste from the
    // context menu, the middle button, a drop or an input method.
    bool typedOnly = false;
};

// Characters that accepts refuses never reach the box.
KeyFilterActions RefuseKeys(std::function<bool(char16_t key)> accepts);

class KeyFilter : public QObject {
public:
    // The filter belongs to the box.
    static KeyFilter* Attach(QLineEdit* box, KeyFilterActions actions);
    // Runs the handler for one key as if typed; true when the key is taken.
    bool Press(char16_t key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QLineEdit* box, KeyFilterActions actions);

    QLineEdit* box_;
    KeyFilterActions actions_;
};
