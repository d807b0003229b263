// The student timetables window's menus, its context menu and the commands that
// change the plan.
#include "courseapp/ui/student_timetable_window.h"

#include "courseapp/core/manual.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/timetable_import.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/settings_dialog.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int HilfeSchuelerPlan = 0;

// Wraps the shared list-choice and selection dialogs as the callbacks the plan imports call when
// they need the user to pick. Each import gets a fresh set.
TPlanImportDialoge Dialoge() {
    TPlanImportDialoge d;
    d.ListenElement = [](const QString& titel, int spalten, const TStringList& liste, QString& element) {
        return ListenElementAuswaehlen(titel, spalten, liste, element);
    };
    d.Auswahl = [](TStringList& quelle, TStringList& ziel, const QString& titel) {
        return AuswahlDlgZeigen(quelle, ziel, titel);
    };
    return d;
}

} // namespace

void TFormSchuelerPlan::MenueBauen() {
    // Each action's triggered signal is tied to this window as context, so the lambdas stop firing
    // once the window is destroyed.
    auto verbinden = [this](QAction* a, std::function<void()> f) { connect(a, &QAction::triggered, this, f); };
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    verbinden(MenueEintrag(datei, "MenuBeenden", QStringLiteral("&Beenden")), [this] { close(); });

    QMenu* b = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    verbinden(MenueEintrag(b, "MenuPlanLoeschen", QStringLiteral("Stundenplan &löschen")), [this] { Loeschen(); });
    b->addSeparator();
    // The three version imports differ only in the function handed to Einlesen, which runs it and
    // then shows the current student again.
    verbinden(MenueEintrag(b, "MenuImportV7", QStringLiteral("Plandatei aus Modul Stundenplan Version 7 einlesen")),
              [this] { Einlesen(&PlanV7Einlesen); });
    verbinden(MenueEintrag(b, "MenuImportV6", QStringLiteral("Plandatei aus Modul Stundenplan Version 6 einlesen")),
              [this] { Einlesen(&PlanV6Einlesen); });
    verbinden(MenueEintrag(b, "MenuImportV5", QStringLiteral("Plandatei aus Modul Stundenplan Version 5 einlesen")),
              [this] { Einlesen(&PlanV5Einlesen); });

    QMenu* einst = MainMenu1->addMenu(QStringLiteral("&Einstellungen"));
    verbinden(MenueEintrag(einst, "MenuAllgemein", QStringLiteral("&Allgemein")), [this] { Allgemein(); });

    QMenu* drucken = MainMenu1->addMenu(QStringLiteral("&Drucken"));
    QAction* einzel = MenueEintrag(drucken, "MenuEinzelplaene", QStringLiteral("&Einzelpläne"));
    QAction* gesamt = MenueEintrag(drucken, "MenuGesamtplan", QStringLiteral("&Gesamtplan"));
    // Both print entries are enabled only when print lists can be called at all. This is decided
    // once, when the menu is built, and is not rechecked later.
    for (QAction* a : {einzel, gesamt})
        a->setEnabled(DrucklisteAufrufenVorhanden());
    verbinden(einzel, [this] { Drucken(QStringLiteral("Stundenplan Schüler (Einzelplan)")); });
    verbinden(gesamt, [this] { Drucken(QStringLiteral("Stundenplan Schüler (Gesamtplan)")); });

    // The help entry sits directly on the menu bar as an action, not as a submenu.
    QAction* hilfe = MainMenu1->addAction(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("MenuHilfe"));
    verbinden(hilfe, [] { HilfeKontextZeigen(HilfeSchuelerPlan); });
}

