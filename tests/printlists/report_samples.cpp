#include "tests/printlists/report_samples.h"

#include "printlists/report/builder.h"
#include "printlists/report/reading_order.h"

namespace samples {

using namespace report;

Band* band(Report& r, const QString& name, BandKind art, double hoehe, int seite)
{
    return r.pages[size_t(seite)]->addBand(name, art, hoehe);
}

Memo* memo(Band& b, const QString& name, const QString& text, double links, double oben, double breite,
           double hoehe)
{
    Memo* m = b.addMemo(name);
    m->setText(text);
    m->setRect(QRectF(links, oben, breite, hoehe));
    return m;
}

std::unique_ptr<Report> leer(int spalten)
{
    auto r = std::make_unique<Report>();
    auto p = std::make_unique<Page>();
    p->name = QStringLiteral("Page1");
    p->columns = spalten;
    r->pages.push_back(std::move(p));
    return r;
}

std::unique_ptr<Report> dreispaltig()
{
    auto r = leer(3);
    Band* kopf = band(*r, QStringLiteral("PageHeader1"), BandKind::PageHeader, 60);
    Memo* titel = memo(*kopf, QStringLiteral("MemoTitel"), QStringLiteral("Liste"), 0, 0, 400, 24);
    titel->font.size = 14;
    titel->font.bold = true;
    memo(*kopf, QStringLiteral("MemoDatum"), QString(), 560, 0, 150, 20);
    memo(*kopf, QStringLiteral("MemoNrKopf"), QStringLiteral("Nr."), 0, 36, 30, 20);
    memo(*kopf, QStringLiteral("MemoNameKopf"), QStringLiteral("Name"), 30, 36, 200, 20);
    Band* daten = band(*r, QStringLiteral("MasterData1"), BandKind::Data, 20);
    memo(*daten, QStringLiteral("MemoNr"), QString(), 0, 0, 30, 20)->hAlign = HAlign::Right;
    memo(*daten, QStringLiteral("MemoName"), QString(), 34, 0, 200, 20);
    Band* fuss = band(*r, QStringLiteral("PageFooter1"), BandKind::PageFooter, 20);
    memo(*fuss, QStringLiteral("MemoSeite"), QStringLiteral("Seite [Seite] von [Seitenanzahl]"), 0, 0, 300, 20);
    return r;
}

void zeilenZeigen(Report& r, int n)
{
    r.onBuild = [&r, n](Builder& b) {
        Memo* nr = r.findMemo(QStringLiteral("memonr"));
        Memo* name = r.findMemo(QStringLiteral("MEMONAME"));
        for (int i = 1; i <= n; ++i) {
            nr->setText(QString::number(i));
            name->setText(QStringLiteral("Name %1").arg(i));
            b.ShowBand(QStringLiteral("masterdata1"));
        }
    };
}

std::unique_ptr<Report> schueler500()
{
    auto r = leer();
    r->pages[0]->orientation = Orientation::Landscape;
    Band* kopf = band(*r, QStringLiteral("PageHeader1"), BandKind::PageHeader, 40);
    memo(*kopf, QStringLiteral("MemoTitel"), QStringLiteral("Schülerliste"), 0, 0, 600, 24)->font.bold = true;
    Band* daten = band(*r, QStringLiteral("MasterData1"), BandKind::Data, 20);
    for (int i = 0; i < 25; ++i) {
        Memo* m = memo(*daten, QStringLiteral("Zelle%1").arg(i), QString(), i * 40, 0, 40, 20);
        m->font.size = 8;
        m->frameSides = FrameLeft;
    }
    Line* linie = daten->addLine(QStringLiteral("LinieUnten"));
    linie->setRect(QRectF(0, 20, 1000, 0));
    r->onBuild = [rp = r.get()](Builder& b) {
        std::vector<Memo*> zellen;
        for (int i = 0; i < 25; ++i)
            zellen.push_back(rp->findMemo(QStringLiteral("Zelle%1").arg(i)));
        for (int s = 1; s <= 500; ++s) {
            zellen[0]->setText(QString::number(s));
            zellen[1]->setText(QStringLiteral("Schülerin Müller-Lüdenscheidt %1").arg(s));
            for (int i = 2; i < 25; ++i)
                zellen[size_t(i)]->setText(i % 3 ? QStringLiteral("Ma%1").arg(i) : QStringLiteral("x"));
            b.ShowBand(QStringLiteral("MasterData1"));
        }
    };
    return r;
}

std::vector<QStringList> seiten(const Report& r)
{
    std::vector<QStringList> ergebnis;
    for (int i = 0; i < r.prepared().pageCount(); ++i)
        ergebnis.push_back(SeitenTexte(r.prepared(), i));
    return ergebnis;
}

QString datenPfad(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

} // namespace samples
