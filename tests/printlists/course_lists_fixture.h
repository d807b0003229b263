/*
 * Test base for the course lists. On top of the print-list fixture it opens scoped year-group
 * files and copies the shipped course list and subject statistics templates into the system report
 * folder. Tests fill private 1-based arrays of teachers, subjects, courses and students through
 * the helpers, then call Uebernehmen once. Uebernehmen loads each file object's data from those
 * arrays and also copies them into its Arr view. Texte reads the texts of named memos from
 * prepared pages so they can be compared with expected lists.
 */
#pragma once

#include "tests/printlists/print_list_fixture.h"
#include "tests/support/year_group_fixture.h"

#include "coursedata/file_objects.h"
#include "printlists/report/report.h"

#include <QFile>

#include <initializer_list>
#include <memory>

// The print-list world with the year group's file objects and the shipped
// templates of the course lists in the installation's report folder. A test
// writes teachers, subjects, courses and students, then Uebernehmen() puts them
// into the file objects.
class CourseListsTest : public PrintListTest {
protected:
    void SetUp() override {
        PrintListTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        // QFile::copy does not overwrite, so these targets must not exist yet; a failed copy stops
        // the test and reports the file name.
        for (const char* name : {"SeKursliste.fr3", "SeFachwahlStatistik.fr3"})
            ASSERT_TRUE(QFile::copy(Mitgeliefert(name), PfadReportsSystemSe + "/" + name)) << name;
    }
    void TearDown() override {
        // The year group files go before the base tears down, the reverse of the order in SetUp.
        m_dateien.reset();
        PrintListTest::TearDown();
    }

    static QString Mitgeliefert(const char* aName) {
        // The macro is pasted into the literal at compile time, so the path points into the source
        // tree rather than the installation.
        return QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se/") + QString::fromLatin1(aName);
    }

    void Lehrer(const QString& aKurz, const QString& aLang) {
        // The index is incremented before use, so the first record lands in slot 1 and slot 0
        // stays unused.
        tRecSeLehrer& l = (*m_lehrer)[++m_anzLehrer];
        l.lKurzform = aKurz;
        l.lLangform = aLang;
    }
    void Fach(const QString& aKurz) { (*m_faecher)[++m_anzFaecher].fKurzform = aKurz; }
    void Kurs(const QString& aKurz, const QString& aLang, const QString& aFach = {}, const QString& aLeiter = {}) {
        tRecSeKurs& k = (*m_kurse)[++m_anzKurse];
        k.kKurzform = aKurz;
        k.kLangform = aLang;
        k.kFach = aFach;
        k.kKursleiter = aLeiter;
    }
    // Course slots from 1 on; subject slots likewise.
    void Schueler(const QString& aNach, const QString& aVor, const QString& aKlasse, const char* aGeschlecht,
                  std::initializer_list<const char*> aKurse, std::initializer_list<const char*> aFaecher = {}) {
        tRecSeSchueler& s = (*m_schueler)[++m_anzSchueler];
        // The slot is reset first so that no field of an earlier record survives.
        s = tRecSeSchueler();
        // The running number is padded with zeros to 20 digits; for example, 3 becomes nineteen
        // zeros followed by 3.
        s.sId = QStringLiteral("%1").arg(m_anzSchueler, 20, 10, QLatin1Char('0'));
        s.sNachname = aNach;
        s.sVorname = aVor;
        s.sKlasse = aKlasse;
        s.sGeschlecht = aGeschlecht;
        int l = 0;
        // Slots are filled from 1 in the given order, and an empty string stays as an empty slot.
        for (const char* k : aKurse)
            s.sKurs[++l] = k;
        l = 0;
        for (const char* f : aFaecher)
            s.sFach[++l] = f;
    }
    // The arrays in the order written here (the tables would sort them).
    void Uebernehmen() {
        // FromArray fills each file's data; the copies below give Arr the same records in the same
        // slots, with the same counts.
        LehrerDatei->Data.FromArray(m_lehrer.get(), m_anzLehrer);
        FaecherDatei->Data.FromArray(m_faecher.get(), m_anzFaecher);
        KurseDatei->Data.FromArray(m_kurse.get(), m_anzKurse);
        SchuelerDatei->Data.FromArray(m_schueler.get(), m_anzSchueler);
        CourseListsKopieren(*m_lehrer, m_anzLehrer, *LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
        CourseListsKopieren(*m_faecher, m_anzFaecher, *FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher);
        CourseListsKopieren(*m_kurse, m_anzKurse, *KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse);
        CourseListsKopieren(*m_schueler, m_anzSchueler, *SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler);
    }

    // The texts of the memos of one name on a prepared page, in the order shown.
    static QStringList Texte(const report::PreparedPage& aSeite, const QString& aName) {
        QStringList t;
        for (const auto& o : aSeite.objects) {
            // Names match regardless of case.
            if (o->name.compare(aName, Qt::CaseInsensitive) == 0)
                t << report::alsMemo(o.get())->text();
        }
        return t;
    }
    static QStringList Texte(const report::Report& aBericht, const QString& aName) {
        QStringList t;
        for (const auto& seite : aBericht.prepared().pages)
            t << Texte(seite, aName);
        return t;
    }

    static void VorlageOk(QDialog& d) { Klicken(d, "ButtonDrucken"); }

private:
    template <class Array>
    static void CourseListsKopieren(const Array& aVon, int aAnzahl, Array& aNach, int& aAnzNach) {
        for (int i = 1; i <= aAnzahl; ++i)
            aNach[i] = aVon[i];
        aAnzNach = aAnzahl;
    }

    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
    std::unique_ptr<tArrSeLehrer> m_lehrer = std::make_unique<tArrSeLehrer>();
    int m_anzLehrer = 0;
    std::unique_ptr<tArrSeFach> m_faecher = std::make_unique<tArrSeFach>();
    int m_anzFaecher = 0;
    std::unique_ptr<tArrSeKurs> m_kurse = std::make_unique<tArrSeKurs>();
    int m_anzKurse = 0;
    std::unique_ptr<tArrSeSchueler> m_schueler = std::make_unique<tArrSeSchueler>();
    int m_anzSchueler = 0;
};
