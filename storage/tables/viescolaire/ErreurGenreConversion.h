#pragma once

// The error of a genre field out of its range, in a row read or written by a
// stored table of the school life.

#include <string>
#include <string_view>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

class TCustomXi;

// Adds ATexte under AErreur with the conversion's parent message of the
// direction (reading or writing) and the name of ATable.
void AjouterErreurGenreConversion(bool ALecture, const TCustomXi* ATable, std::string_view ATexte,
                                  TRef<IErreur>& AErreur);

}  // namespace calvane
