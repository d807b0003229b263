#include "foundation/ui/modal_exec.h"

#include <QDialog>

namespace {
ModalRunner& runner()
{
    static ModalRunner r;
    return r;
}
} // namespace

int FensterAusfuehren(QDialog& dialog)
{
    // A copy: the runner may install another one while it drives the window, and
    // must not be freed under its own feet.
    const ModalRunner aktiv = runner();
    if (aktiv)
        return aktiv(dialog);
    return dialog.exec();
}

void ModalRunnerSetzen(ModalRunner r)
{
    runner() = std::move(r);
}
