#pragma once

// The links between a subject of the base and a subject of the national database; a link whose
// national subject is gone keeps its code and registration number. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationMatiereMatiereGEP(M)                           \
  M(void, CreerSurModele, (TypeRelationMatiereMatiereGEP&, ARelationMatiereMatiereGEP), \
    (TSortie<uint32_t>, ANumeroCree))                                                   \
  M(void, Creer, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroMatiereGEP),             \
    (const std::string&, ACodeMatiereGEP), (const std::string&, AMatriculeMatiereGEP),  \
    (TSortie<uint32_t>, ANumeroCree))                                                   \
  M(void, DeferencerGEP, (uint32_t, ANumeroRelationMatiereMatiereGEP))                  \
  M(TRef<IResultat>, DeferencerGEPTableau,                                              \
    (const std::vector<uint32_t>&, ATableauRelationMatiereMatiereGEPs),                 \
    (TypeOptionOperationTableau, AOption))                                              \
  M(void, Supprimer, (uint32_t, ANumeroRelationMatiereMatiereGEP))                      \
  M(TRef<IResultat>, SupprimerTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauRelationMatiereMatiereGEPs),                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationMatiereMatiereGEP, ::calvane::IInterface,
                            "{EFF20587-CA7D-4FDF-B798-12C364C6F972}",
                            CALVANE_METHODES_IServiceRelationMatiereMatiereGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationMatiereMatiereGEP();

}  // namespace calvane
