// What a reader sees on the lists' pages: no text cut, continued pages with their
// heads, plans kept whole. First the single faults on small year groups, then every
// list of the catalogue on one year group that pushes them all to their limits.
#include "tests/printlists/whole_lists_fixture.h"

#include "foundation/data/zip_archive.h"
#include "printlists/all_courses_list.h"
#include "printlists/collision_matrix.h"
#include "printlists/course_copies.h"
#include "printlists/course_list.h"
#include "printlists/hours_list.h"
#include "printlists/rail_occupancy.h"
#include "printlists/rail_student_list.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/string_list_report.h"
#include "printlists/student_timetables.h"
#include "printlists/subject_statistics.h"
#include "tests/printlists/heading_row_sizes.h"
#include "tests/printlists/screenshot_helpers.h"
#include "tests/printlists/timetable_print_setup.h"
#include "tests/printlists/whole_export_cells.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

using report::PreparedPage;
using report::PreparedReport;

// The overflows as readable lines, for the failure message.
QString Ueberlaeufe(const PreparedReport& aBericht) {
    QStringList t;
    for (const report::TextUeberlauf& u : report::TexteOhnePlatz(aBericht)) {
        // Only the first eight overflows become lines, so a report with many overflows still gives
        // a short message; the loop runs on without adding. Pages are shown 1-based, hence seite +
        // 1.
        if (t.size() < 8)
            t << QStringLiteral("page %1 %2: %3").arg(u.seite + 1).arg(u.name, u.text);
    }
    return t.join(QLatin1Char('\n'));
}

// The memos of that name on the page.
std::vector<const report::Memo*> Memos(const PreparedPage& aSeite, const QString& aName) {
    std::vector<const report::Memo*> m;
    for (const auto& o : aSeite.objects) {
        // The name matches without regard to case, and only objects that alsMemo accepts are kept;
        // alsMemo is called once to test and once more to get the pointer that is stored.
        if (o->name.compare(aName, Qt::CaseInsensitive) == 0 && report::alsMemo(o.get()))
            m.push_back(report::alsMemo(o.get()));
    }
    return m;
}

bool SeiteZeigt(const PreparedPage& aSeite, const QString& aName, const QString& aText) {
    // True as soon as one memo of that name holds exactly the text; the name is compared without
    // case, but the text is compared whole and with case.
    for (const report::Memo* m : Memos(aSeite, aName)) {
        if (m->text() == aText)
            return true;
    }
    return false;
}

// Pages (1-based) on which a plan's name row and its lessons part.
QList<int> GeteiltePlaene(const PreparedReport& aBericht) {
    QList<int> geteilt;
    // -1 means no name row has been seen yet, so a DetailData1 band that comes before any
    // MasterData1 band counts as split on its page.
    int namensSeite = -1;
    for (int s = 0; s < aBericht.pageCount(); ++s) {
        for (const report::PlacedBand& b : aBericht.pages[size_t(s)].bands) {
            // A name row band sets the page of the current plan, and a lessons band on any other
            // page means the plan went on there. Example: name row on page index 2, lessons on
            // indexes 2 and 3 give [4]. The contains check lists each page only once.
            if (b.name == QLatin1String("MasterData1"))
                namensSeite = s;
            else if (b.name == QLatin1String("DetailData1") && s != namensSeite && !geteilt.contains(s + 1))
                geteilt << s + 1;
        }
    }
    return geteilt;
}

// The single faults, each on the smallest year group that shows it.
class PrintListsWholeFaults : public RailListsTest {
protected:
    // Each test gets its own report; tests and derived fixtures set it up through *bericht.
    std::unique_ptr<report::Report> bericht = std::make_unique<report::Report>();
};

