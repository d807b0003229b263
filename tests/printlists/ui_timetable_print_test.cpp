// The student timetables as the user prints them from the catalogue: the settings
// dialog, the student choice, the template dialog and the preview, and what the
// settings become in the year-group file.
#include "tests/printlists/timetable_print_fixture.h"

#include "coursedata/year_group_file.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/crypto/file_container.h"
#include "foundation/ui/typed_fields.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include <limits>

namespace {

class TimetablePrintWindow : public TimetablePrintTest {
protected:
    void SetUp() override {
        TimetablePrintTest::SetUp();
        // The three plan rows give the tests lessons to print; the first two share the same second
        // and third fields.
        tabellenAusArrays();
        plan({"MA1;1;2;MUE;A1;1;", "EN2;1;2;WEB;B2;2;", "PH4;3;6;BEC;D4;0;"});
        AuswahlDialogErsatz().AuswahlDlg = [this](TStringList& links, TStringList& rechts, const QString& titel) {
            titelGezeigt = titel;
            angeboten = links.Texte();
            vorgewaehlt = rechts.Texte();
            if (waehlen.isEmpty())
                return false;
            links = TStringList();
            rechts = TStringList(waehlen);
            return true;
        };
    }

    // The settings dialog as it opens, closed with "&Drucken" after aAendern.
    Schritt einstellungen(std::function<void(QDialog&)> aAendern = {}) {
        // This step checks the title and applies aAendern if one is given. It always closes with
        // "&Drucken", so the print goes on to the choice.
        return [aAendern](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Einstellungen Stundenplanausdruck");
            if (aAendern)
                aAendern(d);
            Klicken(d, "ButtonDrucken");
        };
    }
    // The preview: exports the pages as PDF to aDatei.
    Schritt vorschauAlsPdf(const QString& aDatei) {
        return [this, aDatei](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Vorschau");
            // The file name is queued before the click, so the export's file dialog gets it.
            boxen->answerText(aDatei);
            Klicken(d, "ButtonExportieren");
            d.reject();
        };
    }

    QString titelGezeigt;
    QStringList angeboten;
    QStringList vorgewaehlt;
    QStringList waehlen;
};

TEST_F(TimetablePrintWindow, TheDialogShowsStoredRowsAsLessonsAndStoresLessonPlusOne) {
    m_ini->WriteString("DruckEinzelplanSchüler", "StundenVonSt", "1");
    m_ini->WriteString("DruckEinzelplanSchüler", "StundenBisSt", "8");
    m_ini->WriteString("DruckEinzelplanSchüler", "GültigAb", "Schuljahr");
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Einstellungen Stundenplanausdruck");
        // The stored values are one above the shown ones: stored 1 and 8 show as 0 and 7.
        // RandLinks has no stored value and shows 0.
        EXPECT_EQ(Kind<QSpinBox>(d, "VonStSpinEdit")->value(), 0);
        EXPECT_EQ(Kind<QSpinBox>(d, "NachStSpinEdit")->value(), 7);
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinRandLinks")->value(), 0);
        EXPECT_EQ(Kind<QLineEdit>(d, "EditGueltigAb")->text(), "Schuljahr");
        const QTabBar* tabs = Kind<QTabBar>(d, "TabSet");
        ASSERT_EQ(tabs->count(), 1);
        EXPECT_EQ(tabs->tabText(0), "Allgemein");
        // The limits: lessons 0 to 20, a margin of any size, 30 characters of date.
        for (const char* name : {"VonStSpinEdit", "NachStSpinEdit"}) {
            const TBegrenztesFeld* feld = BegrenztesFeld(Kind<QSpinBox>(d, name));
            ASSERT_NE(feld, nullptr) << name;
            EXPECT_EQ(feld->Grenzen().Min, 0);
            EXPECT_EQ(feld->Grenzen().Max, 20);
        }
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinRandLinks")->minimum(), std::numeric_limits<int>::min());
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinRandLinks")->maximum(), std::numeric_limits<int>::max());
        // The date's 30 characters are the field's limit, not a length that cuts a paste.
        ASSERT_NE(BegrenztesFeld(Kind<QLineEdit>(d, "EditGueltigAb")), nullptr);
        EXPECT_EQ(BegrenztesFeld(Kind<QLineEdit>(d, "EditGueltigAb"))->Grenzen().Breite, 30);
        Klicken(d, "ButtonHilfe"); // does nothing
        EXPECT_TRUE(d.isVisible());
        // On OK each lesson is stored plus one: 3 becomes "4" and 20 becomes "21". keyClicks
        // appends to the existing "Schuljahr".
        Kind<QSpinBox>(d, "VonStSpinEdit")->setValue(3);
        Kind<QSpinBox>(d, "NachStSpinEdit")->setValue(20);
        Kind<QSpinBox>(d, "SpinRandLinks")->setValue(-12);
        QTest::keyClicks(Kind<QLineEdit>(d, "EditGueltigAb"), " 2026/27");
        Klicken(d, "ButtonDrucken");
    }});
    ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)")); // the choice is cancelled
    // The section holds its keys in this order, with RandLinks added after the three that were
    // already there.
    EXPECT_EQ(m_ini->ReadSectionValues("DruckEinzelplanSchüler"),
              (QStringList{"StundenVonSt=4", "StundenBisSt=21", "GültigAb=Schuljahr 2026/27", "RandLinks=-12"}));
    EXPECT_EQ(titelGezeigt, "Schüler auswählen");

    // "Abbrechen" writes nothing and stops the print.
    titelGezeigt.clear();
    // Abbrechen comes before the choice: StundenVonSt keeps "4" and the choice dialog never opens.
    Bedienen({[](QDialog& d) {
        Kind<QSpinBox>(d, "VonStSpinEdit")->setValue(0);
        Klicken(d, "ButtonAbbrechen");
    }});
    ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)"));
    EXPECT_EQ(m_ini->ReadString("DruckEinzelplanSchüler", "StundenVonSt", {}), "4");
    EXPECT_TRUE(titelGezeigt.isEmpty());
}

