// The overview matrix of the oral plan: its settings file, the objects made on the
// two bands, the spread of the bars over pages, the head colours and the cells.
#include "tests/printlists/exam_plan_lists_fixture.h"

#include "foundation/files/file_ini.h"
#include "printlists/report/builder.h"

namespace {

class ExamPlanOverview : public ExamPlanListsTest {
protected:
    // Bars 1..n on Monday 4 May 2026, each with slot 1 at 08:00 for "Muster, Max".
    void leisten(int n) {
        planung(n);
        for (int l = 1; l <= n; ++l) {
            leiste(l, QDate(2026, 5, 4), "R1", "V1");
            pruefung(l, 1, 8, 0, "Muster, Max", "Ma");
        }
    }
    // The captions of bars 1 to PpAnzLeisten, in order, so a print covers every planned bar.
    QStringList alle() const {
        QStringList texte;
        for (int l = 1; l <= Planung->PpAnzLeisten; ++l)
            texte << LeisteText(l);
        return texte;
    }
    // The template is reloaded on every call, but druck is a member, so settings made earlier in a
    // test still apply.
    void drucken(const QStringList& aGewaehlt) {
        m_bericht = vorlage(drucklisten::kGesamtVorlage);
        druck.Gewaehlt = aGewaehlt;
        druck.BerichtEinrichten(*m_bericht);
        m_bericht->prepare();
    }
    std::vector<GezeigtesBand> koepfe() const { return baender(m_bericht->prepared(), "MasterDataKopf"); }
    std::vector<GezeigtesBand> bloecke() const { return baender(m_bericht->prepared(), "MasterDataTabelle"); }
    // Converts a row height to report units at 3.775 per unit, e.g. HoeheZeile 5 gives 18.875.
    static double h(const drucklisten::TGesamtEinstellungen& e) { return e.HoeheZeile * 3.775; }