// Twenty courses of 25: the sizes wrap on the page between two sizes, while the
// cell, and so every export, holds the text as the list made it.
class PrintListsWholeLongCourses : public PrintListsWholeFaults {
protected:
    void SetUp() override {
        PrintListsWholeFaults::SetUp();
        // One subject with twenty courses. Student s goes to course (s-1)%20+1, so S1 and S21 both
        // take D1, S20 takes D20, and each of the 500 students lands in one course, 25 per course.
        fach(QStringLiteral("D"), 4);
        for (int k = 1; k <= 20; ++k)
            kurs(QStringLiteral("D%1").arg(k), QStringLiteral("D"));
        for (int s = 1; s <= 20 * 25; ++s)
            schuelerNeu(QStringLiteral("S%1").arg(s), QStringLiteral("V"),
                        {{QStringLiteral("D"), QStringLiteral("D%1").arg((s - 1) % 20 + 1)}});
        tabellenAusArrays();
        // The copies are taken only after the tables are built, so they hold the 500 students.
        // Then the template is loaded and the statistics are set up on it before the single
        // prepare that every test of this fixture reads.
        kopien.Nehmen();
        report::VorlageLaden(*bericht, MitgelieferteVorlage("SeFachwahlStatistik.fr3"));
        drucklisten::FachwahlstatistikEinrichten(*bericht, kopien, 10);
        bericht->prepare();
    }
    // The count followed by twenty sizes joined by commas: "20 (25,25,…,25)" with twenty 25s and
    // no spaces, which is the text the cell is expected to hold.
    const QString kurseText = "20 (" + QStringList(20, "25").join(',') + ")";
    drucklisten::TKursKopien kopien;
};

TEST_F(PrintListsWholeLongCourses, SizesWrapOnThePageBetweenTwoSizes) {
    EXPECT_TRUE(report::TexteOhnePlatz(bericht->prepared()).empty()) << Ueberlaeufe(bericht->prepared()).toStdString();
    const auto kurse = Memos(bericht->prepared().pages[0], "MemoKurse");
    ASSERT_EQ(kurse.size(), 1u);
    EXPECT_EQ(kurse[0]->text(), kurseText) << "the cell holds the text, not the page's lines";
    // These are the lines the memo would print. Each must end at a comma or at the closing
    // bracket, so a break falls only between two sizes, and joining them with nothing must give
    // back the cell text, so no character is lost or added.
    const QStringList zeilen = report::MemoZeilenumbruch(*kurse[0], kurse[0]->text());
    EXPECT_GT(zeilen.size(), 1) << "the sizes wrap";
    for (const QString& zeile : zeilen)
        EXPECT_TRUE(zeile.endsWith(',') || zeile.endsWith(')')) << zeile.toStdString();
    EXPECT_EQ(zeilen.join(QString()), kurseText);
}

TEST_F(PrintListsWholeLongCourses, CsvAndXlsxHoldTheSizesWithoutALineBreak) {
    // Both exports go into a temporary folder that is removed when the test ends.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString csvDatei = ordner.filePath("Fachwahlstatistik.csv");
    report::CsvExportieren(bericht->prepared(), csvDatei);
    QFile csv(csvDatei);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString csvText = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(csvText.contains(kurseText)) << csvText.toStdString();

    const QString xlsxDatei = ordner.filePath("Fachwahlstatistik.xlsx");
    report::XlsxExportieren(bericht->prepared(), xlsxDatei);
    QFile xlsx(xlsxDatei);
    ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
    TZipLeser zip;
    ASSERT_TRUE(zip.Oeffnen(xlsx.readAll()));
    QStringList texte;
    // Cell texts of an xlsx file sit in <t> elements, either in the shared strings or inline in
    // the sheet. A part the archive lacks is skipped, so the text may be found in either part.
    for (const char* teil : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
        QByteArray xml;
        if (!zip.Lesen(QString::fromLatin1(teil), xml))
            continue;
        QXmlStreamReader x(xml);
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t")
                texte << x.readElementText();
        }
        EXPECT_FALSE(x.hasError());
    }
    EXPECT_TRUE(texte.contains(kurseText)) << texte.join(" | ").toStdString();
    // No text from either part may hold a newline: the page's wrapping must not reach the export.
    for (const QString& t : texte)
        EXPECT_FALSE(t.contains('\n')) << t.toStdString();
}

