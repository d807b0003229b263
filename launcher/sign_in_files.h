#pragma once

// The sign-in's files for the module programs, written after each sign-in.

// "LastUser.txt" := the signed-in user; a failure shows the error box that asks
// for other network settings, and the run goes on.
void LetztenBenutzerSchreiben();
// A fresh token of the signed-in user into "UserToken.json"; a failure is passed
// over (the module programs then ask for the sign-in themselves).
void UserTokenSchreiben();
