/*
 * Writes SaxSVS exports as XML text by joining strings. Wert is the building block for every value
 * element, and the person, class, student, guardian and promotion builders nest those values in a
 * fixed order. Dokument puts the staff, class and student sections under one fixed header. Gross
 * derives a complete export of a chosen size from counters alone, so the same arguments always
 * give the same text.
 */
#pragma once

#include <QString>
#include <QStringList>

// SaxSVS exports for the tests and benchmarks, built as text. A null QString
// leaves the element or value out; an empty one writes it empty.
namespace SaxBeispiel {

// Qt's toHtmlEscaped turns &, <, > and " into entities, so a quote inside a field name or id
// cannot end the double-quoted attribute it is written into.
inline QString Text(const QString& aText) {
    return aText.toHtmlEscaped();
}

// A null text gives an empty string, so the element is left out entirely, while an empty text
// writes <wert ...></wert>. The key attribute is always "k".
inline QString Wert(const QString& aFeld, const QString& aText) {
    if (aText.isNull())
        return {};
    return QStringLiteral("<wert feld=\"%1\" schluessel=\"k\">%2</wert>").arg(Text(aFeld), Text(aText));
}

// Start and end go under 212-031 and 212-032. A null end leaves the end value out, which is how
// Gross writes groupings that have no end.
inline QString Gruppierung(const QString& aStart, const QString& aEnde) {
    return QStringLiteral("<gruppierung>") + Wert(QStringLiteral("212-031"), aStart) +
           Wert(QStringLiteral("212-032"), aEnde) + QStringLiteral("</gruppierung>");
}

// A person with its values and groupings (one "zusammenstellung" of them).
inline QString Person(const QString& aId, const QString& aKurz, const QString& aName, const QString& aGeschlecht,
                      const QStringList& aGruppierungen) {
    // The values come in the fixed order 200-009, 200-014, 200-010, followed by the groupings,
    // joined without separators inside one "Dienstverhaeltnis" collection.
    return QStringLiteral("<person id=\"%1\">").arg(Text(aId)) + Wert(QStringLiteral("200-009"), aKurz) +
           Wert(QStringLiteral("200-014"), aName) + Wert(QStringLiteral("200-010"), aGeschlecht) +
           QStringLiteral("<zusammenstellung name=\"Dienstverhaeltnis\">") + aGruppierungen.join(QString()) +
           QStringLiteral("</zusammenstellung></person>");
}

inline QString Klasse(const QString& aId, const QString& aSchuljahr, const QString& aKurz, const QString& aStufe,
                      const QStringList& aSchuelerIds) {
    QString zuordnungen;
    // A null id writes an assignment with only von="01.08.2025" and no id or bis. Any other id,
    // including an empty one, writes id, von and an empty bis.
    for (const QString& id : aSchuelerIds)
        zuordnungen += id.isNull()
                           ? QStringLiteral("<schuelerzuordnung von=\"01.08.2025\"/>")
                           : QStringLiteral("<schuelerzuordnung id=\"%1\" von=\"01.08.2025\" bis=\"\"/>").arg(Text(id));
    return QStringLiteral("<klasse id=\"%1\">").arg(Text(aId)) + Wert(QStringLiteral("400-003"), aSchuljahr) +
           Wert(QStringLiteral("400-012"), aKurz) + Wert(QStringLiteral("400-013"), aStufe) +
           QStringLiteral("<schuelerzuordnungen>") + zuordnungen + QStringLiteral("</schuelerzuordnungen></klasse>");
}

struct Anschrift {
    QString Strasse;
    QString HausNr;
    QString Plz;
    QString Ort;
    QString Telefon;
};

inline QString Sorgeberechtigter(const Anschrift& a) {
    return QStringLiteral("<sorgeberechtigter>") + Wert(QStringLiteral("521-021"), a.Strasse) +
           Wert(QStringLiteral("521-022"), a.HausNr) + Wert(QStringLiteral("521-023"), a.Plz) +
           Wert(QStringLiteral("521-024"), a.Ort) + Wert(QStringLiteral("521-027"), a.Telefon) +
           QStringLiteral("</sorgeberechtigter>");
}

// The promotion groupings: one per school year, each with the track "514-011".
inline QString Versetzung(const QStringList& aSchuljahreMitBildungsgang) {
    QString g;
    for (const QString& eintrag : aSchuljahreMitBildungsgang) {
        // Each entry is split on "=": "2025/2026=575" gives the grouping id "2025/2026" and the
        // value "575". An entry without "=" makes teile.value(1) a null QString, so Wert leaves
        // the 514-011 value out.
        const QStringList teile = eintrag.split(QLatin1Char('='));
        g += QStringLiteral("<gruppierung id=\"%1\">").arg(Text(teile.at(0))) +
             Wert(QStringLiteral("514-011"), teile.value(1)) + QStringLiteral("</gruppierung>");
    }
    return QStringLiteral("<zusammenstellung name=\"Versetzung\">") + g + QStringLiteral("</zusammenstellung>");
}

// A student; aWeiteres (groupings, guardians) is put after the values.
inline QString Schueler(const QString& aId, const QString& aNachname, const QString& aVorname,
                        const QString& aGeburtsdatum, const QString& aGeschlecht, const QString& aWeiteres = {}) {
    // A null id leaves the id attribute out, while an empty id writes id="".
    const QString id = aId.isNull() ? QString() : QStringLiteral(" id=\"%1\"").arg(Text(aId));
    // Every student also gets the fixed value "Dresden" under 500-019, after the four given
    // values. aWeiteres is appended as it stands, without escaping.
    return QStringLiteral("<schueler%1 archiv=\"nein\">").arg(id) + Wert(QStringLiteral("500-003"), aVorname) +
           Wert(QStringLiteral("500-009"), aNachname) + Wert(QStringLiteral("500-017"), aGeburtsdatum) +
           Wert(QStringLiteral("500-015"), aGeschlecht) + Wert(QStringLiteral("500-019"), QStringLiteral("Dresden")) +
           aWeiteres + QStringLiteral("</schueler>");
}

// The header's attributes, including the version, date, school number and school year, and the
// value under 100-001 are the same for every document.
inline QString Dokument(const QString& aPersonal, const QString& aKlassen, const QString& aSchueler) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<saxsvs version=\"1.16\" datum=\"01.09.2025\" dienststelle=\"4711\" schuljahr=\"2025/2026\">"
                          "<dienststelle><wert feld=\"100-001\">Gymnasium</wert></dienststelle>") +
           QStringLiteral("<personal>") + aPersonal + QStringLiteral("</personal><klassen>") + aKlassen +
           QStringLiteral("</klassen><schuelerindex>") + aSchueler +
           QStringLiteral("</schuelerindex><unterrichtungen/><kurse/></saxsvs>\n");
}