TEST_F(PrintListsWholeFaults, ShortFormsOfFiveCharactersShowWholeInTheMatrixHeads) {
    // Four- and five-character short forms plus a one-letter subject; only student A chooses,
    // taking ASTR and CHORS, so the matrix has a few marks and mostly empty cells.
    const QStringList formen{"ASTR", "CHOR", "ASTRO", "CHORS", "THEAT", "MUSIK", "D"};
    for (const QString& f : formen) {
        fach(f, 2);
        kurs(f + "1", f);
    }
    schuelerNeu("A", "B", {{"ASTR", "ASTR1"}, {"CHORS", "CHORS1"}});
    tabellenAusArrays();
    // The matrix is computed over exactly these forms in this order, which fixes which row and
    // column each form gets.
    const auto matrix = drucklisten::KollisionsmatrixBerechnen(formen, faecher(), schueler());
    drucklisten::KollisionsmatrixEinrichten(*bericht, matrix, faecher(), 10);
    bericht->prepare();

    EXPECT_TRUE(report::TexteOhnePlatz(bericht->prepared()).empty()) << Ueberlaeufe(bericht->prepared()).toStdString();
    const auto zeilen = baender(bericht->prepared(), "MasterData1");
    // One heading row plus one row per form: seven forms give eight MasterData1 bands.
    ASSERT_EQ(zeilen.size(), size_t(formen.size() + 1));
    // Each short form heads its column (cell i of the heading row) and its row (cell 0).
    for (int i = 1; i <= formen.size(); ++i) {
        // For form i, cell i of the heading row and cell 0 of row i. For example i = 3 is "ASTRO",
        // expected in MemoZelle3 of the heading row and in MemoZelle0 of row 3.
        const std::pair<const GezeigtesBand*, QString> zellen[] = {{&zeilen[0], QStringLiteral("MemoZelle%1").arg(i)},
                                                                   {&zeilen[size_t(i)], QStringLiteral("MemoZelle0")}};
        for (const auto& [zeile, name] : zellen) {
            const auto* m = static_cast<const report::Memo*>(zeile->objekt.value(name));
            ASSERT_TRUE(m) << name.toStdString();
            EXPECT_EQ(report::MemoZeilenumbruch(*m, m->text()), QStringList{formen[i - 1]}) << "one whole line";
            EXPECT_EQ(m->style().font.size, 8) << "the cells widen, the heads keep their size";
        }
    }
}

// Four classes alike but for their last characters, and courses of seven characters
// in all 20 rails: each class shows whole at its size, no course below the smallest
// size, and the exports hold them as they are.
TEST_F(PrintListsWholeFaults, RailListShowsLongClassesAndCoursesWhole) {
    fach("ASTRO", 2);
    for (int k = 1; k <= 20; ++k) {
        // Course k is named ASTRO(k+9), so the names run from ASTRO10 to ASTRO29, seven characters
        // each, one for each of the twenty values of k given to platz.
        kurs(QStringLiteral("ASTRO%1").arg(k + 9), "ASTRO");
        platz(k, 1, QStringLiteral("ASTRO%1").arg(k + 9), 2);
    }
    const QStringList klassen{"Q1-Kurs-A1", "Q1-Kurs-B1", "Q1-Kurs-A2", "Q1-Kurs-B2"};
    QStringList namen;
    for (int s = 0; s < klassen.size(); ++s) {
        const int nr = schuelerNeu(QStringLiteral("Schüler%1").arg(s + 1), "V", {}, klassen[s]);
        // Student s takes the fifteen courses ASTRO(p+s+9): student 0 takes ASTRO10 to ASTRO24,
        // student 3 takes ASTRO13 to ASTRO27. This gives the 4 × 15 = 60 filled course cells
        // counted below. The choices are written straight into the arrays before
        // tabellenAusArrays.
        for (int p = 1; p <= 15; ++p) {
            (*schueler().Schueler)[nr].sFach[p] = "ASTRO";
            (*schueler().Schueler)[nr].sKurs[p] = QStringLiteral("ASTRO%1").arg(p + s + 9);
        }
        namen << schueler().Name(nr);
    }
    tabellenAusArrays();
    drucklisten::SchuelerlisteSchienenEinrichten(*bericht, namen, faecher(), schueler(), schienen(), 10);
    // The size is read from the memo after set-up but before prepare, so any shrinking during
    // layout shows up as a difference below.
    const double groesse = bericht->findMemo("MemoKlasse")->style().font.size;
    bericht->prepare();
    const PreparedReport& p = bericht->prepared();

    EXPECT_TRUE(report::TexteOhnePlatz(p).empty()) << Ueberlaeufe(p).toStdString();
    EXPECT_TRUE(GekuerzteTexte(p).isEmpty()) << GekuerzteTexte(p).join('\n').toStdString();
    EXPECT_TRUE(ExportZellenMitUmbruchOderAuslassung(p).isEmpty())
        << ExportZellenMitUmbruchOderAuslassung(p).join('\n').toStdString();
    QStringList gedruckt;
    for (const report::Memo* m : Memos(p.pages[0], "MemoKlasse")) {
        gedruckt << m->text();
        EXPECT_EQ(m->style().font.size, groesse) << m->text().toStdString();
        EXPECT_EQ(report::MemoZeilenumbruch(*m, m->text()), QStringList{m->text()}) << "one whole line";
    }
    // The class cells on page 0 must appear in the students' order and with the full class texts.
    EXPECT_EQ(gedruckt, klassen);
    int kurse = 0;
    for (int k = 1; k <= 20; ++k) {
        for (const report::Memo* m : Memos(p.pages[0], QStringLiteral("MemoFach%1").arg(k))) {
            kurse += m->text().isEmpty() ? 0 : 1;
            // Every course cell, empty or not, must be at or above the smallest size; only the
            // filled ones are counted.
            EXPECT_GE(m->style().font.size, report::kKleinsteSchrift);
        }
    }
    EXPECT_EQ(kurse, 4 * 15);
    QStringList zellen;
    for (const report::TabellenZeile& z : report::BerichtAlsTabelle(p).zeilen) {
        for (const report::TabellenZelle& c : z.zellen)
            zellen << c.text;
    }
    // In the tabular form each class appears in exactly one cell: no split, no repeat.
    for (const QString& k : klassen)
        EXPECT_EQ(zellen.count(k), 1) << k.toStdString();
}

