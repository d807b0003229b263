// What the course lists keep of their data and their room: a class as long as the
// column allows beside the empty remarks keeps its size, and the spreadsheets keep
// the one decimal of the subject statistics' averages.
#include "tests/printlists/course_lists_fixture.h"

#include "foundation/data/zip_archive.h"
#include "printlists/course_list.h"
#include "printlists/report/exports.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/subject_statistics.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <map>

namespace {

// Four students of 10a and one in class Q1-WMWMWM, whose name is wider than the designed class
// column; all five take Ma1.
class KeptPrintClassColumn : public CourseListsTest {
protected:
    void SetUp() override {
        CourseListsTest::SetUp();
        Kurs("Ma1", "Mathe", "M");
        for (int i = 1; i <= 4; ++i)
            Schueler(QStringLiteral("Name%1").arg(i), "A", "10a", "w", {"Ma1"});
        Schueler("Lang", "B", "Q1-WMWMWM", "m", {"Ma1"});
        Uebernehmen();
    }
};

TEST_F(KeptPrintClassColumn, ALongClassWidensIntoTheEmptyRemarksInsteadOfShrinking) {
    auto r = std::make_unique<report::Report>();
    report::VorlageLaden(*r, Mitgeliefert("SeKursliste.fr3"));
    // A copy of the designed class memo, taken before the list changes anything, serves as the
    // yardstick for size and width.
    const report::Memo entworfen = *r->findMemo("MemoKlasse");
    ASSERT_FALSE(report::MemoTextPasst(entworfen, "Q1-WMWMWM")) << "wider than the designed column";
    drucklisten::TKursliste liste;
    liste.BerichtEinrichten(*r);
    liste.Kopien.Nehmen();
    liste.Gewaehlt = QStringList{"Ma1"};
    r->prepare();
    const report::PreparedPage& seite = r->prepared().pages.at(0);
    double rechts = 0;
    int klassen = 0;
    // Every class memo must keep the designed font size, stay on one line and fit. rechts ends at
    // the right edge of the last class memo met.
    for (const auto& o : seite.objects) {
        const report::Memo* m = report::alsMemo(o.get());
        if (!m || m->name != "MemoKlasse")
            continue;
        ++klassen;
        SCOPED_TRACE(m->text().toStdString());
        EXPECT_EQ(m->style().font.size, entworfen.style().font.size) << "every class at the designed size";
        EXPECT_EQ(report::MemoZeilenumbruch(*m, m->text()), QStringList{m->text()});
        EXPECT_TRUE(report::MemoTextPasst(*m, m->text()));
        rechts = m->left + m->width;
    }
    EXPECT_EQ(klassen, 5);
    // The remarks column and its heading begin where the classes end.
    for (const auto& o : seite.objects) {
        if (o->name == "MemoBemerkung" || o->name == "MemoKopfBemerkung") {
            // The 0.01 tolerance absorbs rounding of the positions.
            EXPECT_GE(o->left, rechts - 0.01) << o->name.toStdString();
        }
    }
    // No text on the prepared pages is left without room.
    EXPECT_TRUE(report::TexteOhnePlatz(r->prepared()).empty());
    // The template keeps its own places for the next build.
    EXPECT_EQ(r->findMemo("MemoKlasse")->width, entworfen.width);
}

// Subjects DE, MA and EN get courses DE1 to DE3, MA1 and MA2, and EN1 to EN3. Students S1 to S284
// each take one subject in subject slot 1 and no course.
class KeptPrintExcelDecimals : public CourseListsTest {
protected:
    // Averages 24,3 (73 choices in 3 courses), 68,0 (136 in 2) and 25,0 (75 in 3).
    void SetUp() override {
        CourseListsTest::SetUp();
        const struct {
            const char* fach;
            int kurse;
            int wahlen;
        } faecher[] = {{"DE", 3, 73}, {"MA", 2, 136}, {"EN", 3, 75}};
        for (const auto& f : faecher) {
            Fach(f.fach);
            for (int k = 1; k <= f.kurse; ++k)
                Kurs(QString::fromLatin1(f.fach) + QString::number(k), "", f.fach);
        }
        int n = 0;
        for (const auto& f : faecher) {
            for (int i = 0; i < f.wahlen; ++i)
                Schueler(QStringLiteral("S%1").arg(++n), "V", "10a", "m", {}, {f.fach});
        }
        Uebernehmen();
        // The copies are taken after Uebernehmen so that they include the students. The statistics
        // are set up on the loaded template and prepared once for both tests.
        kopien.Nehmen();
        report::VorlageLaden(bericht, Mitgeliefert("SeFachwahlStatistik.fr3"));
        drucklisten::FachwahlstatistikEinrichten(bericht, kopien, 10);
        bericht.prepare();
    }
    drucklisten::TKursKopien kopien;
    report::Report bericht;
};

// The number format of each number cell of the ".xlsx", by its value.
std::map<double, QString> XlsxFormate(const QByteArray& aXlsx) {
    // First reads styles.xml: custom numFmt codes by id, layered over the built-in ids 0 to 2, and
    // the numFmtId of each xf inside cellXfs, in order. A cell's s index then picks its format;
    // the inXfs flag keeps xf entries outside cellXfs out of that list. Next, every cell without a
    // t attribute is read as a number, and its value is mapped to the code of its style. A missing
    // s reads as 0, and a value met twice keeps the format of the last cell.
    TZipLeser zip;
    EXPECT_TRUE(zip.Oeffnen(aXlsx));
    QByteArray stile;
    EXPECT_TRUE(zip.Lesen("xl/styles.xml", stile));
    std::map<int, QString> codes{{0, "General"}, {1, "0"}, {2, "0.00"}}; // Excel's own ids
    std::vector<int> xf;
    QXmlStreamReader s(stile);
    bool inXfs = false;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == u"numFmt")
            codes[s.attributes().value("numFmtId").toInt()] = s.attributes().value("formatCode").toString();
        else if (s.isStartElement() && s.name() == u"cellXfs")
            inXfs = true;
        else if (s.isEndElement() && s.name() == u"cellXfs")
            inXfs = false;
        else if (inXfs && s.isStartElement() && s.name() == u"xf")
            xf.push_back(s.attributes().value("numFmtId").toInt());
    }
    QByteArray blatt;
    EXPECT_TRUE(zip.Lesen("xl/worksheets/sheet1.xml", blatt));
    std::map<double, QString> formate;
    QXmlStreamReader x(blatt);
    QString typ;
    int stil = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"c") {
            typ = x.attributes().value("t").toString();
            stil = x.attributes().value("s").toInt();
        } else if (x.isStartElement() && x.name() == u"v" && typ.isEmpty()) {
            const double wert = x.readElementText().toDouble();
            // A style index beyond the xf list falls back to General.
            formate[wert] = codes[stil < int(xf.size()) ? xf[size_t(stil)] : 0];
        }
    }
    return formate;
}

