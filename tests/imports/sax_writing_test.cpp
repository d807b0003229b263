/*
 * Tests how read SaxSVS data is written into the teacher, class and student tables, how a grade is
 * taken from text and which school year is the default. Small helpers build person XML, seed
 * existing teachers and classes, and render each table as one sorted string so results can be
 * compared regardless of row order. A typical test calls Lesen on a generated document, sometimes
 * with the chosen class short forms. It then calls one writing function with a
 * SaxFortschrittProtokoll, which records every progress text, and the fixture's aenderungen log.
 * Student creation also consumes queued dialog answers, so each question must be answered in
 * advance.
 */
#include "tests/imports/sax_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace SB = SaxBeispiel;

// One grouping dated 01.08.2020 with an empty second value is enough for the person to be read.
QString SaxSchreibenPerson(const QString& aId, const QString& aKurz, const QString& aName, const QString& aGeschlecht) {
    return SB::Person(aId, aKurz, aName, aGeschlecht, {SB::Gruppierung(QStringLiteral("01.08.2020"), QString())});
}

// Subject slot 1 holds "MA", so the tests can tell a kept existing teacher from a new one with no
// subject.
void SaxSchreibenLehrer(const QString& aKurz, const QString& aLang) {
    tRecSeLehrer rec;
    rec.lKurzform = aKurz;
    rec.lLangform = aLang;
    rec.lFach[1] = QStringLiteral("MA");
    LehrerDatei->DatensatzNeu(rec);
}

// Every seeded class gets teacher "Ab", which shows whether writing keeps or clears it.
void SaxSchreibenKlasse(const QString& aKurz, const QString& aLang, int aStufe) {
    tRecSeKlasse rec;
    rec.kKurzform = aKurz;
    rec.kLangform = aLang;
    rec.kLehrer = QStringLiteral("Ab");
    rec.kStufe = aStufe;
    KlassenDatei->DatensatzNeu(rec);
}

// Teachers are indexed 1..AnzLehrer. Each becomes "Kurz=Lang/Fach1", and sorting makes the string
// independent of row order.
QString SaxSchreibenLehrerTabelle() {
    QStringList l;
    for (int i = 1; i <= LehrerDatei->Arr.AnzLehrer; ++i) {
        const tRecSeLehrer& r = (*LehrerDatei->Arr.Lehrer)[i];
        l.append(r.lKurzform.toString() + QLatin1Char('=') + r.lLangform + QLatin1Char('/') + r.lFach[1].toString());
    }
    l.sort();
    return l.join(QStringLiteral("; "));
}

// Same approach for classes, as "Kurz=Lang/Stufe/Lehrer".
QString SaxSchreibenKlassenTabelle() {
    QStringList l;
    for (int i = 1; i <= KlassenDatei->Arr.AnzKlassen; ++i) {
        const tRecSeKlasse& r = (*KlassenDatei->Arr.Klassen)[i];
        l.append(
            QStringLiteral("%1=%2/%3/%4")
                .arg(r.kKurzform.toString(), r.kLangform.toString(), QString::number(r.kStufe), r.kLehrer.toString()));
    }
    l.sort();
    return l.join(QStringLiteral("; "));
}

// For ("Lehrer werden geschrieben.", 6, 0, 1) this gives the header, an empty line, then "gesamt:
// 6", "neu: 0", "aktualisiert: 1", each separated by \n\r.
QString SaxSchreibenFortschritt(const char* aKopf, int aGesamt, int aNeu, int aAkt) {
    return QStringLiteral("%1\n\r\n\rgesamt: %2\n\rneu: %3\n\raktualisiert: %4")
        .arg(QString::fromUtf8(aKopf))
        .arg(aGesamt)
        .arg(aNeu)
        .arg(aAkt);
}

class SaxWriting : public SaxTest {};

