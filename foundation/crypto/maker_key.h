#pragma once

#include <QByteArray>

// The maker's RSA public key, built in as a CNG "RSA1" public blob of a 3072-bit key.
// A container written with the maker copy holds the data key a second time under this
// key, so that the maker can open it with the private key without the password.

// The public blob; decoded once at first use and kept for the whole run.
QByteArray HerstellerSchluessel();

// The decoded maker key has at least one byte.
bool HerstellerSchluesselVorhanden();

// Replaces the maker key for this run (tests use a pair made at test time); empty
// bytes mean "no maker key". HerstellerSchluesselZuruecksetzen restores the built-in key.
void HerstellerSchluesselSetzen(const QByteArray& aOeffentlich);
void HerstellerSchluesselZuruecksetzen();
