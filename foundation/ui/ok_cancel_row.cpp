/*
 * Builds the OK/Abbrechen row at a window's foot. The first overload creates both buttons, marks
 * Abbrechen with the discard property and lays them out after a stretch; for a QDialog it wires
 * accept and reject as TOkAbbrechenArt asks. The second overload wraps it and hands the buttons
 * back through references.
 */
#include "foundation/ui/ok_cancel_row.h"

#include "foundation/ui/named_widgets.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

TOkAbbrechenZeile OkAbbrechenZeile(QWidget* aFenster, const TOkAbbrechenArt& aArt) {
    TOkAbbrechenZeile z;
    z.Ok = BenannterKnopf(aArt.OkText, aArt.OkName, aFenster);
    z.Ok->setDefault(aArt.OkVorgabe);
    z.Abbrechen = BenannterKnopf(aArt.AbbrechenText, aArt.AbbrechenName, aFenster);
    // Focus-leave checks in the window's fields read this property to let the user reach the
    // button freely.
    z.Abbrechen->setProperty(VerwerfenEigenschaft, true);
    z.Zeile = new QHBoxLayout;
    z.Zeile->addStretch();
    z.Zeile->addWidget(z.Ok);
    z.Zeile->addWidget(z.Abbrechen);
    // qobject_cast gives null for a widget that is no QDialog; then nothing is connected and the
    // caller wires both buttons.
    if (auto* dialog = qobject_cast<QDialog*>(aFenster)) {
        if (aArt.OkAnnehmen)
            QObject::connect(z.Ok, &QPushButton::clicked, dialog, &QDialog::accept);
        if (aArt.AbbrechenVerwerfen)
            QObject::connect(z.Abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    return z;
}

QHBoxLayout* OkAbbrechenZeile(QWidget* aFenster, QPushButton*& aOk, QPushButton*& aAbbrechen,
                              const TOkAbbrechenArt& aArt) {
    const TOkAbbrechenZeile z = OkAbbrechenZeile(aFenster, aArt);
    aOk = z.Ok;
    aAbbrechen = z.Abbrechen;
    return z.Zeile;
}