// P1 and P2 share the existing "Ab", so both update it, and the later name stays. "ab" and "aB"
// differ only in case and are refused.
TEST_F(SaxWriting, TeachersByExactShortForm) {
    SaxSchreibenLehrer(QStringLiteral("Ab"), QStringLiteral("alt"));
    Lesen(SB::Dokument(
        SaxSchreibenPerson("P1", "Ab", "Erster", "männl.") + SaxSchreibenPerson("P2", "Ab", "Zweiter", "männl.") +
            SaxSchreibenPerson("P3", "ab", "Dritte", "weibl.") + SaxSchreibenPerson("P4", "aB", "Vierte", "weibl.") +
            SaxSchreibenPerson("P5", "Cd", "Fünfte", QString()) +
            SaxSchreibenPerson("P6", "Ef", "Sechster", "weiblich"),
        {}, {}));
    // Collects each progress text in the order it was shown.
    SaxFortschrittProtokoll box;
    SaxLehrerSchreiben(box, aenderungen);
    // "ab" is held as "Ab" in another letter case: no second teacher of it, and said so.
    EXPECT_EQ(SaxSchreibenLehrerTabelle().toStdString(), "Ab=Herr Zweiter/MA; Cd=Frau Fünfte/; Ef=Herr Sechster/");
    EXPECT_TRUE(aenderungen.Text().contains(
        QStringLiteral("ab – Feld \"Kurzform\": nicht eingelesen, denn \"Ab\" ist bereits vergeben")))
        << aenderungen.Text().toStdString();
    // Five progress texts for six persons. The updated count climbs to 2 with the two "Ab" persons
    // and stays there across the refused ones.
    EXPECT_EQ(box.texte, (QStringList{SaxSchreibenFortschritt("Lehrer werden geschrieben.", 6, 0, 0),
                                      SaxSchreibenFortschritt("Lehrer werden geschrieben.", 6, 0, 1),
                                      SaxSchreibenFortschritt("Lehrer werden geschrieben.", 6, 0, 2),
                                      SaxSchreibenFortschritt("Lehrer werden geschrieben.", 6, 0, 2),
                                      SaxSchreibenFortschritt("Lehrer werden geschrieben.", 6, 1, 2)}));
}

// With 255 teachers and 255 classes, new short forms are not added and no box is shown, while
// existing ones are still updated.
TEST_F(SaxWriting, FullTablesSkipNewTeachersAndClassesSilently) {
    for (int i = 1; i <= 255; ++i) {
        SaxSchreibenLehrer(QStringLiteral("T%1").arg(i), QStringLiteral("alt"));
        SaxSchreibenKlasse(QStringLiteral("C%1").arg(i), QStringLiteral("alt"), 1);
    }
    Lesen(SB::Dokument(
        SaxSchreibenPerson("P1", "Neu", "Neu", "männl.") + SaxSchreibenPerson("P2", "T7", "Sieben", "männl."),
        SB::Klasse("K1", "2025/2026", "9z", "9", {}) + SB::Klasse("K2", "2025/2026", "C7", "7", {}), {}));
    SaxFortschrittProtokoll box;
    SaxLehrerSchreiben(box, aenderungen);
    SaxKlassenSchreiben(box, aenderungen);
    EXPECT_EQ(LehrerDatei->Data.Table.rowCount(), 255);
    // Index returns 0 for a short form that is not held.
    EXPECT_EQ(LehrerDatei->Arr.Index(QStringLiteral("Neu")), 0);
    EXPECT_EQ((*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QStringLiteral("T7"))].lLangform.toStdString(),
              "Herr Sieben");
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 255);
    EXPECT_EQ(KlassenDatei->Arr.Index(QStringLiteral("9z")), 0);
    EXPECT_EQ((*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(QStringLiteral("C7"))].kStufe, 7);
    EXPECT_EQ(dialogs->shown().size(), 0);
}

// The second argument of Lesen lists the chosen short forms, so "8c" is not written. "5/1" occurs
// twice among the read classes.
TEST_F(SaxWriting, ChosenClassesOnly) {
    SaxSchreibenKlasse(QStringLiteral("10a"), QStringLiteral("Zehn A"), 9);
    Lesen(SB::Dokument(
              {},
              SB::Klasse("K1", "2025/2026", "10a", "Klasse 10", {}) + SB::Klasse("K2", "2025/2026", "5/1", "5/1", {}) +
                  SB::Klasse("K3", "2025/2026", "5/1", "5", {}) + SB::Klasse("K4", "2025/2026", "7b", "sieben", {}) +
                  SB::Klasse("K5", "2025/2026", "8c", "8", {}) + SB::Klasse("K6", "2025/2026", "7B", "7", {}),
              {}),
          {QStringLiteral("10a"), QStringLiteral("5/1"), QStringLiteral("7b"), QStringLiteral("7B")});
    SaxFortschrittProtokoll box;
    SaxKlassenSchreiben(box, aenderungen);
    // "10a" keeps its teacher, loses its long form and gets the grade; "7B" is
    // skipped as handled after "7b".
    EXPECT_EQ(SaxSchreibenKlassenTabelle().toStdString(), "10a=/10/Ab; 5/1=/51/; 7b=/0/");
    // Three progress texts for six read classes.
    EXPECT_EQ(box.texte.size(), 3);
    EXPECT_EQ(box.texte.last(), SaxSchreibenFortschritt("Klassen werden geschrieben.", 6, 1, 1));
}

