// The course list: course choice, student order, the page per course, and its
// export through the output dialog.
#include "tests/printlists/course_lists_fixture.h"

#include "foundation/files/file_helpers.h"
#include "foundation/files/file_ini.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "printlists/course_list.h"
#include "printlists/report/template_reader.h"
#include "printlists/ui/course_lists_print.h"

#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Two teachers, three courses and six students. The students' course slots mix an empty slot, an
// unknown course, a lowercase short form and a course given twice. In1 has no long form, and its
// leader matches no teacher's short form.
class CourseList : public CourseListsTest {
protected:
    void SetUp() override {
        CourseListsTest::SetUp();
        Lehrer("MÜ", "Frau Müller");
        Lehrer("OH", "Herr Ohm");
        Kurs("Ma1", "Mathe", "M", "MÜ");
        Kurs("Ph1", "Physik", "PH", "OH");
        Kurs("In1", "", "INF", "XX");
        Schueler("Zander", "Anna", "10a", "w", {"Ma1"});
        // The empty first slot does not hide the Ma1 in the second, so Meier still appears on the
        // Ma1 page.
        Schueler("Meier", "Zoe", "10a", "m", {"", "Ma1"});
        Schueler("Meierhof", "Anna", "10B", "w", {"Ma1", "In1"});
        // Ma1 in two slots still gives one row: the Ma1 page lists exactly six students.
        Schueler("Özdemir", "Can", "10", "m", {"De1", "Ma1", "Ma1"});
        // Adam reaches the In1 page through the first slot. He appears once on the Ma1 page
        // despite having both "ma1" and "Ma1".
        Schueler("Adam", "Ben", "10a", "w", {"In1", "ma1", "Ma1"});
        Schueler("Brandt", "Udo", "10a", "m", {"Ma1"});
        // Everything written above reaches the file objects only here, so this call must come
        // last.
        Uebernehmen();
    }

    // The list of aKurse built on the shipped template with the order aSort.
    std::unique_ptr<report::Report> Bauen(drucklisten::TKursliste& aListe, const QStringList& aKurse, int aSort) {
        // The order matters. The template is loaded before the list sets itself up in it. The
        // copies are taken and then sorted. The choice is set before prepare builds the pages from
        // the sorted copies.
        auto r = std::make_unique<report::Report>();
        report::VorlageLaden(*r, Mitgeliefert("SeKursliste.fr3"));
        aListe.BerichtEinrichten(*r);
        aListe.Kopien.Nehmen();
        drucklisten::SchuelerSortieren(aListe.Kopien.Schueler, aSort);
        aListe.Gewaehlt = aKurse;
        r->prepare();
        return r;
    }
};

// Each sort mode fixes one order of the six Ma1 students. Mode 0 sorts by name and puts Özdemir
// between Meier and Zander. Mode 1 sorts by class, then name, with "10" before "10B" before "10a".
// Mode 2 sorts by class, then sex, then name; within 10a that gives m first (Brandt, Meier), then
// w (Adam, Zander).
TEST_F(CourseList, StudentsAreOrderedBySortSchueler) {
    const struct {
        int sort;
        QStringList namen;
        QStringList klassen;
    } faelle[] = {
        {0,
         {"Adam, Ben", "Brandt, Udo", "Meierhof, Anna", "Meier, Zoe", "Özdemir, Can", "Zander, Anna"},
         {"10a", "10a", "10B", "10a", "10", "10a"}},
        {1,
         {"Özdemir, Can", "Meierhof, Anna", "Adam, Ben", "Brandt, Udo", "Meier, Zoe", "Zander, Anna"},
         {"10", "10B", "10a", "10a", "10a", "10a"}},
        {2,
         {"Özdemir, Can", "Meierhof, Anna", "Brandt, Udo", "Meier, Zoe", "Adam, Ben", "Zander, Anna"},
         {"10", "10B", "10a", "10a", "10a", "10a"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sort);
        drucklisten::TKursliste liste;
        const auto r = Bauen(liste, {"Ma1"}, f.sort);
        EXPECT_EQ(Texte(*r, "MemoSchuelername"), f.namen);
        EXPECT_EQ(Texte(*r, "MemoKlasse"), f.klassen);
        // The numbers run from 1 to 6 in every mode, so they follow the printed order rather than
        // the array slot.
        EXPECT_EQ(Texte(*r, "MemoNr"), QStringList({"1", "2", "3", "4", "5", "6"}));
    }
    // Any other value leaves the order of the year group's array.
    QStringList arrayFolge;
    // Slots run from 1 to AnzSchueler. Course 1 of the array is Ma1, the first course written in
    // SetUp.
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
        if (drucklisten::HatKurs((*SchuelerDatei->Arr.Schueler)[i], (*KurseDatei->Arr.Kurse)[1]))
            arrayFolge << SchuelerDatei->Arr.Name(i);
    }
    // The values -1 and 3 lie on either side of the known modes 0 to 2.
    for (int sort : {-1, 3}) {
        drucklisten::TKursliste liste;
        EXPECT_EQ(Texte(*Bauen(liste, {"Ma1"}, sort), "MemoSchuelername"), arrayFolge);
    }
}

