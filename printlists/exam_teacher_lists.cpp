#include "printlists/exam_teacher_lists.h"

#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/exchange_sort.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QHash>
#include <QSet>

#include <deque>

namespace drucklisten {

namespace {

const char* const kPlZeilenV1[] = {"MemoNr",  "MemoLehrer", "MemoFach", "MemoArt",
                                   "MemoTag", "MemoVon",    "MemoBis",  "MemoRaum"};
const char* const kPlZeilenV2[] = {"MemoNr",  "MemoLehrer", "MemoKlasse", "MemoFach", "MemoSchueler",
                                   "MemoArt", "MemoTag",    "MemoVon",    "MemoBis",  "MemoRaum"};

// The texts of an examination's row, the same for each of its teachers.
struct PlPruefungTexte {
    QString Fach, Schueler, Klasse, Tag, Von, Bis, Raum;
};

} // namespace

tRecPlEinstellungen& PlEinstellungen(int aVariante) {
    static tRecPlEinstellungen v1;
    static tRecPlEinstellungen v2;
    return aVariante == 2 ? v2 : v1;
}

const QString& PlVorlage(int aVariante) {
    return aVariante == 2 ? kPlVorlageV2 : kPlVorlageV1;
}

const QString& PlSektion(int aVariante) {
    return aVariante == 2 ? kPlSektionV2 : kPlSektionV1;
}

void PlEinstellungenVorgabe(tRecPlEinstellungen& aWerte) {
    aWerte = tRecPlEinstellungen();
}

void PlEinstellungenLesen(const TMemIniFile& aIni, int aVariante, tRecPlEinstellungen& aWerte) {
    PlEinstellungenVorgabe(aWerte);
    const QString& s = PlSektion(aVariante);
    MitteilungenLesen(aIni, s, aWerte.Texte);
    aWerte.EineSeite = aIni.ReadBool(s, QStringLiteral("EineSeite"), aWerte.EineSeite);
}

void PlEinstellungenSchreiben(TMemIniFile& aIni, int aVariante, const tRecPlEinstellungen& aWerte) {
    const QString& s = PlSektion(aVariante);
    aIni.EraseSection(s);
    MitteilungenSchreiben(aIni, s, aWerte.Texte);
    aIni.WriteBool(s, QStringLiteral("EineSeite"), aWerte.EineSeite);
}

std::vector<tRecPlEintrag> PlListeAufbauen() {
    const tPlanungSpeicher& p = *Planung;
    std::vector<tRecPlEintrag> liste;
    for (int l = 1; l <= p.PpLehrerKopie.AnzLehrer && l <= MaxPpLehrer; ++l) {
        const tRecPpLehrer& lehrer = p.PpLehrer[l];
        for (int n = 1; n <= lehrer.lAnzEinsatz && n <= MaxLehrerEinsaetze; ++n) {
            const tRecLehrerEinsatz& e = lehrer.lEinsatz[n];
            liste.push_back(
                {e.leArt, e.leLeiste, e.leZeit, e.leInd, l, ZeitSekunden(e.leDatum) + ZeitSekunden(e.leZeitVon)});
        }
    }
    return liste;
}

void PlListeSortieren(std::vector<tRecPlEintrag>& aListe) {
    ExchangeSortArray(aListe, 0, int(aListe.size()) - 1, [](const tRecPlEintrag& a, const tRecPlEintrag& b) {
        return a.Lehrer > b.Lehrer || (a.Lehrer == b.Lehrer && a.Start > b.Start);
    });
}

QString PlPlatzText(int aPlatz, int aBundesland) {
    switch (aPlatz) {
    case 1:
        if (aBundesland == 9)
            return QStringLiteral("FPL");
        if (aBundesland == 13 || aBundesland == 16)
            return QStringLiteral("Vorsitz");
        return QStringLiteral("Fachpr.leiter");
    case 2:
        return QStringLiteral("Prüfer");
    case 3:
        return QStringLiteral("Protokollant");
    default:
        return QStringLiteral("Beisitzer");
    }
}

void TPlDruck::BerichtEinrichten(report::Report& aReport) {
    for (const char* band : {"MasterDataTabelle", "MasterDataMitteilungUnten"})
        ReportBandSuchen(&aReport, QString::fromLatin1(band));
    if (Variante == 2) {
        for (const char* name : kPlZeilenV2)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    } else {
        for (const char* name : kPlZeilenV1)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    }
    m_mitteilungUnten = MitteilungenFuellen(aReport, Einstellungen.Texte);
    PruefungslisteKopfFuellen(&aReport, PpTitel(QStringLiteral("Prüfungsplan Lehrerliste")),
                              Planung && Planung->PpKlassenstufe > 0);
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

void TPlDruck::Bauen(report::Builder& aBuilder) {
    report::Report& r = aBuilder.report();
    const tPlanungSpeicher& p = *Planung;
    const bool v2 = Variante == 2;
    int nr = 0;
    int vorigerLehrer = 0;
    QString lehrerName;
    const QHash<QString, int> prueflinge = PrueflingIndex(p.PpAnzPrueflinge, p.PpPrueflinge);
    // The memos are looked up once; the rows only fill them.
    const auto memo = [&r](const char* aName) { return ReportMemoSuchen(&r, QString::fromLatin1(aName)); };
    report::Memo* const memoNr = memo("MemoNr");
    report::Memo* const memoLehrer = memo("MemoLehrer");
    report::Memo* const memoArt = memo("MemoArt");
    report::Memo* const memoTag = memo("MemoTag");
    report::Memo* const memoVon = memo("MemoVon");
    report::Memo* const memoBis = memo("MemoBis");
    report::Memo* const memoRaum = memo("MemoRaum");
    report::Memo* const memoFach = memo("MemoFach");
    report::Memo* const memoSchueler = v2 ? memo("MemoSchueler") : nullptr;
    report::Memo* const memoKlasse = v2 ? memo("MemoKlasse") : nullptr;
    report::Band* const zeile = ReportBandSuchen(&r, QStringLiteral("MasterDataTabelle"));
    // Subjects and classes recur on many rows: the pages hold each text once.
    QSet<QString> texte;
    const auto einmal = [&texte](const QString& aText) { return QString(*texte.insert(aText)); };
    // An examination has a row for each of its teachers: its texts are made once and
    // found by its place in the plan.
    std::vector<int> platzTexte(size_t(MaxLeisten + 1) * size_t(MaxLeistenPruefungen + 1), -1);
    std::deque<PlPruefungTexte> pruefungen;
    // Day and time texts come from caches already held once.
    std::vector<QString> raeume(size_t(MaxLeisten + 1));
    const auto raum = [&](int aLeiste) {
        if (aLeiste < 1 || aLeiste > MaxLeisten)
            return p.PpLeisten[aLeiste].Raum.toString();
        QString& r = raeume[size_t(aLeiste)];
        if (r.isNull())
            r = p.PpLeisten[aLeiste].Raum.toString();
        return r;
    };
    const auto texteMachen = [&](const tRecPlEintrag& e) {
        const tRecPpLeiste& leiste = p.PpLeisten[e.Leiste];
        const tRecPpPruefung& slot = leiste.Pruefung[e.Pruefung];
        PlPruefungTexte t;
        t.Fach = slot.Fach.toString();
        t.Schueler = slot.Schueler.toString();
        if (const int pruefling = prueflinge.value(t.Schueler); pruefling > 0)
            t.Klasse = einmal(p.PpPrueflinge[pruefling].Klasse.toString());
        if (!v2 && !t.Klasse.isEmpty())
            t.Fach += QLatin1Char('-') + t.Klasse;
        t.Fach = einmal(t.Fach);
        t.Tag = PpTagText(leiste.Datum);
        t.Von = PpZeitText(slot.Beginn);
        t.Bis = PpZeitText(slot.Beginn, leiste.DauerP);
        t.Raum = raum(e.Leiste);
        return t;
    };
    const auto pruefungTexte = [&](const tRecPlEintrag& e) -> const PlPruefungTexte& {
        if (!GueltigerPlatz(e.Leiste, e.Pruefung)) {
            pruefungen.push_back(texteMachen(e));
            return pruefungen.back();
        }
        int& nr = platzTexte[size_t(e.Leiste) * size_t(MaxLeistenPruefungen + 1) + size_t(e.Pruefung)];
        if (nr < 0) {
            nr = int(pruefungen.size());
            pruefungen.push_back(texteMachen(e));
        }
        return pruefungen[size_t(nr)];
    };
    for (const tRecPlEintrag& e : Eintraege) {
        if (Einstellungen.EineSeite && vorigerLehrer != 0 && e.Lehrer != vorigerLehrer) {
            aBuilder.NewPage();
            nr = 0;
        }
        if (e.Lehrer != vorigerLehrer || lehrerName.isNull())
            lehrerName = p.PpLehrerKopie.KurzformZuLangform(p.PpLehrer[e.Lehrer].lKurzform.toString());
        vorigerLehrer = e.Lehrer;
        memoNr->setText(ZeilenNummer(++nr));
        memoLehrer->setText(lehrerName);
        aBuilder.Gliederung(lehrerName);
        if (e.Art == 1) {
            const PlPruefungTexte& t = pruefungTexte(e);
            memoArt->setText(PlPlatzText(e.Platz, Bundesland));
            memoTag->setText(t.Tag);
            memoVon->setText(t.Von);
            memoBis->setText(t.Bis);
            memoRaum->setText(t.Raum);
            memoFach->setText(t.Fach);
            if (v2) {
                memoSchueler->setText(t.Schueler);
                memoKlasse->setText(t.Klasse);
            }
        } else {
            const tRecSePpAufsicht& a = p.PpAufsichten[e.Leiste];
            memoArt->setText(e.Platz > 2 ? QStringLiteral("Aufsicht (Res.)") : QStringLiteral("Aufsicht"));
            memoTag->setText(PpTagText(a.Datum));
            memoVon->setText(PpZeitText(a.ZeitVon));
            memoBis->setText(PpZeitText(a.ZeitBis));
            memoRaum->setText(a.Raum);
            memoFach->setText(QString());
            if (v2) {
                memoSchueler->setText(QString());
                memoKlasse->setText(QString());
            }
        }
        report::ZeileZeigen(aBuilder, *zeile);
    }
    MitteilungUntenZeigen(aBuilder, m_mitteilungUnten);
}

} // namespace drucklisten
