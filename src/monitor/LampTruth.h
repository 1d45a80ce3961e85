#pragma once
// Whether the lamps show the switcher's present states. After a link
// change they are grey over the colours they keep, until the first lamp
// pass after the silence states were asked for and answered again.

#include <functional>

class LampTruth {
public:
    // stale(true) greys every lamp that shows a silence state.
    explicit LampTruth(std::function<void(bool stale)> stale);

    // A new connection or a drop: the states shown are from before it.
    void NoteLinkState();
    // A lamp pass ran (ran) or waited for the silence-detect requests.
    void NoteStatusPass(bool ran);

private:
    void SetTrue(bool lampsTrue);

    std::function<void(bool)> stale_;
    bool lampsTrue_ = false;
    bool silenceAsked_ = false;
};
