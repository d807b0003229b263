#pragma once

// The whole-change test world: each command runs from the main window as the user goes
// ahead, once to count the cells the tables take, once with one of them refused as a
// table refuses a value beyond its field. After the refusal the year group is as before
// the command, the user is told the record and the field, and closing asks nothing and
// leaves the file byte for byte.
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "coursedata/file_objects.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/table_refusal.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/suite_helpers.h"
#include "tests/courseapp/changes_close_fixture.h"
#include "tests/support/older_archive_builder.h"
#include "tests/support/year_group_fixture.h"

#include <QRegularExpression>

#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <tuple>

class WholeCommands : public ChangesClose {
protected:
    void TearDown() override {
        TabellenSchreibVetoFuerTests = nullptr;
        ChangesClose::TearDown();
    }

public:
    // The cells the tables take while aAenderung runs; the year group is then changed.
    int Zellen(const Aenderung& aAenderung) {
        int zellen = 0;
        laufen(jahrgang10, [&](THauptForm& f) {
            Bedienen(f, aAenderung, [&](const MemTable&, int, int) {
                ++zellen;
                return QString();
            });
            EXPECT_TRUE(JahrgangUngespeichert()) << "the command changes the year group";
            boxen.get() = ScriptedDialogs();
            boxen->answer(mrNo);
            EXPECT_TRUE(f.close());
        });
        return zellen;
    }

    // Which cell to refuse: the table, row and column offered and the count of cells
    // offered so far, this one included.
    using Wahl = std::function<bool(const MemTable& aTabelle, int aZeile, int aSpalte, int aZelle)>;

    // Another failure than a refusal at the chosen cell: it throws, as an allocation
    // that fails would; its text is what the user is shown.
    struct Ausfall {
        std::function<void()> werfen;
        QString text;
    };
    static Ausfall SpeicherAus() {
        return {[] { throw std::bad_alloc(); }, QString::fromLatin1(std::bad_alloc().what())};
    }

    // aAenderung with its aLetzte-th cell refused, or failing as aAusfall says.
    void LetzteVerweigert(const Aenderung& aAenderung, int aLetzte, bool aImEditor, const QString& aDatensatz = {},
                          const std::optional<Ausfall>& aAusfall = std::nullopt) {
        Verweigert(
            aAenderung, [aLetzte](const MemTable&, int, int, int aZelle) { return aZelle == aLetzte; }, aImEditor,
            aDatensatz, aAusfall);
    }

    // aAenderung with the first cell aWahl picks refused; in the message the pattern
    // aDatensatz (the record, as 'Fach "[^"]+": ') comes right before the field's
    // message when given. With aAusfall the cell fails so in place of the refusal, and
    // the user is shown its text.
    void Verweigert(const Aenderung& aAenderung, const Wahl& aWahl, bool aImEditor, const QString& aDatensatz = {},
                    const std::optional<Ausfall>& aAusfall = std::nullopt) {
        const QByteArray vorher = readFileBytes(jahrgang10);
        laufen(jahrgang10, [&](THauptForm& f) {
            const QByteArray stand = JahrgangInhaltStand();
            const QByteArray arrays = ArrayStand();
            const QString notizen = JahrgangNotizen;
            int zelle = 0;
            QString feld;
            // The refused cell, refused again whenever it is offered, as a value beyond
            // its field would be.
            std::tuple<QString, int, int> verweigert;
            ErfolgErwartet = false;
            const QStringList gezeigt = Bedienen(f, aAenderung, [&](const MemTable& aTabelle, int aZeile, int aSpalte) {
                // By field and row: a reader that reads again does so into another table.
                const std::tuple<QString, int, int> hier{aTabelle.column(aSpalte).name, aZeile, aSpalte};
                if (feld.isEmpty() && aWahl(aTabelle, aZeile, aSpalte, ++zelle)) {
                    feld = QStringLiteral("Im Feld \"%1\" ist dieser Wert nicht möglich.")
                               .arg(aTabelle.column(aSpalte).name);
                    verweigert = hier;
                }
                if (feld.isEmpty() || hier != verweigert)
                    return QString();
                if (aAusfall)
                    aAusfall->werfen();
                return feld;
            });
            ErfolgErwartet = true;
            ASSERT_FALSE(feld.isEmpty()) << "the cell is refused";
            EXPECT_EQ(JahrgangInhaltStand(), stand) << "the year group as before the command";
            EXPECT_EQ(ArrayStand(), arrays) << "the records and their counts as before the command";
            EXPECT_EQ(JahrgangNotizen, notizen);
            EXPECT_FALSE(JahrgangUngespeichert());
            if (aAusfall)
                feld = aAusfall->text;
            const auto gemeldet =
                std::find_if(gezeigt.begin(), gezeigt.end(), [&](const QString& t) { return t.contains(feld); });
            ASSERT_NE(gemeldet, gezeigt.end()) << gezeigt.join(u'|').toStdString();
            // The record before the field's message, and that nothing was changed; the table
            // editor refuses the cell itself and keeps it in edit, so Ok takes nothing.
            // A restore says so in its own closing box.
            if (!aImEditor && !aAusfall) {
                EXPECT_GT(gemeldet->indexOf(QStringLiteral(": ") + feld), 0) << gemeldet->toStdString();
                if (!aDatensatz.isEmpty()) {
                    EXPECT_TRUE(gemeldet->contains(QRegularExpression(aDatensatz + QRegularExpression::escape(feld))))
                        << gemeldet->toStdString();
                }
                const auto danach = std::next(gemeldet);
                EXPECT_TRUE(gemeldet->contains(QStringLiteral("Es wurde nichts geändert.")) ||
                            (danach != gezeigt.end() && *danach == QStringLiteral("Wiederherstellung fehlgeschlagen")))
                    << gezeigt.join(u'|').toStdString();
            }
            boxen.get() = ScriptedDialogs();
            EXPECT_TRUE(f.close());
            EXPECT_EQ(boxen->shownTexts(), QStringList()) << "closing asks nothing";
        });
        EXPECT_EQ(readFileBytes(jahrgang10), vorher);
    }

