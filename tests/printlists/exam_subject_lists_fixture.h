#pragma once

// The world of the lists read from the students' examination subjects: the rail
// lists' world with classes and examinees, and the shipped examinee-list template
// in the installation's report folder.
#include "tests/printlists/rail_lists_fixture.h"

#include <QFile>

#include <initializer_list>

class ExamSubjectListsTest : public RailListsTest {
protected:
    void SetUp() override {
        RailListsTest::SetUp();
        ASSERT_TRUE(QFile::copy(Mitgeliefert(), PfadReportsSystemSe + "/SePruefungsliste.fr3"));
    }

    static QString Mitgeliefert() { return QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se/SePruefungsliste.fr3"); }
    static TClassKlassen& klassen() { return KlassenDatei->Arr; }

    static void klasse(const QString& kurz, std::initializer_list<const char*> klassenFaecher) {
        tRecSeKlasse& k = (*klassen().Klassen)[++klassen().AnzKlassen];
        k = tRecSeKlasse();
        k.kKurzform = kurz;
        int i = 0;
        for (const char* f : klassenFaecher)
            k.kFach[++i] = f;
    }
    // An examinee with his examination subjects at positions 1.. ("" leaves one empty).
    static int pruefling(const QString& nachname, const QString& klasse, std::initializer_list<const char*> prFaecher,
                         std::initializer_list<std::pair<QString, QString>> wahlen = {}) {
        const int nr = schuelerNeu(nachname, QStringLiteral("V"), wahlen, klasse);
        int p = 0;
        for (const char* f : prFaecher)
            (*schueler().Schueler)[nr].sPrFach[++p] = f;
        return nr;
    }
};
