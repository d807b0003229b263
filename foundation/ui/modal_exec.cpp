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
    if (runner())
        return runner()(dialog);
    return dialog.exec();
}

void ModalRunnerSetzen(ModalRunner r)
{
    runner() = std::move(r);
}
