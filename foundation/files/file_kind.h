#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// What stands at a name of the data folder, for the files the suite uses there by
// name (locks, temporaries, the security log, what a stopped save kept): only a
// regular file of one name is one of its own kind. A link, a folder, a named pipe or
// a second name of another file (a hard link) may have been planted by another
// account, and writing through it or opening it wider would reach another file.

// Why aInfo (of lstat or of the opened file) is no regular file of one name, in
// German ("sie ist ein Ordner", ...); empty when it is one.
QString KeineEinfacheDateiGrund(const struct stat& aInfo);

// Why a second name of another file is not used.
QString WeitererNameGrund();

// What a stopped two-step save of aDatei left beside it (aRest, looked at as aInfo:
// an earlier state kept, a new one not yet in place, a mark that aDatei was missing)
// is put in place or acted upon only where nobody could have made it who may not
// write aDatei: it is a regular file of one name, and its owner and whoever else may
// write it (its group, everyone, the accounts and groups of its ACL) may each write
// aDatei as it and its folder stand now, through the file's own rights or by
// replacing it in the folder (the folder's owner; who may write a folder that is not
// sticky, or a sticky one where he owns aDatei; anyone who may create it there when it
// is missing). Never judged by another file's owner; aDatei that is a link by the
// file it leads to. Empty when so; else why not, in German, also where the rights
// cannot be told.
QString FremderRestGrund(const struct stat& aInfo, const QString& aRest, const QString& aDatei);
// The same where the members of aVertrauteGruppen count as writers of aDatei (for a
// lock made with the group its files have).
QString FremderRestGrund(const struct stat& aInfo, const QString& aRest, const QString& aDatei,
                         const std::vector<gid_t>& aVertrauteGruppen);
// The same for what stands at aRest now; empty also where nothing stands there.
QString FremderRestGrund(const QString& aRest, const QString& aDatei);

// Where what stands at aRest, a name a two-step save of aDatei takes on its way, is
// none of its own (FremderRestGrund), so that the save cannot take the name:
// " Im Weg steht "<aRest>": <reason>." to append to the refusal; else empty.
QString RestHindernis(const QString& aRest, const QString& aDatei);

// Says in the system log (as event aEreignis) that aRest, left beside aDatei, was not
// used, aGrund why, and whether it was removed or stays.
void FremdenRestMelden(int aEreignis, const QString& aRest, const QString& aDatei, const QString& aGrund,
                       bool aEntfernt);
// The event of the system log for leftovers of files that are not the rights files.
constexpr int kEreignisFremderRest = 140;

// The name of an account or group, its number where the databases do not know it.
QString KontoName(uid_t aKonto);
QString GruppenName(gid_t aGruppe);
