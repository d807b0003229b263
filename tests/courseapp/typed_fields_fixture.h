#pragma once

// A year group for typing into every stored field of the course program's windows:
// teachers MUE and ABCDE, the class 10a (class teacher MUE), the subjects and courses
// of the students fixture and the student Arndt, Bea of class 10a. What a window
// stored is read back after the year group was saved and opened again.
#include "coursedata/year_group_open_save.h"
#include "tests/courseapp/students_fixture.h"
#include "tests/support/typing_keys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTemporaryDir>

class TypedFieldsTest : public StudentsWindowTest {
protected:
    void SetUp() override {
        StudentsWindowTest::SetUp();
        Lehrer("MUE");
        Lehrer("ABCDE");
        tRecSeKlasse k;
        k.kKurzform = "10a";
        k.kLangform = "Klasse 10a";
        k.kLehrer = "MUE";
        k.kStufe = 10;
        KlassenDatei->DatensatzNeu(k);
        Neu(QStringLiteral("Arndt"), QStringLiteral("Bea"), [](tRecSeSchueler& s) { s.sKlasse = "10a"; });
    }

    // Empties the field as a user does and types aText into it, key by key.
    static void LeerenUndTippen(QWidget* aFeld, const QString& aText) {
        aFeld->setFocus();
        if (auto* box = qobject_cast<QComboBox*>(aFeld)) {
            box->clearEditText();
            ZeichenTippen(box, aText);
            return;
        }
        if (auto* zahl = qobject_cast<QAbstractSpinBox*>(aFeld)) {
            zahl->selectAll();
            QTest::keyClick(zahl, Qt::Key_Delete);
            ZeichenTippen(zahl, aText);
            return;
        }
        auto* edit = qobject_cast<QLineEdit*>(aFeld);
        ASSERT_NE(edit, nullptr) << aFeld->objectName().toStdString();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        ZeichenTippen(edit, aText);
    }

    // The year group saved as "Speichern" does, the tables emptied, and opened again.
    void SpeichernUndWiederOeffnen() {
        EigenerJahrgangKontext jahrgang;
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Jahrgang10.zip"));
        ASSERT_TRUE(JahrgangsdateiSchreiben(jahrgang.Kontext, datei, QString()));
        for (TBasisDatei* d : {static_cast<TBasisDatei*>(FaecherDatei), static_cast<TBasisDatei*>(KlassenDatei),
                               static_cast<TBasisDatei*>(KurseDatei), static_cast<TBasisDatei*>(LehrerDatei),
                               static_cast<TBasisDatei*>(SchuelerDatei)}) {
            d->Tabelle().Leeren();
            d->TableIntoArray();
        }
        QString pw;
        ASSERT_TRUE(JahrgangWiederherstellen(jahrgang.Kontext, datei, pw, false));
    }

    static const tRecSeLehrer& LehrerSatz(const char* kurz) {
        static const tRecSeLehrer leer;
        const int i = LehrerDatei->Arr.Index(QString::fromUtf8(kurz));
        return i > 0 ? (*LehrerDatei->Arr.Lehrer)[i] : leer;
    }
    static const tRecSeKlasse& KlasseSatz(const char* kurz) {
        static const tRecSeKlasse leer;
        const int i = KlassenDatei->Arr.Index(QString::fromUtf8(kurz));
        return i > 0 ? (*KlassenDatei->Arr.Klassen)[i] : leer;
    }
    static const tRecSeFach& FachSatz(const char* kurz) {
        static const tRecSeFach leer;
        const int i = FaecherDatei->Arr.Index(QString::fromUtf8(kurz));
        return i > 0 ? (*FaecherDatei->Arr.Faecher)[i] : leer;
    }
    static const tRecSeKurs& KursSatz(const char* kurz) {
        static const tRecSeKurs leer;
        const int i = KurseDatei->Arr.Index(QString::fromUtf8(kurz));
        return i > 0 ? (*KurseDatei->Arr.Kurse)[i] : leer;
    }
    static const tRecSeSchueler& Bea() { return (*SchuelerDatei->Arr.Schueler)[1]; }

    // The short forms of a table, in its order, joined by commas.
    template <typename A> static QString Liste(const A& aArr, int aAnzahl) {
        QStringList l;
        for (int i = 1; i <= aAnzahl; ++i)
            l.append(aArr.Kurzform(i));
        return l.join(QLatin1Char(','));
    }
    static QString Lehrerliste() { return Liste(LehrerDatei->Arr, LehrerDatei->Arr.AnzLehrer); }
    static QString Klassenliste() { return Liste(KlassenDatei->Arr, KlassenDatei->Arr.AnzKlassen); }
    static QString Fachliste() { return Liste(FaecherDatei->Arr, FaecherDatei->Arr.AnzFaecher); }
    // The courses with their leaders.
    static QString Kursliste() {
        QStringList l;
        for (int i = 1; i <= KurseDatei->Arr.AnzKurse; ++i)
            l.append(KurseDatei->Arr.Kurzform(i) + QLatin1Char('/') +
                     (*KurseDatei->Arr.Kurse)[i].kKursleiter.toString());
        return l.join(QLatin1Char(','));
    }

    // The messages of the field limits.
    static QString ZuLang(const char* feld, int n) {
        return QStringLiteral("Im Feld \"%1\" sind höchstens %2 Zeichen möglich.").arg(QString::fromUtf8(feld)).arg(n);
    }
    static QString Zeichen(const QString& zeichen, const char* feld) {
        return QStringLiteral("Das Zeichen \"%1\" kann im Feld \"%2\" nicht gespeichert werden.")
            .arg(zeichen, QString::fromUtf8(feld));
    }
    static QString Bereich(const char* feld, int von, int bis) {
        return QStringLiteral("Im Feld \"%1\" sind nur Zahlen von %2 bis %3 möglich.")
            .arg(QString::fromUtf8(feld))
            .arg(von)
            .arg(bis);
    }
    static QString Leer(const char* feld) {
        return QStringLiteral("Bitte das Feld \"%1\" ausfüllen.").arg(QString::fromUtf8(feld));
    }
    static QString NurZiffern(const char* feld) {
        return QStringLiteral("Im Feld \"%1\" sind nur Ziffern möglich.").arg(QString::fromUtf8(feld));
    }
    // n characters: "x" repeated, ending in the count, so a cut shows.
    static QString Text(int n) {
        const QString ende = QString::number(n);
        return QString(n - ende.size(), QLatin1Char('x')) + ende;
    }
};
