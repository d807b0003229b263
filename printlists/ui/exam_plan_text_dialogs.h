#pragma once

#include "printlists/exam_plan_variants.h"
#include "printlists/ui/exam_list_settings_base.h"

class QCheckBox;
class QLineEdit;
class TMemIniFile;

namespace drucklisten {

class TMitteilungGruppe;

// "Prüfungsplan Aufsichten": the notice texts of the supervision plan.
class TFormPruefungsplanAufsichtEinst : public TPruefungslisteEinstDialog {
    Q_OBJECT
public:
    explicit TFormPruefungsplanAufsichtEinst(TMemIniFile& aIni, QWidget* parent = nullptr);
    TMitteilungGruppe* Mitteilung;

protected:
    void Speichern() override;
    void Anzeigen() override;
    void VorgabenAnzeigen() override;

private:
    TMemIniFile& m_ini;
};

// The settings of a plan variant: "bündige Zeilen (ohne Lücken)", the notice texts
// and, in variant 1, the title line.
class TPlanVarianteEinst : public TPruefungslisteEinstDialog {
    Q_OBJECT
public:
    QCheckBox* CheckBoxZeilenBuendig;
    QLineEdit* EditTitel; // variant 1 only, else null
    TMitteilungGruppe* Mitteilung;

protected:
    TPlanVarianteEinst(TMemIniFile& aIni, int aVariante, const QString& aName, const QString& aTitel, QWidget* parent);
    void Speichern() override;
    void Anzeigen() override;
    void VorgabenAnzeigen() override;

private:
    void Zeigen(const TPlanVarianteEinstellungen& aWerte);

    TMemIniFile& m_ini;
    int m_variante;
};

class TFormPruefungsplanRaumEinst : public TPlanVarianteEinst {
    Q_OBJECT
public:
    explicit TFormPruefungsplanRaumEinst(TMemIniFile& aIni, QWidget* parent = nullptr);
};

class TFormPruefungsplanV2Einst : public TPlanVarianteEinst {
    Q_OBJECT
public:
    explicit TFormPruefungsplanV2Einst(TMemIniFile& aIni, QWidget* parent = nullptr);
};

// Show the dialog on aIni; true on "&Ok" (the settings then stored).
bool AufsichtEinstellungenBearbeiten(TMemIniFile& aIni);
bool PlanVarianteBearbeiten(TMemIniFile& aIni, int aVariante);

} // namespace drucklisten
