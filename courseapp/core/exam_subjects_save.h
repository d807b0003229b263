#pragma once

#include "courseapp/core/exam_subjects.h"

#include <QList>

#include <array>

// Saving the two examination-subject windows: each listed student's entries go into
// its record of the window's copy aSchueler, and a record that changed is saved into
// SchuelerDatei.

void MdlZeilenSpeichern(const QList<int>& aListe, const std::array<TMdlZeile, MaxSchueler + 1>& aMatrix,
                        const TClassFaecher& aFaecher, TClassSchueler& aSchueler);
// aEintraege[i] belongs to student aListe[i].
void SchrEintraegeSpeichern(const QList<int>& aListe, const QList<TSchrEintrag>& aEintraege, TClassSchueler& aSchueler);

// The written window's sort mode from the year group's settings (3 when none is
// stored or no year group is open), and storing it.
int SchrSortierungLesen();
void SchrSortierungMerken(int aSortierung);
