// The print-list panel: the catalogue in its grid, the user's settings of each list,
// the filter switches and search, and the start of a list or its information dialog.
#include "courseapp/ui/main_window.h"

#include "courseapp/core/print_list_services.h"
#include "courseapp/core/print_list_settings.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/ui/print_list_grid.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>
#include <memory>

void THauptForm::DrucklistenAufbauen() {
    auto katalog = std::make_unique<TDrucklistenKatalog>();
    DrucklistenKatalogHolen(*katalog);
    TStringGridDrucklisten* grid = GridDrucklisten;
    const int anzahl = std::clamp(katalog->Anzahl, 0, TDrucklistenKatalog::MaxListen);
    grid->gdListen.fill(tRecDruckliste{});
    for (int l = 1; l <= anzahl; ++l) {
        const TDrucklistenEintrag& eintrag = katalog->Listen[size_t(l)];
        tRecDruckliste& liste = grid->gdListen[size_t(l)];
        liste.dlIndex = l;
        liste.dlVisible = true;
        liste.dlKategorie = eintrag.Kategorie;
        liste.dlText = eintrag.Name;
        liste.dlBeschreibung = eintrag.Beschreibung;
    }
    grid->gdAnzListen = anzahl;
    grid->BtnInfo()->setEnabled(DrucklisteInfoVorhanden());
    DrucklistenEinstellungenLesen();
    grid->StrukturAufbauen();
    grid->StrukturSortieren();
    grid->GridFuellen();
}

void THauptForm::DrucklistenFiltern() {
    GridDrucklisten->StrukturSortieren();
    GridDrucklisten->GridFuellen();
}

void THauptForm::DrucklistenEinstellungenLesen() {
    if (JahrgangIni)
        ::DrucklistenEinstellungenLesen(*JahrgangIni, GridDrucklisten->gdListen.data(), GridDrucklisten->gdAnzListen);
}

void THauptForm::DrucklistenEinstellungenSchreiben() {
    if (!JahrgangIni)
        return;
    ::DrucklistenEinstellungenSchreiben(
        *JahrgangIni, GridDrucklisten->gdListen.data(), GridDrucklisten->gdAnzListen,
        [this](const QString& kategorie) { return GridDrucklisten->IndexKategorie(kategorie) > 0; });
}

void THauptForm::SucheGeaendert(const QString& aText) {
    GridDrucklisten->gdSuchtext = aText;
    EditSucheLoeschen->setVisible(!aText.isEmpty());
    DrucklistenFiltern();
}

// The information button passes its click on as a press in its row; it is told apart
// by the press's sender, not by where the press lies.
void THauptForm::DrucklistenMausDruck(int aX, int aY) {
    if (DrucklisteAktiv)
        return;
    TStringGridDrucklisten* grid = GridDrucklisten;
    const int l = grid->ZeileZuListe(grid->MouseCoord(aX, aY).Y);
    if (l < 1 || l > grid->gdAnzListen)
        return;
    tRecDruckliste& liste = grid->gdListen[size_t(l)];
    if (grid->MausSender() == grid->BtnInfo()) {
        DrucklisteInfoBearbeiten(liste);
        DrucklistenEinstellungenSchreiben();
        DrucklistenFiltern();
        return;
    }
    if (!liste.dlVisible || liste.dlText.isEmpty())
        return;
    DrucklisteAktiv = true;
    const auto ende = qScopeGuard([] { DrucklisteAktiv = false; });
    DrucklisteAufrufen(liste.dlText);
}
