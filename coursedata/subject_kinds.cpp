/*
 * Lists the subject kinds a subject's Art can name and gives the highest Art allowed per state.
 * Only state 13 has named kinds, taken from a fixed table of 30 entries whose position plus 1 is
 * the Art. Every other state gets an empty list and a maximum of 255.
 */
#include "coursedata/subject_kinds.h"

#include "foundation/files/basic_data.h"

#include <iterator>

namespace {

// The subject kinds of state 13, in the order fArt counts them.
const char* const FachartenSachsen[] = {
    "gesell.-wiss., (Geschichte)",
    "gesell.-wiss., (Gemeinschaftskunde/Rechtserziehung)",
    "gesell.-wiss., (Geografie)",
    "math.-nat.-techn., (Mathematik)",
    "math.-nat.-techn., (Biologie)",
    "math.-nat.-techn., (Chemie)",
    "math.-nat.-techn., (Physik)",
    "(evangelische Religion)",
    "(katholische Religion)",
    "(Ethik)",
    "(Sport)",
    "spr.-lit.-künstl., (Deutsch)",
    "spr.-lit.-künstl., (Sorbisch)",
    "spr.-lit.-künstl., (Englisch)",
    "spr.-lit.-künstl., (Französisch)",
    "spr.-lit.-künstl., (Griechisch)",
    "spr.-lit.-künstl., (Italienisch)",
    "spr.-lit.-künstl., (Latein)",
    "spr.-lit.-künstl., (Polnisch)",
    "spr.-lit.-künstl., (Russisch)",
    "spr.-lit.-künstl., (Spanisch)",
    "spr.-lit.-künstl., (Tschechisch)",
    "spr.-lit.-künstl., (sonst. Fremdsprache)",
    "spr.-lit.-künstl., (Kunst)",
    "spr.-lit.-künstl., (Musik)",
    "math.-nat.-techn., (Informatik)",
    "Neigungskurs",
    "Wirtschaft - Technik - Haushalt / Soziales",
    "Ersatzfach (genehmigt)",
    "Sonstige",
};

} // namespace

// The entries hold umlauts, so they are decoded as UTF-8; any state other than 13 gets an empty
// list.
QStringList Facharten(int aBundesland) {
    QStringList arten;
    if (aBundesland == 13) {
        for (const char* art : FachartenSachsen)
            arten.append(QString::fromUtf8(art));
    }
    return arten;
}

int FachartMax(int aBundesland) {
    // std::size gives the table's 30 entries, so in state 13 Art runs from 1 to 30.
    return aBundesland == 13 ? int(std::size(FachartenSachsen)) : 255;
}

int FachartMaxJetzt() {
    // Grunddaten is read at every call, so a change of state applies to the next call.
    return FachartMax(Grunddaten.Bundesland);
}
