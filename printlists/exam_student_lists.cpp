/*
 * Lists every planned examination of the loaded plan, sorts the list by one of five orders with
 * the exchange sort, and prints one row per entry. PsListeAufbauen and PsListeSortieren must fill
 * TPsDruck::Eintraege before the build. Each variant keeps its settings in one static record, read
 * from and written to its own ini section. BerichtEinrichten checks the template, fills the
 * notices, header and variant 2 columns, and installs Bauen. Bauen fills the row memos, looked up
 * once through PsMemos, and starts a new page when the class or room changes. In variant 2 it can
 * also collect a tab-separated copy of the rows for the clipboard.
 */
#include "printlists/exam_student_lists.h"

#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/core/clipboard.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/exchange_sort.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QHash>

#include <cstring>
#include <utility>
#include <vector>

namespace drucklisten {

namespace {

// Row memos of each variant, and the heads of variant 2, checked by BerichtEinrichten before
// building.
const char* const kPsZeilenV1[] = {"MemoNr",      "MemoSchueler", "MemoKlasse",       "MemoFach",
                                   "MemoPruefer", "MemoTag",      "MemoVorbereitung", "MemoPruefung"};
const char* const kPsZeilenV2[] = {"MemoNr",   "MemoSchueler", "MemoKlasse", "MemoFach", "MemoFPL",     "MemoPruefer",
                                   "MemoProt", "MemoTag",      "MemoBeginn", "MemoRaum", "MemoZuhoerer"};
const char* const kPsKoepfeV2[] = {"MemoKopfNr",     "MemoKopfSchueler", "MemoKopfKlasse",  "MemoKopfFach",
                                   "MemoKopfFPL",    "MemoKopfPruefer",  "MemoKopfProt",    "MemoKopfTag",
                                   "MemoKopfBeginn", "MemoKopfRaum",     "MemoKopfZuhoerer"};

// Whether b belongs before a.
bool PsSpaeter(const tRecPsEintrag& a, const tRecPsEintrag& b, int aSort) {
    // Each order has its own tie-break. Class and subject fall back to the examinee number, room
    // falls back to the start, and the default compares examinee then start. For example, in class
    // 10a, examinee 5 against examinee 3 returns true, so the entry for 3 goes first. Equal keys
    // return false.
    switch (aSort) {
    case 1: {
        const int k = a.Klasse.compare(b.Klasse);
        return k > 0 || (k == 0 && a.Pruefling > b.Pruefling);
    }
    case 2: {
        const int f = a.Fach.compare(b.Fach);
        return f > 0 || (f == 0 && a.Pruefling > b.Pruefling);
    }
    case 3:
        return a.Start > b.Start;
    case 4: {
        const int r = a.Raum.compare(b.Raum);
        return r > 0 || (r == 0 && a.Start > b.Start);
    }
    default:
        return a.Pruefling > b.Pruefling || (a.Pruefling == b.Pruefling && a.Start > b.Start);
    }
}

// The slot's own preparation minutes, else the bar's.
int PsVorbereitung(const tRecPsEintrag& e) {
    // Reads the global Planung, so a plan must be loaded.
    const tRecPpLeiste& leiste = Planung->PpLeisten[e.Leiste];
    const int eigene = leiste.Pruefung[e.Pruefung].DauerV;
    return eigene > 0 ? eigene : leiste.DauerV;
}

QString PsNotenText(int aNote) {
    // Only marks 1 to 6 print; 0 or 7, for example, give an empty text.
    return aNote >= 1 && aNote <= 6 ? QString::number(aNote) : QString();
}

// Searches the examinee's subjects 1 to MaxPruefungsfaecher for the entry's subject and takes the
// first match. That subject's supplementary mark is used when the slot's Zusatz is above 0, its
// normal mark otherwise. If no subject matches, the text is empty.
QString PsErgebnis(const tRecPsEintrag& e) {
    const tRecPruefling& p = Planung->PpPrueflinge[e.Pruefling];
    const tRecPpPruefung& slot = Planung->PpLeisten[e.Leiste].Pruefung[e.Pruefung];
    for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
        if (p.PrFach[k].toString() == e.Fach)
            return PsNotenText(slot.Zusatz > 0 ? p.PrZusatzNote[k] : p.PrNote[k]);
    }
    return {};
}

// The memos of a building, each looked up by name once; the rows only fill them.
class PsMemos {
public:
    // A linear search with strcmp, so equal names from different literals hit the same entry. Only
    // the pointer to the name is kept, so the names must outlive the object, as string literals do
    // here.
    explicit PsMemos(report::Report& aReport) : m_report(aReport) {}
    report::Memo* operator()(const char* aName) {
        for (const auto& [name, memo] : m_gefunden) {
            if (std::strcmp(name, aName) == 0)
                return memo;
        }
        // Whatever the lookup returns is cached as it is, so each name is looked up at most once
        // per building.
        report::Memo* memo = ReportMemoSuchen(&m_report, QString::fromLatin1(aName));
        m_gefunden.emplace_back(aName, memo);
        return memo;
    }

private:
    report::Report& m_report;
    std::vector<std::pair<const char*, report::Memo*>> m_gefunden;
};

void PsSetzen(PsMemos& aMemos, const char* aName, const QString& aText) {
    aMemos(aName)->setText(aText);
}

// Reads the memo's text back in the form MemoTabellenText gives it. This read-back text feeds the
// outline and the clipboard copy.
QString PsText(PsMemos& aMemos, const char* aName) {
    QString text;
    MemoTabellenText(aMemos(aName), true, text);
    return text;
}

} // namespace

