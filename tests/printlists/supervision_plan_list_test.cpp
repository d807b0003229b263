// The supervision plan: the records chosen, grouped under a head per day and room,
// rows only for ranges with teachers, and the notice texts around them.
#include "tests/printlists/exam_plan_lists_fixture.h"

#include "foundation/files/mem_ini.h"
#include "printlists/report/exports.h"
#include "printlists/supervision_plan_list.h"
#include "tests/printlists/screenshot_helpers.h"
#include "tests/printlists/supervision_heads.h"
#include "tests/support/exam_plan_generator.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace {

// Each test enters its ranges with aufsicht, then prints them through drucken and reads the
// prepared bands.
class SupervisionPlan : public ExamPlanListsTest {
protected:
    void SetUp() override {
        ExamPlanListsTest::SetUp();
        planung(0);
    }
    void drucken(const QStringList& aGewaehlt) {
        // Each call loads a fresh template into m_bericht. That lets the notice-text test print
        // several times without earlier settings staying on the report.
        m_bericht = vorlage(drucklisten::kAufsichtVorlage);
        druck.Gewaehlt = aGewaehlt;
        druck.BerichtEinrichten(*m_bericht);
        m_bericht->prepare();
    }
    // The shown bands in order: "Kopf day room", "Zeile von-bis a1 a2 r", "Unten".
    QStringList folge() const {
        // Walks every page's placed bands in order and keeps only the head, row and lower-notice
        // bands, so page breaks themselves leave no trace in the list.
        QStringList f;
        for (int s = 0; s < m_bericht->prepared().pageCount(); ++s) {
            const report::PreparedPage& seite = m_bericht->prepared().pages[size_t(s)];
            for (const report::PlacedBand& b : seite.bands) {
                // Returns the text of the first memo with that name inside this band's object
                // range, or an empty string if there is none.
                auto text = [&](const char* name) {
                    for (int o = b.firstObject; o < b.firstObject + b.objectCount; ++o) {
                        if (seite.objects[size_t(o)]->name == QLatin1String(name))
                            return report::alsMemo(seite.objects[size_t(o)].get())->text();
                    }
                    return QString();
                };
                if (b.name == "MasterDataRaum")
                    f << "Kopf " + text("MemoKopfDatum") + " " + text("MemoKopfVRaum");
                else if (b.name == "MasterDataTabelle")
                    f << "Zeile " + text("MemoVon") + "-" + text("MemoBis") + " " + text("MemoAufsicht1") + " " +
                             text("MemoAufsicht2") + " " + text("MemoReserve");
                else if (b.name == "MasterDataMitteilungUnten")
                    f << "Unten";
            }
        }
        return f;
    }

    // Monday: five ranges in V0, ninety in V1 (teachers L01..L90 and the reserve), one
    // in V2.
    static void langeGruppe() {
        const QDate mo(2026, 5, 4);
        for (int i = 1; i <= 5; ++i)
            aufsicht(mo, "V0", 7 + i, 8 + i, {"AAA"});
        for (int i = 1; i <= 90; ++i) {
            // Names are padded to two digits: L01 up to L90.
            const QByteArray name = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
            // Start hours cycle through 7 + i % 10. For example i = 1 gives 8 to 9 and i = 10
            // gives 7 to 8. Slot two stays empty and slot three holds the reserve.
            aufsicht(mo, "V1", 7 + i % 10, 8 + i % 10, {name.constData(), "", "RES"});
        }
        aufsicht(mo, "V2", 8, 10, {"BBB"});
    }
    std::vector<AufsichtGezeigt> gezeigt() const { return AufsichtGezeigtLesen(m_bericht->prepared()); }
    void eigeneKoepfePruefen() const { AufsichtKoepfePruefen(m_bericht->prepared()); }

    drucklisten::TAufsichtDruck druck;
    std::unique_ptr<report::Report> m_bericht;
};

TEST_F(SupervisionPlan, CaptionsNameTheRecordsPositionDayAndRoom) {
    aufsicht(QDate(2026, 5, 4), "V1", 8, 10, {"AAA"});
    aufsicht(QDate(2026, 5, 5), "V2", 10, 12, {"BBB"});
    // Each caption starts with the record's position, followed by the day and the room.
    EXPECT_EQ(drucklisten::AufsichtAuswahlTexte(),
              (QStringList{"1. Mo, 04.05.2026 Raum V1", "2. Di, 05.05.2026 Raum V2"}));
    EXPECT_EQ(drucklisten::AufsichtTitel(), "Prüfungsplan Aufsichten (mündliche Prüfung 2026)");
}

