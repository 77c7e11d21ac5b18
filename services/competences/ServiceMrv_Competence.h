#pragma once

// The service of the competence items, ranked inside their element; deleting one takes its
// sub-items, the pupils' results on it and its evaluation links. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCompetence(M)                                                 \
  M(void, CreerSurModele, (TypeCompetence&, ACompetence), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (uint32_t, ANumeroElementPilierDeCompetence), (int32_t, AOrdre),              \
    (const std::string&, ALibelle), (const std::string&, AIdCompetence), (bool, ADepuisXML),   \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierSurModele, (uint32_t, ANumeroCompetence), (TypeCompetence&, ACompetence))    \
  M(void, ModifierCode, (uint32_t, ANumeroCompetence), (const std::string&, ACode))            \
  M(void, ModifierTexteLibelle, (uint32_t, ANumeroCompetence), (const std::string&, ALibelle)) \
  M(void, EchangerOrdre, (uint32_t, ANumeroCompetenceA), (uint32_t, ANumeroCompetenceB))       \
  M(void, Supprimer, (uint32_t, ANumeroCompetence))                                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCompetences),    \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceCompetence, ::calvane::IInterface,
                            "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}",
                            CALVANE_METHODES_IServiceCompetence);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCompetence();

}  // namespace calvane
