// The shipped templates of the student timetables offer what the list looks up and
// carry the designed headings in their page header.
#include "tests/printlists/timetable_print_fixture.h"

#include "printlists/report/band.h"

namespace {

// Reuses TimetablePrintTest's setup unchanged; the own fixture name only groups the template
// checks.
class TimetablePrintTemplates : public TimetablePrintTest {};

TEST_F(TimetablePrintTemplates, EveryObjectTheListLooksUpIsInItsBand) {
    // The detail band's memos are MemoStunde plus a course, teacher and room memo for each weekday
    // 1 to 5, so 16 names from MemoKurs1, MemoLehrer1, MemoRaum1 up to MemoRaum5.
    QStringList detail{"MemoStunde"};
    for (int d = 1; d <= 5; ++d)
        detail << QStringLiteral("MemoKurs%1").arg(d) << QStringLiteral("MemoLehrer%1").arg(d)
               << QStringLiteral("MemoRaum%1").arg(d);
    // Maps each band to the memos the list looks up in it. Every name must be an object of that
    // very band and must also be found as a memo in the whole report.
    const QHash<QString, QStringList> baender{
        {"PageHeader1",
         {"MemoGueltigAb", "MemoTitel", "MemoSchulname", "MemoJahrgang", "MemoDatum", "MemoMontag", "MemoFreitag"}},
        {"MasterData1", {"MemoKopfTutor", "MemoSchuelername", "MemoKlassenlehrer"}},
        {"DetailData1", detail},
    };
    // Static texts that must appear among the page header's memo texts. They are compared whole,
    // so a changed colon or umlaut fails the check.
    const QStringList ueberschriften{"Plan für Schüler:", "Montag",  "Dienstag",   "Mittwoch",
                                     "Donnerstag",        "Freitag", "Schulname:", "Gültig ab:"};
    // Both the single-plan and the whole-plan template go through the same checks; the trace names
    // the one that failed.
    for (const QString& name : {drucklisten::kStundenplanEinzelVorlage, drucklisten::kStundenplanGesamtVorlage}) {
        SCOPED_TRACE(name.toStdString());
        report::Report r;
        report::VorlageLaden(r, mitgeliefert(name));
        // ASSERT ends this template's checks if the page count differs, because pages[0] is used
        // throughout below.
        ASSERT_EQ(r.pages.size(), 1u);
        EXPECT_EQ(r.pages[0]->paper, report::Paper::A4);
        EXPECT_EQ(r.pages[0]->orientation, report::Orientation::Portrait);
        for (auto it = baender.cbegin(); it != baender.cend(); ++it) {
            const report::Band* band = r.findBand(it.key());
            ASSERT_TRUE(band) << it.key().toStdString();
            QStringList namen;
            for (const auto& o : band->objects) {
                namen << o->name;
                // Every object lies within the printable width, without a margin added.
                EXPECT_LE(o->left + o->width, r.pages[0]->printableWidth() + 0.01) << o->name.toStdString();
            }
            for (const QString& memo : it.value()) {
                EXPECT_TRUE(namen.contains(memo)) << memo.toStdString();
                EXPECT_TRUE(r.findMemo(memo)) << memo.toStdString();
            }
        }
        // PageHeader1 was already asserted to exist in the band loop, so dereferencing it here
        // cannot hit null.
        EXPECT_EQ(r.findBand("PageHeader1")->bandKind, report::BandKind::PageHeader);
        QStringList texte;
        for (const auto& o : r.findBand("PageHeader1")->objects) {
            // Only memo objects carry text; any other object in the header is skipped.
            if (const report::Memo* m = report::alsMemo(o.get()))
                texte << m->text();
        }
        for (const QString& t : ueberschriften)
            EXPECT_TRUE(texte.contains(t)) << t.toStdString();
        drucklisten::TStundenplanDruck druck;
        // The template must also pass the list's own setup, called with 10, without throwing.
        EXPECT_NO_THROW(druck.BerichtEinrichten(r, 10));
    }
}

} // namespace
