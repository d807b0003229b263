// "mündliche Prüfungsfächer zuteilen": each oral subject keeps its mark, listeners,
// group and index in the group wherever a click moves it in the row (added before an
// additional one, an earlier one taken away, made additional or regular), and a
// stored subject that names no subject ("MATHE1" of an older version) stays as
// stored, in its place, whether its row or another row is saved. Real clicks, the
// window closed with "Ja".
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

namespace keepwin_positions {

using PrFaecherFenster = TFormSchuelerPrFaecherZuteilen;

// One oral position as the record holds it.
struct Pos {
    const char* fach = "";
    bool zusatz = false;
    int note = 0;
    int zuhoerer = 0;
    const char* gruppe = "";
    int ind = 0;
};
using Zeile = std::array<Pos, MdlPositionen>;

struct Klick {
    const char* fach;
    Qt::MouseButton knopf;
};

struct Fall {
    const char* name; // the student's surname
    Zeile vorher;
    std::vector<Klick> klicks;
    Zeile nachher;
};

QString Text(const QString& aFach, bool aZusatz, int aNote, int aZuhoerer, const QString& aGruppe, int aInd) {
    return QStringLiteral("%1%2 Note %3, Zuhörer %4, Gruppe \"%5\" %6")
        .arg(aFach, aZusatz ? QStringLiteral("*") : QString())
        .arg(aNote)
        .arg(aZuhoerer)
        .arg(aGruppe)
        .arg(aInd);
}

QString Text(const Pos& p) {
    return Text(QString::fromLatin1(p.fach), p.zusatz, p.note, p.zuhoerer, QString::fromLatin1(p.gruppe), p.ind);
}

QStringList Text(const Zeile& z) {
    QStringList t;
    for (const Pos& p : z)
        t.append(Text(p));
    return t;
}

// Subjects BIO, EN, ETH and M; every student in class 10a.
class KeepWinPositions : public ExamEntryTest {
protected:
    void SetUp() override {
        ExamEntryTest::SetUp();
        for (const char* f : {"BIO", "EN", "ETH", "M"}) {
            tRecSeFach fach;
            fach.fKurzform = f;
            fach.fArt = 1;
            FaecherDatei->DatensatzNeu(fach);
        }
    }

    // The students of aFaelle with their stored rows; a position "MATHE1" is put into the
    // table as an older version wrote it, wider than the record keeps.
    static void Anlegen(const std::vector<Fall>& aFaelle) {
        int nr = 0;
        for (const Fall& f : aFaelle) {
            tRecSeSchueler& s = schueler(++nr, f.name, "10a", "m");
            for (int i = 1; i <= MdlPositionen; ++i) {
                const Pos& p = f.vorher[std::size_t(i - 1)];
                s.sPrFach[i] = QString::fromLatin1(p.fach);
                s.sPrZusatz[i] = p.zusatz;
                s.sPrNote[i] = p.note;
                s.sPrZuhoerer[i] = p.zuhoerer;
                s.sPrGruppe[i] = QString::fromLatin1(p.gruppe);
                s.sPrGruppeInd[i] = p.ind;
            }
        }
        SchuelerUebernehmen(nr);
        MemTable& t = SchuelerDatei->Data.Table;
        for (const Fall& f : aFaelle) {
            for (int i = 1; i <= MdlPositionen; ++i) {
                if (QByteArray(f.vorher[std::size_t(i - 1)].fach) == "MATHE1")
                    t.setStoredValue(TabellenZeile(f.name), t.indexOf(QStringLiteral("PrFach%1").arg(i)),
                                     MemValue::fromText(QStringLiteral("MATHE1")));
            }
        }
        SchuelerDatei->TableIntoArray();
    }

    // The table keeps its rows in its own order.
    static int TabellenZeile(const char* aName) {
        const MemTable& t = SchuelerDatei->Data.Table;
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.asText(r, t.indexOf(QStringLiteral("Nachname"))) == QString::fromLatin1(aName))
                return r;
        ADD_FAILURE() << aName;
        return 0;
    }

    // The student's positions as the students table holds them, subjects as stored.
    static QStringList Gespeichert(const char* aName) {
        SchuelerDatei->TableIntoArray();
        const TClassSchueler& arr = SchuelerDatei->Arr;
        int nr = 1;
        while (nr < arr.AnzSchueler && (*arr.Schueler)[nr].sNachname != QString::fromLatin1(aName))
            ++nr;
        const tRecSeSchueler& s = (*arr.Schueler)[nr];
        EXPECT_EQ(s.sNachname, QString::fromLatin1(aName));
        const MemTable& t = SchuelerDatei->Data.Table;
        const int zeile = TabellenZeile(aName);
        QStringList z;
        for (int i = 1; i <= MdlPositionen; ++i)
            z.append(Text(t.asText(zeile, t.indexOf(QStringLiteral("PrFach%1").arg(i))), s.sPrZusatz[i], s.sPrNote[i],
                          s.sPrZuhoerer[i], s.sPrGruppe[i].toString(), s.sPrGruppeInd[i]));
        return z;
    }

