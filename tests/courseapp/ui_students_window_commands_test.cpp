// The students window's commands beyond editing: the subject slots of the current
// student, the key change, imports, export, printing, settings and the subject order,
// the table's capacity and its column widths.
#include "courseapp/core/import_services.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/ui/settings_dialog.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "coursedata/mem_table_basis.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/courseapp/students_fixture.h"

#include <QAction>
#include <QRadioButton>
#include <cmath>

namespace {

class StudentsWindowCommands : public StudentsWindowTest {
protected:
    void TearDown() override {
        AuswahlDialogErsatz() = TAuswahlDialogErsatz{};
        TFormFensterTabelle::SortModusSetzen(1);
        TextdateiImportierenHook = nullptr;
        ImportFuxmediaAufrufenHook = nullptr;
        DrucklisteAufrufenHook = nullptr;
        TabellenExportHook = nullptr;
        StudentsWindowTest::TearDown();
    }
    // A student with the subject slots (subject, course) from slot 1 on.
    static QString MitFaechern(const char* nachname, const QList<std::pair<const char*, const char*>>& plaetze) {
        return Neu(QString::fromUtf8(nachname), QStringLiteral("Jan"), [&](tRecSeSchueler& s) {
            int i = 1;
            for (const auto& [fach, kurs] : plaetze) {
                s.sFach[i] = fach;
                s.sKurs[i] = kurs;
                ++i;
            }
        });
    }
    static QStringList Faecher(const QString& id, int bis) {
        QStringList f;
        for (int i = 1; i <= bis; ++i)
            f.append(Gespeichert(id)->sFach[i].toString() + QLatin1Char('/') + Gespeichert(id)->sKurs[i].toString());
        return f;
    }
};

// Position swap: only two valid, different positions of different subjects are
// swapped (subject and course together), after the information was confirmed.
TEST_F(StudentsWindowCommands, PositionSwapTakesTwoDifferentValidSlots) {
    struct Fall {
        const char* name;
        std::function<void(ScopedDialogs&)> antworten;
        QStringList gezeigt;
        QStringList faecher;
    };
    const QString p1 = QStringLiteral("Position 1 (1-15):");
    const QString p2 = QStringLiteral("Position 2 (1-15):");
    const QString info = QStringLiteral("Die Positionen der Fächer DE und MA werden getauscht.");
    const QStringList vorher{"DE/DE10", "MA/MA10", "DE/", "/"};
    const QStringList getauscht{"MA/MA10", "DE/DE10", "DE/", "/"};
    const QList<Fall> faelle{
        {"1 and 2 confirmed",
         [](ScopedDialogs& b) {
             b->answerText(QStringLiteral("1"));
             b->answerText(QStringLiteral("2"));
             b->answer(mrOk);
         },
         {p1, p2, info},
         getauscht},
        {"1 and 2, information cancelled",
         [](ScopedDialogs& b) {
             b->answerText(QStringLiteral("1"));
             b->answerText(QStringLiteral("2"));
             b->answer(mrCancel);
         },
         {p1, p2, info},
         vorher},
        {"equal positions",
         [](ScopedDialogs& b) {
             b->answerText(QStringLiteral("3"));
             b->answerText(QStringLiteral("3"));
         },
         {p1, p2},
         vorher},
        {"the same subject",
         [](ScopedDialogs& b) {
             b->answerText(QStringLiteral("1"));
             b->answerText(QStringLiteral("3"));
         },
         {p1, p2},
         vorher},
        {"no number", [](ScopedDialogs& b) { b->answerText(QStringLiteral("abc")); }, {p1}, vorher},
        {"beyond 15", [](ScopedDialogs& b) { b->answerText(QStringLiteral("16")); }, {p1}, vorher},
        {"second beyond 15",
         [](ScopedDialogs& b) {
             b->answerText(QStringLiteral("2"));
             b->answerText(QStringLiteral("0"));
         },
         {p1, p2},
         vorher},
        {"first cancelled", [](ScopedDialogs& b) { b->answerCancel(); }, {p1}, vorher},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SchuelerDatei->Initialisieren();
        const QString id = MitFaechern("Arndt", {{"DE", "DE10"}, {"MA", "MA10"}, {"DE", ""}});
        ScopedDialogs antworten;
        Oeffnen({[&](QDialog& d) {
            fall.antworten(antworten);
            Menue(Fenster(d), "MenuTauschen")->trigger();
            d.close();
        }});
        QStringList prompts;
        for (const auto& s : antworten->shown())
            prompts.append(s.text);
        EXPECT_EQ(prompts, fall.gezeigt);
        EXPECT_EQ(Faecher(id, 4), fall.faecher);
        EXPECT_EQ(antworten->pending(), 0);
    }
}

// "A&ktueller Schüler" sorts and saves only the current student's slots.
TEST_F(StudentsWindowCommands, SortingTheCurrentStudentSavesItsSlotsByHours) {
    const QString erster = MitFaechern("Arndt", {{"DE", ""}, {"KU", ""}, {"MA", "MA10"}});
    const QString zweiter = MitFaechern("Bauer", {{"KU", ""}, {"DE", ""}});
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        EXPECT_EQ(f.StatusPanels[2]->text(), QStringLiteral("Arndt, Jan"));
        Menue(f, "MenuSortierenAktuell")->trigger();
        d.close();
    }});
    EXPECT_EQ(Faecher(erster, 3), (QStringList{"DE/", "MA/MA10", "KU/"}));
    EXPECT_EQ(Faecher(zweiter, 2), (QStringList{"KU/", "DE/"}));
}