    drucklisten::TGesamtuebersichtDruck druck;
    std::unique_ptr<report::Report> m_bericht;
};

TEST_F(ExamPlanOverview, ANewFileGivesTheDefaultsAndWritingStoresThirteenKeys) {
    const QString datei = folder->root() + "/Jahrgang.ini";
    EXPECT_EQ(drucklisten::GesamtEinstellungenLesen(datei), drucklisten::TGesamtEinstellungen{});
    drucklisten::TGesamtEinstellungen e;
    e.FachStattKurs = true;
    e.Seitenzahlen = false;
    e.Ausrichtung = 0;
    e.Format = 1;
    e.SpaltenProSeite = 7;
    e.BreiteKopfspalte = 30;
    e.BreiteLeistenspalte = 40;
    e.HoeheZeile = 6;
    e.Schriftgroesse = 11;
    e.FarbeKopf1 = 0x112233;
    e.FarbeKopf2 = 0x445566;
    e.FarbeZeilePruefung = 0x778899;
    e.TextFarbeZeileSchueler = 0x0000FF;
    // A stray key is written first. The expected key list shows that writing replaces the section,
    // leaving exactly the thirteen keys in this order.
    TIniFile(datei).WriteString(drucklisten::kGesamtSektion, "Fremd", "weg");
    drucklisten::GesamtEinstellungenSchreiben(datei, e);
    EXPECT_EQ(drucklisten::GesamtEinstellungenLesen(datei), e);
    EXPECT_EQ(TIniFile(datei).ReadSection(drucklisten::kGesamtSektion),
              (QStringList{"FachStattKurs", "Seitenzahlen", "Ausrichtung", "Format", "SpaltenProSeite",
                           "BreiteKopfspalte", "BreiteLeistenspalte", "HoeheZeile", "Schriftgroesse", "FarbeKopf1",
                           "FarbeKopf2", "FarbeZeilePruefung", "TextFarbeZeileSchueler"}));
}

TEST_F(ExamPlanOverview, EditedValuesAreClampedToWhatTheDialogAllows) {
    const struct {
        const char* schluessel;
        const char* wert;
        // A pointer to an int member lets one table check different fields through .* with a
        // single loop.
        int drucklisten::TGesamtEinstellungen::*feld;
        int erwartet;
    } faelle[] = {
        {"SpaltenProSeite", "0", &drucklisten::TGesamtEinstellungen::SpaltenProSeite, 1},
        {"SpaltenProSeite", "31", &drucklisten::TGesamtEinstellungen::SpaltenProSeite, 30},
        {"SpaltenProSeite", "30", &drucklisten::TGesamtEinstellungen::SpaltenProSeite, 30},
        {"Schriftgroesse", "-4", &drucklisten::TGesamtEinstellungen::Schriftgroesse, 1},
        {"Schriftgroesse", "99", &drucklisten::TGesamtEinstellungen::Schriftgroesse, 30},
        {"HoeheZeile", "0", &drucklisten::TGesamtEinstellungen::HoeheZeile, 1},
        {"BreiteKopfspalte", "-1", &drucklisten::TGesamtEinstellungen::BreiteKopfspalte, 1},
        {"BreiteLeistenspalte", "0", &drucklisten::TGesamtEinstellungen::BreiteLeistenspalte, 1},
        {"BreiteLeistenspalte", "80", &drucklisten::TGesamtEinstellungen::BreiteLeistenspalte, 80},
    };
    const QString datei = folder->root() + "/Jahrgang.ini";
    for (const auto& f : faelle) {
        TIniFile ini(datei);
        // The section is erased on each pass so only the one key is set and every other field
        // reads as its default.
        ini.EraseSection(drucklisten::kGesamtSektion);
        ini.WriteString(drucklisten::kGesamtSektion, f.schluessel, f.wert);
        EXPECT_EQ(drucklisten::GesamtEinstellungenLesen(datei).*f.feld, f.erwartet) << f.schluessel << "=" << f.wert;
    }
}

TEST_F(ExamPlanOverview, TheMatrixObjectsStandWhereTheSizesPutThem) {
    leisten(1);
    druck.Einstellungen.BreiteKopfspalte = 20;
    druck.Einstellungen.BreiteLeistenspalte = 25;
    druck.Einstellungen.HoeheZeile = 5;
    druck.Einstellungen.SpaltenProSeite = 4;
    drucken(alle());
    // The left margin is 18.875 and the sizes use 3.775 per unit: hh = 18.875, k = 75.5, c =
    // 94.375, and the first bar column starts at x0 = 94.375. The head band has four rows (bar,
    // date, room, preparation room) and the table band has three (exam, examinee, board). For
    // example, MemoKopfVRaum3 sits at x0 + 2c = 283.125, top 3hh = 56.625.
    const double hh = 5 * 3.775, k = 20 * 3.775, c = 25 * 3.775, x0 = 18.875 + k;
    EXPECT_DOUBLE_EQ(m_bericht->findBand("MasterDataKopf")->height, 4 * hh);
    EXPECT_DOUBLE_EQ(m_bericht->findBand("MasterDataTabelle")->height, 3 * hh);
    const struct {
        const char* name;
        double links, oben, breite;
    } faelle[] = {
        {"MemoKopfText1", 18.875, 0, k},        {"MemoKopfText4", 18.875, 3 * hh, k},
        {"MemoKopfLeiste1", x0, 0, c},          {"MemoKopfVRaum3", x0 + 2 * c, 3 * hh, c},
        {"MemoKopfDatum4", x0 + 3 * c, hh, c},  {"MemoPruefung2", x0 + c, 0, c},
        {"MemoLeiste2", x0 + c, hh, c},         {"MemoAusschuss4", x0 + 3 * c, 2 * hh, c},
        {"MemoDetailText3", 18.875, 2 * hh, k},
    };
    for (const auto& f : faelle) {
        const report::ReportObject* o = m_bericht->findObject(f.name);
        ASSERT_NE(o, nullptr) << f.name;
        EXPECT_DOUBLE_EQ(o->left, f.links) << f.name;
        EXPECT_DOUBLE_EQ(o->top, f.oben) << f.name;
        EXPECT_DOUBLE_EQ(o->width, f.breite) << f.name;
        EXPECT_DOUBLE_EQ(o->height, hh) << f.name;
        // Schriftgroesse is not set here, and every matrix memo carries size 8.
        EXPECT_EQ(m_bericht->findMemo(f.name)->style().font.size, 8) << f.name;
    }
    EXPECT_EQ(m_bericht->findMemo("MemoKopfText2")->text(), "Datum");
    EXPECT_EQ(m_bericht->findMemo("MemoKopfText4")->text(), "V.-Raum");
    EXPECT_EQ(m_bericht->findMemo("MemoPruefung1")->style().fillColor, 0xFFFFD2);
    EXPECT_EQ(m_bericht->findMemo("MemoLeiste1")->style().textColor, 0xFF0000);
}

// With the default sizes (head column 20, bar column 25, ten columns per page), bars 1–10 fill
// page 1 and bars 11–12 start page 2 at column 1.
TEST_F(ExamPlanOverview, TwelveBarsAtTenAPageGiveTenColumnsAndThenTwo) {
    leisten(12);
    drucken(alle());
    ASSERT_EQ(m_bericht->prepared().pageCount(), 2);
    const auto k = koepfe();
    ASSERT_EQ(k.size(), 2u);
    const double kk = 20 * 3.775, c = 25 * 3.775;
    const struct {
        int seite, spalten;
        const char* erste;
    } faelle[] = {{0, 10, "Leiste 1"}, {1, 2, "Leiste 11"}};
    for (const auto& f : faelle) {
        const GezeigtesBand& b = k[size_t(f.seite)];
        EXPECT_EQ(b.seite, f.seite);
        EXPECT_EQ(b["MemoKopfLeiste1"], f.erste);
        // Columns 1 to 10 are checked on both pages, so columns beyond the page's count must be
        // absent, not just empty.
        for (int i = 1; i <= 10; ++i) {
            const bool da = i <= f.spalten;
            for (const char* stamm : {"MemoKopfLeiste", "MemoKopfVRaum", "LinieKopfSpalte"})
                EXPECT_EQ(b.hat(stamm + QString::number(i)), da) << stamm << i << " page " << f.seite;
        }
        // The head line spans the head column plus the shown columns: on page 2 that is 75.5 + 2 ·
        // 94.375 = 264.25.
        EXPECT_DOUBLE_EQ(b.objekt["LinieKopfWaagerecht1"]->width, kk + f.spalten * c);
    }
    // Columns are numbered per page, so on page 2 column 2 is bar 12 and MemoLeiste2 holds its
    // examinee.
    for (const GezeigtesBand& b : bloecke()) {
        if (b.seite == 1) {
            EXPECT_EQ(b["MemoLeiste2"], "Muster, Max");
            EXPECT_FALSE(b.hat("MemoLeiste3"));
            EXPECT_DOUBLE_EQ(b.objekt["LinieTabelleWaagerecht0"]->width, kk + 2 * c);
        }
    }
}

// The head fill alternates between 0xC0C0C0 and 0xE8E8E8 only when the day changes. A page break
// neither resets nor switches it, as the two-columns-per-page case shows.
TEST_F(ExamPlanOverview, TheHeadColourSwitchesWhereTheDayChangesAndCarriesOverPages) {
    const QDate mo(2026, 5, 4), di(2026, 5, 5);
    const struct {
        int spaltenProSeite;
        std::vector<QDate> tage;
        std::vector<TColor> farben; // the head colour of each column in order
    } faelle[] = {
        {10, {mo, mo, di}, {0xC0C0C0, 0xC0C0C0, 0xE8E8E8}},
        // Tuesday continues on page 2 without a switch.
        {2, {mo, di, di}, {0xC0C0C0, 0xE8E8E8, 0xE8E8E8}},
        {1, {mo, mo, di}, {0xC0C0C0, 0xC0C0C0, 0xE8E8E8}},
    };
    for (const auto& f : faelle) {
        PlanungSpeicherFreigeben();
        planung(int(f.tage.size()));
        for (int l = 1; l <= int(f.tage.size()); ++l) {
            leiste(l, f.tage[size_t(l - 1)]);
            pruefung(l, 1, 8, 0);
        }
        druck.Einstellungen.SpaltenProSeite = f.spaltenProSeite;
        drucken(alle());
        std::vector<TColor> farben;
        for (const GezeigtesBand& b : koepfe()) {
            // The inner loop stops at a page's first missing column, so a partly filled last page
            // adds only the colours of the columns it shows.
            for (int i = 1; i <= f.spaltenProSeite && b.hat("MemoKopfLeiste" + QString::number(i)); ++i) {
                const auto* m = report::alsMemo(b.objekt["MemoKopfDatum" + QString::number(i)]);
                farben.push_back(m->style().fillColor);
            }
        }
        EXPECT_EQ(farben, f.farben) << f.spaltenProSeite;
    }
}

TEST_F(ExamPlanOverview, TheCellsShowStartSubjectGroupExamineeAndBoard) {
    planung(1);
    leiste(1, QDate(2026, 5, 4), "204", "V12");
    // The group prints as "PG" followed by its value. Board members are joined with commas and the
    // empty third position is skipped, giving "LEI,PRU,BEI".
    pruefung(1, 1, 8, 30, "Muster, Max", "Ma", "2", {"LEI", "PRU", "", "BEI"});
    // A negative hour stores no start: the exam cell stays empty, but the examinee and board still
    // print.
    pruefung(1, 2, -1, 0, "Beispiel, Berta", "De", "", {"AAA", "BBB"});
    pruefung(1, 3, 0, 0, "Clever, Carl", "En");
    pruefung(1, 4, 9, 15, "", "", "");
    pruefung(1, 5, 9, 45, "Dorn, Dora", "", "7");
    // "Angabe Fach statt Kurs" is kept but changes no cell.
    for (bool fachStattKurs : {false, true}) {
        SCOPED_TRACE(fachStattKurs);
        druck.Einstellungen.FachStattKurs = fachStattKurs;
        drucken(alle());
        const auto k = koepfe();
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0]["MemoKopfLeiste1"], "Leiste 1");
        EXPECT_EQ(k[0]["MemoKopfDatum1"], "Mo, 04.05.");
        EXPECT_EQ(k[0]["MemoKopfRaum1"], "204");
        EXPECT_EQ(k[0]["MemoKopfVRaum1"], "V12");
        const auto b = bloecke();
        const struct {
            const char* pruefung;
            const char* schueler;
            const char* ausschuss;
        } erwartet[] = {
            {"08:30 Ma PG2", "Muster, Max", "LEI,PRU,BEI"},
            {"", "Beispiel, Berta", "AAA,BBB"}, // no start
            {"", "Clever, Carl", ""},           // a start at 00:00
            {"09:15", "", ""},
            {"09:45 PG7", "Dorn, Dora", ""},
        };
        // Five blocks, one per slot 1 to 5, including slot 4, which has a start but no examinee.
        ASSERT_EQ(b.size(), std::size(erwartet));
        for (size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i]["MemoPruefung1"], erwartet[i].pruefung) << i;
            EXPECT_EQ(b[i]["MemoLeiste1"], erwartet[i].schueler) << i;
            EXPECT_EQ(b[i]["MemoAusschuss1"], erwartet[i].ausschuss) << i;
            EXPECT_EQ(b[i]["MemoDetailText1"], "Prüfung " + QString::number(i + 1));
            EXPECT_EQ(b[i]["MemoDetailText2"], "Schüler/-in");
            // BegriffKurz is the term that KommissionBegriffeSetzen(13) set up in SetUp.
            EXPECT_EQ(b[i]["MemoDetailText3"], BegriffKurz);
        }
    }
}

