// The menu, the tool bar and the commands of the blocking window.
#include "blocking/ui/blocking_window.h"

#include "blocking/blocking_checks.h"
#include "blocking/blocking_display.h"
#include "blocking/engine_edits.h"
#include "blocking/engine_loading.h"
#include "blocking/engine_lookups.h"
#include "blocking/ui/allocation_info_window.h"
#include "blocking/ui/blocking_statistics_window.h"
#include "blocking/ui/course_automatic_window.h"
#include "blocking/ui/course_filling_window.h"
#include "blocking/ui/possible_assignments_window.h"
#include "blocking/ui/student_automatic_window.h"
#include "blocking/ui/student_sets_window.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/year_group_close.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/paths.h"
#include "foundation/ui/action_seam.h"
#include "foundation/ui/se_grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Line-break pair placed between the parts of the multi-line messages in Sicherungskopie and
// KursFuellen.
const QString Umbruch = QStringLiteral("\n\r");

// True only when the user answers OK; Cancel and closing the dialog both count as a refusal.
bool Bestaetigt(const QString& frage) {
    return MessageDlg(frage, MessageKind::Confirmation, mbOKCancel) == mrOk;
}

} // namespace

namespace {

// One entry of a menu or tool bar: object name, caption, tool tip (tool bar only), command.
struct TBlockungAktion {
    const char* Name;
    const char* Text;
    std::function<void()> Befehl;
    // Left null for menu entries, so those actions get no tool tip.
    const char* Hinweis = nullptr;
};

// The action is parented to aZiel, which owns and shows it. The command is connected with aKontext
// as context, so the connection ends when that object is destroyed.
QAction* BlockungAktionAnlegen(QObject* aKontext, QWidget* aZiel, const TBlockungAktion& aEintrag) {
    auto* a = new QAction(QString::fromUtf8(aEintrag.Text), aZiel);
    a->setObjectName(QString::fromUtf8(aEintrag.Name));
    if (aEintrag.Hinweis)
        a->setToolTip(QString::fromUtf8(aEintrag.Hinweis));
    QObject::connect(a, &QAction::triggered, aKontext, aEintrag.Befehl);
    aZiel->addAction(a);
    return a;
}

// Returns the actions in the order of the list. MenuAnsichtAufbauen and WerkzeugleistenAufbauen
// depend on that order.
QList<QAction*> BlockungAktionenAnlegen(QObject* aKontext, QWidget* aZiel,
                                        std::initializer_list<TBlockungAktion> aEintraege) {
    QList<QAction*> aktionen;
    for (const TBlockungAktion& eintrag : aEintraege)
        aktionen.append(BlockungAktionAnlegen(aKontext, aZiel, eintrag));
    return aktionen;
}

// Does nothing when no help hook is installed.
void HilfeAufrufen(int aKontext) {
    if (HilfeZeigenHook)
        HilfeZeigenHook(aKontext);
}

} // namespace

// The view menu has to be built before the tool bars, because the S/K/F buttons trigger its three
// switches. Menus are added to MainMenu1 in call order, which sets their order in the menu bar.
void TManuelleBlockungDlg::MenuAufbauen() {
    MenuDateiAufbauen();
    MenuBearbeitenAufbauen();
    const QList<QAction*> ansicht = MenuAnsichtAufbauen();
    BlockungAktionenAnlegen(this, MainMenu1->addMenu(QStringLiteral("A&utomatik")),
                            {{"MenuKurseAufteilen", "Kurse aufteilen", [this] { AutomatikUebernehmen(0); }},
                             {"MenuSchuelerAufteilen", "&Schüler aufteilen", [this] { SchuelerAufteilen(); }}});
    BlockungAktionenAnlegen(this, MainMenu1->addMenu(QStringLiteral("&Einstellungen")),
                            {{"MenuEinstellungen", "&Allgemein", [this] { EinstellungenAendern(); }}});
    MenuHilfsmittelAufbauen();
    MenuDruckenAufbauen();
    BlockungAktionenAnlegen(this, MainMenu1->addMenu(QStringLiteral("&?")),
                            {{"MenuInhalt", "&Inhalt", [] { HilfeAufrufen(100006001); }},
                             {"MenuHilfeBenutzen", "&Hilfe benutzen", [] { HilfeAufrufen(0); }}});
    WerkzeugleistenAufbauen(ansicht);
    // The popup of the rail grids.
    BlockungAktionenAnlegen(this, PopupMenu1,
                            {{"MenuStundenAendern", "&Stunden ändern", [this] { StundenAendern(); }},
                             {"MenuZeileLoeschen", "&Zeile löschen", [this] { ZeileLoeschen(); }}});
}