// The averages 68.0 and 25.0 need the "0.0" code to show their decimal, while the whole counts of
// choices keep General.
TEST_F(KeptPrintExcelDecimals, XlsxKeepsTheOneDecimalOfEveryAverage) {
    const auto formate = XlsxFormate(report::XlsxBytes(bericht.prepared()));
    for (double schnitt : {24.3, 68.0, 25.0})
        EXPECT_EQ(formate.at(schnitt), "0.0") << schnitt;
    for (double zahl : {73.0, 136.0, 75.0})
        EXPECT_EQ(formate.at(zahl), "General") << zahl << ": a whole count stays as it is";
}

TEST_F(KeptPrintExcelDecimals, ExcelXmlKeepsTheOneDecimalOfEveryAverage) {
    // The same check on the SpreadsheetML export. Styles map their ss:ID to the ss:Format of
    // NumberFormat, and each Number cell takes the format of its StyleID, or General if it has
    // none.
    QDomDocument d;
    ASSERT_TRUE(d.setContent(report::ExcelXmlBytes(bericht.prepared())));
    std::map<QString, QString> stile;
    const QDomNodeList liste = d.elementsByTagName("Style");
    for (int i = 0; i < liste.size(); ++i) {
        const QDomElement s = liste.at(i).toElement();
        stile[s.attribute("ss:ID")] = s.firstChildElement("NumberFormat").attribute("ss:Format");
    }
    std::map<double, QString> formate;
    const QDomNodeList zellen = d.elementsByTagName("Cell");
    for (int i = 0; i < zellen.size(); ++i) {
        const QDomElement c = zellen.at(i).toElement();
        const QDomElement daten = c.firstChildElement("Data");
        if (daten.attribute("ss:Type") != "Number")
            continue;
        const QString stil = c.attribute("ss:StyleID");
        formate[daten.text().toDouble()] = stil.isEmpty() ? QString("General") : stile[stil];
    }
    for (double schnitt : {24.3, 68.0, 25.0})
        EXPECT_EQ(formate.at(schnitt), "0.0") << schnitt;
    EXPECT_EQ(formate.at(73.0), "General");
}

} // namespace
