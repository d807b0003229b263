#pragma once

// Rebuilds every teacher's deployment list from the plan: one deployment per board
// place (kind 1: the bar's day, from the slot's start to start plus the bar's
// examination and deliberation minutes; a group examined together counts once) and
// per supervision place (kind 2), at most 200 per teacher, each list then ordered by
// day and start with the exchange sort. A short form that is no teacher counts
// nowhere. It runs on every refresh of the planning windows.
void LehrerEinsaetzeBerechnen();
