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

const QString Umbruch = QStringLiteral("\n\r");

bool Bestaetigt(const QString& frage) {
    return MessageDlg(frage, MessageKind::Confirmation, mbOKCancel) == mrOk;
}

} // namespace

void TManuelleBlockungDlg::MenuAufbauen() {
    const auto aktion = [this](QMenu* menu, const QString& name, const QString& text, auto slot) {
        auto* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QToolBar* leiste = ToolBar1;
    const auto knopf = [this, &leiste](const QString& name, const QString& text, const QString& hinweis, auto slot) {
        auto* a = leiste->addAction(text);
        a->setObjectName(name);
        a->setToolTip(hinweis);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    aktion(datei, QStringLiteral("MenuZwischenspeichern"), QStringLiteral("&Zwischenspeichern"),
           [this] { Zwischenspeichern(); });
    aktion(datei, QStringLiteral("MenuSicherungskopie"), QStringLiteral("&Sicherungskopie"),
           [this] { Sicherungskopie(); });
    aktion(datei, QStringLiteral("MenuBeenden"), QStringLiteral("&Beenden"), [this] { reject(); });

    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    QMenu* schueler = bearbeiten->addMenu(QStringLiteral("&Schülerzuordnung verwerfen"));
    aktion(schueler, QStringLiteral("MenuSchuelerAlle"), QStringLiteral("&Alle Kurse"), [this] {
        Verwerfen(QStringLiteral("Schülerzuordnung für alle Kurse wirklich verwerfen?"),
                  [] { ZuteilungenLoeschen(4, 0); });
    });
    aktion(schueler, QStringLiteral("MenuSchuelerAuswahl"), QStringLiteral("&Kursauswahl..."), [this] {
        KurseSchuelerEntfernenAuswahl();
        Aktualisieren(1);
    });
    aktion(schueler, QStringLiteral("MenuSchuelerSchiene"), QStringLiteral("Aktuelle &Schiene"), [this] {
        const int s = AktSchiene;
        Verwerfen(QStringLiteral("Schülerzuordnung für Schiene %1 wirklich verwerfen?").arg(s),
                  [s] { ZuteilungenLoeschen(0, s); });
    });
    aktion(schueler, QStringLiteral("MenuSchuelerKurs"), QStringLiteral("A&ktueller Kurs"), [this] {
        const int k = AktuelleKursspalte();
        if (k > 0)
            Verwerfen(QStringLiteral("Schülerzuordnung für Kurs ") + KursKurzform(k) +
                          QStringLiteral(" wirklich verwerfen?"),
                      [k] { ZuteilungenLoeschen(1, k); });
    });
    QMenu* kurse = bearbeiten->addMenu(QStringLiteral("&Kurszuordnung verwerfen"));
    aktion(kurse, QStringLiteral("MenuKurseAlle"), QStringLiteral("&Alle Kurse"), [this] {
        Verwerfen(QStringLiteral("Kurszuordnung für alle Kurse wirklich verwerfen?"), [] {
            ZuteilungenLoeschen(4, 0);
            SchienenLoeschen(4, 0);
        });
    });
    aktion(kurse, QStringLiteral("MenuKurseAuswahl"), QStringLiteral("&Kursauswahl..."), [this] {
        KurseEntfernenAuswahl();
        Aktualisieren(1);
    });
    aktion(kurse, QStringLiteral("MenuKurseSchiene"), QStringLiteral("Aktuelle &Schiene"), [this] {
        const int s = AktSchiene;
        Verwerfen(QStringLiteral("Kurszuordnung für Schiene %1 wirklich verwerfen?").arg(s), [s] {
            ZuteilungenLoeschen(0, s);
            SchienenLoeschen(0, s);
        });
    });
    aktion(kurse, QStringLiteral("MenuSchienenAuswahl"), QStringLiteral("Schienenauswahl..."), [this] {
        SchienenLeerenAuswahl();
        Aktualisieren(1);
    });
    aktion(bearbeiten, QStringLiteral("MenuKursFuellen"), QStringLiteral("K&urs füllen"), [this] { KursFuellen(); });
    aktion(bearbeiten, QStringLiteral("MenuKursFuellenAnzeigen"), QStringLiteral("Kurs füllen anzeigen"),
           [this] { KursFuellenAnzeigen(); });

    QMenu* ansicht = MainMenu1->addMenu(QStringLiteral("&Ansicht"));
    QAction* schienen = aktion(ansicht, QStringLiteral("MenuAnsichtSchienen"), QStringLiteral("&Schienen"), [] {});
    QAction* kurseA = aktion(ansicht, QStringLiteral("MenuAnsichtKurse"), QStringLiteral("&Kurse"), [] {});
    QAction* fachwahl = aktion(ansicht, QStringLiteral("MenuAnsichtFachwahl"), QStringLiteral("&Fachwahl"), [] {});
    for (auto [a, panel] : {std::pair{schienen, PanelSchienen}, std::pair{kurseA, PanelKurse},
                            std::pair{fachwahl, PanelFachwahl}}) {
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, a, panel] { AnsichtUmschalten(panel, a); });
    }
    ansicht->addSeparator();
    QAction* seite0 = aktion(ansicht, QStringLiteral("MenuSeiteSchienen"), QStringLiteral("S&chüler in Schienen"),
                             [this] { SeiteZeigen(0); });
    QAction* seite1 = aktion(ansicht, QStringLiteral("MenuSeiteKurse"), QStringLiteral("Sc&hüler in Kursen"),
                             [this] { SeiteZeigen(1); });
    seite0->setCheckable(true);
    seite0->setChecked(true);
    seite1->setCheckable(true);

    QMenu* automatik = MainMenu1->addMenu(QStringLiteral("A&utomatik"));
    aktion(automatik, QStringLiteral("MenuKurseAufteilen"), QStringLiteral("Kurse aufteilen"),
           [this] { AutomatikUebernehmen(0); });
    aktion(automatik, QStringLiteral("MenuSchuelerAufteilen"), QStringLiteral("&Schüler aufteilen"),
           [this] { SchuelerAufteilen(); });

    QMenu* einstellungen = MainMenu1->addMenu(QStringLiteral("&Einstellungen"));
    aktion(einstellungen, QStringLiteral("MenuEinstellungen"), QStringLiteral("&Allgemein"),
           [this] { EinstellungenAendern(); });

    QMenu* hilfsmittel = MainMenu1->addMenu(QStringLiteral("H&ilfsmittel"));
    aktion(hilfsmittel, QStringLiteral("MenuInfoKurszuteilung"), QStringLiteral("&Informationen zur Kurszuteilung"),
           [] { KurszuteilungInfoZeigen(); });
    aktion(hilfsmittel, QStringLiteral("MenuKurszuteilungPruefen"), QStringLiteral("&Kurszuteilung prüfen"),
           [] { KurszuteilungPruefen(); });
    aktion(hilfsmittel, QStringLiteral("MenuSchuelerzuteilungPruefen"), QStringLiteral("&Schülerzuteilung prüfen"),
           [] { SchuelerzuteilungPruefen(true); });
    aktion(hilfsmittel, QStringLiteral("MenuStatistik"), QStringLiteral("S&tatistik"),
           [] { BlockungStatistikZeigen(0); });
    aktion(hilfsmittel, QStringLiteral("MenuSchuelermengen"), QStringLiteral("Schüler&mengen bilden"),
           [] { SchuelermengenBilden(); });
    aktion(hilfsmittel, QStringLiteral("MenuFachwahlAufteilen"), QStringLiteral("&Fachwahl aufteilen"),
           [this] { FachwahlAufteilen(); });

    QMenu* drucken = MainMenu1->addMenu(QStringLiteral("D&rucken"));
    aktion(drucken, QStringLiteral("MenuDruckUebersicht"), QStringLiteral("Übersicht aller Listen und Formulare"),
           [this] { Drucken(QString(), false); });
    const std::pair<const char*, const char*> listen[] = {
        {"Schülerliste Schienen", "Schülerliste Schienen"},
        {"&Schienenbelegung", "Schienenbelegung"},
        {"&Kollisionsmatrix", "Kollisionsmatrix"},
        {"&Fachstatistik", "Fachwahlstatistik"},
        {"Schülerliste Kursstundenverteilung", "Schülerliste Kursstundenverteilung"}};
    int nr = 0;
    for (const auto& [text, name] : listen) {
        const QString liste = QString::fromUtf8(name);
        aktion(drucken, QStringLiteral("MenuDruck%1").arg(++nr), QString::fromUtf8(text),
               [this, liste] { Drucken(liste, true); });
    }
    AktionenAnHookBinden(this, drucken->actions(), DrucklisteAufrufenVorhanden());

    QMenu* hilfe = MainMenu1->addMenu(QStringLiteral("&?"));
    aktion(hilfe, QStringLiteral("MenuInhalt"), QStringLiteral("&Inhalt"), [] {
        if (HilfeZeigenHook)
            HilfeZeigenHook(100006001);
    });
    aktion(hilfe, QStringLiteral("MenuHilfeBenutzen"), QStringLiteral("&Hilfe benutzen"), [] {
        if (HilfeZeigenHook)
            HilfeZeigenHook(0);
    });

    // The tool bar.
    knopf(QStringLiteral("ButtonZwischenspeichern"), QStringLiteral("Zwischenspeichern"),
          QStringLiteral("Zwischenspeichern"), [this] { Zwischenspeichern(); });
    knopf(QStringLiteral("ButtonSpeichernUnter"), QStringLiteral("Speichern unter..."),
          QStringLiteral("Speichern unter..."), [this] { Sicherungskopie(); });
    knopf(QStringLiteral("ButtonBeenden"), QStringLiteral("Beenden"), QStringLiteral("Anwendung beenden"),
          [this] { reject(); });
    knopf(QStringLiteral("ButtonSchienen"), QStringLiteral("S"), QStringLiteral("Schienen anzeigen"),
          [schienen] { schienen->trigger(); });
    knopf(QStringLiteral("ButtonKurse"), QStringLiteral("K"), QStringLiteral("Kurse anzeigen"),
          [kurseA] { kurseA->trigger(); });
    knopf(QStringLiteral("ButtonFachwahl"), QStringLiteral("F"), QStringLiteral("Fachwahl anzeigen"),
          [fachwahl] { fachwahl->trigger(); });
    knopf(QStringLiteral("ButtonSeiteSchienen"), QStringLiteral("SS"), QStringLiteral("Schüler in Schienen anzeigen"),
          [this] { SeiteZeigen(0); });
    knopf(QStringLiteral("ButtonSeiteKurse"), QStringLiteral("SK"), QStringLiteral("Schüler in Kursen anzeigen"),
          [this] { SeiteZeigen(1); });
    knopf(QStringLiteral("ButtonKurseAufteilen"), QStringLiteral("AK"), QStringLiteral("Automatik - Kurse aufteilen"),
          [this] { AutomatikUebernehmen(0); });
    knopf(QStringLiteral("ButtonSchuelerAufteilen"), QStringLiteral("AS"),
          QStringLiteral("Automatik - Schüler aufteilen"), [this] { SchuelerAufteilen(); });
    leiste = ToolBar2;
    knopf(QStringLiteral("ButtonVerteilung0"), QStringLiteral("0"),
          QStringLiteral("Verteilung vor Automatiklauf übernehmen"), [this] { AutomatikUebernehmen(100); });
    for (int n = 1; n <= MaxVerteilungen; ++n)
        knopf(QStringLiteral("ButtonVerteilung%1").arg(n), QString::number(n),
              QStringLiteral("Automatikverteilung übernehmen"), [this, n] { AutomatikUebernehmen(n); });
    knopf(QStringLiteral("ButtonZwischenstand"), QStringLiteral("Z"),
          QStringLiteral("letzte Zwischenspeicherung aufrufen"), [this] { ZwischenstandLaden(); });
    knopf(QStringLiteral("ButtonAufteilbarkeit"), QStringLiteral("P"),
          QStringLiteral("Aufteilbarkeit aller Schüler prüfen"), [] {
              KurszuteilungPruefen();
              SchuelerzuteilungPruefen(false);
          });
    knopf(QStringLiteral("ButtonAufteilbarkeitMerkmale"), QStringLiteral("PM"),
          QStringLiteral("Aufteilbarkeit aller Schüler unter Berücksichtigung der Kursmerkmale prüfen"), [] {
              AufteilbarkeitMitMerkmalenPruefen();
              SchuelerzuteilungPruefen(false);
          });
    knopf(QStringLiteral("ButtonKursliste"), QStringLiteral("KL"), QStringLiteral("Kursliste anzeigen"), [this] {
        const int k = AktuelleKursspalte();
        if (k > 0)
            BlockungStatistikZeigen(2, GridKurse->Cells(k, 0));
    });
    knopf(QStringLiteral("ButtonAufteilungen"), QStringLiteral("MA"), QStringLiteral("mögliche Aufteilungen"),
          [this] { FachwahlAufteilen(); });

    // The popup of the rail grids.
    auto* stunden = PopupMenu1->addAction(QStringLiteral("&Stunden ändern"));
    stunden->setObjectName(QStringLiteral("MenuStundenAendern"));
    connect(stunden, &QAction::triggered, this, [this] { StundenAendern(); });
    auto* loeschen = PopupMenu1->addAction(QStringLiteral("&Zeile löschen"));
    loeschen->setObjectName(QStringLiteral("MenuZeileLoeschen"));
    connect(loeschen, &QAction::triggered, this, [this] { ZeileLoeschen(); });
}