TEST_F(TimetablePrintWindow, WithoutStudentsTheErrorFollowsTheSettingsDialog) {
    schueler().AnzSchueler = 0;
    tabellenAusArrays();
    boxen->answer(mrOk);
    Bedienen({einstellungen()});
    ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Gesamtplan)"));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Es sind noch keine Schüler eingegeben worden.");
    EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(titelGezeigt.isEmpty());
    // The overall plan writes its settings to the same DruckEinzelplanSchüler section as the
    // single plan.
    EXPECT_EQ(m_ini->ReadString("DruckEinzelplanSchüler", "StundenBisSt", {}), "11");
}

TEST_F(TimetablePrintWindow, ANameStartsTheChoiceWithThatStudentChosen) {
    const struct {
        const char* name;
        QStringList angeboten;
        QStringList gewaehlt;
    } faelle[] = {
        // The table keeps its students sorted by name.
        {"Clever, Carl", {"Beispiel, Berta", "Muster, Max"}, {"Clever, Carl"}},
        {"", {"Beispiel, Berta", "Clever, Carl", "Muster, Max"}, {}},
    };
    // waehlen is empty, so each choice is cancelled after its lists are recorded. A given name is
    // preselected on the right and left out of the offered list; an empty name offers all three,
    // sorted by name.
    for (const auto& f : faelle) {
        Bedienen({einstellungen()});
        ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)"), QString::fromUtf8(f.name));
        EXPECT_EQ(titelGezeigt, "Schüler auswählen");
        EXPECT_EQ(angeboten, f.angeboten) << f.name;
        EXPECT_EQ(vorgewaehlt, f.gewaehlt) << f.name;
    }
}

