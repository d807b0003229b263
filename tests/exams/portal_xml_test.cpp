/*
 * Tests the exam-statistics XML export against a fixture of subjects, classes, four pupils with
 * written and oral exams, one more pupil and typed counts. Text() counts the statistics and then
 * renders the document, so every rendering reflects the pupil data as it stands. PortalSchema
 * reads files back through the document and accessor classes and builds documents through their
 * collections. PortalExport runs the full export with scripted dialogs and checks the file, the
 * remembered folder, the year group's settings section and its unsaved state.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "exams/portal_evaluation.h"
#include "exams/portal_results.h"
#include "exams/portal_schema.h"
#include "exams/portal_xml.h"
#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "tests/exams/portal_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Written and oral exams of both grades in both terms, and typed results.
class PortalXml : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        // Subject numbers are the second argument; DE2 and D share 12, so Anna's and Bert's
        // written German meet in one subject of the export.
        Fach("D", 12);
        Fach("M", 4);
        Fach("EN", 14);
        Fach("BIO", 5);
        Fach("GE", 1);
        Fach("DE2", 12); // unified with "D"
        Klasse("9a", 9);
        Klasse("10a", 10);
        const int anna = Schueler("Anna", "9a", "w");
        Schriftlich(anna, 1, "DE2", 2, 3);
        Schriftlich(anna, 2, "M", 1, 1, true);
        Muendlich(anna, 1, "GE");
        const int bert = Schueler("Bert", "9a", "m");
        Schriftlich(bert, 1, "D", 2, 3);
        Muendlich(bert, 1, "BIO", true);
        const int carl = Schueler("Carl", "10a", "m");
        Schriftlich(carl, 2, "M", 3, 2);
        Schriftlich(carl, 4, "BIO"); // no marks: a participant in no cell
        Muendlich(carl, 1, "D");
        Muendlich(carl, 2, "EN", true);
        const int dora = Schueler("Dora", "10a", "w");
        Schriftlich(dora, 2, "M", 3, 2);
        Schriftlich(dora, 4, "BIO", 4, 4);
        Muendlich(dora, 1, "GE");
        Schueler("Fremd", "10a", "w", false);
        Werte.Disch = QStringLiteral("12345");
        Werte.Schuljahr = QStringLiteral("2027");
        // Each typed count is three strings per index; a string that is no integer is left out of
        // the document.
        Werte.Stufe9.Anzahl[2] = {"1", "1", "0"};
        Werte.Stufe9.Anzahl[4] = {"", "x", "1"};  // no integer: left out
        // Written unchanged: the round-trip test reads "-2" back as the first offen value of grade
        // 9.
        Werte.Stufe9.Anzahl[5] = {"", "-2", "1"}; // negative pending count
        Werte.Stufe10.Anzahl[3] = {"", "1", ""};
        Werte.Stufe10.Anzahl[5] = {"", "0", "2"};
    }
    // Counting runs first on every call, so a pupil change made in a test shows in the next Text()
    // without any other step.
    QByteArray Text() {
        SchulportalStatistikZaehlen();
        return SchulportalXmlText(Werte, SchuelerzahlenZaehlen());
    }
    // Typed values that the export writes besides the counted statistics; tests overwrite fields
    // before calling Text() or Exportieren().
    tSchulportalWerte Werte;
};

// A file that cannot be opened is reported with its name, and the caller then compares against an
// empty text.
QByteArray PortalGolden(const char* aName) {
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(aName));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << aName;
    return f.readAll();
}

TEST_F(PortalXml, DocumentOfAFixture) {
    // The whole document must match the golden file exactly after UTF-8 decoding.
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(PortalGolden("portal_export.xml")));
}

// Years 2020 to 2035 give the school year ending in them, e.g. "2025" gives 2024·100 + 25 =
// 202425. Any other year, a non-numeric text, an empty text or a leading blank falls back to
// 202526.
TEST_F(PortalXml, SchoolYearFromTheExaminationYear) {
    const struct {
        const char* jahr;
        int sj;
    } faelle[] = {{"2019", 202526}, {"2020", 201920}, {"2025", 202425}, {"2035", 203435},
                  {"2036", 202526}, {"abc", 202526},  {"", 202526},     {" 2030", 202526}};
    for (const auto& fall : faelle)
        EXPECT_EQ(SchulportalSchuljahr(QString::fromUtf8(fall.jahr)), fall.sj) << fall.jahr;
}

TEST_F(PortalXml, WithoutExamsOnlyTheResultsRemain) {
    // Clears sPrSFach slots 1 to 4 and sPrFach slots 1 to 5 of every pupil, so no exam remains to
    // be counted.
    for (int i = 1; i <= d().Schueler.AnzSchueler; ++i) {
        for (int slot = 1; slot <= 5; ++slot) {
            if (slot <= 4)
                S(i).sPrSFach[slot] = QString();
            S(i).sPrFach[slot] = QString();
        }
    }
    // With no typed counts, each grade's pruefungsergebnisse is written as an empty element, and a
    // key of three blanks is written without trimming.
    Werte = tSchulportalWerte{};
    Werte.Disch = QStringLiteral("   ");
    const QString text = QString::fromUtf8(Text());
    EXPECT_FALSE(text.contains(QLatin1String("<noten")));
    EXPECT_FALSE(text.contains(QLatin1String("<mdlpruefung")));
    EXPECT_TRUE(text.contains(QLatin1String("<disch>   </disch>")));
    EXPECT_TRUE(text.contains(QLatin1String("<pruefungsergebnisse stufe=\"9\"/>")));
    EXPECT_TRUE(text.contains(QLatin1String("<pruefungsergebnisse stufe=\"10\"/>")));
    EXPECT_FALSE(text.contains(QLatin1String("schulfremdenpruefung")));
    EXPECT_FALSE(text.contains(QLatin1String("feststellungspruefung")));
}

class PortalSchema : public PortalXml {};

// No element of the format has more than three attributes; one of nine is refused
// before a document is built.
TEST_F(PortalSchema, AnElementOfManyAttributesIsRefused) {
    QByteArray noten = "<noten termin=\"E\" stufe=\"9\"";
    // Seven more attributes after termin and stufe make nine, one above the eight named in the
    // message.
    for (int i = 1; i <= 7; ++i)
        noten += " a" + QByteArray::number(i) + "=\"1\"";
    const QString datei = folder->writeFile(
        QStringLiteral("ExportPa.xml"), "<pruefungsdaten type=\"ms\" sj=\"202425\">" + noten + "/></pruefungsdaten>");
    // Laden throws a Fehler; if it returns, the test fails.
    try {
        TXMLPruefungsdatenDokument::Laden(datei);
        FAIL() << "read";
    } catch (const Fehler& e) {
        EXPECT_EQ(
            e.text(),
            QStringLiteral("Die Datei \"%1\" enthält ein Element mit mehr als 8 Attributen und wird nicht gelesen.")
                .arg(datei));
    }
}

// The data of a year group are a few dozen KB; above 1 MiB the file is refused
// before it is read.
TEST_F(PortalSchema, AFileAboveOneMiBIsRefused) {
    // One MiB of blanks plus both tags puts the file just above the limit.
    const QString datei =
        folder->writeFile(QStringLiteral("ExportPa.xml"), "<pruefungsdaten type=\"ms\" sj=\"202425\">" +
                                                              QByteArray(1024 * 1024, ' ') + "</pruefungsdaten>");
    try {
        TXMLPruefungsdatenDokument::Laden(datei);
        FAIL() << "read";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Die Datei \"%1\" ist zu groß.").arg(datei));
    }
}

// The written file read back through the accessor classes.
TEST_F(PortalSchema, ReadsTheExportBack) {
    const QString datei = folder->writeFile(QStringLiteral("ExportPa.xml"), Text());
    const TXMLPruefungsdatenDokument dok = TXMLPruefungsdatenDokument::Laden(datei);
    IXMLPruefungsdaten p = dok.Pruefungsdaten();
    EXPECT_EQ(p.Type(), QStringLiteral("ms"));
    // 202627 is the school year for the examination year 2027: 2026·100 + 27.
    EXPECT_EQ(p.Sj(), 202627);
    EXPECT_EQ(p.Exportquelle().Zeitpunkt(), QStringLiteral("2026-12-13T08:00:00"));
    EXPECT_EQ(p.Exportquelle().Hersteller(), QStringLiteral("Taveno"));
    EXPECT_EQ(p.Disch(), QStringLiteral("12345"));
    // One pupil-count element per grade, 9 and 10.
    ASSERT_EQ(p.Schuelerzahlen().Count(), 2);
    EXPECT_EQ(p.Schuelerzahlen()[1].Pruefungsteilnehmer()[1].Text(), QStringLiteral("1"));
    ASSERT_EQ(p.Noten().Count(), 3);
    EXPECT_EQ(p.Noten()[2].Termin(), QStringLiteral("N"));
    // Anna's DE2 and Bert's D marks are both read back under one subject with fachid 3, so the
    // second mark is Anna's 2 and 3.
    IXMLNoteFachType fach = p.Noten()[0].Fach()[0];
    EXPECT_EQ(fach.Fachid(), 3);
    EXPECT_EQ(fach.Kurz(), QStringLiteral("DE"));
    ASSERT_EQ(fach.Note().Count(), 2);
    EXPECT_EQ(fach.Note()[1].Geschlecht(), QStringLiteral("w"));
    EXPECT_EQ(fach.Note()[1].Pnote(), 2);
    EXPECT_EQ(fach.Note()[1].Jnote(), 3);
    ASSERT_EQ(p.Mdlpruefung().Count(), 4);
    EXPECT_EQ(p.Mdlpruefung()[3].Zusaetzlich(), QStringLiteral("j"));
    EXPECT_EQ(p.Mdlpruefung()[3].Fach()[0].Anzahl()[0].Text(), QStringLiteral("1"));
    ASSERT_EQ(p.Pruefungsergebnisse().Count(), 2);
    EXPECT_EQ(p.Pruefungsergebnisse()[0].Offen()[0].Text(), QStringLiteral("-2"));
    EXPECT_EQ(p.Pruefungsergebnisse()[1].Rsa()[0].Termin(), QStringLiteral("N"));
    EXPECT_EQ(p.Pruefungsergebnisse()[1].Rsa()[0].Geschlecht(), QStringLiteral("w"));
}

// Collections insert among their own kind and keep the order of attributes; the
// two parts that the export never writes build like the others.
TEST_F(PortalSchema, CollectionsAndUnwrittenParts) {
    TXMLPruefungsdatenDokument dok;
    IXMLPruefungsdaten p = dok.Pruefungsdaten();
    // Attributes keep the order in which they were first set: sj comes before type in the text
    // below, although it is set again after type.
    p.SetSj(202627);
    p.SetType(QStringLiteral("ms"));
    p.SetSj(202728);
    p.Noten().Add().SetStufe(10);
    p.Mdlpruefung().Add().SetStufe(9);
    // Insert places a noten among the other noten elements, before the mdlpruefung that was added
    // earlier.
    p.Noten().Insert(0).SetStufe(9);
    // An index past the end appends, so the count is 3 and stufe 11 comes last.
    p.Noten().Insert(5).SetStufe(11);
    // Reaching sfp or sprache through their containers creates the wrapper elements, which follow
    // mdlpruefung in the output.
    IXMLSfpType sfp = p.Schulfremdenpruefung().Sfp().Add();
    sfp.SetGeburtsjahr(2008);
    IXMLSfpRsaType rsa = sfp.Rsa().Add();
    rsa.SetGym(QStringLiteral("n"));
    rsa.SetBestanden(QStringLiteral("j"));
    IXMLFeststellungspruefungSpracheType sprache = p.Feststellungspruefung().Sprache().Add();
    sprache.SetSprachid(7);
    sprache.Anzahl().Add().SetStufe(8);
    EXPECT_EQ(p.Noten().Count(), 3);
    EXPECT_EQ(p.Noten()[0].Stufe(), 9);
    EXPECT_EQ(p.Noten()[2].Stufe(), 11);
    EXPECT_EQ(rsa.Bestanden(), QStringLiteral("j"));
    // Empty elements close themselves, children are indented by two spaces and the text ends with
    // a newline.
    EXPECT_EQ(QString::fromUtf8(dok.Text()), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                            "<pruefungsdaten sj=\"202728\" type=\"ms\">\n"
                                                            "  <noten stufe=\"9\"/>\n"
                                                            "  <noten stufe=\"10\"/>\n"
                                                            "  <noten stufe=\"11\"/>\n"
                                                            "  <mdlpruefung stufe=\"9\"/>\n"
                                                            "  <schulfremdenpruefung>\n"
                                                            "    <sfp geburtsjahr=\"2008\">\n"
                                                            "      <rsa gym=\"n\" bestanden=\"j\"/>\n"
                                                            "    </sfp>\n"
                                                            "  </schulfremdenpruefung>\n"
                                                            "  <feststellungspruefung>\n"
                                                            "    <sprache sprachid=\"7\">\n"
                                                            "      <anzahl stufe=\"8\"/>\n"
                                                            "    </sprache>\n"
                                                            "  </feststellungspruefung>\n"
                                                            "</pruefungsdaten>\n"));
}

class PortalExport : public PortalXml {
protected:
    // The ausgabe folder exists only where a test makes it.
    QString Ziel() const { return folder->root() + QStringLiteral("/ausgabe/ExportPa.xml"); }
    // "<fehlt>" is returned when the global settings hold no remembered export folder.
    QString Gemerkt() const {
        return IniTextLesen(DateiMerkenGlobal, QStringLiteral("SePfade"), QStringLiteral("PfadExportSchulportal"),
                            QStringLiteral("<fehlt>"));
    }
    // Counts the statistics first, as Text() does, so the file can be compared with Text().
    bool Exportieren() {
        SchulportalStatistikZaehlen();
        return SchulportalExportieren(*m_ini, Werte, SchuelerzahlenZaehlen());
    }
    ScopedDialogs dialoge;
};

TEST_F(PortalExport, WritesTheFileAndRemembersTheFolder) {
    // Marks the year group as saved, so JahrgangUngespeichert() shows whether the export changed
    // it.
    JahrgangStandMerken();
    folder->makeFolder(QStringLiteral("ausgabe"));
    dialoge->answerText(Ziel());
    ASSERT_TRUE(Exportieren());
    EXPECT_EQ(dialoge->fileRequests().at(0).fileName, QStringLiteral("ExportPa.xml"));
    // The first file dialog opens with no folder, as none has been remembered yet.
    EXPECT_EQ(dialoge->fileRequests().at(0).folder, QString());
    EXPECT_EQ(dialoge->fileRequests().at(0).defaultSuffix, QStringLiteral("xml"));
    EXPECT_EQ(readFileBytes(Ziel()), Text());
    // The folder of the chosen file is remembered in the global settings, not the file itself.
    EXPECT_EQ(Gemerkt(), folder->root() + QStringLiteral("/ausgabe"));
    // The key is stored in the year group's Schulportal section, which leaves the year group
    // unsaved.
    EXPECT_EQ(m_ini->ReadString(QStringLiteral("Schulportal"), QStringLiteral("Disch"), {}), QStringLiteral("12345"));
    EXPECT_TRUE(JahrgangUngespeichert());

    dialoge->answerCancel(); // the next export starts in the remembered folder
    EXPECT_FALSE(Exportieren());
    EXPECT_EQ(dialoge->fileRequests().at(1).folder, folder->root() + QStringLiteral("/ausgabe"));
}

TEST_F(PortalExport, AnEmptyKeyStopsEverything) {
    JahrgangStandMerken();
    Werte.Disch.clear();
    // mrOk answers the notice; no file dialog follows and nothing is written.
    dialoge->answer(mrOk);
    EXPECT_FALSE(Exportieren());
    EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Noch kein Dienststellenschlüssel eingetragen.")});
    EXPECT_TRUE(dialoge->fileRequests().isEmpty());
    EXPECT_FALSE(m_ini->SectionExists(QStringLiteral("Schulportal")));
    EXPECT_FALSE(JahrgangUngespeichert());
}

TEST_F(PortalExport, CancellingTheDialogWritesOnlyTheSection) {
    // The section is written before the file dialog, so cancelling still leaves it in the
    // settings.
    dialoge->answerCancel();
    EXPECT_FALSE(Exportieren());
    EXPECT_TRUE(m_ini->SectionExists(QStringLiteral("Schulportal")));
    EXPECT_EQ(Gemerkt(), QStringLiteral("<fehlt>"));
    EXPECT_FALSE(QFile::exists(Ziel()));
}

TEST_F(PortalExport, AnUnwritableTargetIsReported) {
    // A file named ausgabe stands where the target's folder would be, so the target cannot be
    // created.
    folder->writeFile(QStringLiteral("ausgabe"), "eine Datei"); // the parent is a file
    dialoge->answerText(Ziel());
    dialoge->answer(mrOk);
    EXPECT_FALSE(Exportieren());
    // The error is the second of two shown, answered by the mrOk above.
    ASSERT_EQ(dialoge->shown().size(), 2);
    EXPECT_EQ(dialoge->shown()[1].kind, MessageKind::Error);
    EXPECT_EQ(dialoge->shown()[1].text,
              QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden. Grund: der Ordner fehlt.").arg(Ziel()));
}

TEST_F(PortalExport, AnUnwritableSharedSettingsFileDoesNotStopTheExport) {
    folder->writeFile(QStringLiteral("gesperrt"), "eine Datei");
    // The global settings file lies under a file and cannot be written; the export file is still
    // written and only the remembered folder is lost.
    DateiMerkenGlobal = folder->root() + QStringLiteral("/gesperrt/MerkenGlobal.ini");
    folder->makeFolder(QStringLiteral("ausgabe"));
    dialoge->answerText(Ziel());
    EXPECT_TRUE(Exportieren());
    EXPECT_TRUE(QFile::exists(Ziel()));
    EXPECT_EQ(Gemerkt(), QStringLiteral("<fehlt>"));
}

} // namespace
