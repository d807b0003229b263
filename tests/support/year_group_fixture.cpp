/*
 * Binds the table file objects to a scope, for each test through SetUp and TearDown, and saves a
 * generated year group as a file.
 */
#include "tests/support/year_group_fixture.h"

#include "coursedata/year_group_open_save.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/year_group_generator.h"

#include <QStringList>

ScopedYearGroupFiles::ScopedYearGroupFiles() {
    TabellenDateienErzeugen();
}

ScopedYearGroupFiles::~ScopedYearGroupFiles() {
    TabellenDateienFreigeben();
}

void YearGroupFilesTest::SetUp() {
    m_files = std::make_unique<ScopedYearGroupFiles>();
}

void YearGroupFilesTest::TearDown() {
    m_files.reset();
}

// Builds its own file objects for the call and fills them with the generated subjects, courses,
// students and rails, then calls TableIntoArray on every table file. It adds one grade-10 class
// per distinct non-empty class name, in order of first appearance, and returns what
// DatenbankSpeichern gives for a context holding aIni, a note and aPasswort.
bool GenerierterJahrgangSpeichern(const QString& aDatei, const QString& aPasswort, const QString& aIni) {
    ScopedYearGroupFiles dateien;
    YearGroupOptions optionen;
    optionen.seed = 7;
    optionen.students = 30;
    const YearGroup jg = generateYearGroup(optionen);
    FaecherDatei->Data.FromArray(jg.subjects.get(), jg.subjectCount);
    KurseDatei->Data.FromArray(jg.courses.get(), jg.courseCount);
    SchuelerDatei->Data.FromArray(jg.students.get(), jg.studentCount);
    SchienenDatei->Data.FromArray(jg.rails.get());
    for (TBasisDatei* d : TabellenDateien())
        d->TableIntoArray();
    QStringList klassen;
    // Students are indexed from 1.
    for (int i = 1; i <= jg.studentCount; ++i) {
        const QString klasse = (*jg.students)[i].sKlasse.toString();
        if (!klasse.isEmpty() && !klassen.contains(klasse))
            klassen.append(klasse);
    }
    for (const QString& klasse : klassen) {
        tRecSeKlasse k;
        k.kKurzform = klasse;
        k.kLangform = QStringLiteral("Klasse ") + klasse;
        k.kStufe = 10;
        KlassenDatei->DatensatzNeu(k);
    }
    EigenerJahrgangKontext jahrgang;
    jahrgang.JahrgangIni.SetStrings(aIni);
    jahrgang.Notizen = QStringLiteral("Notiz des Generators");
    jahrgang.Passwort = aPasswort;
    return DatenbankSpeichern(jahrgang.Kontext, aDatei, aPasswort, {}, true);
}
