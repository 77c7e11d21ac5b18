#pragma once

// What each setter of one staff right changes in the rubric of its mode: the right itself and
// the rights that follow it, only in the direction given.

#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"

namespace calvane {

// Every pillar flag at once.
void ChangerPiliers(personnel::TypeAutorisationCompetencePersonnel& ACompetence, bool AValeur);

inline void Droit_ModifierAutEleve_ConsultationTrombinoscope(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutEleve.ConsulterTrombinoscope = AValeur;
}
inline void Droit_ModifierAutEleve_ConsultationMemosEleves(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutEleve.ConsulterMemosEleves = AValeur;
  if (!AValeur) ARubrique.AutEleve.ModifierMemosEleves = false;
}
inline void Droit_ModifierAutEleve_ModificationMemosEleves(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutEleve.ModifierMemosEleves = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserSaisieAbsence(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisie_Absence = AValeur;
  if (!AValeur) {
    ARubrique.AutAbsence.ModifierMotifs_Absence = false;
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = false;
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
  }
}
inline void Droit_ModifierAutAbsence_ConsulterAbsence(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.ConsulterAbsence = AValeur;
}
inline void Droit_ModifierAutAbsence_ConsulterDispense(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.ConsulterDispense = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserSaisie_Dispense(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisie_Dispense = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisieDecompteRepasAPreparer = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisieAbsencesDemiPension = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisie_AncienAppel = AValeur;
  if (!AValeur) ARubrique.AutAbsence.SaisieSimplifiee_AncienAppel = false;
}
inline void Droit_ModifierAutAbsence_AutoriserSaisie_Suivi(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisie_Suivi = AValeur;
}
inline void Droit_ModifierAutAbsence_SaisieSimplifiee(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.SaisieSimplifiee_AncienAppel = AValeur;
}
inline void Droit_ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille = AValeur;
  if (!AValeur) {
    ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = false;
    ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents = false;
    ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = false;
  }
}
inline void Droit_ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = AValeur;
}
inline void Droit_ModifierAutAbsence_SaisieAuNomDuProfObservationsParents(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents = AValeur;
}
inline void Droit_ModifierAutAbsence_SaisieAuNomDuProfAutresObservations(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = AValeur;
}
inline void Droit_ModifierAutAbsence_ModifierMotifs(personnel::TypeRubriqueAutorisation& ARubrique,
                                                    bool AValeur) {
  ARubrique.AutAbsence.ModifierMotifs_Absence = AValeur;
}
inline void Droit_ModifierAutAbsence_ModifierAbsencesRepas(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = AValeur;
}
inline void Droit_ModifierAutAbsence_ModifierAbsencesInternat(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserEnvoiCourrier(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserEnvoi_Courrier = AValeur;
}
inline void Droit_ModifierAutAbsence_AutoriserEnvoiSMS(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutAbsence.AutoriserEnvoi_SMS = AValeur;
}
inline void Droit_ModifierAutCompetence_AccesCompetences(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutCompetence.AccesCompetences = AValeur;
  ChangerPiliers(ARubrique.AutCompetence, AValeur);
  if (!AValeur) {
    ARubrique.AutCompetence.SaisirEvaluations = false;
    ARubrique.AutCompetence.ValiderItems = false;
    ARubrique.AutCompetence.ValiderCompetences = false;
  }
}
inline void Droit_ModifierAutCompetence_AccesPilier1(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier1 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilier2(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier2 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilier3(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier3 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilier4(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier4 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilier5(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier5 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilier6(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier6 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilier7(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.AccesPilier7 = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_AccesPilierPerso(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutCompetence.AccesPilierPerso = AValeur;
  if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
}
inline void Droit_ModifierAutCompetence_SaisirEvaluations(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutCompetence.SaisirEvaluations = AValeur;
}
inline void Droit_ModifierAutCompetence_ValiderItems(personnel::TypeRubriqueAutorisation& ARubrique,
                                                     bool AValeur) {
  ARubrique.AutCompetence.ValiderItems = AValeur;
}
inline void Droit_ModifierAutCompetence_ValiderCompetences(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutCompetence.ValiderCompetences = AValeur;
}
inline void Droit_ModifierAutPunition_ConsulterRetenuesEtTIG(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutPunition.ConsulterRetenuesEtTIG = AValeur;
}
inline void Droit_ModifierAutPunition_SaisieDefautsCarnet(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutPunition.AutoriserSaisie_DefautCarnet = AValeur;
}
inline void Droit_ModifierAutPunition_SaisieObservationsParents(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutPunition.AutoriserSaisie_ObservationsParents = AValeur;
}
inline void Droit_ModifierAutVieEtablissement_ConsulterActualites(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutVieEtablissement.ConsulterActualites = AValeur;
  if (!AValeur) ARubrique.AutVieEtablissement.SaisirActualites = false;
}
inline void Droit_ModifierAutVieEtablissement_SaisirActualites(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutVieEtablissement.SaisirActualites = AValeur;
  if (AValeur) ARubrique.AutVieEtablissement.ConsulterActualites = true;
}
inline void Droit_ModifierAutVieEtablissement_ConsulterMenus(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutVieEtablissement.ConsulterMenus = AValeur;
}
inline void Droit_ModifierAutVieEtablissement_ConsulterAgenda(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutVieEtablissement.ConsulterAgenda = AValeur;
  if (!AValeur) ARubrique.AutVieEtablissement.UniquementMesEvenements = false;
}
inline void Droit_ModifierAutVieEtablissement_ModifierAgendas(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutVieEtablissement.AutoriserSaisieAgendas = AValeur;
  if (AValeur) ARubrique.AutVieEtablissement.ConsulterAgenda = true;
}
inline void Droit_ModifierAutVieEtablissement_UniquementMesEvenements(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutVieEtablissement.UniquementMesEvenements = AValeur;
}
inline void Droit_ModifierAutInfos_ModifierFichePersonnel(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutInfos.ModifierFichePersonnel = AValeur;
}
inline void Droit_ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutInfos.EstAutoriseAEnvoyerMailEtablissement = AValeur;
}
inline void Droit_ModifierAutInfos_EstAutoriseATelechargerClient(
    personnel::TypeRubriqueAutorisation& ARubrique, bool AValeur) {
  ARubrique.AutInfos.EstAutoriseATelechargerClient = AValeur;
}
inline void Droit_ModifierAutInfos_AccesPageAccueil(personnel::TypeRubriqueAutorisation& ARubrique,
                                                    bool AValeur) {
  ARubrique.AutInfos.AccesPageAccueil = AValeur;
}
inline void Droit_ModifierAccesZAVSalles(personnel::TypeRubriqueAutorisation& ARubrique,
                                         bool AValeur) {
  ARubrique.AccesZAVSalles = AValeur;
}
inline void Droit_ModifierAccesTravailAFaire(personnel::TypeRubriqueAutorisation& ARubrique,
                                             bool AValeur) {
  ARubrique.AccesTravailAFaire = AValeur;
}
inline void Droit_ModifierRechercherCreneau(personnel::TypeRubriqueAutorisation& ARubrique,
                                            bool AValeur) {
  ARubrique.RechercherCreneau = AValeur;
}

}  // namespace calvane
