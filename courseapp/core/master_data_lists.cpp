/*
 * Orders the subject and course arrays by a given subject order, groups courses under their
 * subjects, counts students per subject and course, and builds course-name and course-count
 * suggestions. FachPosition gives the rank that both orderings use. FachKurseBilden and
 * SchuelerZaehlen look up subject and course numbers through the arrays' Index, so their results
 * hold array indices that match only the order the arrays had when those results were built.
 */
#include "courseapp/core/master_data_lists.h"

#include "foundation/text/exchange_sort.h"

namespace {

// Sorts elements 1..aAnz. The comparator returns true when a ranks above b, meaning its subject
// stands later in aReihenfolge, or it has the same rank and a larger short form (the second key).
template <typename Rec, int N, typename Schluessel>
void NachPositionOrdnen(OneBased<Rec, N>& aArr, int aAnz, const QStringList& aReihenfolge, Schluessel&& schluessel) {
    ExchangeSortArray(aArr, 1, aAnz, [&](const Rec& a, const Rec& b) {
        const auto& [fachA, kurzA] = schluessel(a);
        const auto& [fachB, kurzB] = schluessel(b);
        const int pa = FachPosition(aReihenfolge, fachA.toString());
        const int pb = FachPosition(aReihenfolge, fachB.toString());
        if (pa != pb)
            return pa > pb;
        return kurzA > kurzB;
    });
}

} // namespace

int FachPosition(const QStringList& aReihenfolge, const QString& aFach) {
    const qsizetype i = aReihenfolge.indexOf(aFach);
    // A subject missing from the list ranks 1000, which places it behind every listed subject
    // while the list has fewer than 1000 names. For the list [M, D]: M gives 1, D gives 2, E gives
    // 1000.
    return i < 0 ? 1000 : int(i) + 1;
}

void FaecherOrdnen(TClassFaecher& aFaecher, const QStringList& aReihenfolge) {
    NachPositionOrdnen(*aFaecher.Faecher, aFaecher.AnzFaecher, aReihenfolge, [](const tRecSeFach& r) {
        // A subject's own short form serves as both the rank key and the tie-break. Subjects
        // missing from the order all share rank 1000 and are then ordered among themselves by
        // short form.
        return std::pair<const StrKurzFa&, const StrKurzFa&>(r.fKurzform, r.fKurzform);
    });
}

void KurseOrdnen(TClassKurse& aKurse, const QStringList& aReihenfolge) {
    NachPositionOrdnen(*aKurse.Kurse, aKurse.AnzKurse, aReihenfolge, [](const tRecSeKurs& r) {
        return std::pair<const StrKurzFa&, const StrKurzKu&>(r.kFach, r.kKurzform);
    });
}

void FachKurseBilden(const TClassFaecher& aFaecher, const TClassKurse& aKurse, TFachKurse& aErgebnis) {
    aErgebnis = TFachKurse{};
    for (int k = 1; k <= aKurse.AnzKurse; ++k) {
        const int f = aFaecher.Index((*aKurse.Kurse)[k].kFach.toString());
        // A course whose subject the subjects array does not know is dropped. Each subject keeps
        // at most MaxKurseProFach courses, and the later ones in course order are left out.
        if (f < 1 || aErgebnis.Anzahl[f] >= MaxKurseProFach)
            continue;
        // The pre-increment fills Kurs[f] from index 1, so Anzahl[f] is both the count and the
        // last slot used.
        aErgebnis.Kurs[f][++aErgebnis.Anzahl[f]] = k;
    }
    for (int f = 1; f <= aFaecher.AnzFaecher; ++f) {
        ExchangeSortArray(aErgebnis.Kurs[f], 1, aErgebnis.Anzahl[f],
                          [&](int a, int b) { return (*aKurse.Kurse)[a].kKurzform > (*aKurse.Kurse)[b].kKurzform; });
    }
}

void SchuelerZaehlen(const TClassSchueler& aSchueler, const TClassFaecher& aFaecher, const TClassKurse& aKurse,
                     TSchuelerZahlen& aErgebnis) {
    aErgebnis = TSchuelerZahlen{};
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        const tRecSeSchueler& rec = (*aSchueler.Schueler)[s];
        // All 15 subject and course slots count, so a student who names the same subject in two
        // slots counts twice for it.
        for (int i = 1; i <= 15; ++i) {
            if (const int f = aFaecher.Index(rec.sFach[i].toString()); f > 0)
                ++aErgebnis.JeFach[f];
            if (const int k = aKurse.Index(rec.sKurs[i].toString()); k > 0)
                ++aErgebnis.JeKurs[k];
        }
    }
}

QString KursVorschlag(const QString& aFach, int aKursbildung, const QString& aSuffix, int aZeile) {
    QString name = aFach;
    switch (aKursbildung) {
    case 1:
        name = name.toUpper();
        break;
    case 2:
        name = name.toLower();
        break;
    case 3:
        name = name.left(1).toUpper() + name.mid(1).toLower();
        break;
    default:
        break;
    }
    // For example, "mathe" with mode 3, suffix "-" and row 2 gives "Mathe-2". Any other mode keeps
    // the subject text as given.
    return name + aSuffix + QString::number(aZeile);
}

QString KursteilerText(int aSchueler, int aTeil) {
    // The settings do not bound the divisor; K - 1 of zero or below has no suggestion.
    if (aTeil <= 1)
        return QStringLiteral("(Kurse bei Kursteiler)");
    const int teiler = aTeil - 1;
    // The division rounds up. With 23 students and aTeil 6, the divisor is 5 and (23 + 4) / 5
    // gives 5 courses.
    const int kurse = (aSchueler + teiler - 1) / teiler;
    const QString n = kurse == 1 ? QStringLiteral("1 Kurs") : QString::number(kurse) + QStringLiteral(" Kurse");
    return QStringLiteral("(Vorschlag: ") + n + QStringLiteral(" bei Kursteiler ") + QString::number(aTeil) +
           QStringLiteral(")");
}
