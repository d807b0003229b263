#pragma once

// The process-wide objects of the open year group, created by start-up once the file
// is chosen and freed at its end.

// The nine file objects (subjects, teachers, courses, classes, rails, students,
// boards, supervisions, examinations), JahrgangIni on JahrgangIniDatei, AuswahlIni
// on AuswahlIniDatei (UTF-8) and ProjektStatus on DateiAccessIni and DateiRecentIni.
void DateiobjekteErzeugen();
// Frees the nine file objects, the two ini objects, then ProjektStatus,
// Rollenverwaltung and Benutzerverwaltung; every global is null afterwards.
void DateiobjekteFreigeben();