// Two function statics, one per variant. Any value but 2 shares variant 1's record, and every
// caller sees and changes the same object.
tRecPsEinstellungen& PsEinstellungen(int aVariante) {
    static tRecPsEinstellungen v1;
    static tRecPsEinstellungen v2;
    return aVariante == 2 ? v2 : v1;
}

const QString& PsVorlage(int aVariante) {
    return aVariante == 2 ? kPsVorlageV2 : kPsVorlageV1;
}

const QString& PsSektion(int aVariante) {
    return aVariante == 2 ? kPsSektionV2 : kPsSektionV1;
}

// Resets to the struct's defaults and then sets only the two bottom notice lines.
void PsEinstellungenVorgabe(tRecPsEinstellungen& aWerte) {
    aWerte = tRecPsEinstellungen();
    aWerte.Texte.Unten[0] = QStringLiteral(
        "Um einen reibunglosen Prüfungsablauf zu gewährleisten, sollte jeder Schüler etwa 10 Minuten vor ");
    aWerte.Texte.Unten[1] = QStringLiteral("dem angegebenen Vorbereitungstermin erscheinen.");
}

// Defaults come first and each read falls back to the value so far, so a missing key keeps its
// default.
void PsEinstellungenLesen(const TMemIniFile& aIni, int aVariante, tRecPsEinstellungen& aWerte) {
    PsEinstellungenVorgabe(aWerte);
    const QString& s = PsSektion(aVariante);
    aWerte.Sort = aIni.ReadInteger(s, QStringLiteral("Sort"), aWerte.Sort);
    aWerte.SpalteZuhoerer = aIni.ReadBool(s, QStringLiteral("SpalteZuhoerer"), aWerte.SpalteZuhoerer);
    aWerte.SpalteErgebnis = aIni.ReadBool(s, QStringLiteral("SpalteErgebnis"), aWerte.SpalteErgebnis);
    aWerte.OhneZuhoererNein = aIni.ReadBool(s, QStringLiteral("OhneZuhoererNein"), aWerte.OhneZuhoererNein);
    aWerte.Zwischenablage = aIni.ReadBool(s, QStringLiteral("Zwischenablage"), aWerte.Zwischenablage);
    MitteilungenLesen(aIni, s, aWerte.Texte);
}

// The section is erased before writing, so no key outside this set stays in it.
void PsEinstellungenSchreiben(TMemIniFile& aIni, int aVariante, const tRecPsEinstellungen& aWerte) {
    const QString& s = PsSektion(aVariante);
    aIni.EraseSection(s);
    aIni.WriteInteger(s, QStringLiteral("Sort"), aWerte.Sort);
    aIni.WriteBool(s, QStringLiteral("SpalteZuhoerer"), aWerte.SpalteZuhoerer);
    aIni.WriteBool(s, QStringLiteral("SpalteErgebnis"), aWerte.SpalteErgebnis);
    aIni.WriteBool(s, QStringLiteral("OhneZuhoererNein"), aWerte.OhneZuhoererNein);
    aIni.WriteBool(s, QStringLiteral("Zwischenablage"), aWerte.Zwischenablage);
    MitteilungenSchreiben(aIni, s, aWerte.Texte);
}

