#pragma once

// The users base as the data server sends it to the programs that keep a
// copy: through a size-prefixed binary formatter, the image of the stored
// base as one size-prefixed block, then the run-time states of the data
// servers and of the secondary servers.

#include <string>
#include <vector>

#include "foundation/utilisateurs/RuzBaseUTI.h"

namespace calvane {

// The tables that a write of the servers alone leaves out.
const std::vector<std::string>& TablesHorsServeurs();

// With AServeursSeulement the image holds the server profiles, data servers
// and secondary servers only (TablesHorsServeurs left out).
void EcrireBaseUtilisateursDansFlux(TRuzBaseUTI& ABase, TStream& AFlux, bool AServeursSeulement);

// Reads what EcrireBaseUtilisateursDansFlux wrote, from the start of AFlux.
// With AServeursSeulement the image is read into ABase itself. Otherwise it
// is read into a temporary pair of the same settings and merged into the
// live base: rows are matched by Ident, the predefined rows are looked up
// again without creating any, and rows that the copy lacks are deleted.
// Then the servers' states are read into ABase. The read's errors go to
// AErreur; a read that fails raises and leaves the live base unmerged. The
// rows the read gave up without failing go to ARapport when given (null when
// none; see RapportLectureBase).
void LireBaseUtilisateursDepuisFlux(TRuzBaseUTI& ABase, TStream& AFlux, bool AServeursSeulement,
                                    TRef<IErreur>& AErreur, TRef<IResultat>* ARapport = nullptr);

}  // namespace calvane
