/*
 * Builds the item lists a student set can choose from and tests every student against chosen
 * items, all read from the global Blockung state. Items are compared as display texts, so
 * FachText, KursText and SchienenText must produce the same strings here as in
 * MengenListenAufbauen. SchuelermengeBerechnen turns one set definition into sorted names, and
 * VerknuepfungBerechnen combines two such name lists.
 */
#include "blocking/student_sets.h"

#include "blocking/engine_lookups.h"
#include "foundation/text/german_format.h"

#include <QSet>

#include <algorithm>

QString FachText(int f) {
    // Any number outside 1..AnzBlockFaecher, not only 0, gives the empty text, which the
    // membership tests skip.
    if (f < 1 || f > Blockung->AnzBlockFaecher)
        return {};
    // The text is cut to 8 characters, so only the first five characters of the short form count
    // when texts are compared.
    return (QStringLiteral("Gk ") + FachKurzform(f)).left(8);
}

QString KursText(int k) {
    if (k < 1 || k > Blockung->AnzBlockKurse)
        return {};
    // Cut to 11 characters, leaving eight for the course's short form.
    return (QStringLiteral("Gk ") + KursKurzform(k)).left(11);
}

QString SchienenText(int n) {
    return (n < 10 ? QStringLiteral("Schiene  ") : QStringLiteral("Schiene ")) + QString::number(n);
}

tMengenAngebot MengenListenAufbauen() {
    const tBlockungZustand& z = *Blockung;
    tMengenAngebot angebot;
    QSet<int> faecher;
    // Several courses can share a subject, so the set keeps each subject's first appearance only;
    // courses with subject 0 or below add nothing.
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        const int f = z.BlockKurse[k].bkFach;
        if (f > 0 && !faecher.contains(f)) {
            faecher.insert(f);
            angebot.Eintraege[maFaecher].append(FachText(f));
        }
    }
    for (int k = 1; k <= z.AnzBlockKurse; ++k)
        angebot.Eintraege[maKurse].append(KursText(k));
    for (int n = 1; n <= z.BlockungAnzeigeSchienen; ++n)
        angebot.Eintraege[maSchienen].append(SchienenText(n));
    return angebot;
}

bool SchuelerHatFachAusListe(int s, const QStringList& aListe) {
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const QString text = FachText(Blockung->BlockSchueler[s].bsFach[l]);
        if (!text.isEmpty() && aListe.contains(text))
            return true;
    }
    return false;
}

bool SchuelerHatKursAusListe(int s, const QStringList& aListe) {
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const QString text = KursText(Blockung->VertSchueler[s].vwKurs[l]);
        if (!text.isEmpty() && aListe.contains(text))
            return true;
    }
    return false;
}

bool SchuelerHatSchieneAusListe(int s, const QStringList& aListe) {
    const tBlockungZustand& z = *Blockung;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int k = z.VertSchueler[s].vwKurs[l];
        if (k < 1 || k > z.AnzBlockKurse)
            continue;
        const tVertKurs& kurs = z.VertKurse[k];
        // At most three rails per course are looked at, even if vkSchienenanzahl is larger.
        for (int r = 1; r <= std::min(kurs.vkSchienenanzahl, 3); ++r) {
            if (aListe.contains(SchienenText(kurs.vkSchiene[r])))
                return true;
        }
    }
    return false;
}

QStringList SchuelermengeBerechnen(const tSchuelermenge& aMenge) {
    // A kind outside 0..2 is clamped, so Art = 5 is treated as rails and a negative Art as
    // subjects.
    const int art = std::clamp(aMenge.Art, 0, 2);
    const QStringList& liste = aMenge.Gewaehlt[art];
    QStringList namen;
    for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s) {
        bool hat = false;
        switch (art) {
        case maFaecher:
            hat = SchuelerHatFachAusListe(s, liste);
            break;
        case maKurse:
            hat = SchuelerHatKursAusListe(s, liste);
            break;
        default:
            hat = SchuelerHatSchieneAusListe(s, liste);
            break;
        }
        // Comparing with Negation inverts the test: when negated, a student is listed only if none
        // of the items match.
        if (hat != aMenge.Negation)
            namen.append(Blockung->BlockSchueler[s].bsName);
    }
    NamenSortieren(namen);
    return namen;
}

QStringList VerknuepfungBerechnen(int aArt, const QStringList& aA, const QStringList& aB) {
    // The sets only speed up lookups; output order comes from the lists and is then re-sorted
    // anyway.
    const QSet<QString> inA(aA.begin(), aA.end());
    const QSet<QString> inB(aB.begin(), aB.end());
    QStringList ergebnis;
    switch (aArt) {
    case vkUnd:
        for (const QString& name : aA) {
            if (inB.contains(name))
                ergebnis.append(name);
        }
        break;
    case vkOder:
        ergebnis = aA;
        for (const QString& name : aB) {
            if (!inA.contains(name))
                ergebnis.append(name);
        }
        break;
    case vkEntwederOder:
        for (const QString& name : aA) {
            if (!inB.contains(name))
                ergebnis.append(name);
        }
        for (const QString& name : aB) {
            if (!inA.contains(name))
                ergebnis.append(name);
        }
        break;
    // vkNurA and any unknown kind both return A unchanged, apart from sorting.
    default:
        ergebnis = aA;
        break;
    }
    NamenSortieren(ergebnis);
    return ergebnis;
}

void NamenSortieren(QStringList& aNamen) {
    // A stable sort keeps equal names in their input order, which matters for students sharing a
    // name.
    std::stable_sort(aNamen.begin(), aNamen.end(),
                     [](const QString& a, const QString& b) { return GermanFormat::compareNames(a, b) < 0; });
}
