#pragma once

// What each setter of one staff right changes in the rubric of its mode: the right itself and
// the rights that follow it, only in the direction given. One entry per setter: operation, then
// the change, written on the rubric `ARubrique` with the value `AValeur`.

#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"

namespace calvane {

// Every pillar flag at once.
void ChangerPiliers(personnel::TypeAutorisationCompetencePersonnel& ACompetence, bool AValeur);

#define CALVANE_DROITS_AUTORISATION_PERSONNEL(D)                                                   \
  D(ModifierAutEleve_ConsultationTrombinoscope,                                                    \
    ARubrique.AutEleve.ConsulterTrombinoscope = AValeur;)                                          \
  D(ModifierAutEleve_ConsultationMemosEleves, ARubrique.AutEleve.ConsulterMemosEleves = AValeur;   \
    if (!AValeur) ARubrique.AutEleve.ModifierMemosEleves = false;)                                 \
  D(ModifierAutEleve_ModificationMemosEleves, ARubrique.AutEleve.ModifierMemosEleves = AValeur;)   \
  D(                                                                                               \
      ModifierAutAbsence_AutoriserSaisieAbsence,                                                   \
      ARubrique.AutAbsence.AutoriserSaisie_Absence = AValeur;                                      \
      if (!AValeur) {                                                                              \
        ARubrique.AutAbsence.ModifierMotifs_Absence = false;                                       \
        ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = false;                                 \
        ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = false;                              \
      })                                                                                           \
  D(ModifierAutAbsence_ConsulterAbsence, ARubrique.AutAbsence.ConsulterAbsence = AValeur;)         \
  D(ModifierAutAbsence_ConsulterDispense, ARubrique.AutAbsence.ConsulterDispense = AValeur;)       \
  D(ModifierAutAbsence_AutoriserSaisie_Dispense,                                                   \
    ARubrique.AutAbsence.AutoriserSaisie_Dispense = AValeur;)                                      \
  D(ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer,                                      \
    ARubrique.AutAbsence.AutoriserSaisieDecompteRepasAPreparer = AValeur;)                         \
  D(ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension,                                         \
    ARubrique.AutAbsence.AutoriserSaisieAbsencesDemiPension = AValeur;)                            \
  D(ModifierAutAbsence_AutoriserSaisie_FeuilleAppel,                                               \
    ARubrique.AutAbsence.AutoriserSaisie_AncienAppel = AValeur;                                    \
    if (!AValeur) ARubrique.AutAbsence.SaisieSimplifiee_AncienAppel = false;)                      \
  D(ModifierAutAbsence_AutoriserSaisie_Suivi,                                                      \
    ARubrique.AutAbsence.AutoriserSaisie_Suivi = AValeur;)                                         \
  D(ModifierAutAbsence_SaisieSimplifiee,                                                           \
    ARubrique.AutAbsence.SaisieSimplifiee_AncienAppel = AValeur;)                                  \
  D(                                                                                               \
      ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille,                                         \
      ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille = AValeur;                    \
      if (!AValeur) {                                                                              \
        ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = false;                       \
        ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents = false;                \
        ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = false;                 \
      })                                                                                           \
  D(ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet,                                             \
    ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = AValeur;)                        \
  D(ModifierAutAbsence_SaisieAuNomDuProfObservationsParents,                                       \
    ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents = AValeur;)                 \
  D(ModifierAutAbsence_SaisieAuNomDuProfAutresObservations,                                        \
    ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = AValeur;)                  \
  D(ModifierAutAbsence_ModifierMotifs, ARubrique.AutAbsence.ModifierMotifs_Absence = AValeur;)     \
  D(ModifierAutAbsence_ModifierAbsencesRepas,                                                      \
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = AValeur;)                                  \
  D(ModifierAutAbsence_ModifierAbsencesInternat,                                                   \
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = AValeur;)                               \
  D(ModifierAutAbsence_AutoriserEnvoiCourrier,                                                     \
    ARubrique.AutAbsence.AutoriserEnvoi_Courrier = AValeur;)                                       \
  D(ModifierAutAbsence_AutoriserEnvoiSMS, ARubrique.AutAbsence.AutoriserEnvoi_SMS = AValeur;)      \
  D(                                                                                               \
      ModifierAutCompetence_AccesCompetences, ARubrique.AutCompetence.AccesCompetences = AValeur;  \
      ChangerPiliers(ARubrique.AutCompetence, AValeur); if (!AValeur) {                            \
        ARubrique.AutCompetence.SaisirEvaluations = false;                                         \
        ARubrique.AutCompetence.ValiderItems = false;                                              \
        ARubrique.AutCompetence.ValiderCompetences = false;                                        \
      })                                                                                           \
  D(ModifierAutCompetence_AccesPilier1, ARubrique.AutCompetence.AccesPilier1 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilier2, ARubrique.AutCompetence.AccesPilier2 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilier3, ARubrique.AutCompetence.AccesPilier3 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilier4, ARubrique.AutCompetence.AccesPilier4 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilier5, ARubrique.AutCompetence.AccesPilier5 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilier6, ARubrique.AutCompetence.AccesPilier6 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilier7, ARubrique.AutCompetence.AccesPilier7 = AValeur;            \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_AccesPilierPerso, ARubrique.AutCompetence.AccesPilierPerso = AValeur;    \
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;)                                 \
  D(ModifierAutCompetence_SaisirEvaluations, ARubrique.AutCompetence.SaisirEvaluations = AValeur;) \
  D(ModifierAutCompetence_ValiderItems, ARubrique.AutCompetence.ValiderItems = AValeur;)           \
  D(ModifierAutCompetence_ValiderCompetences,                                                      \
    ARubrique.AutCompetence.ValiderCompetences = AValeur;)                                         \
  D(ModifierAutPunition_ConsulterRetenuesEtTIG,                                                    \
    ARubrique.AutPunition.ConsulterRetenuesEtTIG = AValeur;)                                       \
  D(ModifierAutPunition_SaisieDefautsCarnet,                                                       \
    ARubrique.AutPunition.AutoriserSaisie_DefautCarnet = AValeur;)                                 \
  D(ModifierAutPunition_SaisieObservationsParents,                                                 \
    ARubrique.AutPunition.AutoriserSaisie_ObservationsParents = AValeur;)                          \
  D(ModifierAutVieEtablissement_ConsulterActualites,                                               \
    ARubrique.AutVieEtablissement.ConsulterActualites = AValeur;                                   \
    if (!AValeur) ARubrique.AutVieEtablissement.SaisirActualites = false;)                         \
  D(ModifierAutVieEtablissement_SaisirActualites,                                                  \
    ARubrique.AutVieEtablissement.SaisirActualites = AValeur;                                      \
    if (AValeur) ARubrique.AutVieEtablissement.ConsulterActualites = true;)                        \
  D(ModifierAutVieEtablissement_ConsulterMenus,                                                    \
    ARubrique.AutVieEtablissement.ConsulterMenus = AValeur;)                                       \
  D(ModifierAutVieEtablissement_ConsulterAgenda,                                                   \
    ARubrique.AutVieEtablissement.ConsulterAgenda = AValeur;                                       \
    if (!AValeur) ARubrique.AutVieEtablissement.UniquementMesEvenements = false;)                  \
  D(ModifierAutVieEtablissement_ModifierAgendas,                                                   \
    ARubrique.AutVieEtablissement.AutoriserSaisieAgendas = AValeur;                                \
    if (AValeur) ARubrique.AutVieEtablissement.ConsulterAgenda = true;)                            \
  D(ModifierAutVieEtablissement_UniquementMesEvenements,                                           \
    ARubrique.AutVieEtablissement.UniquementMesEvenements = AValeur;)                              \
  D(ModifierAutInfos_ModifierFichePersonnel, ARubrique.AutInfos.ModifierFichePersonnel = AValeur;) \
  D(ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement,                                         \
    ARubrique.AutInfos.EstAutoriseAEnvoyerMailEtablissement = AValeur;)                            \
  D(ModifierAutInfos_EstAutoriseATelechargerClient,                                                \
    ARubrique.AutInfos.EstAutoriseATelechargerClient = AValeur;)                                   \
  D(ModifierAutInfos_AccesPageAccueil, ARubrique.AutInfos.AccesPageAccueil = AValeur;)             \
  D(ModifierAccesZAVSalles, ARubrique.AccesZAVSalles = AValeur;)                                   \
  D(ModifierAccesTravailAFaire, ARubrique.AccesTravailAFaire = AValeur;)                           \
  D(ModifierRechercherCreneau, ARubrique.RechercherCreneau = AValeur;)

}  // namespace calvane
