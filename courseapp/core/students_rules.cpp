/*
 * Holds the students window's rules as functions of records, lists and dates, with no state of
 * their own. Subject and course slots are 1-based (1..15), and examination places run 1..5.
 * PruefenVorSpeichern compares an edited record with the stored one, so only changed places are
 * judged.
 */
#include "courseapp/core/students_rules.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int Slots = 15;
// A subject missing from the order gets this rank, so every listed subject sorts before it at
// equal hours.
constexpr int NichtInListe = 1000;
constexpr qint64 SekundenProJahr = 31557600; // 365.25 days

int Stunden(const TClassFaecher& aFaecher, const QString& aFach) {
    if (aFach.isEmpty())
        return 0;
    const int i = aFaecher.Index(aFach);
    // Unknown or empty subjects count 0 hours, so FaecherSortieren moves them behind every subject
    // that has hours.
    return i > 0 ? (*aFaecher.Faecher)[i].fStunden : 0;
}

int Rang(const QStringList& aReihenfolge, const QString& aFach) {
    const int i = aReihenfolge.indexOf(aFach);
    return i < 0 ? NichtInListe : i;
}

} // namespace

QVector<int> SchuelerTabellenFolge(const TClassSchueler& aSchueler, int aModus, int aSortSchueler) {
    QVector<int> folge(aSchueler.AnzSchueler);
    for (int i = 0; i < folge.size(); ++i)
        folge[i] = i + 1;
    const auto& s = *aSchueler.Schueler;
    // Every mode ends on the position, so the order is total and a sort gives what
    // the exchange sort would.
    if (aModus == 1) {
        const bool geschlecht = aSortSchueler == 2;
        std::sort(folge.begin(), folge.end(), [&](int a, int b) {
            const auto k = s[a].sKlasse <=> s[b].sKlasse;
            if (k != 0)
                return k < 0;
            if (geschlecht) {
                const auto g = s[a].sGeschlecht <=> s[b].sGeschlecht;
                if (g != 0)
                    return g < 0;
            }
            return a < b;
        });
    } else if (aModus == 3) {
        std::sort(folge.begin(), folge.end(), [&](int a, int b) {
            const int v = s[a].sVorname.compare(s[b].sVorname, Qt::CaseSensitive);
            return v != 0 ? v < 0 : a < b;
        });
    }
    return folge;
}

int TypAheadZeile(const QStringList& aSpalte, int aAktuell, QChar aTaste) {
    // Only upper-case A to Z are accepted. A lower-case key returns 0, because the row's first
    // letter is upper-cased but the key is not.
    if (aTaste < QLatin1Char('A') || aTaste > QLatin1Char('Z'))
        return 0;
    const int n = int(aSpalte.size());
    auto passt = [&](int zeile) {
        const QString& t = aSpalte[zeile - 1];
        return !t.isEmpty() && t.at(0).toUpper() == aTaste;
    };
    // The search runs from the row after the current one to the end, then wraps to row 1 up to the
    // row before the current one. The current row is never returned. With aAktuell 3 and five rows
    // the order is 4, 5, 1, 2.
    for (int r = aAktuell + 1; r <= n; ++r)
        if (passt(r))
            return r;
    for (int r = 1; r < aAktuell && r <= n; ++r)
        if (passt(r))
            return r;
    return 0;
}

void FaecherSortieren(tRecSeSchueler& aSchueler, const TClassFaecher& aFaecher, const QStringList& aReihenfolge) {
    // For each slot i, every later slot j that beats it is swapped in, so after pass i slot i
    // holds the best of slots i..15. Example: slot 1 holds a 3-hour subject and slot 2 a 4-hour
    // subject; they swap and the 4-hour subject comes first. At equal hours the smaller index in
    // aReihenfolge wins.
    for (int i = 1; i < Slots; ++i)
        for (int j = i + 1; j <= Slots; ++j) {
            const QString fi = aSchueler.sFach[i].toString();
            const QString fj = aSchueler.sFach[j].toString();
            const int si = Stunden(aFaecher, fi);
            const int sj = Stunden(aFaecher, fj);
            if (sj > si || (sj == si && Rang(aReihenfolge, fj) < Rang(aReihenfolge, fi))) {
                std::swap(aSchueler.sFach[i], aSchueler.sFach[j]);
                std::swap(aSchueler.sKurs[i], aSchueler.sKurs[j]);
            }
        }
}

void FachwahlLoeschen(tRecSeSchueler& aSchueler, int aAuswahl) {
    // aAuswahl 2 starts at slot 4, and aAuswahl 1 stops at slot 3.
    const int von = aAuswahl == 2 ? 4 : 1;
    const int bis = aAuswahl == 1 ? 3 : Slots;
    for (int n = von; n <= bis; ++n) {
        aSchueler.sFach[n] = QString();
        aSchueler.sKurs[n] = QString();
    }
}

