#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QList>

class QMenuBar;
class QPushButton;

// What the windows that enter the students' examination subjects and marks share:
// their copies of the tables, the list of examination students, the modified flag,
// the save button and the close check.
class TPrEintragFenster : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    // Builds the menu "&Datei" with "&Beenden" and the buttons "Beenden" and
    // "Speichern", which the window lays out.
    TPrEintragFenster(int aArt, QWidget* parent);

    QMenuBar* MainMenu;
    QPushButton* ButtonBeenden;
    QPushButton* ButtonSpeichern;

    // Copies, checks and lists; false when the window must not open.
    virtual bool Vorbereiten() = 0;
    virtual void Anzeigen() = 0;
    // Prepares and runs the window; false when it must not open.
    bool Oeffnen();
    bool Geaendert() const { return FGeaendert; }
    const QList<int>& Liste() const { return FListe; }
    // "Speichern": "Daten werden gespeichert." (OK and Cancel); on OK writes, takes
    // fresh copies of the students and shows them. False when cancelled.
    bool SpeichernKlick();

protected:
    // Unchanged the window closes; else "Änderungen speichern?" Yes writes and closes,
    // No closes without writing, Cancel keeps the window open.
    bool SchliessenErlaubt() override;
    // Writes the changed records into the students table; the modified flag is cleared.
    virtual void Speichern() = 0;
    // The examination students of the window's kind, in list order.
    virtual QList<int> ListeBilden() const = 0;

    int FArt;
    TClassSchueler Schueler;
    TClassFaecher Faecher;
    TClassKlassen Klassen;
    QList<int> FListe;
    bool FGeaendert = false;
};
