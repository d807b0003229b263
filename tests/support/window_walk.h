#pragma once

// A walk through every window a program's main window reaches, as a user would open
// them: every command of its menu bar and every row of its trees, and in each window
// that opens, its own menu bar again. Every window that opens is seen at the one place
// own windows run (the modal runner), checked while it is shown and then closed.
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// The small screens every window must stay usable on.
struct Bildschirm {
    const char* name;
    QRect bereich;
};
inline const Bildschirm kKleineBildschirme[] = {{"1024x768", QRect(0, 0, 1024, 768)},
                                                {"1280x800", QRect(0, 0, 1280, 800)}};

class QAction;
class QDialog;
class QWidget;

// The controls of a shown window a user cannot use: drawn smaller than their minimum
// (minimumSizeHint, or the minimum the window set), or lying outside what the window
// shows without a scroll bar that reaches them. One line per fault, naming the control.
QStringList ZuKleineSteuerelemente(QWidget& fenster);
// Expects no such control, naming the window by aPfad when there is one; fits
// FensterRundgang::Pruefen.
void SteuerelementeBedienbar(QWidget& fenster, const QString& aPfad);

struct FensterRundgang {
    // Commands the walk leaves out (those that end the program); by their text
    // without "&".
    QStringList Auslassen;
    // How deep the walk goes into windows opened from windows (1: only those the main
    // window opens).
    int Tiefe = 2;
    // Called for every window shown, with its path of commands ("Datei / Fächer").
    std::function<void(QWidget& fenster, const QString& pfad)> Pruefen;

    // Walks aHaupt; returns the paths of the windows seen, in order.
    QStringList Gehen(QWidget& aHaupt);

private:
    void Befehle(QWidget& aFenster, const QString& aPfad, int aTiefe);
    int Zeigen(QDialog& d);

    QStringList m_gesehen;
    QString m_pfad;
    int m_tiefe = 0;
};