// Only bars 1 and 2 are chosen. Their planned slots are 5, 3 and 12, so the rows run from slot 3
// to slot 12 (ten blocks), and bar 3's slots 1 and 20 are ignored.
TEST_F(ExamPlanOverview, RowsRunFromTheFirstToTheLastPlannedSlotOfAllChosenBars) {
    planung(3);
    for (int l = 1; l <= 3; ++l)
        leiste(l, QDate(2026, 5, 4));
    pruefung(1, 5, 8, 0);
    pruefung(2, 3, 8, 0);
    pruefung(2, 12, 11, 0);
    pruefung(3, 1, 8, 0); // bar 3 is not chosen
    pruefung(3, 20, 8, 0);
    // "unbekannt" matches no bar caption and yields no column; bar 2 stays in column 2.
    drucken({LeisteText(1), "unbekannt", LeisteText(2)});
    QStringList koepfe;
    for (const GezeigtesBand& b : bloecke())
        koepfe << b["MemoDetailText1"];
    QStringList erwartet;
    for (int s = 3; s <= 12; ++s)
        erwartet << "Prüfung " + QString::number(s);
    EXPECT_EQ(koepfe, erwartet);
    // The unknown caption is skipped: two columns, in the order chosen. The ten
    // blocks go on over a page, which starts with the same heads.
    const auto k = this->koepfe();
    // Each page repeats the head band, so there is one head per page in page order.
    ASSERT_EQ(k.size(), size_t(m_bericht->prepared().pageCount()));
    ASSERT_GE(k.size(), 2u);
    for (size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(k[i].seite, int(i));
        EXPECT_EQ(k[i]["MemoKopfLeiste2"], "Leiste 2");
        EXPECT_FALSE(k[i].hat("MemoKopfLeiste3"));
    }
    // On its page, each block's examinee cell lies below the head's preparation-room row.
    for (const GezeigtesBand& b : bloecke())
        EXPECT_GT(b.objekt["MemoLeiste1"]->top, k[size_t(b.seite)].objekt["MemoKopfVRaum1"]->top);

    // No start in any chosen bar: only the heads.
    PlanungSpeicherFreigeben();
    leisten(1);
    // Clearing the only start leaves no planned slot, so only the head band is printed.
    Platz(1, 1).Beginn = 0;
    drucken(alle());
    EXPECT_EQ(this->koepfe().size(), 1u);
    EXPECT_TRUE(bloecke().empty());
}

