// The entries that reach a hook of a higher layer (print lists, imports, examination
// planning and evaluation, the launcher): disabled while the hook is not installed;
// with a recording hook enabled and called with the arguments their description
// gives.
#include "blocking/ui/blocking_window.h"
#include "courseapp/core/import_services.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "coursedata/exam_settings_store.h"
#include "foundation/ui/print_list_grid.h"
#include "tests/courseapp/shell_fixture.h"

namespace {

// Runs the program on a year-group file and compares the entries of the menus, the tree, the
// print-list grid and the child windows with what the hooks record.
class ShellSeams : public shell::ShellJahrgangWorld {
public:
    // The recording hooks capture this, so they must be removed before the fixture goes away;
    // otherwise a later test could call into a destroyed object.
    void TearDown() override {
        HooksEntfernen();
        ShellJahrgangWorld::TearDown();
    }

    // Clears each of the ten hooks, including ImportFuxmediaAufrufenHook, which HooksInstallieren
    // never sets.
    static void HooksEntfernen() {
        DrucklisteAufrufenHook = nullptr;
        DrucklistenKatalogHolenHook = nullptr;
        DrucklisteInfoBearbeitenHook = nullptr;
        TextdateiImportierenHook = nullptr;
        ImportFuxmediaAufrufenHook = nullptr;
        ImportSaxAufrufenHook = nullptr;
        ImportPlnAufrufenHook = nullptr;
        ImportPrimelineXmlAufrufenHook = nullptr;
        PruefungsplanungAufrufenHook = nullptr;
        PruefungsauswertungStartenHook = nullptr;
    }

    // Every hook installed, each call recorded as its name and arguments.
    void HooksInstallieren() {
        // Joins the parts with '|'; a Druckliste call for "Kursliste" with five empty texts is
        // recorded as "Druckliste|Kursliste|||||".
        const auto text = [](const QStringList& teile) { return teile.join(QLatin1Char('|')); };
        DrucklisteAufrufenHook = [this, text](const QString& n, const QString& t1, const QString& t2, const QString& t3,
                                              const QString& t4, const QString& t5) {
            aufrufe.append(text({QStringLiteral("Druckliste"), n, t1, t2, t3, t4, t5}));
        };
        // Adds three lists after whatever the catalogue already counts, so the grid holds three
        // lists when the count starts at 0.
        DrucklistenKatalogHolenHook = [](TDrucklistenKatalog& k) {
            const struct {
                const char* name;
                const char* kategorie;
            } listen[] = {{"Kursliste", "Listen"}, {"Liste aller Kurse", "Listen"}, {"Prüfungsplan", "Prüfung"}};
            for (const auto& l : listen) {
                ++k.Anzahl;
                k.Listen[size_t(k.Anzahl)].Name = QString::fromUtf8(l.name);
                k.Listen[size_t(k.Anzahl)].Kategorie = QString::fromUtf8(l.kategorie);
                k.Listen[size_t(k.Anzahl)].Beschreibung = QStringLiteral("Beschreibung ") + QString::fromUtf8(l.name);
            }
        };
        // Records the list's text, then changes the user text and the visibility flag and returns
        // true; the test then reads the stored values back from the year group's settings.
        DrucklisteInfoBearbeitenHook = [this](tRecDruckliste& liste) {
            aufrufe.append(QStringLiteral("Info|") + liste.dlText);
            liste.dlTextBenutzer = QStringLiteral("Meine Liste");
            liste.dlVisible = false;
            return true;
        };
        // Records the target and the class flag as "1" or "0", and returns false.
        TextdateiImportierenHook = [this, text](int ziel, bool mitKlassen) {
            aufrufe.append(text({QStringLiteral("Textimport"), QString::number(ziel), mitKlassen ? "1" : "0"}));
            return false;
        };
        ImportSaxAufrufenHook = [this] { aufrufe.append(QStringLiteral("SaxSVS")); };
        ImportPlnAufrufenHook = [this] { aufrufe.append(QStringLiteral("PLN")); };
        ImportPrimelineXmlAufrufenHook = [this](int art) {
            aufrufe.append(QStringLiteral("PrimeLine|") + QString::number(art));
            return true;
        };
        PruefungsplanungAufrufenHook = [this](int stufe) {
            aufrufe.append(QStringLiteral("Prüfungsplanung|") + QString::number(stufe));
        };
        PruefungsauswertungStartenHook = [this] {
            aufrufe.append(QStringLiteral("Prüfungsauswertung"));
            return true;
        };
    }

