#pragma once

#include <QDialog>
#include <QSize>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

// Drives the own modal windows of a test through the modal runner, as the user would,
// and restores the real runner when it goes. Either a script (each window that opens
// is handed to the next step; a window without a step fails the test), one step for
// every window, or no window at all.
class ScriptedWindows {
public:
    using Step = std::function<void(QDialog&)>;
    using Runner = std::function<int(QDialog&)>;
    struct Options {
        bool waitForActive = true;       // wait until the window is active
        bool setActive = false;          // make it the active window without waiting
        bool leftOpenIsRejected = false; // a step that leaves the window open closes it as cancelled
    };

    ScriptedWindows() = default;
    // size: each window's size when shown; empty: its own.
    explicit ScriptedWindows(Options options, QSize size = {}) : m_options(options), m_size(size) {}
    ~ScriptedWindows();
    ScriptedWindows(const ScriptedWindows&) = delete;
    ScriptedWindows& operator=(const ScriptedWindows&) = delete;

    // Replaces the script and installs the runner.
    void script(std::initializer_list<Step> steps);
    // True when every scripted window was shown.
    bool allShown() const { return m_steps->empty(); }

    // Every window that opens is shown, pending events are processed and `step` acts on
    // it; a window the step leaves open fails the test. The runner returns its result.
    void each(Step step);
    // The same for windows of class T; any other window fails the test, or goes to
    // `others` when given (the windows that T opens in turn).
    template <class T> void each(std::function<void(T&)> user, Runner others = {}) {
        std::function<bool(QDialog&)> own;
        if (others)
            own = [](QDialog& d) { return dynamic_cast<T*>(&d) != nullptr; };
        install(
            [user = std::move(user)](QDialog& d) {
                if (T* t = dynamic_cast<T*>(&d))
                    user(*t);
                else
                    unexpected(d);
            },
            std::move(own), std::move(others));
    }
    // Every window that opens goes to `runner` as it is, unshown; its answer is the result.
    void every(Runner runner);
    // No window may open: one that does fails the test and is cancelled.
    void none();
    // Windows opened since the last call of each, every or none.
    int shown() const { return *m_shown; }

private:
    static void unexpected(QDialog& d);
    // Installs the runner of each: windows for which `own` is false go to `others`.
    void install(Step step, std::function<bool(QDialog&)> own, Runner others);

    Options m_options;
    QSize m_size;
    std::shared_ptr<std::deque<Step>> m_steps = std::make_shared<std::deque<Step>>();
    std::shared_ptr<int> m_shown = std::make_shared<int>(0);
};
