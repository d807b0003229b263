#pragma once

#include <QString>

class QObject;

// The maker's home page (an installation constant).
inline constexpr char HomepageAdresse[] = "https://www.taveno.de";

// The Windows user name (the login name here) through a buffer of 100 characters;
// empty when it does not fit.
QString WindowsBenutzerName();
// The same through a buffer of aLaenge characters (at most 256; the terminating
// zero counts); "Unbekannt" when the name does not fit or cannot be had.
QString WindowsBenutzerLesen(int aLaenge);

// "RegisteredOrganization" of the machine keys "Software\Microsoft\Windows\CurrentVersion",
// then "Software\Microsoft\Windows NT\CurrentVersion"; empty when neither has it.
QString OrganisationLesen();
QString RegistrierteOrganisationLesen();

// Federal state number (1 to 17) to its code; other numbers give an empty text.
QString BundeslandKuerzel(int aNr);

// Opens the manual DateiHandbuch; false when it is missing or no reader started.
// Without page and jump target the desktop's PDF program opens it. A page (> 0,
// which wins over the jump target) or a named destination needs a reader that
// takes it as an argument: Evince ("--page-index=", "--named-dest="), then Okular
// ("--page", "#destination"), then the desktop's PDF program at its first page.
bool HandbuchOeffnen(QObject* aForm, int aSeite, const QString& aSprungziel);
// The same for any PDF file aDatei.
bool PdfOeffnen(const QString& aDatei, int aSeite, const QString& aSprungziel);
// Opens the maker's home page in the default browser.
void HomepageOeffnen(QObject* aForm);
// Opens an information text of PfadInfoQv (PfadInfoSe) in the desktop's text
// editor; a failed start is ignored.
void InfoTextOeffnen(const QString& aDatei);
void InfoTextSeOeffnen(const QString& aDatei);

// The running program lies in a development build folder ("Debug/", "Release/",
// "Exe/", without regard to case).
bool IstEntwicklungsversion();
