#pragma once

// Typing as the keyboard sends it, letters of any language included (QTest's own
// keyClicks narrows each character to Latin-1), and pasting with Ctrl+V.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

// Each character (a surrogate pair as one) as one key press with its text.
inline void ZeichenTippen(QWidget* aZiel, const QString& aText) {
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const int n = aText.at(i).isHighSurrogate() && i + 1 < aText.size() ? 2 : 1;
        const QString zeichen = aText.mid(i, n);
        i += n - 1;
        const QChar c = zeichen.at(0);
        const Qt::Key taste =
            c.unicode() < 0x80 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, aZiel, taste, zeichen, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, aZiel, taste, zeichen, Qt::NoModifier);
    }
}

// aText put on the clipboard and pasted with Ctrl+V.
inline void Einfuegen(QWidget* aZiel, const QString& aText) {
    QApplication::clipboard()->setText(aText);
    QTest::keyClick(aZiel, Qt::Key_V, Qt::ControlModifier);
}

// The field focused, its text selected and aText typed over it, as the user replaces
// a field's value.
inline void FeldUeberschreiben(QWidget* aFeld, const QString& aText) {
    aFeld->setFocus();
    if (auto* zeile = qobject_cast<QLineEdit*>(aFeld))
        zeile->selectAll();
    else if (auto* zahl = qobject_cast<QAbstractSpinBox*>(aFeld))
        zahl->selectAll();
    ZeichenTippen(aFeld, aText);
}
