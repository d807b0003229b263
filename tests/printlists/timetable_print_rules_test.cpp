// The rules of the student timetables' print settings without the dialog: the left
// margins that keep the plan on its paper, and the first value that cannot print.
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/student_timetables.h"
#include "printlists/timetable_print_rules.h"

#include <gtest/gtest.h>

namespace {

using drucklisten::TPlanDruckFeld;
using drucklisten::TPlanRandBereich;

// A template of one page: aSeite holds the page's attributes, aBaender its bands.
void Vorlage(report::Report& r, const char* aSeite, const char* aBaender) {
    // The page attributes go straight into the page's opening tag, so an empty aSeite keeps the
    // upright page and its default left margin of 37.8 units.
    const QByteArray text =
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><report version=\"1\"><page name=\"P\" ") + aSeite + ">" +
        aBaender + "</page></report>";
    // Reads the template from memory, so no file is needed.
    report::VorlageAusText(r, text, QStringLiteral("test.fr3"));
}

TEST(ValueRulesPlanMargin, TheMarginKeepsTheMovedObjectsOnThePaper) {
    // A4 is 793.7 units wide, a margin of 10 mm 37.8 units.
    const char* kopf = "<band name=\"PageHeader1\" kind=\"pageHeader\" height=\"20\">"
                       "<memo name=\"K\" left=\"700\" top=\"0\" width=\"90\" height=\"20\"/></band>";
    // A at left 0 is not moved, so only B, spanning 100 to 600, sets both limits.
    const char* daten = "<band name=\"MasterData1\" kind=\"data\" height=\"20\">"
                        "<memo name=\"A\" left=\"0\" top=\"0\" width=\"40\" height=\"20\"/>"
                        "<memo name=\"B\" left=\"100\" top=\"0\" width=\"500\" height=\"20\"/></band>";
    // Worked for the upright case: the objects stand after the page margin. B's left edge at 37.8
    // + 100 allows a shift down to -137.8, rounded toward zero to -137. B's right edge at 37.8 +
    // 600 leaves 793.7 - 637.8 = 155.9, kept as 155. K at 790 in the header is not counted.
    // Landscape paper of 1122.5 leaves 484. In the last case 937.8 exceeds the paper, so the
    // maximum stays 0.
    const struct {
        const char* name;
        const char* seite;
        std::string baender;
        int min;
        int max;
    } faelle[] = {
        {"upright A4: the object at 0 stays, the header is not moved", "", std::string(kopf) + daten, -137, 155},
        {"landscape gives room to the right", "orientation=\"landscape\"", daten, -137, 484},
        {"no page margin", "marginLeft=\"0\"", daten, -100, 193},
        {"the detail band counts as well, its name in any case", "",
         std::string(daten) + "<band name=\"detaildata1\" kind=\"data\" height=\"20\">"
                              "<memo name=\"C\" left=\"50\" top=\"0\" width=\"10\" height=\"20\"/></band>",
         -87, 155},
        {"a plan wider than the paper keeps margin 0", "",
         "<band name=\"MasterData1\" kind=\"data\" height=\"20\">"
         "<memo name=\"B\" left=\"100\" top=\"0\" width=\"800\" height=\"20\"/></band>",
         -137, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case builds its own report, so no band of an earlier case remains.
        report::Report r;
        Vorlage(r, f.seite, f.baender.c_str());
        const TPlanRandBereich b = drucklisten::PlanRandBereich(r);
        EXPECT_EQ(b.Min, f.min);
        EXPECT_EQ(b.Max, f.max);
    }
}

TEST(ValueRulesPlanMargin, TheFirstValueThatCannotPrintIsNamed) {
    // The allowed margin range for every case that has a template; the margin message quotes both
    // ends.
    const TPlanRandBereich rand{-77, 40};
    const struct {
        const char* name;
        int randLinks;
        const char* gueltigAb;
        int von;
        int bis;
        bool mitRand;
        TPlanDruckFeld feld;
        const char* meldung;
        // When set, these values are also passed as the stored ones. A stored date that is too
        // long, or stored lessons in the wrong order, then passes. A stored margin off the page is
        // still named, because it cannot print.
        bool wieGespeichert = false; // the settings hold these values already
    } faelle[] = {
        {"all prints", 40, "", 1, 21, true, TPlanDruckFeld::Keins, ""},
        {"one lesson", 0, "", 6, 6, true, TPlanDruckFeld::Keins, ""},
        {"the last lesson before the first", 0, "", 7, 6, true, TPlanDruckFeld::VonStunde,
         "Die Stunde im Feld \"von Stunde\" (6) liegt nach der im Feld \"bis Stunde\" (5)."},
        {"a margin off the page", -78, "", 2, 11, true, TPlanDruckFeld::RandLinks,
         "Mit dem linken Rand -78 läge der Plan außerhalb der Seite. Im Feld \"linker Rand\" sind nur Zahlen von -77 "
         "bis 40 möglich."},
        {"without a template the margin is not judged", -500, "", 2, 11, false, TPlanDruckFeld::Keins, ""},
        {"a date longer than its field", 0, "0123456789012345678901234567890", 2, 11, true, TPlanDruckFeld::GueltigAb,
         "Im Feld \"gültig ab\" sind höchstens 30 Zeichen möglich."},
        // What the settings hold from an earlier version is carried as it is.
        {"a stored margin off the page still cannot print", -78, "", 2, 11, true, TPlanDruckFeld::RandLinks,
         "Mit dem linken Rand -78 läge der Plan außerhalb der Seite. Im Feld \"linker Rand\" sind nur Zahlen von -77 "
         "bis 40 möglich.",
         true},
        {"a stored date longer than its field", 0, "0123456789012345678901234567890", 2, 11, true,
         TPlanDruckFeld::Keins, "", true},
        {"stored lessons the wrong way round", 0, "", 7, 6, true, TPlanDruckFeld::Keins, "", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        drucklisten::TPlanDruckEinstellungen e;
        e.RandLinks = f.randLinks;
        e.GueltigAb = QString::fromUtf8(f.gueltigAb);
        e.StundenVonSt = f.von;
        e.StundenBisSt = f.bis;
        // The third argument stands for the stored settings: default values for fresh input, or e
        // itself for values already stored.
        const drucklisten::TPlanDruckPruefung p =
            drucklisten::PlanDruckEinstellungenPruefen(e, f.mitRand ? std::optional(rand) : std::nullopt,
                                                       f.wieGespeichert ? e : drucklisten::TPlanDruckEinstellungen());
        EXPECT_EQ(p.Feld, f.feld);
        EXPECT_EQ(p.Fehler, QString::fromUtf8(f.meldung));
    }
}

} // namespace
