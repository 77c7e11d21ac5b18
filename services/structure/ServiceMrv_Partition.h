#pragma once

// The partitions of a class: the ways it is cut into parts. The partitions that have parts are
// coloured alternately. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// The two colours the partitions of a class take in turn.
inline constexpr TColor kCouleurPartiesPaire = 0x800080;
inline constexpr TColor kCouleurPartiesImpaire = 0xFFFF80;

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

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePartition();

// Registers the interface's description; called at start-up.
void EnregistrerServicePartition();

}  // namespace calvane
