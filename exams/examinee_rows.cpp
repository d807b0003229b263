/*
 * Builds and sorts the rows of the examinees window, one per examinee and planned subject
 * position, and supplies each row's texts. TPpVerplantSuche collects every slot's name, subject
 * and extra value once, so a row is marked planned by a set lookup; TPpFachlehrer keeps each class
 * and subject's teacher after its first lookup. Sorting turns each row's key into one 64-bit
 * number and exchange-sorts rows and numbers together.
 */
#include "exams/examinee_rows.h"

#include "exams/board_terms.h"
#include "exams/exam_groups.h"
#include "exams/plan_lookups.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/exchange_sort.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// Starts at key 1, the order by examinee and position in PpSchuelerZeilenSortieren.
int PpSchuelerSortierung = 1;

namespace {

// A number with at least aStellen digits, as "%.4d" writes it ("-0012" for -12).
QByteArray SzMitStellen(int aZahl, int aStellen) {
    // The magnitude is taken in 64 bits so that int's minimum does not overflow when negated;
    // example: 5 with 4 digits gives "0005".
    QByteArray ziffern = QByteArray::number(aZahl < 0 ? -std::int64_t(aZahl) : std::int64_t(aZahl));
    if (ziffern.size() < aStellen)
        ziffern.prepend(QByteArray(aStellen - ziffern.size(), '0'));
    return aZahl < 0 ? '-' + ziffern : ziffern;
}

const tRecPruefling& SzPruefling(int aPruefling) {
    return Planung->PpPrueflinge[aPruefling];
}

} // namespace

TPpVerplantSuche::TPpVerplantSuche() {
    const tPlanungSpeicher& p = *Planung;
    // Bars beyond MaxLeisten are never scanned, even when the count says more.
    for (int a = 1; a <= p.PpAnzLeisten && a <= MaxLeisten; ++a) {
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = p.PpLeisten[a].Pruefung[n];
            // Slots without a name or a subject add no key.
            if (!pr.Schueler.isEmpty() && !pr.Fach.isEmpty())
                m_belegt.insert(Schluessel(pr.Schueler.toUtf8(), pr.Fach.bytes(), pr.Zusatz));
        }
    }
}

QByteArray TPpVerplantSuche::Schluessel(const QByteArray& aName, const QByteArray& aFach, int aZusatz) {
    QByteArray s;
    s.reserve(aName.size() + aFach.size() + 8);
    // The NUL bytes keep name and subject apart, so "ab" + "c" and "a" + "bc" give different keys.
    s.append(aName).append('\0').append(aFach).append('\0').append(QByteArray::number(aZusatz));
    return s;
}

QByteArray TPpVerplantSuche::Name(int aPruefling) {
    // The name as a slot holds it, whole; in UTF-8 as the keys of the slots.
    return PrueflingName(aPruefling, Planung->PpPrueflinge).toUtf8();
}

bool TPpVerplantSuche::Verplant(int aPruefling, int aPosition, int aZusatz) const {
    if (aPruefling < 1 || aPruefling > MaxPrueflinge)
        return false;
    return Verplant(Name(aPruefling), aPruefling, aPosition, aZusatz);
}

bool TPpVerplantSuche::Verplant(const QByteArray& aName, int aPruefling, int aPosition, int aZusatz) const {
    // A position outside both the planning range and the subject array, or an empty subject, is
    // never planned.
    if (aPruefling < 1 || aPruefling > MaxPrueflinge || aPosition < 1 || aPosition > PlanFachBis ||
        aPosition > MaxPruefungsfaecher)
        return false;
    const ShortString<20>& fach = SzPruefling(aPruefling).PrFach[aPosition];
    if (fach.isEmpty())
        return false;
    return m_belegt.contains(Schluessel(aName, fach.bytes(), aZusatz));
}

