#pragma once

// The service of the elements of a pillar at a stage, ranked inside their pillar and stage;
// deleting one takes its items and everything under them. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceElementPilierDeCompetence(M)                                      \
  M(void, CreerSurModele, (TypeElementPilierDeCompetence&, AElementPilierDeCompetence),            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroPilierDeCompetence), (uint32_t, ANumeroPalier),                 \
    (int32_t, AOrdre), (const std::string&, ALibelle), (const std::string&, ACodeReference),       \
    (bool, ADepuisXML), (TSortie<uint32_t>, ANumeroCree))                                          \
  M(void, ModifierCode, (uint32_t, ANumeroElementPilierDeCompetence), (const std::string&, ACode)) \
  M(void, ModifierPalier, (uint32_t, ANumeroElementPilierDeCompetence), (uint32_t, ANumeroPalier)) \
  M(void, ModifierLibelle, (uint32_t, ANumeroElementPilierDeCompetence),                           \
    (const std::string&, ALibelle))                                                                \
  M(void, EchangerOrdre, (uint32_t, ANumeroElementPilierA), (uint32_t, ANumeroElementPilierB))     \
  M(void, Supprimer, (uint32_t, ANumeroElementPilierDeCompetence))                                 \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauElementsPilierDeCompetence),                            \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceElementPilierDeCompetence, ::calvane::IInterface,
                            "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}",
                            CALVANE_METHODES_IServiceElementPilierDeCompetence);

// Registers the interface's description; called at start-up.
void EnregistrerServiceElementPilierDeCompetence();

}  // namespace calvane
