#include "foundation/ui/modal_exec.h"

#include "foundation/ui/window_scaling.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {
ModalRunner& runner() {
    static ModalRunner r;
    return r;
}

// A wait box is modal and a window manager keeps it above a dialog opened while it is
// shown (the password prompt when a year group is opened): it steps aside meanwhile.
class WarteboxenVerbergen {
public:
    WarteboxenVerbergen() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("InfoBox") && w->isVisible()) {
                m_boxen.append(w);
                w->hide();
            }
        }
    }
    ~WarteboxenVerbergen() {
        for (const QPointer<QWidget>& w : m_boxen)
            if (w)
                w->show();
    }

private:
    QList<QPointer<QWidget>> m_boxen;
};
} // namespace

int FensterAusfuehren(QDialog& dialog) {
    const WarteboxenVerbergen verborgen;
    ModalesFensterEinrichten(dialog);
    // A copy: the runner may install another one while it drives the window, and
    // must not be freed under its own feet.
    const ModalRunner aktiv = runner();
    if (aktiv)
        return aktiv(dialog);
    return dialog.exec();
}

void ModalRunnerSetzen(ModalRunner r) {
    runner() = std::move(r);
}
