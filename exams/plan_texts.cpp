/*
 * Builds the texts that name boards, bars, slots, supervisions and listener values, and finds
 * entries by those texts. KommissionSuchen and LeisteSuchen rebuild each candidate's text and
 * compare it. They find an entry only when the text came from the same builder over the current
 * data.
 */
#include "exams/plan_texts.h"

#include "exams/planning_memory.h"
#include "foundation/text/german_format.h"

#include <QStringList>

#include <algorithm>

QString KommissionText(const tArrKommissionLehrer& aLehrer) {
    // Place 1 is kept even when empty, so places (empty),"AB","CD" give ",AB,CD".
    QString text = aLehrer[1].toString();
    for (int k = 2; k <= 6; ++k) {
        if (!aLehrer[k].isEmpty())
            text += QLatin1Char(',') + aLehrer[k].toString();
    }
    return text;
}

QString KommissionBeschreibung(const tRecSePpFpa& aKommission) {
    // Unlike KommissionText, place 1 is added only when filled: subject "D", class "10a" and
    // places (empty),"AB" give "D-10a,AB".
    QString text = aKommission.Fach + QLatin1Char('-') + aKommission.Klasse;
    for (int k = 1; k <= 6; ++k) {
        if (!aKommission.Lehrer[k].isEmpty())
            text += QLatin1Char(',') + aKommission.Lehrer[k].toString();
    }
    return text;
}

int KommissionSuchen(const QString& aText, int aAnz, const tArrSePpFpa& aKommissionen) {
    if (aText.isEmpty())
        return 0;
    // aAnz is capped at MaxPpFpa so the scan stays inside the array.
    for (int i = 1; i <= std::min(aAnz, MaxPpFpa); ++i) {
        if (KommissionBeschreibung(aKommissionen[i]) == aText)
            return i;
    }
    return 0;
}

QString LeisteText(int aLeiste) {
    if (aLeiste < 1 || aLeiste > MaxLeisten)
        return QString();
    const tRecPpLeiste& leiste = Planung->PpLeisten[aLeiste];
    return QString::number(aLeiste) + QStringLiteral(". ") +
           GermanFormat::formatDateWithWeekday(DateTimeToDate(leiste.Datum)) + QStringLiteral(" Raum ") +
           leiste.Raum.toString();
}

int LeisteSuchen(const QString& aText) {
    // Every bar's text is rebuilt for each search, so the cost grows with PpAnzLeisten.
    for (int a = 1; a <= Planung->PpAnzLeisten; ++a) {
        if (LeisteText(a) == aText)
            return a;
    }
    return 0;
}

QString PruefungAuswahlText(int aLeiste, int aNr, int aModus) {
    QString text = QStringLiteral("Prüfung ") + QString::number(aNr) + QStringLiteral(": ");
    // An out-of-range bar or slot still yields the prefix with its number.
    if (aLeiste < 1 || aLeiste > MaxLeisten || aNr < 1 || aNr > MaxLeistenPruefungen)
        return text;
    const tRecPpPruefung& pr = Planung->PpLeisten[aLeiste].Pruefung[aNr];
    return text + (aModus == 2 ? KommissionText(pr.Lehrer) : pr.Schueler);
}

QString AufsichtLehrerText(int aNr) {
    const tPlanungSpeicher& p = *Planung;
    QStringList lehrer;
    // Several records may share a number; their teachers are gathered in record order without
    // removing duplicates.
    for (int j = 1; j <= p.PpAnzAufsichten; ++j) {
        if (p.PpAufsichten[j].Nr != aNr)
            continue;
        for (int k = 1; k <= 3; ++k) {
            if (!p.PpAufsichten[j].Lehrer[k].isEmpty())
                lehrer << p.PpAufsichten[j].Lehrer[k];
        }
    }
    return lehrer.join(QLatin1Char(','));
}

QString ZuhoererText(int aWert) {
    switch (aWert) {
    case 1:
        return QStringLiteral("ja");
    case -1:
        return QStringLiteral("nein");
    case 2:
        return QStringLiteral("vorhanden");
    default:
        return {};
    }
}