TEST_F(SupervisionPlan, RecordsGroupUnderOneHeadPerDayAndRoom) {
    const QDate mo(2026, 5, 4), di(2026, 5, 5);
    aufsicht(mo, "V1", 8, 10, {"AAA", "BBB", "CCC"});
    aufsicht(mo, "V1", 10, 12, {"DDD", "", "EEE"});
    aufsicht(di, "V1", 8, 10, {"FFF"});
    // Empty teacher slots leave double blanks in the rows. A range with no teacher at all yields
    // its group head but no row.
    aufsicht(di, "V2", 8, 10, {"", "", ""}); // a range without teachers: head, no row
    drucken(drucklisten::AufsichtAuswahlTexte());
    EXPECT_EQ(folge(), (QStringList{"Kopf Mo, 04.05. Vorbereitungsraum: V1", "Zeile 08:00-10:00 AAA BBB CCC",
                                    "Zeile 10:00-12:00 DDD  EEE", "Kopf Di, 05.05. Vorbereitungsraum: V1",
                                    "Zeile 08:00-10:00 FFF  ", "Kopf Di, 05.05. Vorbereitungsraum: V2"}));
}

TEST_F(SupervisionPlan, OnlyTheChosenRangesPrint) {
    const QDate mo(2026, 5, 4);
    aufsicht(mo, "V1", 8, 10, {"AAA"});
    aufsicht(mo, "V1", 10, 12, {"BBB"});
    // Choosing only the second caption prints its group head and just that row.
    drucken({drucklisten::AufsichtAuswahlTexte()[1]});
    EXPECT_EQ(folge(), (QStringList{"Kopf Mo, 04.05. Vorbereitungsraum: V1", "Zeile 10:00-12:00 BBB  "}));
}

// The generated full plan: a hundred ranges, two to a day and room, over several
// pages. A group at a page's foot moves whole to the next one.
TEST_F(SupervisionPlan, EveryRowOfTheFullPlanStandsUnderItsOwnGroupsHeadsOnItsPage) {
    installExamPlan(generateExamPlan(fullExamPlanOptions()));
    drucklisten::PruefungslistePlanLaden();
    drucken(drucklisten::AufsichtAuswahlTexte());
    // At least three pages are required, so page breaks are actually exercised.
    ASSERT_GE(m_bericht->prepared().pageCount(), 3);
    eigeneKoepfePruefen();
    // Every group of two stands whole on one page under one head.
    QHash<QString, QSet<int>> seiten;
    int koepfe = 0;
    QString gruppe;
    for (const AufsichtGezeigt& g : gezeigt()) {
        if (g.kopf) {
            gruppe = g.text;
            ++koepfe;
        }
        seiten[gruppe].insert(g.seite);
    }
    // As many heads as distinct groups means no group head is printed twice. One page per group
    // shows that no group is split.
    EXPECT_EQ(koepfe, seiten.size());
    for (auto it = seiten.cbegin(); it != seiten.cend(); ++it)
        EXPECT_EQ(it->size(), 1) << it.key().toStdString();
}

// A group longer than a page goes on under its day and room line and column heads,
// repeated on every page it reaches; the next group follows as usual.
TEST_F(SupervisionPlan, ALongGroupRepeatsItsHeadsOnEveryPageItContinuesOn) {
    langeGruppe();
    drucken(drucklisten::AufsichtAuswahlTexte());
    ASSERT_GE(m_bericht->prepared().pageCount(), 3);
    eigeneKoepfePruefen();
    int koepfeV1 = 0;
    for (const AufsichtGezeigt& g : gezeigt())
        koepfeV1 += g.kopf && g.text == "Mo, 04.05. Vorbereitungsraum: V1" ? 1 : 0;
    // The V1 head appears once on every page, so the ninety-row group reaches both the first and
    // the last page.
    EXPECT_EQ(koepfeV1, m_bericht->prepared().pageCount());
}

// The pages of both plans above as PNG at 150 dpi, to look at. Not part of any label:
// run with --gtest_also_run_disabled_tests and TAVENO_SCREENSHOT_DIR.
class DISABLED_SupervisionPlanPages : public SupervisionPlan {};

