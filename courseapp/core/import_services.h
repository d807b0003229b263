#pragma once

#include <functional>

// The importers, which live above the windows that start them: the import subsystem
// installs these hooks at start-up. While a hook is not installed, every menu item
// or button that reaches it is disabled. Without the hook the calls do nothing and
// answer false.

// The delimited-text import into table aZiel (2 classes, 4 teachers, 5 students),
// aMitKlassen the class filter of the student import. True when closed with OK; the
// caller rebuilds the target's array.
using TextdateiImportierenFunktion = std::function<bool(int aZiel, bool aMitKlassen)>;
extern TextdateiImportierenFunktion TextdateiImportierenHook;
bool TextdateiImportieren(int aZiel, bool aMitKlassen);

// The FuxMedia student import; the caller rebuilds the students' array.
using ImportFuxmediaFunktion = std::function<bool()>;
extern ImportFuxmediaFunktion ImportFuxmediaAufrufenHook;
bool ImportFuxmediaAufrufen();

// The SaxSVS and PLN imports write what they take over themselves.
using ImportOhneErgebnisFunktion = std::function<void()>;
extern ImportOhneErgebnisFunktion ImportSaxAufrufenHook;
extern ImportOhneErgebnisFunktion ImportPlnAufrufenHook;
void ImportSaxAufrufen();
void ImportPlnAufrufen();

// The PrimeLine XML import of students (aArt 1) or teachers (2); true on success.
using ImportPrimelineFunktion = std::function<bool(int aArt)>;
extern ImportPrimelineFunktion ImportPrimelineXmlAufrufenHook;
bool ImportPrimelineXmlAufrufen(int aArt);
