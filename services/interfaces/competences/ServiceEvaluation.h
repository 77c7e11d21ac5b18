#pragma once

// The services of the competence evaluations: the evaluations of the year, those kept from past
// years, the links from an evaluation to what it assesses, and the pupils' results on those
// links. Deleting an evaluation takes its links, deleting a link its results. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEvaluation(M)                                                   \
  M(void, CreerSurModele, (TypeEvaluation&, AEvaluation), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, CreerDeProfesseur, (TypeGenreIndividuAuteur, AGenreIndividu),                          \
    (uint32_t, ANumeroIndividu), (uint32_t, ANumeroService), (const std::string&, ALibelle),     \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, CreerDePersonnel, (TypeGenreIndividuAuteur, AGenreIndividu),                           \
    (uint32_t, ANumeroIndividu), (TypeGenreRessource, AGenreRessource),                          \
    (uint32_t, ANumeroRessource), (uint32_t, ANumeroMatiere), (const std::string&, ALibelle),    \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierLibelle, (uint32_t, ANumeroEvaluation), (const std::string&, ALibelle))        \
  M(void, ModifierDescriptif, (uint32_t, ANumeroEvaluation), (const std::string&, ADescriptif))  \
  M(void, ModifierDateValidation, (uint32_t, ANumeroEvaluation), (TDateTime, ADateValidation))   \
  M(void, ModifierAcquiseParDefaut, (uint32_t, ANumeroEvaluation), (bool, AAcquiseParDefaut))    \
  M(void, ModifierServiceLVE, (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroServiceLVE))      \
  M(void, ModifierDatePublication, (uint32_t, ANumeroEvaluation), (TDateTime, ADatePublication)) \
  M(void, ModifierPrive, (uint32_t, ANumeroEvaluation), (bool, APrive))                          \
  M(void, ModifierGroupe, (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroGroupe))              \
  M(void, ModifierGroupeTableau, (const std::vector<uint32_t>&, ATableauEvaluation),             \
    (uint32_t, ANumeroGroupe), (TypeOptionOperationTableau, AOption))                            \
  M(void, Antidater, (uint32_t, ANumeroEvaluation), (TDateTime, ADate))                          \
  M(void, AntidaterTableau, (const std::vector<uint32_t>&, ATableauEvaluations),                 \
    (TDateTime, ADate), (TypeOptionOperationTableau, AOption))                                   \
  M(void, Supprimer, (uint32_t, ANumeroEvaluation))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauEvaluations),      \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierService, (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroService))

CALVANE_INTERFACE_INVOCABLE(IServiceEvaluation, ::calvane::IInterface,
                            "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}",
                            CALVANE_METHODES_IServiceEvaluation);

#define CALVANE_METHODES_IServiceEvaluationHistorique(M)                                       \
  M(void, CreerSurModele, (TypeEvaluationHistorique&, AEvaluationHistorique),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierSurModele, (uint32_t, ANumeroEvaluationHistorique),                          \
    (TypeEvaluationHistorique&, AEvaluationHistorique))                                        \
  M(void, ModifierNumeroIndividu, (uint32_t, ANumeroEvaluationHistorique),                     \
    (uint32_t, ANumeroIndividu), (TypeGenreIndividuAuteur, AGenreIndividu))                    \
  M(TRef<IResultat>, ModifierNumeroIndividuTableau,                                            \
    (const std::vector<uint32_t>&, ATableauEvaluationHistorique), (uint32_t, ANumeroIndividu), \
    (TypeGenreIndividuAuteur, AGenreIndividu), (TypeOptionOperationTableau, AOption))          \
  M(void, Supprimer, (uint32_t, ANumeroEvaluationHistorique))                                  \
  M(TRef<IResultat>, SupprimerTableau,                                                         \
    (const std::vector<uint32_t>&, ATableauEvaluationsHistoriques),                            \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceEvaluationHistorique, ::calvane::IInterface,
                            "{6E74D6B0-E570-417C-8B75-1887E13C81B5}",
                            CALVANE_METHODES_IServiceEvaluationHistorique);

#define CALVANE_METHODES_IServiceRelationEvaluationSousItem(M)                                    \
  M(void, CreerAvecSousItem, (TypeGenreEvaluation, AGenreEvaluation),                             \
    (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroSousItem), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CreerAvecCompetence, (TypeGenreEvaluation, AGenreEvaluation),                           \
    (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroCompetence),                                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerAvecElementPilier, (TypeGenreEvaluation, AGenreEvaluation),                        \
    (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroElementPilier),                              \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerListe,                                                                             \
    (const std::vector<TypeRelationEvaluationSousItem>&, ATableauRelationsEvaluationSousItem))    \
  M(void, PostTraitementSurAcquisParDefaut, (TypeGenreEvaluation, AGenreEvaluation),              \
    (uint32_t, ANumeroEvaluation), (uint32_t, ANumeroRelationESI))                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationEvaluationSousItem))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauRelationsEvaluationSousItem),                          \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, SupprimerRelationsEtNettoyerEvaluations,                                     \
    (const std::vector<uint32_t>&, ATableauRelationsEvaluationSousItem))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationEvaluationSousItem, ::calvane::IInterface,
                            "{78F46208-22FE-4B0D-8C23-C12A9EDA154C}",
                            CALVANE_METHODES_IServiceRelationEvaluationSousItem);

#define CALVANE_METHODES_IServiceRelationEvaluationEleve(M)                               \
  M(void, Creer, (uint32_t, ANumeroRelationEvaluationSousItem), (uint32_t, ANumeroEleve), \
    (uint32_t, ANumeroNiveauDAcquisition), (TDateTime, ADateEvaluation),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, ModifierNiveauDAcquisition, (uint32_t, ANumeroRelationEvaluationEleve),         \
    (uint32_t, ANumeroNiveauDAcquisition))                                                \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau,                                   \
    (const std::vector<uint32_t>&, ATableauRelationsEvaluationEleve),                     \
    (uint32_t, ANumeroNiveauDAcquisition), (TypeOptionOperationTableau, AOption))         \
  M(void, ModifierDateEvaluation, (uint32_t, ANumeroRelationEvaluationEleve),             \
    (TDateTime, ADateEvaluation))                                                         \
  M(TRef<IResultat>, ModifierDateEvaluationTableau,                                       \
    (const std::vector<uint32_t>&, ATableauRelationsEvaluationEleve),                     \
    (TDateTime, ADateEvaluation), (TypeOptionOperationTableau, AOption))                  \
  M(void, ModifierObservation, (uint32_t, ANumeroRelationEvaluationEleve),                \
    (const std::string&, AObservation))                                                   \
  M(TRef<IResultat>, ModifierObservationTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRelationsEvaluationEleve),                     \
    (const std::string&, AObservation), (TypeOptionOperationTableau, AOption))            \
  M(void, CreerListe,                                                                     \
    (const std::vector<TypeRelationEvaluationEleve>&, ATableauRelationsEvaluationEleve))  \
  M(void, Supprimer, (uint32_t, ANumeroRelationEvaluationEleve))                          \
  M(TRef<IResultat>, SupprimerTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauRelationsEvaluationEleve),                     \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationEvaluationEleve, ::calvane::IInterface,
                            "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}",
                            CALVANE_METHODES_IServiceRelationEvaluationEleve);

// Registers the four interfaces' descriptions; called at start-up.
void EnregistrerServicesEvaluation();

}  // namespace calvane
