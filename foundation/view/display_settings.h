#pragma once

#include <QString>

// The display scale the user chose (96, 120 or 144 pixels per inch) and its
// factor (1.0, 1.25, 1.5), set once by each program's start-up. Qt's own scaling
// is off; windows apply the factor by hand.
extern int AnzeigeDpi;
extern double AnzeigeFaktor;
// The position ini of the program's windows ("AnzeigeSe.ini" or "AnzeigeMo.ini" in
// the per-user folder), set by start-up.
extern QString AnzeigeIniDatei;

// 1.25 for 120, 1.5 for 144, else 1.0.
double AnzeigeFaktorFuerDpi(int aDpi);
// AnzeigeDpi := aDpi and AnzeigeFaktor to match.
void AnzeigeDpiSetzen(int aDpi);

// The display ini ("AnzeigeMo.ini"): [Style] Name and [Ansicht] Dpi.
QString StilNameLesen(const QString& aDatei); // default "Lavender Classico"
void StilNameSchreiben(const QString& aDatei, const QString& aStil);
int AnsichtDpiLesen(const QString& aDatei); // default 96
void AnsichtDpiSchreiben(const QString& aDatei, int aDpi);

inline const QString StandardStilName = QStringLiteral("Lavender Classico");

// The name of the style in use; the style catalogue sets it when it applies one.
QString AktiverStilName();
void AktiverStilNameSetzen(const QString& aName);
// Whether a style of that name is a dark one: the name contains, letter case
// counting, one of the dark style words.
bool IstDunklerStilName(const QString& aName);
// The active style is a dark one.
bool IstDunklerStil();

// The screen's density in pixels per inch as the windowing system reports it (96
// with Qt's scaling off on a normal screen). Tests set another value; 0 returns to
// the screen's own.
int BildschirmPpi();
void BildschirmPpiSetzen(int aPpi);
