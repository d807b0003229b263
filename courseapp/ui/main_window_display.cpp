// What the main window shows: title, status bar, school data, version, notes, the
// two view switches, the style choice and the timers.
#include "courseapp/ui/main_window.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/version_info.h"
#include "courseapp/core/window_memory.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/files/basic_data.h"
#include "foundation/net/update_info_check.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/users/user_session.h"
#include "foundation/view/display_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Only the Window role of the panel's palette is replaced with the converted colour. All other
// roles keep their values.
void FarbeSetzen(QWidget* aPanel, TColor aFarbe) {
    QPalette palette = aPanel->palette();
    palette.setColor(QPalette::Window, ZuQColor(aFarbe));
    aPanel->setPalette(palette);
}

} // namespace

void THauptForm::AnzeigeAktualisieren() {
    // The title joins the program name, Version and the current file's bare name. The user name is
    // added if one is set, and "(nur Lesen)" when JahrgangRecht is 1. Example: user "x" with
    // read-only rights gives "... - datei.jx7 - Benutzer: x (nur Lesen)".
    QString titel = QStringLiteral("Taveno Quorvant - Selvaro / Prüfungsplanung ") + Version + QStringLiteral(" - ") +
                    QFileInfo(AktJahrgangDatei).fileName();
    if (!Benutzersitzung.FUserName.isEmpty())
        titel += QStringLiteral(" - Benutzer: ") + Benutzersitzung.FUserName;
    if (JahrgangRecht == 1)
        titel += QStringLiteral(" (nur Lesen)");
    setWindowTitle(titel);
    LabelVersion->setText(QStringLiteral("Version ") + Version);
    PanelBundesland->setText(QStringLiteral("    ") + BundeslandName(Grunddaten.Bundesland));
    PanelJahrgang->setText(QStringLiteral("   Klassenstufe ") + QString::number(JahrgangEinstellungen.Jahrgang));
    SchuldatenAnzeigen();
    // Both colour panels take the year-group colour, and JahrgangFarbeSpeichern then stores it.
    FarbeSetzen(PanelFarbeOben, JahrgangEinstellungen.FarbeJahrgang);
    FarbeSetzen(PanelFarbeUnten, JahrgangEinstellungen.FarbeJahrgang);
    JahrgangFarbeSpeichern();
}

void THauptForm::SchuldatenAnzeigen() {
    // The counts stay 0 when the file objects are null, so the labels then show 0, 0 and 0.
    int schueler = 0;
    int kurse = 0;
    int stunden = 0;
    if (SchuelerDatei)
        SchuelerDatei->EinlesenSchuelerzahl(schueler);
    if (KurseDatei)
        KurseDatei->BestimmeKurszahlen(kurse, stunden);
    LabelGesamtschuelerzahl->setText(QString::number(schueler));
    LabelKurszahl->setText(QString::number(kurse));
    LabelKursstundenzahl->setText(QString::number(stunden));
}

void THauptForm::VersionsanzeigeAktualisieren() {
    LabelVersion->setText(QStringLiteral("Version ") + Version);
    // The hint label is hidden first. It is shown again only when UpdateVerfuegbar returns true
    // for the running build and the build read for the state in Grunddaten.
    LabelVersionNeu->hide();
    const TUpdateInfo info = UpdateInfoLesen(Grunddaten.Bundesland);
    if (!UpdateVerfuegbar(VersionBuild, info.Build))
        return;
    LabelVersionNeu->setText(QStringLiteral("(Version ") + info.Version + QStringLiteral(" verfügbar)"));
    LabelFarbeSetzen(LabelVersionNeu, StilRot(this));
    LabelVersionNeu->show();
}

void THauptForm::TimerUpdateLesenTimer() {
    // On each tick the timer checks whether the version information has loaded. Once it has, the
    // timer stops itself and updates the version display a single time.
    if (!VersionsInfoGeladen)
        return;
    TimerUpdateLesen->stop();
    VersionsanzeigeAktualisieren();
}

