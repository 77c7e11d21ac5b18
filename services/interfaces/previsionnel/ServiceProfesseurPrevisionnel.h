/*
 * Declares the calls that create a forecast teacher row, follow it through the distribution and
 * delete it. Creer takes the aligned subject, the forecast course and the wished teacher; other
 * calls change the state, the cause of failure, the proposed teacher, the duration, the discipline
 * and the attachment. Ten of the single-row calls also have a form that works on an array of rows
 * and returns an IResultat. This header expands the method list to declare the interface and the
 * .cpp file expands it to implement it, after which the registration function makes the
 * description known to the registry.
 */
#pragma once

// The service of the forecast teachers: the teacher wished for and proposed to an aligned
// subject, with its duration and its state in the distribution. The slot numbers travel on the
// wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Single and array forms follow one pattern: the first number becomes a vector of row numbers, the
// middle parameters keep their order and AOption closes the list. ModifierSurModele,
// ModifierProfDeLaDiscipline and ModifierDuree have no array form, though InitialiserDuree has
// one. The teacher numbers need care, as both are uint32_t: ModifierEtatServiceEtProfs takes the
// wished teacher and then the proposed one, ModifierChangementEtatProfPrevisionnel takes the
// proposed one, and ModifierChangementEtatProfSouhaite takes the wished one.
#define CALVANE_METHODES_IServiceProfesseurPrevisionnel(M)                                         \
  M(void, CreerSurModele, (TypeProfesseurPrevisionnel&, AProfesseurPrevisionnel),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroAlignementMatiere), (uint32_t, ANumeroCoursPrevisionnel),       \
    (uint32_t, ANumeroProfSouhaite), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, ModifierSurModele, (uint32_t, ANumeroProfesseurPrevisionnel),                            \
    (TypeProfesseurPrevisionnel&, AProfesseurPrevisionnel))                                        \
  M(void, ModifierEtatServiceEtProfs, (uint32_t, ANumeroProfesseurPrevisionnel),                   \
    (TypeEtatServiceRepart, AEtatService), (TypeCauseEchecRepart, ACauseEchec),                    \
    (uint32_t, ANumeroProfSouhaite), (uint32_t, ANumeroProfPropose))                               \
  M(void, ModifierChangementEtatProfPrevisionnel, (uint32_t, ANumeroProfesseurPrevisionnel),       \
    (bool, AEstRattache), (TypeEtatServiceRepart, AEtatService),                                   \
    (TypeCauseEchecRepart, ACauseEchec), (uint32_t, ANumeroProfPropose))                           \
  M(void, ModifierChangementEtatProfSouhaite, (uint32_t, ANumeroProfesseurPrevisionnel),           \
    (bool, AEstRattache), (TypeEtatServiceRepart, AEtatService),                                   \
    (TypeCauseEchecRepart, ACauseEchec), (uint32_t, ANumeroProfSouhaite))                          \
  M(void, ModifierProfDeLaDiscipline, (uint32_t, ANumeroProfesseurPrevisionnel),                   \
    (bool, AProfDeLaDiscipline))                                                                   \
  M(void, ModifierDiscipline, (uint32_t, ANumeroProfesseurPrevisionnel),                           \
    (uint32_t, ANumeroDiscipline))                                                                 \
  M(void, ModifierProfPropose, (uint32_t, ANumeroProfesseurPrevisionnel),                          \
    (uint32_t, ANumeroProfPropose))                                                                \
  M(void, ModifierProfSouhaite, (uint32_t, ANumeroProfesseurPrevisionnel),                         \
    (uint32_t, ANumeroProfSouhaite))                                                               \
  M(void, ModifierDuree, (uint32_t, ANumeroProfesseurPrevisionnel), (const TypeDuree&, ADuree))    \
  M(void, InitialiserDuree, (uint32_t, ANumeroProfesseurPrevisionnel), (const TypeDuree&, ADuree)) \
  M(void, ModifierEstRattache, (uint32_t, ANumeroProfesseurPrevisionnel), (bool, AEstRattache))    \
  M(void, Regroupement, (uint32_t, ANumeroProfesseurPrevisionnel),                                 \
    (uint32_t, ANumeroProfesseurPrevARegrouper))                                                   \
  M(TRef<IResultat>, RegroupementTableau, (const std::vector<uint32_t>&, ATableauArticles),        \
    (uint32_t, ANumeroProfesseurPrevARegrouper), (TypeOptionOperationTableau, AOption))            \
  M(TRef<IResultat>, ModifierEtatServiceEtProfsTableau,                                            \
    (const std::vector<uint32_t>&, ATableauArticles), (TypeEtatServiceRepart, AEtatService),       \
    (TypeCauseEchecRepart, ACauseEchec), (uint32_t, ANumeroProfSouhaite),                          \
    (uint32_t, ANumeroProfPropose), (TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, ModifierChangementEtatTableauProfPrevisionnel,                                \
    (const std::vector<uint32_t>&, ATableauArticles), (bool, AEstRattache),                        \
    (TypeEtatServiceRepart, AEtatService), (TypeCauseEchecRepart, ACauseEchec),                    \
    (uint32_t, ANumeroProfPropose), (TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, ModifierChangementEtatTableauProfSouhaite,                                    \
    (const std::vector<uint32_t>&, ATableauArticles), (bool, AEstRattache),                        \
    (TypeEtatServiceRepart, AEtatService), (TypeCauseEchecRepart, ACauseEchec),                    \
    (uint32_t, ANumeroProfSouhaite), (TypeOptionOperationTableau, AOption))                        \
  M(TRef<IResultat>, ModifierDisciplineTableau, (const std::vector<uint32_t>&, ATableauArticles),  \
    (uint32_t, ANumeroDiscipline), (TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, ModifierProfProposeTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (uint32_t, ANumeroProfPropose), (TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, ModifierProfSouhaiteTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauArticles), (uint32_t, ANumeroProfSouhaite),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, InitialiserDureeTableau, (const std::vector<uint32_t>&, ATableauArticles),    \
    (const TypeDuree&, ADuree), (TypeOptionOperationTableau, AOption))                             \
  M(TRef<IResultat>, ModifierEstRattacheTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (bool, AEstRattache), (TypeOptionOperationTableau, AOption))                                   \
  M(void, Supprimer, (uint32_t, ANumeroProfesseurPrevisionnel))                                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles),           \
    (TypeOptionOperationTableau, AOption))
// The rows carry no explicit number, so their place in the list is what sets the slots apart. A
// row added in the middle shifts those after it: one placed just after Creer would move
// ModifierSurModele from third place to fourth, and a caller built with the old list would then
// reach a different method. New rows therefore belong at the end, and caller and service must be
// built from the same order.
CALVANE_INTERFACE_INVOCABLE(IServiceProfesseurPrevisionnel, ::calvane::IInterface,
                            "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}",
                            CALVANE_METHODES_IServiceProfesseurPrevisionnel);

// Registers the interface's description; called at start-up.
void EnregistrerServiceProfesseurPrevisionnel();

}  // namespace calvane
