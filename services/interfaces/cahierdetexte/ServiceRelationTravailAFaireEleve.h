#pragma once

// The pupils a homework is given to, when not to the whole lesson, with the date each one did
// it. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationTravailAFaireEleve(M)                            \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroTravailAFaire),              \
    (TDateTime, ADateRealisation), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, ModifierDateRealisation, (uint32_t, ANumeroRelationTravailAFaireEleve),         \
    (TDateTime, ADateRealisation))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroRelationTravailAFaireEleve))                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationTravailAFaireEleve, ::calvane::IInterface,
                            "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}",
                            CALVANE_METHODES_IServiceRelationTravailAFaireEleve);

void EnregistrerServiceRelationTravailAFaireEleve();

}  // namespace calvane