TEST_F(PrintListsWholeFaults, AnOverallPlanStaysOnOnePageWithItsName) {
    // Each course's subject is its first two characters: MA1 belongs to MA, DE1 to DE.
    for (const char* k : {"MA1", "DE1"})
        kurs(QString::fromLatin1(k), QString::fromLatin1(k).left(2));
    for (int s = 1; s <= 7; ++s)
        schuelerNeu(QStringLiteral("Schüler%1").arg(s), "V", {{"MA", "MA1"}, {"DE", "DE1"}});
    // Two plan entries are written to the plan section, one for each of the two courses that all
    // seven students take.
    m_ini->WriteString(PlanSektion(), "1", "MA1;1;2;MÜ;101;0;");
    m_ini->WriteString(PlanSektion(), "2", "DE1;3;4;SCH;102;0;");
    // Both plan modes run on the same data, each with a fresh report; SCOPED_TRACE names the mode
    // that fails.
    for (const int modus : {drucklisten::StundenplanGesamt, drucklisten::StundenplanEinzel}) {
        SCOPED_TRACE(modus);
        const auto druck = PlanDruckAnlegen(modus, *m_ini, schueler());
        for (int i = 1; i <= schueler().AnzSchueler; ++i)
            druck->Gewaehlt << schueler().Name(i);
        report::Report r;
        report::VorlageLaden(r, MitgelieferteVorlage(drucklisten::StundenplanVorlage(modus)));
        druck->BerichtEinrichten(r, 10);
        r.prepare();
        // Seven name rows, one per student. No plan may be split across pages, and the whole still
        // needs more than one page, so page breaks really fall between plans.
        EXPECT_EQ(baender(r.prepared(), "MasterData1").size(), 7u);
        EXPECT_EQ(GeteiltePlaene(r.prepared()), QList<int>{});
        EXPECT_GT(r.prepared().pageCount(), 1);
    }
}

