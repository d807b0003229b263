/*
 * Connects the print-list module to the course program through one hook table. DrucklistenHooks
 * binds the main-window getter, print-by-name, the catalogue getter, info editing and string-list
 * printing, and pairs each group of lists with its insert and remove function. Installing and
 * removing reuse that same table. DrucklisteAufrufen converts the name and texts, switches the
 * dialogs to German for the call, registers the catalogue again, then shows the overview or runs
 * one list.
 */
#include "printlists/ui/print_list_hooks.h"

#include "courseapp/core/print_list_services.h"
#include "printlists/catalogue.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/ui/catalogue_window.h"
#include "printlists/ui/course_lists_print.h"
#include "printlists/ui/exam_lists_print.h"
#include "printlists/ui/exam_plan_lists_print.h"
#include "printlists/ui/exam_subject_lists_print.h"
#include "printlists/ui/list_info_dialog.h"
#include "printlists/ui/rail_lists_print.h"
#include "printlists/ui/string_list_print.h"
#include "printlists/ui/student_timetables_print.h"

namespace drucklisten {

namespace {

// A function-local static, so the getter exists on first use whatever the static initialisation
// order; it stays empty until the hook table sets it.
std::function<QWidget*()>& Hauptfenster() {
    static std::function<QWidget*()> hauptfenster;
    return hauptfenster;
}

} // namespace

QWidget* DrucklistenHauptfenster() {
    // An empty getter gives null instead of throwing std::bad_function_call.
    return Hauptfenster() ? Hauptfenster()() : nullptr;
}

void DrucklisteAufrufen(const QString& aName, const QString& aText1, const QString& aText2, const QString& aText3,
                        const QString& aText4, const QString& aText5) {
    const QString name = DruckText(aName);
    const TDruckTexte texte{DruckText(aText1), DruckText(aText2), DruckText(aText3), DruckText(aText4),
                            DruckText(aText5)};
    // Created before the list runs, so its lifetime covers the whole print.
    DeutscheDruckdialoge deutsch;
    DrucklistenRegistrieren(DrucklistenKatalog);
    // The check uses the converted name; a name that comes out empty after DruckText also opens
    // the overview.
    if (name.isEmpty())
        DrucklistenUebersichtZeigen();
    else
        DrucklisteAusfuehren(name, texte);
}

} // namespace drucklisten

THookTabelle DrucklistenHooks(std::function<QWidget*()> aHauptfenster) {
    namespace d = drucklisten;
    return THookTabelle()
        .Hook(d::Hauptfenster(), std::move(aHauptfenster))
        .Paar(d::SchienenlistenEinsetzen, d::SchienenlistenEntfernen)
        .Hook(DrucklisteAufrufenHook, d::DrucklisteAufrufen)
        .Hook(DrucklistenKatalogHolenHook, d::DrucklistenKatalogHolen)
        .Hook(DrucklisteInfoBearbeitenHook, d::DrucklisteInfoBearbeiten)
        .Hook(StringListeDruckenHook, d::StringListeDrucken)
        .Hook(SchuelermengeDruckenHook,
              [](const QStringList& aNamen) { StringListeDrucken(aNamen, QStringLiteral("Schülermengenbildung")); })
        .Paar(d::KurslistenEinsetzen, d::KurslistenEntfernen)
        .Paar(d::StundenplaeneEinsetzen, d::StundenplaeneEntfernen)
        .Paar(d::PruefungsfachlistenEinsetzen, d::PruefungsfachlistenEntfernen)
        .Paar(d::PruefungsplanListenEinsetzen, d::PruefungsplanListenEntfernen)
        .Paar(d::PruefungslistenEinsetzen, d::PruefungslistenEntfernen);
}

void DrucklistenHooksInstallieren(std::function<QWidget*()> aHauptfenster) {
    DrucklistenHooks(std::move(aHauptfenster)).Installieren();
}

void DrucklistenHooksEntfernen() {
    // The table is built again with an empty getter but lists the same hooks that installing set.
    DrucklistenHooks().Entfernen();
}