// Exit goes through reject(), so closing from the menu and from the tool bar takes the same path
// as other closes of the dialog.
void TManuelleBlockungDlg::MenuDateiAufbauen() {
    BlockungAktionenAnlegen(this, MainMenu1->addMenu(QStringLiteral("&Datei")),
                            {{"MenuZwischenspeichern", "&Zwischenspeichern", [this] { Zwischenspeichern(); }},
                             {"MenuSicherungskopie", "&Sicherungskopie", [this] { Sicherungskopie(); }},
                             {"MenuBeenden", "&Beenden", [this] { reject(); }}});
}

void TManuelleBlockungDlg::MenuBearbeitenAufbauen() {
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    BlockungAktionenAnlegen(this, bearbeiten->addMenu(QStringLiteral("&Schülerzuordnung verwerfen")),
                            {{"MenuSchuelerAlle", "&Alle Kurse",
                              [this] {
                                  Verwerfen(QStringLiteral("Schülerzuordnung für alle Kurse wirklich verwerfen?"),
                                            [] { ZuteilungenLoeschen(4, 0); });
                              }},
                             {"MenuSchuelerAuswahl", "&Kursauswahl...",
                              [this] {
                                  KurseSchuelerEntfernenAuswahl();
                                  Aktualisieren(1);
                              }},
                             {"MenuSchuelerSchiene", "Aktuelle &Schiene",
                              [this] {
                                  // The rail is read when the entry is chosen, so the question and
                                  // the deletion use the same rail even if AktSchiene changes
                                  // while the dialog is open.
                                  const int s = AktSchiene;
                                  Verwerfen(
                                      QStringLiteral("Schülerzuordnung für Schiene %1 wirklich verwerfen?").arg(s),
                                      [s] { ZuteilungenLoeschen(0, s); });
                              }},
                             {"MenuSchuelerKurs", "A&ktueller Kurs", [this] {
                                  // A result of 0 or less means no course column is current. The
                                  // entry then does nothing and asks nothing.
                                  const int k = AktuelleKursspalte();
                                  if (k > 0)
                                      Verwerfen(QStringLiteral("Schülerzuordnung für Kurs ") + KursKurzform(k) +
                                                    QStringLiteral(" wirklich verwerfen?"),
                                                [k] { ZuteilungenLoeschen(1, k); });
                              }}});
    // Unlike the student submenu, the whole-course and current-rail entries here clear rails as
    // well, after the same ZuteilungenLoeschen call.
    BlockungAktionenAnlegen(this, bearbeiten->addMenu(QStringLiteral("&Kurszuordnung verwerfen")),
                            {{"MenuKurseAlle", "&Alle Kurse",
                              [this] {
                                  Verwerfen(QStringLiteral("Kurszuordnung für alle Kurse wirklich verwerfen?"), [] {
                                      ZuteilungenLoeschen(4, 0);
                                      SchienenLoeschen(4, 0);
                                  });
                              }},
                             {"MenuKurseAuswahl", "&Kursauswahl...",
                              [this] {
                                  KurseEntfernenAuswahl();
                                  Aktualisieren(1);
                              }},
                             {"MenuKurseSchiene", "Aktuelle &Schiene",
                              [this] {
                                  const int s = AktSchiene;
                                  Verwerfen(QStringLiteral("Kurszuordnung für Schiene %1 wirklich verwerfen?").arg(s),
                                            [s] {
                                                ZuteilungenLoeschen(0, s);
                                                SchienenLoeschen(0, s);
                                            });
                              }},
                             {"MenuSchienenAuswahl", "Schienenauswahl...", [this] {
                                  // The selection entries ask no question of their own and always
                                  // refresh afterwards.
                                  SchienenLeerenAuswahl();
                                  Aktualisieren(1);
                              }}});
    BlockungAktionenAnlegen(this, bearbeiten,
                            {{"MenuKursFuellen", "K&urs füllen", [this] { KursFuellen(); }},
                             {"MenuKursFuellenAnzeigen", "Kurs füllen anzeigen", [this] { KursFuellenAnzeigen(); }}});
}

