#pragma once

// The domain queries of a base listen to its grid: a change of the grid's definition may change
// which weeks keep a working day, so their closed weeks are recomputed at the next reading.

namespace calvane {

class TGestionnaireInvocateursMultiples;
class TRequetesDomaines;

// The listener lives as long as the invoker; the base owns both and the queries.
void AbonnerDomainesAuxChangementsGrille(TGestionnaireInvocateursMultiples& AInvocateurs,
                                         TRequetesDomaines& ADomaines);

}  // namespace calvane
