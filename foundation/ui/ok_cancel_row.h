#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The property of a button that throws the window's input away ("Abbrechen"): fields
// that check what was typed when the focus leaves them let the user go there freely.
inline constexpr char VerwerfenEigenschaft[] = "verwirft";

// How a window names and wires its OK and Abbrechen buttons.
struct TOkAbbrechenArt {
    QString OkText = QStringLiteral("OK");
    QString OkName = QStringLiteral("ButtonOk");
    QString AbbrechenText = QStringLiteral("Abbrechen");
    QString AbbrechenName = QStringLiteral("ButtonAbbrechen");
    bool OkVorgabe = true;          // OK is the dialog's default button (Enter)
    bool OkAnnehmen = false;        // OK closes a dialog with accept(); else the caller connects it
    bool AbbrechenVerwerfen = true; // Abbrechen closes a dialog with reject(); else the caller connects it
};

// The captions with their access keys, as most dialogs show them.
inline TOkAbbrechenArt OkAbbrechenMitTasten() {
    return {.OkText = QStringLiteral("&Ok"), .AbbrechenText = QStringLiteral("&Abbrechen")};
}

struct TOkAbbrechenZeile {
    QHBoxLayout* Zeile;
    QPushButton* Ok;
    QPushButton* Abbrechen;
};

// The row at a window's foot: a stretch, then OK and Abbrechen. A button with the focus
// takes Enter itself; with the focus in any other control Enter presses the default.
// The caller may put more buttons before the stretch or after Abbrechen.
TOkAbbrechenZeile OkAbbrechenZeile(QWidget* aFenster, const TOkAbbrechenArt& aArt = {});

// The same, the buttons handed back through aOk and aAbbrechen.
QHBoxLayout* OkAbbrechenZeile(QWidget* aFenster, QPushButton*& aOk, QPushButton*& aAbbrechen,
                              const TOkAbbrechenArt& aArt = {});
