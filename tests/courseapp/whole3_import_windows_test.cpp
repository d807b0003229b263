// The PLN and SaxSVS import windows hand the import their copy of the students: the
// new students refused at the first, a middle and the last of them, then "Einlesen"
// again in the same window, and the year group saved on closing: every new student is
// in the file, once.
#include "imports/sax_reading.h"
#include "tests/courseapp/row_refusal.h"
#include "tests/courseapp/whole_commands_fixture.h"
#include "tests/support/sax_export_builder.h"

namespace {

// Checks that an import refused partway through leaves the year group's student table unchanged
// and that a second run from the same window stores all three new students. Pln and Sax each write
// an import file and return a Fenster: the menu to trigger, the scripted answers and how to find
// the window's import button. Pruefen opens the year group, refuses the chosen new student's row
// on the first click, clicks again in the still open window, saves on closing and then reads the
// file back. Alle repeats this for the first, middle and last student, restoring the file bytes
// after each round.
const QStringList NeueNamen = {QStringLiteral("Planer, Pia"), QStringLiteral("Rahn, Rolf"),
                               QStringLiteral("Sommer, Sina")};

class WholeImportWindows : public WholeCommands {
public:
    // How a window is opened: its menu, the answers it needs, the window's own import
    // button.
    struct Fenster {
        const char* menue;
        QStringList eingaben;
        std::function<QPushButton*(QDialog&)> einlesen;
    };

    // The three NAM lines are the same three students named in NeueNamen, so the file check can
    // find each of them.
    Fenster Pln() {
        const QString datei =
            folder->writeFile(QStringLiteral("import/schueler.pln"),
                              "KOP,Schule\r\nNAM,1,Pia,Planer,01.02.2010,10p,w\r\n"
                              "NAM,2,Rolf,Rahn,02.03.2010,10p,m\r\nNAM,3,Sina,Sommer,03.04.2010,10p,w\r\n");
        return {
            "MenuImportPln", {datei}, [](QDialog& d) { return dynamic_cast<TFormImportPrimeline&>(d).ButtonEinlesen; }};
    }

    Fenster Sax() {
        namespace SB = SaxBeispiel;
        const QString datei = folder->writeFile(
            QStringLiteral("sax/export.xml"),
            SB::Dokument(QString(), SB::Klasse("K1", "2025/2026", "10x", "Klasse 10", {"S1", "S2", "S3"}),
                         SB::Schueler("S1", "Planer", "Pia", "01.02.2010", "weibl.") +
                             SB::Schueler("S2", "Rahn", "Rolf", "02.03.2010", "männl.") +
                             SB::Schueler("S3", "Sommer", "Sina", "03.04.2010", "weibl."))
                .toUtf8());
        // Moves every offered entry to the chosen side, so all three students are taken without a
        // user. Pruefen resets this after the window is done.
        AuswahlDialogErsatz().AuswahlSort = [](TStringList& aLinks, TStringList& aRechts, const QString&) {
            aRechts.AddStrings(aLinks.Texte());
            return true;
        };
        // The school year is answered before the file, matching the order the window asks in.
        return {"MenuImportSax", {QStringLiteral("2025/2026"), datei}, [](QDialog& d) {
                    return dynamic_cast<TFormImportSax&>(d).ButtonEinlesen;
                }};
    }

    // The new students refused at the aStelle-th of them (1 to 3), then read again.
    void Pruefen(const Fenster& aFenster, int aStelle) {
        laufen(jahrgang10, [&](THauptForm& f) {
            // Zero keeps the backup reminder from showing an extra box that the scripted answers
            // do not expect.
            JahrgangEinstellungen.ZahlSicher = 0;
            Zusagen zusagen;
            DialogFacility* vorige = &DialogFacility::instance();
            DialogFacility::install(&zusagen);
            zusagen.eingaben = aFenster.eingaben;
            // The row count before the import; after the refused run the table must be back at
            // exactly this count.
            const int vorhanden = SchuelerDatei->Data.Table.rowCount();
            const QString feld = QStringLiteral("Im Feld \"Nachname\" ist dieser Wert nicht möglich.");
            bool offen = false;
            fenster.script({[&](QDialog& d) {
                QList<int> neue;
                // Active only around the first click: the refusal hits the aStelle-th new row, and
                // the test expects aStelle rows to have been collected by then.
                TabellenSchreibVetoFuerTests =
                    ZeileVerweigern(QStringLiteral("SeSchueler"), aStelle, feld, neue, vorhanden);
                QTest::mouseClick(aFenster.einlesen(d), Qt::LeftButton);
                TabellenSchreibVetoFuerTests = nullptr;
                EXPECT_EQ(neue.size(), aStelle);
                EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), vorhanden) << "nothing of the refused run stays";
                // The second click runs without a veto, so the whole import should go through.
                offen = d.isVisible();
                if (offen)
                    QTest::mouseClick(aFenster.einlesen(d), Qt::LeftButton);
            }});
            // The script runs when the menu's window opens; it is installed before the trigger so
            // the first window shown gets it.
            f.Aktion(QString::fromLatin1(aFenster.menue))->trigger();
            AuswahlDialogErsatz().AuswahlSort = nullptr;
            EXPECT_TRUE(fenster.allShown());
            DialogFacility::install(vorige);
            fenster.script({});
            EXPECT_TRUE(offen) << "the window stays for another run";
            EXPECT_TRUE(Gezeigt(zusagen.gezeigt, feld)) << zusagen.gezeigt.join(u'|').toStdString();
            EXPECT_TRUE(zusagen.gezeigt.contains(QStringLiteral("Schülerdaten erfolgreich angelegt.")))
                << zusagen.gezeigt.join(u'|').toStdString();
            JahrgangEinstellungen.ZahlSicher = 0;
            // Fresh scripted boxes with one Yes, so closing saves the year group.
            boxen.get() = ScriptedDialogs();
            boxen->answer(mrYes);
            EXPECT_TRUE(f.close());
        });
        QStringList inDatei;
        // Reads the saved file, not the memory tables, so this checks what closing actually wrote.
        // A student stored twice would appear twice and fail the join comparison.
        SchuelerInDatei([&](const QString& aName, const tRecSeSchueler&) {
            if (NeueNamen.contains(aName))
                inDatei.append(aName);
        });
        // NeueNamen is already in sorted order, so the two joined strings match only if each new
        // name appears exactly once.
        inDatei.sort();
        EXPECT_EQ(inDatei.join(u'|').toStdString(), NeueNamen.join(u'|').toStdString());
    }

    void Alle(const std::function<Fenster()>& aFenster) {
        const QByteArray vorher = readFileBytes(jahrgang10);
        for (const int stelle : {1, 2, 3}) {
            SCOPED_TRACE("new student " + std::to_string(stelle) + " of 3 refused");
            Pruefen(aFenster(), stelle);
            QFile datei(jahrgang10);
            // Each round starts from the year group as it was before the first round, without the
            // students the previous round saved.
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(datei.write(vorher), vorher.size());
        }
    }
};

TEST_F(WholeImportWindows, PlnRefusedAtFirstMiddleAndLastNewStudentStoresAllWhenReadAgain) {
    Alle([this] { return Pln(); });
}

TEST_F(WholeImportWindows, SaxSvsRefusedAtFirstMiddleAndLastNewStudentStoresAllWhenReadAgain) {
    Alle([this] { return Sax(); });
}

} // namespace
