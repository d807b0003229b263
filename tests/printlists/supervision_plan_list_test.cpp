// The supervision plan: the records chosen, grouped under a head per day and room,
// rows only for ranges with teachers, and the notice texts around them.
#include "tests/printlists/exam_plan_lists_fixture.h"

#include "foundation/files/mem_ini.h"
#include "printlists/supervision_plan_list.h"

namespace {

class SupervisionPlan : public ExamPlanListsTest {
protected:
    void SetUp() override {
        ExamPlanListsTest::SetUp();
        planung(0);
    }
    void drucken(const QStringList& aGewaehlt) {
        m_bericht = vorlage(drucklisten::kAufsichtVorlage);
        druck.Gewaehlt = aGewaehlt;
        druck.BerichtEinrichten(*m_bericht);
        m_bericht->prepare();
    }
    // The shown bands in order: "Kopf day room", "Zeile von-bis a1 a2 r", "Unten".
    QStringList folge() const {
        QStringList f;
        for (int s = 0; s < m_bericht->prepared().pageCount(); ++s) {
            const report::PreparedPage& seite = m_bericht->prepared().pages[size_t(s)];
            for (const report::PlacedBand& b : seite.bands) {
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

    drucklisten::TAufsichtDruck druck;
    std::unique_ptr<report::Report> m_bericht;
};

TEST_F(SupervisionPlan, CaptionsNameTheRecordsPositionDayAndRoom) {
    aufsicht(QDate(2026, 5, 4), "V1", 8, 10, {"AAA"});
    aufsicht(QDate(2026, 5, 5), "V2", 10, 12, {"BBB"});
    EXPECT_EQ(drucklisten::AufsichtAuswahlTexte(),
              (QStringList{"1. Mo, 04.05.2026 Raum V1", "2. Di, 05.05.2026 Raum V2"}));
    EXPECT_EQ(drucklisten::AufsichtTitel(), "Prüfungsplan Aufsichten (mündliche Prüfung 2026)");
}

TEST_F(SupervisionPlan, RecordsGroupUnderOneHeadPerDayAndRoom) {
    const QDate mo(2026, 5, 4), di(2026, 5, 5);
    aufsicht(mo, "V1", 8, 10, {"AAA", "BBB", "CCC"});
    aufsicht(mo, "V1", 10, 12, {"DDD", "", "EEE"});
    aufsicht(di, "V1", 8, 10, {"FFF"});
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
    drucken({drucklisten::AufsichtAuswahlTexte()[1]});
    EXPECT_EQ(folge(), (QStringList{"Kopf Mo, 04.05. Vorbereitungsraum: V1", "Zeile 10:00-12:00 BBB  "}));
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
        druck.Texte = {};
        for (int i = 0; i < f.oben.size(); ++i)
            druck.Texte.Oben[size_t(i)] = f.oben[i];
        for (int i = 0; i < f.unten.size(); ++i)
            druck.Texte.Unten[size_t(i) + 2] = f.unten[i]; // empty lines are dropped
        drucken(drucklisten::AufsichtAuswahlTexte());
        const report::Band* kind = m_bericht->findBand("ChildMitteilung");
        EXPECT_EQ(kind->height > 0 && m_bericht->findMemo("MemoMitteilungOben")->visible, f.kindDa);
        const report::Band* fuss = m_bericht->findBand("ColumnFooter1");
        EXPECT_EQ(fuss->visible, f.fussHoehe > 0);
        if (f.fussHoehe > 0) {
            EXPECT_DOUBLE_EQ(fuss->height, f.fussHoehe);
            EXPECT_EQ(m_bericht->findMemo("MemoMitteilungUnten")->lines(), f.unten);
        }
        const QStringList gezeigt = folge();
        ASSERT_FALSE(gezeigt.isEmpty());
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
    drucklisten::AufsichtMitteilungenSchreiben(ini, texte);
    EXPECT_EQ(ini.ReadString(drucklisten::kAufsichtSektion, QStringLiteral("Veraltet"), QStringLiteral("<fehlt>")),
              QStringLiteral("<fehlt>"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Andere"), QStringLiteral("Bleibt"), QString()), QStringLiteral("y"));
    EXPECT_EQ(ini.ReadSectionValues(drucklisten::kAufsichtSektion).size(), 2 * drucklisten::TMitteilungstexte::kZeilen);
    drucklisten::TMitteilungstexte gelesen;
    drucklisten::MitteilungenLesen(ini, drucklisten::kAufsichtSektion, gelesen);
    EXPECT_EQ(gelesen.Oben, texte.Oben);
    EXPECT_EQ(gelesen.Unten, texte.Unten);
}

} // namespace
