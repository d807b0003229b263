#pragma once

#include <QApplication>

// The programs' application object: an exception of the suite's library code that
// reaches the event loop is shown as an error box instead of ending the program, and
// the keys every window treats alike (window_keys.h) and the wheel's rule
// (wheel_focus.h) are held here.
class TavenoApplication : public QApplication {
public:
    TavenoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Set before the application object exists: Qt's own scaling off, so the
    // suite's pixel figures hold exactly.
    static void prepareEnvironment();
};
