#pragma once

#include <exception>

// Shows an exception of the suite's library code (its German text) or any other (its
// what()) in an error box, as the application shows one that reaches the event loop.
void AusnahmeZeigen(const std::exception& aAusnahme);
