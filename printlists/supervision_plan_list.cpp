/*
 * Prints the supervision plan of the oral exams from the global Planung. AufsichtAuswahlTexte
 * offers one caption per supervision record; TAufsichtDruck keeps the captions chosen in Gewaehlt
 * and Bauen prints the matching records in record order. Consecutive chosen records of the same
 * day and room form a group that opens with the day and room band and then gets one table row per
 * record that names a teacher. BerichtEinrichten must run first: it checks the objects, fills the
 * notice texts, remembers in m_unten what Bauen passes to MitteilungUntenZeigen at the end, and
 * installs Bauen as the build handler.
 */
#include "printlists/supervision_plan_list.h"

#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace drucklisten {

namespace {

// All objects the print needs; each is looked up once at setup.
const char* const kAufsichtObjekte[] = {"ChildMitteilung",
                                        "ColumnFooter1",
                                        "MemoMitteilungOben",
                                        "MemoMitteilungUnten",
                                        "MemoKopfDatum",
                                        "MemoKopfVRaum",
                                        "MemoVon",
                                        "MemoBis",
                                        "MemoAufsicht1",
                                        "MemoAufsicht2",
                                        "MemoReserve",
                                        "MasterDataRaum",
                                        "MasterDataTabelle",
                                        "MasterDataMitteilungUnten"};

// Example: record 3 reads "3. " + its day + " Raum " + its room. The leading position makes each
// caption distinct, so Bauen can match records by caption.
QString AufsichtText(int aNr) {
    const tRecSePpAufsicht& a = Planung->PpAufsichten[aNr];
    return QString::number(aNr) + QStringLiteral(". ") + PpTagJahrText(a.Datum) + QStringLiteral(" Raum ") + a.Raum;
}

} // namespace

// Records run from 1 to PpAnzAufsichten.
QStringList AufsichtAuswahlTexte() {
    QStringList texte;
    for (int a = 1; a <= Planung->PpAnzAufsichten; ++a)
        texte << AufsichtText(a);
    return texte;
}

QString AufsichtTitel() {
    return QStringLiteral("Prüfungsplan Aufsichten (mündliche Prüfung ") + PpAktuellesJahr() + QStringLiteral(")");
}

void AufsichtMitteilungenSchreiben(TMemIniFile& aIni, const TMitteilungstexte& aTexte) {
    // Erased first so that keys not in aTexte do not survive from an earlier save.
    aIni.EraseSection(kAufsichtSektion);
    MitteilungenSchreiben(aIni, kAufsichtSektion, aTexte);
}

void TAufsichtDruck::BerichtEinrichten(report::Report& aReport) {
    for (const char* name : kAufsichtObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    m_unten = MitteilungenFuellen(aReport, Texte);
    // The handler captures this, so the object must outlive the report's preparation.
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

void TAufsichtDruck::Bauen(report::Builder& aBuilder) {
    report::Report* bericht = &aBuilder.report();
    auto memo = [bericht](const char* aName) { return ReportMemoSuchen(bericht, QString::fromLatin1(aName)); };
    report::Band* const raum = ReportBandSuchen(bericht, QStringLiteral("MasterDataRaum"));
    report::Band* const tabelle = ReportBandSuchen(bericht, QStringLiteral("MasterDataTabelle"));
    const QSet<QString> gewaehlt(Gewaehlt.cbegin(), Gewaehlt.cend());
    std::vector<int> auswahl;
    // The selection follows record order, whatever order Gewaehlt has.
    for (int a = 1; a <= Planung->PpAnzAufsichten; ++a) {
        if (gewaehlt.contains(AufsichtText(a)))
            auswahl.push_back(a);
    }
    // A record gets a table row only when at least one of its three teacher names is set.
    const auto mitZeile = [](int a) {
        const tRecSePpAufsicht& r = Planung->PpAufsichten[a];
        return !(r.Lehrer[1].isEmpty() && r.Lehrer[2].isEmpty() && r.Lehrer[3].isEmpty());
    };
    // Same calendar day, with the time of day dropped, and the same room. Only neighbours in the
    // selection are compared, so equal records apart from each other open separate groups.
    const auto gleicheGruppe = [](int a, int b) {
        const tRecSePpAufsicht& x = Planung->PpAufsichten[a];
        const tRecSePpAufsicht& y = Planung->PpAufsichten[b];
        return DateTimeToDate(x.Datum) == DateTimeToDate(y.Datum) && x.Raum == y.Raum;
    };
    // A group no higher than this moves whole to the next page rather than part.
    const report::Page& seite = aBuilder.templatePage();
    // One third of the printable height of the template page.
    const double kurz = (seite.size().height() - seite.marginTop - seite.marginBottom) / 3;
    // The day and room line with the column heads opens a group, and again every
    // page it goes on to.
    const auto raumZeigen = [&] { report::ZeileZeigen(aBuilder, *raum); };
    for (size_t i = 0; i < auswahl.size(); ++i) {
        const tRecSePpAufsicht& aufsicht = Planung->PpAufsichten[auswahl[i]];
        // A group opens at the first selected record and wherever day or room changes from the
        // previous one.
        if (i == 0 || !gleicheGruppe(auswahl[i - 1], auswahl[i])) {
            memo("MemoKopfDatum")->setText(PpTagText(aufsicht.Datum));
            memo("MemoKopfVRaum")->setText(QStringLiteral("Vorbereitungsraum: ") + aufsicht.Raum);
            int zeilen = 0;
            // Counts the rows the group will print, stopping at the first record outside it.
            for (size_t j = i; j < auswahl.size() && gleicheGruppe(auswahl[i], auswahl[j]); ++j)
                zeilen += mitZeile(auswahl[j]) ? 1 : 0;
            {
                // The block ends before raumZeigen, so kopf's lifetime covers only the
                // keep-together step.
                report::BandDehnung kopf(*raum);
                // Example: a header of 10, rows of 5 and 4 rows give 30, kept together whole when
                // the third of the page is at least 30; with 20 rows, 110 exceeds it and only the
                // header plus one row, 15, is kept together. With no rows only the header is.
                const double ganz = raum->height + zeilen * tabelle->height;
                report::ZusammenHalten(aBuilder,
                                       ganz <= kurz ? ganz : raum->height + std::min(zeilen, 1) * tabelle->height);
            }
            raumZeigen();
        }
        // A record without teachers still opens its group above but adds no row.
        if (!mitZeile(auswahl[i]))
            continue;
        memo("MemoVon")->setText(PpZeitText(aufsicht.ZeitVon));
        memo("MemoBis")->setText(PpZeitText(aufsicht.ZeitBis));
        memo("MemoAufsicht1")->setText(aufsicht.Lehrer[1]);
        memo("MemoAufsicht2")->setText(aufsicht.Lehrer[2]);
        memo("MemoReserve")->setText(aufsicht.Lehrer[3]);
        // raumZeigen is passed along so that the header band shows again when the row continues on
        // a new page.
        report::ZeileZeigen(aBuilder, *tabelle, raumZeigen);
    }
    // The lower notice comes after all groups, as the flag from setup decides.
    MitteilungUntenZeigen(aBuilder, m_unten);
}

} // namespace drucklisten
