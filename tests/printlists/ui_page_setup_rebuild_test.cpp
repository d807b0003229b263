// A list set up anew in the preview is built again from its own entry without a
// second question; what cannot be built again (pages read from a file, a list that
// fails) says so and keeps its pages; rail columns take the room a landscape page
// gives.
#include "tests/printlists/course_lists_fixture.h"
#include "tests/printlists/rail_lists_fixture.h"
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/rail_occupancy.h"
#include "printlists/report/exports.h"
#include "printlists/report/page_setup.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/report.h"
#include "printlists/report/text_layout.h"
#include "printlists/report/ui/preview_window.h"
#include "printlists/ui/list_runner.h"

#include <QLabel>
#include <QPageLayout>
#include <QToolButton>

#include <algorithm>

namespace {

using report::Orientation;

QPageLayout RebuildA4(Orientation aStand) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       aStand == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool RebuildQuer(const report::PreparedReport& aBericht) {
    return aBericht.pageCount() > 0 && aBericht.pages[0].size.width() > aBericht.pages[0].size.height();
}

// Every memo of that name on the pages, with its text.
QStringList RebuildMemoTexte(const report::PreparedReport& aBericht, const QString& aName) {
    QStringList t;
    for (const auto& seite : aBericht.pages) {
        for (const auto& o : seite.objects) {
            if (o->name.compare(aName, Qt::CaseInsensitive) == 0)
                t << report::alsMemo(o.get())->text();
        }
    }
    return t;
}

class PageSetUpEntry : public CourseListsTest {
protected:
    void SetUp() override {
        CourseListsTest::SetUp();
        Lehrer("MÜ", "Frau Müller");
        Kurs("Ma1", "Mathe", "M", "MÜ");
        for (int s = 1; s <= 60; ++s)
            Schueler(QStringLiteral("Schüler%1").arg(s), "Anna", "10a", "w", {"Ma1"});
        Uebernehmen();
    }
};

// The course list asks for its template and its output once; each set-up lays it out
// again on the template chosen, as the user sees it in the preview.
TEST_F(PageSetUpEntry, TheCourseListIsLaidOutAgainWithoutAskingAgain) {
    std::vector<bool> quer;
    std::vector<QStringList> namen;
    std::vector<QStringList> koepfe;
    std::vector<double> rechts; // the right edge of what the first page shows
    Bedienen({VorlageOk, [](QDialog& d) { Klicken(d, "BitBtnDrucken"); },
              [&](QDialog& d) {
                  auto* vorschau = qobject_cast<report::VorschauFenster*>(&d);
                  ASSERT_NE(vorschau, nullptr);
                  const auto merken = [&] {
                      quer.push_back(RebuildQuer(vorschau->bericht()));
                      namen.push_back(RebuildMemoTexte(vorschau->bericht(), "MemoSchuelername"));
                      // The heads, however often their pages repeat them.
                      QStringList k = RebuildMemoTexte(vorschau->bericht(), "MemoSchulname") +
                                      RebuildMemoTexte(vorschau->bericht(), "MemoKursname");
                      k.removeDuplicates();
                      koepfe.push_back(k);
                      double r = 0;
                      for (const auto& o : vorschau->bericht().pages[0].objects)
                          r = std::max(r, o->rect().normalized().right());
                      rechts.push_back(r);
                  };
                  merken();
                  for (const Orientation ziel : {Orientation::Landscape, Orientation::Portrait}) {
                      boxen->answerPageSetup(RebuildA4(ziel));
                      Klicken(d, "ButtonSeiteEinrichten");
                      merken();
                  }
                  Klicken(d, "ButtonSchliessen");
              }});
    ::DrucklisteAufrufen("Kursliste", "Ma1");
    EXPECT_EQ(quer, (std::vector<bool>{false, true, false}));
    // Across, the list spans the wider page up to its right margin, and back upright
    // it stands as it did.
    ASSERT_EQ(rechts.size(), 3u);
    EXPECT_NEAR(rechts[0], report::MmZuEinheiten(200), 1);
    EXPECT_NEAR(rechts[1], report::MmZuEinheiten(287), 1);
    EXPECT_DOUBLE_EQ(rechts[2], rechts[0]);
    ASSERT_EQ(namen.size(), 3u);
    EXPECT_EQ(namen[0].size(), 60);
    EXPECT_EQ(namen[1], namen[0]);
    EXPECT_EQ(namen[2], namen[0]);
    EXPECT_EQ(koepfe[1], koepfe[0]);
    EXPECT_EQ(koepfe[2], koepfe[0]);
    EXPECT_TRUE(koepfe[0].contains("Gymnasium am Park"));
    EXPECT_TRUE(koepfe[0].contains("Ma1 - Mathe"));
    // Only the two page set-ups asked; the template and output dialogs came once.
    ASSERT_EQ(boxen->shown().size(), 2);
    for (const auto& b : boxen->shown())
        EXPECT_EQ(b.what, "pagesetup");
}

class PageSetUpKept : public ReportUiTest {};

// Pages read from a file have no list behind them: the set-up says so, asks no paper
// and leaves the pages, the print and the exports as they were saved.
TEST_F(PageSetUpKept, ASavedReportSaysSoAndKeepsItsPages) {
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 200);
    r->prepare();
    const QString datei = folder->root() + "/liste.tpr";
    report::BerichtSpeichern(r->prepared(), datei);
    const report::PreparedReport gespeichert = report::BerichtLaden(datei);

