/*
 * Test fixture that opens a year group in the main window, makes one real change, closes the
 * program and answers the save question with Yes, No or Cancel, then checks the file on disk.
 * During the change, Zusagen is installed as the dialog facility so every box goes ahead; the
 * previous facility is then put back, and ScriptedDialogs answers the close question. Stammdaten,
 * Importe, Drucklisten and Uebrige each build a list of Weg, which pairs a name with a change.
 * Tabelle runs every Weg through Pruefen once per answer. Pruefen compares the file's members
 * before and after, and after a Yes it writes the original bytes back.
 */
#pragma once

// The close question's test world: a year group opened in the main window, a user who
// goes ahead in every box, and every path that changes the year group driven for
// real (the master-data windows, the imports on small files of their kind, the print
// lists, the editors, the blocking and the planning).
#include "blocking/ui/blocking_window.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/view_sections.h"
#include "courseapp/core/year_group_restore.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/oral_exam_subjects_window.h"
#include "courseapp/ui/settings_dialog.h"
#include "courseapp/ui/student_key_dialog.h"
#include "courseapp/ui/student_timetable_window.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_window.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "courseapp/ui/written_exams_window.h"
#include "exams/ui/planning_window.h"
#include "exams/ui/supervision_dialog.h"
#include "exams/ui/supervisions_window.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/print_list_grid.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/raw_table_editor.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/text_editor.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "imports/ui/fuxmedia_window.h"
#include "imports/ui/primeline_import_window.h"
#include "imports/ui/primeline_xml_window.h"
#include "imports/ui/record_windows.h"
#include "imports/ui/sax_import_window.h"
#include "imports/ui/text_import_window.h"
#include "imports/ui/value_list_editor.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/support/exam_plan_generator.h"
#include "tests/support/sax_export_builder.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimeEdit>
#include <algorithm>
#include <functional>
#include <iterator>

// Answers the boxes of a change as a user who goes ahead: Yes where offered, else OK;
// input and file boxes take the given texts in order.
class Zusagen final : public DialogFacility {
public:
    // Texts handed out in order, one per input, open-file or save-file box. Each box removes one
    // with takeFirst, so an empty list afterwards means every queued text was asked for (Fenster
    // checks this). Because all three kinds of box share this queue, the order of the texts must
    // match the order in which the boxes appear.
    QStringList eingaben;
    // Every message text and input prompt, in the order shown. Schliessen returns it, and the
    // SaxSVS path searches it for the success message.
    QStringList gezeigt;

    // Returns mrYes whenever the buttons include Yes, otherwise mrOk. So a Yes/No/Cancel question
    // is always confirmed and an OK-only message is acknowledged.
    int message(MessageKind, const QString& text, MessageButtons buttons, const QString&) override {
        gezeigt.append(text);
        return (buttons & mbYes) ? mrYes : mrOk;
    }
    // The prompt is recorded even when no text is queued; in that case the box counts as cancelled
    // (false) and value is left untouched.
    bool input(const QString&, const QString& prompt, QString& value) override {
        gezeigt.append(prompt);
        if (eingaben.isEmpty())
            return false;
        value = eingaben.takeFirst();
        return true;
    }
    // Password boxes are always cancelled, no folder is chosen and no colour is picked; the paths
    // in this file only rely on messages, inputs and files.
    bool password(const QString&, const QString&, QString&) override { return false; }
    // Returns an empty string once the queue is empty, which the caller sees as a cancelled file
    // box.
    QString openFile(const FileDialogRequest&) override {
        return eingaben.isEmpty() ? QString() : eingaben.takeFirst();
    }
    QString saveFile(const FileDialogRequest&) override {
        return eingaben.isEmpty() ? QString() : eingaben.takeFirst();
    }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

using Mitglieder = QList<std::pair<QString, QByteArray>>;

// Each test gets a year group with the extra records from SetUp; the helpers below read that file
// into their own objects, independent of what the running program holds.
class ChangesClose : public shell::ShellJahrgangWorld {
protected:
    // The base world must exist first, because RestlicheSaetzeAnlegen reads the year-group file
    // the base prepared and saves it again with the extra records.
    void SetUp() override {
        ShellJahrgangWorld::SetUp();
        RestlicheSaetzeAnlegen();
    }
    void TearDown() override {
        // Clears the AuswahlSort replacement, so none set by a path carries over into the next
        // test.
        AuswahlDialogErsatz().AuswahlSort = nullptr;
        ShellJahrgangWorld::TearDown();
    }

public:
    using Aenderung = std::function<void(THauptForm&, Zusagen&)>;

    // Whether a path may expect its command to succeed (not while a refusal is planted).
    bool ErfolgErwartet = true;

    // The year group gets a teacher and an unused course, so that every master-data
    // window has a record to change and to delete.
    void RestlicheSaetzeAnlegen() {
        // The lambda runs while JahrgangLesen has the file's tables loaded, so the new records go
        // into the loaded tables and JahrgangErgaenzen then saves them. kFach takes the short form
        // of subject 1, so the new course refers to an existing subject.
        JahrgangErgaenzen([] {
            tRecSeLehrer lehrer;
            lehrer.lKurzform = QStringLiteral("ZL");
            lehrer.lLangform = QStringLiteral("Zander, Lea");
            LehrerDatei->DatensatzNeu(lehrer);
            tRecSeKurs kurs;
            kurs.kKurzform = QStringLiteral("0Z");
            kurs.kLangform = QStringLiteral("Ohne Schüler");
            kurs.kFach = FaecherDatei->Arr.Kurzform(1);
            KurseDatei->DatensatzNeu(kurs);
        });
    }

    // A small examination plan of grade 10 in the year group's file.
    void PruefungsplanEinsetzen() {
        // The generated plan is installed into the loaded tables and saved through
        // JahrgangErgaenzen, like any other addition.
        JahrgangErgaenzen([] { installExamPlan(generateExamPlan(smallExamPlanOptions())); });
    }