// Fourteen names that differ only behind the 30th character, in every list that
// prints student names: each shows whole, wrapped in a row that grows.
TEST_F(PrintListsWholeFaults, LongNamesWrapInTheirGrowingRows) {
    fach("M", 4);
    kurs("M1", "M");
    platz(1, 1, "M1", 4);
    QStringList namen;
    for (int s = 1; s <= 14; ++s) {
        // Every student gets the same surname, and the first names end in QChar('A' + s), so s = 1
        // to 14 give the letters B to O.
        schuelerNeu("Graf von Bismarck-Schönhausen", QStringLiteral("Friedrich Wilhelm %1").arg(QChar('A' + s)),
                    {{"M", "M1"}});
        namen << schueler().Name(s);
    }
    tabellenAusArrays();
    // Each entry names the memo of the student name column in that list and the call that sets the
    // list up.
    const struct {
        const char* liste;
        const char* memo;
        std::function<void(report::Report&)> einrichten;
    } listen[] = {
        {"hours", "MemoSchueler",
         [&](report::Report& r) { drucklisten::SchuelerlisteKursstundenEinrichten(r, faecher(), schueler(), 10); }},
        {"rails", "MemoSchueler",
         [&](report::Report& r) {
             drucklisten::SchuelerlisteSchienenEinrichten(r, namen, faecher(), schueler(), schienen(), 10);
         }},
        {"strings", "MemoSchuelername",
         [&](report::Report& r) { drucklisten::StringListeBerichtEinrichten(r, namen, {}, 10); }},
    };
    for (const auto& l : listen) {
        SCOPED_TRACE(l.liste);
        report::Report r;
        l.einrichten(r);
        // The size is read before prepare, so a name that was shrunk instead of wrapped shows as a
        // size difference.
        const double groesse = r.findMemo(QString::fromLatin1(l.memo))->style().font.size;
        r.prepare();
        EXPECT_TRUE(report::TexteOhnePlatz(r.prepared()).empty()) << Ueberlaeufe(r.prepared()).toStdString();
        QStringList gedruckt;
        for (const PreparedPage& seite : r.prepared().pages) {
            for (const report::Memo* m : Memos(seite, QString::fromLatin1(l.memo))) {
                gedruckt << m->text();
                EXPECT_EQ(m->style().font.size, groesse) << "wrapped, not shrunk";
                EXPECT_GT(report::MemoZeilenumbruch(*m, m->text()).size(), 1);
            }
        }
        // Both sides are sorted, so the order across pages and lists does not matter, while a
        // missing or doubled name still fails.
        gedruckt.sort();
        QStringList erwartet = namen;
        erwartet.sort();
        EXPECT_EQ(gedruckt, erwartet);
    }
}

TEST_F(PrintListsWholeFaults, ATitleOfHundredCharactersWrapsAtItsSizeOnEveryPage) {
    // leftJustified pads the title with dots up to 100 characters.
    const QString titel = QString("Schülerinnen und Schüler mit Ergänzungskursen in den Fächern Astronomie, "
                                  "Chor und Theater")
                              .leftJustified(100, '.');
    ASSERT_EQ(titel.size(), 100);
    QStringList zeilen;
    // Four hundred rows force the list onto several pages, so the title is checked on continued
    // pages as well.
    for (int i = 1; i <= 400; ++i)
        zeilen << QStringLiteral("Zeile %1").arg(i);
    drucklisten::StringListeBerichtEinrichten(*bericht, zeilen, titel, 10);
    report::Report vorlage;
    // A second, untouched report loads the same template, so the size compared below is the
    // template's own and not one that set-up may have changed.
    report::VorlageLaden(vorlage, drucklisten::kStringListeVorlage);
    const double groesse = vorlage.findMemo("MemoTitel")->style().font.size;
    bericht->prepare();
    const PreparedReport& p = bericht->prepared();
    ASSERT_GT(p.pageCount(), 1);
    EXPECT_TRUE(report::TexteOhnePlatz(p).empty()) << Ueberlaeufe(p).toStdString();
    for (const PreparedPage& seite : p.pages) {
        EXPECT_TRUE(SeiteZeigt(seite, "MemoTitel", titel));
        // Whole, at the template's size, on more than one line; what was below it
        // moved down.
        const auto titelMemo = Memos(seite, "MemoTitel");
        ASSERT_EQ(titelMemo.size(), 1u);
        EXPECT_EQ(titelMemo[0]->style().font.size, groesse);
        const QStringList gebrochen = report::MemoZeilenumbruch(*titelMemo[0], titel);
        EXPECT_GT(gebrochen.size(), 1);
        // Joining the lines with single spaces gives back the title, so each break used up exactly
        // one space and nothing else.
        EXPECT_EQ(gebrochen.join(' '), titel);
        const auto jahrgang = Memos(seite, "MemoJahrgang");
        ASSERT_EQ(jahrgang.size(), 1u);
        // The year memo starts at or below the bottom of the title, so it was pushed down by the
        // grown title and not overlapped.
        EXPECT_GE(jahrgang[0]->top, titelMemo[0]->top + titelMemo[0]->height);
    }
    // One MasterData1 band per row: all 400 rows are printed.
    EXPECT_EQ(baender(p, "MasterData1").size(), 400u);
}