// Returns the three panel switches (rails, courses, choices) for the tool bar.
QList<QAction*> TManuelleBlockungDlg::MenuAnsichtAufbauen() {
    QMenu* ansicht = MainMenu1->addMenu(QStringLiteral("&Ansicht"));
    // The three switches get empty commands here; their real handler is connected in the loop
    // below. Triggering one therefore runs both connections, and the empty one does nothing.
    const QList<QAction*> schalter = BlockungAktionenAnlegen(this, ansicht,
                                                             {{"MenuAnsichtSchienen", "&Schienen", [] {}},
                                                              {"MenuAnsichtKurse", "&Kurse", [] {}},
                                                              {"MenuAnsichtFachwahl", "&Fachwahl", [] {}}});
    // Same order as the list above: switch i toggles panels[i]. The switch list has three entries
    // to match the three panels.
    QWidget* const panels[] = {PanelSchienen, PanelKurse, PanelFachwahl};
    for (int i = 0; i < schalter.size(); ++i) {
        QAction* a = schalter.at(i);
        QWidget* panel = panels[i];
        a->setCheckable(true);
        a->setChecked(true);
        // The action and panel are captured per switch, so one slot serves all three.
        connect(a, &QAction::triggered, this, [this, a, panel] { AnsichtUmschalten(panel, a); });
    }
    ansicht->addSeparator();
    const QList<QAction*> seiten =
        BlockungAktionenAnlegen(this, ansicht,
                                {{"MenuSeiteSchienen", "S&chüler in Schienen", [this] { SeiteZeigen(0); }},
                                 {"MenuSeiteKurse", "Sc&hüler in Kursen", [this] { SeiteZeigen(1); }}});
    // The two page entries are not in an action group. SeiteZeigen keeps their check marks
    // exclusive by hand, and the first page starts checked.
    for (QAction* seite : seiten)
        seite->setCheckable(true);
    seiten.first()->setChecked(true);
    return schalter;
}

void TManuelleBlockungDlg::MenuHilfsmittelAufbauen() {
    BlockungAktionenAnlegen(
        this, MainMenu1->addMenu(QStringLiteral("H&ilfsmittel")),
        {{"MenuInfoKurszuteilung", "&Informationen zur Kurszuteilung", [] { KurszuteilungInfoZeigen(); }},
         {"MenuKurszuteilungPruefen", "&Kurszuteilung prüfen", [] { KurszuteilungPruefen(); }},
         {"MenuSchuelerzuteilungPruefen", "&Schülerzuteilung prüfen", [] { SchuelerzuteilungPruefen(true); }},
         {"MenuStatistik", "S&tatistik", [] { BlockungStatistikZeigen(0); }},
         {"MenuSchuelermengen", "Schüler&mengen bilden", [] { SchuelermengenBilden(); }},
         {"MenuFachwahlAufteilen", "&Fachwahl aufteilen", [this] { FachwahlAufteilen(); }}});
}

void TManuelleBlockungDlg::MenuDruckenAufbauen() {
    QMenu* drucken = MainMenu1->addMenu(QStringLiteral("D&rucken"));
    BlockungAktionAnlegen(this, drucken, {"MenuDruckUebersicht", "Übersicht aller Listen und Formulare", [this] {
                                              Drucken(QString(), false);
                                          }});
    // Pairs of caption and list name passed to Drucken. Captions and names differ only where a
    // mnemonic is added or the name is longer.
    const std::pair<const char*, const char*> listen[] = {
        {"Schülerliste Schienen", "Schülerliste Schienen"},
        {"&Schienenbelegung", "Schienenbelegung"},
        {"&Kollisionsmatrix", "Kollisionsmatrix"},
        {"&Fachstatistik", "Fachwahlstatistik"},
        {"Schülerliste Kursstundenverteilung", "Schülerliste Kursstundenverteilung"}};
    int nr = 0;
    for (const auto& [text, name] : listen) {
        const QString liste = QString::fromUtf8(name);
        // Object names run MenuDruck1 to MenuDruck5 in list order. The byte array must live until
        // the action is created, which happens within this iteration.
        const QByteArray objektName = QStringLiteral("MenuDruck%1").arg(++nr).toUtf8();
        BlockungAktionAnlegen(this, drucken, {objektName.constData(), text, [this, liste] { Drucken(liste, true); }});
    }
    // Called after all six entries exist, so drucken->actions() covers the overview as well as the
    // five lists.
    AktionenAnHookBinden(this, drucken->actions(), DrucklisteAufrufenVorhanden());
}