    // The year group's file with aErgaenzen done to its tables.
    void JahrgangErgaenzen(const std::function<void()>& aErgaenzen) {
        // Runs aErgaenzen on the tables just read, then saves under the same password. The loaded
        // notes are carried over through aJg.Notizen, so the save writes them back instead of
        // leaving them out.
        JahrgangLesen([this, &aErgaenzen](TClassDatenbank& aDb, EigenerJahrgangKontext& aJg) {
            aErgaenzen();
            aJg.Notizen = aDb.Notizen;
            aJg.Passwort = QStringLiteral("quelbron");
            // EXPECT rather than ASSERT: a failed save is reported, but the lambda still ends
            // normally.
            EXPECT_TRUE(DatenbankSpeichern(aJg.Kontext, jahrgang10, aJg.Passwort, {}, true));
        });
    }

    // The year-group file read into objects of their own, handed to aMit.
    void JahrgangLesen(const std::function<void(TClassDatenbank&, EigenerJahrgangKontext&)>& aMit) {
        ScopedYearGroupFiles dateien;
        EigenerJahrgangKontext jg;
        tArrayDateien dat;
        // dat is filled with the tables of jg.Kontext, so the read fills jg's own objects and not
        // those of the open year group. This is what lets InDatei be compared with ImSpeicher.
        DateienZusammenstellen(jg.Kontext, dat);
        TClassDatenbank db(dat);
        // With MitNotizen the notes member is read as well, so it takes part in the member
        // comparisons.
        db.MitNotizen = true;
        QString passwort = QStringLiteral("quelbron");
        bool abbruch = false;
        // If the restore fails, the ASSERT returns from JahrgangLesen before aMit is called, so a
        // caller such as InDatei gets an empty list.
        ASSERT_TRUE(db.ZipWiederherstellenSe(jahrgang10, passwort, true, abbruch));
        aMit(db, jg);
    }

    // What a save of the open year group writes, member by member.
    static Mitglieder ImSpeicher() {
        // Built from JahrgangKontext(), the open program's tables, together with its current
        // notes. It yields the members a save would write, without writing anything.
        tArrayDateien dat;
        DateienZusammenstellen(JahrgangKontext(), dat);
        TClassDatenbank db(dat);
        db.MitNotizen = true;
        db.Notizen = JahrgangNotizen;
        return db.Mitglieder();
    }

    // The members of the year-group file, read into objects of their own.
    Mitglieder InDatei() {
        Mitglieder m;
        JahrgangLesen([&m](TClassDatenbank& aDb, EigenerJahrgangKontext&) { m = aDb.Mitglieder(); });
        return m;
    }

    // One run: the change made as the user makes it, then the program closed and the
    // question answered with aAntwort.
    void Pruefen(const Aenderung& aAenderung, int aAntwort) {
        // The raw bytes serve two purposes: No and Cancel must leave the file byte for byte as it
        // was, and after Yes these bytes are written back.
        const QByteArray vorher = readFileBytes(jahrgang10);
        // Read before laufen starts the program, so it reflects the file as the run finds it.
        const Mitglieder alt = InDatei();
        Mitglieder gespeichert;
        // zu and offen keep these defaults if the run never reaches its close.
        bool zu = true;
        bool offen = false;
        QStringList gefragt;
        laufen(jahrgang10, [&](THauptForm& f) {
            // The backup reminder counter is set to zero before the change, so no reminder box
            // appears among the change's boxes.
            JahrgangEinstellungen.ZahlSicher = 0; // no backup reminder in the way
            Zusagen zusagen;
            // The facility is swapped only around the change. If Zusagen were still installed, the
            // close question would be answered Yes by it and not with aAntwort.
            DialogFacility* vorige = &DialogFacility::instance();
            DialogFacility::install(&zusagen);
            aAenderung(f, zusagen);
            DialogFacility::install(vorige);
            // An empty script after the change, so no leftover step of the change drives a window
            // that opens on closing.
            fenster.script({});
            // The settings dialog reads the reminder's count anew; the close counts
            // only after the save.
            JahrgangEinstellungen.ZahlSicher = 0;
            // A fresh ScriptedDialogs, so shownTexts holds only what the close shows.
            boxen.get() = ScriptedDialogs();
            boxen->answer(aAntwort);
            // close() reports whether the window accepted closing; after Cancel it returns false
            // and the window stays visible.
            zu = f.close();
            offen = f.isVisible();
            gefragt = boxen->shownTexts();
            // Taken while the program still runs, right after the Yes save, so it holds the
            // in-memory members the save wrote.
            if (aAntwort == mrYes)
                gespeichert = ImSpeicher();
            // After Cancel, a second close answered No must succeed and must have shown a second
            // question. That proves the change was still pending, and it ends the run without
            // saving.
            if (aAntwort == mrCancel) {
                // The change is still there: the next close asks again.
                boxen->answer(mrNo);
                EXPECT_TRUE(f.close());
                EXPECT_EQ(boxen->shownTexts().size(), 2);
            }
        });
        // gefragt was taken after the first close only, so exactly one box must have come: the
        // save question. A change the program did not notice fails here.
        ASSERT_EQ(gefragt, QStringList{QStringLiteral("Daten speichern?")}) << "the question comes";
        if (aAntwort == mrCancel) {
            EXPECT_FALSE(zu);
            EXPECT_TRUE(offen) << "Abbrechen keeps the program open";
        } else {
            EXPECT_TRUE(zu);
        }
        if (aAntwort == mrYes) {
            // Yes must rewrite the file. The members that differ between ImSpeicher and the old
            // file must be exactly those that differ between the reopened file and the old file,
            // in the same order. That shows the file holds what the program held.
            EXPECT_NE(readFileBytes(jahrgang10), vorher);
            // The members the change touched are the ones that changed in the file.
            const QStringList geaendert = Unterschiede(gespeichert, alt);
            EXPECT_FALSE(geaendert.isEmpty());
            EXPECT_EQ(Unterschiede(InDatei(), alt), geaendert) << "the reopened file holds the change";
            // The next answer starts from the same file.
            QFile datei(jahrgang10);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(datei.write(vorher), vorher.size());
        } else {
            EXPECT_EQ(readFileBytes(jahrgang10), vorher) << "the file stays as it was";
        }
    }

