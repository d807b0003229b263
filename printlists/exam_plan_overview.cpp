/*
 * Prints the overall plan overview. Each chosen bar is one column, with a four-row head: bar, day,
 * room and V.-room. Each examination slot adds a three-row band: start time with subject and
 * group, student, and board. Settings are read from and written to an ini section, and are clamped
 * before use. BerichtEinrichten must run first: it sets the paper, works out how many columns fit
 * (m_spalten), creates numbered memos and lines on the template's two bands, and installs Bauen.
 * Bauen splits the chosen bars into pages of that many columns, hides surplus column objects,
 * fills everything by looking objects up by name, and shows the bands.
 */
#include "printlists/exam_plan_overview.h"

#include "exams/board_terms.h"
#include "exams/plan_texts.h"
#include "exams/planning_memory.h"
#include "foundation/files/file_ini.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/text_layout.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace drucklisten {

namespace {

// Bars beyond this many pages are not printed; with 6 columns a page, at most 600 bars.
constexpr int kGesamtMaxSeiten = 100;

// For example, ("MemoLeiste", 3) gives "MemoLeiste3"; Bauen finds the objects made here again
// through the same stems and numbers.
QString GesamtName(const char* aStamm, int aNr) {
    return QString::fromLatin1(aStamm) + QString::number(aNr);
}

report::Memo* GesamtMemo(report::Report& aReport, report::Band& aBand, const QString& aName, double aLinks,
                         double aOben, double aBreite, double aHoehe, int aSchrift) {
    report::Memo* m = aReport.createMemo(aBand, aName);
    m->setRect(QRectF(aLinks, aOben, aBreite, aHoehe));
    m->editStyle().font.size = aSchrift;
    // The gap of 5 is meant beside the text; it applies above and below as well, so
    // a low row takes less of it, so that one line keeps the row's height.
    const double zeile = report::SchriftZeilenHoehe(m->style().font);
    // Worked example: a row height of 20 with a line height of 14 gives (20 - 14) / 2 - 0.5 = 2.5.
    // Tall rows are capped at 5, and very low rows still get 1.
    m->editStyle().gap = std::clamp((aHoehe - zeile) / 2 - 0.5, 1.0, 5.0);
    m->editStyle().hAlign = report::HAlign::Left;
    m->editStyle().vAlign = report::VAlign::Center;
    // A text too long for its cell wraps, and its row grows along the whole matrix.
    m->editStyle().wordWrap = true;
    return m;
}

void GesamtLinie(report::Report& aReport, report::Band& aBand, const QString& aName, double aLinks, double aOben,
                 double aBreite, double aHoehe, double aStaerke = 1) {
    report::Line* l = aReport.createLine(aBand, aName);
    l->setRect(QRectF(aLinks, aOben, aBreite, aHoehe));
    l->setPenWidth(aStaerke);
}

// A name no component has is ignored.
void GesamtSichtbar(report::Report& aReport, const char* aStamm, int aNr, bool aSichtbar) {
    if (report::Component* c = aReport.find(GesamtName(aStamm, aNr)))
        c->visible = aSichtbar;
}

void GesamtBreite(report::Report& aReport, const char* aStamm, int aNr, double aBreite) {
    if (auto* o = aReport.findObject(GesamtName(aStamm, aNr)))
        o->width = aBreite;
}

} // namespace

TGesamtEinstellungen GesamtEinstellungenBegrenzt(TGesamtEinstellungen w) {
    // Columns and font are kept between 1 and their maxima. Sizes are kept at least 1 mm, since
    // the column width divides the page width in BerichtEinrichten.
    w.SpaltenProSeite = std::clamp(w.SpaltenProSeite, 1, kGesamtMaxSpalten);
    w.Schriftgroesse = std::clamp(w.Schriftgroesse, 1, kGesamtMaxSchrift);
    for (int* mm : {&w.BreiteKopfspalte, &w.BreiteLeistenspalte, &w.HoeheZeile})
        *mm = std::max(*mm, 1);
    return w;
}