TEST_F(DISABLED_SupervisionPlanPages, LongGroupAndFullPlanAsPictures) {
    // Writes the long group first, then the generated full plan, each into its own picture.
    langeGruppe();
    drucken(drucklisten::AufsichtAuswahlTexte());
    report::PngExportieren(m_bericht->prepared(), ScreenshotZiel("supervision-pages", "lange-gruppe.png"));
    installExamPlan(generateExamPlan(fullExamPlanOptions()));
    drucklisten::PruefungslistePlanLaden();
    drucken(drucklisten::AufsichtAuswahlTexte());
    report::PngExportieren(m_bericht->prepared(), ScreenshotZiel("supervision-pages", "voller-plan.png"));
}

TEST_F(SupervisionPlan, TheNoticeTextsShapeTheChildBandAndTheFooter) {
    aufsicht(QDate(2026, 5, 4), "V1", 8, 10, {"AAA"});
    aufsicht(QDate(2026, 5, 4), "V1", 10, 12, {"BBB"});
    const struct {
        QStringList oben, unten;
        bool kindDa;
        double fussHoehe; // 0: hidden
    } faelle[] = {
        {{}, {"Eins", "Zwei", "Drei"}, false, 68},
        {{"Bitte pünktlich"}, {}, true, 0},
    };
    for (const auto& f : faelle) {
        // druck outlives the loop, so the texts are cleared before each case.
        druck.Texte = {};
        for (int i = 0; i < f.oben.size(); ++i)
            druck.Texte.Oben[size_t(i)] = f.oben[i];
        for (int i = 0; i < f.unten.size(); ++i)
            druck.Texte.Unten[size_t(i) + 2] = f.unten[i]; // empty lines are dropped
        drucken(drucklisten::AufsichtAuswahlTexte());
        const report::Band* kind = m_bericht->findBand("ChildMitteilung");
        // Without an upper text the child band counts as absent.
        EXPECT_EQ(kind->height > 0 && m_bericht->findMemo("MemoMitteilungOben")->visible, f.kindDa);
        const report::Band* fuss = m_bericht->findBand("ColumnFooter1");
        EXPECT_EQ(fuss->visible, f.fussHoehe > 0);
        if (f.fussHoehe > 0) {
            EXPECT_DOUBLE_EQ(fuss->height, f.fussHoehe);
            EXPECT_EQ(m_bericht->findMemo("MemoMitteilungUnten")->lines(), f.unten);
        }
        const QStringList gezeigt = folge();
        ASSERT_FALSE(gezeigt.isEmpty());
        // When lower texts exist, the "Unten" band appears exactly once and as the last band
        // shown.
        EXPECT_EQ(gezeigt.last() == "Unten", !f.unten.isEmpty());
        EXPECT_EQ(gezeigt.count("Unten"), f.unten.isEmpty() ? 0 : 1);
    }
}

TEST_F(SupervisionPlan, TheSettingsDialogRewritesItsSectionWithTheNoticeTexts) {
    TMemIniFile ini;
    ini.WriteString(drucklisten::kAufsichtSektion, QStringLiteral("Veraltet"), QStringLiteral("x"));
    ini.WriteString(QStringLiteral("Andere"), QStringLiteral("Bleibt"), QStringLiteral("y"));
    drucklisten::TMitteilungstexte texte;
    texte.Oben[0] = QStringLiteral("Bitte pünktlich");
    texte.Unten[9] = QStringLiteral("Ende");
    // Writing replaces the whole section. The stale key must be gone and the other section must
    // stay.
    drucklisten::AufsichtMitteilungenSchreiben(ini, texte);
    EXPECT_EQ(ini.ReadString(drucklisten::kAufsichtSektion, QStringLiteral("Veraltet"), QStringLiteral("<fehlt>")),
              QStringLiteral("<fehlt>"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Andere"), QStringLiteral("Bleibt"), QString()), QStringLiteral("y"));
    // One value is written for every upper and lower line, empty ones included. Reading the
    // section back then restores both arrays unchanged.
    EXPECT_EQ(ini.ReadSectionValues(drucklisten::kAufsichtSektion).size(), 2 * drucklisten::TMitteilungstexte::kZeilen);
    drucklisten::TMitteilungstexte gelesen;
    drucklisten::MitteilungenLesen(ini, drucklisten::kAufsichtSektion, gelesen);
    EXPECT_EQ(gelesen.Oben, texte.Oben);
    EXPECT_EQ(gelesen.Unten, texte.Unten);
}

} // namespace
