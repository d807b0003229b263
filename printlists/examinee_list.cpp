/*
 * Builds the examinee list: its settings are read from and written to one ini section, and the
 * kinds offered depend on the federal state. The kind text in the settings maps to an index 1..8
 * into kPlsArten, whose positions decide which examination subject slots count. Zeilen filters the
 * students table by subject and kind, adds course and course leader, and can sort by course.
 * BerichtEinrichten must run first, because it sets Bauen as the build handler. Bauen then walks
 * Gewaehlt in order and sets PlsFach and the header before each subject's rows.
 */
#include "printlists/examinee_list.h"

#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <algorithm>

namespace drucklisten {

namespace {

// One kind: its settings text, its title for the header, and the examination positions (sPrFach
// indices) it lists.
struct PlsArtEintrag {
    const char* art;
    const char* titel;
    int positionen[3]; // 0 ends the list; kind 8 takes every position
};

// Indexed by kind minus one, so the entry order fixes kinds 1..8, and PlsArtZusatz (8) must stay
// the last entry.
constexpr PlsArtEintrag kPlsArten[] = {
    {"P1-P2", "(P1-P2)", {1, 2, 0}}, {"P1-P3", "(P1-P3)", {1, 2, 3}},
    {"P3", "(P3)", {3, 0, 0}},       {"P4", "(P4)", {4, 0, 0}},
    {"P5", "(P5)", {5, 0, 0}},       {"P3-P4", "(P3-P4)", {3, 4, 0}},
    {"P4-P5", "(P4-P5)", {4, 5, 0}}, {"Zusatz", "(Zusatzprüfung)", {0, 0, 0}},
};

// BerichtEinrichten looks these up so the template is checked before building starts.
const char* const kPlsObjekte[] = {"MasterData1", "MemoNr",         "MemoSchuelername",
                                   "MemoKurs",    "MemoKursleiter", "MemoKopfKursleiter1"};

// aArt must be 1..8; unlike PlsArtTitel, nothing clamps it here.
QString PlsArtText(int aArt) {
    return QString::fromUtf8(kPlsArten[aArt - 1].art);
}

} // namespace

// Only state 16 differs, starting with "P1-P3"; every other state keeps the struct defaults
// ("P1-P2", all flags off).
TPlsEinstellungen PlsEinstellungenVorgabe(int aBundesland) {
    TPlsEinstellungen e;
    if (aBundesland == 16)
        e.Art = QStringLiteral("P1-P3");
    return e;
}

TPlsEinstellungen PlsEinstellungenLesen(const TMemIniFile& aIni, int aBundesland) {
    // Starting from the state's defaults means a missing key keeps its default value.
    TPlsEinstellungen e = PlsEinstellungenVorgabe(aBundesland);
    e.SortNachKurs = aIni.ReadBool(kPlsAbschnitt, QStringLiteral("SortNachKurs"), e.SortNachKurs);
    e.EineSeiteProKurs = aIni.ReadBool(kPlsAbschnitt, QStringLiteral("EineSeiteProKurs"), e.EineSeiteProKurs);
    e.Art = aIni.ReadString(kPlsAbschnitt, QStringLiteral("Art"), e.Art);
    e.Listeneinstellungen = aIni.ReadBool(kPlsAbschnitt, QStringLiteral("Listeneinstellungen"), e.Listeneinstellungen);
    return e;
}

void PlsEinstellungenSchreiben(TMemIniFile& aIni, const TPlsEinstellungen& aEinstellungen) {
    // Erasing first removes any keys in the section that are no longer written.
    aIni.EraseSection(kPlsAbschnitt);
    aIni.WriteBool(kPlsAbschnitt, QStringLiteral("SortNachKurs"), aEinstellungen.SortNachKurs);
    aIni.WriteBool(kPlsAbschnitt, QStringLiteral("EineSeiteProKurs"), aEinstellungen.EineSeiteProKurs);
    aIni.WriteString(kPlsAbschnitt, QStringLiteral("Art"), aEinstellungen.Art);
    aIni.WriteBool(kPlsAbschnitt, QStringLiteral("Listeneinstellungen"), aEinstellungen.Listeneinstellungen);
}

// Kinds 1..5 always appear. State 8 or 14 adds "P3-P4" and state 13 or 16 adds "P4-P5", so each of
// them has seven entries. Every other state has six, ending with "Zusatz".
QStringList PlsArtenAngebot(int aBundesland) {
    QStringList arten;
    for (int a = 1; a <= 5; ++a)
        arten << PlsArtText(a);
    if (aBundesland == 8 || aBundesland == 14)
        arten << PlsArtText(6);
    if (aBundesland == 13 || aBundesland == 16)
        arten << PlsArtText(7);
    arten << PlsArtText(PlsArtZusatz);
    return arten;
}

// The texts are compared exactly, including case; "P4-P5" gives 7 and "Zusatz" gives 8.
int PlsArt(const QString& aArt) {
    for (int a = 1; a <= PlsArtZusatz; ++a) {
        if (aArt == PlsArtText(a))
            return a;
    }
    return 1;
}

QString PlsArtTitel(int aArt) {
    // The kind is clamped, so an out-of-range value still gets a title: 0 gives "(P1-P2)" and 9
    // gives "(Zusatzprüfung)".
    return QString::fromUtf8(kPlsArten[std::clamp(aArt, 1, PlsArtZusatz) - 1].titel);
}

bool PlsSchuelerGelistet(const tRecSeSchueler& aSchueler, int aArt, const QString& aFach) {
    const auto steht = [&](int p) { return aSchueler.sPrFach[p].toString() == aFach; };
    // The additional examination lists anyone who has the subject at any of the positions 1..5;
    // its empty position list is not used.
    if (aArt == PlsArtZusatz) {
        for (int p = 1; p <= 5; ++p) {
            if (steht(p))
                return true;
        }
        return false;
    }
    // A 0 only pads the list; kind 6 (P3-P4), for example, checks positions 3 and 4 only.
    for (const int p : kPlsArten[std::clamp(aArt, 1, PlsArtZusatz) - 1].positionen) {
        if (p > 0 && steht(p))
            return true;
    }
    return false;
}

void TPruefungsliste::KopienNehmen() {
    if (SchuelerDatei)
        SchuelerDatei->InClassKopieren(Schueler);
    if (KurseDatei)
        KurseDatei->InClassKopieren(Kurse);
    if (FaecherDatei)
        FaecherDatei->InClassKopieren(Faecher);
}

void TPruefungsliste::FaecherAnbieten(TStringList& aNichtGewaehlt, TStringList& aGewaehlt) const {
    aGewaehlt.Clear();
    aNichtGewaehlt.Clear();
    for (int f = 1; f <= Faecher.AnzFaecher; ++f)
        aNichtGewaehlt.Add(Faecher.Kurzform(f));
}

// Rows follow student numbers 1..AnzSchueler before any sorting.
std::vector<TPlsZeile> TPruefungsliste::Zeilen(const QString& aFach) const {
    const int art = PlsArt(Einstellungen.Art);
    std::vector<TPlsZeile> zeilen;
    for (int s = 1; s <= Schueler.AnzSchueler; ++s) {
        const tRecSeSchueler& schueler = (*Schueler.Schueler)[s];
        // An empty subject yields no rows at all.
        if (aFach.isEmpty() || !PlsSchuelerGelistet(schueler, art, aFach))
            continue;
        TPlsZeile z;
        z.Schueler = s;
        // The first matching slot wins. A student who has the subject in no slot keeps an empty
        // course and leader.
        for (int p = 1; p <= SchuelerFachPlaetze; ++p) {
            if (schueler.sFach[p].toString() == aFach) {
                z.Kurs = schueler.sKurs[p].toString();
                break;
            }
        }
        // Index 0 means the course was not found, so the leader stays empty; an empty course skips
        // the lookup.
        if (const int k = z.Kurs.isEmpty() ? 0 : Kurse.Index(z.Kurs); k > 0)
            z.Kursleiter = (*Kurse.Kurse)[k].kKursleiter.toString();
        zeilen.push_back(z);
    }
    if (Einstellungen.SortNachKurs) {
        // Within a course the students table's order stays.
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const TPlsZeile& a, const TPlsZeile& b) {
            // Rows with a course come before rows without one. Two empty courses compare equal, so
            // they keep their relative order.
            if (a.Kurs.isEmpty() || b.Kurs.isEmpty())
                return !a.Kurs.isEmpty() && b.Kurs.isEmpty();
            return StrKurzKu(a.Kurs) < StrKurzKu(b.Kurs); // bytes in the code page
        });
    }
    return zeilen;
}