// The key change: from the menu and from a click on the date of birth; the record
// keeps its Id and slots, and the current number follows the new name.
TEST_F(StudentsWindowCommands, KeyChangeRenamesTheRecordAndFollowsIt) {
    const QString arndt = MitFaechern("Arndt", {{"DE", "DE10"}});
    Neu(QStringLiteral("Bauer"), QStringLiteral("Eva"));
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterPersVisible"), true);
    QString titel;
    Oeffnen({[&](QDialog& d) {
                 TFormSchueler& f = Fenster(d);
                 Menue(f, "MenuSchluessel")->trigger();
                 EXPECT_EQ(f.StatusPanels[2]->text(), QStringLiteral("Zander, Jan"));
                 EXPECT_EQ(f.AktSchueler, 2);
                 EXPECT_EQ(Spalte(f.FensterTabelle()->GridSchueler, 1), (QStringList{"Bauer", "Zander"}));
                 // A click on the date of birth opens the same dialog.
                 QTest::mouseClick(f.FensterPersoenlich()->EditGeburtsdatum, Qt::LeftButton);
                 EXPECT_EQ(f.FensterPersoenlich()->EditGeburtsdatum->text(), QStringLiteral("02.02.2009"));
                 d.close();
             },
             [&](QDialog& d) {
                 titel = d.windowTitle();
                 auto& k = dynamic_cast<TFormSchluessel&>(d);
                 EXPECT_EQ(k.EditNachname->text(), QStringLiteral("Arndt"));
                 EXPECT_EQ(k.DateTimePickerGeburt->date(), QDate(2010, 1, 1));
                 Schluessel(QStringLiteral("Zander"), QStringLiteral("Jan"))(d);
             },
             Schluessel(QStringLiteral("Zander"), QStringLiteral("Jan"), QDate(2009, 2, 2))});
    EXPECT_NE(titel, QStringLiteral("Neuen Schüler anlegen"));
    const tRecSeSchueler* s = Gespeichert(arndt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sNachname, QStringLiteral("Zander"));
    EXPECT_EQ(s->sGeburtsdatum.toString(), QStringLiteral("02.02.2009"));
    EXPECT_EQ(Faecher(arndt, 1), QStringList{"DE/DE10"});
}

// The imports run through the installed import seam; only a finished import makes
// the window say so and close.
TEST_F(StudentsWindowCommands, ImportsRunThroughTheSeamAndCloseTheWindowWhenDone) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    for (const bool erfolg : {false, true}) {
        SCOPED_TRACE(erfolg);
        QList<std::pair<int, bool>> textAufrufe;
        int fuxAufrufe = 0;
        TextdateiImportierenHook = [&](int ziel, bool klassen) {
            textAufrufe.append({ziel, klassen});
            if (erfolg)
                Neu(QStringLiteral("Import"), QStringLiteral("Ina"));
            return erfolg;
        };
        ImportFuxmediaAufrufenHook = [&] {
            ++fuxAufrufe;
            return erfolg;
        };
        ScopedDialogs antworten;
        bool offenNachText = false;
        Oeffnen({[&](QDialog& d) {
            TFormSchueler& f = Fenster(d);
            if (erfolg)
                antworten->answer(mrOk);
            Menue(f, "MenuImportText")->trigger();
            offenNachText = d.isVisible();
            if (erfolg) {
                EXPECT_EQ(f.Schueler.AnzSchueler, SchuelerDatei->Arr.AnzSchueler);
                EXPECT_EQ(Spalte(f.FensterTabelle()->GridSchueler, 1).size(), f.Schueler.AnzSchueler);
            } else {
                Menue(f, "MenuImportFuxmedia")->trigger();
                d.close();
            }
        }});
        EXPECT_EQ(textAufrufe, (QList<std::pair<int, bool>>{{5, false}}));
        EXPECT_EQ(offenNachText, !erfolg);
        EXPECT_EQ(fuxAufrufe, erfolg ? 0 : 1);
        EXPECT_EQ(antworten->shownTexts(),
                  erfolg ? QStringList{"Schülerdatei muss neu geöffnet werden."} : QStringList{});
    }
    // Each import finished shows the message and closes; Fuxmedia likewise.
    ImportFuxmediaAufrufenHook = [] { return true; };
    ScopedDialogs antworten;
    antworten->answer(mrOk);
    bool offen = true;
    Oeffnen({[&](QDialog& d) {
        Menue(Fenster(d), "MenuImportFuxmedia")->trigger();
        offen = d.isVisible();
    }});
    EXPECT_FALSE(offen);
    EXPECT_EQ(antworten->shownTexts(), QStringList{"Schülerdatei muss neu geöffnet werden."});
}

