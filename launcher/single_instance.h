#pragma once

// One launcher per user: a lock file "Quorvant7" in the per-user runtime folder,
// held from start-up until the start window closes or a module is started (the
// module starts the launcher again when it ends).

// True when this launcher now holds the lock (or no lock can be had at all, which
// must not keep the user out). False after the box "Anwendung wird bereits
// ausgeführt!" when another running launcher holds it.
bool EinzelinstanzSichern();
// Gives the lock back; nothing when none is held.
void EinzelinstanzFreigeben();