TEST_F(PrintListsWholeFaults, ContinuedPagesRepeatTheirHeads) {
    fach("M", 4);
    // Sixty courses of subject M; only the first twenty go to platz, and all sixty students take
    // M1, so the course list of M1 has sixty rows.
    for (int k = 1; k <= 60; ++k)
        kurs(QStringLiteral("M%1").arg(k), "M", "L1");
    for (int p = 1; p <= 20; ++p)
        platz(1, p, QStringLiteral("M%1").arg(p), 4);
    for (int s = 1; s <= 60; ++s)
        schuelerNeu(QStringLiteral("Schüler%1").arg(s), "V", {{"M", "M1"}});
    tabellenAusArrays();

    drucklisten::TKursliste kursliste;
    drucklisten::TKursKopien kopien;
    kopien.Nehmen();
    // An entry with no set-up reuses the report from the entry before it, so the second "course
    // list" entry checks another head on the same pages. The order of the entries therefore
    // matters.
    const struct {
        const char* liste;
        const char* kopf;
        const char* kopfText;
        std::function<void(report::Report&)> einrichten;
    } listen[] = {
        {"course list", "MemoKursname", "M1",
         [&](report::Report& r) {
             report::VorlageLaden(r, MitgelieferteVorlage("SeKursliste.fr3"));
             kursliste.BerichtEinrichten(r);
             kursliste.Kopien.Nehmen();
             // Gewaehlt is set after BerichtEinrichten and before the prepare in the loop; only M1
             // is printed.
             kursliste.Gewaehlt = QStringList{"M1"};
         }},
        {"course list", "MemoKopfName", "Name", {}},
        {"all courses", "MemoFolgeKopfKurs", "Kurs",
         [&](report::Report& r) { drucklisten::ListeAllerKurseEinrichten(r, kopien, 10); }},
        {"rail occupancy", "MemoKopfStaerke1", "(60)",
         [&](report::Report& r) { drucklisten::SchienenbelegungEinrichten(r, kurse(), schueler(), schienen(), 10); }},
    };
    // Kept across the loop, so an entry without set-up still has a report to check.
    std::unique_ptr<report::Report> r;
    for (const auto& l : listen) {
        SCOPED_TRACE(std::string(l.liste) + " " + l.kopf);
        if (l.einrichten) {
            r = std::make_unique<report::Report>();
            l.einrichten(*r);
            r->prepare();
        }
        ASSERT_GT(r->prepared().pageCount(), 1);
        // Counting starts at index 1: only the continued pages are checked, not the first one.
        for (int s = 1; s < r->prepared().pageCount(); ++s)
            EXPECT_TRUE(SeiteZeigt(r->prepared().pages[size_t(s)], l.kopf, l.kopfText)) << "page " << s + 1;
    }
}

} // namespace

namespace {

std::function<bool(const PreparedPage&)> Zeigt(const char* aMemo, const QString& aText) {
    // The lambda copies both values; aMemo points to a string literal in every call shown here.
    return [=](const PreparedPage& seite) { return SeiteZeigt(seite, QString::fromLatin1(aMemo), aText); };
}

// Every list on the one demanding year group.
class PrintListsWholeCatalogue : public WholeListsTest {
protected:
    struct Liste {
        const char* name;
        // Loads the template or the designed report and fills it.
        std::function<void(report::Report&)> einrichten;
        // Whether a page carries the list's heads.
        std::function<bool(const PreparedPage&)> kopfDa;
        bool planeGanz = false;  // student plans never split
        KopfBand kopfzeile = {}; // heading rows drawn as data rows
    };

    // Builds a timetable print of the first aAnzahl students.
    std::function<void(report::Report&)> plaene(int aModus, int aAnzahl) {
        // The print object is pushed to m_halten, so it stays alive after this lambda returns.
        return [this, aModus, aAnzahl](report::Report& r) {
            auto druck = planDruck(aModus, aAnzahl);
            report::VorlageLaden(r, MitgelieferteVorlage(drucklisten::StundenplanVorlage(aModus)));
            druck->BerichtEinrichten(r, 10);
            m_halten.push_back(druck);
        };
    }

