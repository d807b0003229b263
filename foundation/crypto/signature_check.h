#pragma once

#include <QString>

// Downloaded setups are checked before they start: a detached CMS signature beside
// the file (same name + ".sig") must verify against the suite's CA certificate in
// the system folder, the signer certificate must allow code signing, and its
// organisation or common name must equal the expected signer exactly.

// The suite's CA certificate (PEM) in PfadSystem.
inline constexpr char SuiteZertifikatDateiname[] = "TavenoCA.pem";
QString SuiteZertifikatDatei();

// The signer name the callers pass for the maker's setups.
inline constexpr char SetupHerausgeber[] = "Morlitz Software GmbH";

// The check alone, without a message.
bool SignaturGueltig(const QString& aDatei, const QString& aHerausgeber);

// The check; false shows the error box naming the file and the signer.
bool SignaturPruefen(const QString& aDatei, const QString& aHerausgeber);

// Starts a setup only as it was checked: the file and its signature are copied
// into a private folder (0700) of PfadTemp, the copy is checked and that copy is
// started (no arguments). False after the error box when the check fails, or when
// the copy cannot be made or started.
bool SetupGeprueftStarten(const QString& aDatei, const QString& aHerausgeber);
