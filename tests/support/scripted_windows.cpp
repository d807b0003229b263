/*
 * Drives modal dialogs in tests by installing, through ModalRunnerSetzen, the function that each
 * dialog run modally is handed to in place of a normal run. script plays a fixed queue of steps,
 * each applies one step to every window (through install, which can filter windows), every passes
 * each window to a given runner and none fails on any window. m_shown counts the windows shown
 * since the last of these calls. The destructor removes the runner.
 */
#include "tests/support/scripted_windows.h"

#include "foundation/ui/modal_exec.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

ScriptedWindows::~ScriptedWindows() {
    ModalRunnerSetzen(nullptr);
}

void ScriptedWindows::script(std::initializer_list<Step> steps) {
    // The queue is held through a shared pointer that the runner captures, so steps are consumed
    // across calls. Options and size are copied when script is called, so changing them afterwards
    // has no effect on this script.
    m_steps = std::make_shared<std::deque<Step>>(steps);
    ModalRunnerSetzen([q = m_steps, o = m_options, size = m_size](QDialog& d) {
        if (q->empty()) {
            ADD_FAILURE() << "unscripted window " << d.windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        const Step step = q->front();
        q->pop_front();
        if (!size.isEmpty())
            d.resize(size);
        d.show();
        if (o.waitForActive || o.setActive)
            d.activateWindow();
        if (o.setActive)
            QApplication::setActiveWindow(&d);
        if (o.waitForActive) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        }
        step(d);
        const bool open = d.isVisible();
        d.hide();
        // When leftOpenIsRejected is set and the step left the dialog visible, the result is
        // Rejected; otherwise it is whatever result the dialog holds.
        return open && o.leftOpenIsRejected ? int(QDialog::Rejected) : d.result();
    });
}

void ScriptedWindows::each(Step step) {
    install(std::move(step), {}, {});
}

void ScriptedWindows::install(Step step, std::function<bool(QDialog&)> own, Runner others) {
    *m_shown = 0;
    // The counter is reset first and shared through n, so the runner counts into this object's
    // m_shown.
    ModalRunnerSetzen([step = std::move(step), own = std::move(own), others = std::move(others), n = m_shown,
                       size = m_size](QDialog& d) {
        // A window that own turns down goes to others and is not counted or checked. each passes
        // no filter, so it handles every window.
        if (own && !own(d))
            return others(d);
        ++*n;
        if (!size.isEmpty())
            d.resize(size);
        d.show();
        // Events pending from show are delivered before step acts on the window.
        QCoreApplication::processEvents();
        step(d);
        // The step is expected to close the window itself. A window still visible here is
        // reported, and its result is returned all the same.
        EXPECT_FALSE(d.isVisible()) << "window left open: " << d.windowTitle().toStdString();
        return d.result();
    });
}

void ScriptedWindows::every(Runner runner) {
    *m_shown = 0;
    // Each window is counted before the runner sees it, so windows it handles are counted as well.
    ModalRunnerSetzen([runner = std::move(runner), n = m_shown](QDialog& d) {
        ++*n;
        return runner(d);
    });
}

void ScriptedWindows::none() {
    *m_shown = 0;
    // Every window counts and is reported as unexpected, then rejected, so the code under test
    // goes on as after a cancel.
    ModalRunnerSetzen([n = m_shown](QDialog& d) {
        ++*n;
        unexpected(d);
        return int(QDialog::Rejected);
    });
}

void ScriptedWindows::unexpected(QDialog& d) {
    ADD_FAILURE() << "unexpected window " << d.windowTitle().toStdString() << " (" << d.metaObject()->className()
                  << ")";
}
