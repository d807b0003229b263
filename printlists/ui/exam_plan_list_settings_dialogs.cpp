/*
 * Builds the settings dialogs of the oral-examination student and teacher lists on the shared
 * frame, and carries values between their controls and the ini. Each constructor adds its controls
 * to "Allgemeine Einstellungen" (the student variant 2 also builds a column group), then calls
 * Fertigstellen, which lays out the page and, through Fertig, shows the stored settings. Anzeigen
 * reads the ini into the variant's shared record and shows it, VorgabenAnzeigen shows a fresh
 * default record, and Speichern builds a new record from the controls and writes it. The two
 * Zeigen functions run the variant's dialog and report whether it was accepted.
 */
#include "printlists/ui/exam_plan_list_settings_dialogs.h"

#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "printlists/ui/notice_text_group.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace drucklisten {

namespace {

// Radio buttons with one parent are auto-exclusive in Qt, so the sort buttons act as a single
// choice.
QRadioButton* EinstRadio(const QString& aText, const char* aName, QGroupBox* aGruppe, QHBoxLayout* aLayout) {
    auto* r = Benannt(new QRadioButton(aText, aGruppe), aName);
    aLayout->addWidget(r);
    return r;
}

// Adds to the layout already installed on the group, so the group needs one before the first call.
QCheckBox* EinstCheck(const QString& aText, const char* aName, QGroupBox* aGruppe) {
    auto* c = Benannt(new QCheckBox(aText, aGruppe), aName);
    aGruppe->layout()->addWidget(c);
    return c;
}

} // namespace

TFormPruefungsplanListeEinst::TFormPruefungsplanListeEinst(TMemIniFile& aIni, const QString& aTitel, const char* aName,
                                                           QWidget* parent)
    : TPruefungslisteEinstDialog(QString::fromLatin1(aName), aTitel, parent), m_ini(aIni) {
    // The group gets its layout here but joins the page only in Fertigstellen, after the derived
    // constructor has filled it.
    GroupAllgemein =
        Benannt(new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), SeiteGrundeinstellungen), "GroupAllgemein");
    m_allgemein = new QVBoxLayout(GroupAllgemein);
}

void TFormPruefungsplanListeEinst::Fertigstellen(QGroupBox* aDritteGruppe) {
    // Page order: general settings, then the texts, then the optional third group below them.
    SeitenLayout()->addWidget(GroupAllgemein);
    TexteGruppe(GruppeTexte);
    if (aDritteGruppe)
        SeitenLayout()->addWidget(aDritteGruppe);
    // At least 560×480; Fertig then runs the derived Anzeigen, which is why each derived
    // constructor calls this last.
    Fertig(QSize(560, 480));
}