void TManuelleBlockungDlg::WerkzeugleistenAufbauen(const QList<QAction*>& aAnsicht) {
    // aAnsicht must hold at least three actions in the order rails, courses, choices, as
    // MenuAnsichtAufbauen returns them; at() does not accept a shorter list.
    QAction* schienen = aAnsicht.at(0);
    QAction* kurse = aAnsicht.at(1);
    QAction* fachwahl = aAnsicht.at(2);
    BlockungAktionenAnlegen(
        this, ToolBar1,
        {{"ButtonZwischenspeichern", "Zwischenspeichern", [this] { Zwischenspeichern(); }, "Zwischenspeichern"},
         {"ButtonSpeichernUnter", "Speichern unter...", [this] { Sicherungskopie(); }, "Speichern unter..."},
         {"ButtonBeenden", "Beenden", [this] { reject(); }, "Anwendung beenden"},
         {"ButtonSchienen", "S", [schienen] { schienen->trigger(); }, "Schienen anzeigen"},
         {"ButtonKurse", "K", [kurse] { kurse->trigger(); }, "Kurse anzeigen"},
         {"ButtonFachwahl", "F", [fachwahl] { fachwahl->trigger(); }, "Fachwahl anzeigen"},
         {"ButtonSeiteSchienen", "SS", [this] { SeiteZeigen(0); }, "Schüler in Schienen anzeigen"},
         {"ButtonSeiteKurse", "SK", [this] { SeiteZeigen(1); }, "Schüler in Kursen anzeigen"},
         {"ButtonKurseAufteilen", "AK", [this] { AutomatikUebernehmen(0); }, "Automatik - Kurse aufteilen"},
         {"ButtonSchuelerAufteilen", "AS", [this] { SchuelerAufteilen(); }, "Automatik - Schüler aufteilen"}});

    // Button 0 passes 100 rather than 0 to AutomatikUebernehmen, unlike the numbered buttons,
    // which pass their own number.
    BlockungAktionAnlegen(
        this, ToolBar2,
        {"ButtonVerteilung0", "0", [this] { AutomatikUebernehmen(100); }, "Verteilung vor Automatiklauf übernehmen"});
    // One button per distribution. If MaxVerteilungen were 3, ToolBar2 would show 0, 1, 2, 3 with
    // object names ButtonVerteilung0 to ButtonVerteilung3.
    for (int n = 1; n <= MaxVerteilungen; ++n) {
        const QByteArray name = QStringLiteral("ButtonVerteilung%1").arg(n).toUtf8();
        const QByteArray text = QByteArray::number(n);
        BlockungAktionAnlegen(this, ToolBar2,
                              {name.constData(), text.constData(), [this, n] { AutomatikUebernehmen(n); },
                               "Automatikverteilung übernehmen"});
    }
    BlockungAktionenAnlegen(
        this, ToolBar2,
        {{"ButtonZwischenstand", "Z", [this] { ZwischenstandLaden(); }, "letzte Zwischenspeicherung aufrufen"},
         {"ButtonAufteilbarkeit", "P",
          [] {
              // The course check runs before the student check without a refresh in between; the
              // student check gets false here but true from the menu.
              KurszuteilungPruefen();
              SchuelerzuteilungPruefen(false);
          },
          "Aufteilbarkeit aller Schüler prüfen"},
         {"ButtonAufteilbarkeitMerkmale", "PM",
          [] {
              AufteilbarkeitMitMerkmalenPruefen();
              SchuelerzuteilungPruefen(false);
          },
          "Aufteilbarkeit aller Schüler unter Berücksichtigung der Kursmerkmale prüfen"},
         {"ButtonKursliste", "KL",
          [this] {
              const int k = AktuelleKursspalte();
              // The course column's header cell (row 0) is passed on as the course's text.
              if (k > 0)
                  BlockungStatistikZeigen(2, GridKurse->Cells(k, 0));
          },
          "Kursliste anzeigen"},
         {"ButtonAufteilungen", "MA", [this] { FachwahlAufteilen(); }, "mögliche Aufteilungen"}});
}