    auto anderer = samples::dreispaltig();
    samples::zeilenZeigen(*anderer, 5);
    boxen->answerText(datei);
    boxen->answer(mrOk);
    QByteArray vorher;
    QByteArray nachher;
    QString seite;
    Bedienen({[&](QDialog& d) {
        auto* vorschau = qobject_cast<report::VorschauFenster*>(&d);
        ASSERT_NE(vorschau, nullptr);
        Klicken(d, "ButtonOeffnen");
        Klicken(d, "ButtonNaechsteSeite");
        vorher = report::TextBytes(vorschau->bericht()) + report::CsvBytes(vorschau->bericht());
        Klicken(d, "ButtonSeiteEinrichten");
        nachher = report::TextBytes(vorschau->bericht()) + report::CsvBytes(vorschau->bericht());
        seite = Kind<QLabel>(d, "LabelSeite")->text();
        Klicken(d, "ButtonSchliessen");
    }});
    report::BerichtZeigen(*anderer);
    // The file to open and the message; no paper was asked for.
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown().at(0).what, "open");
    EXPECT_EQ(boxen->shown().at(1).what, "message");
    EXPECT_EQ(boxen->shown().at(1).text, report::kGespeichertNichtNeuAufzubauen);
    EXPECT_EQ(boxen->shown().at(1).text,
              "Ein gespeicherter Bericht lässt sich nicht neu aufbauen. Papier, Ausrichtung und Ränder bleiben, "
              "wie sie gespeichert wurden.");
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(vorher, report::TextBytes(gespeichert) + report::CsvBytes(gespeichert));
    EXPECT_EQ(seite, QStringLiteral("Seite 2 von %1").arg(gespeichert.pageCount()));
    // The report the preview was opened on is untouched as well.
    EXPECT_EQ(anderer->pages[0]->orientation, Orientation::Portrait);
}

