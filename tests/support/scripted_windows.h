#pragma once

#include <QDialog>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

// Drives the own modal windows of a test: each window that opens through the modal
// runner is shown and handed to the next scripted step, which acts as the user
// would. A window that opens without a step fails the test.
class ScriptedWindows {
public:
    using Step = std::function<void(QDialog&)>;
    struct Options {
        bool waitForActive = true;          // wait until the window is active
        bool setActive = false;             // make it the active window without waiting
        bool leftOpenIsRejected = false;    // a step that leaves the window open closes it as cancelled
    };

    ScriptedWindows() = default;
    explicit ScriptedWindows(Options options) : m_options(options) {}
    ~ScriptedWindows();

    // Replaces the script and installs the runner.
    void script(std::initializer_list<Step> steps);
    // True when every scripted window was shown.
    bool allShown() const { return m_steps->empty(); }

private:
    Options m_options;
    std::shared_ptr<std::deque<Step>> m_steps = std::make_shared<std::deque<Step>>();
};
