// One record is one change: a new, changed or deleted record of every window, and the
// subjects window's save of a subject with its courses, refused at its first, a middle
// and its last cell leaves the year group, its records and their counts, the notes and
// the settings as they were; the box names the record and the field and says nothing
// was changed, closing asks nothing and the file stays byte for byte. The student
// imports refused at a new student's first cell, the same.
#include "courseapp/ui/students_subjects_pane.h"
#include "imports/pln_import.h"
#include "imports/ui/fuxmedia_window.h"
#include "tests/courseapp/whole_commands_fixture.h"

namespace {

// The record named as the windows name one, before the field's message.
const QString DatensatzBenannt = QStringLiteral("(Fach|Kurs|Klasse|Lehrer|Schüler) \"[^\"]+\": ");

class WholeRecords : public WholeCommands {
public:
    // The paths of aWege with the given names.
    static std::vector<Weg> Nur(std::vector<Weg> aWege, const std::vector<std::string>& aNamen) {
        std::vector<Weg> gewaehlt;
        for (Weg& w : aWege) {
            if (std::find(aNamen.begin(), aNamen.end(), w.name) != aNamen.end())
                gewaehlt.push_back(std::move(w));
        }
        EXPECT_EQ(gewaehlt.size(), aNamen.size());
        return gewaehlt;
    }
};

// Every record path: counted, then refused at its first, a middle and its last cell. A
// delete takes no cell, so nothing can refuse it.
TEST_F(WholeRecords, EveryRecordOfEveryWindowRefusedAtItsFirstMiddleAndLastCellChangesNothing) {
    EXPECT_EQ(DatensatzwegeVerweigert(DatensatzBenannt), 3 * 13);
}

// The PLN, SaxSVS and PrimeLine imports refused where they write a new student's first
// cell: no crash, nothing changed, the student named.
TEST_F(WholeRecords, EveryStudentImportRefusedAtANewStudentsFirstCellChangesNothing) {
    for (const Weg& weg : Nur(Importe(), {"PLN", "PrimeLine students", "SaxSVS, the real import"})) {
        SCOPED_TRACE(weg.name);
        Verweigert(
            weg.aendern,
            [](const MemTable& aTabelle, int aZeile, int, int) {
                if (aTabelle.name() != QLatin1String("SeSchueler"))
                    return false;
                for (int c = 0; c < aTabelle.columnCount(); ++c) {
                    if (!aTabelle.isNull(aZeile, c))
                        return false;
                }
                return true;
            },
            false, QStringLiteral("Schüler \"[^\"]+, [^\"]+\": "));
    }
}

// A command refused inside its window and run again there, corrected, keeps what the
// second run did: the import the window belongs to goes through with it.
TEST_F(WholeRecords, ACommandRunAgainInItsWindowAfterARefusalKeepsItsResult) {
    const QString fux = FuxTabelle();
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangEinstellungen.ZahlSicher = 0;
        Zusagen zusagen;
        DialogFacility* vorige = &DialogFacility::instance();
        DialogFacility::install(&zusagen);
        const int vorher = SchuelerDatei->Arr.AnzSchueler;
        const QString feld = QStringLiteral("Im Feld \"Nachname\" ist dieser Wert nicht möglich.");
        bool offen = false;
        Fenster("MenuSchueler",
                {[](QDialog& d) {
                     d.findChild<QAction*>(QStringLiteral("MenuImportFuxmedia"))->trigger();
                     d.close();
                 },
                 [&](QDialog& d) {
                     auto& fenster = dynamic_cast<TFormImportFux&>(d);
                     TabellenSchreibVetoFuerTests = [feld](const MemTable& aTabelle, int, int) {
                         return aTabelle.name() == QLatin1String("SeSchueler") ? feld : QString();
                     };
                     QTest::mouseClick(fenster.ButtonEinlesen, Qt::LeftButton);
                     TabellenSchreibVetoFuerTests = nullptr;
                     offen = d.isVisible();
                     QTest::mouseClick(fenster.ButtonEinlesen, Qt::LeftButton);
                 }},
                {fux})(f, zusagen);
        DialogFacility::install(vorige);
        fenster.script({});
        EXPECT_TRUE(offen) << "the window stays for another run";
        EXPECT_TRUE(Gezeigt(zusagen.gezeigt, feld)) << zusagen.gezeigt.join(u'|').toStdString();
        EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, vorher + 1) << "the second run's student stays";
        EXPECT_TRUE(JahrgangUngespeichert());
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrNo);
        EXPECT_TRUE(f.close());
    });
}

// Each command inside the PLN window is one change: the subject pairs "Beenden" stores
// stay after the new students of "Einlesen" were refused in the same window.
TEST_F(WholeRecords, WhatTheUserFinishedInThePlnWindowStaysWhenAnotherCommandIsRefused) {
    const QString pln =
        folder->writeFile(QStringLiteral("import/schueler.pln"), "KOP,Schule\r\nNAM,1,Pia,Planer,01.02.2010,10p,w\r\n");
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangEinstellungen.ZahlSicher = 0;
        Zusagen zusagen;
        DialogFacility* vorige = &DialogFacility::instance();
        DialogFacility::install(&zusagen);
        const QByteArray arrays = ArrayStand();
        const TPlnZuordnung paar{FaecherDatei->Arr.Kurzform(1), QStringLiteral("plnfach")};
        Fenster("MenuImportPln", {[&paar](QDialog& d) {
                    auto& f = dynamic_cast<TFormImportPrimeline&>(d);
                    TabellenSchreibVetoFuerTests = [](const MemTable& aTabelle, int, int aSpalte) {
                        return QStringLiteral("Im Feld \"%1\" ist dieser Wert nicht möglich.")
                            .arg(aTabelle.column(aSpalte).name);
                    };
                    QTest::mouseClick(f.ButtonEinlesen, Qt::LeftButton);
                    TabellenSchreibVetoFuerTests = nullptr;
                    ASSERT_TRUE(d.isVisible());
                    TValueListEditor* paare = f.ValueListEditorFaecher;
                    f.PageControl->setCurrentIndex(1);
                    f.ButtonHinzufuegen->click();
                    const int zeile = paare->rowCount() - 1;
                    paare->item(zeile, 0)->setText(paar.FachTavo);
                    paare->item(zeile, 1)->setText(paar.FachPln);
                    f.ButtonBeenden->click();
                }},
                {pln})(f, zusagen);
        DialogFacility::install(vorige);
        fenster.script({});
        EXPECT_TRUE(std::any_of(zusagen.gezeigt.begin(), zusagen.gezeigt.end(), [](const QString& t) {
            return t.contains(QStringLiteral("Es wurde nichts geändert."));
        })) << zusagen.gezeigt.join(u'|').toStdString();
        EXPECT_EQ(ArrayStand(), arrays) << "the refused students are not there";
        const TPlnZuordnungen paare = PlnZuordnungenLesen(*JahrgangIni);
        EXPECT_NE(std::find(paare.begin(), paare.end(), paar), paare.end()) << "the pairs stored stay";
        EXPECT_TRUE(JahrgangUngespeichert());
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrNo);
        EXPECT_TRUE(f.close());
    });
}

} // namespace
