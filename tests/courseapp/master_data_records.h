#pragma once

#include "coursedata/file_objects.h"

// New records in the open file objects, for tests with and without windows.
namespace stammdaten {

inline void Fach(const char* kurz, const char* lang, int stunden = 0) {
    tRecSeFach f;
    f.fKurzform = kurz;
    f.fLangform = lang;
    f.fStunden = stunden;
    FaecherDatei->DatensatzNeu(f);
}

// A subject of kind aArt and two hours.
inline void FachMitArt(const char* kurz, const char* lang, int art) {
    tRecSeFach f;
    f.fKurzform = kurz;
    f.fLangform = lang;
    f.fArt = art;
    f.fStunden = 2;
    FaecherDatei->DatensatzNeu(f);
}

// The subject as its table now holds it.
inline const tRecSeFach& FachGespeichert(const char* kurz) {
    FaecherDatei->TableIntoArray();
    return (*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index(QString::fromLatin1(kurz))];
}

inline void Kurs(const char* kurz, const char* fach, const char* leiter = "") {
    tRecSeKurs k;
    k.kKurzform = kurz;
    k.kLangform = QString::fromUtf8(kurz) + QStringLiteral(" lang");
    k.kFach = fach;
    k.kKursleiter = leiter;
    KurseDatei->DatensatzNeu(k);
}

inline void Lehrer(const char* kurz) {
    tRecSeLehrer l;
    l.lKurzform = kurz;
    l.lLangform = QString::fromUtf8(kurz);
    LehrerDatei->DatensatzNeu(l);
}

// A student of class aKlasse with aFach in slot aSlot and aKurs beside it.
inline void Schueler(const char* nachname, const char* fach, const char* kurs = "", int slot = 1,
                     const char* klasse = "") {
    const QString id = SchuelerDatei->ErzeugeSchuelerId();
    SchuelerDatei->DatensatzNeu(id, QString::fromUtf8(nachname), QStringLiteral("Vorname"),
                                QStringLiteral("01.01.2008"));
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
        tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[i];
        if (s.sId != id)
            continue;
        s.sFach[slot] = fach;
        s.sKurs[slot] = kurs;
        s.sKlasse = klasse;
        SchuelerDatei->DatensatzSpeichern(s);
        return;
    }
}

} // namespace stammdaten
