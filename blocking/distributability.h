#pragma once

#include "blocking/assignment_search.h"
#include "blocking/engine_state.h"

#include <QString>

// Whether a student can still attend one course of each open subject so that no two of
// the student's courses lie in the same rail. Expects BlockungNeuBerechnen to have run
// after the last change of the rails; the students' assignments are read as they are.

// The open subjects of student i: slot order, every subject whose slot has no course.
void OffeneFaecherSuchen(int i, int& n, OneBased<int, MaxFachwahlen>& F);

// alleFaecher false leaves out the subjects whose courses still have hours to place.
// von..bis is the range of rails considered.
bool SchuelerAufteilbar(bool alleFaecher, int i, int von, int bis);
// The same over the courses that fit student i's mandatory course features.
bool SchuelerAufteilbarMitMerkmalen(bool alleFaecher, int i, int von, int bis);

// M and P for the subjects F[1..n] and the rails R[1..m] (both cleared first).
void AufteilungsmatrizenAufbauen(int n, int m, const OneBased<int, MaxFachwahlen>& F, tAufteilungsMatrix& P,
                                 tAufteilungsMatrix& M, const OneBased<int, MaxBlockSchienen>& R);

bool SchuelerHatMerkmal(int i, const QString& text); // class or one of the three features, exactly
bool KursPasstZuSchueler(int k, int i);              // every mandatory feature of the course held
void SchieneFachMatrixMerkmaleBerechnen(int i);

// Two of the student's courses stand in one used rail.
bool SchienenKollision(int i);
// Rail s holds more courses of f than the subject's teachers or rooms allow.
bool FachLehrerMangel(int f, int s);
bool FachRaumMangel(int f, int s);

// Part of BlockungNeuBerechnen: the search's look-up tables from the rails.
void SuchtabellenBerechnen();
