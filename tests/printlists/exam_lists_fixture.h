#pragma once

// The examination lists' world: the rail lists' world (year group's file objects,
// settings ini, readers of prepared pages and PDFs) with the planning memory
// allocated and filled by the test, record by record, and the shipped templates.
#include "tests/printlists/rail_lists_fixture.h"

#include "exams/board_terms.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/files/basic_data.h"
#include "foundation/text/string_list.h"
#include "printlists/examinee_list.h"
#include "printlists/report/template_reader.h"

#include <QDate>
#include <QTime>

#include <initializer_list>
#include <memory>

class ExamListsTest : public RailListsTest {
protected:
    void SetUp() override {
        RailListsTest::SetUp();
        m_altBundesland = Grunddaten.Bundesland;
        Grunddaten.Bundesland = 13;
        PlanungSpeicherAnlegen();
        KommissionBegriffeSetzen(13);
    }
    void TearDown() override {
        PlanungSpeicherFreigeben();
        Grunddaten.Bundesland = m_altBundesland;
        RailListsTest::TearDown();
    }

    static QString vorlage(const QString& aName) {
        return QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se/") + aName;
    }
    static tPlanungSpeicher& p() { return *Planung; }

    // Examinee n is the n-th call; examination subjects from position 1.
    static int pruefling(const char* aNachname, const char* aVorname, const char* aKlasse,
                         std::initializer_list<const char*> aFaecher = {}) {
        const int nr = ++p().PpAnzPrueflinge;
        tRecPruefling& pr = p().PpPrueflinge[nr];
        PrueflingLeeren(pr);
        pr.Nachname = QString::fromUtf8(aNachname);
        pr.Vorname = QString::fromUtf8(aVorname);
        pr.Klasse = QString::fromUtf8(aKlasse);
        int k = 0;
        for (const char* f : aFaecher)
            pr.PrFach[++k] = QString::fromUtf8(f);
        return nr;
    }
    // A teacher in the teachers' copy and among the planning teachers.
    static int lehrer(const char* aKurz, const char* aLang) {
        const int nr = ++p().PpLehrerKopie.AnzLehrer;
        tRecSeLehrer& l = (*p().PpLehrerKopie.Lehrer)[nr];
        l.lKurzform = QString::fromUtf8(aKurz);
        l.lLangform = QString::fromUtf8(aLang);
        p().PpLehrer[nr].lKurzform = l.lKurzform;
        p().PpLehrer[nr].lLangform = l.lLangform;
        return nr;
    }
    static TDateTime tag(int aMonat, int aTag) { return DateToDateTime(QDate(2026, aMonat, aTag)); }
    static TDateTime uhr(const char* aZeit) {
        return UhrzeitAlsZeit(QTime::fromString(QString::fromLatin1(aZeit), QStringLiteral("hh:mm")));
    }
    // A bar with preparation 20, examination 30 and deliberation 15 minutes, all
    // slots free.
    static int leiste(TDateTime aDatum, const char* aRaum, const char* aVRaum = "V1") {
        const int nr = ++p().PpAnzLeisten;
        tRecPpLeiste& l = p().PpLeisten[nr];
        l.Datum = aDatum;
        l.Raum = QString::fromUtf8(aRaum);
        l.VRaum = QString::fromUtf8(aVRaum);
        l.DauerV = 20;
        l.DauerP = 30;
        l.DauerB = 15;
        for (int s = 1; s <= MaxLeistenPruefungen; ++s)
            PruefungLeeren(l.Pruefung[s]);
        return nr;
    }
    // Slot aNr of bar aLeiste: the examinee's name, subject, start, board places.
    static tRecPpPruefung& pruefung(int aLeiste, int aNr, const QString& aSchueler, const char* aFach,
                                    const char* aBeginn, std::initializer_list<const char*> aBoard = {}) {
        tRecPpPruefung& s = p().PpLeisten[aLeiste].Pruefung[aNr];
        s.Schueler = aSchueler;
        s.Fach = QString::fromUtf8(aFach);
        s.Beginn = uhr(aBeginn);
        int k = 0;
        for (const char* l : aBoard)
            s.Lehrer[++k] = QString::fromUtf8(l);
        return s;
    }
    static QString name(int aPruefling) { return PrueflingName(aPruefling, p().PpPrueflinge); }

    // The examinee list on its template with every subject it offers chosen, the
    // chosen ones first, and its head filled for the first.
    static void pruefungslisteEinrichten(drucklisten::TPruefungsliste& aListe, report::Report& r) {
        report::VorlageLaden(r, vorlage(drucklisten::kPruefungslisteVorlage));
        aListe.BerichtEinrichten(r);
        aListe.KopienNehmen();
        TStringList nichtGewaehlt;
        TStringList gewaehlt;
        aListe.FaecherAnbieten(nichtGewaehlt, gewaehlt);
        aListe.Gewaehlt = gewaehlt.Texte() + nichtGewaehlt.Texte();
        aListe.PlsFach = aListe.Gewaehlt.value(0);
        aListe.PlsKopfFuellen(r);
    }

    // Loads a shipped template into a new report.
    report::Report& neuerBericht(const QString& aVorlage) {
        m_bericht = std::make_unique<report::Report>();
        report::VorlageLaden(*m_bericht, vorlage(aVorlage));
        return *m_bericht;
    }
    report::Report& bericht() const { return *m_bericht; }

    // One column of the shown rows of "MasterDataTabelle".
    QStringList spalte(const char* aObjekt) const {
        QStringList werte;
        for (const GezeigtesBand& b : baender(m_bericht->prepared(), "MasterDataTabelle"))
            werte << b[QString::fromLatin1(aObjekt)];
        return werte;
    }
    // The page (0-based) of each shown row.
    QList<int> zeilenSeiten() const {
        QList<int> seiten;
        for (const GezeigtesBand& b : baender(m_bericht->prepared(), "MasterDataTabelle"))
            seiten << b.seite;
        return seiten;
    }
    int gezeigt(const char* aBand) const { return int(baender(m_bericht->prepared(), aBand).size()); }

private:
    std::unique_ptr<report::Report> m_bericht;
    int m_altBundesland = 13;
};
