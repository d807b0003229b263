#include "foundation/ui/application.h"

#include "foundation/files/paths.h"
#include "foundation/ui/exception_box.h"
#include "foundation/ui/wheel_focus.h"
#include "foundation/ui/window_keys.h"

namespace {

// Sees a wheel event at each control Qt hands it on to, not only at the first.
class TRadFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override { return RadNurMitFokus(watched, event); }
};

} // namespace

TavenoApplication::TavenoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(new TRadFilter(this));
}

bool TavenoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (FensterTasteVorab(receiver, event))
            return true;
        return QApplication::notify(receiver, event);
    } catch (const ProgrammAbbruch&) {
        // Its box has been shown already: the program ends without a second one.
        exit(1);
    } catch (const std::exception& e) {
        AusnahmeZeigen(e);
    }
    return false;
}

void TavenoApplication::prepareEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
}
