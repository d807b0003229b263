#include "printlists/course_list.h"

#include "foundation/text/exchange_sort.h"
#include "foundation/text/german_format.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/text_layout.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace drucklisten {

namespace {

const char* const kKurslisteObjekte[] = {"MemoKursname", "MemoKursleiter",   "MemoKopfBemerkung", "MemoNr",
                                         "MemoKlasse",   "MemoSchuelername", "MemoBemerkung"};

// The class column as wide as the widest class of the printed students needs, taken
// from the remarks column beside it, which the list leaves as the template has it:
// a class then keeps the size of the others instead of shrinking. The template's
// places come back when the build ends.
class KlassenSpalte {
public:
    KlassenSpalte(report::Report& aReport, const QStringList& aKlassen) {
        const auto memo = [&aReport](const char* aName) {
            return ReportMemoSuchen(&aReport, QString::fromLatin1(aName));
        };
        report::Memo* klasse = memo("MemoKlasse");
        report::Memo* bemerkung = memo("MemoBemerkung");
        report::Memo* kopfKlasse = aReport.findMemo(QStringLiteral("MemoKopfKlasse"));
        report::Memo* kopfBemerkung = memo("MemoKopfBemerkung");
        double bedarf = 0;
        for (const QString& k : aKlassen)
            bedarf = std::max(bedarf, std::ceil(report::MemoZeilenBreite(*klasse, k)));
        const double rechts = klasse->left + klasse->width;
        if (bedarf <= klasse->width || bemerkung->left < rechts - 0.01 || kopfBemerkung->left < rechts - 0.01)
            return;
        // The remarks keep room for their heading and their own text.
        const double bleibt = std::max(
            {std::ceil(report::MemoZeilenBreite(*kopfBemerkung, kopfBemerkung->text())),
             bemerkung->text().isEmpty() ? 0.0 : std::ceil(report::MemoZeilenBreite(*bemerkung, bemerkung->text()))});
        const double mehr = std::min(bedarf - klasse->width, std::min(bemerkung->width, kopfBemerkung->width) - bleibt);
        if (mehr <= 0)
            return;
        for (report::Memo* m : {klasse, kopfKlasse})
            if (m)
                breiter(m, 0, mehr);
        for (report::Memo* m : {bemerkung, kopfBemerkung})
            breiter(m, mehr, -mehr);
    }
    ~KlassenSpalte() {
        for (const Ort& o : m_orte) {
            o.memo->left = o.left;
            o.memo->width = o.width;
        }
    }
    KlassenSpalte(const KlassenSpalte&) = delete;
    KlassenSpalte& operator=(const KlassenSpalte&) = delete;

private:
    struct Ort {
        report::Memo* memo;
        double left;
        double width;
    };
    void breiter(report::Memo* aMemo, double aRechts, double aMehr) {
        m_orte.push_back({aMemo, aMemo->left, aMemo->width});
        aMemo->left += aRechts;
        aMemo->width += aMehr;
    }
    std::vector<Ort> m_orte;
};

// The chosen courses in course order, each with the students that hold its short
// form exactly in one of their slots, in the students' order: gathered in one pass
// over the students, for the class column and the rows alike.
class GewaehlteKurse {
public:
    GewaehlteKurse(const TKursKopien& aKopien, const QStringList& aGewaehlt) {
        for (int i = 1; i <= aKopien.Kurse.AnzKurse; ++i) {
            const tRecSeKurs& kurs = (*aKopien.Kurse.Kurse)[i];
            if (!aGewaehlt.contains(kurs.kKurzform.toString(), Qt::CaseInsensitive))
                continue;
            nummern.push_back(i);
            m_teilnehmer.try_emplace(Schluessel(kurs.kKurzform));
        }
        for (int j = 1; j <= aKopien.Schueler.AnzSchueler; ++j) {
            const tRecSeSchueler& s = (*aKopien.Schueler.Schueler)[j];
            for (int l = 1; l <= SchuelerFachPlaetze; ++l) {
                if (s.sKurs[l].isEmpty())
                    continue;
                const auto it = m_teilnehmer.find(Schluessel(s.sKurs[l]));
                // A student with the course in two slots is listed once.
                if (it != m_teilnehmer.end() && (it->second.empty() || it->second.back() != j))
                    it->second.push_back(j);
            }
        }
    }
    const std::vector<int>& teilnehmer(const tRecSeKurs& aKurs) const {
        return m_teilnehmer.at(Schluessel(aKurs.kKurzform));
    }

    std::vector<int> nummern;

private:
    template <int N> static std::string_view Schluessel(const ShortString<N>& aKurz) {
        return {aKurz.data(), size_t(aKurz.length())};
    }
    // Keys point into the course copies, which outlive the build.
    std::unordered_map<std::string_view, std::vector<int>> m_teilnehmer;
};

} // namespace