void TManuelleBlockungDlg::Aktualisieren(int art) {
    BlockungNeuBerechnen();
    BlockungAnzeigeAktualisieren(art);
}

void TManuelleBlockungDlg::Verwerfen(const QString& frage, const std::function<void()>& aenderung) {
    if (!Bestaetigt(frage))
        return;
    QCoreApplication::processEvents();
    aenderung();
    Aktualisieren(1);
}

void TManuelleBlockungDlg::Zwischenspeichern() {
    if (Bestaetigt(QStringLiteral("Daten zwischenspeichern?")))
        BlockungUebernehmen();
}

void TManuelleBlockungDlg::Sicherungskopie() {
    if (!JahrgangPasswortAbfragen(JahrgangKontext(), false))
        return;
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Sicherungskopie erzeugen");
    anfrage.folder = PfadJahrgaenge;
    anfrage.fileName = QFileInfo(AktJahrgangDatei).completeBaseName() + QStringLiteral(".jx7");
    anfrage.filters = {QStringLiteral("Sicherungsdatei Selvaro (*.jx7)")};
    anfrage.defaultSuffix = QStringLiteral("jx7");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    const QString anwender = LoginJahrgangLesen(2, datei);
    if (!anwender.isEmpty() && anwender != WindowsBenutzer) {
        MessageDlg(QStringLiteral("Jahrgangsdatei ") + Umbruch + Umbruch + datei + Umbruch + Umbruch +
                       QStringLiteral("wird gegenwärtig von Anwender") + Umbruch + Umbruch + anwender + Umbruch +
                       Umbruch + QStringLiteral("benutzt."),
                   MessageKind::Error, mbOK);
        return;
    }
    QCoreApplication::processEvents();
    BlockungUebernehmen();
    JahrgangsdateiSchreiben(JahrgangKontext(), datei, JahrgangPasswort);
}

