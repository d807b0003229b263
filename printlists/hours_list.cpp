/*
 * Counts, for each student, how many of their subject slots hold subjects of each weekly hour
 * count from 1 to 6. Students are then ordered by that distribution and printed in groups.
 * Kategorienzahlen sums the counts over the year group to find the hour categories in use.
 * VerteilungKleiner compares two distributions from 6 hours down, and KursstundenReihenfolge sorts
 * student numbers with it. The build handler goes through that order, numbers the rows within each
 * run of equal distributions and prints the hours text only on a group's first row.
 */
#include "printlists/hours_list.h"

#include "coursedata/record_arrays.h"
#include "foundation/text/exchange_sort.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

#include <utility>

namespace drucklisten {

namespace {

// Hour values outside 1..kMaxStunden count as no subject.
constexpr int kMaxStunden = 6;

// The hours (1..6) of the subject in a slot; 0 for others and unknown short forms.
int PlatzStunden(const tRecSeSchueler& aSchueler, int aPlatz, const TClassFaecher& aFaecher) {
    const auto& fach = aSchueler.sFach[aPlatz];
    if (fach.isEmpty())
        return 0;
    // Index returns 0 when the short form is not a subject of the year group.
    const int f = aFaecher.Index(fach.toString());
    if (f == 0)
        return 0;
    const int stunden = (*aFaecher.Faecher)[f].fStunden;
    return stunden >= 1 && stunden <= kMaxStunden ? stunden : 0;
}

} // namespace

tStundenZahlen Kategorienzahlen(const TClassFaecher& aFaecher, const TClassSchueler& aSchueler) {
    // Value-initialised, so every count starts at 0.
    tStundenZahlen c{};
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        const tStundenZahlen d = SchuelerVerteilung(s, aFaecher, aSchueler);
        for (int h = 1; h <= kMaxStunden; ++h)
            c[size_t(h)] += d[size_t(h)];
    }
    return c;
}

tStundenZahlen SchuelerVerteilung(int aNr, const TClassFaecher& aFaecher, const TClassSchueler& aSchueler) {
    tStundenZahlen d{};
    // A number out of range gives all zeros instead of indexing the table.
    if (aNr < 1 || aNr > aSchueler.AnzSchueler)
        return d;
    const tRecSeSchueler& s = (*aSchueler.Schueler)[aNr];
    for (int p = 1; p <= SchuelerFachPlaetze; ++p) {
        if (const int h = PlatzStunden(s, p, aFaecher))
            ++d[size_t(h)];
    }
    return d;
}

bool VerteilungKleiner(const tStundenZahlen& a, const tStundenZahlen& b) {
    // A distribution with d6=1 is larger than one with d6=0, whatever the lower counts are. Equal
    // distributions are not smaller either way.
    for (int h = kMaxStunden; h >= 1; --h) {
        if (a[size_t(h)] != b[size_t(h)])
            return a[size_t(h)] < b[size_t(h)];
    }
    return false;
}

QString VerteilungText(const tStundenZahlen& aVerteilung, const tStundenZahlen& aKategorien) {
    QString text;
    int summe = 0;
    for (int h = kMaxStunden; h >= 1; --h) {
        // Categories with no subject choice are left out of the list. For categories 5, 3 and 2
        // with d5=2, d3=3 and d2=1, the text is "21 (2,3,1)".
        if (aKategorien[size_t(h)] == 0)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(aVerteilung[size_t(h)]);
        summe += aVerteilung[size_t(h)] * h;
    }
    return QStringLiteral("%1 (%2)").arg(summe).arg(text);
}

std::vector<int> KursstundenReihenfolge(const TClassFaecher& aFaecher, const TClassSchueler& aSchueler) {
    const int anzahl = aSchueler.AnzSchueler;
    // Index 0 is a dummy so student numbers index directly; it is erased before returning.
    std::vector<int> nr(size_t(anzahl) + 1);
    std::vector<tStundenZahlen> schluessel(size_t(anzahl) + 1);
    std::vector<QString> name(size_t(anzahl) + 1);
    for (int i = 1; i <= anzahl; ++i) {
        nr[size_t(i)] = i;
        schluessel[size_t(i)] = SchuelerVerteilung(i, aFaecher, aSchueler);
        name[size_t(i)] = aSchueler.Name(i);
    }
    // The comparator gets positions 1..anzahl and looks up the student at each through nr, while
    // the swap exchanges positions. Keys and names therefore stay tied to student numbers. The
    // comparator is true when the distribution at i is smaller, or equal with the name at j
    // sorting before the name at i.
    ExchangeSort(
        1, anzahl,
        [&](int i, int j) {
            const tStundenZahlen& ki = schluessel[size_t(nr[size_t(i)])];
            const tStundenZahlen& kj = schluessel[size_t(nr[size_t(j)])];
            if (VerteilungKleiner(ki, kj))
                return true;
            // QString's < compares UTF-16 code units, as the list always has.
            return ki == kj && name[size_t(nr[size_t(j)])] < name[size_t(nr[size_t(i)])];
        },
        [&](int i, int j) { std::swap(nr[size_t(i)], nr[size_t(j)]); });
    // After this the result holds exactly AnzSchueler student numbers.
    nr.erase(nr.begin());
    return nr;
}

void SchuelerlisteKursstundenEinrichten(report::Report& aReport, const TClassFaecher& aFaecher,
                                        const TClassSchueler& aSchueler, int aJahrgang) {
    // Loads the template and looks up the three memos before any building.
    report::VorlageLaden(aReport, kKursstundenVorlage);
    for (const char* name : {"MemoNummer", "MemoStunden", "MemoSchueler"})
        ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    ReportKopfFuellen(&aReport, QStringLiteral("Schülerliste Kursstundenverteilung"), aJahrgang);
    aReport.onBuild = [&aFaecher, &aSchueler](report::Builder& b) {
        report::Memo* nummer = ReportMemoSuchen(&b.report(), QStringLiteral("MemoNummer"));
        report::Memo* stunden = ReportMemoSuchen(&b.report(), QStringLiteral("MemoStunden"));
        report::Memo* schueler = ReportMemoSuchen(&b.report(), QStringLiteral("MemoSchueler"));
        report::Band* zeile = ReportBandSuchen(&b.report(), QStringLiteral("MasterData1"));
        // The categories and the order are computed at each build from the copies as they are
        // then.
        const tStundenZahlen kategorien = Kategorienzahlen(aFaecher, aSchueler);
        tStundenZahlen vorher{};
        int j = 0;
        for (const int s : KursstundenReihenfolge(aFaecher, aSchueler)) {
            const tStundenZahlen d = SchuelerVerteilung(s, aFaecher, aSchueler);
            // Sorting makes equal distributions adjacent, so each group is one run; distributions
            // A, A, B are numbered 1, 2, 1.
            const bool gruppenAnfang = j == 0 || d != vorher;
            j = gruppenAnfang ? 1 : j + 1;
            vorher = d;
            schueler->setText(aSchueler.Name(s));
            nummer->setText(ZeilenNummer(j));
            stunden->setText(gruppenAnfang ? VerteilungText(d, kategorien) : QString());
            // The group text is passed on every row, including rows whose hours column stays
            // blank.
            b.Gliederung(VerteilungText(d, kategorien));
            report::ZeileZeigen(b, *zeile);
        }
    };
}

} // namespace drucklisten