// Without the import seam both items are disabled.
TEST_F(StudentsWindowCommands, WithoutTheImportSeamTheImportItemsAreDisabled) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        EXPECT_FALSE(Menue(f, "MenuImportText")->isEnabled());
        EXPECT_FALSE(Menue(f, "MenuImportFuxmedia")->isEnabled());
        d.close();
    }});
}

// The print items ask the save question while a pane edits and then name their list;
// the export hands the students table to the table export as "SeSchueler.csv".
TEST_F(StudentsWindowCommands, PrintItemsAndExportReachTheirServices) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    QStringList listen;
    DrucklisteAufrufenHook = [&](const QString& name, const QString&, const QString&, const QString&, const QString&,
                                 const QString&) { listen.append(name); };
    QStringList exporte;
    int zeilen = -1;
    TabellenExportHook = [&](MemTable& t, QString&, QString& datei, QString& trenner, const QStringList*) {
        exporte.append(datei + QLatin1Char('|') + trenner);
        zeilen = t.rowCount();
        return true;
    };
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterPersVisible"), true);
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        EXPECT_TRUE(Menue(f, "MenuFachwahlstatistik")->isEnabled());
        Menue(f, "MenuFachwahlstatistik")->trigger();
        // A change in a pane: Cancel keeps the edit and prints nothing.
        Tippen(f.FensterPersoenlich()->EditNachname, QStringLiteral("Arends"));
        boxen->answer(mrCancel);
        Menue(f, "MenuUebersicht")->trigger();
        boxen->answer(mrNo);
        Menue(f, "MenuUebersicht")->trigger();
        Menue(f, "MenuExport")->trigger();
        d.close();
    }});
    EXPECT_EQ(listen, (QStringList{"Fachwahlstatistik", QString()}));
    EXPECT_EQ(boxen->shownTexts(), (QStringList{"Datensatz speichern?", "Datensatz speichern?"}));
    EXPECT_EQ(exporte, QStringList{"SeSchueler.csv|;"});
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(Gespeichert((*SchuelerDatei->Arr.Schueler)[1].sId)->sNachname, QStringLiteral("Arndt"));
}

// "&Allgemein" opens the settings on their first page; what was changed there takes
// effect in the table at once.
TEST_F(StudentsWindowCommands, SettingsChangeTheTableOrderAtOnce) {
    for (const char* name : {"Arndt", "Bauer", "Christ"})
        Neu(QString::fromUtf8(name), QStringLiteral("Kim"), [&](tRecSeSchueler& s) {
            s.sKlasse = "10a";
            s.sGeschlecht = name[0] == 'B' ? "m" : "w";
        });
    int seite = -1;
    Oeffnen({[&](QDialog& d) {
                 TFormSchueler& f = Fenster(d);
                 // Within the class, boys before girls.
                 EXPECT_EQ(Spalte(f.FensterTabelle()->GridSchueler, 1), (QStringList{"Bauer", "Arndt", "Christ"}));
                 Menue(f, "MenuAllgemein")->trigger();
                 EXPECT_EQ(Spalte(f.FensterTabelle()->GridSchueler, 1), (QStringList{"Arndt", "Bauer", "Christ"}));
                 d.close();
             },
             [&](QDialog& d) {
                 auto& e = dynamic_cast<TFormEinstell&>(d);
                 seite = e.PageControl1->currentIndex();
                 e.RadioButtonSortKlasse->click();
                 e.ButtonOk->click();
             }});
    EXPECT_EQ(seite, 0);
    EXPECT_EQ(JahrgangEinstellungen.SortSchueler, 1);
}

