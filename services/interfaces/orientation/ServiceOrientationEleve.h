#pragma once

// The pupils' orientation wishes and decisions, by kind and rank: made, rewritten, their zone set,
// a kind carried over to another up to the ranks the pupil's levels allow, deleted with what the
// pupil's documents say of them. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceOrientationEleve(M)                                             \
  M(void, CreerSurModele, (TypeOrientationEleve&, AOrientationEleve))                            \
  M(void, Creer, (uint32_t, ANumeroEleve), (TypeGenreOrientation, AGenreOrientation),            \
    (uint32_t, AOrdre), (TypeOrigineSaisieOrientation, AOrigineSaisie),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroOrientationEleve),                                         \
    (TypeOrientationEleve&, AOrientationEleve))                                                  \
  M(void, ModifierZone, (uint32_t, ANumeroOrientationEleve), (uint32_t, ANumeroZone))            \
  M(TRef<IResultat>, ReporterOrientationTableauElevesDeType1VersType2,                           \
    (const std::vector<uint32_t>&, ATableauEleves), (TypeGenreOrientation, AType1),              \
    (TypeGenreOrientation, AType2), (TypeOptionOperationTableau, AOption))                       \
  M(void, Supprimer, (uint32_t, ANumeroOrientationEleve))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauOrientationEleve), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceOrientationEleve, ::calvane::IInterface,
                            "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}",
                            CALVANE_METHODES_IServiceOrientationEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceOrientationEleve();

}  // namespace calvane