    // The grid row that shows print list aListe (1-based in the catalogue).
    static int Zeile(TStringGridDrucklisten* grid, int aListe) {
        // Checks every grid row, header included, and gives -1 when no row shows the list, which
        // the entries use as "the grid is unusable".
        for (int r = 0; r < grid->RowCount(); ++r) {
            if (grid->ZeileZuListe(r) == aListe)
                return r;
        }
        return -1;
    }

    // One entry: whether it can be used, and its use.
    struct Eintrag {
        const char* name;
        std::function<bool(THauptForm&, ShellSeams&)> aktiv;
        std::function<void(THauptForm&, ShellSeams&)> benutzen;
        QString erwartet;      // the call recorded
        // In the test without hooks, aktiv must return exactly this value.
        bool vomStart = false; // start-up installs its hook (its subsystem is built)
    };

    // Both lambdas look up the action by name on each call, so the entry works on whichever window
    // instance laufen supplies.
    static Eintrag Menue(const char* aktion, QString erwartet, bool vomStart = false) {
        const QString name = QString::fromLatin1(aktion);
        return {aktion, [name](THauptForm& f, ShellSeams&) { return f.Aktion(name)->isEnabled(); },
                [name](THauptForm& f, ShellSeams&) { f.Aktion(name)->trigger(); }, erwartet, vomStart};
    }
    static Eintrag VomStart(Eintrag e) {
        e.vomStart = true;
        return e;
    }
    // The click goes to the centre of the node's visible rectangle in the viewport, so the tree's
    // own mouse handling decides what runs.
    static Eintrag Baumzeile(int nr, QString erwartet) {
        return {"tree row",
                [nr](THauptForm& f, ShellSeams&) { return bool(f.BaumKnotenSuchen(nr)->flags() & Qt::ItemIsEnabled); },
                [nr](THauptForm& f, ShellSeams&) {
                    QTreeWidget* baum = f.VirtualStringTree1;
                    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                                      baum->visualItemRect(f.BaumKnotenSuchen(nr)).center());
                },
                erwartet};
    }