QDate SchuelerDatum(const QString& aText) {
    return QDate::fromString(aText.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

int SchuelerAlter(const QString& aGeburtsdatum, const QDate& aHeute) {
    QDate geburt = SchuelerDatum(aGeburtsdatum);
    if (!geburt.isValid())
        geburt = aHeute;
    // Half a day is added before dividing. Born 01.03.2000 and counted on 01.03.2001: 365 days
    // give 31,579,200 seconds, and 31,579,200 / 31,557,600 gives 1. Without the half day,
    // 31,536,000 seconds would give 0.
    const qint64 sekunden = geburt.daysTo(aHeute) * 86400 + 12 * 3600;
    return int(sekunden / SekundenProJahr);
}

QString SchluesselDatum(const QDate& aDatum, const QDateTime& aJetzt) {
    // The date is taken at midnight and compared with aJetzt. A later date is written with 19 as
    // its century: 05.03.2031 becomes "05.03.1931", while 05.03.1999 stays "05.03.1999".
    if (QDateTime(aDatum, QTime(0, 0)) > aJetzt)
        return aDatum.toString(QStringLiteral("dd.MM.")) + QStringLiteral("19") +
               QStringLiteral("%1").arg(aDatum.year() % 100, 2, 10, QLatin1Char('0'));
    return aDatum.toString(QStringLiteral("dd.MM.yyyy"));
}

bool SchriftlichesFachErlaubt(int aPosition, int aArt, int aBundesland) {
    // Outside state 13, any kind from 0 to 100 is allowed at every position. In state 13 each
    // position allows only the kinds listed below, and no position beyond 4 is allowed.
    if (aBundesland != 13)
        return aArt >= 0 && aArt <= 100;
    switch (aPosition) {
    case 1:
        return aArt == 12 || aArt == 13;
    case 2:
        return aArt == 4;
    case 3:
        return aArt == 14;
    case 4:
        return aArt >= 5 && aArt <= 7;
    default:
        return false;
    }
}

QList<TPruefMeldung> PruefenVorSpeichern(const tRecSeSchueler& aSchueler, const TClassFaecher& aFaecher,
                                         const TClassKurse& aKurse, const tRecSeSchueler* aGespeichert) {
    const QChar q = QLatin1Char('"');
    // An error ends the check at once with a one-message list. Warnings are collected in
    // meldungen.
    auto fehler = [](const QString& text) { return QList<TPruefMeldung>{{text, false}}; };
    // A place is judged when the user changed it (every place of a new record).
    const auto fachNeu = [&](int n) {
        return !aGespeichert || aSchueler.sFach[n].toString() != aGespeichert->sFach[n].toString();
    };
    const auto kursNeu = [&](int n) {
        return !aGespeichert || aSchueler.sKurs[n].toString() != aGespeichert->sKurs[n].toString();
    };
    const auto pruefungsfachNeu = [&](int n) {
        return !aGespeichert || aSchueler.sPrFach[n].toString() != aGespeichert->sPrFach[n].toString();
    };
    for (int n = 1; n <= Slots; ++n) {
        const QString fach = aSchueler.sFach[n].toString();
        // The errors come in this order: unknown subject, subject differing from its course's
        // subject, the same subject in two slots, unknown examination subject. Each check returns
        // on its first hit.
        if (fachNeu(n) && !fach.isEmpty() && aFaecher.Index(fach) == 0)
            return fehler(QStringLiteral("Fach ") + fach + QStringLiteral(" nicht in Fachdatei."));
    }
    for (int n = 1; n <= Slots; ++n) {
        const QString fach = aSchueler.sFach[n].toString();
        const int k = aKurse.Index(aSchueler.sKurs[n].toString());
        // A course that is not found (Index 0) is not judged. A course that is found must belong
        // to the slot's subject; this is checked when either the subject or the course changed.
        if ((fachNeu(n) || kursNeu(n)) && k > 0 && (*aKurse.Kurse)[k].kFach.toString() != fach)
            return fehler(QStringLiteral("Fach ") + q + fach + q +
                          QStringLiteral(" nicht nicht zulässig. Schüler befindet sich bereits im Kurs ") +
                          aKurse.Kurzform(k) + QLatin1Char('.'));
    }
    for (int i = 1; i < Slots; ++i)
        for (int j = i + 1; j <= Slots; ++j) {
            const QString fach = aSchueler.sFach[i].toString();
            if ((fachNeu(i) || fachNeu(j)) && !fach.isEmpty() && fach == aSchueler.sFach[j].toString())
                return fehler(QStringLiteral("Fach ") + q + fach + q + QStringLiteral(" mehrfach belegt."));
        }
    for (int n = 1; n <= 5; ++n) {
        const QString fach = aSchueler.sPrFach[n].toString();
        if (pruefungsfachNeu(n) && !fach.isEmpty() && aFaecher.Index(fach) == 0)
            return fehler(QStringLiteral("Prüfungsfach ") + fach + QStringLiteral(" nicht in Fachdatei."));
    }
    QList<TPruefMeldung> meldungen;
    for (int i = 1; i < 5; ++i)
        for (int j = i + 1; j <= 5; ++j) {
            const QString fach = aSchueler.sPrFach[i].toString();
            // A duplicate examination subject is a warning, not an error. The same subject at
            // three places can give up to three warnings, one per pair.
            if ((pruefungsfachNeu(i) || pruefungsfachNeu(j)) && !fach.isEmpty() &&
                fach == aSchueler.sPrFach[j].toString())
                meldungen.append(
                    {QStringLiteral("Prüfungsfach ") + q + fach + q + QStringLiteral(" mehrfach belegt."), true});
        }
    for (int n = 1; n <= 5; ++n)
        if ((aSchueler.sPrNote[n] < 0 || aSchueler.sPrNote[n] > 6) &&
            (!aGespeichert || aSchueler.sPrNote[n] != aGespeichert->sPrNote[n])) {
            // A mark at a place without a subject names the place, not an empty subject.
            const QString fach = aSchueler.sPrFach[n].toString();
            meldungen.append({fach.isEmpty()
                                  ? QStringLiteral("Prüfungsfach %1. ist leer und hat eine unzulässige Note.").arg(n)
                                  : QStringLiteral("Prüfungsfach ") + fach + QStringLiteral(" mit unzulässiger Note."),
                              false});
            break;
        }
    return meldungen;
}
