// The memory of report objects: a list's pages hold tens of thousands of copies of
// the template's memos, lines and shapes, and a first building that took each of
// them from the general heap kept the user waiting for the allocator.
#include "printlists/report/object_blocks.h"
#include "printlists/report/report_objects.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace report;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizer = true;
#else
constexpr bool kSanitizer = false;
#endif

std::unique_ptr<Memo> Vorlage() {
    auto m = std::make_unique<Memo>();
    m->name = QStringLiteral("MemoZeile");
    m->setText(QStringLiteral("Müller, Anna"));
    m->editStyle().font.bold = true;
    m->editStyle().frameSides = FrameAll;
    m->editStyle().hAlign = HAlign::Right;
    m->editStyle().vAlign = VAlign::Bottom;
    m->setRect(QRectF(1, 2, 3, 4));
    return m;
}

TEST(ReportObjectBlocks, CopiesOfAMemoTakeNothingFromTheHeap) {
    if (kSanitizer)
        GTEST_SKIP() << "the sanitizer hands out every object itself";
    const auto vorlage = Vorlage();
    std::vector<std::unique_ptr<ReportObject>> kopien;
    kopien.reserve(20000);
    const size_t vorher = mallinfo2().uordblks;
    for (int i = 0; i < 20000; ++i)
        kopien.push_back(vorlage->clone());
    // 20,000 heap blocks of a memo would be some 3.7 MB.
    EXPECT_LT(mallinfo2().uordblks - vorher, size_t(64 * 1024));
    const auto* letzte = alsMemo(kopien.back().get());
    ASSERT_NE(letzte, nullptr);
    EXPECT_EQ(letzte->text(), QStringLiteral("Müller, Anna"));
    EXPECT_TRUE(letzte->style().font.bold);
    EXPECT_EQ(letzte->style().hAlign, HAlign::Right);
    EXPECT_EQ(letzte->style().vAlign, VAlign::Bottom);
    EXPECT_EQ(letzte->rect(), QRectF(1, 2, 3, 4));
}

TEST(ReportObjectBlocks, AMemoTakesAtMost88Bytes) {
    // Every byte counts tens of thousands of times on a list's pages.
    EXPECT_LE(sizeof(Memo), 88u);
    EXPECT_LE(sizeof(Line), 72u);
    EXPECT_LE(sizeof(Shape), 64u);
}

// Objects hold a reference to their name, kept once while anything holds it.
TEST(ReportObjectBlocks, NamesAreKeptOnceAndCompareAsTheirText) {
    Memo a;
    Memo b;
    EXPECT_TRUE(a.name.isEmpty());
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.name.toString(), QString());
    a.name = QStringLiteral("MemoZeile");
    b.name = QString::fromUtf8("Memo") + QStringLiteral("Zeile");
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(&a.name.toString(), &b.name.toString());
    EXPECT_EQ(a.name, QStringLiteral("MemoZeile"));
    EXPECT_FALSE(a.name == QStringLiteral("memozeile"));
    EXPECT_EQ(a.name.compare(QStringLiteral("memozeile"), Qt::CaseInsensitive), 0);
    b.name = QStringLiteral("MemoZeilen");
    EXPECT_FALSE(a.name == b.name);
    EXPECT_EQ(a.name.toString(), QStringLiteral("MemoZeile"));
    b.name = QString();
    EXPECT_TRUE(b.name.isEmpty());
    const auto kopie = a.clone();
    EXPECT_EQ(&kopie->name.toString(), &a.name.toString());
}

// The copies on a list's pages share their template's look; changing the template
// for the next row must leave the rows shown before as they were.
TEST(ReportObjectBlocks, CopiesShareTheLookUntilOneOfThemChanges) {
    const auto vorlage = Vorlage();
    const auto kopie = vorlage->clone();
    const auto* k = alsMemo(kopie.get());
    EXPECT_EQ(&k->style(), &vorlage->style());

    Memo wiederverwendet;
    wiederverwendet.editStyle().font.size = 20;
    wiederverwendet.copyFrom(*vorlage);
    EXPECT_EQ(&wiederverwendet.style(), &vorlage->style());

    // Setting what is set already keeps the look shared.
    vorlage->setBold(true);
    vorlage->setWordWrap(true);
    vorlage->setFillColor(clNone);
    vorlage->setFontSize(10);
    EXPECT_EQ(&k->style(), &vorlage->style());

    vorlage->setBold(false);
    vorlage->setFillColor(clYellow);
    vorlage->editStyle().hAlign = HAlign::Center;
    EXPECT_NE(&k->style(), &vorlage->style());
    for (const Memo* m : {k, static_cast<const Memo*>(&wiederverwendet)}) {
        EXPECT_TRUE(m->style().font.bold);
        EXPECT_EQ(m->style().fillColor, clNone);
        EXPECT_EQ(m->style().hAlign, HAlign::Right);
        EXPECT_EQ(m->style().font.size, 10);
    }
    EXPECT_FALSE(vorlage->style().font.bold);
    EXPECT_EQ(vorlage->style().fillColor, clYellow);

    // A copy changed on its own leaves the template alone.
    auto zweite = vorlage->clone();
    alsMemo(zweite.get())->editStyle().font.family = QStringLiteral("Courier New");
    EXPECT_EQ(vorlage->style().font.family, QStringLiteral("Arial"));

    Shape rahmen;
    rahmen.editStyle().fillColor = clYellow;
    const auto rahmenKopie = rahmen.clone();
    const auto& kopierterRahmen = static_cast<const Shape&>(*rahmenKopie);
    EXPECT_EQ(&kopierterRahmen.style(), &rahmen.style());
    rahmen.editStyle().shape = ShapeKind::Ellipse;
    EXPECT_EQ(kopierterRahmen.style().shape, ShapeKind::Rectangle);
    EXPECT_EQ(kopierterRahmen.style().fillColor, clYellow);
    Shape wiederverwendeterRahmen;
    wiederverwendeterRahmen.copyFrom(rahmen);
    EXPECT_EQ(wiederverwendeterRahmen.style(), rahmen.style());
}

TEST(ReportObjectBlocks, PlacesAreAlignedDistinctAndReusedOfTheirOwnSize) {
    std::vector<void*> plaetze;
    std::set<void*> verschieden;
    for (std::size_t groesse : {1u, 16u, 88u, 96u, 104u, 176u, 500u, 512u, 513u, 4096u}) {
        for (int i = 0; i < 100; ++i) {
            void* p = objektbloecke::Holen(groesse);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % objektbloecke::kAusrichtung, 0u) << groesse;
            std::memset(p, 0xAB, groesse);
            plaetze.push_back(p);
            verschieden.insert(p);
        }
    }
    EXPECT_EQ(verschieden.size(), plaetze.size());
    std::size_t i = 0;
    for (std::size_t groesse : {1u, 16u, 88u, 96u, 104u, 176u, 500u, 512u, 513u, 4096u})
        for (int n = 0; n < 100; ++n)
            objektbloecke::Zurueckgeben(plaetze[i++], groesse);
    // A freed place serves the next object of its size, not one of another size.
    void* frei = objektbloecke::Holen(176);
    EXPECT_NE(frei, nullptr);
    objektbloecke::Zurueckgeben(frei, 176);
    if (!kSanitizer) {
        EXPECT_EQ(objektbloecke::Holen(176), frei);
        objektbloecke::Zurueckgeben(frei, 176);
        void* anderer = objektbloecke::Holen(96);
        EXPECT_NE(anderer, frei);
        objektbloecke::Zurueckgeben(anderer, 96);
    }
}

} // namespace