// The choice matches short forms regardless of case ("in1", "PH1"). The pages follow the course
// array (Ma1, Ph1, In1), not the order of the choice. A course without students still gets its
// page.
TEST_F(CourseList, EachChosenCourseGetsItsPageInCourseOrder) {
    drucklisten::TKursliste liste;
    const auto r = Bauen(liste, {"in1", "PH1", "Ma1"}, 0);
    ASSERT_EQ(r->prepared().pageCount(), 3);
    const struct {
        QString kursname;
        QString leiter;
        QStringList namen;
    } seiten[] = {
        {"Ma1 - Mathe",
         "Frau Müller",
         {"Adam, Ben", "Brandt, Udo", "Meierhof, Anna", "Meier, Zoe", "Özdemir, Can", "Zander, Anna"}},
        {"Ph1 - Physik", "Herr Ohm", {}},
        {"In1", "", {"Adam, Ben", "Meierhof, Anna"}}, // no long form; leader no teacher
    };
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const auto& seite = r->prepared().pages[size_t(s)];
        EXPECT_EQ(Texte(seite, "MemoKursname"), QStringList{seiten[s].kursname});
        EXPECT_EQ(Texte(seite, "MemoKursleiter"), QStringList{seiten[s].leiter});
        EXPECT_EQ(Texte(seite, "MemoSchuelername"), seiten[s].namen);
        // Every page repeats the remarks heading and gives each student one empty remarks memo.
        EXPECT_EQ(Texte(seite, "MemoKopfBemerkung"), QStringList{"Bemerkungen"});
        EXPECT_EQ(Texte(seite, "MemoBemerkung"), QStringList(seiten[s].namen.size(), QString()));
    }
    // Building for the preview leaves exporting off. The export table still yields 50 empty rows,
    // the same 50 that the exports below fill from the top.
    EXPECT_FALSE(liste.Exportieren);
    EXPECT_EQ(drucklisten::DruckExportCsvText(liste.Export), QByteArray("\r\n").repeated(50));
}

TEST_F(CourseList, AnUnknownShortFormPrintsNothingAndShowsNothing) {
    // Only the template dialog is handled: after it, the unmatched "ma1" ends the list with no
    // further dialog and no message.
    Bedienen({VorlageOk});
    ::DrucklisteAufrufen("Kursliste", "ma1"); // matched exactly
    EXPECT_TRUE(boxen->shown().isEmpty());
}

// Without a text, the two-list choice opens with all three courses in array order on the source
// side and none chosen. Cancel then ends the call with no message.
TEST_F(CourseList, AnEmptyTextOffersEveryCourseNoneChosenAndCancelStops) {
    Bedienen({VorlageOk, [&](QDialog& d) {
                  auto& auswahl = static_cast<TZweiListenAuswahl&>(d);
                  EXPECT_EQ(d.windowTitle(), "Auswahl...");
                  QStringList angeboten;
                  for (int i = 0; i < auswahl.SrcList->count(); ++i)
                      angeboten << auswahl.SrcList->item(i)->text();
                  EXPECT_EQ(angeboten, QStringList({"Ma1", "Ph1", "In1"}));
                  EXPECT_EQ(auswahl.DstList->count(), 0);
                  Klicken(d, "CancelBtn");
              }});
    ::DrucklisteAufrufen("Kursliste");
    EXPECT_TRUE(boxen->shown().isEmpty());
}

