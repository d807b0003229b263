// The plan bar by bar in its two variants: settings and defaults, the rows from the
// first to the last planned slot, the preparation start, the examinee's columns and
// the chair column's head by federal state.
#include "tests/printlists/exam_plan_lists_fixture.h"

namespace {

// SetUp plans one bar on Monday 4 May in room 204 with preparation room V12 and 20 minutes of
// preparation. It lists two examinees and three teachers, and LEI, PRU and PRO resolve to their
// long names.
class ExamPlanVariants : public ExamPlanListsTest {
protected:
    void SetUp() override {
        ExamPlanListsTest::SetUp();
        planung(1);
        leiste(1, QDate(2026, 5, 4), "204", "V12", 20);
        pruefling("Muster", "Max", "10a");
        pruefling("Beispiel", "Berta", "10b");
        lehrer("LEI", "Frau Leiter");
        lehrer("PRU", "Herr Prüfer");
        lehrer("PRO", "Frau Protokoll");
    }
    // druck is reset on every call so nothing carries over between variants. Only bar 1 is chosen.
    void drucken(int aVariante, bool aBuendig = false, int aBundesland = 13) {
        m_bericht = vorlage(drucklisten::PlanVarianteVorlage(aVariante));
        druck = drucklisten::TPlanVarianteDruck{};
        druck.Variante = aVariante;
        druck.Einstellungen.ZeilenBuendig = aBuendig;
        druck.Bundesland = aBundesland;
        druck.Gewaehlt = QStringList{LeisteText(1)};
        druck.BerichtEinrichten(*m_bericht);
        m_bericht->prepare();
    }
    std::vector<GezeigtesBand> zeilen() const { return baender(m_bericht->prepared(), "MasterDataTabelle"); }

    drucklisten::TPlanVarianteDruck druck;
    std::unique_ptr<report::Report> m_bericht;
};

TEST_F(ExamPlanVariants, DefaultsAndTheStoredSettings) {
    const drucklisten::TPlanVarianteEinstellungen v1 = drucklisten::PlanVarianteVorgabe(drucklisten::PlanVariante1);
    const drucklisten::TPlanVarianteEinstellungen v2 = drucklisten::PlanVarianteVorgabe(drucklisten::PlanVariante2);
    EXPECT_EQ(v1.TextTitel, "Prüfungen der Sekundarstufe 1 - 2026 - mündliche Prüfung");
    EXPECT_TRUE(v2.TextTitel.isEmpty());
    EXPECT_TRUE(drucklisten::MitteilungZeilen(v1.Texte.Oben).isEmpty());
    EXPECT_EQ(drucklisten::MitteilungZeilen(v2.Texte.Oben),
              (QStringList{"Bestätigung der Themenübergabe und Erklärung, dass der Schüler gesundheitlich in der "
                           "Lage ist,",
                           "die mündliche Prüfung abzulegen."}));
    const QStringList unten{"Um einen reibungslosen Prüfungsablauf zu gewährleisten, sollte jeder Schüler etwa 10 "
                            "Minuten vor ",
                            "dem angegebenen Vorbereitungstermin erscheinen."};
    EXPECT_EQ(drucklisten::MitteilungZeilen(v1.Texte.Unten), unten);
    EXPECT_EQ(drucklisten::MitteilungZeilen(v2.Texte.Unten), unten);
    // The year of the moment the defaults are set.
    uhr.time = QDateTime(QDate(2031, 1, 2), QTime(8, 0));
    // The year in the default title comes from the clock when the defaults are built, so moving
    // the clock to 2031 changes both titles.
    EXPECT_EQ(drucklisten::PlanVarianteLesen(*m_ini, drucklisten::PlanVariante1).TextTitel,
              "Prüfungen der Sekundarstufe 1 - 2031 - mündliche Prüfung");
    EXPECT_EQ(drucklisten::PlanVarianteTitel(drucklisten::PlanVariante2, v2), "Prüfungsplan (mündliche Prüfung 2031)");

    // Variant 1 stores 22 keys and variant 2 stores 21. The stray "Alt" key is not counted, so
    // writing replaces the section.
    const struct {
        int variante;
        const char* sektion;
        int schluessel;
    } faelle[] = {{drucklisten::PlanVariante1, "DruckPruefungsplan", 22},
                  {drucklisten::PlanVariante2, "DruckPruefungsplanV2", 21}};
    for (const auto& f : faelle) {
        m_ini->WriteString(f.sektion, "Alt", "weg");
        drucklisten::TPlanVarianteEinstellungen w;
        w.ZeilenBuendig = true;
        // The title is 311 characters long: variant 1 reads back only its first 200, and variant 2
        // reads back none.
        w.TextTitel = "Mein Titel " + QString(300, 'x');
        w.Texte.Oben[3] = "oben";
        drucklisten::PlanVarianteSchreiben(*m_ini, f.variante, w);
        EXPECT_EQ(m_ini->ReadSection(f.sektion).size(), f.schluessel) << f.sektion;
        const drucklisten::TPlanVarianteEinstellungen gelesen = drucklisten::PlanVarianteLesen(*m_ini, f.variante);
        EXPECT_TRUE(gelesen.ZeilenBuendig);
        EXPECT_EQ(gelesen.TextTitel.size(), f.variante == 1 ? 200 : 0);
        EXPECT_EQ(drucklisten::MitteilungZeilen(gelesen.Texte.Oben), QStringList{"oben"});
        EXPECT_TRUE(drucklisten::MitteilungZeilen(gelesen.Texte.Unten).isEmpty()) << "stored empty lines stay empty";
    }
}

TEST_F(ExamPlanVariants, ThePreparationStartsTheSlotsOrTheBarsMinutesEarlier) {
    const struct {
        int eigene;
        const char* vorbereitung;
    } faelle[] = {{0, "09:40"}, {30, "09:30"}, {-5, "09:40"}};
    for (const auto& f : faelle) {
        // The slot's own preparation time is used only when positive. Otherwise the bar's 20
        // minutes apply: 10:00 − 20 = 09:40 for 0 and −5, and 10:00 − 30 = 09:30.
        pruefung(1, 1, 10, 0, "Muster, Max", "Ma").DauerV = f.eigene;
        drucken(drucklisten::PlanVariante2);
        const auto z = zeilen();
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0]["MemoVorbereitung"], f.vorbereitung) << f.eigene;
        EXPECT_EQ(z[0]["MemoPruefung"], "10:00");
    }
}

