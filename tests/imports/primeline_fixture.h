#pragma once

#include "coursedata/file_objects.h"
#include "foundation/text/ansi_codec.h"
#include "tests/imports/import_fixture.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Sample PLN files and PrimeLine XML exports built for the tests, and a small year
// group to import into.
class PrimelineTest : public ImportTest {
protected:
    using Felder = QList<QPair<QString, QString>>;

    // An export: "tables", the collection, one "row" per entry with its elements in
    // the given order; declared windows-1252 (and so written) or UTF-8.
    static QByteArray PrimelineXml(const QString& aSammlung, const QList<Felder>& aZeilen, bool aAnsi = false) {
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n<tables>\r\n  <%2>\r\n")
                           .arg(aAnsi ? QStringLiteral("windows-1252") : QStringLiteral("UTF-8"), aSammlung);
        for (const Felder& zeile : aZeilen) {
            text += QStringLiteral("    <row>\r\n");
            for (const auto& [name, wert] : zeile)
                text += QStringLiteral("      <%1>%2</%1>\r\n").arg(name, wert.toHtmlEscaped());
            text += QStringLiteral("    </row>\r\n");
        }
        text += QStringLiteral("  </%1>\r\n</tables>\r\n").arg(aSammlung);
        return aAnsi ? Ansi::encode(text) : text.toUtf8();
    }
    QString XmlDatei(const QString& aName, const QByteArray& aInhalt) const {
        return folder->writeFile(QStringLiteral("export/") + aName, aInhalt);
    }

    // The students' export of the tests: present and new students, the classes 5a and
    // 5A, a class without digits, students without class, "nb" in three spellings,
    // "Kurs7Fach" alone, one row with 17 distinct subjects, one subject in two cases.
    static QList<Felder> SchuelerExport() {
        const auto s = [](const QString& aKlasse, const QString& aNachname, const QString& aVorname,
                          const QString& aGeschlecht, const QString& aGeburt, Felder aMehr = {}) {
            Felder f{{QStringLiteral("Klasse"), aKlasse},
                     {QStringLiteral("Nachname"), aNachname},
                     {QStringLiteral("Vorname"), aVorname},
                     {QStringLiteral("geschlecht"), aGeschlecht},
                     {QStringLiteral("Geburtsdatum"), aGeburt}};
            f.append(aMehr);
            return f;
        };
        return {
            // present; empty values keep the old ones; "ma" is the year group's "Ma"
            s("10a", "Müller", "Jörg", "", "",
              {{"Postleitzahl", ""}, {"Wohnort", " "}, {"Kurs1Fach", "De"}, {"Kurs2Fach", "ma"}, {"Kurs3Fach", "NB"}}),
            // present; an unknown sex keeps the old one; only "Kurs7Fach"
            s("10b", "Weiß", "Anna", "x", "03.04.2010", {{"Strae", "Lindenweg 7"}, {"Kurs7Fach", "Inf"}}),
            // only a surname, matched by "Schmidt, "
            {{"Klasse", "5a"}, {"Nachname", " Schmidt "}, {"Postleitzahl", "01309"}},
            // the same present student again: the later row stands
            s("10b", "Weiß", "Anna", "W", "04.04.2010", {{"Wohnort", "Radebeul"}}),
            // a new student twice: two are created
            s("5A", "Becker", "Tim", "männlich", "05.05.2014", {{"Kurs1Fach", "nb"}, {"Kurs2Fach", "Sp"}}),
            s("5A", "Becker", "Tim", "m", "05.05.2014"),
            s("Vorklasse", "Öztürk", "Elif", "w", "06.06.2016", {{"Hobby", "Schach"}}),
            s("", "Lehmann", "Max", "M", "07.07.2010"),
            s("10a", "Fischer", "Lea", "W", "08.08.2010",
              {{"Kurs1Fach", "De"},          {"Kurs2Fach", "Ma"},          {"Kurs3Fach", "En"},
               {"Kurs4Fach", "Bio"},         {"Kurs5Fach", "Ph"},          {"Kurs6Fach", "ph"},
               {"Kurs7Fach", "Ch"},          {"Kurs8Fach", "Ge"},          {"Kurs9Fach", "Geo"},
               {"Kurs10Fach", "Nb"},         {"Kurs11Fach", "Mu"},         {"Kurs12Fach", "Ku"},
               {"Kurs13Fach", "Eth"},        {"Kurs14Fach", "Informatik"}, {"Kurs15Fach", "Informationstechnik"},
               {"Kurs16Fach", "Astronomie"}, {"Kurs17Fach", "Lat"},        {"Kurs18Fach", "Fr"},
               {"Kurs19Fach", "Ru"},         {"OS_Kurs1Fach", "Phil"}}),
            // no surname: passed over
            s("10a", "  ", "Geist", "m", "01.01.2010"),
            // differs from a present student only in case: new; "Geschlecht" is not the sex
            {{"Klasse", "10a"}, {"Nachname", "müller"}, {"Vorname", "jörg"}, {"Geschlecht", "m"}},
        };
    }