// pdftotext of a file, one text per page with blanks squeezed.
QStringList CourseListPdfSeiten(const QString& pdf) {
    // Runs pdftotext with layout on and output to standard output, waiting up to 60 seconds. The
    // output is split into pages at form feeds, and each run of spaces and tabs becomes one blank.
    // Empty pieces at the end, such as the one after the last form feed, are dropped.
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    for (QString& s : seiten)
        s = s.replace(QRegularExpression("[ \t]+"), " ");
    while (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The PDF path answers the file question of the preview's export. Ph1 is chosen before Ma1, yet
// Ma1 fills the first page. The handlers run in order for the template, the choice, the output
// dialog and the preview; the preview is rejected once its export has been written.
TEST_F(CourseList, TheChosenCoursesArePreviewedAPageEach) {
    const QString pdf = folder->root() + "/kursliste.pdf";
    boxen->answerText(pdf);
    const auto waehlen = [](TZweiListenAuswahl& a, int zeile) {
        QListWidget* l = a.SrcList;
        // Clicking the centre of the row selects it, so IncludeBtn moves just that entry to the
        // chosen side.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
        Klicken(a, "IncludeBtn");
    };
    Bedienen({VorlageOk,
              [&](QDialog& d) {
                  auto& auswahl = static_cast<TZweiListenAuswahl&>(d);
                  waehlen(auswahl, 1); // Ph1
                  waehlen(auswahl, 0); // Ma1
                  EXPECT_EQ(auswahl.DstList->count(), 2);
                  Klicken(d, "OKBtn");
              },
              [&](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Ausgabeformat wählen");
                  Klicken(d, "BitBtnDrucken");
              },
              [&](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Vorschau");
                  Klicken(d, "ButtonExportieren");
                  d.reject();
              }});
    ::DrucklisteAufrufen("Kursliste");
    const QStringList seiten = CourseListPdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 2);
    // Each head text is searched for in the squeezed first page; a failure prints the missing text
    // and the whole page.
    for (const char* kopf : {"Kursliste", "Gymnasium am Park", "Jahrgangsstufe 10", "13.12.2026",
                             "Kursleiter:", "Nr. Name Klasse Bemerkungen", "Seite 1 von 2"})
        EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(kopf))) << kopf << "\n" << seiten[0].toStdString();
    EXPECT_TRUE(seiten[0].contains("Ma1 - Mathe"));
    EXPECT_TRUE(seiten[0].contains("Frau Müller"));
    EXPECT_TRUE(seiten[0].contains("1 Özdemir, Can 10")); // by class, sex and name
    // Each course stays on its own page: Physik is absent from page 1, and the Ma1 student is
    // absent from page 2.
    EXPECT_FALSE(seiten[0].contains("Physik"));
    EXPECT_TRUE(seiten[1].contains("Ph1 - Physik"));
    EXPECT_TRUE(seiten[1].contains("Herr Ohm"));
    EXPECT_TRUE(seiten[1].contains("Seite 2 von 2"));
    EXPECT_FALSE(seiten[1].contains("Özdemir"));
}

// CSV export of a course without students. Its name row and leader row, each padded to three
// fields, plus 48 empty rows make up the 50.
TEST_F(CourseList, ACourseWithoutStudentsExportsItsTwoHeadingRows) {
    const QString datei = folder->root() + "/ph.csv";
    boxen->answerText(datei);
    boxen->answer(mrOk);
    Bedienen({VorlageOk, [](QDialog& d) { Klicken(d, "BitBtnSpeichern"); }});
    ::DrucklisteAufrufen("Kursliste", "Ph1");
    EXPECT_EQ(readFileBytes(datei),
              "\"Ph1 - Physik\";\"\";\"\";\r\n\"Herr Ohm\";\"\";\"\";\r\n" + QByteArray("\r\n").repeated(48));
    // There is one file question, starting in the user's documents folder and proposing the name
    // "Kursliste". The chosen path is kept in the ini under DruckExport.
    ASSERT_EQ(boxen->fileRequests().size(), 1);
    EXPECT_EQ(boxen->fileRequests()[0].folder, EigeneDateienPfad());
    EXPECT_EQ(boxen->fileRequests()[0].fileName, "Kursliste");
    EXPECT_EQ(TIniFile(DateiGrundIni).ReadString("DruckExport", "DateiKursliste", {}), datei);
    // Two messages are shown, and the second is the success message.
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown()[1].text, "Datei erfolgreich gespeichert.");

    // A name below a file: the error, no success, the remembered path stays.
    const QString falsch = folder->writeFile("datei", "x") + "/ph.csv";
    boxen->answerText(falsch);
    boxen->answer(mrOk);
    Bedienen({VorlageOk, [](QDialog& d) { Klicken(d, "BitBtnSpeichern"); }});
    ::DrucklisteAufrufen("Kursliste", "Ph1");
    // The second file question proposes the name of the file saved before.
    EXPECT_EQ(boxen->fileRequests()[1].fileName, "ph.csv");
    // The failed write leaves the remembered path pointing at the first file.
    EXPECT_EQ(TIniFile(DateiGrundIni).ReadString("DruckExport", "DateiKursliste", {}), datei);
    ASSERT_EQ(boxen->shown().size(), 4);
    EXPECT_EQ(boxen->shown()[3].kind, MessageKind::Error);
    EXPECT_EQ(boxen->shown()[3].text,
              "Die Datei \"" + falsch + "\" kann nicht geschrieben werden. Grund: der Ordner fehlt.");
}