    // The names of the members that differ between a and b, or are in one only.
    static QStringList Unterschiede(const Mitglieder& a, const Mitglieder& b) {
        // Names from a that are missing in b or have other bytes, then names found only in b.
        // Example: a = (A,1),(B,2) and b = (A,1),(B,3),(C,4) gives B, C.
        QStringList namen;
        for (const auto& [name, inhalt] : a) {
            const auto gleich = std::find_if(b.begin(), b.end(), [&](const auto& m) { return m.first == name; });
            if (gleich == b.end() || gleich->second != inhalt)
                namen.append(name);
        }
        for (const auto& [name, inhalt] : b) {
            if (std::none_of(a.begin(), a.end(), [&](const auto& m) { return m.first == name; }))
                namen.append(name);
        }
        return namen;
    }

    // What a run showed: through the facility of its change, and on closing.
    struct Geschlossen {
        // zusagen holds the texts Zusagen saw during the change; boxen holds the texts shown on
        // closing.
        QStringList zusagen;
        QStringList boxen;
    };
    // A run of aAenderung, then closed; with aSpeichern the question to save on
    // closing is answered "Ja".
    Geschlossen Schliessen(const Aenderung& aAenderung, bool aSpeichern) {
        // Unlike Pruefen, this does not compare the file and has no Cancel branch: the close must
        // succeed. Without aSpeichern no answer is queued; OhneFrage calls it that way and expects
        // no box at all.
        Geschlossen g;
        laufen(jahrgang10, [&](THauptForm& f) {
            JahrgangEinstellungen.ZahlSicher = 0;
            Zusagen zusagen;
            DialogFacility* vorige = &DialogFacility::instance();
            DialogFacility::install(&zusagen);
            aAenderung(f, zusagen);
            DialogFacility::install(vorige);
            fenster.script({});
            JahrgangEinstellungen.ZahlSicher = 0;
            boxen.get() = ScriptedDialogs();
            if (aSpeichern)
                boxen->answer(mrYes);
            EXPECT_TRUE(f.close());
            g.zusagen = zusagen.gezeigt;
            g.boxen = boxen->shownTexts();
        });
        return g;
    }

    // A closed run that asks nothing.
    void OhneFrage(const Aenderung& aAenderung) {
        const QByteArray vorher = readFileBytes(jahrgang10);
        // No box on closing, and the file's bytes unchanged.
        EXPECT_EQ(Schliessen(aAenderung, false).boxen, QStringList());
        EXPECT_EQ(readFileBytes(jahrgang10), vorher);
    }

    // A menu item of the main window with the window it opens driven by aSchritte.
    Aenderung Fenster(const char* aAktion, std::initializer_list<ScriptedWindows::Step> aSchritte,
                      QStringList aEingaben = {}) {
        // The menu name and steps are copied into values the returned lambda owns, because the
        // initializer_list's array ends with the call that built the path, while the lambda lives
        // on.
        const QString aktion = QString::fromLatin1(aAktion);
        const std::vector<ScriptedWindows::Step> schritte(aSchritte);
        return [this, aktion, schritte, aEingaben](THauptForm& f, Zusagen& z) {
            z.eingaben = aEingaben;
            // script takes a braced list, so the switch spells out one or two steps. Any other
            // count, including none, gives an empty script; every path here uses zero, one or two
            // steps.
            std::vector<ScriptedWindows::Step> kopie = schritte;
            switch (kopie.size()) {
            case 1:
                fenster.script({kopie[0]});
                break;
            case 2:
                fenster.script({kopie[0], kopie[1]});
                break;
            default:
                fenster.script({});
            }
            // The triggered action opens its windows within this call, and the script drives them.
            // allShown checks that each scripted step met a window, and the empty queue checks
            // that every file and text was taken.
            f.Aktion(aktion)->trigger();
            EXPECT_TRUE(fenster.allShown()) << aktion.toStdString();
            EXPECT_EQ(z.eingaben, QStringList()) << "every file and text asked for";
        };
    }

