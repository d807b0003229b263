// An examination refers to its student by the name key "Nachname, Vorname". Two
// students whose names differ only in a letter outside Windows-1252, or only beyond
// the 50th character of names of 100, keep their own examinations: planned, stored,
// saved as a year-group file and opened again.
#include "courseapp/core/year_group_globals.h"
#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/examinee_rows.h"
#include "exams/plan_changes.h"
#include "exams/plan_exports.h"
#include "exams/plan_loading.h"
#include "exams/plan_lookups.h"
#include "exams/plan_times.h"
#include "exams/planning_entry.h"
#include "exams/portal_counts.h"
#include "foundation/files/basic_data.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/exams/portal_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// A name of 100 characters whose last one is aEnde.
QString TypedLangerName(const char* aAnfang, QChar aEnde) {
    return QString::fromUtf8(aAnfang).leftJustified(FreitextBreite - 1, QChar(u'ß')) + aEnde;
}

struct TypedNamenPaar {
    const char* name;
    QString nachname[2];
    QString vorname[2];
};

class TypedNameKeys : public yeargroup::YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        m_altIni = JahrgangIni;
        m_altGrunddaten = Grunddaten;
        JahrgangIni = &jahrgangIni;
        Grunddaten = TGrunddaten{};
        Grunddaten.Bundesland = 13;
        PpEinstellungen = tRecPpEinstellungen{};
    }
    void TearDown() override {
        PlanungSpeicherFreigeben();
        PpEinstellungen = tRecPpEinstellungen{};
        JahrgangIni = m_altIni;
        Grunddaten = m_altGrunddaten;
        YearGroupWorld::TearDown();
    }

    // Class 10a with German taught by KOE, a board for it, and the two students with
    // German as their first examination subject.
    void jahrgangAnlegen(const TypedNamenPaar& aPaar) {
        tRecSeLehrer& l = (*LehrerDatei->Arr.Lehrer)[1];
        l.lKurzform = "KOE";
        l.lLangform = QStringLiteral("Köhler");
        tRecSeFach& f = (*FaecherDatei->Arr.Faecher)[1];
        f.fKurzform = "D";
        f.fLangform = "Deutsch";
        tRecSeKlasse& k = (*KlassenDatei->Arr.Klassen)[1];
        k.kKurzform = "10a";
        k.kStufe = 10;
        k.kFach[1] = "D";
        k.kFachlehrer[1] = "KOE";
        tRecSePpFpa& b = (*PpFpaDatei->Arr.PpFpa)[1];
        b.Fach = QStringLiteral("D");
        b.Klasse = QStringLiteral("10a");
        b.Lehrer[1] = "KOE";
        b.Lehrer[2] = "KOE";
        for (int i = 0; i < 2; ++i) {
            tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[i + 1];
            s = tRecSeSchueler();
            s.sId = QStringLiteral("id-%1").arg(i + 1);
            s.sNachname = aPaar.nachname[i];
            s.sVorname = aPaar.vorname[i];
            s.sKlasse = "10a";
            s.sPrFach[1] = "D";
        }
        LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, 1);
        FaecherDatei->Data.FromArray(FaecherDatei->Arr.Faecher, 1);
        KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, 1);
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, 1);
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, 2);
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
    }

    // Opens the planning of grade 10 as the planning window does.
    static void planungOeffnen() {
        PlanungSpeicherAnlegen();
        ASSERT_TRUE(PlanungEinlesen(10));
    }
    // The first bar on 2 March 2026 from 8:00, examination 30 and deliberation 15 minutes.
    static void ersteLeisteEinrichten() {
        tRecPpLeiste& l = Planung->PpLeisten[1];
        l.Datum = DateToDateTime(QDate(2026, 3, 2));
        l.DauerP = 30;
        l.DauerB = 15;
        l.Pruefung[1].Beginn = SekundenZeit(8 * 3600);
    }

    // Saved as a year-group file, everything emptied and the file opened again.
    void speichernUndOeffnen() {
        const QString datei = jahrgaenge(QStringLiteral("Namen.jx7"));
        ScopedDialogs dialoge;
        ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")));
        leeren();
        QString pw = QStringLiteral("geheim123");
        ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, false));
        EXPECT_TRUE(dialoge->shown().isEmpty()) << dialoge->messageTexts().join(QLatin1Char('|')).toStdString();
    }

private:
    TMemIniFile* m_altIni = nullptr;
    TGrunddaten m_altGrunddaten;
};

} // namespace

