#pragma once

#include "foundation/erreurs/I_Resultat.h"

namespace calvane {

// Writes to the application journal what a base load refused, dropped or corrected: its error
// tree under "Chargement de la base : lignes refusées ou corrigées", the rows given up without
// failing it under "Chargement de la base : lignes abandonnées", each table's first rows named
// and the others counted. Nothing for a null tree.
void JournaliserChargementBase(IResultat* AErreurs, IResultat* ARapport);

}  // namespace calvane