    // The second test uses these entries in this order and clears aufrufe before each one.
    std::vector<Eintrag> Eintraege() {
        std::vector<Eintrag> e = {
            VomStart(Menue("MenuBlfPlanung", QStringLiteral("Prüfungsplanung|9"))),
            VomStart(Menue("MenuPlanung", QStringLiteral("Prüfungsplanung|10"))),
            VomStart(Baumzeile(15, QStringLiteral("Prüfungsplanung|9"))),
            VomStart(Baumzeile(19, QStringLiteral("Prüfungsplanung|10"))),
            VomStart(Menue("MenuSchulportal", QStringLiteral("Prüfungsauswertung"))),
            {"SpeedButtonSchulportal", [](THauptForm& f, ShellSeams&) { return f.SpeedButtonSchulportal->isEnabled(); },
             [](THauptForm& f, ShellSeams&) { f.SpeedButtonSchulportal->click(); },
             QStringLiteral("Prüfungsauswertung"), true},
            {"MenuImportText",
             [](THauptForm& f, ShellSeams&) { return f.Aktion(QStringLiteral("MenuImportText"))->isEnabled(); },
             [](THauptForm& f, ShellSeams& t) {
                 // Queues an OK for a box the text import shows before its hook is reached;
                 // without it the box would have no scripted answer.
                 t.boxen->answer(mrOk);
                 f.Aktion(QStringLiteral("MenuImportText"))->trigger();
             },
             QStringLiteral("Textimport|5|1"), true},
            VomStart(Menue("MenuImportSax", QStringLiteral("SaxSVS"))),
            VomStart(Menue("MenuImportPln", QStringLiteral("PLN"))),
            VomStart(Menue("MenuImportPrimeline1", QStringLiteral("PrimeLine|1"))),
            VomStart(Menue("MenuImportPrimeline2", QStringLiteral("PrimeLine|2"))),
            {"print-list grid", [](THauptForm& f, ShellSeams&) { return Zeile(f.GridDrucklisten, 1) >= 0; },
             [](THauptForm& f, ShellSeams&) {
                 // Clicks column 2 in the row of list 2, "Liste aller Kurse", whose hook call has
                 // five empty texts.
                 TStringGridDrucklisten* grid = f.GridDrucklisten;
                 QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                   grid->CellRect(2, Zeile(grid, 2)).ToQRect().center());
             },
             QStringLiteral("Druckliste|Liste aller Kurse|||||")},
            {"print-list information button",
             [](THauptForm& f, ShellSeams&) {
                 // Requires both a filled grid and an enabled information button; the button only
                 // becomes visible when the pointer hovers over a row.
                 return Zeile(f.GridDrucklisten, 1) >= 0 && f.GridDrucklisten->BtnInfo()->isEnabled();
             },
             [](THauptForm& f, ShellSeams&) {
                 TStringGridDrucklisten* grid = f.GridDrucklisten;
                 // Hovering over the row of list 3, "Prüfungsplan", brings up the information
                 // button; the wait allows up to 2000 ms for it to show.
                 QTest::mouseMove(grid->viewport(), grid->CellRect(2, Zeile(grid, 3)).ToQRect().center());
                 EXPECT_TRUE(QTest::qWaitFor([grid] { return grid->BtnInfo()->isVisible(); }, 2000));
                 grid->BtnInfo()->click();
             },
             QStringLiteral("Info|Prüfungsplan")},
            {"courses window: Kursliste",
             [](THauptForm& f, ShellSeams& t) { return t.KursDruck(f, QStringLiteral("MenuKursliste"), false); },
             [](THauptForm& f, ShellSeams& t) { t.KursDruck(f, QStringLiteral("MenuKursliste"), true); }, QString()},
            {"courses window: Liste aller Kurse",
             [](THauptForm& f, ShellSeams& t) { return t.KursDruck(f, QStringLiteral("MenuListeAllerKurse"), false); },
             [](THauptForm& f, ShellSeams& t) { t.KursDruck(f, QStringLiteral("MenuListeAllerKurse"), true); },
             QString()},
            {"blocking window: the catalogue of all lists",
             [](THauptForm& f, ShellSeams& t) { return t.BlockungDruck(f, false); },
             [](THauptForm& f, ShellSeams& t) { t.BlockungDruck(f, true); }, QStringLiteral("Druckliste||||||")},
            {"classes window: import", [](THauptForm& f, ShellSeams& t) { return t.KlassenImport(f, false); },
             [](THauptForm& f, ShellSeams& t) { t.KlassenImport(f, true); }, QStringLiteral("Textimport|2|0"), true},
        };
        return e;
    }

    // Opens the courses window from the main window; the state of its print item, which
    // is used when aBenutzen. The call expected names the first course.
    bool KursDruck(THauptForm& f, const QString& aAktion, bool aBenutzen) {
        // aktiv is set by reference inside the dialog step, which runs while the courses window is
        // shown modally from the trigger.
        bool aktiv = false;
        // The step has to be scripted before the menu is triggered, because the window handles it
        // when it opens.
        fenster.script({[&](QDialog& d) {
            auto& kurse = dynamic_cast<TFormKurs&>(d);
            QAction* a = aAktion == QStringLiteral("MenuKursliste") ? kurse.MenuKursliste : kurse.MenuListeAllerKurse;
            aktiv = a->isEnabled();
            if (aBenutzen)
                a->trigger();
            // Closing through MenuBeenden ends the modal window, so the trigger below returns.
            kurse.MenuBeenden->trigger();
        }});
        f.Aktion(QStringLiteral("MenuKurse"))->trigger();
        // Clears any steps left over, so a later window does not run this script.
        fenster.script({});
        return aktiv;
    }

    // Opens the blocking window; the state of its catalogue item, used when aBenutzen.
    bool BlockungDruck(THauptForm& f, bool aBenutzen) {
        bool aktiv = false;
        // Queues the OK for the message that comes before the blocking window opens.
        boxen->answer(mrOk); // "Kursblockung wird gestartet."
        fenster.script({[&](QDialog& d) {
            auto& blockung = dynamic_cast<TManuelleBlockungDlg&>(d);
            QAction* uebersicht = blockung.Aktion(QStringLiteral("MenuDruckUebersicht"));
            aktiv = uebersicht->isEnabled();
            if (aBenutzen)
                uebersicht->trigger();
            // Rejecting with no changes made avoids the "Daten speichern?" question, which has no
            // scripted answer.
            d.reject(); // nothing changed: no "Daten speichern?"
        }});
        f.Aktion(QStringLiteral("MenuKurseBlocken"))->trigger();
        fenster.script({});
        return aktiv;
    }

    // Works like KursDruck on the classes window; its import item reaches the text import hook
    // with target 2 and no classes.
    bool KlassenImport(THauptForm& f, bool aBenutzen) {
        bool aktiv = false;
        fenster.script({[&](QDialog& d) {
            auto& klassen = dynamic_cast<TFormKlasse&>(d);
            aktiv = klassen.MenuImport->isEnabled();
            if (aBenutzen)
                klassen.MenuImport->trigger();
            klassen.MenuBeenden->trigger();
        }});
        f.Aktion(QStringLiteral("MenuKlassen"))->trigger();
        fenster.script({});
        return aktiv;
    }

    // Every run uses the fixture's year-group 10 file.
    void laufen(const std::function<void(THauptForm&)>& aSchleife) { ShellWorld::laufen(jahrgang10, aSchleife); }

    // Start-up installs the real print lists; these tests put theirs (or none) in
    // their place and rebuild the print-list panel.
    // Replaces the print lists that start-up installed: by the recording hooks, or by
    // none (the other seams keep what start-up installed).
    void DruckHooksErsetzen(THauptForm& f, bool aMitHooks) {
        // With hooks, all of them are removed and installed again, because start-up put its own
        // print-list hooks in place.
        if (aMitHooks) {
            HooksEntfernen();
            HooksInstallieren();
        } else {
            DrucklisteAufrufenHook = nullptr;
            DrucklistenKatalogHolenHook = nullptr;
            DrucklisteInfoBearbeitenHook = nullptr;
        }
        // Rebuilds the print-list panel from the catalogue hook now installed; with no hook the
        // panel is left empty.
        f.DrucklistenAufbauen();
    }

    // The recorded calls, one string per hook call, in the order of the calls.
    QStringList aufrufe;
};