    std::vector<Liste> listen() {
        // Each call to listen() makes and takes fresh copies before any list uses them.
        m_kopien = std::make_shared<drucklisten::TKursKopien>();
        m_kopien->Nehmen();
        auto kursliste = std::make_shared<drucklisten::TKursliste>();
        m_halten.push_back(kursliste);
        // The matrix is computed once from the course subjects and shared with the set-up lambda;
        // m_halten keeps it alive as well.
        auto matrix = std::make_shared<drucklisten::tKollisionsmatrix>(
            drucklisten::KollisionsmatrixBerechnen(drucklisten::KursFaecher(kurse()), faecher(), schueler()));
        m_halten.push_back(matrix);
        // The first course's short form is printed together with kursDerSechzig, the course with
        // sixty students.
        const QString ersterKurs = kurse().Kurzform(1);
        return {
            {"Kursliste",
             [this, kursliste, ersterKurs](report::Report& r) {
                 report::VorlageLaden(r, MitgelieferteVorlage("SeKursliste.fr3"));
                 kursliste->BerichtEinrichten(r);
                 kursliste->Kopien.Nehmen();
                 // Gewaehlt is set after BerichtEinrichten, and the prepare comes later in the
                 // test.
                 kursliste->Gewaehlt = QStringList{ersterKurs, kursDerSechzig};
             },
             Zeigt("MemoKopfName", "Name")},
            {"Liste aller Kurse",
             [this](report::Report& r) { drucklisten::ListeAllerKurseEinrichten(r, *m_kopien, 10); },
             [](const PreparedPage& seite) {
                 // A page passes if either head memo shows "Kurs".
                 return SeiteZeigt(seite, "MemoKopfKurs", "Kurs") || SeiteZeigt(seite, "MemoFolgeKopfKurs", "Kurs");
             }},
            {"Fachwahlstatistik",
             [this](report::Report& r) {
                 report::VorlageLaden(r, MitgelieferteVorlage("SeFachwahlStatistik.fr3"));
                 drucklisten::FachwahlstatistikEinrichten(r, *m_kopien, 10);
             },
             Zeigt("MemoKopfKurse", "Kurse")},
            {"Schülerliste Kursstundenverteilung",
             [](report::Report& r) { drucklisten::SchuelerlisteKursstundenEinrichten(r, faecher(), schueler(), 10); },
             Zeigt("MemoKopfSchueler", "Schüler")},
            {"Kollisionsmatrix",
             [matrix](report::Report& r) { drucklisten::KollisionsmatrixEinrichten(r, *matrix, faecher(), 10); },
             // Each page of each block starts with a heading row: the empty corner, bold.
             [](const PreparedPage& seite) {
                 const auto ecke = Memos(seite, "MemoZelle0");
                 // The corner must exist, be empty and be bold; a page whose first MemoZelle0 is a
                 // data row's subject fails.
                 return !ecke.empty() && ecke.front()->text().isEmpty() && ecke.front()->style().font.bold;
             },
             false, MatrixKopfzeile},
            {"Schülerliste Schienen",
             [this](report::Report& r) {
                 drucklisten::SchuelerlisteSchienenEinrichten(r, namen, faecher(), schueler(), schienen(), 10);
             },
             Zeigt("MemoKopfSchueler", "Schüler")},
            {"Schienenbelegung",
             [](report::Report& r) { drucklisten::SchienenbelegungEinrichten(r, kurse(), schueler(), schienen(), 10); },
             Zeigt("MemoKopfSchiene1", "S.1")},
            {"Stundenplan Schüler (Einzelplan)", plaene(drucklisten::StundenplanEinzel, 3),
             Zeigt("MemoKopfTutor", "Klasse:"), true},
            {"Stundenplan Schüler (Gesamtplan)", plaene(drucklisten::StundenplanGesamt, 12),
             Zeigt("MemoKopfTutor", "Klasse:"), true},
            {"Stringliste",
             [this](report::Report& r) { drucklisten::StringListeBerichtEinrichten(r, namen, titel, 10); },
             Zeigt("MemoTitel", titel)},
        };
    }

