/*
 * Builds the settings dialogs of the supervision plan and of the plan variants, each working on a
 * TMemIniFile held by reference. The supervision dialog holds only the notice texts.
 * TPlanVarianteEinst adds the "bündige Zeilen" option and, for variant 1, a title line; its two
 * subclasses only fix the variant number, object name and window title. In each dialog, Anzeigen
 * reads the ini, VorgabenAnzeigen shows defaults and Speichern writes the ini. The free functions
 * run a dialog modally and report acceptance.
 */
#include "printlists/ui/exam_plan_text_dialogs.h"

#include "foundation/files/mem_ini.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/typed_fields.h"
#include "printlists/supervision_plan_list.h"
#include "printlists/ui/notice_text_group.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace drucklisten {

TFormPruefungsplanAufsichtEinst::TFormPruefungsplanAufsichtEinst(TMemIniFile& aIni, QWidget* parent)
    : TPruefungslisteEinstDialog(QStringLiteral("FormPruefungsplanAufsichtEinst"),
                                 QStringLiteral("Prüfungsplan Aufsichten"), parent),
      m_ini(aIni) {
    TexteGruppe(Mitteilung);
    Fertig();
}

void TFormPruefungsplanAufsichtEinst::Speichern() {
    TMitteilungstexte texte;
    Mitteilung->Uebernehmen(texte);
    AufsichtMitteilungenSchreiben(m_ini, texte);
}

void TFormPruefungsplanAufsichtEinst::Anzeigen() {
    TMitteilungstexte texte;
    MitteilungenLesen(m_ini, kAufsichtSektion, texte);
    Mitteilung->Anzeigen(texte);
}

// The defaults are a default-constructed TMitteilungstexte; the ini is written only in Speichern.
void TFormPruefungsplanAufsichtEinst::VorgabenAnzeigen() {
    Mitteilung->Anzeigen(TMitteilungstexte{});
}

TPlanVarianteEinst::TPlanVarianteEinst(TMemIniFile& aIni, int aVariante, const QString& aName, const QString& aTitel,
                                       QWidget* parent)
    : TPruefungslisteEinstDialog(aName, aTitel, parent), EditTitel(nullptr), m_ini(aIni), m_variante(aVariante) {
    auto* allgemein = Benannt(new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), SeiteGrundeinstellungen),
                              "GroupBoxAllgemein");
    CheckBoxZeilenBuendig =
        Benannt(new QCheckBox(QStringLiteral("bündige Zeilen (ohne Lücken)"), allgemein), "CheckBoxZeilenBuendig");
    auto* allgemeinLayout = new QVBoxLayout(allgemein);
    allgemeinLayout->addWidget(CheckBoxZeilenBuendig);
    SeitenLayout()->addWidget(allgemein);
    QGroupBox* texte = TexteGruppe(Mitteilung);
    // Only variant 1 gets the title field; any other aVariante leaves EditTitel null.
    if (aVariante == PlanVariante1) {
        EditTitel =
            Textfeld(texte, QStringLiteral("EditTitel"),
                     TFeldGrenzen::Text(QStringLiteral("Titelzeile"), TMitteilungstexte::kLaenge, TFeldZeichen::Ansi));
        auto* titel = new QFormLayout;
        titel->addRow(QStringLiteral("Titelzeile"), EditTitel);
        // Inserted at position 0, the title sits above the notice texts; the cast requires the
        // texts group's layout to be a QVBoxLayout.
        static_cast<QVBoxLayout*>(texte->layout())->insertLayout(0, titel);
    }
    Fertig();
}

void TPlanVarianteEinst::Speichern() {
    TPlanVarianteEinstellungen w;
    w.ZeilenBuendig = CheckBoxZeilenBuendig->isChecked();
    // Without a title field, TextTitel keeps the value of a default TPlanVarianteEinstellungen.
    if (EditTitel)
        w.TextTitel = EditTitel->text();
    Mitteilung->Uebernehmen(w.Texte);
    PlanVarianteSchreiben(m_ini, m_variante, w);
}

void TPlanVarianteEinst::Anzeigen() {
    Zeigen(PlanVarianteLesen(m_ini, m_variante));
}

void TPlanVarianteEinst::VorgabenAnzeigen() {
    // The defaults depend on the variant, as PlanVarianteVorgabe gives them.
    Zeigen(PlanVarianteVorgabe(m_variante));
}

void TPlanVarianteEinst::Zeigen(const TPlanVarianteEinstellungen& aWerte) {
    CheckBoxZeilenBuendig->setChecked(aWerte.ZeilenBuendig);
    if (EditTitel)
        EditTitel->setText(aWerte.TextTitel);
    Mitteilung->Anzeigen(aWerte.Texte);
}

TFormPruefungsplanRaumEinst::TFormPruefungsplanRaumEinst(TMemIniFile& aIni, QWidget* parent)
    : TPlanVarianteEinst(aIni, PlanVariante1, QStringLiteral("FormPruefungsplanRaumEinst"),
                         QStringLiteral("Prüfungsplan"), parent) {}

TFormPruefungsplanV2Einst::TFormPruefungsplanV2Einst(TMemIniFile& aIni, QWidget* parent)
    : TPlanVarianteEinst(aIni, PlanVariante2, QStringLiteral("FormPruefungsplanV2Einst"),
                         QStringLiteral("Prüfungsplan Variante 2"), parent) {}

bool AufsichtEinstellungenBearbeiten(TMemIniFile& aIni) {
    TFormPruefungsplanAufsichtEinst dialog(aIni);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

bool PlanVarianteBearbeiten(TMemIniFile& aIni, int aVariante) {
    // Only PlanVariante2 opens the variant 2 dialog; any other value, unknown ones included, opens
    // the variant 1 dialog.
    if (aVariante == PlanVariante2) {
        TFormPruefungsplanV2Einst dialog(aIni);
        return FensterAusfuehren(dialog) == QDialog::Accepted;
    }
    TFormPruefungsplanRaumEinst dialog(aIni);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

} // namespace drucklisten
