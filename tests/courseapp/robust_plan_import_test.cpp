/*
 * Checks that a plan import in versions 5, 6 and 7 either stores the plan or refuses it, leaving
 * what Jahrgang() returns unchanged and Reste() empty either way. Each test starts from
 * Quelle::Standard, changes one thing and calls Importieren: a line break in a stored field, the
 * case of archive or project member names, the size of the plan member, or random changes drawn
 * from a fixed seed. The expected messages are compared word for word. Tests that loop over cases
 * call Speichern before each one, so every import starts from the same stored plan.
 */
#include "tests/courseapp/plan_import_fixture.h"

#include <random>

// A refused plan import leaves the year group as it was, byte for byte, and nothing of
// any archive behind in the work folder.
namespace robust_plan_import {

// Each case puts a line break into one field of the second entry or the second lesson; the
// expected text names lesson 12 on day 2, hour 3, so that is where index 1 of the standard source
// points. Every case must be refused, so nothing is stored between them.
TEST_F(RobustPlanImport, LineBreakInAnyStoredFieldRefusesTheWholeImport) {
    enum Feld { Raum, Lehrer, Kurs, NurKursleiter };
    struct Fall {
        int version;
        Feld feld;
        const char* umbruch;
        const char* meldung; // the entry's part of the refusal
    };
    const Fall faelle[] = {
        {5, Raum, "\r", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {6, Raum, "\r", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Raum, "\n", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Raum, "\r", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {5, Lehrer, "\n", "Der Lehrer des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {6, Lehrer, "\r", "Der Lehrer des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Lehrer, "\n", "Der Lehrer des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {5, Kurs, "\n", "Der Kurs des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {6, Kurs, "\r\n", "Der Kurs des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Kurs, "\r", "Der Kurs des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        // A teacher with no entry in the plan who would become a course leader.
        {5, NurKursleiter, "\n", "Der Lehrer des Unterrichts 14 im Kurs PH4 enthält einen Zeilenumbruch."},
        {7, NurKursleiter, "\r", "Der Lehrer des Unterrichts 14 im Kurs PH4 enthält einen Zeilenumbruch."},
    };
    for (const Fall& f : faelle) {
        // The field is printed as its enum number: 0 room, 1 teacher, 2 course, 3 course leader
        // only.
        SCOPED_TRACE(testing::Message() << "V" << f.version << " field " << f.feld);
        Quelle q = Quelle::Standard(f.version);
        // fromLatin1 keeps "\r\n" as two characters, so the course case of version 6 carries both.
        const QString u = QString::fromLatin1(f.umbruch);
        switch (f.feld) {
        case Raum:
            // The break sits inside the value, so trimming its ends could not remove it.
            q.eintraege[1].raum = QStringLiteral("R") + u + QStringLiteral("5");
            break;
        case Lehrer:
            q.stunden[1].lehrer = QStringLiteral("S") + u + QStringLiteral("CH");
            break;
        case Kurs:
            q.stunden[1].gruppe = QStringLiteral("DE") + u + QStringLiteral("2");
            break;
        // Lesson 14 has no plan entry, yet its teacher would become leader of PH4, so the break
        // must be caught on that path as well.
        case NurKursleiter:
            q.stunden.append(
                {14, QStringLiteral("B") + u + QStringLiteral("EC"), QStringLiteral("PH4"), {QStringLiteral("10")}});
            break;
        }
        // The snapshot is taken just before the import, so the comparison after it proves the
        // refusal changed no byte.
        const QByteArray vorher = Jahrgang();
        EXPECT_FALSE(Importieren(f.version, q));
        EXPECT_EQ(Jahrgang(), vorher);
        ASSERT_FALSE(ja.texte.isEmpty());
        // The refusal is the last text: a fixed opening with the plan name and file, then the
        // case's own sentence, then the closing sentence.
        EXPECT_EQ(ja.texte.last(), QStringLiteral("Der Stundenplan \"Plan A\" aus der Datei \"%1\" kann nicht "
                                                  "eingelesen werden. ")
                                           .arg(ja.datei) +
                                       QString::fromUtf8(f.meldung) + QStringLiteral(" Es wurde nichts gespeichert."));
        // The working list is the stored plan again.
        ASSERT_EQ(plan.Eintraege.size(), 2u);
        // Room R9 belongs to the plan that was stored before the import, not to the refused
        // source.
        EXPECT_EQ(plan.Eintraege.back().Raum, QStringLiteral("R9"));
        EXPECT_EQ(Reste(), QStringList());
    }
    // The same plan without the break is stored.
    EXPECT_TRUE(Importieren(5, Quelle::Standard(5)));
    EXPECT_EQ(Gespeichert().mid(1),
              (QStringList{QStringLiteral("1=MA1;1;2;KRA;R101;0;"), QStringLiteral("2=DE2;2;3;SCH;R102;0;"),
                           QStringLiteral("3=EN3;3;4;NEU;R103;0;")}));
}

// The steps run in order on one fixture, and each archive gives lesson 11 a different teacher.
// When a step without a lessons member follows a stored one, it must be refused with its own
// message. If lessons from the previous archive were reused instead, that archive's teacher would
// show up in the stored data.
TEST_F(RobustPlanImport, MembersInCapitalsAreFoundAndNeverOutliveTheirArchive) {
    struct Schritt {
        const char* was;
        QByteArray plan; // member names as stored; empty: left out
        QByteArray unterricht;
        QString leiter; // the lesson 11's teacher in this archive
        bool gespeichert;
        QStringList meldungen; // the last boxes or the error shown
    };
    const QString erfolg = QStringLiteral("Daten erfolgreich eingelesen!");
    const QString ohneUnterricht = QStringLiteral("Datei TvUnterricht.dat nicht in Sicherungskopie vorhanden.");
    const Schritt schritte[] = {
        {"capitals", "TVPLANABLAGE.TXT", "TVUNTERRICHT.DAT", QStringLiteral("ERS"), true, {erfolg}},
        {"no lessons after capitals", "TvPlanablage.txt", "", QStringLiteral("ZWE"), false, {ohneUnterricht}},
        {"mixed case with a path",
         "C:\\Tv\\tvPlanAblage.Txt",
         "tvunterricht.DAT",
         QStringLiteral("DRI"),
         true,
         {erfolg}},
        {"no lessons after mixed case", "TvPlanablage.txt", "", QStringLiteral("VIE"), false, {ohneUnterricht}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        Quelle q = Quelle::Standard(5);
        q.planMitglied = s.plan;
        q.unterrichtMitglied = s.unterricht;
        q.stunden[0].lehrer = s.leiter;
        // A single entry makes the stored plan exactly one line, 1=MA1;1;1;<teacher>;R1.
        q.eintraege = {{11, 1, 1, QStringLiteral("R1")}};
        const QByteArray vorher = Jahrgang();
        EXPECT_EQ(Importieren(5, q), s.gespeichert);
        if (s.gespeichert) {
            EXPECT_EQ(Gespeichert().mid(1), QStringList{QStringLiteral("1=MA1;1;1;%1;R1;0;").arg(s.leiter)});
            EXPECT_EQ(Leiter("MA1"), s.leiter);
        } else {
            // Nothing of the earlier archive is read in place of the missing member.
            EXPECT_EQ(Jahrgang(), vorher);
        }
        ASSERT_GE(ja.texte.size(), s.meldungen.size());
        // On success the expected messages are the last ones. On a refusal the expected error
        // stands second to last, because the comparison window ends one text earlier.
        EXPECT_EQ(ja.texte.mid(ja.texte.size() - s.meldungen.size() - (s.gespeichert ? 0 : 1), s.meldungen.size()),
                  s.meldungen);
        EXPECT_EQ(Reste(), QStringList());
    }
}

// Version 5 at exactly PlanablageHoechstgroesse bytes is stored; one byte more is refused in every
// version.
TEST_F(RobustPlanImport, PlanStoreAboveItsCapIsRefusedBeforeItIsRead) {
    struct Fall {
        int version;
        qint64 groesse;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {5, PlanablageHoechstgroesse, true},
        {5, PlanablageHoechstgroesse + 1, false},
        {6, PlanablageHoechstgroesse + 1, false},
        {7, PlanablageHoechstgroesse + 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "V" << f.version << " " << f.groesse << " bytes");
        Quelle q = Quelle::Standard(f.version);
        q.planGroesse = f.groesse;
        q.stunden[0].lehrer = QStringLiteral("GRO");
        // This guards the case itself: the member as built must have the planned size, JSON for
        // version 7 and text otherwise.
        ASSERT_EQ((f.version == 7 ? q.PlanJson() : q.PlanText()).size(), f.groesse);
        // Before the import MA1 is led by MUE, so a stored import shows GRO and a refused one
        // leaves MUE.
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        const QByteArray vorher = Jahrgang();
        EXPECT_EQ(Importieren(f.version, q), f.gespeichert);
        if (f.gespeichert) {
            // The first line plus the three entries of the standard source.
            EXPECT_EQ(Gespeichert().size(), 4);
            EXPECT_EQ(Leiter("MA1"), QStringLiteral("GRO"));
        } else {
            EXPECT_EQ(Jahrgang(), vorher);
            // The size refusal is the only text, so no other step of the import ran or reported
            // anything before it.
            EXPECT_EQ(ja.texte, QStringList{QStringLiteral("Die Datei \"%1\" in \"%2\" ist größer als 16 MB und wird "
                                                           "nicht gelesen.")
                                                .arg(QString::fromLatin1(q.planMitglied), ja.datei)});
        }
        EXPECT_EQ(Reste(), QStringList());
    }
}

// Members of a project are found by their exact names: one in another case is missing
// (told as such, never as a damaged file), and one beside the exact name is no
// substitute for it.
TEST_F(RobustPlanImport, ProjectMembersInAnotherCaseAreMissingInEveryRole) {
    // anders differs in teacher (FAL) and entry (day 5, hour 5, room FALSCH). If one of its
    // members were read in place of the exact one, the stored line would show it.
    Quelle anders = Quelle::Standard(7);
    anders.stunden[0].lehrer = QStringLiteral("FAL");
    anders.eintraege = {{11, 5, 5, QStringLiteral("FALSCH")}};
    const QString ohnePlan = QStringLiteral("In der Projektdatei wurde kein Stundenplan gefunden.");
    const QString ohneUnterricht = QStringLiteral("In der Projektdatei wurde keine Unterrichtsdatei gefunden.");
    struct Fall {
        const char* was;
        QByteArray plan;
        QByteArray unterricht;
        QList<QPair<QByteArray, QByteArray>> davor;
        QString meldung; // empty: stored
    };
    const Fall faelle[] = {
        {"plan in lower case", "tvplanablage.json", "TvUnterricht.json", {}, ohnePlan},
        {"plan in capitals", "TVPLANABLAGE.JSON", "TvUnterricht.json", {}, ohnePlan},
        {"plan's extension in capitals", "TvPlanablage.JSON", "TvUnterricht.json", {}, ohnePlan},
        {"lessons in lower case", "TvPlanablage.json", "tvunterricht.json", {}, ohneUnterricht},
        {"lessons in capitals", "TvPlanablage.json", "TVUNTERRICHT.JSON", {}, ohneUnterricht},
        {"both twisted", "tVpLANABLAGE.json", "TvUnterRicht.Json", {}, ohneUnterricht},
        {"a twisted plan in front of the exact one",
         "TvPlanablage.json",
         "TvUnterricht.json",
         {{"TVPLANABLAGE.JSON", anders.PlanJson()}},
         {}},
        {"twisted lessons in front of the exact ones",
         "TvPlanablage.json",
         "TvUnterricht.json",
         {{"tvunterricht.json", anders.Unterricht("Lehrer1")}},
         {}},
        {"only twisted copies beside other members",
         "TVPLANABLAGE.JSON",
         "tvunterricht.JSON",
         {{"TVLEHRER.JSON", "{"}, {"tv.INI", "\x01"}},
         ohneUnterricht},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Quelle q = Quelle::Standard(7);
        q.planMitglied = f.plan;
        q.unterrichtMitglied = f.unterricht;
        q.davor = f.davor;
        q.eintraege = {{11, 1, 1, QStringLiteral("R1")}};
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        const QByteArray vorher = Jahrgang();
        // Without a message the import must store the standard teacher KRA and room R1.
        EXPECT_EQ(Importieren(7, q), f.meldung.isEmpty());
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(Gespeichert().mid(1), QStringList{QStringLiteral("1=MA1;1;1;KRA;R1;0;")});
        } else {
            EXPECT_EQ(Jahrgang(), vorher);
            // When the plan and the lessons are both in the wrong case, the lessons message is the
            // one expected, and no damage message for the broken TVLEHRER.JSON or tv.INI may
            // appear.
            EXPECT_EQ(ja.texte, QStringList{f.meldung});
        }
        EXPECT_EQ(Reste(), QStringList());
    }
}

// Seeded sweep: control characters in every kind of field and member names in
// twisted case. Each run either stores a plan whose lines hold no line break or is
// refused and leaves the year group byte for byte as it was; nothing stays behind.
TEST_F(RobustPlanImport, SweepOfControlCharactersAndTwistedNames) {
    // A fixed seed makes every run draw the same changes, so a failing round can be repeated.
    std::mt19937 zufall(4711u);
    // ziehen(n) gives 0..n-1 by taking the draw modulo n.
    const auto ziehen = [&](int n) { return int(zufall() % quint32(n)); };
    const auto steuerzeichen = [&] {
        static const char16_t auswahl[] = {u'\r', u'\n', u'\t', u'\x01', u'\x1f', u'\x7f', u'\x0b', u'\x0c'};
        return QChar(auswahl[ziehen(int(std::size(auswahl)))]);
    };
    // The position is drawn from 0..size, so the character can also go before the first or after
    // the last one.
    const auto einfuegen = [&](QString& s) { s.insert(ziehen(int(s.size()) + 1), steuerzeichen()); };
    // Each character is made upper or lower case at random; characters without a case stay as they
    // are.
    const auto verdrehen = [&](QByteArray& name) {
        for (char& c : name)
            c = ziehen(2) ? char(QChar::toUpper(uchar(c))) : char(QChar::toLower(uchar(c)));
    };
    int gespeichert = 0;
    int abgelehnt = 0;
    // Versions cycle 5, 6, 7, so each gets 24 of the 72 rounds.
    for (int runde = 0; runde < 72; ++runde) {
        const int version = 5 + runde % 3;
        SCOPED_TRACE(testing::Message() << "round " << runde << " V" << version);
        Quelle q = Quelle::Standard(version);
        // Each round applies one to three changes, and a later change may hit the same field
        // again.
        const int aenderungen = 1 + ziehen(3);
        for (int a = 0; a < aenderungen; ++a) {
            switch (ziehen(8)) {
            case 0:
                einfuegen(q.eintraege[ziehen(int(q.eintraege.size()))].raum);
                break;
            case 1:
                einfuegen(q.stunden[ziehen(int(q.stunden.size()))].lehrer);
                break;
            case 2:
                einfuegen(q.stunden[ziehen(int(q.stunden.size()))].gruppe);
                break;
            case 3: {
                QStringList& klassen = q.stunden[ziehen(int(q.stunden.size()))].klassen;
                einfuegen(klassen[ziehen(int(klassen.size()))]);
                break;
            }
            case 4:
                einfuegen(q.planName);
                break;
            case 5:
                verdrehen(q.planMitglied);
                break;
            // Picks one of six lesson field names, a case-twisted copy of it and a position drawn
            // from 0..3, all kept in the source.
            case 6: {
                static const char* const felder[] = {"Nummer", "Lehrer", "Lehrer1", "Fach", "Gruppe", "Klasse1"};
                q.feldName = felder[ziehen(int(std::size(felder)))];
                q.feldVerdreht = q.feldName;
                verdrehen(q.feldVerdreht);
                q.feldStelle = ziehen(4);
                break;
            }
            default:
                verdrehen(q.unterrichtMitglied);
                break;
            }
        }
        const QByteArray vorher = Jahrgang();
        const bool ok = Importieren(version, q);
        if (ok) {
            ++gespeichert;
            // Only CR and LF are checked; tabs and other control characters may remain in a stored
            // line.
            for (const QString& zeile : Gespeichert())
                EXPECT_FALSE(zeile.contains(QLatin1Char('\n')) || zeile.contains(QLatin1Char('\r')));
            // Course leaders are checked for each course of the standard source.
            for (const char* kurs : {"MA1", "DE2", "EN3", "PH4"})
                EXPECT_FALSE(Leiter(kurs).contains(QLatin1Char('\n')) || Leiter(kurs).contains(QLatin1Char('\r')));
        } else {
            ++abgelehnt;
            EXPECT_EQ(Jahrgang(), vorher);
        }
        // Nothing here damages the container: "beschädigt" would stand for an
        // exception of a library that the import only caught.
        for (const QString& t : ja.texte) {
            // An empty text would be a box or error shown with no content.
            EXPECT_FALSE(t.isEmpty());
            EXPECT_FALSE(t.contains(QStringLiteral("beschädigt"))) << t.toStdString();
        }
        EXPECT_EQ(Reste(), QStringList());
        // The next round starts from the plan as it is now.
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
    }
    // The sweep reaches both outcomes.
    EXPECT_GT(gespeichert, 5);
    EXPECT_GT(abgelehnt, 5);
}

} // namespace robust_plan_import
