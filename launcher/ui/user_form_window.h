#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class TBenutzer;

// One user with its roles and, read-only, the rights these roles give.
class TFormRechteverwaltung : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    // aBenutzer nullptr: a new user, owned by the form until it is added.
    explicit TFormRechteverwaltung(TBenutzer* aBenutzer, QWidget* parent = nullptr);
    ~TFormRechteverwaltung() override;

    // The radio buttons of the rights by the three selected roles.
    void DetailrechteAnzeigen();
    void PasswortClick();
    void OkClick();

    QWidget* PanelBenutzerrechte;
    QLineEdit* EditBenutzer;
    QLineEdit* EditBeschreibung;
    QCheckBox* CheckBoxInaktiv;
    QComboBox* ComboBoxRolle[4] = {}; // 1 to 3
    QLabel* LabelPasswort;
    QToolButton* BitBtnPasswort;
    QLabel* LabelPasswortHinweis;
    QWidget* PanelDetailrechte;
    QRadioButton* RadioRecht[5][3] = {}; // module, none / read / edit
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

private:
    void Einrichten();
    QStringList GewaehlteRollen() const;
    bool AdministratorRolleErlaubt(const QStringList& aRollen);

    int FRecht = 0;
    TBenutzer* FBenutzer = nullptr;
    std::unique_ptr<TBenutzer> FNeu;
};

// The form for aBenutzer (nullptr for a new user).
void BenutzerBearbeiten(TBenutzer* aBenutzer);