TEST_F(ShellSeams, WithoutTheirHooksTheEntriesAreDisabled) {
    laufen([&](THauptForm& f) {
        // Start-up fills the grid with 21 lists before any hook is replaced.
        EXPECT_EQ(f.GridDrucklisten->gdAnzListen, 21) << "start-up installs the print lists";
        DruckHooksErsetzen(f, false);
        // The examination views are on, so every entry is shown.
        for (const Eintrag& eintrag : Eintraege()) {
            SCOPED_TRACE(eintrag.name);
            // With the print hooks gone, only the entries whose subsystems start-up builds stay
            // enabled.
            EXPECT_EQ(eintrag.aktiv(f, *this), eintrag.vomStart);
        }
        EXPECT_EQ(f.GridDrucklisten->gdAnzListen, 0);
        // One row remains in an empty panel, which is the header row that Zeile also scans.
        EXPECT_EQ(f.GridDrucklisten->RowCount(), 1) << "the print-list panel is empty";
        EXPECT_TRUE(aufrufe.isEmpty());
    });
}

TEST_F(ShellSeams, WithRecordingHooksTheEntriesCallThemWithTheirArguments) {
    // Installed before the run, so that start-up finds the import and examination hooks; the print
    // hooks are then installed again inside.
    HooksInstallieren();
    laufen([&](THauptForm& f) {
        DruckHooksErsetzen(f, true);
        EXPECT_EQ(f.GridDrucklisten->gdAnzListen, 3);
        for (const Eintrag& eintrag : Eintraege()) {
            SCOPED_TRACE(eintrag.name);
            // ASSERT stops at the first disabled entry, since using a disabled entry records
            // nothing useful.
            ASSERT_TRUE(eintrag.aktiv(f, *this));
            aufrufe.clear();
            eintrag.benutzen(f, *this);
            QString erwartet = eintrag.erwartet;
            if (erwartet.isEmpty()) {
                // The courses window passes the name of the list and the course shown.
                const QString liste = QString::fromUtf8(eintrag.name).section(QStringLiteral(": "), 1);
                ASSERT_EQ(aufrufe.size(), 1);
                EXPECT_TRUE(aufrufe.first().startsWith(QStringLiteral("Druckliste|") + liste + QLatin1Char('|')));
                // Section 2 is the first text argument, which must be set.
                EXPECT_NE(aufrufe.first().section(QLatin1Char('|'), 2, 2), QString()) << "the course's short form";
                continue;
            }
            EXPECT_EQ(aufrufe, QStringList{erwartet});
        }
        // The information dialog's answers go into the year group's settings.
        EXPECT_EQ(JahrgangIni->ReadString(QStringLiteral("Drucklisten"), QStringLiteral("Ben_Prüfungsplan"), QString()),
                  QStringLiteral("Meine Liste"));
        EXPECT_EQ(JahrgangIni->ReadInteger(QStringLiteral("Drucklisten"), QStringLiteral("Vis_Prüfungsplan"), 0), 1);
        // The section holds exactly two keys, the user text and the visibility flag of
        // Prüfungsplan.
        EXPECT_EQ(JahrgangIni->ReadSection(QStringLiteral("Drucklisten")).size(), 2);
        // Drops any box answers still queued, so the fixture's teardown does not see them.
        boxen.get() = ScriptedDialogs();
    });
}