TFormPruefungsplanSchuelerEinst::TFormPruefungsplanSchuelerEinst(TMemIniFile& aIni, int aVariante, QWidget* parent)
    : TFormPruefungsplanListeEinst(
          aIni,
          aVariante == 2 ? QStringLiteral("Prüfungsplan Schülerliste - Variante 2")
                         : QStringLiteral("Prüfungsplan Schülerliste"),
          aVariante == 2 ? "FormPruefungsplanSchuelerV2Einst" : "FormPruefungsplanSchuelerEinst", parent),
      m_variante(aVariante == 2 ? 2 : 1) {
    m_allgemein->addWidget(new QLabel(QStringLiteral("Sortierung nach:"), GroupAllgemein));
    auto* radios = new QHBoxLayout;
    m_allgemein->addLayout(radios);
    RadioName = EinstRadio(QStringLiteral("Name"), "RadioName", GroupAllgemein, radios);
    RadioFach = EinstRadio(QStringLiteral("Fach"), "RadioFach", GroupAllgemein, radios);
    RadioBeginn = EinstRadio(QStringLiteral("Beginn"), "RadioBeginn", GroupAllgemein, radios);
    RadioKlasse = EinstRadio(QStringLiteral("Klasse"), "RadioKlasse", GroupAllgemein, radios);
    if (m_variante == 2)
        RadioRaum = EinstRadio(QStringLiteral("Raum"), "RadioRaum", GroupAllgemein, radios);
    radios->addStretch();
    QGroupBox* spalten = nullptr;
    if (m_variante == 2) {
        spalten = Benannt(new QGroupBox(QStringLiteral("Spalten")), "GroupSpalten");
        // The layout installs itself on the group, which EinstCheck relies on; the group gets its
        // parent when Fertigstellen adds it to the page.
        new QVBoxLayout(spalten);
        CheckSpalteZuhoerer = EinstCheck(QStringLiteral("Spalte <Zuhörer>"), "CheckSpalteZuhoerer", spalten);
        CheckOhneZuhoererNein = EinstCheck(QStringLiteral("Schüler, die keine Zuhörer zulassen, nicht drucken"),
                                           "CheckOhneZuhoererNein", spalten);
        CheckSpalteErgebnis = EinstCheck(QStringLiteral("Spalte <Ergebnis>"), "CheckSpalteErgebnis", spalten);
        CheckZwischenablage =
            EinstCheck(QStringLiteral("Daten parallel in Zwischenablage exportieren (z. B. für Excel)"),
                       "CheckZwischenablage", spalten);
        // Ticking Zuhörer unticks Ergebnis, ticking Ergebnis unticks Zuhörer and OhneZuhoererNein,
        // and ticking OhneZuhoererNein changes nothing else.
        connect(CheckSpalteZuhoerer, &QCheckBox::toggled, this, [this](bool an) {
            if (an)
                CheckSpalteErgebnis->setChecked(false);
        });
        connect(CheckSpalteErgebnis, &QCheckBox::toggled, this, [this](bool an) {
            if (an) {
                CheckSpalteZuhoerer->setChecked(false);
                CheckOhneZuhoererNein->setChecked(false);
            }
        });
    }
    Fertigstellen(spalten);
}

