#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

// What the windows that enter the students' examination subjects and marks share:
// the modified flag, the save button and the close check.
class TPrEintragFenster : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    using TFormBasis<QDialog>::TFormBasis;

    bool Geaendert() const { return FGeaendert; }
    // "Speichern": "Daten werden gespeichert." (OK and Cancel); on OK writes and takes
    // fresh copies. False when cancelled.
    bool SpeichernKlick();

protected:
    // Unchanged the window closes; else "Änderungen speichern?" Yes writes and closes,
    // No closes without writing, Cancel keeps the window open.
    bool SchliessenErlaubt() override;
    // Writes the changed records into the students table; the modified flag is cleared.
    virtual void Speichern() = 0;
    // Fresh copies of the students, the list and the display after writing.
    virtual void NeuLaden() = 0;

    bool FGeaendert = false;
};
