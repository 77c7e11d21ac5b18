#pragma once

// The service of the pillars a class is given for a stage; each pupil of the class carries the
// matching pupil's pillar relations, made and removed with it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClassePilierDeCompetence(M)               \
  M(void, Creer, (uint32_t, ANumeroClasse), (uint32_t, ANumeroPilierDeCompetence), \
    (uint32_t, ANumeroPalier), (TSortie<uint32_t>, ANumeroCree))                   \
  M(void, Supprimer, (uint32_t, ANumeroRelationClassePilierDeCompetence))          \
  M(TRef<IResultat>, SupprimerTableau,                                             \
    (const std::vector<uint32_t>&, ATableauRelationsClassePilierDeCompetence),     \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationClassePilierDeCompetence, ::calvane::IInterface,
                            "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}",
                            CALVANE_METHODES_IServiceRelationClassePilierDeCompetence);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClassePilierDeCompetence();

}  // namespace calvane