// Each missing key keeps the default struct's value; the result is clamped, so an edited file
// cannot ask for zero columns.
TGesamtEinstellungen GesamtEinstellungenLesen(const QString& aDatei) {
    const TIniFile ini(aDatei);
    const QString& s = kGesamtSektion;
    TGesamtEinstellungen w;
    w.FachStattKurs = ini.ReadBool(s, QStringLiteral("FachStattKurs"), w.FachStattKurs);
    w.Seitenzahlen = ini.ReadBool(s, QStringLiteral("Seitenzahlen"), w.Seitenzahlen);
    w.Ausrichtung = ini.ReadInteger(s, QStringLiteral("Ausrichtung"), w.Ausrichtung);
    w.Format = ini.ReadInteger(s, QStringLiteral("Format"), w.Format);
    w.SpaltenProSeite = ini.ReadInteger(s, QStringLiteral("SpaltenProSeite"), w.SpaltenProSeite);
    w.BreiteKopfspalte = ini.ReadInteger(s, QStringLiteral("BreiteKopfspalte"), w.BreiteKopfspalte);
    w.BreiteLeistenspalte = ini.ReadInteger(s, QStringLiteral("BreiteLeistenspalte"), w.BreiteLeistenspalte);
    w.HoeheZeile = ini.ReadInteger(s, QStringLiteral("HoeheZeile"), w.HoeheZeile);
    w.Schriftgroesse = ini.ReadInteger(s, QStringLiteral("Schriftgroesse"), w.Schriftgroesse);
    w.FarbeKopf1 = ini.ReadInteger(s, QStringLiteral("FarbeKopf1"), w.FarbeKopf1);
    w.FarbeKopf2 = ini.ReadInteger(s, QStringLiteral("FarbeKopf2"), w.FarbeKopf2);
    w.FarbeZeilePruefung = ini.ReadInteger(s, QStringLiteral("FarbeZeilePruefung"), w.FarbeZeilePruefung);
    w.TextFarbeZeileSchueler = ini.ReadInteger(s, QStringLiteral("TextFarbeZeileSchueler"), w.TextFarbeZeileSchueler);
    return GesamtEinstellungenBegrenzt(w);
}

void GesamtEinstellungenSchreiben(const QString& aDatei, const TGesamtEinstellungen& w) {
    TIniFile ini(aDatei);
    const QString& s = kGesamtSektion;
    // Erasing the section first drops keys that are no longer written.
    ini.EraseSection(s);
    ini.WriteBool(s, QStringLiteral("FachStattKurs"), w.FachStattKurs);
    ini.WriteBool(s, QStringLiteral("Seitenzahlen"), w.Seitenzahlen);
    ini.WriteInteger(s, QStringLiteral("Ausrichtung"), w.Ausrichtung);
    ini.WriteInteger(s, QStringLiteral("Format"), w.Format);
    ini.WriteInteger(s, QStringLiteral("SpaltenProSeite"), w.SpaltenProSeite);
    ini.WriteInteger(s, QStringLiteral("BreiteKopfspalte"), w.BreiteKopfspalte);
    ini.WriteInteger(s, QStringLiteral("BreiteLeistenspalte"), w.BreiteLeistenspalte);
    ini.WriteInteger(s, QStringLiteral("HoeheZeile"), w.HoeheZeile);
    ini.WriteInteger(s, QStringLiteral("Schriftgroesse"), w.Schriftgroesse);
    ini.WriteInteger(s, QStringLiteral("FarbeKopf1"), w.FarbeKopf1);
    ini.WriteInteger(s, QStringLiteral("FarbeKopf2"), w.FarbeKopf2);
    ini.WriteInteger(s, QStringLiteral("FarbeZeilePruefung"), w.FarbeZeilePruefung);
    ini.WriteInteger(s, QStringLiteral("TextFarbeZeileSchueler"), w.TextFarbeZeileSchueler);
}

int TGesamtuebersichtDruck::Spalten() const {
    // Until BerichtEinrichten has set a positive m_spalten, the clamped setting is used.
    return m_spalten > 0 ? m_spalten : GesamtEinstellungenBegrenzt(Einstellungen).SpaltenProSeite;
}