// Rows run over slots 2 to 5. Without flush, the gap gives an empty row and the examinee missing
// from the list gives a row with only the time. With ZeilenBuendig, both rows are dropped.
TEST_F(ExamPlanVariants, GapsAndDeletedExamineesPrintTimesOnlyOrNothingWhenFlush) {
    pruefung(1, 2, 8, 0, "Muster, Max", "Ma");
    pruefung(1, 3, -1, 0);                           // a gap
    pruefung(1, 4, 8, 40, "Gelöscht, Gustav", "De"); // no longer a student
    pruefung(1, 5, 9, 0, "Beispiel, Berta", "En");
    const struct {
        int variante;
        bool buendig;
        QStringList schueler;
        QStringList pruefung;
    } faelle[] = {
        {1, false, {"Muster, Max", "", "", "Beispiel, Berta"}, {"08:00", "", "08:40", "09:00"}},
        {2, false, {"Muster, Max", "", "", "Beispiel, Berta"}, {"08:00", "", "08:40", "09:00"}},
        {1, true, {"Muster, Max", "Beispiel, Berta"}, {"08:00", "09:00"}},
    };
    for (const auto& f : faelle) {
        drucken(f.variante, f.buendig);
        QStringList schueler, pruefung;
        for (const GezeigtesBand& b : zeilen()) {
            schueler << b["MemoSchueler"];
            pruefung << b["MemoPruefung"];
            // A row without an examinee must also leave the subject and examiner empty.
            if (b["MemoSchueler"].isEmpty()) {
                EXPECT_TRUE(b["MemoFach"].isEmpty() && b["MemoPruefer"].isEmpty());
            }
        }
        EXPECT_EQ(schueler, f.schueler) << f.variante << f.buendig;
        EXPECT_EQ(pruefung, f.pruefung) << f.variante << f.buendig;
    }
}

