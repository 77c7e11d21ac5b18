#pragma once

// The partitions of a class: the ways it is cut into parts. The slot numbers travel on the
// wire. Declared here so that the course services can create the partitions a distribution
// of a complex course needs.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePartition(M)                                                   \
  M(void, CreerSurModele, (TypePartition&, APartition), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ANom), (uint32_t, ANumeroClasse),                         \
    (TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (bool, AGAEV),              \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, CreerDedoublement, (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))       \
  M(TRef<IResultat>, CreerDedoublementTableau, (const std::vector<uint32_t>&, ATableauClasses), \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierNom, (uint32_t, ANumeroPartition), (const std::string&, ANom))                \
  M(void, ModifierCouleurParties, (uint32_t, ANumeroPartition), (TColor, ACouleurParties))      \
  M(void, ModifierGenerationAutomatique, (uint32_t, ANumeroPartition),                          \
    (TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique))                             \
  M(void, ModifierGAEV, (uint32_t, ANumeroPartition), (bool, AGAEV))                            \
  M(void, MettreAJourCouleurDeClasse, (uint32_t, ANumeroClasse))                                \
  M(void, Supprimer, (uint32_t, ANumeroPartition),                                              \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                               \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPartitions),      \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                               \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePartition, ::calvane::IInterface,
                            "{42B571D1-7D39-4F87-A516-84BB0797D0BF}",
                            CALVANE_METHODES_IServicePartition);

}  // namespace calvane
