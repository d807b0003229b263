// "mündliche Prüfungsfächer zuteilen" with a stored oral subject wider than the record
// ("MATHE1", as an older version wrote it) beside a subject "MATHE" its cut would name:
// the row shows it whole, it is never taken for "MATHE" (not counted, not taken away
// or moved by a click on "MATHE"), its mark, listeners and group stay with it, and the
// save leaves it in its place as stored. Real clicks, the window closed with "Ja".
#include "courseapp/ui/oral_exam_subjects_window.h"

#include "coursedata/file_objects.h"
#include "foundation/ui/se_grid.h"
#include "tests/courseapp/exam_entry_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace openbyfile_oral_rows {

using PrFaecherFenster = TFormSchuelerPrFaecherZuteilen;

struct Pos {
    const char* fach = "";
    bool zusatz = false;
    int note = 0;
    int zuhoerer = 0;
    const char* gruppe = "";
};
using Zeile = std::array<Pos, MdlPositionen>;

struct Fall {
    const char* name;
    Zeile vorher;
    const char* klick; // a left click on this subject's column, or none
    Zeile nachher;
};

QString Text(const QString& aFach, bool aZusatz, int aNote, int aZuhoerer, const QString& aGruppe) {
    return QStringLiteral("%1%2 Note %3, Zuhörer %4, Gruppe \"%5\"")
        .arg(aFach, aZusatz ? QStringLiteral("*") : QString())
        .arg(aNote)
        .arg(aZuhoerer)
        .arg(aGruppe);
}

QStringList Text(const Zeile& z) {
    QStringList t;
    for (const Pos& p : z)
        t.append(Text(QString::fromLatin1(p.fach), p.zusatz, p.note, p.zuhoerer, QString::fromLatin1(p.gruppe)));
    return t;
}

const char* const Alt = "MATHE1";

// Subjects EN, ETH and MATHE; every student in class 10a.
class OpenByFileOralRows : public ExamEntryTest {
protected:
    void SetUp() override {
        ExamEntryTest::SetUp();
        for (const char* f : {"EN", "ETH", "MATHE"}) {
            tRecSeFach fach;
            fach.fKurzform = f;
            fach.fArt = 1;
            FaecherDatei->DatensatzNeu(fach);
        }
    }

    // The students with their rows; "MATHE1" goes into the table as stored, wider than
    // the record holds.
    static void Anlegen(const std::vector<Fall>& aFaelle) {
        int nr = 0;
        for (const Fall& f : aFaelle) {
            tRecSeSchueler& s = schueler(++nr, f.name, "10a", "w");
            for (int i = 1; i <= MdlPositionen; ++i) {
                const Pos& p = f.vorher[std::size_t(i - 1)];
                s.sPrFach[i] = QString::fromLatin1(p.fach);
                s.sPrZusatz[i] = p.zusatz;
                s.sPrNote[i] = p.note;
                s.sPrZuhoerer[i] = p.zuhoerer;
                s.sPrGruppe[i] = QString::fromLatin1(p.gruppe);
            }
        }
        SchuelerUebernehmen(nr);
        MemTable& t = SchuelerDatei->Data.Table;
        for (const Fall& f : aFaelle)
            for (int i = 1; i <= MdlPositionen; ++i)
                if (QByteArray(f.vorher[std::size_t(i - 1)].fach) == Alt)
                    t.setStoredValue(Zeile(f.name), t.indexOf(QStringLiteral("PrFach%1").arg(i)),
                                     MemValue::fromText(QString::fromLatin1(Alt)));
        SchuelerDatei->TableIntoArray();
    }