void TGesamtuebersichtDruck::BerichtEinrichten(report::Report& aReport) {
    // The clamped values are stored back so that Bauen reads the same sizes.
    Einstellungen = GesamtEinstellungenBegrenzt(Einstellungen);
    const TGesamtEinstellungen& e = Einstellungen;
    report::Band* kopf = ReportBandSuchen(&aReport, QStringLiteral("MasterDataKopf"));
    report::Band* tabelle = ReportBandSuchen(&aReport, QStringLiteral("MasterDataTabelle"));
    ReportBandSuchen(&aReport, QStringLiteral("PageFooter1"))->visible = e.Seitenzahlen;

    // The settings' paper, unless the page was set up in the preview; the template's
    // own objects go along with its width.
    if (aReport.einrichtung.empty()) {
        for (auto& seite : aReport.pages) {
            report::SeitenEinrichtung format = report::EinrichtungVon(*seite);
            format.paper = e.Format == 1 ? report::Paper::A3 : report::Paper::A4;
            format.orientation = e.Ausrichtung == 0 ? report::Orientation::Portrait : report::Orientation::Landscape;
            report::EinrichtungAnwenden(*seite, format);
        }
    }

    const int f = e.Schriftgroesse;
    const double h = e.HoeheZeile * kGesamtEinheitenProMm;
    const double k = e.BreiteKopfspalte * kGesamtEinheitenProMm;
    const double c = e.BreiteLeistenspalte * kGesamtEinheitenProMm;
    const double x0 = kGesamtLinks + k;
    // The columns the page has room for go on one page, at most as many as set; the
    // others continue on further pages.
    const double platz = aReport.pages.front()->printableWidth();
    // Worked example: printable width 1000, x0 = 20 + 150 = 170, column 100 gives 830 / 100 = 8.3,
    // so 8. The 1e-6 keeps an exact fit from rounding down. The clamp then caps this at the
    // setting, and gives 1 when not even one column fits.
    const int passend = int(std::floor((platz - x0) / c + 1e-6));
    m_spalten = std::clamp(passend, 1, e.SpaltenProSeite);
    const int n = m_spalten;

    kopf->height = 4 * h;
    const char* const kopfTexte[] = {"", "Datum", "Raum", "V.-Raum"};
    // Row-head texts; the first is empty, beside the bar row.
    for (int i = 1; i <= 4; ++i) {
        report::Memo* m = GesamtMemo(aReport, *kopf, GesamtName("MemoKopfText", i), kGesamtLinks, (i - 1) * h, k, h, f);
        m->editStyle().fillColor = e.FarbeKopf1;
        m->setBold(true);
        m->setText(QString::fromLatin1(kopfTexte[i - 1]));
    }
    const char* const kopfSpalten[] = {"MemoKopfLeiste", "MemoKopfDatum", "MemoKopfRaum", "MemoKopfVRaum"};
    for (int i = 1; i <= n; ++i) {
        for (int z = 0; z < 4; ++z) {
            report::Memo* m =
                GesamtMemo(aReport, *kopf, GesamtName(kopfSpalten[z], i), x0 + (i - 1) * c, z * h, c, h, f);
            m->editStyle().fillColor = e.FarbeKopf1;
            // Only the bar row (z == 0) is bold.
            m->setBold(z == 0);
        }
    }
    GesamtLinie(aReport, *kopf, GesamtName("LinieKopfSenkrecht", 0), kGesamtLinks, 0, 0, 4 * h);
    // n + 1 vertical lines bound n columns.
    for (int i = 0; i <= n; ++i)
        GesamtLinie(aReport, *kopf, GesamtName("LinieKopfSpalte", i), x0 + i * c, 0, 0, 4 * h);
    // Five horizontal lines for four rows: one at each row's top and one at the bottom (4h). They
    // start at full width, and Bauen shortens them to each page's columns.
    for (int j = 1; j <= 5; ++j)
        GesamtLinie(aReport, *kopf, GesamtName("LinieKopfWaagerecht", j), kGesamtLinks, (j - 1) * h, k + n * c, 0);

    tabelle->height = 3 * h;
    for (int j = 1; j <= 3; ++j) {
        report::Memo* m =
            GesamtMemo(aReport, *tabelle, GesamtName("MemoDetailText", j), kGesamtLinks, (j - 1) * h, k, h, f);
        m->editStyle().fillColor = e.FarbeKopf1;
    }
    for (int i = 1; i <= n; ++i) {
        const double x = x0 + (i - 1) * c;
        GesamtMemo(aReport, *tabelle, GesamtName("MemoPruefung", i), x, 0, c, h, f)->editStyle().fillColor =
            e.FarbeZeilePruefung;
        GesamtMemo(aReport, *tabelle, GesamtName("MemoLeiste", i), x, h, c, h, f)->editStyle().textColor =
            e.TextFarbeZeileSchueler;
        GesamtMemo(aReport, *tabelle, GesamtName("MemoAusschuss", i), x, 2 * h, c, h, f);
    }
    // Outer lines (j = 0 and 3) are 1 wide; inner ones are 0.5.
    for (int j = 0; j <= 3; ++j)
        GesamtLinie(aReport, *tabelle, GesamtName("LinieTabelleWaagerecht", j), kGesamtLinks, j * h, k + n * c, 0,
                    j == 0 || j == 3 ? 1 : 0.5);
    GesamtLinie(aReport, *tabelle, GesamtName("LinieTabelleSenkrecht", 0), kGesamtLinks, 0, 0, 3 * h);
    for (int i = 0; i <= n; ++i)
        GesamtLinie(aReport, *tabelle, GesamtName("LinieTabelleSpalte", i), x0 + i * c, 0, 0, 3 * h);

    // The handler captures this, so the object must outlive the build.
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

void TGesamtuebersichtDruck::Bauen(report::Builder& aBuilder) {
    report::Report& bericht = aBuilder.report();
    const TGesamtEinstellungen& e = Einstellungen;
    const int n = Spalten();
    const double k = e.BreiteKopfspalte * kGesamtEinheitenProMm;
    const double c = e.BreiteLeistenspalte * kGesamtEinheitenProMm;

    std::vector<int> leisten;
    const TLeistenNachText nachText;
    // Chosen texts become bar numbers in the order of Gewaehlt; a text of no bar gives 0 and is
    // skipped.
    for (const QString& text : Gewaehlt) {
        if (const int l = nachText.Leiste(text); l > 0)
            leisten.push_back(l);
    }
    // erste..letzte spans the slots used by any chosen bar; a start of 0 ms means an empty slot.
    // For example, bar 2 uses slots 1–3 and bar 5 uses 2–6, giving rows 1..6. With no used slot,
    // erste stays above letzte and no rows print.
    int erste = MaxLeistenPruefungen + 1;
    int letzte = 0;
    for (int l : leisten) {
        for (int s = 1; s <= MaxLeistenPruefungen; ++s) {
            if (DateTimeToMs(Platz(l, s).Beginn) != 0) {
                erste = std::min(erste, s);
                letzte = std::max(letzte, s);
            }
        }
    }
    report::Band* kopf = ReportBandSuchen(&bericht, QStringLiteral("MasterDataKopf"));
    report::Band* tabelle = ReportBandSuchen(&bericht, QStringLiteral("MasterDataTabelle"));

    // A page the slots go on to carries the columns' heads again.
    const auto kopfZeigen = [&] { report::ZeileZeigen(aBuilder, *kopf); };
    // The head colour switches between the two head colours whenever a column's day differs from
    // the previous column's, across pages too. The first column's day differs from the empty
    // vorherTag, so it switches at once.
    TColor farbe = e.FarbeKopf1;
    QDate vorherTag; // none before the first column
    // Rounded-up division: 13 bars at 6 a page give 3 pages; no bars give none.
    const int seiten = std::min(kGesamtMaxSeiten, int((leisten.size() + size_t(n) - 1) / size_t(n)));
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0)
            aBuilder.NewPage();
        const int von = seite * n;
        // The last page may be short: with 13 bars and n = 6, the third page has 1 column.
        const int spalten = std::min(n, int(leisten.size()) - von);
        const double breite = k + spalten * c;
        for (int j = 1; j <= 5; ++j)
            GesamtBreite(bericht, "LinieKopfWaagerecht", j, breite);
        // Every page sets all n columns' visibility, so columns hidden on a short page are shown
        // again if another page follows.
        for (int i = 1; i <= n; ++i) {
            for (const char* stamm :
                 {"MemoKopfLeiste", "MemoKopfDatum", "MemoKopfRaum", "MemoKopfVRaum", "LinieKopfSpalte", "MemoPruefung",
                  "MemoLeiste", "MemoAusschuss", "LinieTabelleSpalte"})
                GesamtSichtbar(bericht, stamm, i, i <= spalten);
        }
        for (int i = 1; i <= spalten; ++i) {
            const tRecPpLeiste& leiste = Planung->PpLeisten[leisten[size_t(von + i - 1)]];
            const QDate tag = DateTimeToDate(leiste.Datum);
            if (tag != vorherTag)
                farbe = farbe == e.FarbeKopf1 ? e.FarbeKopf2 : e.FarbeKopf1;
            vorherTag = tag;
            const QString texte[] = {QStringLiteral("Leiste ") + QString::number(leisten[size_t(von + i - 1)]),
                                     PpTagText(leiste.Datum), leiste.Raum.toString(), leiste.VRaum.toString()};
            const char* const stamm[] = {"MemoKopfLeiste", "MemoKopfDatum", "MemoKopfRaum", "MemoKopfVRaum"};
            for (int z = 0; z < 4; ++z) {
                report::Memo* m = ReportMemoSuchen(&bericht, GesamtName(stamm[z], i));
                m->setFillColor(farbe);
                m->setText(texte[z]);
            }
        }
        kopfZeigen();

        // The row's memos are looked up once a page; the rows only fill them.
        report::Memo* const detail[] = {ReportMemoSuchen(&bericht, GesamtName("MemoDetailText", 1)),
                                        ReportMemoSuchen(&bericht, GesamtName("MemoDetailText", 2)),
                                        ReportMemoSuchen(&bericht, GesamtName("MemoDetailText", 3))};
        // Cells are gathered only when rows will print, and per page, since spalten can change.
        std::vector<std::array<report::Memo*, 3>> zellen;
        if (erste <= letzte) {
            for (int i = 1; i <= spalten; ++i)
                zellen.push_back({ReportMemoSuchen(&bericht, GesamtName("MemoPruefung", i)),
                                  ReportMemoSuchen(&bericht, GesamtName("MemoLeiste", i)),
                                  ReportMemoSuchen(&bericht, GesamtName("MemoAusschuss", i))});
        }
        for (int s = erste; s <= letzte; ++s) {
            detail[0]->setText(QStringLiteral("Prüfung ") + QString::number(s));
            detail[1]->setText(QStringLiteral("Schüler/-in"));
            detail[2]->setText(BegriffKurz);
            // The table's horizontal lines are set to this page's width before each row is shown.
            for (int j = 0; j <= 3; ++j)
                GesamtBreite(bericht, "LinieTabelleWaagerecht", j, breite);
            for (int i = 1; i <= spalten; ++i) {
                const tRecPpPruefung& p = Platz(leisten[size_t(von + i - 1)], s);
                QString zeit = PpZeitText(p.Beginn);
                // A start of 00:00 marks an empty slot: the cell stays blank, with no subject or
                // group. A used slot reads, for example, "08:30 M PG2".
                if (zeit == QLatin1String("00:00")) {
                    zeit.clear();
                } else {
                    if (!p.Fach.toString().isEmpty())
                        zeit += QLatin1Char(' ') + p.Fach.toString();
                    if (!p.Gruppe.toString().isEmpty())
                        zeit += QStringLiteral(" PG") + p.Gruppe.toString();
                }
                const auto& zeile = zellen[size_t(i - 1)];
                zeile[0]->setText(zeit);
                zeile[1]->setText(p.Schueler);
                zeile[2]->setText(KommissionText(p.Lehrer));
            }
            report::ZeileZeigen(aBuilder, *tabelle, kopfZeigen);
        }
    }
}

} // namespace drucklisten
