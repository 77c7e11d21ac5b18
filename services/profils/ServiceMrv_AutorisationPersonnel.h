#pragma once

// The service of the staff authorisation profiles: a profile holds its rights once for each
// connection mode, and each right has its own setter, which also carries the rights that depend
// on it. The preset profile may be replaced whole but neither renamed nor deleted. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceAutorisationPersonnel(M)                                          \
  M(void, CreerSurModele, (TypeAutorisationPersonnel&, AAutorisationPersonnel),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, Modifier, (uint32_t, ANumeroAutorisationPersonnel),                                      \
    (TypeAutorisationPersonnel&, AAutorisationPersonnel))                                          \
  M(void, ModifierLibelle, (uint32_t, ANumeroAutorisationPersonnel),                               \
    (const std::string&, ALibelle))                                                                \
  M(void, ModifierOptionsDeconnexionAutomatique, (uint32_t, ANumeroAutorisationPersonnel),         \
    (bool, AActive), (uint32_t, ADelai))                                                           \
  M(TRef<IResultat>, ModifierOptionsDeconnexionAutomatiqueTableau,                                 \
    (const std::vector<uint32_t>&, ATableauAutorisationPersonnel), (bool, ADeconnexionAuto),       \
    (uint32_t, ADelaiDeconnexion), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierSaisieAutorisee, (uint32_t, ANumeroAutorisationPersonnel),                       \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ASaisieAutorisee))                      \
  M(void, ModifierAutEleve_ConsultationTrombinoscope, (uint32_t, ANumeroAutorisationPersonnel),    \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserConsultationTrombinoscope))   \
  M(void, ModifierAutEleve_ConsultationMemosEleves, (uint32_t, ANumeroAutorisationPersonnel),      \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserConsultationMemosEleves))     \
  M(void, ModifierAutEleve_ModificationMemosEleves, (uint32_t, ANumeroAutorisationPersonnel),      \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserModificationMemosEleves))     \
  M(void, ModifierAutAbsence_AutoriserSaisieAbsence, (uint32_t, ANumeroAutorisationPersonnel),     \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserSaisieAbsence))               \
  M(void, ModifierAutAbsence_ConsulterAbsence, (uint32_t, ANumeroAutorisationPersonnel),           \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AConsulterAbsence))                     \
  M(void, ModifierAutAbsence_ConsulterDispense, (uint32_t, ANumeroAutorisationPersonnel),          \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AConsulterDispense))                    \
  M(void, ModifierAutAbsence_AutoriserSaisie_Dispense, (uint32_t, ANumeroAutorisationPersonnel),   \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserSaisieDispense))              \
  M(void, ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer,                                \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AAutoriserSaisieDecompteRepasAPreparer))                                                \
  M(void, ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension,                                   \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AAutoriserSaisieAbsencesDemiPension))                                                   \
  M(void, ModifierAutAbsence_AutoriserSaisie_FeuilleAppel,                                         \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AAutoriserSaisieFeuilleAppel))                                                          \
  M(void, ModifierAutAbsence_AutoriserSaisie_Suivi, (uint32_t, ANumeroAutorisationPersonnel),      \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserSaisieSuivi))                 \
  M(void, ModifierAutAbsence_SaisieSimplifiee, (uint32_t, ANumeroAutorisationPersonnel),           \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ASaisieSimplifiee))                     \
  M(void, ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille,                                     \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, ASaisieNouvelleFeuille))                                                                \
  M(void, ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet,                                       \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, ASaisieDefautsCarnet))                                                                  \
  M(void, ModifierAutAbsence_SaisieAuNomDuProfObservationsParents,                                 \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, ASaisieObservationsParents))                                                            \
  M(void, ModifierAutAbsence_SaisieAuNomDuProfAutresObservations,                                  \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, ASaisieAutresObservations))                                                             \
  M(void, ModifierAutAbsence_ModifierMotifs, (uint32_t, ANumeroAutorisationPersonnel),             \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AModifierMotifs))                       \
  M(void, ModifierAutAbsence_ModifierAbsencesRepas, (uint32_t, ANumeroAutorisationPersonnel),      \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AModifierAbsencesRepas))                \
  M(void, ModifierAutAbsence_ModifierAbsencesInternat, (uint32_t, ANumeroAutorisationPersonnel),   \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AModifierAbsencesInternat))             \
  M(void, ModifierAutAbsence_AutoriserEnvoiCourrier, (uint32_t, ANumeroAutorisationPersonnel),     \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserEnvoiCourrier))               \
  M(void, ModifierAutAbsence_AutoriserEnvoiSMS, (uint32_t, ANumeroAutorisationPersonnel),          \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAutoriserEnvoiSMS))                    \
  M(void, ModifierAutCompetence_AccesCompetences, (uint32_t, ANumeroAutorisationPersonnel),        \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesCompetences))                     \
  M(void, ModifierAutCompetence_AccesPilier1, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier1))                         \
  M(void, ModifierAutCompetence_AccesPilier2, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier2))                         \
  M(void, ModifierAutCompetence_AccesPilier3, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier3))                         \
  M(void, ModifierAutCompetence_AccesPilier4, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier4))                         \
  M(void, ModifierAutCompetence_AccesPilier5, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier5))                         \
  M(void, ModifierAutCompetence_AccesPilier6, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier6))                         \
  M(void, ModifierAutCompetence_AccesPilier7, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilier7))                         \
  M(void, ModifierAutCompetence_AccesPilierPerso, (uint32_t, ANumeroAutorisationPersonnel),        \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPilierPerso))                     \
  M(void, ModifierAutCompetence_SaisirEvaluations, (uint32_t, ANumeroAutorisationPersonnel),       \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ASaisirEvaluations))                    \
  M(void, ModifierAutCompetence_ValiderItems, (uint32_t, ANumeroAutorisationPersonnel),            \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AValiderItems))                         \
  M(void, ModifierAutCompetence_ValiderCompetences, (uint32_t, ANumeroAutorisationPersonnel),      \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AValiderCompetences))                   \
  M(void, ModifierAutPunition_ConsulterRetenuesEtTIG, (uint32_t, ANumeroAutorisationPersonnel),    \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AConsulterRetenuesEtTIG))               \
  M(void, ModifierAutPunition_SaisieDefautsCarnet, (uint32_t, ANumeroAutorisationPersonnel),       \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ASaisieDefautsCarnet))                  \
  M(void, ModifierAutPunition_SaisieObservationsParents, (uint32_t, ANumeroAutorisationPersonnel), \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ASaisieObservationsParents))            \
  M(void, ModifierAutVieEtablissement_ConsulterActualites,                                         \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AConsulterActualites))                                                                  \
  M(void, ModifierAutVieEtablissement_SaisirActualites, (uint32_t, ANumeroAutorisationPersonnel),  \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ASaisirActualites))                     \
  M(void, ModifierAutVieEtablissement_ConsulterMenus, (uint32_t, ANumeroAutorisationPersonnel),    \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AConsulterMenus))                       \
  M(void, ModifierAutVieEtablissement_ConsulterAgenda, (uint32_t, ANumeroAutorisationPersonnel),   \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AConsulterAgenda))                      \
  M(void, ModifierAutVieEtablissement_ModifierAgendas, (uint32_t, ANumeroAutorisationPersonnel),   \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AModifierAgendas))                      \
  M(void, ModifierAutVieEtablissement_UniquementMesEvenements,                                     \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AUniquementMesEvenements))                                                              \
  M(void, ModifierAutInfos_ModifierFichePersonnel, (uint32_t, ANumeroAutorisationPersonnel),       \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AModifierFichePersonnel))               \
  M(void, ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement,                                   \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AEstAutoriseAEnvoyerMailEtablissement))                                                 \
  M(void, ModifierAutInfos_EstAutoriseATelechargerClient,                                          \
    (uint32_t, ANumeroAutorisationPersonnel), (TypeModeConnectionPersonnel, AModeConnection),      \
    (bool, AEstAutoriseATelechargerClient))                                                        \
  M(void, ModifierAutInfos_AccesPageAccueil, (uint32_t, ANumeroAutorisationPersonnel),             \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesPageAccueil))                     \
  M(void, ModifierAccesZAVSalles, (uint32_t, ANumeroAutorisationPersonnel),                        \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesZAVSalles))                       \
  M(void, ModifierAccesTravailAFaire, (uint32_t, ANumeroAutorisationPersonnel),                    \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, AAccesTravailAFaire))                   \
  M(void, ModifierRechercherCreneau, (uint32_t, ANumeroAutorisationPersonnel),                     \
    (TypeModeConnectionPersonnel, AModeConnection), (bool, ARechercherCreneau))                    \
  M(void, Supprimer, (uint32_t, ANumeroAutorisationPersonnel))                                     \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauAutorisationsPersonnel),                                \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAutorisationPersonnel, ::calvane::IInterface,
                            "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}",
                            CALVANE_METHODES_IServiceAutorisationPersonnel);

// Registers the interface's description; called at start-up.
void EnregistrerServiceAutorisationPersonnel();

}  // namespace calvane
