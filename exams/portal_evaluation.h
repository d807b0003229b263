#pragma once

// The preparations of the school-portal evaluation on its working data, before and
// after the choice of students.

// In federal state 13 a regular oral exam in English is no examination: every slot
// of a student that holds a known subject of kind 14 and is not marked additional is
// emptied in the working copy.
void EnglischMuendlichStreichen();

// Unifies the subjects and computes the written statistics and the oral counts of
// grades 9 and 10 over the chosen students.
void SchulportalStatistikZaehlen();