    // The year group: subjects De, Ma, En, Ku, Sp, Astro; classes 5A and 10a; the
    // present students Müller, Weiß and Schmidt.
    static void Jahrgang() {
        for (const char* f : {"De", "Ma", "En", "Ku", "Sp", "Astro"}) {
            tRecSeFach rec;
            rec.fKurzform = QString::fromUtf8(f);
            rec.fStunden = 2;
            FaecherDatei->Data.DatensatzNeu(rec);
        }
        FaecherDatei->TableIntoArray();
        for (const char* k : {"5A", "10a"}) {
            tRecSeKlasse rec;
            rec.kKurzform = QString::fromUtf8(k);
            KlassenDatei->Data.DatensatzNeu(rec);
        }
        KlassenDatei->TableIntoArray();
        tRecSeSchueler m;
        m.sId = QStringLiteral("11111111111111111111");
        m.sNachname = QStringLiteral("Müller");
        m.sVorname = QStringLiteral("Jörg");
        m.sKlasse = QStringLiteral("10a");
        m.sGeschlecht = QStringLiteral("m");
        m.sGeburtsdatum = QStringLiteral("01.02.2010");
        m.sPLZ = QStringLiteral("01067");
        m.sWohnort = QStringLiteral("Dresden");
        m.sFach[1] = QStringLiteral("De");
        m.sKurs[1] = QStringLiteral("De-1");
        m.sFach[2] = QStringLiteral("Ma");
        m.sKurs[2] = QStringLiteral("Ma-2");
        m.sFach[3] = QStringLiteral("Ku");
        m.sKurs[3] = QStringLiteral("Ku-1");
        SchuelerDatei->Data.DatensatzNeu(m);
        tRecSeSchueler w;
        w.sId = QStringLiteral("22222222222222222222");
        w.sNachname = QStringLiteral("Weiß");
        w.sVorname = QStringLiteral("Anna");
        w.sKlasse = QStringLiteral("10b");
        w.sGeschlecht = QStringLiteral("w");
        w.sStrasse = QStringLiteral("Am Markt 1");
        SchuelerDatei->Data.DatensatzNeu(w);
        tRecSeSchueler s;
        s.sId = QStringLiteral("33333333333333333333");
        s.sNachname = QStringLiteral("Schmidt");
        s.sKlasse = QStringLiteral("5a");
        SchuelerDatei->Data.DatensatzNeu(s);
        SchuelerDatei->TableIntoArray();
    }

    // The student row of that name key ("Nachname, Vorname"); nullptr when none.
    static const tRecSeSchueler* SchuelerMitName(const QString& aName, int aNr = 1) {
        const TClassSchueler& a = SchuelerDatei->Arr;
        for (int i = 1; i <= a.AnzSchueler; ++i) {
            if (a.Name(i) == aName && --aNr == 0)
                return &(*a.Schueler)[i];
        }
        return nullptr;
    }
    static int AnzahlMitName(const QString& aName) {
        int n = 0;
        for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
            n += SchuelerDatei->Arr.Name(i) == aName ? 1 : 0;
        return n;
    }
    static QStringList Faecher(const tRecSeSchueler& aRec) {
        QStringList f;
        for (int k = 1; k <= 15; ++k)
            f.append(aRec.sFach[k].toString());
        while (!f.isEmpty() && f.last().isEmpty())
            f.removeLast();
        return f;
    }
    static QStringList Kurzformen(const TClassFaecher& aFaecher) {
        QStringList l;
        aFaecher.InStringList(l);
        return l;
    }
};
