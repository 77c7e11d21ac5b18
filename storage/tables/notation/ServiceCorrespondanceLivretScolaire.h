#pragma once

// The service of the school booklet's correspondences: which grading service feeds which
// teaching of a pupil's booklet. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCorrespondanceLivretScolaire(M)                                \
  M(void, Creer, (uint32_t, ANumeroMetaMatiere), (TypeGenreEnseignement, AGenreEnseignement),   \
    (uint32_t, ANumeroService), (uint32_t, ANumeroEleve), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, CreerSupprimer, (const std::vector<uint32_t>&, ATableauServicesPourSuppression),      \
    (uint32_t, ANumeroMetaMatiere), (TypeGenreEnseignement, AGenreEnseignement),                \
    (const std::vector<uint32_t>&, ATableauServicesPourCreation),                               \
    (const std::vector<uint32_t>&, ATableauEleves))                                             \
  M(void, CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere,                  \
    (uint32_t, ANumeroFiliere), (uint32_t, ANumeroEleve), (uint32_t, ANumeroClasse),            \
    (const std::vector<uint32_t>&, ATableauMetaMatieres))                                       \
  M(void, CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere, (uint32_t, ANumeroFiliere), \
    (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, ATableauMetaMatieres))            \
  M(void, Supprimer, (uint32_t, ANumeroCorrespondanceLivretScolaire))                           \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauCorrespondancesLivretScolaire),                      \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierGenreEnseignement, (uint32_t, ANumeroCorrespondanceLivretScolaire),           \
    (TypeGenreEnseignement, AGenreEnseignement))                                                \
  M(TRef<IResultat>, ModifierGenreEnseignementTableau,                                          \
    (const std::vector<uint32_t>&, ATableauCorrespondancesLivretScolaire),                      \
    (TypeGenreEnseignement, AGenreEnseignement), (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceCorrespondanceLivretScolaire, ::calvane::IInterface,
                            "{04C38EDF-3FC0-436D-A2E2-5D1B24177732}",
                            CALVANE_METHODES_IServiceCorrespondanceLivretScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCorrespondanceLivretScolaire();

}  // namespace calvane