// Recomputes before redrawing, so the grids show the new state. Commands that change data pass 1;
// the settings change passes 0 for a full redraw with titles.
void TManuelleBlockungDlg::Aktualisieren(int art) {
    BlockungNeuBerechnen();
    BlockungAnzeigeAktualisieren(art);
}

void TManuelleBlockungDlg::Verwerfen(const QString& frage, const std::function<void()>& aenderung) {
    if (!Bestaetigt(frage))
        return;
    // Lets pending events, such as the repaint after the closed question, run before a possibly
    // long change.
    QCoreApplication::processEvents();
    aenderung();
    Aktualisieren(1);
}

void TManuelleBlockungDlg::Zwischenspeichern() {
    if (Bestaetigt(QStringLiteral("Daten zwischenspeichern?")))
        BlockungUebernehmen();
}

void TManuelleBlockungDlg::Sicherungskopie() {
    // Without the password nothing is asked or written.
    if (!JahrgangPasswortAbfragen(JahrgangKontext(), false))
        return;
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Sicherungskopie erzeugen");
    anfrage.folder = PfadJahrgaenge;
    // The proposed name keeps the current file's complete base name: Q1.dat becomes Q1.jx7.
    anfrage.fileName = QFileInfo(AktJahrgangDatei).completeBaseName() + QStringLiteral(".jx7");
    anfrage.filters = {QStringLiteral("Sicherungsdatei Selvaro (*.jx7)")};
    anfrage.defaultSuffix = QStringLiteral("jx7");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    // When the chosen file names a user other than the current one, the error is shown and nothing
    // is stored or written.
    const QString anwender = LoginJahrgangLesen(2, datei);
    if (!anwender.isEmpty() && anwender != WindowsBenutzer) {
        MessageDlg(QStringLiteral("Jahrgangsdatei ") + Umbruch + Umbruch + datei + Umbruch + Umbruch +
                       QStringLiteral("wird gegenwärtig von Anwender") + Umbruch + Umbruch + anwender + Umbruch +
                       Umbruch + QStringLiteral("benutzt."),
                   MessageKind::Error, mbOK);
        return;
    }
    QCoreApplication::processEvents();
    // The current distribution is taken over first, so the backup file holds what is on screen.
    BlockungUebernehmen();
    JahrgangsdateiSchreiben(JahrgangKontext(), datei, JahrgangPasswort);
}

bool TManuelleBlockungDlg::SchliessenErlaubt() {
    // The distribution as read or written back last: nothing to store, nothing to ask.
    if (Blockung->Verteilung == Blockung->Zwischenstand)
        return true;
    // Yes stores and closes, No closes without storing, and any other answer keeps the window
    // open.
    const int antwort = FensterAenderungenFrage(QStringLiteral("Daten speichern?"));
    if (antwort == mrYes) {
        BlockungUebernehmen();
        return true;
    }
    return antwort == mrNo;
}

