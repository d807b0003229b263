#pragma once

#include "exams/portal_data.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

// The school-portal evaluation's working data over an empty year group in federal
// state 13. The helpers fill the working copies directly; students are chosen only
// when a test says so.
class PortalTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        SchulportalDatenAnlegen();
    }
    void TearDown() override {
        SchulportalDatenFreigeben();
        m_dateien.reset();
        SettingsTest::TearDown();
    }

    static tSchulportalDaten& d() { return *Schulportal; }
    static tRecSeSchueler& S(int aNr) { return (*d().Schueler.Schueler)[aNr]; }

    static int Fach(const char* aKurz, int aArt) {
        TClassFaecher& f = d().Faecher;
        tRecSeFach& r = (*f.Faecher)[++f.AnzFaecher];
        r.fKurzform = aKurz;
        r.fLangform = QStringLiteral("Fach ") + QString::fromUtf8(aKurz);
        r.fArt = aArt;
        return f.AnzFaecher;
    }
    static int Klasse(const char* aKurz, int aStufe) {
        TClassKlassen& k = d().Klassen;
        tRecSeKlasse& r = (*k.Klassen)[++k.AnzKlassen];
        r.kKurzform = aKurz;
        r.kStufe = aStufe;
        return k.AnzKlassen;
    }
    // A student of the class, chosen unless told otherwise. Grade-9 students take the
    // lower-secondary track, so that they take the BLF without a written subject.
    static int Schueler(const char* aNachname, const char* aKlasse, const char* aGeschlecht = "m",
                        bool aGewaehlt = true) {
        TClassSchueler& s = d().Schueler;
        const int nr = ++s.AnzSchueler;
        tRecSeSchueler& r = S(nr);
        TClassSchueler::RecInitialisieren(r);
        r.sNachname = QString::fromUtf8(aNachname);
        r.sVorname = QStringLiteral("Max");
        r.sKlasse = aKlasse;
        r.sGeschlecht = aGeschlecht;
        r.sBildungsgangHS = QString::fromUtf8(aKlasse).startsWith(QLatin1Char('9'));
        if (aGewaehlt)
            d().Gewaehlt.Add(s.Name(nr));
        return nr;
    }
    static void Schriftlich(int aNr, int aSlot, const char* aFach, int aP = 0, int aJ = 0, bool aNach = false) {
        tRecSeSchueler& r = S(aNr);
        r.sPrSFach[aSlot] = aFach;
        r.sPrSNote[aSlot] = aP;
        r.sPrSNoteJ[aSlot] = aJ;
        r.sPrSNachtermin[aSlot] = aNach;
    }
    static void Muendlich(int aNr, int aSlot, const char* aFach, bool aZusatz = false) {
        S(aNr).sPrFach[aSlot] = aFach;
        S(aNr).sPrZusatz[aSlot] = aZusatz;
    }
    static QStringList Liste(std::initializer_list<const char*> aZeilen) {
        QStringList l;
        for (const char* z : aZeilen)
            l << QString::fromUtf8(z);
        return l;
    }

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};