void TFormPruefungsplanSchuelerEinst::PsEinstellungenAnzeigen(const tRecPsEinstellungen& aWerte) {
    // A stored value outside the buttons ticks none.
    for (QRadioButton* r : {RadioName, RadioFach, RadioBeginn, RadioKlasse, RadioRaum}) {
        if (!r)
            continue;
        // A checked auto-exclusive button ignores setChecked(false), so exclusiveness is dropped
        // for the moment.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    QRadioButton* gewaehlt = nullptr;
    // The stored numbers run 0 Name, 1 Klasse, 2 Fach, 3 Beginn, 4 Raum, not in button order; in
    // variant 1 a stored 4 meets a null RadioRaum.
    switch (aWerte.Sort) {
    case 0:
        gewaehlt = RadioName;
        break;
    case 1:
        gewaehlt = RadioKlasse;
        break;
    case 2:
        gewaehlt = RadioFach;
        break;
    case 3:
        gewaehlt = RadioBeginn;
        break;
    case 4:
        gewaehlt = RadioRaum;
        break;
    default:
        break;
    }
    if (gewaehlt)
        gewaehlt->setChecked(true);
    if (m_variante == 2) {
        // Set without the mutual unticking, as stored.
        for (auto [c, an] : {std::pair{CheckSpalteZuhoerer, aWerte.SpalteZuhoerer},
                             std::pair{CheckOhneZuhoererNein, aWerte.OhneZuhoererNein},
                             std::pair{CheckSpalteErgebnis, aWerte.SpalteErgebnis},
                             std::pair{CheckZwischenablage, aWerte.Zwischenablage}}) {
            // A record with SpalteZuhoerer and SpalteErgebnis both true shows both ticked;
            // unblocked, the second tick would clear the first.
            const QSignalBlocker sperre(c);
            c->setChecked(an);
        }
    }
    GruppeTexte->Anzeigen(aWerte.Texte);
}

void TFormPruefungsplanSchuelerEinst::VorgabenAnzeigen() {
    // Only shown; Speichern writes it if "&Ok" follows.
    tRecPsEinstellungen werte;
    PsEinstellungenVorgabe(werte);
    PsEinstellungenAnzeigen(werte);
}

void TFormPruefungsplanSchuelerEinst::Anzeigen() {
    // Reads into the variant's shared record, so after "&Ok" it holds what was just written.
    tRecPsEinstellungen& werte = PsEinstellungen(m_variante);
    PsEinstellungenLesen(m_ini, m_variante, werte);
    PsEinstellungenAnzeigen(werte);
}

void TFormPruefungsplanSchuelerEinst::Speichern() {
    // A fresh record, so each field not set here keeps its constructed value: Name ticked, or no
    // button ticked, leaves Sort untouched, and variant 1 leaves the column fields as constructed.
    tRecPsEinstellungen werte;
    // RadioRaum is null in variant 1, hence the check before isChecked.
    if (RadioRaum && RadioRaum->isChecked())
        werte.Sort = 4;
    else if (RadioBeginn->isChecked())
        werte.Sort = 3;
    else if (RadioFach->isChecked())
        werte.Sort = 2;
    else if (RadioKlasse->isChecked())
        werte.Sort = 1;
    if (m_variante == 2) {
        werte.SpalteZuhoerer = CheckSpalteZuhoerer->isChecked();
        werte.OhneZuhoererNein = CheckOhneZuhoererNein->isChecked();
        werte.SpalteErgebnis = CheckSpalteErgebnis->isChecked();
        werte.Zwischenablage = CheckZwischenablage->isChecked();
    }
    GruppeTexte->Uebernehmen(werte.Texte);
    PsEinstellungenSchreiben(m_ini, m_variante, werte);
}

TFormPruefungsplanLehrerEinst::TFormPruefungsplanLehrerEinst(TMemIniFile& aIni, int aVariante, QWidget* parent)
    : TFormPruefungsplanListeEinst(aIni,
                                   aVariante == 2 ? QStringLiteral("Prüfungsplan Lehrerliste (Variante 2)")
                                                  : QStringLiteral("Prüfungsplan Lehrerliste (Variante 1)"),
                                   aVariante == 2 ? "FormPruefungsplanLehrerV2Einst" : "FormPruefungsplanLehrerEinst",
                                   parent),
      m_variante(aVariante == 2 ? 2 : 1) {
    CheckEineSeite = Benannt(new QCheckBox(QStringLiteral("eine Seite pro Lehrer"), GroupAllgemein), "CheckEineSeite");
    m_allgemein->addWidget(CheckEineSeite);
    Fertigstellen();
}

void TFormPruefungsplanLehrerEinst::PlEinstellungenAnzeigen(const tRecPlEinstellungen& aWerte) {
    CheckEineSeite->setChecked(aWerte.EineSeite);
    GruppeTexte->Anzeigen(aWerte.Texte);
}

void TFormPruefungsplanLehrerEinst::VorgabenAnzeigen() {
    tRecPlEinstellungen werte;
    PlEinstellungenVorgabe(werte);
    PlEinstellungenAnzeigen(werte);
}

void TFormPruefungsplanLehrerEinst::Anzeigen() {
    tRecPlEinstellungen& werte = PlEinstellungen(m_variante);
    PlEinstellungenLesen(m_ini, m_variante, werte);
    PlEinstellungenAnzeigen(werte);
}

void TFormPruefungsplanLehrerEinst::Speichern() {
    // Only EineSeite and the texts come from the controls.
    tRecPlEinstellungen werte;
    werte.EineSeite = CheckEineSeite->isChecked();
    GruppeTexte->Uebernehmen(werte.Texte);
    PlEinstellungenSchreiben(m_ini, m_variante, werte);
}

bool PruefungsplanSchuelerEinstZeigen(TMemIniFile& aIni, int aVariante) {
    // Any variant other than 2 gets the variant 1 dialog.
    if (aVariante == 2) {
        TFormPruefungsplanSchuelerV2Einst dialog(aIni);
        // The dialog lives on the stack for this call; Ok's accept, after storing and reading
        // back, gives Accepted.
        return FensterAusfuehren(dialog) == QDialog::Accepted;
    }
    TFormPruefungsplanSchuelerEinst dialog(aIni);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

bool PruefungsplanLehrerEinstZeigen(TMemIniFile& aIni, int aVariante) {
    if (aVariante == 2) {
        TFormPruefungsplanLehrerV2Einst dialog(aIni);
        return FensterAusfuehren(dialog) == QDialog::Accepted;
    }
    TFormPruefungsplanLehrerEinst dialog(aIni);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

} // namespace drucklisten