// Only ASCII digits are collected, in order: "1a2b3c" gives 123, "Klasse 10" gives 10 and "007"
// gives 7. Text with no such digit, such as "", "sieben" or Arabic-Indic digits, gives 0. So does
// a number beyond INT_MAX: "2147483647" is kept, "2147483648" gives 0.
TEST_F(SaxWriting, GradeFromText) {
    const std::pair<const char*, int> faelle[] = {
        {"10", 10}, {"Klasse 10", 10},          {"5/1", 51},       {"sieben", 0},      {"", 0},         {"0", 0},
        {"007", 7}, {"2147483647", 2147483647}, {"2147483648", 0}, {"99999999999", 0}, {"1a2b3c", 123}, {"١٢", 0}};
    for (const auto& [text, stufe] : faelle)
        EXPECT_EQ(SaxStufeAusText(QString::fromUtf8(text)), stufe) << text;
}

// The school year changes on 1 August: 31 July 2026 still belongs to 2025/2026, and 1 August
// starts 2026/2027.
TEST_F(SaxWriting, DefaultSchoolYear) {
    const std::pair<QDate, const char*> faelle[] = {{QDate(2026, 7, 31), "2025/2026"},
                                                    {QDate(2026, 8, 1), "2026/2027"},
                                                    {QDate(2026, 1, 1), "2025/2026"},
                                                    {QDate(2026, 12, 31), "2026/2027"}};
    for (const auto& [tag, jahr] : faelle) {
        // 23:59 tests the last minute of each day against the fixture's clock.
        uhr.time = QDateTime(tag, QTime(23, 59));
        EXPECT_EQ(SaxSchuljahrVorgabe(), QString::fromUtf8(jahr)) << jahr;
    }
}

// The existing Weiß, Anna matches S1, so only S2 and S3 are new. The two OK answers cover the
// warning and the success box.
TEST_F(SaxWriting, NewStudentsWithTheirFields) {
    Schueler(QStringLiteral("ID1"), QStringLiteral("Weiß"), QStringLiteral("Anna"), QStringLiteral("10a"));
    KopieFuellen();
    const QString lang = QStringLiteral("Straße der Deutsch-Sowjetischen Freundschaft Nr");
    const QString eltern = QStringLiteral("<sorgeberechtigte>") +
                           SB::Sorgeberechtigter({lang, QStringLiteral("12b"), QStringLiteral("01067"),
                                                  QStringLiteral("Dresden, Stadt"), QStringLiteral("0351")}) +
                           QStringLiteral("</sorgeberechtigte>");
    Lesen(SB::Dokument(
        {}, SB::Klasse("K1", "2025/2026", "Kl10abc", "10", {"S1", "S2", "S3"}),
        SB::Schueler("S1", "Weiß", "Anna", "03.04.2010", "weibl.") +
            SB::Schueler("S2", "Groß", "Ben", "05.06.2010", "männl.", SB::Versetzung({"2025/2026=575"}) + eltern) +
            SB::Schueler("S3", "Klein", "Lea", "07.08.2010", "weibl.")));
    // The number of new students is the read total minus those already present.
    ASSERT_EQ(SaxAnzSchueler - SaxAnzVorhanden, 2);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    SaxFortschrittProtokoll box;
    EXPECT_TRUE(SaxSchuelerAnlegen(box, aenderungen));
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Es werden 2 Schüler neu angelegt.", "Schülerdaten erfolgreich angelegt."}));
    EXPECT_EQ(dialogs->shown().at(0).kind, MessageKind::Warning);
    EXPECT_EQ(dialogs->shown().at(0).buttons, mbOKCancel);
    // Each progress text is prefixed with the kind of call: "zeigen:" when shown, "abbrechbar:"
    // for cancellable updates, and "schliessen" at the end.
    EXPECT_EQ(box.texte, (QStringList{"zeigen:", "abbrechbar:1 von 2 Schülern angelegt.",
                                      "abbrechbar:2 von 2 Schülern angelegt.", "schliessen"}));
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);
    EXPECT_EQ(SaxSchuelerKopie->AnzSchueler, 1) << "the window's copy stays as it was";
    const tRecSeSchueler& ben =
        (*SchuelerDatei->Arr.Schueler)[SchuelerDatei->Arr.IndexName(QStringLiteral("Groß, Ben"))];
    // A new student's sId is 20 characters long and differs between students.
    EXPECT_EQ(ben.sId.size(), 20);
    EXPECT_NE(ben.sId, (*SchuelerDatei->Arr.Schueler)[SchuelerDatei->Arr.IndexName(QStringLiteral("Klein, Lea"))].sId);
    EXPECT_EQ(ben.sGeburtsdatum.toString(), QStringLiteral("05.06.2010"));
    EXPECT_EQ(ben.sGeschlecht.toString(), QStringLiteral("m"));
    EXPECT_EQ(ben.sPLZ.toString(), QStringLiteral("01067"));
    // "Dresden, Stadt" keeps only the part before the comma.
    EXPECT_EQ(ben.sWohnort.toString(), QStringLiteral("Dresden"));
    // The street is the street name, a space and the house number, cut to 50 characters.
    EXPECT_EQ(ben.sStrasse.toString(), (lang + QStringLiteral(" 12b")).left(50));
    EXPECT_EQ(ben.sKlasse.toString(), QStringLiteral("Kl10abc"));
    // Only Ben has a Versetzung entry, and only he gets sBildungsgangHS.
    EXPECT_TRUE(ben.sBildungsgangHS);
    EXPECT_EQ(ben.sFach[1].toString(), QString());
    const tRecSeSchueler& lea =
        (*SchuelerDatei->Arr.Schueler)[SchuelerDatei->Arr.IndexName(QStringLiteral("Klein, Lea"))];
    EXPECT_EQ(lea.sGeschlecht.toString(), QStringLiteral("w"));
    EXPECT_EQ(lea.sStrasse.toString(), QString());
    EXPECT_FALSE(lea.sBildungsgangHS);
}