TPpSchuelerListe PpSchuelerZeilenBilden(const TPpSchuelerFilter& aFilter) {
    const tPlanungSpeicher& p = *Planung;
    const TPpVerplantSuche suche;
    const ShortString<20> nurFach(aFilter.Fach);
    TPpSchuelerListe liste;
    for (int e = 1; e <= p.PpAnzPrueflinge; ++e) {
        // Both stages on means no stage check; with one off only the other stage passes, and with
        // both off no examinee does.
        if (!aFilter.Stufe9 || !aFilter.Stufe10) {
            const int stufe = PrueflingKlassenstufe(e, p.PpPrueflinge, p.PpKlassen);
            if ((!aFilter.Stufe9 && stufe != 10) || (!aFilter.Stufe10 && stufe != 9))
                continue;
        }
        const tRecPruefling& pr = p.PpPrueflinge[e];
        QByteArray name;
        for (int k = PlanFachVon; k <= PlanFachBis; ++k) {
            const ShortString<20>& fach = pr.PrFach[k];
            if (fach.isEmpty() || (aFilter.NurFach && !(fach == nurFach)))
                continue;
            // The name is built once per examinee and only when a position passes the filters.
            if (name.isEmpty())
                name = TPpVerplantSuche::Name(e);
            // Any extra value other than 1 is looked up and shown as 0.
            const int zusatz = pr.PrZusatz[k] == 1 ? 1 : 0;
            const bool verplant = suche.Verplant(name, e, k, zusatz);
            // Every matching position counts in Gesamt, even one hidden below as already planned.
            ++liste.Gesamt;
            if (aFilter.NurUnverplante && verplant)
                continue;
            liste.Zeilen.push_back({e, k, zusatz, verplant});
        }
    }
    return liste;
}

QByteArray PpSchuelerGruppenSortText(const TPpSchuelerZeile& aZeile) {
    const tRecPruefling& pr = SzPruefling(aZeile.Pruefling);
    const int k = aZeile.Position;
    QByteArray text = pr.PrFach[k].bytes();
    if (text.size() < 20)
        text.append(QByteArray(20 - text.size(), ' '));
    int gruppe = 9999;
    int index = 0;
    // Extra rows sort with no group, as 9999 and member 0, as does a group text that is no number.
    if (aZeile.Zusatz == 0) {
        if (!GruppenZahl(pr.PrGruppe[k].toString(), gruppe))
            gruppe = 9999;
        index = pr.PrGruppeInd[k];
    }
    // Example: subject "Ma", group "2", member 1, examinee 37 give "Ma" padded to 20 bytes, then
    // "0002", "0001" and "00037".
    return text + SzMitStellen(gruppe, 4) + SzMitStellen(index, 4) + SzMitStellen(aZeile.Pruefling, 5);
}

