// Damaged templates on the whole way through: reader, building, painting and the
// exports. Only the project exception may come out, and a template that loads
// must build, paint and save again (the sanitizer build runs the same sweep).
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace report;

// Pieces that damage a template in the ways that matter: broken structure,
// numbers out of range or not finite, child bands that form a circle, unknown
// words, entity declarations, names that clash.
// clang-format off
const char* const kStuecke[] = {
    "\"", "<", ">", "/>", "</band>", "</memo>", "<text>", "&amp;", "&#0;", "&#x1F600;", "\xC3", "\xFF",
    "inf", "nan", "-1e308", "1e-320", "100001", "-100001", "99999.999", "0", "-0", "1e5", "0x10",
    " kind=\"child\"", " parent=\"PageHeader1\"", " parent=\"MasterData1\"", " kind=\"pageFooter\"",
    " kind=\"columnHeader\"", " keepWithNext=\"true\"", " visible=\"false\"", " height=\"5000\"",
    " height=\"0\"", " columns=\"20\"", " columns=\"0\"", " orientation=\"landscape\"", " paper=\"A5\"",
    " marginLeft=\"100000\"", " size=\"200\"", " size=\"0.5\"", " frame=\"ltrb\"", " frame=\"bl\"",
    " align=\"justify\"", " valign=\"center\"", " wordWrap=\"false\"", " penWidth=\"0\"", " fill=\"#12345G\"",
    " color=\"none\"", " name=\"MemoNr\"", " name=\"\"", " version=\"2\"",
    "<band name=\"K\" kind=\"child\" parent=\"K\" height=\"5\"/>",
    "<band name=\"K1\" kind=\"child\" parent=\"K2\" height=\"5\"/><band name=\"K2\" kind=\"child\" parent=\"K1\" height=\"5\"/>",
    "<band name=\"Z\" kind=\"child\" parent=\"MasterData1\" height=\"3000\"/>",
    "<memo name=\"Neu\" left=\"-50\" top=\"-50\" width=\"99999\" height=\"99999\"><text>[Seite]/[Seitenanzahl]</text></memo>",
    "<line name=\"Neu2\" left=\"0\" top=\"0\" width=\"-99999\" height=\"99999\"/>",
    "<shape name=\"Neu3\" left=\"0\" top=\"0\" width=\"10\" height=\"10\" shape=\"ellipse\"/>",
    "<picture name=\"Neu4\" left=\"0\" top=\"0\" width=\"10\" height=\"10\" format=\"png\">iVBORw0KGgo=</picture>",
    "<page name=\"Page2\" columns=\"3\"><band name=\"X\" kind=\"data\" height=\"10\"/></page>",
    "<!DOCTYPE report [<!ENTITY a \"b\">]>", "<chart/>",
};
// clang-format on

// Shows every data and child band of each template page a few times.
void AllesZeigen(Report& r) {
    r.onBuild = [&r](Builder& b) {
        for (int runde = 0; runde < 3; ++runde) {
            for (const auto& band : b.templatePage().bands) {
                if (Memo* m = r.findMemo("MemoNr"))
                    m->setText(QString::number(runde));
                b.ShowBand(*band);
            }
        }
        b.NewColumn();
    };
}

TEST(ReportMutation, DamagedTemplatesGiveAFehlerOrAWorkingReport) {
    QList<QByteArray> vorlagen;
    for (const char* name : {"dreispaltig.fr3", "alle_objekte.fr3"}) {
        QFile f(samples::datenPfad(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        vorlagen << f.readAll();
    }
    RandomGenerator zufall(0x7A5E11);
    int geladen = 0;
    int abgelehnt = 0;
    QImage bild(60, 80, QImage::Format_RGB32);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray text = samples::xmlMutieren(vorlagen[zufall.below(int(vorlagen.size()))], zufall, kStuecke);
        Report r;
        try {
            VorlageAusText(r, text, "m.fr3");
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.text().startsWith("Die Formularvorlage m.fr3 kann nicht gelesen werden: "))
                << e.text().toStdString();
            ++abgelehnt;
            continue;
        } catch (...) {
            ADD_FAILURE() << "foreign exception for\n" << text.toStdString();
            continue;
        }
        ++geladen;
        try {
            AllesZeigen(r);
            r.prepare();
            ASSERT_GE(r.prepared().pageCount(), 1);
            QPainter p(&bild);
            SeiteMalen(p, r.prepared(), 0, 5);
            p.end();
            TextBytes(r.prepared());
            CsvBytes(r.prepared());
            HtmlBytes(r.prepared());
            Report zurueck;
            VorlageAusText(zurueck, VorlageText(r), "z.fr3");
            EXPECT_EQ(VorlageText(zurueck), VorlageText(r));
        } catch (const Fehler& e) {
            ADD_FAILURE() << "a loaded template failed: " << e.text().toStdString() << "\n" << text.toStdString();
        }
    }
    // The sweep must reach both sides, or it tests nothing.
    EXPECT_GT(geladen, 200);
    EXPECT_GT(abgelehnt, 300);
}

} // namespace