// Three cases: cancelling the question adds nothing and returns false. Cancelling at progress
// update 2 keeps the two already added and returns true. Starting from 498 students adds only 2 of
// the 3.
TEST_F(SaxWriting, StudentCreationStopsAtCancelOrCapacity) {
    QString klasse;
    QString schueler;
    QStringList ids;
    for (int i = 1; i <= 3; ++i) {
        ids.append(QStringLiteral("S%1").arg(i));
        schueler +=
            SB::Schueler(ids.last(), QStringLiteral("Neu%1").arg(i), QStringLiteral("Kind"), "01.01.2010", "weibl.");
    }
    const QString dokument = SB::Dokument({}, SB::Klasse("K1", "2025/2026", "10a", "10", ids), schueler);
    struct Fall {
        const char* name;
        int vorhanden;     // students in the year group before
        int antwort;       // answer to the question
        int abbrechenNach; // the progress update that reports a cancel
        int neu;           // students added
        bool ergebnis;
    };
    for (const Fall& f : {Fall{"cancel at the question", 0, mrCancel, -1, 0, false},
                          Fall{"cancel in the progress box", 0, mrOk, 2, 2, true},
                          Fall{"the working copy's capacity", 498, mrOk, -1, 2, true}}) {
        SCOPED_TRACE(f.name);
        // Each case starts from an empty student table.
        SchuelerDatei->Initialisieren();
        for (int i = 1; i <= f.vorhanden; ++i)
            Schueler(QStringLiteral("ID%1").arg(i), QStringLiteral("Alt%1").arg(i), QStringLiteral("Kind"));
        KopieFuellen();
        Lesen(dokument);
        dialogs->answer(f.antwort);
        // The success box is only expected after an OK, so its answer is only queued then.
        if (f.antwort == mrOk)
            dialogs->answer(mrOk);
        SaxFortschrittProtokoll box;
        box.abbrechenNach = f.abbrechenNach;
        EXPECT_EQ(SaxSchuelerAnlegen(box, aenderungen), f.ergebnis);
        EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), f.vorhanden + f.neu);
        // Every queued answer must have been consumed.
        EXPECT_EQ(dialogs->pending(), 0);
        if (f.ergebnis) {
            EXPECT_EQ(box.texte.last(), QStringLiteral("schliessen"));
        }
    }
    // Nothing new: no question at all.
    SchuelerDatei->Initialisieren();
    for (int i = 1; i <= 3; ++i)
        Schueler(QStringLiteral("ID%1").arg(i), QStringLiteral("Neu%1").arg(i), QStringLiteral("Kind"));
    KopieFuellen();
    Lesen(dokument);
    // All three read students are already present, so creation asks nothing, shows no progress and
    // returns false.
    ASSERT_EQ(SaxAnzVorhanden, 3);
    SaxFortschrittProtokoll box;
    const int gezeigt = int(dialogs->shown().size());
    EXPECT_FALSE(SaxSchuelerAnlegen(box, aenderungen));
    EXPECT_EQ(dialogs->shown().size(), gezeigt);
    EXPECT_TRUE(box.texte.isEmpty());
}

} // namespace