    static int Zeile(const char* aName) {
        const MemTable& t = SchuelerDatei->Data.Table;
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.asText(r, t.indexOf(QStringLiteral("Nachname"))) == QString::fromLatin1(aName))
                return r;
        ADD_FAILURE() << aName;
        return 0;
    }

    // The row as the table holds it, the subject's bytes as stored.
    static QStringList Gespeichert(const char* aName) {
        const MemTable& t = SchuelerDatei->Data.Table;
        const int r = Zeile(aName);
        const auto spalte = [&](const char* aFeld, int i) {
            return t.indexOf(QString::fromLatin1(aFeld) + QString::number(i));
        };
        QStringList z;
        for (int i = 1; i <= MdlPositionen; ++i)
            z.append(Text(QString::fromLatin1(Ansi::encode(t.asText(r, spalte("PrFach", i)))),
                          t.asBool(r, spalte("PrZusatz", i)), t.asInt(r, spalte("PrNote", i)),
                          t.asInt(r, spalte("PrZuhoerer", i)), t.asText(r, spalte("PrGruppe", i))));
        return z;
    }

    static int GridZeile(TSeGrid* g, const char* aName) {
        for (int r = PrFaecherFenster::ErsteDatenZeile; r < g->RowCount(); ++r)
            if (g->Cells(1, r).startsWith(QString::fromLatin1(aName) + u','))
                return r;
        return -1;
    }
    static int GridSpalte(TSeGrid* g, const char* aFach) {
        for (int c = PrFaecherFenster::ErsteFachSpalte; c < g->ColCount(); ++c)
            if (g->Cells(c, 0) == QString::fromLatin1(aFach))
                return c;
        return -1;
    }

    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(OpenByFileOralRows, AWideStoredSubjectIsShownWholeNeverTakenForItsCutAndSavedAsStored) {
    const Pos eth{"ETH", false, 3, 1, "1"};
    const Pos en{"EN", false, 2, 0, "2"};
    const Pos alt{Alt, false, 4, 1, "7"};
    const Pos altZusatz{Alt, true, 6, 2, "9"};
    const std::vector<Fall> faelle = {
        // "MATHE" given: a new position without data; the stored one stays with its own.
        {"Krause", {eth, alt, en}, "MATHE", {eth, alt, en, {"MATHE"}}},
        // A click elsewhere reorders the regular ones before the additional: the stored
        // one keeps its place.
        {"Lehmann", {altZusatz, en}, "ETH", {altZusatz, en, {"ETH"}}},
        // Untouched, saved with the others.
        {"Vogel", {en, alt}, nullptr, {en, alt}},
    };
    Anlegen(faelle);
    ScopedDialogs dialoge;
    dialoge->answer(mrYes); // "Änderungen speichern?"
    int gezeigt = 0;
    m_fenster.each<PrFaecherFenster>([&](PrFaecherFenster& f) {
        ++gezeigt;
        f.CheckBoxSchriftlich->click();
        TSeGrid* g = f.GridSchueler;
        const int mathe = GridSpalte(g, "MATHE");
        ASSERT_GE(mathe, 0);
        EXPECT_EQ(g->Cells(mathe, 1), QStringLiteral("0")) << "nobody holds MATHE yet";
        for (const Fall& fall : faelle) {
            const int r = GridZeile(g, fall.name);
            ASSERT_GE(r, 0) << fall.name;
            for (int p = 1; p <= MdlPositionen; ++p) {
                const QByteArray fach = fall.vorher[std::size_t(p - 1)].fach;
                if (fach == Alt) {
                    EXPECT_EQ(g->Cells(7 + p, r), QString::fromLatin1(Alt)) << fall.name << " shown whole";
                    EXPECT_GE(g->ColWidths(7 + p), g->fontMetrics().horizontalAdvance(QString::fromLatin1(Alt)));
                }
            }
        }
        for (const Fall& fall : faelle) {
            if (!fall.klick)
                continue;
            const QRect zelle = g->CellRect(GridSpalte(g, fall.klick), GridZeile(g, fall.name)).ToQRect();
            ASSERT_TRUE(g->viewport()->rect().contains(zelle)) << fall.name;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zelle.center());
        }
        EXPECT_EQ(g->Cells(mathe, 1), QStringLiteral("1")) << "only the one given MATHE";
        QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
    });
    MdlPruefungsfaecherZuteilenAufrufen(10);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
    for (const Fall& f : faelle)
        EXPECT_EQ(Gespeichert(f.name).join(u'\n').toStdString(), Text(f.nachher).join(u'\n').toStdString()) << f.name;
}

} // namespace openbyfile_oral_rows
