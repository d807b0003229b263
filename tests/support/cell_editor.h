#pragma once

// A table cell's editor opened as the user opens it, and a text put into it.
#include "tests/support/typing_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QtTest/QTest>

// Click and double click into the cell at aZelle (viewport coordinates); the line edit
// that then has the focus, or nullptr.
inline QLineEdit* ZellenEditorOeffnen(QAbstractItemView* aView, const QRect& aZelle) {
    QTest::mouseClick(aView->viewport(), Qt::LeftButton, {}, aZelle.center());
    QTest::mouseDClick(aView->viewport(), Qt::LeftButton, {}, aZelle.center());
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Over the editor's selection: aText pasted, or the selection deleted and aText typed.
inline void TextEingeben(QWidget* aEditor, const QString& aText, bool aEinfuegen) {
    if (aEinfuegen) {
        Einfuegen(aEditor, aText);
    } else {
        QTest::keyClick(aEditor, Qt::Key_Delete);
        ZeichenTippen(aEditor, aText);
    }
}