    std::shared_ptr<drucklisten::TKursKopien> m_kopien;
    std::vector<std::shared_ptr<void>> m_halten; // what the build handlers refer to
};

TEST_F(PrintListsWholeCatalogue, TheYearGroupPushesEveryLimit) {
    int zwanzig = 0;
    // Counts the subjects that have at least twenty courses, matching each course to a subject by
    // its short form.
    for (int f = 1; f <= faecher().AnzFaecher; ++f) {
        int kurseDesFachs = 0;
        for (int k = 1; k <= kurse().AnzKurse; ++k)
            kurseDesFachs += (*kurse().Kurse)[k].kFach == (*faecher().Faecher)[f].fKurzform ? 1 : 0;
        zwanzig += kurseDesFachs >= 20 ? 1 : 0;
    }
    EXPECT_GE(zwanzig, 1);
    EXPECT_GE(faecher().Index("ASTRO"), 1);
    EXPECT_GE(faecher().Index("CHORS"), 1);
    // The course kursDerSechzig has exactly sixty enrolments.
    EXPECT_EQ(drucklisten::KursBelegungen(schueler(), (*kurse().Kurse)[kurse().Index(kursDerSechzig)]), 60);
    for (const QString& n : namen)
        ASSERT_GE(n.size(), 40) << n.toStdString();
    // Student 1's class has ten characters, like the classes in the rail list test.
    EXPECT_EQ((*schueler().Schueler)[1].sKlasse.toString().size(), 10);
    EXPECT_EQ(titel.size(), 100);
}

TEST_F(PrintListsWholeCatalogue, EveryListShowsEveryTextWholeWithItsHeadsOnEveryPage) {
    // Each list is built in a fresh report and prepared once before its checks.
    for (const Liste& l : listen()) {
        SCOPED_TRACE(l.name);
        report::Report r;
        l.einrichten(r);
        r.prepare();
        const PreparedReport& p = r.prepared();
        ASSERT_GE(p.pageCount(), 1);
        // No text is left without room or set below the smallest size, none is cut, and
        // no export cell holds a line break or "…" that the page made.
        EXPECT_TRUE(report::TexteOhnePlatz(p).empty()) << Ueberlaeufe(p).toStdString();
        EXPECT_TRUE(GekuerzteTexte(p).isEmpty()) << GekuerzteTexte(p).join('\n').toStdString();
        EXPECT_TRUE(ExportZellenMitUmbruchOderAuslassung(p).isEmpty())
            << ExportZellenMitUmbruchOderAuslassung(p).join('\n').toStdString();
        // Unlike ContinuedPagesRepeatTheirHeads, this checks every page, including the first.
        for (int s = 0; s < p.pageCount(); ++s)
            EXPECT_TRUE(l.kopfDa(p.pages[size_t(s)])) << "page " << s + 1;
        if (l.planeGanz) {
            EXPECT_EQ(GeteiltePlaene(p), QList<int>{});
        }
        // One heading row, one size.
        const QStringList gemischt = KopfzeilenMitMehrerenGroessen(r, l.kopfzeile);
        EXPECT_TRUE(gemischt.isEmpty()) << gemischt.join('\n').toStdString();
    }
}

} // namespace

namespace {

// The pages of every list on the demanding year group as PNG at 150 dpi, to look at.
// Not part of any label: scripts/screenshots report-whole runs it.
class DISABLED_PrintListsWholePages : public PrintListsWholeCatalogue {};

TEST_F(DISABLED_PrintListsWholePages, EveryListAsPictures) {
    // Files are numbered from 01 in catalogue order: arg(++nr, 2, 10, '0') turns 1 into "01".
    int nr = 0;
    for (const Liste& l : listen()) {
        report::Report r;
        l.einrichten(r);
        r.prepare();
        const QString datei =
            ScreenshotZiel("report-whole-pages", QStringLiteral("%1.png").arg(++nr, 2, 10, QChar('0')));
        report::PngExportieren(r.prepared(), datei);
        // SeitenDateien gives one file name for each prepared page, and every one of them must
        // exist after the export.
        for (const QString& d : report::SeitenDateien(datei, r.prepared().pageCount(), report::ExportArt::Png))
            EXPECT_TRUE(QFileInfo::exists(d)) << d.toStdString() << " " << l.name;
    }
}

} // namespace
