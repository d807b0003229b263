#pragma once

#include "courseapp/core/exam_subjects.h"

#include <QList>

#include <array>

// Saving the two examination-subject windows: each listed student's entries go into
// a copy of its record in the window's copy aSchueler, and a record that changed is
// saved into SchuelerDatei. The window's copy stays as it was: after a refusal the
// next save still sees every entry as a change (the window takes fresh copies once a
// save is complete).

void MdlZeilenSpeichern(const QList<int>& aListe, const std::array<TMdlZeile, MaxSchueler + 1>& aMatrix,
                        const TClassFaecher& aFaecher, const TClassSchueler& aSchueler);
// aEintraege[i] belongs to student aListe[i].
void SchrEintraegeSpeichern(const QList<int>& aListe, const QList<TSchrEintrag>& aEintraege,
                            const TClassSchueler& aSchueler);

// The written window's sort mode from the year group's settings (3 when none is
// stored or no year group is open), and storing it.
int SchrSortierungLesen();
void SchrSortierungMerken(int aSortierung);
