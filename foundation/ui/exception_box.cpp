/*
 * Shows an exception in an error message with an OK button: a Fehler's own text, otherwise what()
 * decoded as local 8-bit.
 */
#include "foundation/ui/exception_box.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"

void AusnahmeZeigen(const std::exception& aAusnahme) {
    const auto* fehler = dynamic_cast<const Fehler*>(&aAusnahme);
    DialogFacility::instance().message(MessageKind::Error,
                                       fehler ? fehler->text() : QString::fromLocal8Bit(aAusnahme.what()), mbOK);
}
