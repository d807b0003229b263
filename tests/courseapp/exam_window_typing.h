#pragma once

// The user's typing in the two windows of the examination subjects, shared by the tests
// that refuse their saves.
#include "courseapp/ui/oral_exam_subjects_window.h"
#include "courseapp/ui/written_exams_window.h"
#include "foundation/ui/se_grid.h"

#include <QCheckBox>
#include <QStringList>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// "mündliche Prüfungsfächer zuteilen": each student gets a subject his row does not
// hold yet, clicked by its name.
inline void MuendlicheFaecherEintippen(QDialog& d) {
    using F = TFormSchuelerPrFaecherZuteilen;
    constexpr int ersteFachSpalte = F::ErsteFachSpalte, ersteZeile = F::ErsteDatenZeile;
    auto& f = dynamic_cast<F&>(d);
    f.CheckBoxSchriftlich->click(); // room for the subject columns
    TSeGrid* g = f.GridSchueler;
    QStringList namen;
    for (int r = ersteZeile; r < g->RowCount() && !g->Cells(1, r).isEmpty(); ++r)
        namen.append(g->Cells(1, r));
    ASSERT_GE(namen.size(), 3);
    for (const QString& name : namen) {
        int r = ersteZeile;
        while (g->Cells(1, r) != name)
            ++r;
        QStringList hat;
        for (int c = 8; c <= 12; ++c)
            hat.append(g->Cells(c, r));
        ASSERT_TRUE(hat.contains(QString())) << "a free position";
        int c = ersteFachSpalte;
        while (c < g->ColCount() && hat.contains(g->Cells(c, 0)))
            ++c;
        ASSERT_LT(c, g->ColCount());
        // Scrolled to where the whole cell shows, as the user would.
        if (!g->viewport()->rect().contains(g->CellRect(c, r).ToQRect())) {
            g->SetTopRow(r);
            g->SetLeftCol(c);
        }
        const QRect zelle = g->CellRect(c, r).ToQRect();
        ASSERT_TRUE(g->viewport()->rect().contains(zelle)) << c << "/" << r;
        const QString fach = g->Cells(c, 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zelle.center());
        ASSERT_EQ(g->Cells(1, r), name);
        ASSERT_TRUE(QStringList({g->Cells(8, r), g->Cells(9, r), g->Cells(10, r), g->Cells(11, r), g->Cells(12, r)})
                        .contains(fach))
            << name.toStdString();
    }
}

// "schriftliche Prüfungsnoten eintragen": year and examination mark of position 1 typed
// down each column; each key enters its cell and goes one row down.
inline void SchriftlicheNotenEintippen(QDialog& d) {
    TSeGrid* g = dynamic_cast<TFormSchuelerPrNotenEintragen&>(d).GridSchueler;
    int zeilen = 0;
    while (zeilen + 1 < g->RowCount() && !g->Cells(1, zeilen + 1).isEmpty())
        ++zeilen;
    ASSERT_GE(zeilen, 3);
    for (const int spalte : {5, 6}) {
        g->SetCol(spalte);
        g->SetRow(1);
        for (int r = 1; r <= zeilen; ++r) {
            const int alt = g->Cells(spalte, r).toInt();
            QTest::keyClick(g, Qt::Key(Qt::Key_0 + alt % 6 + 1));
        }
    }
}
