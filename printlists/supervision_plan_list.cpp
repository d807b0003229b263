#include "printlists/supervision_plan_list.h"

#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QSet>

namespace drucklisten {

namespace {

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

QString AufsichtText(int aNr) {
    const tRecSePpAufsicht& a = Planung->PpAufsichten[aNr];
    return QString::number(aNr) + QStringLiteral(". ") + PpTagJahrText(a.Datum) + QStringLiteral(" Raum ") + a.Raum;
}

} // namespace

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
    aIni.EraseSection(kAufsichtSektion);
    MitteilungenSchreiben(aIni, kAufsichtSektion, aTexte);
}

void TAufsichtDruck::BerichtEinrichten(report::Report& aReport) {
    for (const char* name : kAufsichtObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    m_unten = MitteilungenFuellen(aReport, Texte);
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

void TAufsichtDruck::Bauen(report::Builder& aBuilder) {
    report::Report* bericht = &aBuilder.report();
    auto memo = [bericht](const char* aName) { return ReportMemoSuchen(bericht, QString::fromLatin1(aName)); };
    const QSet<QString> gewaehlt(Gewaehlt.cbegin(), Gewaehlt.cend());
    bool erster = true;
    QDate letzterTag;
    QString letzterRaum;
    for (int a = 1; a <= Planung->PpAnzAufsichten; ++a) {
        if (!gewaehlt.contains(AufsichtText(a)))
            continue;
        const tRecSePpAufsicht& aufsicht = Planung->PpAufsichten[a];
        const QDate tag = DateTimeToDate(aufsicht.Datum);
        if (erster || tag != letzterTag || aufsicht.Raum != letzterRaum) {
            memo("MemoKopfDatum")->setText(PpTagText(aufsicht.Datum));
            memo("MemoKopfVRaum")->setText(QStringLiteral("Vorbereitungsraum: ") + aufsicht.Raum);
            aBuilder.ShowBand(QStringLiteral("MasterDataRaum"));
            erster = false;
            letzterTag = tag;
            letzterRaum = aufsicht.Raum;
        }
        if (aufsicht.Lehrer[1].isEmpty() && aufsicht.Lehrer[2].isEmpty() && aufsicht.Lehrer[3].isEmpty())
            continue;
        memo("MemoVon")->setText(PpZeitText(aufsicht.ZeitVon));
        memo("MemoBis")->setText(PpZeitText(aufsicht.ZeitBis));
        memo("MemoAufsicht1")->setText(aufsicht.Lehrer[1]);
        memo("MemoAufsicht2")->setText(aufsicht.Lehrer[2]);
        memo("MemoReserve")->setText(aufsicht.Lehrer[3]);
        aBuilder.ShowBand(QStringLiteral("MasterDataTabelle"));
    }
    MitteilungUntenZeigen(aBuilder, m_unten);
}

} // namespace drucklisten