TEST_F(TimetablePrintWindow, TheSinglePlanGivesEveryStudentAPageTheOverallPlanSharesThem) {
    // Muster is chosen first, yet the single plan prints Beispiel's page first: the pages follow
    // the table's order, not the order chosen.
    waehlen = QStringList{"Muster, Max", "Beispiel, Berta"};
    const struct {
        const char* liste;
        QList<QStringList> seitenNamen;
    } faelle[] = {
        {"Stundenplan Schüler (Einzelplan)", {{"Beispiel, Berta"}, {"Muster, Max"}}},
        {"Stundenplan Schüler (Gesamtplan)", {{"Beispiel, Berta", "Muster, Max"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.liste);
        const QString pdf = folder->root() + "/plan.pdf";
        Bedienen(
            {einstellungen([](QDialog& d) { QTest::keyClicks(Kind<QLineEdit>(d, "EditGueltigAb"), "01.02.2026"); }),
             [](QDialog& d) { Klicken(d, "ButtonDrucken"); }, vorschauAlsPdf(pdf)});
        ::DrucklisteAufrufen(QString::fromUtf8(f.liste), "Muster, Max");
        const QList<QStringList> seiten = pdfDateiSeiten(pdf);
        ASSERT_EQ(seiten.size(), f.seitenNamen.size());
        for (int s = 0; s < seiten.size(); ++s) {
            const QString text = seiten[s].join('\n');
            for (const char* kopf : {"Plan für Schüler:", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag",
                                     "Schulname:", "Gymnasium am Park", "Gültig ab:", "01.02.2026"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(kopf))) << kopf;
            for (const QString& name : f.seitenNamen[s])
                EXPECT_TRUE(text.contains(name + " Klasse:")) << name.toStdString();
            // The unchosen student must appear on no page.
            EXPECT_FALSE(text.contains("Clever")) << s;
        }
        // The first two plan rows share a slot, so their values show in one cell joined with ", ".
        const QString alles = seiten.last().join('\n');
        EXPECT_TRUE(alles.contains("MA1, EN2")) << alles.toStdString();
        EXPECT_TRUE(alles.contains("MUE, WEB"));
        EXPECT_TRUE(alles.contains("A1, B2"));
        QFile::remove(pdf);
    }
    EXPECT_EQ(boxen->shown().size(), 2); // the two exports, no warning
}

TEST_F(TimetablePrintWindow, TheUmlautSectionSurvivesSavingAndReopeningTheYearGroup) {
    Bedienen({einstellungen([](QDialog& d) {
        Kind<QSpinBox>(d, "VonStSpinEdit")->setValue(0);
        Kind<QSpinBox>(d, "NachStSpinEdit")->setValue(12);
        Kind<QLineEdit>(d, "EditGueltigAb")->setText("Frühjahr");
    })});
    ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)"));
    // Windows-1252 bytes in the member, not the UTF-8 form for characters outside it.
    const QByteArray mitglied = IniMitgliedKodieren(m_ini->GetStrings());
    // The section written to the member must not begin with a UTF-8 byte order mark.
    EXPECT_FALSE(mitglied.startsWith("\xEF\xBB\xBF"));
    // Each literal is split after \xFC so the hex escape ends there. 0xFC is "ü" in Windows-1252.
    EXPECT_TRUE(mitglied.contains("[DruckEinzelplanSch\xFC"
                                  "ler]"));
    EXPECT_TRUE(mitglied.contains("G\xFC"
                                  "ltigAb=Fr\xFC"
                                  "hjahr"));

    folder->writeSystemFile("Standardwerte.ini", "[Standardwerte]\r\nSchluesselEntropie=\"Testentropie\"\r\n");
    // The iteration count is set to 64 for the save and reopen, and put back right after, so later
    // tests see the old count.
    const quint32 iterationen = ContainerIterationen();
    ContainerIterationenSetzen(64);
    const QString datei = folder->root() + "/Jahrgang.jx7";
    TMemIniFile auswahlIni;
    QString notizen, passwort = "geheim123", echt;
    ASSERT_TRUE(DatenbankSpeichern({m_ini.get(), &auswahlIni, &notizen, &passwort, &echt}, datei, passwort, {}, false));
    TMemIniFile geoeffnet;
    ASSERT_TRUE(
        JahrgangWiederherstellen({&geoeffnet, &auswahlIni, &notizen, &passwort, &echt}, datei, passwort, false));
    ContainerIterationenSetzen(iterationen);
    // The dialog reads the reopened year group through JahrgangIni. It is pointed back to m_ini at
    // the end, so later calls use the fixture's file again.
    JahrgangIni = &geoeffnet;
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(Kind<QSpinBox>(d, "VonStSpinEdit")->value(), 0);
        EXPECT_EQ(Kind<QSpinBox>(d, "NachStSpinEdit")->value(), 12);
        EXPECT_EQ(Kind<QLineEdit>(d, "EditGueltigAb")->text(), "Frühjahr");
        Klicken(d, "ButtonAbbrechen");
    }});
    ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)"));
    JahrgangIni = m_ini.get();
}

} // namespace