bool TManuelleBlockungDlg::SchliessenErlaubt() {
    const int antwort = MessageDlg(QStringLiteral("Daten speichern?"), MessageKind::Confirmation, mbYesNoCancel);
    if (antwort == mrYes) {
        BlockungUebernehmen();
        return true;
    }
    return antwort == mrNo;
}

void TManuelleBlockungDlg::KursFuellen() {
    QString klasse;
    if (!DialogFacility::instance().input(QStringLiteral("Kurs füllen"), QStringLiteral("Klasse:"), klasse))
        return;
    const int k = AktuelleKursspalte();
    if (k == 0)
        return;
    if (MessageDlg(QStringLiteral("Kurs ") + KursKurzform(k) + QStringLiteral(" wird mit allen Schülern der Fachwahl ") +
                       QStringLiteral("gefüllt.") + Umbruch + QStringLiteral("Dabei werden Schienenkollisionen berücksichtigt."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    int anzahl = 0;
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
    panel->setVisible(!panel->isVisibleTo(this));
    aktion->setChecked(panel->isVisibleTo(this));
}

void TManuelleBlockungDlg::SeiteZeigen(int seite) {
    TSeGrid* anderes = seite == 0 ? GridScKurse : GridScSchienen;
    TSeGrid* gezeigt = seite == 0 ? GridScSchienen : GridScKurse;
    Notebook->setCurrentIndex(seite);
    Aktion(QStringLiteral("MenuSeiteSchienen"))->setChecked(seite == 0);
    Aktion(QStringLiteral("MenuSeiteKurse"))->setChecked(seite == 1);
    gezeigt->SetTopRow(anderes->TopRow());
}

void TManuelleBlockungDlg::AutomatikUebernehmen(int n) {
    KursautomatikStarten(n);
    Aktualisieren(1);
}

void TManuelleBlockungDlg::SchuelerAufteilen() {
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
    if (!EinstellungenBearbeitenHook || !EinstellungenBearbeitenHook(SeiteKursblockung))
        return;
    EinstellungenLesen();
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = JahrgangEinstellungen.BlockungAnzeigeSchienen;
    e.BlockungAnzeigeKurseProSchiene = JahrgangEinstellungen.BlockungAnzeigeKurseProSchiene;
    e.BlockungPruefenAufteilung = JahrgangEinstellungen.BlockungPruefenAufteilung != 0;
    BlockungEinstellungenUebernehmen(e);
    SchienenbereichSetzen();
    SchienenGridHoeheSetzen();
    Aktualisieren(0);
}

void TManuelleBlockungDlg::FachwahlAufteilen() {
    if (MoeglicheAufteilungenZeigen(AktSchueler))
        Aktualisieren(1);
}

void TManuelleBlockungDlg::Drucken(const QString& name, bool fragen) {
    if (fragen) {
        if (!Bestaetigt(QStringLiteral("Daten zwischenspeichern?")))
            return;
        BlockungUebernehmen();
    }
    DrucklisteAufrufen(name);
    QCoreApplication::processEvents();
}