// "&Fachsortierung anpassen": the subject order starts empty, as the subjects and
// courses windows keep it, so the real dialog shows nothing and nothing is stored;
// a list the user puts in order is stored under "SortierungFach" and used by the sort
// for subjects of equal hours.
TEST_F(StudentsWindowCommands, TheSubjectOrderIsStoredAndUsedBySorting) {
    const QString id = MitFaechern("Arndt", {{"DE", ""}, {"KU", ""}, {"MA", ""}});
    JahrgangIni->WriteString(QStringLiteral("SortierungFach"), QStringLiteral("1"), QStringLiteral("DE"));
    JahrgangIni->WriteString(QStringLiteral("SortierungFach"), QStringLiteral("2"), QStringLiteral("EN"));
    JahrgangIni->WriteString(QStringLiteral("SortierungFach"), QStringLiteral("3"), QStringLiteral("KU"));
    const auto gespeichert = [] {
        QStringList werte;
        for (const char* k : {"1", "2", "3"})
            werte.append(JahrgangIni->ReadString(QStringLiteral("SortierungFach"), QString::fromLatin1(k), {}));
        return werte;
    };
    QStringList angeboten{QStringLiteral("nicht gefragt")};
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        Menue(f, "MenuFachsortierung")->trigger();
        EXPECT_EQ(gespeichert(), (QStringList{"DE", "EN", "KU"}));
        AuswahlDialogErsatz().Sortieren = [&](TStringList& liste, const QString& titel) {
            EXPECT_EQ(titel, QStringLiteral("Fächer sortieren"));
            angeboten = liste.Texte();
            liste.Add(QStringLiteral("MA"));
            liste.Add(QStringLiteral("DE"));
            return true;
        };
        Menue(f, "MenuFachsortierung")->trigger();
        Menue(f, "MenuSortierenAktuell")->trigger();
        d.close();
    }});
    EXPECT_EQ(angeboten, QStringList{});
    EXPECT_EQ(gespeichert(), (QStringList{"MA", "DE", ""}));
    EXPECT_EQ(Faecher(id, 3), (QStringList{"MA/", "DE/", "KU/"}));
}

// A 501st student stays in the table but not in the array: the table warns, the
// status shows no current student (the table pane then marks its first row).
TEST_F(StudentsWindowCommands, TheFiveHundredAndFirstStudentIsNotInTheArray) {
    auto alle = std::make_unique<tArrSeSchueler>();
    for (int i = 1; i <= MaxSchueler; ++i) {
        tRecSeSchueler& s = (*alle)[i];
        s.sNachname = QStringLiteral("Schüler%1").arg(i, 3, 10, QLatin1Char('0'));
        s.sVorname = QStringLiteral("Vorname");
        s.sGeburtsdatum = QStringLiteral("01.01.2010");
    }
    SchuelerDatei->Data.FromArray(alle.get(), MaxSchueler);
    SchuelerDatei->TableIntoArray();
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, MaxSchueler);
    QStringList meldungen;
    Oeffnen({[&](QDialog& d) {
                 TFormSchueler& f = Fenster(d);
                 boxen->answer(mrOk);
                 Menue(f, "MenuNeu")->trigger();
                 meldungen = boxen->shownTexts();
                 EXPECT_EQ(Status(f), QStringLiteral("Datensatz 0 von 500"));
                 EXPECT_EQ(f.StatusPanels[2]->text(), QString());
                 d.close();
             },
             Schluessel(QStringLiteral("Zuletzt"), QStringLiteral("Zoe"))});
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Zu viele Schueler in Schülerdatei (max. 500)")))
        << meldungen[0].toStdString();
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), MaxSchueler + 1);
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, MaxSchueler);
}

// The table pane's three columns share its width 39 : 84 : 79 whenever it is resized.
TEST_F(StudentsWindowCommands, TableColumnsKeepTheirProportionsOnResize) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TFormFensterTabelle* t = f.FensterTabelle();
        for (const int breite : {260, 404, 611}) {
            SCOPED_TRACE(breite);
            t->resize(breite, t->height());
            QApplication::processEvents();
            TSeGrid* g = t->GridSchueler;
            const int innen = g->ClientWidth();
            // Room for the scroll bar (20 px at 96 ppi) and the three grid lines is kept free.
            const double teil = (innen - 23) / 202.0;
            EXPECT_EQ(g->ColWidths(0), std::lround(39 * teil));
            EXPECT_EQ(g->ColWidths(1), std::lround(84 * teil));
            EXPECT_EQ(g->ColWidths(0) + g->ColWidths(1) + g->ColWidths(2), innen - 23);
        }
        d.close();
    }});
}

} // namespace