// Format 1 gives A3 and format 0 gives A4; format 2 also prints on A4. Ausrichtung 0 is portrait
// and 1 is landscape.
TEST_F(ExamPlanOverview, PaperOrientationAndPageNumbersFollowTheSettings) {
    const struct {
        int format, ausrichtung;
        bool seitenzahlen;
        report::Paper papier;
        report::Orientation lage;
    } faelle[] = {
        {1, 0, true, report::Paper::A3, report::Orientation::Portrait},
        {0, 1, false, report::Paper::A4, report::Orientation::Landscape},
        {2, 1, true, report::Paper::A4, report::Orientation::Landscape},
    };
    for (const auto& f : faelle) {
        PlanungSpeicherFreigeben();
        leisten(1);
        druck.Einstellungen.Format = f.format;
        druck.Einstellungen.Ausrichtung = f.ausrichtung;
        druck.Einstellungen.Seitenzahlen = f.seitenzahlen;
        drucken(alle());
        const report::Page& seite = *m_bericht->pages[0];
        EXPECT_EQ(seite.paper, f.papier) << f.format;
        EXPECT_EQ(seite.orientation, f.lage) << f.ausrichtung;
        const QSizeF groesse = m_bericht->prepared().pages[0].size;
        // The prepared page size must match the orientation: width below height exactly for
        // portrait.
        EXPECT_EQ(groesse.width() < groesse.height(), f.lage == report::Orientation::Portrait);
        // The page footer band appears only when page numbers are on.
        EXPECT_EQ(baender(m_bericht->prepared(), "PageFooter1").size(), f.seitenzahlen ? 1u : 0u);
    }
}

} // namespace