// A list that cannot lay itself out again, or fails on the way, leaves the preview
// with the pages it had, on the paper they had.
TEST_F(PageSetUpKept, AListThatCannotBeBuiltAgainKeepsItsPages) {
    const struct {
        const char* fall;
        bool fehler; // a Fehler instead of a refusal
        QString meldung;
    } faelle[] = {
        {"refused", false, report::kNichtNeuAufzubauen},
        {"Fehler", true, QStringLiteral("Die Formularvorlage fehlt.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const int vorherGezeigt = int(boxen->shown().size());
        boxen->answerPageSetup(RebuildA4(Orientation::Landscape));
        boxen->answer(mrOk);
        QByteArray vorher;
        QByteArray nachher;
        bool quer = true;
        int aufbauten = 0;
        Bedienen({[&](QDialog& d) {
            auto* vorschau = qobject_cast<report::VorschauFenster*>(&d);
            ASSERT_NE(vorschau, nullptr);
            vorher = report::TextBytes(vorschau->bericht()) + report::CsvBytes(vorschau->bericht());
            Klicken(d, "ButtonSeiteEinrichten");
            nachher = report::TextBytes(vorschau->bericht()) + report::CsvBytes(vorschau->bericht());
            quer = RebuildQuer(vorschau->bericht());
            Klicken(d, "ButtonSchliessen");
        }});
        drucklisten::ListeDrucken([&](report::Report& r, bool aWieder) {
            ++aufbauten;
            if (aWieder && f.fehler)
                throw Fehler(f.meldung);
            if (aWieder)
                return false;
            r.replaceTemplate(std::move(*samples::dreispaltig()));
            samples::zeilenZeigen(r, 200);
            return true;
        });
        EXPECT_EQ(aufbauten, 2);
        EXPECT_FALSE(quer);
        EXPECT_EQ(nachher, vorher);
        ASSERT_EQ(int(boxen->shown().size()), vorherGezeigt + 2);
        EXPECT_EQ(boxen->shown().at(vorherGezeigt).what, "pagesetup");
        EXPECT_EQ(boxen->shown().at(vorherGezeigt + 1).text, f.meldung);
    }
    EXPECT_EQ(report::kNichtNeuAufzubauen,
              "Die Liste lässt sich für diese Seite nicht neu aufbauen. Ihre Seiten bleiben, wie sie waren.");
}

// Twenty rails of fourteen six-character codes ("MATH01"): on an upright page the
// columns have no room to keep every code whole at the smallest size; set up across,
// every code stands whole on one line.
class PageSetUpRails : public RailListsTest {
protected:
    void SetUp() override {
        RailListsTest::SetUp();
        const QStringList faecher{"MATH", "DEUT", "ENGL", "PHYS", "CHEM", "BIOL", "GESC", "ERDK", "KUNS", "MUSI"};
        for (const QString& f : faecher)
            fach(f, 3);
        int nr = 0;
        for (int r = 1; r <= 20; ++r) {
            for (int p = 1; p <= 14; ++p) {
                ++nr;
                const QString code =
                    faecher.at(nr % faecher.size()) + QStringLiteral("%1").arg(nr % 100, 2, 10, QChar('0'));
                if (kurse().Index(code) == 0)
                    kurs(code, faecher.at(nr % faecher.size()));
                platz(r, p, code, 3);
            }
        }
        tabellenAusArrays();
    }

    // The codes of the prepared pages that the page breaks over more than one line.
    static QStringList Gebrochen(const report::PreparedReport& aBericht, int& aAlle) {
        QStringList t;
        aAlle = 0;
        for (const auto& seite : aBericht.pages) {
            for (const auto& o : seite.objects) {
                const report::Memo* m = report::alsMemo(o.get());
                if (!m || !m->visible || !m->name.toString().startsWith("MemoKurs") ||
                    m->name.toString().startsWith("MemoKursleiter") || m->text().isEmpty())
                    continue;
                ++aAlle;
                if (report::MemoZeilenumbruch(*m, m->text()).size() > 1)
                    t << m->text();
            }
        }
        return t;
    }
};

TEST_F(PageSetUpRails, SixCharacterCodesStayWholeAcrossThePage) {
    QStringList hoch;
    QStringList quer;
    int alleHoch = 0;
    int alleQuer = 0;
    boxen->answerPageSetup(RebuildA4(Orientation::Landscape));
    Bedienen({[&](QDialog& d) {
        auto* vorschau = qobject_cast<report::VorschauFenster*>(&d);
        ASSERT_NE(vorschau, nullptr);
        hoch = Gebrochen(vorschau->bericht(), alleHoch);
        Klicken(d, "ButtonSeiteEinrichten");
        EXPECT_TRUE(RebuildQuer(vorschau->bericht()));
        quer = Gebrochen(vorschau->bericht(), alleQuer);
        Klicken(d, "ButtonSchliessen");
    }});
    drucklisten::ListeDrucken([](report::Report& r, bool) {
        drucklisten::SchienenbelegungEinrichten(r, kurse(), schueler(), schienen(), 10);
        return true;
    });
    EXPECT_EQ(alleHoch, 280);
    EXPECT_EQ(alleQuer, 280);
    EXPECT_GT(hoch.size(), 100) << "upright, the codes have no room";
    EXPECT_TRUE(quer.isEmpty()) << quer.join(' ').toStdString();
}

} // namespace
