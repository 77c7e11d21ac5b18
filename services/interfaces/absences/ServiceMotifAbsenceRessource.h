#pragma once

// The service of the motives of teachers' and other resources' absences, found in the base's
// list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMotifAbsenceRessource(M)                                          \
  M(void, CreerSurModele, (TypeMotifAbsenceRessource&, AMotifAbsence),                             \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (TColor, ACouleurMotif), (const TypeTableauStatutsMotifs&, AStatutMotif),         \
    (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, ModifierCouleurMotif, (uint32_t, ANumeroMotifAbsenceRessource), (TColor, ACouleurMotif)) \
  M(void, ModifierStatutMotifDeGenre, (uint32_t, ANumeroMotifAbsenceRessource),                    \
    (TypeGenreRessource, AGenre), (TypeStatutMotif, AStatutMotif))                                 \
  M(void, ModifierStatutDEP, (uint32_t, ANumeroMotifAbsenceRessource),                             \
    (TypeStatutDEP, AStatutDEP))                                                                   \
  M(void, ModifierLibelle, (uint32_t, ANumeroMotifAbsenceRessource),                               \
    (const std::string&, ALibelle))                                                                \
  M(void, Supprimer, (uint32_t, ANumeroMotifAbsenceRessource))                                     \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMotifs),             \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMotifAbsenceRessource, ::calvane::IInterface,
                            "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}",
                            CALVANE_METHODES_IServiceMotifAbsenceRessource);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMotifAbsenceRessource();

}  // namespace calvane