void TFormSchuelerPlan::PopupBauen() {
    // The fixed entries of the context menu act on the plan grid's current cell.
    // SchienenEintraegeBauen appends one entry per track after the separator.
    PopupPlan = new QMenu(this);
    PopupPlan->setObjectName(QStringLiteral("PopupPlan"));
    connect(MenueEintrag(PopupPlan, "MenuKursEntfernen", QStringLiteral("Kurs entfernen")), &QAction::triggered, this,
            [this] { KursEntfernen(); });
    connect(MenueEintrag(PopupPlan, "MenuSchieneEntfernen", QStringLiteral("Schiene entfernen")), &QAction::triggered,
            this, [this] { SchieneEntfernen(); });
    connect(MenueEintrag(PopupPlan, "MenuKursEintragen", QStringLiteral("Kurs eintragen")), &QAction::triggered, this,
            [this] { KursEintragen(); });
    PopupPlan->addSeparator();
}

void TFormSchuelerPlan::SchienenEintraegeBauen() {
    // Tracks are numbered from 1 to SchienenBenutzt, and each entry captures its own number s, so
    // a click enters that track. Every call appends a further set of entries; in this code it is
    // called only from Vorbereiten.
    for (int s = 1; s <= Daten.SchienenBenutzt; ++s) {
        QAction* a = PopupPlan->addAction(Daten.SchienenText(s));
        a->setObjectName(QStringLiteral("Schiene%1").arg(s));
        connect(a, &QAction::triggered, this, [this, s] { SchieneEintragen(s); });
    }
}

void TFormSchuelerPlan::Einlesen(bool (*aImport)(TSchuelerPlan&, TMemIniFile&, const TPlanImportDialoge&)) {
    // A declined import has reloaded the stored plan: shown either way.
    aImport(Daten, *JahrgangIni, Dialoge());
    SchuelerAnzeigen();
}

void TFormSchuelerPlan::Loeschen() {
    // Cancel leaves the plan untouched. Only OK clears it through the data object and redraws the
    // grids.
    if (MessageDlg(QStringLiteral("Der gesamte Stundenplan wird gelöscht!\n\rDiese Aktion hat keine Auswirkungen auf "
                                  "die Daten im Modul Stundenplan."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    Daten.PlanLoeschen(*JahrgangIni);
    Anzeigen();
}

// After the settings dialog, the settings, copies and plan are reloaded in this order.
void TFormSchuelerPlan::Allgemein() {
    EinstellungenBearbeiten(0);
    EinstellungenLesen();
    Daten.KopienLaden();
    Daten.PlanLaden(*JahrgangIni);
    // The current student is clamped into 1..AnzSchueler, with 1 as the floor even when no
    // students remain. For example, 12 with 10 students left becomes 10.
    AktSchueler = std::clamp(AktSchueler, 1, std::max(1, Daten.Schueler.AnzSchueler));
    SchuelerAnzeigen();
}

void TFormSchuelerPlan::Drucken(const QString& aListe) {
    // The student's name from the header label goes along as the second argument of the print
    // list.
    DrucklisteAufrufen(aListe, LabelName->text());
}

void TFormSchuelerPlan::KursEntfernen() {
    // Column is the day and row is the lesson of the plan grid. The cell's own text is passed too,
    // so the data object knows which course is being removed.
    Daten.KursEntfernen(*JahrgangIni, GridPlan->Col(), GridPlan->Row(),
                        GridPlan->Cells(GridPlan->Col(), GridPlan->Row()));
    Anzeigen();
}

void TFormSchuelerPlan::SchieneEntfernen() {
    Daten.SchieneEntfernen(*JahrgangIni, GridPlan->Col(), GridPlan->Row());
    Anzeigen();
}

void TFormSchuelerPlan::KursEintragen() {
    QString kurs;
    // A cancelled input box ends here. The grids are redrawn only when the data object reports
    // that the course was entered.
    if (!DialogFacility::instance().input(QStringLiteral("Kurs eintragen"), QStringLiteral("Kurzform"), kurs))
        return;
    if (Daten.KursEintragen(*JahrgangIni, GridPlan->Col(), GridPlan->Row(), kurs))
        Anzeigen();
}

void TFormSchuelerPlan::SchieneEintragen(int aSchiene) {
    Daten.SchieneEintragen(*JahrgangIni, GridPlan->Col(), GridPlan->Row(), aSchiene);
    Anzeigen();
}
