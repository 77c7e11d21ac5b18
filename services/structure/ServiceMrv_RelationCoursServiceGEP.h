#pragma once

// The correspondences between timetable courses and the teaching services of the national
// pupil database. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationCoursServiceGEP(M)                                \
  M(void, CreerSurModele, (TypeRelationCoursServiceGEP&, ARelationCoursServiceGEP),        \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Creer, (uint32_t, ANumeroCoursZav), (uint32_t, ANumeroServiceGEP),               \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, SupprimerCorrespondancesRessource, (TypeGenreRessource, AGenreRessource),        \
    (uint32_t, ANumeroRessource), (uint32_t, ANumeroGroupeReference))                      \
  M(void, SupprimerCorrespondancesRessourcesLieesA, (TypeGenreRessource, AGenreRessource), \
    (uint32_t, ANumeroRessource), (uint32_t, ANumeroGroupeReference),                      \
    (bool, AAussiLesPartiesLiees), (bool, ATraiterClassesDeGroupe))                        \
  M(void, EnleverCorrespondancesCoursNumero, (uint32_t, ANumeroCours))                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationCoursServiceGEP))                           \
  M(TRef<IResultat>, SupprimerTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauRelationsCoursServiceGEP),                      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationCoursServiceGEP, ::calvane::IInterface,
                            "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}",
                            CALVANE_METHODES_IServiceRelationCoursServiceGEP);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationCoursServiceGEP();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationCoursServiceGEP();

}  // namespace calvane