// Fills the entries from the global plan, which must be loaded.
std::vector<tRecPsEintrag> PsListeAufbauen() {
    const tPlanungSpeicher& p = *Planung;
    // The first examinee of each name, as PrueflingSuchen finds him.
    const QHash<QString, int> namen = PrueflingIndex(p.PpAnzPrueflinge, p.PpPrueflinge);
    std::vector<tRecPsEintrag> liste;
    for (int b = 1; b <= p.PpAnzLeisten; ++b) {
        for (int s = 1; s <= MaxLeistenPruefungen; ++s) {
            const tRecPpPruefung& slot = p.PpLeisten[b].Pruefung[s];
            const QString name = slot.Schueler;
            const QString fach = slot.Fach.toString();
            // A slot lacking either the examinee or the subject is not planned and is skipped.
            if (name.isEmpty() || fach.isEmpty())
                continue;
            // A name missing from the index gives 0, and that slot is left out too.
            const int nr = namen.value(name, 0);
            if (nr > 0)
                liste.push_back({b, s, nr, fach, ZeitSekunden(p.PpLeisten[b].Datum) + ZeitSekunden(slot.Beginn),
                                 p.PpPrueflinge[nr].Klasse.toString(), p.PpLeisten[b].Raum.toString()});
        }
    }
    return liste;
}

void PsListeSortieren(std::vector<tRecPsEintrag>& aListe, int aSort) {
    // The comparator means b belongs before a. The upper bound is the last index, so an empty list
    // passes 0 and -1.
    ExchangeSortArray(aListe, 0, int(aListe.size()) - 1,
                      [aSort](const tRecPsEintrag& a, const tRecPsEintrag& b) { return PsSpaeter(a, b, aSort); });
}