// A whole export: aPersonen persons (every fifth without a current grouping),
// aKlassen classes of the school year 2025/2026 (plus as many of 2024/2025) with
// aSchueler students spread over them, each with two guardians and a promotion.
// With aIdsProKlasse > 0 every class lists that many ids (most of them unknown).
inline QString Gross(int aPersonen, int aKlassen, int aSchueler, int aIdsProKlasse = 0) {
    QString personal;
    for (int p = 1; p <= aPersonen; ++p) {
        // Every person gets a closed grouping from 2010 to 2015. Each fifth one (p = 5, 10, …)
        // gets an open grouping starting in 2099 instead of 2015, so it has no grouping that is
        // current now.
        const QStringList gruppen{Gruppierung(QStringLiteral("01.08.2010"), QStringLiteral("31.07.2015")),
                                  p % 5 ? Gruppierung(QStringLiteral("01.08.2015"), QString())
                                        : Gruppierung(QStringLiteral("01.08.2099"), QString())};
        personal +=
            Person(QStringLiteral("P%1").arg(p), QStringLiteral("L%1").arg(p), QStringLiteral("Lehrkraft %1").arg(p),
                   p % 2 ? QStringLiteral("weibl.") : QStringLiteral("männl."), gruppen);
    }
    QString klassen;
    for (int k = 1; k <= aKlassen; ++k) {
        QStringList ids;
        // Students are dealt out round robin: with aKlassen = 3 and aSchueler = 7, class K1 gets
        // S1, S4, S7, K2 gets S2, S5 and K3 gets S3, S6.
        for (int s = k; s <= aSchueler; s += aKlassen)
            ids.append(QStringLiteral("S%1").arg(s));
        // Filler ids are added only until the list reaches aIdsProKlasse. K1 with three students
        // and aIdsProKlasse = 5 gets "X1-3" and "X1-4", and a list that is already that long gets
        // none.
        for (int extra = int(ids.size()); extra < aIdsProKlasse; ++extra)
            ids.append(QStringLiteral("X%1-%2").arg(k).arg(extra));
        // The grade is 5 + k % 8, which ranges from 5 to 12: k = 7 gives grade 12 and short name
        // "12/7", k = 8 gives grade 5 and "5/8". The 2024/2025 class "A<k>" is one grade lower and
        // lists the same ids.
        klassen += Klasse(QStringLiteral("K%1").arg(k), QStringLiteral("2025/2026"),
                          QStringLiteral("%1/%2").arg(5 + k % 8).arg(k), QString::number(5 + k % 8), ids);
        klassen += Klasse(QStringLiteral("A%1").arg(k), QStringLiteral("2024/2025"),
                          QStringLiteral("%1/%2").arg(4 + k % 8).arg(k), QString::number(4 + k % 8), ids);
    }
    QString schueler;
    for (int s = 1; s <= aSchueler; ++s) {
        // The first guardian's house number and phone vary with s. The second guardian has a null
        // phone, so Sorgeberechtigter leaves 521-027 out for that guardian.
        const Anschrift erster{QStringLiteral("Hauptstraße"), QString::number(s), QStringLiteral("01067"),
                               QStringLiteral("Dresden, Stadt"), QStringLiteral("0351 %1").arg(s)};
        const Anschrift zweiter{QStringLiteral("Nebenweg"), QStringLiteral("2"), QStringLiteral("01689"),
                                QStringLiteral("Weinböhla"), QString()};
        // Sex alternates, odd s being "weibl.". Each student whose number is divisible by 3 (s =
        // 3, 6, …) gets track 575 for 2025/2026, every other one gets 100, and all get 100 for
        // 2024/2025.
        schueler += Schueler(
            QStringLiteral("S%1").arg(s), QStringLiteral("Nachname%1").arg(s), QStringLiteral("Vorname%1").arg(s),
            QStringLiteral("01.02.2012"), s % 2 ? QStringLiteral("weibl.") : QStringLiteral("männl."),
            Versetzung({QStringLiteral("2024/2025=100"),
                        QStringLiteral("2025/2026=") + (s % 3 ? QStringLiteral("100") : QStringLiteral("575"))}) +
                QStringLiteral("<sorgeberechtigte>") + Sorgeberechtigter(erster) + Sorgeberechtigter(zweiter) +
                QStringLiteral("</sorgeberechtigte>"));
    }
    return Dokument(personal, klassen, schueler);
}

} // namespace SaxBeispiel
