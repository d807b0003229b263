/*
 * Builds small reports in code for the report-layer tests and reads back what they produce. band
 * and memo add a band to a page and a memo to a band, leer starts a report with a single page, and
 * dreispaltig composes these into a three-column list with header, data band and footer.
 * zeilenZeigen then installs an onBuild callback that fills the data memos and shows the data band
 * n times, seiten collects the texts of the prepared pages, and xmlMutieren damages XML text for
 * the reader's robustness tests.
 */
#include "tests/printlists/report_samples.h"

#include "printlists/report/builder.h"
#include "printlists/report/reading_order.h"

namespace samples {

using namespace report;

// seite is the index into r.pages; the header's default of 0 puts the band on the first page, the
// only one leer creates.
Band* band(Report& r, const QString& name, BandKind art, double hoehe, int seite) {
    return r.pages[size_t(seite)]->addBand(name, art, hoehe);
}

Memo* memo(Band& b, const QString& name, const QString& text, double links, double oben, double breite, double hoehe) {
    Memo* m = b.addMemo(name);
    m->setText(text);
    m->setRect(QRectF(links, oben, breite, hoehe));
    return m;
}

std::unique_ptr<Report> leer(int spalten) {
    auto r = std::make_unique<Report>();
    auto p = std::make_unique<Page>();
    p->name = QStringLiteral("Page1");
    p->columns = spalten;
    r->pages.push_back(std::move(p));
    return r;
}

std::unique_ptr<Report> dreispaltig() {
    auto r = leer(3);
    Band* kopf = band(*r, QStringLiteral("PageHeader1"), BandKind::PageHeader, 60);
    Memo* titel = memo(*kopf, QStringLiteral("MemoTitel"), QStringLiteral("Liste"), 0, 0, 400, 24);
    titel->editStyle().font.size = 14;
    titel->editStyle().font.bold = true;
    memo(*kopf, QStringLiteral("MemoDatum"), QString(), 560, 0, 150, 20);
    memo(*kopf, QStringLiteral("MemoNrKopf"), QStringLiteral("Nr."), 0, 36, 30, 20);
    memo(*kopf, QStringLiteral("MemoNameKopf"), QStringLiteral("Name"), 30, 36, 200, 20);
    Band* daten = band(*r, QStringLiteral("MasterData1"), BandKind::Data, 20);
    memo(*daten, QStringLiteral("MemoNr"), QString(), 0, 0, 30, 20)->editStyle().hAlign = HAlign::Right;
    memo(*daten, QStringLiteral("MemoName"), QString(), 34, 0, 200, 20);
    Band* fuss = band(*r, QStringLiteral("PageFooter1"), BandKind::PageFooter, 20);
    memo(*fuss, QStringLiteral("MemoSeite"), QStringLiteral("Seite [Seite] von [Seitenanzahl]"), 0, 0, 300, 20);
    return r;
}

void zeilenZeigen(Report& r, int n) {
    // The callback holds r by reference, so r must outlive every build that runs it; the memos are
    // looked up once per build, not once per row.
    r.onBuild = [&r, n](Builder& b) {
        // These names differ only in case from "MemoNr", "MemoName" and "MasterData1" given in
        // dreispaltig.
        Memo* nr = r.findMemo(QStringLiteral("memonr"));
        Memo* name = r.findMemo(QStringLiteral("MEMONAME"));
        for (int i = 1; i <= n; ++i) {
            // Both texts are set before ShowBand so that the band shown for row i carries the
            // values of row i.
            nr->setText(QString::number(i));
            name->setText(QStringLiteral("Name %1").arg(i));
            b.ShowBand(QStringLiteral("masterdata1"));
        }
    };
}

std::vector<QStringList> seiten(const Report& r) {
    std::vector<QStringList> ergebnis;
    for (int i = 0; i < r.prepared().pageCount(); ++i)
        ergebnis.push_back(SeitenTexte(r.prepared(), i));
    return ergebnis;
}

QString datenPfad(const QString& name) {
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

void memoAbseitsDerVorgaben(report::Memo& m) {
    m.editStyle().textColor = 0x0000FF;
    m.editStyle().fillColor = 0xE0FFE0;
    m.editStyle().frameSides = report::FrameLeft | report::FrameBottom;
    m.editStyle().frameWidth = 1.5;
    m.editStyle().frameColor = 0x00FF00;
    m.editStyle().hAlign = report::HAlign::Center;
    m.editStyle().vAlign = report::VAlign::Bottom;
    m.editStyle().wordWrap = false;
    m.editStyle().gap = 3.25;
}

QByteArray xmlMutieren(QByteArray text, RandomGenerator& zufall, std::span<const char* const> aStuecke) {
    // One or two steps, and the loop stops once the text is empty, so below is never asked for a
    // position in an empty text.
    const int schritte = zufall.between(1, 2);
    for (int s = 0; s < schritte && !text.isEmpty(); ++s) {
        const int stelle = zufall.below(int(text.size()));
        // below(5) gives 0 to 4 and the default takes both 3 and 4, so a piece from aStuecke goes
        // in twice as often as each of the other damages.
        switch (zufall.below(5)) {
        case 0:
            text[stelle] = char(zufall.below(256));
            break;
        case 1:
            text.remove(stelle, zufall.between(1, 40));
            break;
        case 2:
            // The copied piece starts at a random position and is up to 200 bytes long; mid stops
            // at the end of the text, so near the end it is shorter.
            text.insert(stelle, text.mid(zufall.below(int(text.size())), zufall.between(1, 200)));
            break;
        default:
            text.insert(stelle, aStuecke[size_t(zufall.below(int(aStuecke.size())))]);
            break;
        }
    }
    return text;
}

} // namespace samples