// Listener codes map as 1 → "ja", −1 → "nein", 2 → "vorhanden", and any other value prints
// nothing. The subject is joined with the examinee's class, and XYZ is not in the teacher copy, so
// the recorder stays empty.
TEST_F(ExamPlanVariants, TheExamineesRowNamesClassBoardAndListeners) {
    const struct {
        int zuhoerer;
        const char* text;
    } faelle[] = {{1, "ja"}, {-1, "nein"}, {2, "vorhanden"}, {0, ""}, {3, ""}};
    for (const auto& f : faelle) {
        pruefung(1, 1, 8, 0, "Muster, Max", "Ma", "", {"LEI", "PRU", "XYZ"}).Zuhoerer = f.zuhoerer;
        drucken(drucklisten::PlanVariante1);
        auto z = zeilen();
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0]["MemoZuhoerer"], f.text) << f.zuhoerer;
        EXPECT_EQ(z[0]["MemoFach"], "Ma-10a");
        EXPECT_EQ(z[0]["MemoLeiter"], "Frau Leiter");
        EXPECT_EQ(z[0]["MemoPruefer"], "Herr Prüfer");
        EXPECT_EQ(z[0]["MemoProtokollant"], ""); // no such teacher
        drucken(drucklisten::PlanVariante2);
        z = zeilen();
        EXPECT_EQ(z[0]["MemoPruefer"], "Herr Prüfer");
        // Variant 2 has no chair column at all.
        EXPECT_FALSE(z[0].hat("MemoLeiter"));
    }
    // The last print in the loop was variant 2, so these head texts come from its day and room
    // line.
    const auto koepfe = baender(m_bericht->prepared(), "MasterDataRaum");
    ASSERT_EQ(koepfe.size(), 1u);
    EXPECT_EQ(koepfe[0]["MemoKopfDatum"], "Mo, 04.05.");
    EXPECT_EQ(koepfe[0]["MemoKopfRaum"], "Prüfungsraum: 204");
    EXPECT_EQ(koepfe[0]["MemoKopfVRaum"], "Vorbereitungsraum: V12");
}

// Only variant 1's chair head changes: states 16 and 13 print "Vorsitz", 9 prints "FPL", and 5
// keeps the template's text. Variant 2's examiner head stays as in its template for every state.
TEST_F(ExamPlanVariants, TheChairColumnHeadFollowsTheFederalStateInVariantOneOnly) {
    pruefung(1, 1, 8, 0, "Muster, Max", "Ma");
    const QString v1Vorlage = vorlage(drucklisten::PlanVarianteVorlage(1))->findMemo("MemoKopfLeiter")->text();
    const QString v2Pruefer = vorlage(drucklisten::PlanVarianteVorlage(2))->findMemo("MemoKopfPruefer")->text();
    const struct {
        int land;
        QString leiter;
    } faelle[] = {{16, "Vorsitz"}, {13, "Vorsitz"}, {9, "FPL"}, {5, v1Vorlage}};
    for (const auto& f : faelle) {
        drucken(drucklisten::PlanVariante1, false, f.land);
        EXPECT_EQ(baender(m_bericht->prepared(), "MasterDataRaum")[0]["MemoKopfLeiter"], f.leiter) << f.land;
        drucken(drucklisten::PlanVariante2, false, f.land);
        EXPECT_EQ(baender(m_bericht->prepared(), "MasterDataRaum")[0]["MemoKopfPruefer"], v2Pruefer) << f.land;
        EXPECT_EQ(m_bericht->findMemo("MemoKopfLeiter"), nullptr);
    }
}

} // namespace

namespace {

class ExamPlanVariantsHeader : public ExamPlanListsTest {};

// A lent, created planning supplies its grade level, even 0, which prints nothing. Otherwise the
// year group's Jahrgang is used, and 0 there also prints nothing.
TEST_F(ExamPlanVariantsHeader, TheGradeLevelIsThePlanningsWhenLentAndNeverZero) {
    const struct {
        bool angelegt;
        bool geliehen;
        int klassenstufe;
        int jahrgang;
        const char* erwartet;
    } faelle[] = {
        {true, true, 9, 10, "Jahrgangsstufe 9"},
        {true, false, 9, 10, "Jahrgangsstufe 10"},
        {false, false, 0, 10, "Jahrgangsstufe 10"},
        {false, false, 0, 0, ""},
        {true, true, 0, 10, ""},
    };
    for (const auto& f : faelle) {
        PlanungSpeicherFreigeben();
        if (f.angelegt) {
            PlanungSpeicherAnlegen();
            Planung->PpKlassenstufe = f.klassenstufe;
        }
        JahrgangEinstellungen.Jahrgang = f.jahrgang;
        auto bericht = vorlage(drucklisten::PlanVarianteVorlage(drucklisten::PlanVariante2));
        // The third argument says whether the planning is lent; the title text is set as given in
        // every case.
        drucklisten::PruefungslisteKopfFuellen(bericht.get(), "Titel", f.geliehen);
        EXPECT_EQ(bericht->findMemo("MemoJahrgang")->text(), f.erwartet) << f.klassenstufe << "/" << f.jahrgang;
        EXPECT_EQ(bericht->findMemo("MemoTitel")->text(), "Titel");
    }
}

} // namespace