void THauptForm::AutosicherungEinstellen() {
    // Auto-save is on only when it is enabled and the minute count is positive.
    const bool an = JahrgangEinstellungen.AutoSicher && JahrgangEinstellungen.AutoSicherMinuten > 0;
    // The timer is stopped first, so an old interval never keeps running after the settings
    // change.
    Timer1->stop();
    if (!an)
        return;
    // Minutes are converted to milliseconds: for example, 5 minutes gives 300000.
    Timer1->setInterval(JahrgangEinstellungen.AutoSicherMinuten * 60000);
    Timer1->start();
}

void THauptForm::MerkenAnzeigeLesen() {
    const TAnzeigeMerken m = AnzeigeMerkenLesen();
    // The two view switches take their remembered states. MerkenAnzeigeSchreiben stores them back
    // in the same order: blocking first, then examinations.
    CheckBoxKursblockung->setChecked(m.Kursblockung);
    CheckBoxPruefungsplanung->setChecked(m.Pruefungsplanung);
}

void THauptForm::MerkenAnzeigeSchreiben() {
    AnzeigeMerkenSchreiben({CheckBoxKursblockung->isChecked(), CheckBoxPruefungsplanung->isChecked()});
}

// The two view switches show or hide the menu items and tree rows of course blocking
// and of the examinations; the rows go by their absolute index, a hidden group
// taking its rows with it.
void THauptForm::AnsichtUmschalten() {
    // The blocking state is kept in the member as well as in the local copy used below.
    AnsichtKursblockung = CheckBoxKursblockung->isChecked();
    const bool blockung = AnsichtKursblockung;
    const bool pruefung = CheckBoxPruefungsplanung->isChecked();
    for (const char* name :
         {"MenuSchuelerStundenplan", "TrennerKurse", "MenuKurse", "MenuKurseBlocken", "MenuEinstellungen1"})
        Aktion(QString::fromLatin1(name))->setVisible(blockung);
    // This group includes MenuKlassen and its separator, so classes appear only with the
    // examination view.
    for (const char* name :
         {"MenuKlassen", "TrennerKlassen", "MenuBlfSchriftlich", "MenuBlfMuendlich", "MenuBlfPlanung",
          "TrennerPruefungen", "MenuSchriftlich", "MenuMuendlich", "MenuPlanung", "MenuEinstellungen2"})
        Aktion(QString::fromLatin1(name))->setVisible(pruefung);
    // Tree rows are found by their absolute number. A number with no matching row is skipped.
    const auto zeilen = [this](std::initializer_list<int> nummern, bool sichtbar) {
        for (int nr : nummern) {
            if (QTreeWidgetItem* zeile = BaumKnotenSuchen(nr))
                zeile->setHidden(!sichtbar);
        }
    };
    zeilen({8, 9, 10, 11}, blockung);
    zeilen({4, 5, 12, 13, 14, 16, 17, 18}, pruefung);
    for (QLabel* l : {LabelKurszahlTitel, LabelKurszahl, LabelKursstundenzahlTitel, LabelKursstundenzahl})
        l->setVisible(blockung);
    // This import item is shown only when Grunddaten.Bundesland is 13, regardless of the two
    // switches.
    Aktion(QStringLiteral("MenuImportSax"))->setVisible(Grunddaten.Bundesland == 13);
    // The row height is adjusted after rows have been shown or hidden.
    BaumZeilenhoeheAnpassen();
}

void THauptForm::NotizenAnzeigen() {
    // The lock covers setPlainText, whose textChanged signal would otherwise make NotizenGeaendert
    // copy the loaded text back into JahrgangNotizen.
    m_notizenSperre = true;
    MemoNotizen->setPlainText(JahrgangNotizen);
    m_notizenSperre = false;
    // The notes become read-only whenever IstNurLesen(false) returns true.
    MemoNotizen->setReadOnly(IstNurLesen(false));
}

void THauptForm::NotizenGeaendert() {
    // While the lock is set, changes come from loading and are ignored.
    if (m_notizenSperre)
        return;
    JahrgangNotizen = MemoNotizen->toPlainText();
}

void THauptForm::StilGewaehlt(const QString& aStil) {
    // If StilAnwenden fails, nothing else changes. The style name is saved only when
    // DateiAnzeigeMo is not empty.
    if (!StilAnwenden(aStil))
        return;
    if (!DateiAnzeigeMo.isEmpty())
        StilNameSchreiben(DateiAnzeigeMo, aStil);
    FormStilAnpassen(this);
    BaumFarbenSetzen();
}