    // Typed key by key, the umlauts as their own keys.
    static void Tippen(QWidget* aFeld, const QString& aText) {
        // Characters below 0x80 go through keyClick. Any other character is sent with the key code
        // of its upper case and the character itself as text; for example ü sends key 0xDC with
        // the text "ü".
        for (const QChar c : aText) {
            if (c.unicode() < 0x80)
                QTest::keyClick(aFeld, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, aFeld, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

    // The grid row of the print list named aName after typing aSuche into the search.
    static int ListenZeile(THauptForm& f, const QString& aName, const QString& aSuche) {
        // The search text filters the grid first. ZeileZuListe maps a grid row to a 1-based list
        // index; rows mapping outside 1..gdAnzListen are skipped. The first row whose list text
        // equals aName wins.
        Tippen(f.EditSuche, aSuche);
        TStringGridDrucklisten* grid = f.GridDrucklisten;
        for (int r = 0; r < grid->RowCount(); ++r) {
            const int l = grid->ZeileZuListe(r);
            if (l >= 1 && l <= grid->gdAnzListen && grid->gdListen[size_t(l)].dlText == aName)
                return r;
        }
        return -1;
    }

    static void ListeDruecken(THauptForm& f, const QString& aName, const QString& aSuche) {
        const int zeile = ListenZeile(f, aName, aSuche);
        ASSERT_GE(zeile, 0) << aName.toStdString();
        TStringGridDrucklisten* grid = f.GridDrucklisten;
        // A click at the centre of column 2 of the row presses it, which starts that list. A
        // failed ASSERT only returns from ListeDruecken.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, zeile).ToQRect().center());
    }

    // A print list's setting as the user changes it: the control named steuerung in the
    // list's own settings dialog (a button clicked, a text typed), or, without a dialog
    // of its own, an alternative template chosen by "…" in the template dialog.
    struct Listeneinstellung {
        // liste is the name as the panel shows it. dialog is the objectName of the list's own
        // settings dialog, empty when it has none. steuerung is the objectName of the control to
        // change in that dialog.
        const char* liste;
        const char* dialog;
        const char* steuerung;
    };

    // Drives every window a print list opens as the user does: the setting changed and
    // OK, the template dialog confirmed (with the alternative template where the list
    // has no settings of its own), the choices taken whole, the preview closed.
    static ScriptedWindows::Step ListeBedienen(const Listeneinstellung& aE, Zusagen& z, QStringList& aGesehen) {
        const QString dialog = QString::fromLatin1(aE.dialog);
        const QString steuerung = QString::fromLatin1(aE.steuerung);
        // z and aGesehen are captured by reference, so both must outlive every window this step
        // drives.
        return [dialog, steuerung, &z, &aGesehen](QDialog& d) {
            // The objectName is recorded, or the window title for an unnamed dialog, so the caller
            // can check which windows came and in what order.
            aGesehen.append(d.objectName().isEmpty() ? d.windowTitle() : d.objectName());
            if (!dialog.isEmpty() && d.objectName() == dialog) {
                QWidget* w = d.findChild<QWidget*>(steuerung);
                ASSERT_NE(w, nullptr) << steuerung.toStdString();
                // A button is clicked. Any other control gets focus and receives the typed text
                // "Neue Zeile".
                if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
                    knopf->click();
                } else {
                    w->setFocus();
                    QTest::keyClicks(w, QStringLiteral("Neue Zeile"));
                }
                d.findChild<QAbstractButton*>(QStringLiteral("ButtonOk"))->click();
            } else if (d.objectName() == QStringLiteral("FormDruckListeEinstellungen")) {
                // With no own settings dialog, the path of the user's template copy is queued as
                // the answer to the file box that "…" opens, and then "…" is clicked. The print
                // button is clicked in both cases.
                if (dialog.isEmpty()) {
                    z.eingaben = {EigeneVorlage(d.findChild<QLabel*>(QStringLiteral("LabelDatei"))->text())};
                    d.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonAuswaehlen"))->click();
                }
                d.findChild<QAbstractButton*>(QStringLiteral("ButtonDrucken"))->click();
            } else if (auto* wahl = dynamic_cast<TZweiListenAuswahl*>(&d)) {
                wahl->IncAllBtn->click();
                wahl->OKBtn->click();
            } else if (auto* format = d.findChild<QAbstractButton*>(QStringLiteral("BitBtnDrucken"))) {
                format->click();
            } else {
                d.reject();
            }
        };
    }

    // A copy of the shipped template aName in the user's report folder, as the user's
    // alternative.
    static QString EigeneVorlage(const QString& aName) {
        // The copy is named "Eigene " plus the template name. It is made only once, so later runs
        // reuse it; the EXPECT reports a template that could not be copied.
        const QString kopie = PfadReportsSe + QStringLiteral("/Eigene ") + aName;
        QDir().mkpath(PfadReportsSe);
        if (!QFileInfo::exists(kopie)) {
            EXPECT_TRUE(QFile::copy(PfadReportsSystemSe + QLatin1Char('/') + aName, kopie));
        }
        return kopie;
    }

    // The list started by its row pressed in the print-list panel, or with aSuchen after
    // its name (as the panel shows it) typed into the search field.
    Aenderung ListeEinstellen(const Listeneinstellung& aE, bool aSuchen) {
        return [this, aE, aSuchen](THauptForm& f, Zusagen& z) {
            QStringList gesehen;
            fenster.each(ListeBedienen(aE, z, gesehen));
            const QString name = QString::fromUtf8(aE.liste);
            // With aSuchen, the search text is the name cut before " (". For example,
            // "Prüfungsplan Variante 1 (mündliche Prüfung)" becomes "Prüfungsplan Variante 1".
            // Otherwise nothing is typed and the row is found in the full panel.
            ListeDruecken(f, name, aSuchen ? name.section(QStringLiteral(" ("), 0, 0) : QString());
            fenster.script({});
            // Only a list with its own dialog must show that dialog first. Every list must pass
            // through the template dialog and end in the preview.
            if (*aE.dialog) {
                EXPECT_EQ(gesehen.value(0), QString::fromLatin1(aE.dialog)) << gesehen.join(u'|').toStdString();
            }
            EXPECT_TRUE(gesehen.contains(QStringLiteral("FormDruckListeEinstellungen")));
            EXPECT_EQ(gesehen.value(gesehen.size() - 1), QStringLiteral("FormVorschau"))
                << "the list printed: " << gesehen.join(u'|').toStdString();
        };
    }

    // Escape, as a user would press it, to close the dialog.
    static void Escape(QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }

    // The end of a master-data window after "Speichern": still editing (the save was
    // refused), it is left by "Abbruch" first.
    static void NachDemSpeichern(TStammdatenFenster& f) {
        // A mode other than Anzeige means the save was refused and the window is still editing.
        // Abbruch leaves editing first, so that Escape can close the window.
        if (f.Protokoll()->Modus() != TBearbeitungsProtokoll::Anzeige)
            QTest::mouseClick(f.SpeedButtonAbbruch, Qt::LeftButton);
        Escape(f);
    }

    // The row of the record aKurz ("Kurzform") of a master-data table; -1 when none has it.
    static int KurzformZeile(const MemTable& t, const QString& aKurz) {
        // A linear scan that looks up the Kurzform column by name on each row; the first matching
        // row wins.
        for (int r = 0; r < t.rowCount(); ++r) {
            if (t.asText(r, t.indexOf("Kurzform")) == aKurz)
                return r;
        }
        return -1;
    }

    // The values of the record aKurz as the file holds them; aTabelle names the table
    // among the objects read.
    QString ImDatei(const MemTable& (*aTabelle)(), const QString& aKurz, std::initializer_list<const char*> aSpalten) {
        QStringList werte;
        JahrgangLesen([&](TClassDatenbank&, EigenerJahrgangKontext&) {
            const MemTable& t = aTabelle();
            const int zeile = KurzformZeile(t, aKurz);
            for (const char* spalte : aSpalten)
                werte << (zeile < 0 ? QStringLiteral("<fehlt>") : t.asText(zeile, t.indexOf(QLatin1String(spalte))));
        });
        return werte.join(QStringLiteral(" | "));
    }

    // Picks the row of aKurzform in a master-data window's list.
    static void Waehlen(TSeGrid* aGrid, QLineEdit* aKurzform, const QString& aKurz) {
        // The scan starts at row 1, so row 0 is never compared. Only column 0 is matched against
        // aKurz.
        int zeile = 1;
        while (zeile < aGrid->RowCount() && aGrid->Cells(0, zeile) != aKurz)
            ++zeile;
        ASSERT_LT(zeile, aGrid->RowCount()) << aKurz.toStdString();
        // The check that the short-name field shows aKurz confirms that the click really selected
        // the record.
        QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {}, aGrid->CellRect(0, zeile).ToQRect().center());
        ASSERT_EQ(aKurzform->text(), aKurz);
    }

    // "Ändern", " neu" typed at the end of the long name, "Speichern".
    template <class Form> static void LangformAendern(Form& f) {
        // end(false) puts the cursor at the end without selecting, so " neu" is appended rather
        // than replacing the long name.
        QTest::mouseClick(f.SpeedButtonAendern, Qt::LeftButton);
        f.EditLangform->setFocus();
        f.EditLangform->end(false);
        QTest::keyClicks(f.EditLangform, QStringLiteral(" neu"));
        QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        NachDemSpeichern(f);
    }

    // name labels the run in SCOPED_TRACE; aendern is the change made before closing.
    struct Weg {
        std::string name;
        Aenderung aendern;
    };

    // New, edit and delete in a master-data form of short and long names.
    template <class Form>
    void KurzLangWege(std::vector<Weg>& aWege, const std::string& aArt, const char* aMenue, const char* aKurz) {
        // aKurz is a string literal from Stammdaten, so capturing the pointer stays valid for as
        // long as the path lives.
        aWege.push_back({aArt + ": new", Fenster(aMenue, {[aKurz](QDialog& d) {
                                                     auto& f = dynamic_cast<Form&>(d);
                                                     QTest::mouseClick(f.SpeedButtonNeu, Qt::LeftButton);
                                                     QTest::keyClicks(f.EditKurzform, QString::fromLatin1(aKurz));
                                                     QTest::keyClicks(f.EditLangform, QStringLiteral("Neu angelegt"));
                                                     QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
                                                     NachDemSpeichern(f);
                                                 }})});
        // No record is picked first, so Ändern acts on whatever record the window shows on
        // opening.
        aWege.push_back({aArt + ": edit", Fenster(aMenue, {[](QDialog& d) {
                                                      auto& f = dynamic_cast<Form&>(d);
                                                      QTest::mouseClick(f.SpeedButtonAendern, Qt::LeftButton);
                                                      QTest::keyClicks(f.EditLangform, QStringLiteral(" neu"));
                                                      QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
                                                      NachDemSpeichern(f);
                                                  }})});
        // Any question the delete asks through the dialog facility is answered Yes by Zusagen;
        // Escape then closes the window.
        aWege.push_back({aArt + ": delete", Fenster(aMenue, {[](QDialog& d) {
                                                        auto& f = dynamic_cast<Form&>(d);
                                                        QTest::mouseClick(f.SpeedButtonLoeschen, Qt::LeftButton);
                                                        Escape(d);
                                                    }})});
    }

    std::vector<Weg> Stammdaten() {
        std::vector<Weg> wege;
        KurzLangWege<TFormFach>(wege, "subjects", "MenuFaecher", "Zf");
        KurzLangWege<TFormLehrer>(wege, "teachers", "MenuLehrer", "NL");
        KurzLangWege<TFormKlasse>(wege, "classes", "MenuKlassen", "10z");
        std::vector<Weg> weitere = {
            {"courses: new", Fenster("MenuKurse", {[=](QDialog& d) {
                                         auto& f = dynamic_cast<TFormKurs&>(d);
                                         QTest::mouseClick(f.SpeedButtonNeu, Qt::LeftButton);
                                         QTest::keyClicks(f.EditKurzform, QStringLiteral("1Z"));
                                         QTest::keyClicks(f.EditFach, FaecherDatei->Arr.Kurzform(1));
                                         QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
                                         NachDemSpeichern(f);
                                     }})},
            {"courses: edit", Fenster("MenuKurse", {[](QDialog& d) {
                                          auto& f = dynamic_cast<TFormKurs&>(d);
                                          QTest::mouseClick(f.SpeedButtonAendern, Qt::LeftButton);
                                          QTest::keyClicks(f.EditLangform, QStringLiteral(" neu"));
                                          QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
                                          NachDemSpeichern(f);
                                      }})},
            {"courses: delete", Fenster("MenuKurse", {[](QDialog& d) {
                                            auto& f = dynamic_cast<TFormKurs&>(d);
                                            QTest::mouseClick(f.SpeedButtonLoeschen, Qt::LeftButton);
                                            Escape(d);
                                        }})},
            {"students: personal data pane", Fenster("MenuSchueler", {[](QDialog& d) {
                                                         auto& f = dynamic_cast<TFormSchueler&>(d);
                                                         // The ASSERT returns from the step when there is no
                                                         // personal pane.
                                                         TFormFensterPersoenlich* p = f.FensterPersoenlich();
                                                         ASSERT_NE(p, nullptr);
                                                         p->EditBemerkungen->setFocus();
                                                         QTest::keyClicks(p->EditBemerkungen, QStringLiteral("neu"));
                                                         // If Abbrechen is still enabled after Übernehmen,
                                                         // the save was refused and the pane is still
                                                         // editing.
                                                         QTest::mouseClick(f.SpeedButtonUebernehmen, Qt::LeftButton);
                                                         // A refused save leaves the pane editing.
                                                         if (f.SpeedButtonAbbrechen->isEnabled())
                                                             QTest::mouseClick(f.SpeedButtonAbbrechen, Qt::LeftButton);
                                                         d.close();
                                                     }})},
            {"students: new", Fenster("MenuSchueler", {[](QDialog& d) {
                                                           auto& f = dynamic_cast<TFormSchueler&>(d);
                                                           f.findChild<QAction*>(QStringLiteral("MenuNeu"))->trigger();
                                                           d.close();
                                                       },
                                                       [](QDialog& d) {
                                                           auto& k = dynamic_cast<TFormSchluessel&>(d);
                                                           QTest::keyClicks(k.EditNachname, QStringLiteral("Zorn"));
                                                           QTest::keyClicks(k.EditVorname, QStringLiteral("Ida"));
                                                           QTest::keyClick(k.EditVorname, Qt::Key_Return);
                                                       }})},
        };
        // The course and student paths are appended after the three short/long-name forms, giving
        // fourteen master-data paths.
        std::move(weitere.begin(), weitere.end(), std::back_inserter(wege));
        return wege;
    }

    // Every import run on a small file of its kind, its windows driven as the user goes
    // ahead (FuxMedia imports in the students window; the main window only points there).
    std::vector<Weg> Importe() {
        // A semicolon-separated file with a header row and one student in class 10t. It is
        // answered together with ";" as the second queued text.
        const QString text = folder->writeFile(QStringLiteral("import/schueler.csv"),
                                               "Nachname;Vorname;Klasse\r\nTextimport;Tom;10t\r\n");
        const QString pln = folder->writeFile(QStringLiteral("import/schueler.pln"),
                                              "KOP,Schule\r\nNAM,1,Pia,Planer,01.02.2010,10p,w\r\n");
        // Wraps one row in <tables> and a collection element of the given name, with an XML
        // declaration.
        const auto xml = [this](const char* aName, const char* aSammlung, const char* aZeile) {
            return folder->writeFile(QStringLiteral("import/") + QString::fromLatin1(aName),
                                     QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<tables><") + aSammlung +
                                         "><row>" + aZeile + "</row></" + aSammlung + "></tables>\r\n");
        };
        const QString primeSchueler =
            xml("schueler.xml", "schueler",
                "<Klasse>10x</Klasse><Nachname>Prime</Nachname><Vorname>Ida</Vorname><geschlecht>w</geschlecht>"
                "<Geburtsdatum>01.02.2010</Geburtsdatum>");
        const QString primeLehrer =
            xml("lehrer.xml", "personal", "<krzel>PL</krzel><Nachname>Linde</Nachname><Vorname>Pia</Vorname>");
        const QString fux = FuxTabelle();
        // The grade option must already be selected when the FuxMedia window opens; then the data
        // is read in.
        const auto fuxEinlesen = [](QDialog& d) {
            auto& f = dynamic_cast<TFormImportFux&>(d);
            EXPECT_TRUE(f.RadioStufe->isChecked());
            f.ButtonEinlesen->click();
        };
        return {
            {"delimited text", Fenster("MenuImportText",
                                       {[](QDialog& d) {
                                            auto& f = dynamic_cast<TFormImportTextdatei2&>(d);
                                            f.ButtonGleicheNamen->click();
                                            f.ButtonWeiter->click();
                                        },
                                        [](QDialog& d) {
                                            auto& f = dynamic_cast<TFormImportTextKlassenAnzeigen&>(d);
                                            if (f.CheckBoxNurGewaehlte->isChecked())
                                                f.CheckBoxNurGewaehlte->click();
                                            f.ButtonAlles->click();
                                            f.ButtonEinlesen->click();
                                        }},
                                       {text, QStringLiteral(";")})},
            {"FuxMedia from the students window",
             Fenster("MenuSchueler",
                     {[](QDialog& d) {
                          d.findChild<QAction*>(QStringLiteral("MenuImportFuxmedia"))->trigger();
                          d.close();
                      },
                      fuxEinlesen},
                     {fux})},
            {"PLN",
             Fenster("MenuImportPln",
                     {[](QDialog& d) { dynamic_cast<TFormImportPrimeline&>(d).ButtonEinlesen->click(); }}, {pln})},
            {"PLN: a subject pair stored by Beenden",
             Fenster("MenuImportPln", {[](QDialog& d) {
                         // Adds a row on page 1 and fills its last row with subject 1's short form
                         // and "plnfach". Then Beenden is clicked without reading anything in, so
                         // only the stored pair changes the year group.
                         auto& f = dynamic_cast<TFormImportPrimeline&>(d);
                         TValueListEditor* paare = f.ValueListEditorFaecher;
                         f.PageControl->setCurrentIndex(1);
                         f.ButtonHinzufuegen->click();
                         const int zeile = paare->rowCount() - 1;
                         paare->item(zeile, 0)->setText(FaecherDatei->Arr.Kurzform(1));
                         paare->item(zeile, 1)->setText(QStringLiteral("plnfach"));
                         f.ButtonBeenden->click();
                     }},
                     {pln})},
            {"PrimeLine students",
             Fenster("MenuImportPrimeline1",
                     {[](QDialog& d) {
                          // The choice dialog takes every entry; then the XML window reads in.
                          auto& a = dynamic_cast<TZweiListenAuswahl&>(d);
                          a.IncAllBtn->click();
                          a.OKBtn->click();
                      },
                      [](QDialog& d) { dynamic_cast<TFormImportPrimelineXml&>(d).ButtonEinlesen->click(); }},
                     {primeSchueler})},
            {"PrimeLine teachers", Fenster("MenuImportPrimeline2", {}, {primeLehrer})},
            {"SaxSVS, the real import",
             [this](THauptForm& f, Zusagen& z) {
                 namespace SB = SaxBeispiel;
                 // An export with one person, one class 10x and its two students S1 and S2.
                 const QString start = QStringLiteral("01.08.2015");
                 const QString export_ = folder->writeFile(
                     QStringLiteral("sax/export.xml"),
                     SB::Dokument(SB::Person("P1", "Ab", "Anders", "weibl.", {SB::Gruppierung(start, QString())}),
                                  SB::Klasse("K1", "2025/2026", "10x", "Klasse 10", {"S1", "S2"}),
                                  SB::Schueler("S1", "Neu", "Tom", "09.10.2010", "männl.") +
                                      SB::Schueler("S2", "Neu", "Ida", "01.02.2010", "weibl."))
                         .toUtf8());
                 // The school year is answered first, then the path of the export.
                 z.eingaben = {QStringLiteral("2025/2026"), export_};
                 // Replaces the sort choice: every left entry is moved to the right and the choice
                 // counts as confirmed. It is cleared right after the action, and again in
                 // TearDown.
                 AuswahlDialogErsatz().AuswahlSort = [](TStringList& aLinks, TStringList& aRechts, const QString&) {
                     aRechts.AddStrings(aLinks.Texte());
                     return true;
                 };
                 fenster.script({[](QDialog& d) { dynamic_cast<TFormImportSax&>(d).ButtonEinlesen->click(); }});
                 f.Aktion(QStringLiteral("MenuImportSax"))->trigger();
                 AuswahlDialogErsatz().AuswahlSort = nullptr;
                 EXPECT_TRUE(fenster.allShown());
                 // The success message is only required when a command is expected to succeed.
                 if (ErfolgErwartet) {
                     EXPECT_TRUE(z.gezeigt.contains(QStringLiteral("Schülerdaten erfolgreich angelegt.")))
                         << z.gezeigt.join(QLatin1Char('|')).toStdString();
                 }
             }},
        };
    }

    // A FuxMedia student table of one student of grade 10.
    QString FuxTabelle() {
        // Ten WideString columns of width 100 and one row, with each value taken from werte at the
        // column's index. The table is saved as JSON under fux/schülerdaten.dat, and the path is
        // returned.
        MemTable t(QStringLiteral("Schueler"));
        const QStringList felder{"Schüler_Geburtsdatum", "Schüler_Name",  "Schüler_Vorname", "Schüler_Geschlecht",
                                 "Schüler_Klassenstufe", "Schüler_Plz",   "Schüler_Wohnort", "Schüler_Ortsteil",
                                 "Schüler_Straße",       "Schüler_Klasse"};
        const QStringList werte{"03.04.2010", "Fux", "Ida", "w", "10", "01067", "Dresden", "", "Weg 1", "10f"};
        for (const QString& f : felder)
            t.addColumn(f, FieldKind::WideString, 100);
        const int r = t.appendRow();
        for (int i = 0; i < felder.size(); ++i)
            t.setText(r, i, werte.at(i));
        const QString datei = folder->makeFolder(QStringLiteral("fux")) + QStringLiteral("/schülerdaten.dat");
        MemTableJson::SaveToFile(t, datei);
        return datei;
    }

    // Each list's settings from the print-list panel and, its name typed into the search
    // field, from the grid; the information dialog; the two-list choice; a list printed
    // from a window.
    std::vector<Weg> Drucklisten() {
        // Five lists with a settings dialog of their own and three without, which take the
        // template route instead. Each list becomes two paths, one from the panel and one from the
        // grid after the search.
        static const Listeneinstellung einstellungen[] = {
            {"Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)", "FormPruefungsplanSchuelerEinst", "RadioFach"},
            {"Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)", "FormPruefungsplanSchuelerV2Einst",
             "RadioFach"},
            {"Prüfungsplan Lehrerliste Variante 1 (mündliche Prüfung)", "FormPruefungsplanLehrerEinst",
             "CheckEineSeite"},
            {"Prüfungsplan Variante 1 (mündliche Prüfung)", "FormPruefungsplanRaumEinst", "CheckBoxZeilenBuendig"},
            {"Prüfungsplan Aufsichten (mündliche Prüfung)", "FormPruefungsplanAufsichtEinst", "MemoMitteilungOben"},
            {"Kursliste", "", ""},
            {"Fachwahlstatistik", "", ""},
            {"Fachprüfungskommissionen (mündliche Prüfung)", "", ""},
        };
        std::vector<Weg> wege;
        for (const Listeneinstellung& e : einstellungen) {
            wege.push_back({std::string(e.liste) + " from the panel", ListeEinstellen(e, false)});
            wege.push_back({std::string(e.liste) + " from the grid after the search", ListeEinstellen(e, true)});
        }
        for (const auto& [name, aendern] : std::initializer_list<std::pair<const char*, std::function<void(QDialog&)>>>{
                 {"information dialog: Meine Liste",
                  [](QDialog& d) {
                      QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("EditNameBenutzer")),
                                       QStringLiteral("Meine Liste"));
                  }},
                 {"information dialog: inaktiv",
                  [](QDialog& d) { d.findChild<QCheckBox*>(QStringLiteral("CheckBoxInaktiv"))->click(); }},
             }) {
            // The information dialog opens from the info button of the Kursliste row; the step
            // checks the dialog's name, makes the change and confirms with OK.
            wege.push_back({name, [this, aendern](THauptForm& f, Zusagen&) {
                                fenster.script({[aendern](QDialog& d) {
                                    EXPECT_EQ(d.objectName(), QStringLiteral("FormInfoDruckliste"));
                                    aendern(d);
                                    d.findChild<QAbstractButton*>(QStringLiteral("ButtonOk"))->click();
                                }});
                                const int zeile = ListenZeile(f, QStringLiteral("Kursliste"), QString());
                                ASSERT_GE(zeile, 0);
                                TStringGridDrucklisten* grid = f.GridDrucklisten;
                                // The mouse moves to (1,1) first and then to the cell, so the grid
                                // sees it arrive on the row and shows its info button. The wait
                                // gives up after 2000 ms.
                                QTest::mouseMove(grid->viewport(), QPoint(1, 1));
                                QTest::mouseMove(grid->viewport(), grid->CellRect(2, zeile).ToQRect().center());
                                ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->BtnInfo()->isVisible(); }, 2000));
                                grid->BtnInfo()->click();
                                EXPECT_TRUE(fenster.allShown());
                            }});
        }
        // Three windows in turn: a question box confirmed, the two-list choice taking all entries,
        // and the preview rejected. The search text "liste Schienen" narrows the grid down to the
        // list.
        wege.push_back({"two-list choice of Schülerliste Schienen, preview closed", [this](THauptForm& f, Zusagen&) {
                            fenster.script({[](QDialog& d) { dynamic_cast<TFormFrageBox&>(d).ButtonOk->click(); },
                                            [](QDialog& d) {
                                                auto& a = dynamic_cast<TZweiListenAuswahl&>(d);
                                                a.IncAllBtn->click();
                                                a.OKBtn->click();
                                            },
                                            [](QDialog& d) {
                                                EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorschau"));
                                                d.reject();
                                            }});
                            ListeDruecken(f, QStringLiteral("Schülerliste Schienen"), QStringLiteral("liste Schienen"));
                            EXPECT_TRUE(fenster.allShown());
                        }});
        // In the courses window, Kursliste is started and then the window ended. Every other
        // window goes to ListeBedienen with no settings dialog of its own, so the template route
        // is taken.
        wege.push_back({"Kursliste from the courses window", [this](THauptForm& f, Zusagen& z) {
                            QStringList gesehen;
                            const ScriptedWindows::Step liste = ListeBedienen({"Kursliste", "", ""}, z, gesehen);
                            fenster.each([&liste](QDialog& d) {
                                if (auto* kurse = dynamic_cast<TFormKurs*>(&d)) {
                                    kurse->MenuKursliste->trigger();
                                    kurse->MenuBeenden->trigger();
                                } else {
                                    liste(d);
                                }
                            });
                            f.Aktion(QStringLiteral("MenuKurse"))->trigger();
                            // The empty script ends the each-step before gesehen goes out of
                            // scope.
                            fenster.script({});
                            EXPECT_EQ(gesehen.value(gesehen.size() - 1), QStringLiteral("FormVorschau"))
                                << gesehen.join(u'|').toStdString();
                        }});
        return wege;
    }

    std::vector<Weg> Uebrige() {
        return {
            {"notes",
             [](THauptForm& f, Zusagen&) {
                 // One character typed into the notes memo of the main window; no other window
                 // opens.
                 f.MemoNotizen->setFocus();
                 QTest::keyClicks(f.MemoNotizen, QStringLiteral("!"));
             }},
            {"settings dialog", Fenster("MenuEinstellungen0", {[](QDialog& d) {
                                            auto& e = dynamic_cast<TFormEinstell&>(d);
                                            // The suffix is replaced with "Neu" and confirmed with
                                            // OK.
                                            e.EditSuffix->clear();
                                            QTest::keyClicks(e.EditSuffix, QStringLiteral("Neu"));
                                            QTest::mouseClick(e.ButtonOk, Qt::LeftButton);
                                        }})},
            {"raw table editor", Fenster("MenuTabelle0", {[](QDialog& d) {
                                             auto& t = dynamic_cast<TFormMemTableEdit&>(d);
                                             QTableView* g = t.DBGrid1;
                                             // Cell (0, 1) is put into editing. The editor that
                                             // takes focus gets "x", and Return commits it before
                                             // OK. "ja" answers one queued text box.
                                             const QModelIndex zelle = g->model()->index(0, 1);
                                             g->setFocus();
                                             g->setCurrentIndex(zelle);
                                             g->edit(zelle);
                                             QWidget* editor = QApplication::focusWidget();
                                             ASSERT_NE(editor, nullptr);
                                             QTest::keyClicks(editor, QStringLiteral("x"));
                                             QTest::keyClick(editor, Qt::Key_Return);
                                             QTest::mouseClick(t.ButtonOk, Qt::LeftButton);
                                         }},
                                         {QStringLiteral("ja")})},
            {"text editor", Fenster("MenuTextConfig", {[](QDialog& d) {
                                        auto& t = dynamic_cast<TFormIniEditor&>(d);
                                        // Appends a new section "[Neu]" with the line "Wert=1" at
                                        // the end of the text.
                                        t.Memo1->moveCursor(QTextCursor::End);
                                        QTest::keyClick(t.Memo1, Qt::Key_Return);
                                        QTest::keyClicks(t.Memo1, QStringLiteral("[Neu]"));
                                        QTest::keyClick(t.Memo1, Qt::Key_Return);
                                        QTest::keyClicks(t.Memo1, QStringLiteral("Wert=1"));
                                        QTest::mouseClick(t.ButtonOk, Qt::LeftButton);
                                    }},
                                    {QStringLiteral("ja")})},
            {"blocking", Fenster("MenuKurseBlocken", {[](QDialog& d) {
                                     // Choosing all courses changes the blocking; the question on
                                     // closing is answered Yes by Zusagen.
                                     auto& b = dynamic_cast<TManuelleBlockungDlg&>(d);
                                     b.Aktion(QStringLiteral("MenuKurseAlle"))->trigger();
                                     d.close(); // "Daten speichern?": Yes
                                 }})},
            {"planning", Fenster("MenuPlanung", {[](QDialog& d) {
                                     auto& p = dynamic_cast<TFormPruefungplanung&>(d);
                                     // A new strip in the planning; Zusagen answers the question
                                     // on closing.
                                     p.findChild<QAction*>(QStringLiteral("MenuNeueLeiste"))->trigger();
                                     d.close(); // "Änderungen speichern?": Yes
                                 }})},
            {"supervisions", Fenster("MenuPlanung", {[](QDialog& d) {
                                                         auto& p = dynamic_cast<TFormPruefungplanung&>(d);
                                                         auto* aufsichten =
                                                             dynamic_cast<TFormPpFensterAufsicht*>(p.Kinder[4]);
                                                         ASSERT_NE(aufsichten, nullptr);
                                                         aufsichten->SpeedButtonNeu->click();
                                                         d.close(); // "Änderungen speichern?": Yes
                                                     },
                                                     [](QDialog& d) {
                                                         auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
                                                         QTest::keyClicks(a.EditRaum, QStringLiteral("V1"));
                                                         // Room V1 and 8:00 to 9:00 in the pickers at index
                                                         // 1, then OK.
                                                         a.DateTimePickerVon[1]->setTime(QTime(8, 0));
                                                         a.DateTimePickerBis[1]->setTime(QTime(9, 0));
                                                         QTest::mouseClick(a.ButtonOk, Qt::LeftButton);
                                                     }})},
        };
    }

    // Each path runs three times, once per answer, each time in a fresh program run. The trace
    // labels failures with the path's name and ": Ja", ": Nein" or ": Abbrechen". For example, the
    // twenty print-list paths make sixty runs.
    void Tabelle(const std::vector<Weg>& aWege) {
        for (const Weg& weg : aWege) {
            for (const int antwort : {int(mrYes), int(mrNo), int(mrCancel)}) {
                SCOPED_TRACE(weg.name + (antwort == mrYes ? ": Ja" : antwort == mrNo ? ": Nein" : ": Abbrechen"));
                Pruefen(weg.aendern, antwort);
            }
        }
    }
};