// SortSchueler 1 sorts by class first, so Meierhof in 10B comes before Adam in 10a. Excel writes
// the rows to a fixed file under PfadLokal and hands that file to the shell exactly once, with no
// file question and no message.
TEST_F(CourseList, ExcelWritesTheRowsToTheUserFolderAndOpensThem) {
    JahrgangEinstellungen.SortSchueler = 1;
    Bedienen({VorlageOk, [](QDialog& d) { Klicken(d, "BitBtnExcel"); }});
    ::DrucklisteAufrufen("Kursliste", "In1");
    const QString datei = PfadLokal + "/Excel/Kursliste.csv";
    // The export row joins the empty long form; a student with the course twice is one row.
    EXPECT_EQ(readFileBytes(datei), QByteArray("\"In1 - \";\"\";\"\";\r\n"
                                               "\"\";\"\";\"\";\r\n"
                                               "\"1\";\"Meierhof, Anna\";\"10B\";\r\n"
                                               "\"2\";\"Adam, Ben\";\"10a\";\r\n") +
                                        QByteArray("\r\n").repeated(46));
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].target, datei);
    EXPECT_TRUE(boxen->shown().isEmpty());

    // With the shell failing, the file is still written first (it now holds Ma1). Then a single
    // message reports that Excel cannot be found, and the queued mrOk answers it.
    folder->shell.succeed = false;
    boxen->answer(mrOk);
    Bedienen({VorlageOk, [](QDialog& d) { Klicken(d, "BitBtnExcel"); }});
    ::DrucklisteAufrufen("Kursliste", "Ma1");
    EXPECT_TRUE(readFileBytes(datei).startsWith("\"Ma1 - Mathe\";\"\";\"\";\r\n\"Frau M\xfcller\";"));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Excel kann nicht gefunden werden.");
}

// First Cancel in the output dialog, then Cancel in the template dialog. The second call has only
// one handler because no output dialog follows a cancelled template. Neither call shows a message
// or calls the shell.
TEST_F(CourseList, CancellingTheOutputOrTheTemplateStopsQuietly) {
    Bedienen({VorlageOk, [](QDialog& d) { Klicken(d, "BitBtnAbbrechen"); }});
    ::DrucklisteAufrufen("Kursliste", "Ma1");
    Bedienen({[](QDialog& d) { Klicken(d, "ButtonAbbrechen"); }});
    ::DrucklisteAufrufen("Kursliste", "Ma1");
    EXPECT_TRUE(boxen->shown().isEmpty());
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

// The shipped template, with MemoBemerkung renamed, overwrites the copy in the system report
// folder. The list then stops after the template dialog with one message naming the missing
// object.
TEST_F(CourseList, ATemplateWithoutAnObjectStopsTheList) {
    QByteArray vorlage = readFileBytes(Mitgeliefert("SeKursliste.fr3"));
    vorlage.replace("\"MemoBemerkung\"", "\"MemoAnmerkung\"");
    folder->writeFile(QDir(folder->root()).relativeFilePath(PfadReportsSystemSe + "/SeKursliste.fr3"), vorlage);
    boxen->answer(mrOk);
    Bedienen({VorlageOk});
    ::DrucklisteAufrufen("Kursliste", "Ma1");
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Objekt MemoBemerkung nicht gefunden.");
}

// Each course gets a level-0 outline entry on its own page. Pages are counted from 0, so 1 is
// added for the text; In1 shows its short form alone.
TEST_F(CourseList, EachCourseIsAnOutlineEntryOnItsPage) {
    drucklisten::TKursliste liste;
    const auto r = Bauen(liste, {"in1", "PH1", "Ma1"}, 0);
    QStringList gliederung;
    for (const report::OutlineEntry& e : r->prepared().outline)
        gliederung << QStringLiteral("%1 @%2/%3").arg(e.text).arg(e.page + 1).arg(e.level);
    EXPECT_EQ(gliederung, (QStringList{"Ma1 - Mathe @1/0", "Ph1 - Physik @2/0", "In1 @3/0"}));
}

} // namespace