TEST_F(ShellSeams, APrintListClickIsIgnoredWhileAListRuns) {
    HooksInstallieren();
    laufen([&](THauptForm& f) {
        TStringGridDrucklisten* grid = f.GridDrucklisten;
        // Counts how often the hook is entered.
        int innen = 0;
        DrucklisteAufrufenHook = [&](const QString&, const QString&, const QString&, const QString&, const QString&,
                                     const QString&) {
            ++innen;
            EXPECT_TRUE(DrucklisteAktiv);
            // On the first entry, a second click on list 1 is made while that list is still
            // running; innen staying at 1 shows that this click was dropped.
            if (innen == 1)
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->CellRect(2, Zeile(grid, 1)).ToQRect().center());
        };
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, Zeile(grid, 1)).ToQRect().center());
        EXPECT_EQ(innen, 1);
        // The running flag is cleared again once the outer list returns.
        EXPECT_FALSE(DrucklisteAktiv);
    });
}

// The launcher's entries are usable exactly when it lies in the program folder.
TEST_F(ShellSeams, TheLaunchersEntriesFollowItsProgramFile) {
    // Runs first with the launcher present and then without it; the file stays removed once the
    // second pass has deleted it.
    for (bool vorhanden : {true, false}) {
        SCOPED_TRACE(vorhanden);
        if (!vorhanden)
            QFile::remove(folder->programFolder() + QStringLiteral("Quorvant7"));
        laufen([&](THauptForm& f) {
            EXPECT_EQ(f.Aktion(QStringLiteral("MenuModulverwaltung"))->isEnabled(), vorhanden);
            EXPECT_EQ(f.SpeedButtonHome->isEnabled(), vorhanden);
            // Tree node 21 follows the launcher file just as the menu item and the home button do.
            EXPECT_EQ(bool(f.BaumKnotenSuchen(21)->flags() & Qt::ItemIsEnabled), vorhanden);
        });
    }
}

} // namespace