    // The records of the arrays up to their counts, and the counts, as tables written
    // from them (which the year group's digest does not see).
    static QByteArray ArrayStand() {
        QByteArray stand;
        const auto aus = [&stand](const MemTable& aTabelle, int aAnzahl) {
            stand += QByteArray::number(aAnzahl) + ':' + MemTableJson::SaveToStream(aTabelle) + '\n';
        };
        const auto tabelle = [&aus](auto aLeer, const auto& aArray, int aAnzahl) {
            aLeer.FromArray(aArray, aAnzahl);
            aus(aLeer.Table, aAnzahl);
        };
        tabelle(TMemTableFaecher(), FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher);
        tabelle(TMemTableKlassen(), KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen);
        tabelle(TMemTableKurse(), KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse);
        tabelle(TMemTableLehrer(), LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
        tabelle(TMemTableSchueler(), SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler);
        tabelle(TMemTablePpFpa(), PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa);
        tabelle(TMemTablePpAufsichten(), PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
        tabelle(TMemTablePruefungen(), PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);
        TMemTableBlockung schienen;
        schienen.FromArray(SchienenDatei->Arr.Schienen);
        aus(schienen.Table, 0);
        return stand;
    }

    // Whether one of the boxes shown holds aText.
    static bool Gezeigt(const QStringList& aGezeigt, const QString& aText) {
        return std::any_of(aGezeigt.begin(), aGezeigt.end(), [&](const QString& t) { return t.contains(aText); });
    }

    // Each student of the year group's file with its name key, read into objects of
    // their own.
    void SchuelerInDatei(const std::function<void(const QString& aName, const tRecSeSchueler&)>& aMit) {
        JahrgangLesen([&](TClassDatenbank&, EigenerJahrgangKontext&) {
            const TClassSchueler& s = SchuelerDatei->Arr;
            for (int i = 1; i <= s.AnzSchueler; ++i)
                aMit(s.Name(i), (*s.Schueler)[i]);
        });
    }

    // Every command: counted, then refused at its last cell.
    void Tabelle(const std::vector<Weg>& aWege) {
        for (const Weg& weg : aWege) {
            SCOPED_TRACE(weg.name);
            const int zellen = Zellen(weg.aendern);
            ASSERT_GT(zellen, 0);
            LetzteVerweigert(weg.aendern, zellen, weg.name == "raw table editor");
        }
    }

private:
    // aAenderung made with the veto asked for every cell; the texts of the boxes shown.
    QStringList Bedienen(THauptForm& f, const Aenderung& aAenderung, const TabellenSchreibVeto& aVeto) {
        JahrgangEinstellungen.ZahlSicher = 0; // no backup reminder in the way
        Zusagen zusagen;
        DialogFacility* vorige = &DialogFacility::instance();
        DialogFacility::install(&zusagen);
        // A restore reads its tables on several threads at once: one cell at a time.
        auto sperre = std::make_shared<std::mutex>();
        TabellenSchreibVetoFuerTests = [aVeto, sperre](const MemTable& aTabelle, int aZeile, int aSpalte) {
            const std::lock_guard<std::mutex> gehalten(*sperre);
            return aVeto(aTabelle, aZeile, aSpalte);
        };
        try {
            aAenderung(f, zusagen);
        } catch (const Fehler& fehler) {
            // A menu item triggered in code passes the refusal on; from the menu the
            // application shows it in a box.
            zusagen.gezeigt.append(fehler.text());
        } catch (const std::exception& e) {
            zusagen.gezeigt.append(QString::fromLocal8Bit(e.what()));
        }
        TabellenSchreibVetoFuerTests = nullptr;
        DialogFacility::install(vorige);
        fenster.script({});
        JahrgangEinstellungen.ZahlSicher = 0;
        return zusagen.gezeigt;
    }

public:
    // The commands the other tables do not reach: the anonymiser, a restore, the
    // migration of an older year group, a class's new short form, the teachers of an
    // exchange file, the subject presets.
    std::vector<Weg> Weitere() {
        const QString sicherung = jahrgaenge(QStringLiteral("Sicherung.jx7"));
        EXPECT_TRUE(GenerierterJahrgangSpeichern(sicherung, QStringLiteral("quelbron"), QString()));
        const QString v6 =
            folder->writeFile(QStringLiteral("Alt6/Kl10.se6"), older::smallYearGroupArchive("Se6-Archiv"));
        QDir().mkpath(PfadStrukturen);
        QFile::copy(older::shippedStructureList(), PfadStrukturen + QStringLiteral("/StrukturenSe6.txt"));
        // Two teachers of the exchange file that replace the year group's.
        TMemTableLehrer tausch;
        for (const char* kurz : {"TA", "TB"}) {
            tRecSeLehrer l;
            l.lKurzform = QString::fromLatin1(kurz);
            l.lLangform = QStringLiteral("Tausch ") + QString::fromLatin1(kurz);
            tausch.DatensatzNeu(l);
        }
        const QString lehrerJson = folder->makeFolder(QStringLiteral("tausch")) + QStringLiteral("/Lehrer.json");
        MemTableJson::SaveToFile(tausch.Table, lehrerJson);
        return {
            {"anonymiser",
             [](THauptForm& f, Zusagen& z) {
                 z.eingaben = {QStringLiteral("JA")};
                 f.Aktion(QStringLiteral("MenuAnonymisieren"))->trigger();
                 z.eingaben.clear(); // the save under a new name is not this command's
             }},
            {"restore", Fenster("MenuExtrasWiederherstellen", {}, {sicherung})},
            {"version 6 migration", Fenster("MenuImportV6", {}, {v6})},
            {"class short form renamed", Fenster("MenuKlassen", {[](QDialog& d) {
                                                     auto& k = dynamic_cast<TFormKlasse&>(d);
                                                     k.MenuKurzformAendern->trigger();
                                                     QTest::keyClick(&d, Qt::Key_Escape);
                                                 }},
                                                 {QStringLiteral("10Q")})},
            {"teachers from an exchange file", Fenster("MenuLehrer", {[](QDialog& d) {
                                                           dynamic_cast<TFormLehrer&>(d).MenuImportJson->trigger();
                                                           QTest::keyClick(&d, Qt::Key_Escape);
                                                       }},
                                                       {lehrerJson})},
            {"subject presets",
             Fenster("MenuFaecher", {[](QDialog& d) {
                         const QString ordner = PfadVorbesetzenSe + QStringLiteral("/Fach");
                         QDir().mkpath(ordner);
                         // The state's own file or the general one, whichever it reads.
                         for (const QString& land : {QStringLiteral("Uni"), BundeslandKuerzel(Grunddaten.Bundesland)}) {
                             QFile preset(ordner + QStringLiteral("/Fach") + land + QStringLiteral(".txt"));
                             ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
                             preset.write("Kurzform;Langform\r\nDE;Deutsch\r\nMA;Mathematik\r\n");
                         }
                         auto& k = dynamic_cast<TFormFach&>(d);
                         k.MenuVorbesetzen->trigger();
                         QTest::keyClick(&d, Qt::Key_Escape);
                     }},
                     {QStringLiteral("ja")})},
        };
    }

    // The subjects window's save of a new subject with two courses, and of a subject
    // changed with a course added: the subject and its courses in one.
    std::vector<Weg> FaecherMitKursen() {
        const auto kursZeileAnhaken = [](TFormFach& f) {
            f.PageControl1->setCurrentIndex(1);
            for (int n = 1; n <= 10; ++n) {
                if (!f.CheckBoxGk[n]->isChecked() && f.CheckBoxGk[n]->isEnabled()) {
                    f.CheckBoxGk[n]->click();
                    return;
                }
            }
            ADD_FAILURE() << "a free course row";
        };
        return {
            {"subjects: new with two courses", Fenster("MenuFaecher", {[kursZeileAnhaken](QDialog& d) {
                                                           auto& f = dynamic_cast<TFormFach&>(d);
                                                           QTest::mouseClick(f.SpeedButtonNeu, Qt::LeftButton);
                                                           QTest::keyClicks(f.EditKurzform, QStringLiteral("Zf"));
                                                           QTest::keyClicks(f.EditLangform, QStringLiteral("Neu"));
                                                           kursZeileAnhaken(f);
                                                           kursZeileAnhaken(f);
                                                           QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
                                                           NachDemSpeichern(f);
                                                       }})},
            {"subjects: edit with a course added", Fenster("MenuFaecher", {[kursZeileAnhaken](QDialog& d) {
                                                               auto& f = dynamic_cast<TFormFach&>(d);
                                                               QTest::mouseClick(f.SpeedButtonAendern, Qt::LeftButton);
                                                               QTest::keyClicks(f.EditLangform, QStringLiteral(" neu"));
                                                               kursZeileAnhaken(f);
                                                               QTest::mouseClick(f.SpeedButtonSpeichern,
                                                                                 Qt::LeftButton);
                                                               NachDemSpeichern(f);
                                                           }})},
        };
    }

    // The first written subject of the current student typed anew in the subject
    // choices pane (opened when it is not).
    static void FachwahlEintippen(QDialog& d) {
        auto& f = dynamic_cast<TFormSchueler&>(d);
        if (!f.FensterFachwahl())
            f.findChild<QAction*>(QStringLiteral("MenuFensterFachwahl"))->trigger();
        ASSERT_NE(f.FensterFachwahl(), nullptr);
        auto* feld = f.FensterFachwahl()->findChild<QLineEdit*>(QStringLiteral("EditPrSFach1"));
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, FaecherDatei->Arr.Kurzform(1));
    }

    // A student's subject choices changed in their pane and taken over.
    Weg Fachwahl() {
        return {"students: subject choices pane",
                Fenster("MenuSchueler", {[](QDialog& d) {
                            auto& f = dynamic_cast<TFormSchueler&>(d);
                            FachwahlEintippen(d);
                            if (::testing::Test::HasFatalFailure())
                                return;
                            QTest::mouseClick(f.SpeedButtonUebernehmen, Qt::LeftButton);
                            // A refused save leaves the pane editing.
                            if (f.SpeedButtonAbbrechen->isEnabled())
                                QTest::mouseClick(f.SpeedButtonAbbrechen, Qt::LeftButton);
                            d.close();
                        }})};
    }

    // Every window's new, changed and deleted record, the subjects window's save of a
    // subject with its courses and a student's subject choices.
    std::vector<Weg> Datensatzwege() {
        std::vector<Weg> wege = Stammdaten();
        for (Weg& w : FaecherMitKursen())
            wege.push_back(std::move(w));
        wege.push_back(Fachwahl());
        return wege;
    }

    // Every record path counted, then refused (or failing as aAusfall says) at its first,
    // a middle and its last cell; the number of runs. A delete takes no cell, so
    // nothing can refuse it.
    int DatensatzwegeVerweigert(const QString& aDatensatz, const std::optional<Ausfall>& aAusfall = std::nullopt) {
        int verweigert = 0;
        for (const Weg& weg : Datensatzwege()) {
            SCOPED_TRACE(weg.name);
            const int zellen = Zellen(weg.aendern);
            if (weg.name.find("delete") != std::string::npos) {
                EXPECT_EQ(zellen, 0);
                continue;
            }
            if (zellen <= 2) {
                ADD_FAILURE() << "the path takes " << zellen << " cells";
                continue;
            }
            for (const int zelle : {1, (zellen + 1) / 2, zellen}) {
                SCOPED_TRACE("cell " + std::to_string(zelle) + " of " + std::to_string(zellen));
                LetzteVerweigert(weg.aendern, zelle, false, aDatensatz, aAusfall);
                ++verweigert;
            }
        }
        return verweigert;
    }

    // The imports' paths, but for the pair of subjects "Beenden" stores in the settings.
    std::vector<Weg> ImporteInTabellen() {
        std::vector<Weg> wege = Importe();
        wege.erase(std::remove_if(wege.begin(), wege.end(),
                                  [](const Weg& w) { return w.name.find("Beenden") != std::string::npos; }),
                   wege.end());
        return wege;
    }

    // The editors, the blocking and the planning, without those that write no table.
    std::vector<Weg> UebrigeInTabellen() {
        std::vector<Weg> wege;
        for (Weg& w : Uebrige()) {
            if (w.name != "notes" && w.name != "settings dialog" && w.name != "text editor")
                wege.push_back(std::move(w));
        }
        return wege;
    }
};
