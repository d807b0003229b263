// Looking up a report's pages, bands and objects by name: the lists fill their
// memos by name, so a lookup must ignore case and never take a name of another length.
#include "tests/printlists/report_samples.h"

#include "printlists/report/builder.h"

#include <gtest/gtest.h>

namespace {

using namespace report;
using samples::band;
using samples::memo;

// Every name here has a near neighbour that differs only in case or length: "MemoNrZwei" extends
// "MemoNr", and "Zeile2" extends "Zeile". A lookup that matched prefixes or ignored length would
// return the wrong object.
std::unique_ptr<Report> SuchBericht() {
    auto r = samples::leer();
    Band* zeile = band(*r, "Zeile", BandKind::Data, 20);
    memo(*zeile, "MemoNr", "1", 0, 0, 50, 20);
    memo(*zeile, "MemoNrZwei", "2", 50, 0, 50, 20);
    // The umlaut name checks that case is ignored beyond ASCII, because "memoärger" must still
    // find it.
    memo(*zeile, QStringLiteral("MemoÄrger"), "3", 100, 0, 50, 20);
    band(*r, "Zeile2", BandKind::Data, 20);
    return r;
}

TEST(ReportSuche, FindsNamesInAnyCaseAndOnlyOfTheSameLength) {
    const auto r = SuchBericht();
    struct Fall {
        QString gesucht;
        QString gefunden; // empty: nothing
    };
    // Each miss sits next to a real name. "MemoN" and "MemoNrZwe" are one character short, "MemoNr
    // " is one character long, and "Zeile3" has the same length as "Zeile2" but a different last
    // character. The empty search must find nothing. "page1" expects the sample report's own page,
    // so lookup covers pages as well as bands and memos.
    const Fall faelle[] = {
        {QStringLiteral("MemoNr"), QStringLiteral("MemoNr")},
        {QStringLiteral("memonr"), QStringLiteral("MemoNr")},
        {QStringLiteral("MEMONRZWEI"), QStringLiteral("MemoNrZwei")},
        {QStringLiteral("memoärger"), QStringLiteral("MemoÄrger")},
        {QStringLiteral("zeile"), QStringLiteral("Zeile")},
        {QStringLiteral("ZEILE2"), QStringLiteral("Zeile2")},
        {QStringLiteral("page1"), QStringLiteral("Page1")},
        {QStringLiteral("MemoN"), QString()},
        {QStringLiteral("MemoNr "), QString()},
        {QStringLiteral("MemoNrZwe"), QString()},
        {QStringLiteral("Zeile3"), QString()},
        {QString(), QString()},
    };
    for (const Fall& f : faelle) {
        const Component* c = r->find(f.gesucht);
        if (f.gefunden.isEmpty())
            EXPECT_EQ(c, nullptr) << f.gesucht.toStdString();
        else
            EXPECT_TRUE(c && c->name == f.gefunden) << f.gesucht.toStdString();
    }
}

TEST(ReportSuche, ShowsBandsNamedInAnotherCase) {
    auto r = SuchBericht();
    // onBuild runs inside prepare(). The memo's text is set before its band is shown, so the copy
    // placed on the page carries "7", not the template's "1".
    r->onBuild = [](Builder& b) {
        b.report().findMemo(QStringLiteral("memonr"))->setText(QStringLiteral("7"));
        b.ShowBand(QStringLiteral("ZEILE"));
        b.ShowBand(QStringLiteral("zeile2"));
    };
    r->prepare();
    ASSERT_EQ(r->prepared().pageCount(), 1);
    const auto& seite = r->prepared().pages.front();
    ASSERT_EQ(seite.bands.size(), 2u);
    EXPECT_EQ(seite.bands[0].name, QStringLiteral("Zeile"));
    EXPECT_EQ(seite.bands[1].name, QStringLiteral("Zeile2"));
    // The first text on the page is the first memo of the first band, which is the "7" set in
    // onBuild.
    EXPECT_EQ(samples::seiten(*r).front().first(), QStringLiteral("7"));
}

} // namespace
