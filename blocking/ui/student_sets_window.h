#pragma once

#include "blocking/student_sets.h"
#include "courseapp/core/print_list_services.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Schülermengenbildung": two sets of students, A and B, each by subjects, courses or
// rails and optionally negated, and a combination of the two. Reads the engine only.
class TFormSchuelerMengen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSchuelerMengen(QWidget* parent = nullptr);

    // The controls of one set.
    struct Menge {
        QRadioButton* Art[3]; // "Fächer", "Kurse", "Schienen"
        QPushButton* Auswahl;
        QListWidget* Gewaehlt;
        QCheckBox* Negation;
        QListWidget* Mitglieder;
        QLabel* Anzahl;
    };
    Menge A;
    Menge B;
    QRadioButton* Verknuepfung[4]; // "A", "A und B", "A oder B", "entweder A oder B"
    QListWidget* Ergebnis;
    QLabel* ErgebnisAnzahl;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonFertig;
    QPushButton* ButtonHilfe;

    // The names of a set and of the combination as they stand.
    const QStringList& MengeA() const { return m_namen[0]; }
    const QStringList& MengeB() const { return m_namen[1]; }
    const QStringList& Verknuepfungsmenge() const { return m_ergebnis; }

private:
    Menge AufbauenMenge(int nr, const QString& titel, QWidget* parent);
    void AuswahlKlick(int nr);
    void ArtGewaehlt(int nr, int art);
    void GewaehltAnzeigen(int nr);
    void MengeBerechnen(int nr);
    void VerknuepfungAnzeigen();
    Menge& Steuerung(int nr) { return nr == 0 ? A : B; }

    tMengenAngebot m_angebot[2]; // each set's own offered items
    tSchuelermenge m_menge[2];
    QStringList m_namen[2];
    QStringList m_ergebnis;
    int m_verknuepfung = vkNurA;
};

// Opens the window on the loaded engine and returns when it has been closed.
void SchuelermengenBilden();