// The lookups only check that the objects exist; their results are not kept.
void TPsDruck::BerichtEinrichten(report::Report& aReport) {
    for (const char* band : {"MasterDataTabelle", "MasterDataMitteilungUnten"})
        ReportBandSuchen(&aReport, QString::fromLatin1(band));
    if (Variante == 2) {
        for (const char* name : kPsKoepfeV2)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
        for (const char* name : kPsZeilenV2)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    } else {
        for (const char* name : kPsZeilenV1)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    }
    m_mitteilungUnten = MitteilungenFuellen(aReport, Einstellungen.Texte);
    if (Variante == 2) {
        // The last column is shown when either listeners or results are on. With results on, its
        // head reads "Ergebnis", and Bauen puts the mark in it.
        const bool sichtbar = Einstellungen.SpalteZuhoerer || Einstellungen.SpalteErgebnis;
        ReportMemoSuchen(&aReport, QStringLiteral("MemoKopfZuhoerer"))->visible = sichtbar;
        ReportMemoSuchen(&aReport, QStringLiteral("MemoZuhoerer"))->visible = sichtbar;
        if (Einstellungen.SpalteErgebnis)
            ReportMemoSuchen(&aReport, QStringLiteral("MemoKopfZuhoerer"))->setText(QStringLiteral("Ergebnis"));
    }
    // The header's flag needs a loaded plan with a class level above 0; the Planung check comes
    // first, so a null plan is never read.
    PruefungslisteKopfFuellen(&aReport, PpTitel(QStringLiteral("Prüfungsplan Schülerliste")),
                              Planung && Planung->PpKlassenstufe > 0);
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

// Bauen prints Eintraege in their stored order, one shown row per entry that is not skipped.
void TPsDruck::Bauen(report::Builder& aBuilder) {
    PsMemos r(aBuilder.report());
    report::Band* const zeile = ReportBandSuchen(&aBuilder.report(), QStringLiteral("MasterDataTabelle"));
    const tPlanungSpeicher& p = *Planung;
    const bool v2 = Variante == 2;
    // The clipboard copy is made only by variant 2 with Zwischenablage set.
    const bool kopie = v2 && Einstellungen.Zwischenablage;
    TLangformen langformen;
    QString tabelle;
    QString vorigeKlasse;
    QString vorigerRaum;
    // Counts only printed rows, so a skipped entry is neither numbered nor copied.
    int gedruckt = 0;
    for (size_t i = 0; i < Eintraege.size(); ++i) {
        const tRecPsEintrag& e = Eintraege[i];
        const tRecPpLeiste& leiste = p.PpLeisten[e.Leiste];
        const tRecPpPruefung& slot = leiste.Pruefung[e.Pruefung];
        // With OhneZuhoererNein set, variant 2 drops slots whose Zuhoerer is -1.
        if (v2 && Einstellungen.OhneZuhoererNein && slot.Zuhoerer == -1)
            continue;
        const QString& klasse = e.Klasse;
        const QString& raum = e.Raum;
        const QString schueler = slot.Schueler;
        // A new page starts when the class changes while sorting by class (both variants), or when
        // the room changes while sorting by room (variant 2). The gedruckt > 0 test keeps the
        // first row from starting with an empty page.
        if (gedruckt > 0 && ((Einstellungen.Sort == 1 && klasse != vorigeKlasse) ||
                             (v2 && Einstellungen.Sort == 4 && raum != vorigerRaum)))
            aBuilder.NewPage();
        ++gedruckt;
        vorigeKlasse = klasse;
        vorigerRaum = raum;
        // Preparation start is the slot's start minus the preparation minutes.
        const QString vorbereitung = PpZeitText(slot.Beginn, -PsVorbereitung(e));
        // Variant 2 counts printed rows. Variant 1 uses the entry's position, which is the same
        // count, since variant 1 never skips an entry.
        PsSetzen(r, "MemoNr", ZeilenNummer(v2 ? gedruckt : int(i) + 1));
        // When sorted by class, the class leads the name, as in "10a, name".
        PsSetzen(r, "MemoSchueler", Einstellungen.Sort == 1 ? klasse + QStringLiteral(", ") + schueler : schueler);
        // The outline entry takes the memo's text as it reads back, class prefix included.
        aBuilder.Gliederung(PsText(r, "MemoSchueler"));
        PsSetzen(r, "MemoKlasse", klasse);
        PsSetzen(r, "MemoFach", e.Fach);
        PsSetzen(r, "MemoTag", PpTagText(leiste.Datum));
        // Variant 1 shows only the examiner, in long form, plus the two times, and its row ends
        // here.
        if (!v2) {
            PsSetzen(r, "MemoPruefer", langformen(slot.Lehrer[2].toString()));
            PsSetzen(r, "MemoVorbereitung", vorbereitung);
            PsSetzen(r, "MemoPruefung", PpZeitText(slot.Beginn));
            report::ZeileZeigen(aBuilder, *zeile);
            continue;
        }
        // Variant 2 shows the board's short forms in three columns.
        PsSetzen(r, "MemoFPL", slot.Lehrer[1].toString());
        PsSetzen(r, "MemoPruefer", slot.Lehrer[2].toString());
        PsSetzen(r, "MemoProt", slot.Lehrer[3].toString());
        PsSetzen(r, "MemoBeginn", PpZeitText(slot.Beginn));
        PsSetzen(r, "MemoRaum", raum);
        // When results are on, the mark replaces the listener text, even when OhneZuhoererNein
        // left that text empty.
        QString zuhoerer;
        if (!Einstellungen.OhneZuhoererNein)
            zuhoerer = ZuhoererText(slot.Zuhoerer);
        if (Einstellungen.SpalteErgebnis)
            zuhoerer = PsErgebnis(e);
        PsSetzen(r, "MemoZuhoerer", zuhoerer);
        if (kopie) {
            // Each cell is followed by a tab. The last cell of a line has no tab and ends the line
            // with CR LF instead.
            const auto zelle = [&](const char* aName) { return PsText(r, aName) + QLatin1Char('\t'); };
            // The heading line is written only before the first copied row. Two heads for
            // preparation start and preparation room come after the day's head; the printed report
            // has no column for them.
            if (gedruckt == 1) {
                for (const char* k : {"MemoKopfNr", "MemoKopfSchueler", "MemoKopfFach", "MemoKopfFPL",
                                      "MemoKopfPruefer", "MemoKopfProt", "MemoKopfTag"})
                    tabelle += zelle(k);
                tabelle += kPsKopfVorbBeginn + QLatin1Char('\t') + kPsKopfVorbRaum + QLatin1Char('\t') +
                           zelle("MemoKopfBeginn") + zelle("MemoKopfRaum") + PsText(r, "MemoKopfZuhoerer") +
                           QStringLiteral("\r\n");
            }
            // The row follows the heading's column order. The preparation start and the bar's
            // preparation room fill the two extra columns; class is not copied.
            for (const char* k :
                 {"MemoNr", "MemoSchueler", "MemoFach", "MemoFPL", "MemoPruefer", "MemoProt", "MemoTag"})
                tabelle += zelle(k);
            tabelle += vorbereitung + QLatin1Char('\t') + leiste.VRaum.toString() + QLatin1Char('\t') +
                       zelle("MemoBeginn") + zelle("MemoRaum") + PsText(r, "MemoZuhoerer") + QStringLiteral("\r\n");
        }
        report::ZeileZeigen(aBuilder, *zeile);
    }
    // The bottom notice is shown once, after the last row.
    MitteilungUntenZeigen(aBuilder, m_mitteilungUnten);
    // The clipboard is set once, after all rows, and only in copy mode.
    if (kopie)
        Clipboard::instance().setText(tabelle);
}

} // namespace drucklisten
