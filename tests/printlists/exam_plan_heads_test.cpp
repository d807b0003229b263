// The exam plan's heads at a page foot: a bar's day and room line with the column
// heads goes with its first row as that row is drawn, grown where its names wrap.
// And a title takes the free room on its line before it wraps.
#include "tests/printlists/exam_plan_lists_fixture.h"

#include "printlists/report/text_layout.h"

namespace {

class KeptPrintVariantHeads : public ExamPlanListsTest {
protected:
    void SetUp() override {
        ExamPlanListsTest::SetUp();
        planung(3);
        for (int l = 1; l <= 3; ++l)
            leiste(l, QDate(2026, 5, 3 + l), "204", "V12", 20);
        pruefling("Muster", "Max", "10a");
        pruefling("Sigmaringen-Wittelsbach", "Anna-Charlotte Friederike Theresia Maximiliane", "10b");
        lehrer("LEI", "Frau Leiter");
    }
    static constexpr const char* kLang = "Sigmaringen-Wittelsbach, Anna-Charlotte Friederike Theresia Maximiliane";
};

// Bar 1 fills a page, bar 2 takes 1 to 30 rows, so that bar 3 starts at every place
// of a page; its first row wraps to three lines.
TEST_F(KeptPrintVariantHeads, AHeadNeverStaysAloneAtAPageFootAboveAGrownRow) {
    for (int s = 1; s <= 30; ++s)
        pruefung(1, s, 8, s, "Muster, Max", "Ma", "", {"LEI"});
    pruefung(3, 1, 8, 0, kLang, "De", "", {"LEI"});
    pruefung(3, 2, 8, 30, "Muster, Max", "En", "", {"LEI"});
    int amFuss = 0; // prints where bar 3 starts a page
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        for (int s = 1; s <= 30; ++s)
            pruefung(2, s, s <= n ? 9 : -1, s, s <= n ? "Muster, Max" : "", "Ma", "", {"LEI"});
        auto bericht = vorlage(drucklisten::PlanVarianteVorlage(drucklisten::PlanVariante1));
        drucklisten::TPlanVarianteDruck druck;
        druck.Variante = drucklisten::PlanVariante1;
        druck.Bundesland = 13;
        druck.Gewaehlt = QStringList{LeisteText(1), LeisteText(2), LeisteText(3)};
        druck.BerichtEinrichten(*bericht);
        const report::Memo* schueler = bericht->findMemo("MemoSchueler");
        ASSERT_EQ(report::MemoZeilenumbruch(*schueler, QString::fromUtf8(kLang)).size(), 3)
            << "the fixture's row wraps to three lines";
        bericht->prepare();
        const report::PreparedReport& p = bericht->prepared();
        for (int s = 0; s < p.pageCount(); ++s) {
            const auto& liste = p.pages[size_t(s)].bands;
            for (size_t i = 0; i < liste.size(); ++i) {
                if (liste[i].name != "MasterDataRaum")
                    continue;
                const bool zeileFolgt = i + 1 < liste.size() && liste[i + 1].name == "MasterDataTabelle";
                EXPECT_TRUE(zeileFolgt) << "page " << s + 1 << " ends with a bar's heads";
            }
        }
        // Bar 3's head and its grown row stand on one page.
        const auto koepfe = baender(p, "MasterDataRaum");
        const auto zeilen = baender(p, "MasterDataTabelle");
        const auto kopf = std::find_if(koepfe.begin(), koepfe.end(),
                                       [](const GezeigtesBand& b) { return b["MemoKopfDatum"] == "Mi, 06.05."; });
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(),
                                        [](const GezeigtesBand& b) { return b["MemoSchueler"] == kLang; });
        ASSERT_NE(kopf, koepfe.end());
        ASSERT_NE(zeile, zeilen.end());
        EXPECT_EQ(kopf->seite, zeile->seite);
        // Where the page had no room for both, both start the next page.
        const auto& seite = p.pages[size_t(kopf->seite)].bands;
        const auto erstes = std::find_if(seite.begin(), seite.end(), [](const report::PlacedBand& b) {
            return b.name == "MasterDataRaum" || b.name == "MasterDataTabelle";
        });
        amFuss += erstes != seite.end() && erstes->name == "MasterDataRaum" && kopf->seite > 0;
    }
    EXPECT_GT(amFuss, 0) << "bar 3 reached a page foot in some print";
}

class KeptPrintTitleRoom : public ExamPlanListsTest {};

// "Prüfungsplan Schülerliste (mündliche Prüfung 2026)" is wider than its box of the
// student list; the line beside it has room up to the school's name.
TEST_F(KeptPrintTitleRoom, ATitleTakesTheRoomOfItsLineBeforeItWraps) {
    const struct {
        const char* vorlage;
        QString titel;
    } faelle[] = {
        {"SePruefungsplanS.fr3", "Prüfungsplan Schülerliste (mündliche Prüfung 2026)"},
        {"SePruefungsplanS.fr3", "Prüfungsplan Schülerliste (mündliche Prüfung 2026) Nachtermine"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        auto bericht = vorlage(QString::fromLatin1(f.vorlage));
        const report::Memo vorher = *bericht->findMemo("MemoTitel");
        drucklisten::PruefungslisteKopfFuellen(bericht.get(), f.titel, false);
        const report::Memo* titel = bericht->findMemo("MemoTitel");
        const report::Memo* schule = bericht->findMemo("MemoSchulname");
        ASSERT_EQ(schule->text(), "Gymnasium am Park");
        EXPECT_GT(report::MemoZeilenBreite(vorher, f.titel), vorher.width) << "wider than the designed box";
        EXPECT_EQ(report::MemoZeilenumbruch(*titel, f.titel), QStringList{f.titel}) << "one line";
        EXPECT_EQ(titel->style().font.size, vorher.style().font.size);
        EXPECT_TRUE(report::MemoTextPasst(*titel, f.titel));
        // Clear of the school's name, whose text stands at the right.
        const double schulText = schule->left + schule->width - report::MemoZeilenBreite(*schule, schule->text());
        EXPECT_LE(titel->left + titel->width, schulText + 0.01);
    }
}

} // namespace