void PpSchuelerZeilenSortieren(std::vector<TPpSchuelerZeile>& aZeilen, int aSchluessel) {
    const int anz = int(aZeilen.size());
    // Each row's key text becomes its rank among the distinct texts, so that the
    // exchange sort compares numbers; ranks keep the texts' byte order exactly.
    std::vector<QByteArray> texte;
    TPpFachlehrer fachlehrer;
    // Keys 2 to 5 take a text per row; any other key leaves the texts empty and sorts by examinee
    // and position.
    if (aSchluessel >= 2 && aSchluessel <= 5) {
        texte.reserve(std::size_t(anz));
        for (const TPpSchuelerZeile& z : aZeilen) {
            const tRecPruefling& pr = SzPruefling(z.Pruefling);
            switch (aSchluessel) {
            case 2:
                texte.push_back(pr.PrFach[z.Position].bytes());
                break;
            case 3:
                texte.push_back(
                    Ansi::encode(fachlehrer.Lehrer(pr.Klasse.toString(), pr.PrFach[z.Position].toString())));
                break;
            case 4:
                texte.push_back(pr.Klasse.bytes());
                break;
            default:
                texte.push_back(PpSchuelerGruppenSortText(z));
                break;
            }
        }
    }
    std::vector<QByteArray> verschieden = texte;
    std::sort(verschieden.begin(), verschieden.end());
    verschieden.erase(std::unique(verschieden.begin(), verschieden.end()), verschieden.end());
    // One number per row orders the rows as the key does: the text's rank, then the
    // examinee (keys 2 to 4); the rank alone (5); the examinee, then the position (1).
    std::vector<std::int64_t> s(static_cast<std::size_t>(anz));
    for (int i = 0; i < anz; ++i) {
        const TPpSchuelerZeile& z = aZeilen[std::size_t(i)];
        std::int64_t rang = 0;
        if (!texte.empty())
            rang =
                std::lower_bound(verschieden.begin(), verschieden.end(), texte[std::size_t(i)]) - verschieden.begin();
        // Example: examinee 12 at position 3 gives 12 × 256 + 3 = 3075; with key 2 and text rank 3
        // the number is 3 × 2^32 + 12.
        if (aSchluessel == 5)
            s[std::size_t(i)] = rang;
        else if (texte.empty())
            s[std::size_t(i)] = std::int64_t(z.Pruefling) * 256 + z.Position;
        else
            s[std::size_t(i)] = rang * (std::int64_t(1) << 32) + z.Pruefling;
    }
    // Swapping when the later row belongs before the earlier one.
    ExchangeSort(
        0, anz - 1, [&](int i, int j) { return s[std::size_t(j)] < s[std::size_t(i)]; },
        [&](int i, int j) {
            std::swap(s[std::size_t(i)], s[std::size_t(j)]);
            std::swap(aZeilen[std::size_t(i)], aZeilen[std::size_t(j)]);
        });
}

QString TPpFachlehrer::Lehrer(const QString& aKlasse, const QString& aFach) {
    // A class short form holds no line break.
    const QString schluessel = aKlasse + QLatin1Char('\n') + aFach;
    // Each class and subject is looked up once per cache; later calls return the stored teacher,
    // empty ones included.
    auto l = m_lehrer.constFind(schluessel);
    if (l == m_lehrer.cend())
        l = m_lehrer.insert(schluessel, FachlehrerSuchen(aKlasse, aFach));
    return *l;
}

TPpSchuelerTexte PpSchuelerZeileTexte(const TPpSchuelerZeile& aZeile, TPpFachlehrer& aFachlehrer) {
    const tRecPruefling& pr = SzPruefling(aZeile.Pruefling);
    const int k = aZeile.Position;
    TPpSchuelerTexte t;
    t.Name = PrueflingName(aZeile.Pruefling, Planung->PpPrueflinge);
    t.Fach = pr.PrFach[k].toString();
    t.Klasse = pr.Klasse.toString();
    t.Lehrer = aFachlehrer.Lehrer(t.Klasse, t.Fach);
    // Extra rows and rows without a group text show no group; a member index above 0 is appended,
    // as in "2,1".
    if (aZeile.Zusatz == 0 && !pr.PrGruppe[k].isEmpty()) {
        t.Gruppe = pr.PrGruppe[k].toString();
        if (pr.PrGruppeInd[k] > 0)
            t.Gruppe += QLatin1Char(',') + QString::number(pr.PrGruppeInd[k]);
    }
    t.Zuhoerer = PpZuhoererKurzText(pr.PrZuhoerer[k]);
    return t;
}

QString PpZuhoererKurzText(int aZuhoerer) {
    // Audience values -1, 1 and 2 have short texts; 0 and any other value give an empty text.
    switch (aZuhoerer) {
    case -1:
        return QStringLiteral("nein");
    case 1:
        return QStringLiteral("ja");
    case 2:
        return QStringLiteral("vorh.");
    default:
        return {};
    }
}

int PpZuhoererNaechster(int aZuhoerer) {
    // Steps 0, -1, 1, 2 and back to 0; any unknown value restarts at 0.
    switch (aZuhoerer) {
    case 0:
        return -1;
    case -1:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}
