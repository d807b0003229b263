#pragma once

#include <QList>
#include <QString>

// The small commands of the start window's main menu: display size, window
// positions, the recent lists and access entries of a module, the log files, the
// file explorer and the web help.

// A module as the commands name it: its code, its login log in the data folder
// (empty: none) and its caption word.
struct TModulBefehle {
    QString Code;
    QString Protokoll;
    QString Wort;
};
// Timetable, substitution plan, upper school, course module, in this order.
const QList<TModulBefehle>& ModulBefehle();

// The display size 96, 120 or 144 ppi: false when AnzeigeDpi already has it;
// otherwise AnzeigeDpi takes it, "Dpi" of section "Ansicht" of the display ini is
// written at once, and the caller rescales its window. Raises Fehler when the
// display ini cannot be written.
bool AnzeigeGroesseWaehlen(int aDpi);
// The display size's menu entry for a ppi value: 1 "Groß" for 120, 2 "Sehr groß"
// for 144, 0 "Standard" for anything else.
int AnzeigeGroesseEintrag(int aDpi);

// "Alle Fenster auf Vorgabepositionen zurücksetzen": after the warning, the display
// ini (positions, display size and style of every window) is deleted. True on OK.
bool FensterpositionenZuruecksetzen();

// The signed-in user's recent projects of the module, without a question.
void VerlaufLoeschen(const QString& aModul);
// After the warning, every access line of the module. True on OK.
bool LoginLoeschen(const TModulBefehle& aModul);

// The module's login log and the security log in the desktop's editor; both only
// for an administrator ("Nur mit Adminrechten zulässig!" for anyone else).
void ProtokolldateiZeigen(const TModulBefehle& aModul);
void SicherheitsprotokollZeigen();

// The folder in the file explorer when it exists; nothing otherwise.
void DateiexplorerOeffnen(const QString& aOrdner);
// The folder of the launcher's program file.
QString ProgrammdateiOrdner();

// The maker's help wiki and its page of videos.
inline constexpr char HilfeWikiAdresse[] = "https://wiki.taveno.de/";
QString HilfeVideosAdresse();