TEST_F(TypedNameKeys, EachExamStaysWithItsOwnStudentAfterSaveAndReopen) {
    const TypedNamenPaar paare[] = {
        {"a letter outside the code page",
         {QStringLiteral("Nowak"), QStringLiteral("Nowak")},
         {QStringLiteral("Łucja"), QStringLiteral("Ľucja")}},
        {"names of 100 characters",
         {TypedLangerName("Dvořák-Wąsowska", u'A'), TypedLangerName("Dvořák-Wąsowska", u'A')},
         {TypedLangerName("Zoë", u'x'), TypedLangerName("Zoë", u'y')}},
    };
    for (const TypedNamenPaar& paar : paare) {
        SCOPED_TRACE(paar.name);
        jahrgangAnlegen(paar);
        planungOeffnen();
        ASSERT_EQ(Planung->PpAnzPrueflinge, 2);
        ersteLeisteEinrichten();
        // Examinee e in slot e of the first bar, German each; the order of the
        // students is the sort's, so each slot remembers whom it got.
        QString geplant[3];
        for (int e = 1; e <= 2; ++e) {
            ASSERT_TRUE(PruefungInLeisteEintragen(e, 1, 1, e, 0));
            geplant[e] = PrueflingName(e, Planung->PpPrueflinge);
        }
        EXPECT_NE(geplant[1], geplant[2]);
        PruefungsplanSpeichern();
        PlanungSpeicherFreigeben();

        speichernUndOeffnen();
        ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
        planungOeffnen();
        const tPlanungSpeicher& p = *Planung;
        const TPpVerplantSuche suche;
        for (int platz = 1; platz <= 2; ++platz) {
            SCOPED_TRACE(platz);
            const QString& name = geplant[platz];
            EXPECT_TRUE(name == paar.nachname[0] + QStringLiteral(", ") + paar.vorname[0] ||
                        name == paar.nachname[1] + QStringLiteral(", ") + paar.vorname[1]);
            // The slot holds the whole key, and the key leads to that student alone.
            const QString& schluessel = p.PpLeisten[1].Pruefung[platz].Schueler;
            EXPECT_EQ(schluessel.toStdString(), name.toStdString());
            const int e = PrueflingSuchen(schluessel, p.PpAnzPrueflinge, p.PpPrueflinge);
            ASSERT_GT(e, 0);
            EXPECT_EQ(PrueflingName(e, p.PpPrueflinge).toStdString(), name.toStdString());
            EXPECT_TRUE(PruefungVerplant(e, 1, 0));
            EXPECT_TRUE(suche.Verplant(e, 1, 0));
        }
        PlanungSpeicherFreigeben();
        leeren();
    }
}

TEST_F(TypedNameKeys, AYearGroupWithTheCodePageKeyOpensUnchangedAndKeepsItsExams) {
    const TypedNamenPaar paar{"plain names",
                              {QStringLiteral("Müller"), QStringLiteral("Öztürk")},
                              {QStringLiteral("Jürgen"), QStringLiteral("Ayşe")}};
    jahrgangAnlegen(paar);
    planungOeffnen();
    ersteLeisteEinrichten();
    ASSERT_TRUE(PruefungInLeisteEintragen(1, 1, 1, 1, 0));
    PruefungsplanSpeichern();
    PlanungSpeicherFreigeben();
    // The file as the earlier version wrote it: the student key a code-page column of 100.
    const QString alt =
        archivSchreiben(QStringLiteral("Alt.zip"),
                        yeargroup::MitgliederAendern(
                            archiv(), [](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
                                if (name != QLatin1String("SePruefungen.json"))
                                    return daten;
                                return yeargroup::SpaltenUmbauen(daten, [](MemColumn& c) {
                                    if (c.name == QLatin1String("Schueler")) {
                                        c.kind = FieldKind::AnsiString;
                                        c.size = 100;
                                    }
                                    return true;
                                });
                            }));
    leeren();
    ScopedDialogs dialoge;
    bool angepasst = true;
    kontext.Angepasst = &angepasst;
    QString pw = QStringLiteral("geheim123");
    ASSERT_TRUE(JahrgangWiederherstellen(kontext, alt, pw, false));
    kontext.Angepasst = nullptr;
    // Only the column grew: the year group is still the file's.
    EXPECT_FALSE(angepasst);
    EXPECT_TRUE(dialoge->shown().isEmpty()) << dialoge->messageTexts().join(QLatin1Char('|')).toStdString();
    planungOeffnen();
    EXPECT_EQ(Planung->PpLeisten[1].Pruefung[1].Schueler, QStringLiteral("Müller, Jürgen"));
    EXPECT_TRUE(PruefungVerplant(1, 1, 0));
    EXPECT_FALSE(PruefungVerplant(2, 1, 0));
}

TEST_F(TypedNameKeys, TheCheckOutputFileKeepsEveryStudentsName) {
    const QString datei = jahrgaenge(QStringLiteral("PruefungRj.txt"));
    const auto bytes = [&] {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    };
    // Names the code page holds: its bytes, as ever.
    AnsiTextdateiSchreiben(datei, {QStringLiteral("Müller, Jürgen"), QStringLiteral("Groß, Ève")});
    EXPECT_EQ(bytes(), QByteArray("M\xFCller, J\xFCrgen\r\nGro\xDF, \xC8ve\r\n"));
    // One it cannot: the whole file in UTF-8 behind its mark, no "?".
    AnsiTextdateiSchreiben(datei, {QStringLiteral("Müller, Jürgen"), QStringLiteral("Nowak, Łucja")});
    EXPECT_EQ(bytes(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Müller, Jürgen\r\nNowak, Łucja\r\n").toUtf8());
}

// The school portal counts the chosen students by their name keys: names that differ
// only in letter case or in a letter outside the code page are different students.
class TypedNameKeysPortal : public PortalTest {};

TEST_F(TypedNameKeysPortal, OnlyTheChosenOfTwoAlikeNamesCounts) {
    Klasse("10a", 10);
    for (const char* name : {"de Vries", "De Vries", "Nowak Ł", "Nowak Ľ"})
        Schueler(name, "10a", "w", false);
    PruefungsschuelerUebernehmen(Liste({"10a, de Vries, Max", "10a, Nowak Ľ, Max"}));
    EXPECT_EQ(d().Gewaehlt.Count(), 2);
    const tSchuelerzahlen z = SchuelerzahlenZaehlen(int(tSchuelerzahl::Kl10Gesamt));
    EXPECT_EQ(z[int(tSchuelerzahl::Kl10Gesamt) - 1], 2);
    EXPECT_EQ(d().Details, Liste({"Kl. 10 alle", "1. 10a, de Vries, Max", "2. 10a, Nowak Ľ, Max"}));
}
