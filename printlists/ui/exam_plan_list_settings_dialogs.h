#pragma once

#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/ui/exam_list_settings_base.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QVBoxLayout;
class TMemIniFile;

namespace drucklisten {

class TMitteilungGruppe;

// What the settings dialogs of the examination student and teacher lists add to
// the frame: the group "Allgemeine Einstellungen" above the notice texts. "&Ok"
// stores the section afresh.
class TFormPruefungsplanListeEinst : public TPruefungslisteEinstDialog {
    Q_OBJECT
public:
    QGroupBox* GroupAllgemein;
    TMitteilungGruppe* GruppeTexte;

protected:
    TFormPruefungsplanListeEinst(TMemIniFile& aIni, const QString& aTitel, const char* aName, QWidget* parent);
    // Lays out the page with the groups built so far, fixes the size and shows the
    // stored settings.
    void Fertigstellen(QGroupBox* aDritteGruppe = nullptr);

    TMemIniFile& m_ini;
    QVBoxLayout* m_allgemein;
};

// "Prüfungsplan Schülerliste" and, with variant 2, "Prüfungsplan Schülerliste -
// Variante 2" with the room order and the column group.
class TFormPruefungsplanSchuelerEinst : public TFormPruefungsplanListeEinst {
    Q_OBJECT
public:
    TFormPruefungsplanSchuelerEinst(TMemIniFile& aIni, int aVariante = 1, QWidget* parent = nullptr);

    // Shows a settings record in the controls.
    void PsEinstellungenAnzeigen(const tRecPsEinstellungen& aWerte);

    QRadioButton* RadioName;
    QRadioButton* RadioFach;
    QRadioButton* RadioBeginn;
    QRadioButton* RadioKlasse;
    QRadioButton* RadioRaum = nullptr; // variant 2
    QCheckBox* CheckSpalteZuhoerer = nullptr;
    QCheckBox* CheckOhneZuhoererNein = nullptr;
    QCheckBox* CheckSpalteErgebnis = nullptr;
    QCheckBox* CheckZwischenablage = nullptr;

protected:
    void Speichern() override;
    void Anzeigen() override;
    void VorgabenAnzeigen() override;

private:
    int m_variante;
};

class TFormPruefungsplanSchuelerV2Einst : public TFormPruefungsplanSchuelerEinst {
    Q_OBJECT
public:
    explicit TFormPruefungsplanSchuelerV2Einst(TMemIniFile& aIni, QWidget* parent = nullptr)
        : TFormPruefungsplanSchuelerEinst(aIni, 2, parent) {}
};

// "Prüfungsplan Lehrerliste (Variante 1)" and "(Variante 2)".
class TFormPruefungsplanLehrerEinst : public TFormPruefungsplanListeEinst {
    Q_OBJECT
public:
    TFormPruefungsplanLehrerEinst(TMemIniFile& aIni, int aVariante = 1, QWidget* parent = nullptr);

    void PlEinstellungenAnzeigen(const tRecPlEinstellungen& aWerte);

    QCheckBox* CheckEineSeite;

protected:
    void Speichern() override;
    void Anzeigen() override;
    void VorgabenAnzeigen() override;

private:
    int m_variante;
};

class TFormPruefungsplanLehrerV2Einst : public TFormPruefungsplanLehrerEinst {
    Q_OBJECT
public:
    explicit TFormPruefungsplanLehrerV2Einst(TMemIniFile& aIni, QWidget* parent = nullptr)
        : TFormPruefungsplanLehrerEinst(aIni, 2, parent) {}
};

// The variant's dialog on aIni; true when it closed with "&Ok" (the settings then
// stored and read again into the variant's record).
bool PruefungsplanSchuelerEinstZeigen(TMemIniFile& aIni, int aVariante);
bool PruefungsplanLehrerEinstZeigen(TMemIniFile& aIni, int aVariante);

} // namespace drucklisten