QString TPruefungsliste::Titel() const {
    // For example, PlsFach "M" with kind "P3" gives "Prüfungsliste M (P3)".
    return QStringLiteral("Prüfungsliste ") + PlsFach + QStringLiteral(" ") + PlsArtTitel(PlsArt(Einstellungen.Art));
}

void TPruefungsliste::BerichtEinrichten(report::Report& aReport) {
    for (const char* name : kPlsObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    // The handler captures this, so the object must outlive the report's building.
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

void TPruefungsliste::PlsKopfFuellen(report::Report& aReport) {
    ReportKopfFuellen(&aReport, Titel(), Jahrgang);
    ReportMemoSuchen(&aReport, QStringLiteral("MemoKopfKursleiter1"))->setText(QStringLiteral("Kursleiter"));
}

void TPruefungsliste::Bauen(report::Builder& aBuilder) {
    report::Report& bericht = aBuilder.report();
    report::Memo* nr = ReportMemoSuchen(&bericht, QStringLiteral("MemoNr"));
    report::Memo* name = ReportMemoSuchen(&bericht, QStringLiteral("MemoSchuelername"));
    report::Memo* kurs = ReportMemoSuchen(&bericht, QStringLiteral("MemoKurs"));
    report::Memo* kursleiter = ReportMemoSuchen(&bericht, QStringLiteral("MemoKursleiter"));
    report::Band* zeile = ReportBandSuchen(&bericht, QStringLiteral("MasterData1"));
    const bool zusatz = PlsArt(Einstellungen.Art) == PlsArtZusatz;

    // The first page starts with the first subject's header, even when it lists nobody.
    PlsFach = Gewaehlt.value(0);
    PlsKopfFuellen(bericht);
    aBuilder.NewPage();
    for (int i = 1; i <= Gewaehlt.size(); ++i) {
        PlsFach = Gewaehlt.at(i - 1);
        // The header is refilled for every subject because the title contains PlsFach.
        PlsKopfFuellen(bericht);
        const std::vector<TPlsZeile> zeilen = Zeilen(PlsFach);
        for (size_t j = 1; j <= zeilen.size(); ++j) {
            const TPlsZeile& z = zeilen[j - 1];
            // Each later subject's first row starts a new page, except for Zusatz. A subject
            // without rows opens no page. With EineSeiteProKurs, a change of course between
            // consecutive rows also breaks the page: courses M1, M1, M2 break before the third
            // row.
            if (j == 1 && i > 1 && !zusatz)
                aBuilder.NewPage();
            else if (j > 1 && Einstellungen.EineSeiteProKurs && z.Kurs != zeilen[j - 2].Kurs)
                aBuilder.NewPage();
            // Numbering restarts at 1 for each subject.
            nr->setText(ZeilenNummer(j));
            name->setText(Schueler.Name(z.Schueler));
            kurs->setText(z.Kurs);
            kursleiter->setText(z.Kursleiter);
            report::ZeileZeigen(aBuilder, *zeile);
        }
    }
}

} // namespace drucklisten