    static int ZeileVon(TSeGrid* g, const char* aName) {
        for (int r = PrFaecherFenster::ErsteDatenZeile; r < g->RowCount(); ++r)
            if (g->Cells(1, r).startsWith(QString::fromLatin1(aName) + u','))
                return r;
        return -1;
    }
    static int SpalteVon(TSeGrid* g, const char* aFach) {
        for (int c = PrFaecherFenster::ErsteFachSpalte; c < g->ColCount(); ++c)
            if (g->Cells(c, 0) == QString::fromLatin1(aFach))
                return c;
        return -1;
    }

    // The cases' clicks, then the window closed with "Ja"; each student's row as the
    // table then holds it.
    void Pruefen(const std::vector<Fall>& aFaelle) {
        Anlegen(aFaelle);
        ScopedDialogs dialoge;
        dialoge->answer(mrYes); // "Änderungen speichern?"
        m_fenster.each<PrFaecherFenster>([&](PrFaecherFenster& f) {
            ++m_gezeigt;
            f.CheckBoxSchriftlich->click(); // room for the subject columns
            TSeGrid* g = f.GridSchueler;
            for (const Fall& fall : aFaelle) {
                for (const Klick& k : fall.klicks) {
                    const int r = ZeileVon(g, fall.name);
                    const int c = SpalteVon(g, k.fach);
                    ASSERT_GE(r, 0) << fall.name;
                    ASSERT_GE(c, 0) << k.fach;
                    const QRect zelle = g->CellRect(c, r).ToQRect();
                    ASSERT_TRUE(g->viewport()->rect().contains(zelle)) << fall.name << " " << k.fach;
                    QTest::mouseClick(g->viewport(), k.knopf, {}, zelle.center());
                }
            }
            if (f.isVisible())
                QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
        });
        MdlPruefungsfaecherZuteilenAufrufen(10);
        EXPECT_EQ(m_gezeigt, 1);
        EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
        for (const Fall& f : aFaelle)
            EXPECT_EQ(Gespeichert(f.name).join(u'\n').toStdString(), Text(f.nachher).join(u'\n').toStdString())
                << f.name;
    }

    int m_gezeigt = 0;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;

TEST_F(KeepWinPositions, EachSubjectKeepsItsMarkListenersAndGroupWhereverTheRowMovesIt) {
    const Pos eth{"ETH", false, 3, 1, "1", 4};
    const Pos en{"EN", false, 2, 0, "2", 1};
    const Pos mZusatz{"M", true, 1, 2, "6", 3};
    const Pos m{"M", false, 5, 1, "3", 2};
    const Pos bioNeu{"BIO"};
    const std::vector<Fall> faelle = {
        {"Huber", {eth, en, mZusatz}, {{"BIO", L}}, {eth, en, bioNeu, mZusatz}},
        {"Meier", {eth, en, m}, {{"ETH", L}}, {en, m}},
        {"Schulz", {eth, en, m}, {{"ETH", R}}, {en, m, {"ETH", true, 3, 1, "1", 4}}},
        {"Wolf",
         {eth, {"EN", true, 2, 0, "2", 1}, mZusatz},
         {{"M", R}},
         {eth, {"M", false, 1, 2, "6", 3}, {"EN", true, 2, 0, "2", 1}}},
        // EN taken away (its data with it) and given again after BIO as an additional one.
        {"Berg", {en, eth, mZusatz}, {{"EN", L}, {"BIO", R}, {"EN", L}}, {eth, Pos{"EN"}, Pos{"BIO", true}, mZusatz}},
    };
    Pruefen(faelle);
}

TEST_F(KeepWinPositions, AStoredSubjectNamingNoSubjectStaysInItsPlace) {
    const Pos eth{"ETH", false, 3, 1, "1", 4};
    const Pos en{"EN", false, 2, 0, "2", 1};
    const Pos mZusatz{"M", true, 1, 2, "6", 3};
    const Pos alt{"MATHE1", false, 4, 1, "7", 2};
    const Pos altZusatz{"MATHE1", true, 6, 2, "9", 1};
    Pruefen({
        // Its own row changed: the subjects move around it.
        {"Krause", {eth, alt, mZusatz}, {{"BIO", L}}, {eth, alt, {"BIO"}, mZusatz}},
        {"Lehmann", {alt, eth, en}, {{"ETH", L}}, {alt, en}},
        {"Vogel", {eth, altZusatz, en}, {{"ETH", R}}, {en, altZusatz, {"ETH", true, 3, 1, "1", 4}}},
        // Rows the user did not touch, saved with the others.
        {"Lange", {en, alt}, {}, {en, alt}},
        {"Roth", {alt, Pos{}, mZusatz}, {}, {alt, mZusatz}},
        // A gap closed: the subject's data go with it.
        {"Sommer", {Pos{}, en, Pos{}, mZusatz}, {}, {en, mZusatz}},
    });
}

} // namespace keepwin_positions