void SchuelerSortieren(TClassSchueler& aSchueler, int aSortSchueler) {
    if (aSortSchueler < 0 || aSortSchueler > 2)
        return;
    tArrSeSchueler& s = *aSchueler.Schueler;
    const int anzahl = aSchueler.AnzSchueler;
    // The name keys travel with their records, so that each is computed once.
    std::vector<QCollatorSortKey> namen;
    namen.reserve(size_t(anzahl) + 1);
    namen.push_back(GermanFormat::nameSortKey({}));
    for (int i = 1; i <= anzahl; ++i)
        namen.push_back(GermanFormat::nameSortKey(s[i].sNachname + s[i].sVorname));
    // Whether student b sorts before student a.
    const auto davor = [&](int a, int b) {
        if (aSortSchueler >= 1) {
            if (const auto c = s[b].sKlasse <=> s[a].sKlasse; c != 0)
                return c < 0;
        }
        if (aSortSchueler == 2) {
            if (const auto c = s[b].sGeschlecht <=> s[a].sGeschlecht; c != 0)
                return c < 0;
        }
        return namen[size_t(b)].compare(namen[size_t(a)]) < 0;
    };
    ExchangeSort(1, anzahl, davor, [&](int a, int b) {
        std::swap(s[a], s[b]);
        std::swap(namen[size_t(a)], namen[size_t(b)]);
    });
}

void KurseWaehlen(const TClassKurse& aKurse, const QString& aKurzform, TStringList& aAngeboten,
                  TStringList& aGewaehlt) {
    for (int i = 1; i <= aKurse.AnzKurse; ++i) {
        const QString kurz = aKurse.Kurzform(i);
        if (kurz == aKurzform)
            aGewaehlt.Add(kurz);
        else
            aAngeboten.Add(kurz);
    }
}

TKursliste::TKursliste() {
    // Rows 1 to 50 are there from the start, with room for three cells, none in use.
    Export.resize(51);
    for (size_t r = 1; r < Export.size(); ++r)
        Export[r].exFeld = QStringList(4);
}

void TKursliste::BerichtEinrichten(report::Report& aReport) {
    for (const char* name : kKurslisteObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

void TKursliste::ZeileExportieren(int& aZeile, const QStringList& aFelder) {
    ++aZeile;
    DruckExportZeileAnlegen(aZeile, 3, Export);
    int spalte = 1;
    for (const QString& feld : aFelder)
        DruckExportFeldSetzen(aZeile, spalte, feld, Export);
}

void TKursliste::Bauen(report::Builder& aBuilder) {
    report::Report* bericht = &aBuilder.report();
    report::Memo* kursname = ReportMemoSuchen(bericht, QStringLiteral("MemoKursname"));
    report::Memo* kursleiter = ReportMemoSuchen(bericht, QStringLiteral("MemoKursleiter"));
    report::Memo* nr = ReportMemoSuchen(bericht, QStringLiteral("MemoNr"));
    report::Memo* klasse = ReportMemoSuchen(bericht, QStringLiteral("MemoKlasse"));
    report::Memo* name = ReportMemoSuchen(bericht, QStringLiteral("MemoSchuelername"));
    report::Band* kopf = ReportBandSuchen(bericht, QStringLiteral("MasterData1"));
    report::Band* detail = ReportBandSuchen(bericht, QStringLiteral("DetailData1"));
    // A course that goes on over a page starts the page with its name and the column heads.
    const auto kopfZeigen = [&] { report::ZeileZeigen(aBuilder, *kopf); };
    const GewaehlteKurse kurse(Kopien, Gewaehlt);
    QStringList klassen;
    for (const int i : kurse.nummern) {
        for (const int j : kurse.teilnehmer((*Kopien.Kurse.Kurse)[i]))
            klassen << (*Kopien.Schueler.Schueler)[j].sKlasse.toString();
    }
    klassen.removeDuplicates();
    const KlassenSpalte spalte(*bericht, klassen);
    int zeile = 0;
    int gedruckt = 0;
    for (const int i : kurse.nummern) {
        const tRecSeKurs& kurs = (*Kopien.Kurse.Kurse)[i];
        const QString kurz = kurs.kKurzform.toString();
        if (++gedruckt > 1)
            aBuilder.NewPage();
        const QString lang = kurs.kLangform.toString();
        const QString leiter = Kopien.Kursleiter(kurs);
        kursname->setText(lang.isEmpty() ? kurz : kurz + QStringLiteral(" - ") + lang);
        kursleiter->setText(leiter);
        aBuilder.Gliederung(kursname->text());
        kopfZeigen();
        if (Exportieren) {
            ZeileExportieren(zeile, {kurz + QStringLiteral(" - ") + lang});
            ZeileExportieren(zeile, {leiter});
        }
        int k = 0;
        for (const int j : kurse.teilnehmer(kurs)) {
            const tRecSeSchueler& s = (*Kopien.Schueler.Schueler)[j];
            ++k;
            nr->setText(ZeilenNummer(k));
            klasse->setText(s.sKlasse.toString());
            name->setText(Kopien.Schueler.Name(j));
            report::ZeileZeigen(aBuilder, *detail, kopfZeigen);
            if (Exportieren)
                ZeileExportieren(zeile, {QString::number(k), Kopien.Schueler.Name(j), s.sKlasse.toString()});
        }
    }
}

} // namespace drucklisten