void TManuelleBlockungDlg::KursFuellen() {
    QString klasse;
    // The class is asked for before the course column is checked. With no column chosen, the input
    // is simply dropped.
    if (!DialogFacility::instance().input(QStringLiteral("Kurs füllen"), QStringLiteral("Klasse:"), klasse))
        return;
    const int k = AktuelleKursspalte();
    if (k == 0)
        return;
    if (MessageDlg(QStringLiteral("Kurs ") + KursKurzform(k) +
                       QStringLiteral(" wird mit allen Schülern der Fachwahl ") + QStringLiteral("gefüllt.") + Umbruch +
                       QStringLiteral("Dabei werden Schienenkollisionen berücksichtigt."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    int anzahl = 0;
    // anzahl is filled by KursAuffuellen and reported only after the refresh.
    KursAuffuellen(k, klasse, anzahl);
    Aktualisieren(1);
    MessageDlg(QStringLiteral("Es wurden %1 Schüler zugeteilt.").arg(anzahl), MessageKind::Information, mbOK);
}

void TManuelleBlockungDlg::KursFuellenAnzeigen() {
    const int k = AktuelleKursspalte();
    if (k > 0 && KursFuellenZeigen(k))
        Aktualisieren(1);
}

void TManuelleBlockungDlg::AnsichtUmschalten(QWidget* panel, QAction* aktion) {
    // isVisibleTo(this) judges visibility relative to the dialog, so toggling works the same while
    // the dialog itself is hidden. The check mark is then read back from the panel rather than
    // trusted from the trigger.
    panel->setVisible(!panel->isVisibleTo(this));
    aktion->setChecked(panel->isVisibleTo(this));
    // The rail height depends on which panels are visible, because SchienenGridHoeheSetzen takes
    // the rail group out of the other parts' height only when PanelSchienen is shown.
    SchienenGridHoeheSetzen();
}

void TManuelleBlockungDlg::SeiteZeigen(int seite) {
    TSeGrid* anderes = seite == 0 ? GridScKurse : GridScSchienen;
    TSeGrid* gezeigt = seite == 0 ? GridScSchienen : GridScKurse;
    Notebook->setCurrentIndex(seite);
    Aktion(QStringLiteral("MenuSeiteSchienen"))->setChecked(seite == 0);
    Aktion(QStringLiteral("MenuSeiteKurse"))->setChecked(seite == 1);
    // Both student grids have one row per student, so copying the top row keeps the same students
    // at the top after switching pages.
    gezeigt->SetTopRow(anderes->TopRow());
}

void TManuelleBlockungDlg::AutomatikUebernehmen(int n) {
    KursautomatikStarten(n);
    Aktualisieren(1);
}

void TManuelleBlockungDlg::SchuelerAufteilen() {
    // When the automatic run is declined or fails, nothing is refreshed and no statistics are
    // shown.
    if (!SchuelerautomatikStarten())
        return;
    Aktualisieren(1);
    BlockungStatistikZeigen(3);
}

void TManuelleBlockungDlg::ZwischenstandLaden() {
    if (MessageDlg(QStringLiteral("Alle Änderungen seit dem letzten Zwischenspeichern werden  verworfen."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    BlockungZwischenstandLaden();
    Aktualisieren(1);
}

void TManuelleBlockungDlg::EinstellungenAendern() {
    // A missing hook and a hook returning false are both treated as cancelled, and no setting is
    // reread.
    if (!EinstellungenBearbeitenHook || !EinstellungenBearbeitenHook(SeiteKursblockung))
        return;
    EinstellungenLesen();
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = JahrgangEinstellungen.BlockungAnzeigeSchienen;
    e.BlockungAnzeigeKurseProSchiene = JahrgangEinstellungen.BlockungAnzeigeKurseProSchiene;
    e.BlockungPruefenAufteilung = JahrgangEinstellungen.BlockungPruefenAufteilung != 0;
    // The settings must reach Blockung before the two layout calls, since SchienenGridHoeheSetzen
    // reads BlockungAnzeigeKurseProSchiene from it.
    BlockungEinstellungenUebernehmen(e);
    SchienenbereichSetzen();
    SchienenGridHoeheSetzen();
    // Art 0 also redraws titles and header columns, which the new rail count can change.
    Aktualisieren(0);
}

void TManuelleBlockungDlg::FachwahlAufteilen() {
    if (MoeglicheAufteilungenZeigen(AktSchueler))
        Aktualisieren(1);
}

// Single lists (fragen true) first ask to store and print nothing on Cancel. The overview passes
// an empty name and stores nothing.
void TManuelleBlockungDlg::Drucken(const QString& name, bool fragen) {
    if (fragen) {
        if (!Bestaetigt(QStringLiteral("Daten zwischenspeichern?")))
            return;
        BlockungUebernehmen();
    }
    DrucklisteAufrufen(name);
    QCoreApplication::processEvents();
}
