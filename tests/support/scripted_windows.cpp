#include "tests/support/scripted_windows.h"

#include "foundation/ui/modal_exec.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

ScriptedWindows::~ScriptedWindows()
{
    ModalRunnerSetzen(nullptr);
}

void ScriptedWindows::script(std::initializer_list<Step> steps)
{
    m_steps = std::make_shared<std::deque<Step>>(steps);
    ModalRunnerSetzen([q = m_steps, o = m_options](QDialog& d) {
        if (q->empty()) {
            ADD_FAILURE() << "unscripted window " << d.windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        const Step step = q->front();
        q->pop_front();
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
        return open && o.leftOpenIsRejected ? int(QDialog::Rejected) : d.result();
    });
}
