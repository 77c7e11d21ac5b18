#pragma once

// The settings of the stored bases that the server reads from its application parameters,
// section "PARAMETRESBASES", before it makes any base:
//   - "CLECHIFFREMENT" and "VECTEURCHIFFREMENT": the key and initialisation vector of the
//     enciphered rows of base files, 32 upper-case hexadecimal digits each; they must be
//     those of the data server that writes the files. Both or neither: one alone, or a
//     malformed value, keeps the built-in pair;
//   - "FORCERCONVERSION": "1" runs the repair patches of a conversion on every opening of a
//     base that allows it;
//   - "VERIFIERFINLECTURE": "1" runs the complete verification of a school base at the end
//     of each read;
//   - "CORRIGERFINLECTURE": "1" makes the check at the end of a read correct what it finds.
// A section that comes from the defaults, or an absent entry, keeps what is in force.

#include <string>
#include <vector>

#include "foundation/parametres/I_PersistanceParametresApplicatif.h"

namespace calvane {

// Puts the settings in force; answers the lines to journal about refused values (never
// the value of a key).
std::vector<std::string> AppliquerReglagesBasesServeur(
    IPersistanceParametresApplicatif& AParametres);

}  // namespace calvane
