/*
 * Drives the student administration window through scripted dialogs. Each test fills the year
 * group with students through Neu, which returns the record's id. Oeffnen then runs a list of
 * steps against the dialogs the run opens, while boxen queues answers to message boxes and records
 * what they showed. Results are read from the open window (panes, grid columns, status panels) and
 * afterwards from the stored file through Gespeichert and from the year group's ini section.
 * Chooser dialogs are replaced through AuswahlDialogErsatz, and the sort mode is static, so both
 * are reset after every test.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/student_key_dialog.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/history_combo.h"
#include "tests/courseapp/students_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

namespace {

// Name of the ini section where the window keeps its state; tests seed and check keys such as
// SchülerNr and FensterFachVisible there.
const QString SchuelerAbschnitt = QStringLiteral("Schülerdatei");

// Activates layouts depth-first over the whole widget tree, so that geometry such as x() reflects
// which group boxes are visible before a test compares positions.
void Layouten(QWidget* w) {
    if (w->layout())
        w->layout()->activate();
    for (QWidget* k : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Layouten(k);
}

// Types the text into the edit line of a combo box that has the focus.
void ComboTippen(QComboBox* c, const QString& text) {
    // Focus first, then select all, so the typed keys replace the line's text instead of adding to
    // it.
    c->setFocus();
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), text);
}

// Step for a key dialog that presses its cancel button; the dynamic_cast to a reference throws
// std::bad_cast if the dialog at that point is of another type.
ScriptedWindows::Step Abbrechen() {
    return [](QDialog& d) { dynamic_cast<TFormSchluessel&>(d).ButtonAbbrechen->click(); };
}

} // namespace

class StudentsWindowTestBase : public StudentsWindowTest {
protected:
    // The replaced chooser callbacks and the static sort mode outlive a test, so every test starts
    // again from an empty replacement and sort mode 1; the sorting test leaves mode 3 behind.
    void TearDown() override {
        AuswahlDialogErsatz() = TAuswahlDialogErsatz{};
        TFormFensterTabelle::SortModusSetzen(1);
        StudentsWindowTest::TearDown();
    }
};

using StudentsWindow = StudentsWindowTestBase;

TEST_F(StudentsWindow, AnEmptyYearGroupOpensWithTheTableAndAsksForTheFirstStudent) {
    QString titel;
    JahrgangStandMerken();
    // The first step expects titel to hold the key dialog's title already. So the dialog asking
    // for the first student is shown and cancelled by the second step before the window's own step
    // runs, and the third step answers the key dialog that MenuNeu opens.
    Oeffnen({[&](QDialog& d) {
                 TFormSchueler& f = Fenster(d);
                 EXPECT_EQ(d.windowTitle(), QStringLiteral("Schülerverwaltung"));
                 EXPECT_EQ(titel, QStringLiteral("Neuen Schüler anlegen"));
                 EXPECT_NE(f.FensterTabelle(), nullptr);
                 EXPECT_EQ(f.FensterPersoenlich(), nullptr);
                 EXPECT_EQ(f.FensterFachwahl(), nullptr);
                 EXPECT_EQ(Status(f), QStringLiteral("Datensatz 0 von 0"));
                 EXPECT_EQ(f.AktSchueler, 0);
                 // OK with an empty first name names it and leaves the dialog open; the future
                 // date goes back a century.
                 Menue(f, "MenuNeu")->trigger();
                 EXPECT_EQ(f.Schueler.AnzSchueler, 1);
                 EXPECT_EQ(f.AktSchueler, 1);
                 EXPECT_EQ(Status(f), QStringLiteral("Datensatz 1 von 1"));
                 EXPECT_EQ(f.StatusPanels[2]->text(), QStringLiteral("Zorn, Ida"));
                 EXPECT_EQ(Spalte(f.FensterTabelle()->GridSchueler, 1), QStringList{"Zorn"});
                 // The single student is read at index 1, matching AktSchueler, which counts from
                 // 1.
                 const tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[1];
                 EXPECT_EQ(s.sGeburtsdatum.toString(), QStringLiteral("05.03.1931"));
                 EXPECT_EQ(s.sId.size(), 20);
                 d.close();
             },
             [&](QDialog& d) {
                 titel = d.windowTitle();
                 Abbrechen()(d);
             },
             [&](QDialog& d) {
                 auto& k = dynamic_cast<TFormSchluessel&>(d);
                 k.EditNachname->setText(QStringLiteral("Zorn"));
                 // mrOk answers the message that the empty first name raises; the dialog staying
                 // visible shows that OK was refused, and only then are valid values entered.
                 boxen->answer(mrOk);
                 k.ButtonOk->click();
                 EXPECT_TRUE(k.isVisible());
                 EXPECT_EQ(boxen->messageTexts(), QStringList{QStringLiteral("Bitte das Feld \"Vorname\" ausfüllen.")});
                 Schluessel(QStringLiteral("Zorn"), QStringLiteral("Ida"), QDate(2031, 3, 5))(d);
             }});
    // The new student marks the year group as changed against the state noted by
    // JahrgangStandMerken.
    EXPECT_TRUE(JahrgangUngespeichert());
}

TEST_F(StudentsWindow, WithoutSubjectsTheWindowDoesNotOpen) {
    // With the subjects file emptied, calling the window shows one message, answered with OK, and
    // returns without any change to the year group.
    FaecherDatei->Initialisieren();
    JahrgangStandMerken();
    boxen->answer(mrOk);
    SchuelerverwaltungAufrufen();
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{"Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei bearbeiten."});
    EXPECT_FALSE(JahrgangUngespeichert());
}

TEST_F(StudentsWindow, AStoredNumberBeyondTheStudentsOpensTheFirst) {
    // Five students, while SchülerNr is set to 7; the window falls back to student 1 instead of an
    // index past the end.
    for (const char* n : {"Arndt", "Bauer", "Christ", "Dorn", "Eck"})
        Neu(QString::fromUtf8(n), QStringLiteral("Vorname"));
    JahrgangIni->WriteInteger(SchuelerAbschnitt, QStringLiteral("SchülerNr"), 7);
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        EXPECT_EQ(f.AktSchueler, 1);
        EXPECT_EQ(Status(f), QStringLiteral("Datensatz 1 von 5"));
        EXPECT_NE(f.FensterPersoenlich(), nullptr);
        EXPECT_EQ(f.FensterFachwahl(), nullptr);
        EXPECT_EQ(f.FensterPersoenlich()->EditNachname->text(), QStringLiteral("Arndt"));
        ZeileWaehlen(f.FensterTabelle()->GridSchueler, 4);
        EXPECT_EQ(f.AktSchueler, 4);
        d.close();
    }});
    // Closing writes the current student's number back, here the row chosen in the grid.
    EXPECT_EQ(JahrgangIni->ReadInteger(SchuelerAbschnitt, QStringLiteral("SchülerNr"), 0), 4);
}

TEST_F(StudentsWindow, EditingOnePaneDisablesTheOthersUntilSavedOrDiscarded) {
    const QString id =
        Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"), [](tRecSeSchueler& s) { s.sKlasse = "10a"; });
    Neu(QStringLiteral("Bauer"), QStringLiteral("Eva"));
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), true);
    // Each case answers the save prompt raised by MenuNeu: Cancel keeps the edit and the stored
    // 10a, No discards it and keeps 10a, Yes saves 10c.
    const struct {
        int antwort;
        bool bleibt; // the edit and the window's state stay
        const char* gespeichert;
    } faelle[] = {{mrCancel, true, "10a"}, {mrNo, false, "10a"}, {mrYes, false, "10c"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        // A fresh box script for each case, so shownTexts holds only this case's prompts.
        boxen.get() = ScriptedDialogs();
        const ScriptedWindows::Step schritt = [&](QDialog& d) {
            TFormSchueler& f = Fenster(d);
            TFormFensterPersoenlich* p = f.FensterPersoenlich();
            // Filling by program started nothing.
            EXPECT_FALSE(f.Bearbeitung());
            Tippen(p->EditKlasse, QStringLiteral("10c"));
            EXPECT_TRUE(f.Bearbeitung());
            EXPECT_TRUE(f.SpeedButtonUebernehmen->isEnabled());
            EXPECT_TRUE(p->isEnabled());
            // Typing into the personal pane disables the table and the subject pane until the edit
            // ends.
            EXPECT_FALSE(f.FensterTabelle()->isEnabled());
            EXPECT_FALSE(f.FensterFachwahl()->isEnabled());
            boxen->answer(fall.antwort);
            Menue(f, "MenuNeu")->trigger();
            EXPECT_EQ(boxen->shownTexts(), QStringList{"Datensatz speichern?"});
            EXPECT_EQ(f.Bearbeitung(), fall.bleibt);
            EXPECT_EQ(f.FensterTabelle()->isEnabled(), !fall.bleibt);
            EXPECT_EQ(p->EditKlasse->text(), fall.bleibt ? QStringLiteral("10c") : QString::fromUtf8(fall.gespeichert));
            // In the Cancel case the edit is ended here: the queued Yes answers the box that the
            // abort raises, and the field shows the stored 10a again.
            if (fall.bleibt) {
                boxen->answer(mrYes);
                f.BearbeitenAbbrechen();
                EXPECT_EQ(p->EditKlasse->text(), QStringLiteral("10a"));
            }
            d.close();
        };
        // Only when No or Yes has ended the edit does MenuNeu go on to open the key dialog, which
        // the second step cancels.
        if (fall.bleibt)
            Oeffnen({schritt});
        else
            Oeffnen({schritt, Abbrechen()});
        EXPECT_EQ(Gespeichert(id)->sKlasse.toString(), QString::fromUtf8(fall.gespeichert));
    }
}

TEST_F(StudentsWindow, ClearingSubjectsStartsTheEditWithoutDisablingPanes) {
    const QString id = Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"), [](tRecSeSchueler& s) {
        // Slots 1 to 5 get DE, MA, EN, KU, DE, then slot 5 is emptied, so the grid shows four
        // subjects and an empty fifth row.
        for (int n = 1; n <= 5; ++n)
            s.sFach[n] = QStringList{"DE", "MA", "EN", "KU", "DE"}[n - 1];
        s.sFach[5] = "";
        s.sKurs[2] = "MA10";
    });
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), true);
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TFormFensterFachwahl* w = f.FensterFachwahl();
        EXPECT_EQ(Spalte(w->UniGridFachwahl, 1).mid(0, 5), (QStringList{"DE", "MA", "EN", "KU", ""}));
        // 12 is the hours total the pane shows for the four subjects; row 1 is coloured as a core
        // subject and row 4 as a profile subject.
        EXPECT_EQ(w->LabelStunden->text(), QStringLiteral("12"));
        EXPECT_EQ(w->UniGridFachwahl->GetFarbe(1, 1), JahrgangEinstellungen.FarbeKern);
        EXPECT_EQ(w->UniGridFachwahl->GetFarbe(1, 4), JahrgangEinstellungen.FarbeProfil);
        // MenuFaecherKern starts an edit without disabling the other panes, unlike typing, and
        // empties rows 1 to 3 while KU stays.
        Menue(f, "MenuFaecherKern")->trigger();
        EXPECT_TRUE(f.Bearbeitung());
        for (QWidget* p : {static_cast<QWidget*>(f.FensterTabelle()), static_cast<QWidget*>(f.FensterPersoenlich()),
                           static_cast<QWidget*>(w)})
            EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
        EXPECT_EQ(Spalte(w->UniGridFachwahl, 1).mid(0, 5), (QStringList{"", "", "", "KU", ""}));
        // The change waits for "Übernehmen".
        EXPECT_EQ(Gespeichert(id)->sFach[1].toString(), QStringLiteral("DE"));
        Klick(f.SpeedButtonUebernehmen);
        EXPECT_FALSE(f.Bearbeitung());
        d.close();
    }});
    // After Übernehmen, subject slot 1 and course slot 2 are stored empty and KU in slot 4 is
    // kept.
    EXPECT_EQ(Gespeichert(id)->sFach[1].toString(), QString());
    EXPECT_EQ(Gespeichert(id)->sKurs[2].toString(), QString());
    EXPECT_EQ(Gespeichert(id)->sFach[4].toString(), QStringLiteral("KU"));
}

// The check runs when the subject choice pane is open; a failure keeps the edit. It
// judges what the user changed; what the record held is carried.
TEST_F(StudentsWindow, TheCheckBeforeSavingStopsOrWarns) {
    // setzen changes the stored record before opening, tippen changes fields in the pane, boxen
    // lists the messages expected on Übernehmen, and gespeichert says whether the edit is saved.
    const struct Fall {
        const char* name;
        std::function<void(tRecSeSchueler&)> setzen;
        std::function<void(TFormFensterFachwahl*)> tippen;
        QStringList boxen;
        int antwort; // of the last box
        bool gespeichert;
    } faelle[] = {
        // What the record held (an earlier version stored it) is carried; the user's
        // change of another field saves.
        {"a course of another subject as stored", [](tRecSeSchueler& s) { s.sKurs[1] = "MA10"; }, {}, {}, mrOk, true},
        {"a subject twice as stored", [](tRecSeSchueler& s) { s.sFach[3] = "DE"; }, {}, {}, mrOk, true},
        {"two oral EN as stored", [](tRecSeSchueler& s) { s.sPrFach[2] = "EN"; }, {}, {}, mrOk, true},
        {"oral mark 7",
         {},
         [](TFormFensterFachwahl* w) { ComboTippen(w->ComboBoxPrNote[1], QStringLiteral("7")); },
         {"Prüfungsfach EN mit unzulässiger Note."},
         mrOk,
         false},
        {"two oral EN typed warn, OK saves",
         {},
         [](TFormFensterFachwahl* w) {
             w->EditPrFach[2]->setFocus();
             QTest::keyClicks(w->EditPrFach[2], QStringLiteral("EN"));
         },
         {"Prüfungsfach \"EN\" mehrfach belegt."},
         mrOk,
         true},
        {"two oral EN typed warn, Cancel stops",
         {},
         [](TFormFensterFachwahl* w) {
             w->EditPrFach[2]->setFocus();
             QTest::keyClicks(w->EditPrFach[2], QStringLiteral("EN"));
         },
         {"Prüfungsfach \"EN\" mehrfach belegt."},
         mrCancel,
         false},
        {"written mark 7 is stored",
         {},
         [](TFormFensterFachwahl* w) { ComboTippen(w->ComboBoxPrSNote[1], QStringLiteral("7")); },
         {},
         mrOk,
         true},
    };
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), true);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from an empty students file and a fresh box script; the student holds
        // DE, MA and oral EN in slot 1, plus the case's own change.
        SchuelerDatei->Initialisieren();
        boxen.get() = ScriptedDialogs();
        const QString id = Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"), [&](tRecSeSchueler& s) {
            s.sFach[1] = "DE";
            s.sFach[2] = "MA";
            s.sPrFach[1] = "EN";
            if (fall.setzen)
                fall.setzen(s);
        });
        Oeffnen({[&](QDialog& d) {
            TFormSchueler& f = Fenster(d);
            TFormFensterFachwahl* w = f.FensterFachwahl();
            // Ticking KeinePruefung is the user's change that starts the edit in every case; its
            // stored value afterwards shows whether the save went through.
            w->CheckBoxKeinePruefung->setFocus();
            w->CheckBoxKeinePruefung->click();
            if (fall.tippen)
                fall.tippen(w);
            ASSERT_TRUE(f.Bearbeitung());
            EXPECT_FALSE(f.FensterTabelle()->isEnabled());
            // Every expected box except the last gets OK; with a single box, as in the EN cases,
            // that box gets the case's answer directly.
            for (qsizetype i = 0; i < fall.boxen.size(); ++i)
                boxen->answer(i + 1 == fall.boxen.size() ? fall.antwort : mrOk);
            Klick(f.SpeedButtonUebernehmen);
            EXPECT_EQ(boxen->shownTexts(), fall.boxen);
            EXPECT_EQ(f.Bearbeitung(), !fall.gespeichert);
            if (f.Bearbeitung()) {
                // The taken-over values stay in the copy.
                EXPECT_TRUE(f.Aktuell()->sKeinePruefung);
                // An edit left open by a failed check prompts on close; No discards it.
                boxen->answer(mrNo);
            }
            d.close();
        }});
        EXPECT_EQ(Gespeichert(id)->sKeinePruefung, fall.gespeichert);
        // Only the written-mark case both types and expects no box; its mark 7 reaches the stored
        // record.
        if (fall.gespeichert && fall.tippen && fall.boxen.isEmpty()) {
            EXPECT_EQ(Gespeichert(id)->sPrSNote[1], 7);
        }
    }
}

TEST_F(StudentsWindow, TheSelectionDeleteRemovesExactlyTheChosenStudents) {
    const QString erste = Neu(QStringLiteral("Müller"), QStringLiteral("Anna"));
    const QString zweite = Neu(QStringLiteral("Müller"), QStringLiteral("Anna"));
    const QString zorn = Neu(QStringLiteral("Zorn"), QStringLiteral("Ben"));
    QStringList angeboten;
    // The replaced chooser moves the entry whose object is the second id to the right-hand list,
    // so the two equal names are told apart only by their ids.
    AuswahlDialogErsatz().AuswahlSort = [&](TStringList& links, TStringList& rechts, const QString& titel) {
        EXPECT_EQ(titel, QStringLiteral("Auswählen"));
        angeboten = links.Texte();
        // The second of the two equal names.
        const int i = links.IndexOfObject(zweite);
        rechts.AddObject(links.Strings(i), links.Objects(i));
        links.Delete(i);
        return true;
    };
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        Menue(f, "MenuLoeschenAuswahl")->trigger();
        EXPECT_EQ(f.Schueler.AnzSchueler, 2);
        d.close();
    }});
    // Both equal names are offered; the ids then show that only the second one was deleted.
    EXPECT_EQ(angeboten, (QStringList{"Müller, Anna", "Müller, Anna", "Zorn, Ben"}));
    EXPECT_NE(Gespeichert(erste), nullptr);
    EXPECT_EQ(Gespeichert(zweite), nullptr);
    EXPECT_NE(Gespeichert(zorn), nullptr);
}

TEST_F(StudentsWindow, DeletingTheLastStudentLeavesNoDataRows) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        boxen->answer(mrYes);
        // The delete button asks once, naming the student; Yes removes the only record.
        Klick(f.SpeedButtonLoeschen);
        EXPECT_EQ(boxen->shownTexts(), QStringList{"Schüler Arndt, Jan wirklich löschen?"});
        EXPECT_EQ(Status(f), QStringLiteral("Datensatz 0 von 0"));
        EXPECT_EQ(f.FensterTabelle()->vAnzGridSchueler, 0);
        EXPECT_EQ(Spalte(f.FensterTabelle()->GridSchueler, 1).join(QString()), QString());
        EXPECT_EQ(f.FensterPersoenlich()->EditNachname->text(), QString());
        d.close();
    }});
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 0);
}

TEST_F(StudentsWindow, ClosingWritesExactlyFourKeysAndHistoriesLastForTheRun) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    // A stale key in the section; closing rewrites the section with exactly its four keys, so this
    // one is gone.
    JahrgangIni->WriteString(SchuelerAbschnitt, QStringLiteral("Alt"), QStringLiteral("x"));
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TFormFensterPersoenlich* p = f.FensterPersoenlich();
        ComboTippen(p->HistoryComboStrasse, QStringLiteral("Hauptstr. 1"));
        // The focus moves from the street combo to the remarks field before Übernehmen stores the
        // typed street on the student.
        p->EditBemerkungen->setFocus();
        Klick(f.SpeedButtonUebernehmen);
        d.close();
    }});
    EXPECT_EQ(JahrgangIni->ReadSection(SchuelerAbschnitt),
              (QStringList{"SchülerNr", "FensterPersVisible", "FensterFachVisible", "FensterTabVisible"}));
    EXPECT_TRUE(JahrgangIni->ReadBool(SchuelerAbschnitt, QStringLiteral("FensterTabVisible"), false));
    // The street history is absent from the in-memory ini but present in the ini file on disk,
    // read through a separate TMemIniFile; the second opening still lists it first in the combo.
    EXPECT_FALSE(JahrgangIni->SectionExists(QStringLiteral("HistoryStrasse")));
    const TMemIniFile datei(JahrgangIniDatei);
    EXPECT_EQ(datei.ReadString(QStringLiteral("HistoryStrasse"), QStringLiteral("History0"), QString()),
              QStringLiteral("Hauptstr. 1"));
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sStrasse.toString(), QStringLiteral("Hauptstr. 1"));
    Oeffnen({[&](QDialog& d) {
        TFormFensterPersoenlich* p = Fenster(d).FensterPersoenlich();
        EXPECT_EQ(p->HistoryComboStrasse->findText(QStringLiteral("Hauptstr. 1")), 0);
        d.close();
    }});
}

TEST_F(StudentsWindow, WithoutTheBlockingViewTheExamGroupsMoveToTheLeftEdge) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), true);
    int linkerRand = -1;
    // The true run comes first and records the subjects group's left edge in linkerRand, which the
    // false run compares against, so the order of the two values matters.
    for (bool ansicht : {true, false}) {
        SCOPED_TRACE(ansicht);
        AnsichtKursblockung = ansicht;
        Oeffnen({[&](QDialog& d) {
            TFormFensterFachwahl* w = Fenster(d).FensterFachwahl();
            // Layouts are activated by hand so that x() is computed for the current visibility
            // before it is read.
            Layouten(w);
            EXPECT_EQ(w->GroupBoxFaecher->isVisible(), ansicht);
            if (ansicht) {
                linkerRand = w->GroupBoxFaecher->x();
                EXPECT_GT(w->GroupBoxMuendlich->x(), linkerRand + 100);
            } else {
                EXPECT_EQ(w->GroupBoxMuendlich->x(), linkerRand);
                EXPECT_EQ(w->GroupBoxSchriftlich->x(), linkerRand);
            }
            d.close();
        }});
    }
}

TEST_F(StudentsWindow, WrittenSubjectListsFollowTheFederalState) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), true);
    const struct {
        int land;
        int position;
        QStringList liste;
    } faelle[] = {
        {13, 1, {"", "DE", "KU"}},
        {13, 2, {"", "MA"}},
        {9, 1, {"", "DE", "EN", "KU", "MA"}}, // in the order of the subjects table
    };
    for (const auto& fall : faelle) {
        Grunddaten.Bundesland = fall.land;
        QStringList angeboten;
        AuswahlDialogErsatz().ListenElement = [&](const QString& titel, int spalten, const TStringList& liste,
                                                  QString& element) {
            EXPECT_EQ(titel, QStringLiteral("Fach auswählen"));
            EXPECT_EQ(spalten, 4);
            angeboten = liste.Texte();
            // Picks the first entry after the empty one, which the edit must then show as
            // fall.liste.value(1).
            element = liste.Strings(1);
            return true;
        };
        Oeffnen({[&](QDialog& d) {
            TFormSchueler& f = Fenster(d);
            TFormFensterFachwahl* w = f.FensterFachwahl();
            Klick(w->SpeedButtonPrSFach[fall.position]);
            EXPECT_EQ(w->EditPrSFach[fall.position]->text(), fall.liste.value(1));
            EXPECT_TRUE(f.Bearbeitung());
            // The pick starts an edit; No discards it on close.
            boxen->answer(mrNo);
            d.close();
        }});
        EXPECT_EQ(angeboten, fall.liste) << fall.land << "/" << fall.position;
    }
}

TEST_F(StudentsWindow, HeadingsSortTheTableAndLettersJumpToNames) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Zoe"), [](tRecSeSchueler& s) { s.sKlasse = "10b"; });
    Neu(QStringLiteral("Maier"), QStringLiteral("Anna"), [](tRecSeSchueler& s) { s.sKlasse = "10a"; });
    Neu(QStringLiteral("Meyer"), QStringLiteral("Max"), [](tRecSeSchueler& s) { s.sKlasse = "10b"; });
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TSeGrid* g = f.FensterTabelle()->GridSchueler;
        // On opening, the grid is not in creation order: Maier of 10a comes before Arndt and Meyer
        // of 10b.
        EXPECT_EQ(Spalte(g, 1), (QStringList{"Maier", "Arndt", "Meyer"}));
        // Clicking the heading cell of column 2 sorts by first name and sets the static sort mode
        // to 3; the click on column 1 then sorts by surname.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, 0).ToQRect().center());
        EXPECT_EQ(TFormFensterTabelle::SortModus(), 3);
        EXPECT_EQ(Spalte(g, 2), (QStringList{"Anna", "Max", "Zoe"}));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, 0).ToQRect().center());
        EXPECT_EQ(Spalte(g, 1), (QStringList{"Arndt", "Maier", "Meyer"}));
        // The current student is Arndt (row 1): M finds Maier, again Meyer, again Maier.
        g->setFocus();
        for (const char* name : {"Maier", "Meyer", "Maier"}) {
            QTest::keyClick(g, Qt::Key_M);
            // name[1] tells Maier from Meyer, so the expected panel text pairs Maier with Anna and
            // Meyer with Max.
            EXPECT_EQ(f.StatusPanels[2]->text(), QString::fromUtf8(name) + QStringLiteral(", ") +
                                                     (name[1] == 'a' ? QStringLiteral("Anna") : QStringLiteral("Max")));
        }
        d.close();
    }});
}

// The bulk commands write exactly the chosen students, even of equal names.
TEST_F(StudentsWindow, BulkCommandsWriteTheChosenStudents) {
    // Only class 10a exists in the class file, so typing 10x is refused.
    tRecSeKlasse k;
    k.kKurzform = "10a";
    KlassenDatei->DatensatzNeu(k);
    const QString erste = Neu(QStringLiteral("Müller"), QStringLiteral("Anna"), [](tRecSeSchueler& s) {
        s.sKlasse = "10b";
        s.sPrFach[1] = "DE";
    });
    const QString zweite = Neu(QStringLiteral("Müller"), QStringLiteral("Anna"), [](tRecSeSchueler& s) {
        s.sKlasse = "10b";
        s.sPrFach[1] = "DE";
        s.sPrFach[3] = "KU";
        s.sFach[1] = "MA";
    });
    // The selection chooser picks the second Müller, Anna by id; the list chooser takes its entry
    // 0 from a three-column list.
    AuswahlDialogErsatz().AuswahlSort = [&](TStringList& links, TStringList& rechts, const QString&) {
        const int i = links.IndexOfObject(zweite);
        rechts.AddObject(links.Strings(i), links.Objects(i));
        links.Delete(i);
        return true;
    };
    AuswahlDialogErsatz().ListenElement = [](const QString&, int spalten, const TStringList& liste, QString& e) {
        EXPECT_EQ(spalten, 3);
        e = liste.Strings(0);
        return true;
    };
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        // Each command's boxes use up the queued answers in order. 10x gets one OK for the
        // refusal, while 10a gets OK to confirm and OK for the completion note, as do the two exam
        // commands.
        boxen->answerText(QStringLiteral("10x"));
        boxen->answer(mrOk);
        Menue(f, "MenuKlasseEintragen")->trigger();
        boxen->answerText(QStringLiteral("10a"));
        boxen->answer(mrOk);
        boxen->answer(mrOk);
        Menue(f, "MenuKlasseEintragen")->trigger();
        boxen->answer(mrOk);
        boxen->answer(mrOk);
        Menue(f, "MenuPrFach1")->trigger();
        boxen->answer(mrOk);
        boxen->answer(mrOk);
        Menue(f, "MenuFachAlsPr3")->trigger();
        d.close();
    }});
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{"Kürzel", "Kurzform \"10x\" nicht in Klassendatei.", "Kürzel",
                           "Für die ausgewählten Schüler wird die Klasse \"10a\" eingetragen.", "Aktion abgeschlossen.",
                           "Für die ausgewählten Schüler wird das mdl. Prüfungsfach 1 \" eingetragen.",
                           "Aktion abgeschlossen.",
                           "Für die ausgewählten Schüler wird das Fach 3 der Fachwahl als Prüfungsfach 3 eingetragen.",
                           "Aktion abgeschlossen."}));
    EXPECT_EQ(Gespeichert(erste)->sKlasse.toString(), QStringLiteral("10b"));
    EXPECT_EQ(Gespeichert(zweite)->sKlasse.toString(), QStringLiteral("10a"));
    EXPECT_EQ(Gespeichert(erste)->sPrFach[1].toString(), QStringLiteral("DE"));
    EXPECT_EQ(Gespeichert(zweite)->sPrFach[1].toString(), QString());
    // The second student has no subject 3 in the choice, so copying choice 3 into exam slot 3
    // replaces KU with an empty value; the first student keeps 10b and DE throughout.
    EXPECT_EQ(Gespeichert(zweite)->sPrFach[3].toString(), QString());
    EXPECT_EQ(Gespeichert(zweite)->sFach[1].toString(), QStringLiteral("MA"));
}
