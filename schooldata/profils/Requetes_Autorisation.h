#pragma once

// The rights of a connected teacher, read afresh from his rights profile at
// every question. A teacher or a profile that does not exist counts as the
// empty profile: every right false, every number 0. Which block of the
// profile a getter reads depends on the kind of application asking (this
// server is 4, the web edition).

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

// How a getter chooses the block: W always the web block; K the web block
// for kind 4, the desktop block otherwise; K01, K1 and K4 the web block for
// kind 4, the desktop block for the kinds named, nothing for the others.
enum class TypeLectureDroitProf : uint8_t { W, K, K01, K1, K4 };

inline constexpr uint8_t kGenreApplicationWeb = 4;

class TRequetesAutorisation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAutorisation, TRequetesXi)

 public:
  // Keeps the references for its whole life and owns none.
  TRequetesAutorisation(TXiAutorisationProfesseur& AProfils, TXiProfesseur& AProfesseurs)
      : FProfils(AProfils), FProfesseurs(AProfesseurs) {}

  // The block the teacher's profile gives for that reading and kind; null when none.
  const TypeAutorisationModeEnseignant* BlocProf(uint32_t AProf, TypeLectureDroitProf ALecture,
                                                 uint8_t AGenreApplication);

#define CALVANE_DROIT_PROF_W(NOM, CHAMP)                          \
  bool Prof##NOM(uint32_t AProf) {                                \
    return LireDroitProf(AProf, TypeLectureDroitProf::W, 0,       \
                         &TypeAutorisationModeEnseignant::CHAMP); \
  }
#define CALVANE_DROIT_PROF_K(NOM, LECTURE, CHAMP)                                 \
  bool Prof##NOM(uint32_t AProf, uint8_t AGenreApplication) {                     \
    return LireDroitProf(AProf, TypeLectureDroitProf::LECTURE, AGenreApplication, \
                         &TypeAutorisationModeEnseignant::CHAMP);                 \
  }
#define CALVANE_DROIT_PROF_SOUS(NOM, LECTURE, SOUS, CHAMP)                           \
  bool Prof##NOM(uint32_t AProf, uint8_t AGenreApplication = kGenreApplicationWeb) { \
    const TypeAutorisationModeEnseignant* bloc =                                     \
        BlocProf(AProf, TypeLectureDroitProf::LECTURE, AGenreApplication);           \
    return bloc != nullptr && bloc->SOUS.CHAMP;                                      \
  }

  CALVANE_DROIT_PROF_W(SaisieNotes, SaisieNotes)
  CALVANE_DROIT_PROF_K(AccesServiceAutreProfs, K, AccesServiceAutreProfs)
  CALVANE_DROIT_PROF_K(AccesPhotoEleve, K, AccesPhotoEleve)
  CALVANE_DROIT_PROF_W(AccesHistorique, AccesHistorique)
  CALVANE_DROIT_PROF_K(AccesToutBulletin, K, AccesToutBulletin)
  CALVANE_DROIT_PROF_W(AccesAgenda, AccesAgenda)
  CALVANE_DROIT_PROF_K(SaisieAgenda, K, SaisieAgenda)
  CALVANE_DROIT_PROF_K(UniquementMesEvenements, K, UniquementMesEvenements)
  CALVANE_DROIT_PROF_W(AccesMenu, AccesMenu)
  CALVANE_DROIT_PROF_W(AccesAssistantSaisie, AccesAssistantSaisie)
  CALVANE_DROIT_PROF_K(AutoriserEnvoieMailEtablissement, K4, AutoriserEnvoieMailEtablissement)
  CALVANE_DROIT_PROF_K(AutoriserTelechargementClient, K4, AutoriserTelechargementClient)
  CALVANE_DROIT_PROF_W(AccesNotesEtDevoirs, AccesNotesEtDevoirs)
  CALVANE_DROIT_PROF_W(ModifierFicheService, ModifierFicheService)
  CALVANE_DROIT_PROF_W(ModifCoefGeneral, ModifCoefGeneral)
  CALVANE_DROIT_PROF_K(AccesZAVMesEleves, K01, AccesZAVMesEleves)
  CALVANE_DROIT_PROF_K(AccesZAVClasses, K01, AccesZAVClasses)
  CALVANE_DROIT_PROF_K(AccesZAVSalle, K01, AccesZAVSalle)
  CALVANE_DROIT_PROF_K(AccesZAVMonEquipe, K01, AccesZAVMonEquipe)
  CALVANE_DROIT_PROF_K(AccesFicheResponsables, K, AccesFicheResponsables)
  CALVANE_DROIT_PROF_K(AccesExportICAL, K1, AccesExportICAL)
  CALVANE_DROIT_PROF_W(ModifierFicheProf, ModifierFicheProf)
  CALVANE_DROIT_PROF_K(AccesIdentifiantConnexion, K1, AccesIdentifiantConnexion)
  CALVANE_DROIT_PROF_K(AccesPageAccueil, K4, AccesPageAccueil)
  CALVANE_DROIT_PROF_K(AccesVacances, K, AccesVacances)
  CALVANE_DROIT_PROF_K(GestionNonGAEVAutorisee, K01, GestionNonGAEVAutorisee)
  CALVANE_DROIT_PROF_W(AccesFicheEleve, AccesFicheEleve)

  CALVANE_DROIT_PROF_SOUS(AccesDossierVieScolaire, W, AutDossierVieScolaire,
                          AccesDossierVieScolaire)
  CALVANE_DROIT_PROF_SOUS(CreerDossierVieScolaire, W, AutDossierVieScolaire,
                          CreerDossierVieScolaire)
  CALVANE_DROIT_PROF_SOUS(ModifierDossierVieScolaire, W, AutDossierVieScolaire,
                          ModifierDossierVieScolaire)
  CALVANE_DROIT_PROF_SOUS(CreerMotifDossierVieScolaire, K, AutDossierVieScolaire,
                          CreerMotifDossierVieScolaire)
  CALVANE_DROIT_PROF_SOUS(SaisiePublicationDossierVieScolaire, K, AutDossierVieScolaire,
                          SaisiePublicationDossierVieScolaire)
  CALVANE_DROIT_PROF_SOUS(AfficherSaisieAppelEtVS, K, AutAbsence, AfficherSaisieAppelEtVS)
  CALVANE_DROIT_PROF_SOUS(AfficherSaisieAncienAppel, K, AutAbsence, AfficherSaisieAncienAppel)
  CALVANE_DROIT_PROF_SOUS(SaisieAppelAbsence, K01, AutAbsence, SaisieAppelAbsence)
  CALVANE_DROIT_PROF_SOUS(SaisieAppelRetard, K01, AutAbsence, SaisieAppelRetard)
  CALVANE_DROIT_PROF_SOUS(SaisieAbsenceOuverte, W, AutAbsence, SaisieAbsenceOuverte)
  CALVANE_DROIT_PROF_SOUS(LimiterSaisieSurSesCours, W, AutAbsence, LimiterSaisieSurSesCours)
  CALVANE_DROIT_PROF_SOUS(SaisieSimplifieeAncienAppel, W, AutAbsence, SaisieSimplifieeAncienAppel)
  CALVANE_DROIT_PROF_SOUS(AccesDefautCDC, K01, AutAbsence, AccesDefautCDC)
  CALVANE_DROIT_PROF_SOUS(SaisieDefautCDC, K, AutAbsence, SaisieDefautCDC)
  CALVANE_DROIT_PROF_SOUS(SaisieObservationAuxParents, K, AutAbsence, SaisieObservationAuxParents)
  CALVANE_DROIT_PROF_SOUS(SaisiePassageInfirmerie, K, AutAbsence, SaisiePassageInfirmerie)
  CALVANE_DROIT_PROF_SOUS(SaisieExclusion, K, AutAbsence, SaisieExclusion)
  CALVANE_DROIT_PROF_SOUS(SaisieAutrePunition, K, AutAbsence, SaisieAutrePunition)
  CALVANE_DROIT_PROF_SOUS(SaisieObservation, K, AutAbsence, SaisieObservation)
  CALVANE_DROIT_PROF_SOUS(AccederAuxEvenementsAutresCours, K, AutAbsence,
                          AccederAuxEvenementsAutresCours)
  CALVANE_DROIT_PROF_SOUS(PublierPunitions, K1, AutPunition, PublierPunitions)
  CALVANE_DROIT_PROF_SOUS(SaisieCahierDeTexte, W, AutCahierDeTexte, SaisieCahierDeTexte)
  CALVANE_DROIT_PROF_SOUS(ToutConsulter, W, AutCahierDeTexte, ToutConsulter)
  CALVANE_DROIT_PROF_SOUS(JoindreDocument, K, AutCahierDeTexte, JoindreDocument)
  CALVANE_DROIT_PROF_SOUS(ModifAppAutresProfs, W, AutProfPrincipal, ModifAppAutresProfs)
  CALVANE_DROIT_PROF_SOUS(ModifDevoirsAutresProfs, K, AutProfPrincipal, ModifDevoirsAutresProfs)
  CALVANE_DROIT_PROF_SOUS(AccesActualites, W, AutTRV, AccesActualites)
  CALVANE_DROIT_PROF_SOUS(SaisirCompetences, W, AutCompetence, SaisirCompetences)
  CALVANE_DROIT_PROF_SOUS(SaisirEvaluations, W, AutCompetence, SaisirEvaluations)
  CALVANE_DROIT_PROF_SOUS(ValiderItems, W, AutCompetence, ValiderItems)
  CALVANE_DROIT_PROF_SOUS(ValiderCompetences, W, AutCompetence, ValiderCompetences)
  CALVANE_DROIT_PROF_SOUS(AccesBilanClasse, K, AutCompetence, AccesBilanClasse)
  CALVANE_DROIT_PROF_SOUS(AccesZAVProfs, K01, AutCompetence, AccesZAVProfs)
  CALVANE_DROIT_PROF_SOUS(ConsulterStage, W, AutStage, ConsulterStage)
  CALVANE_DROIT_PROF_SOUS(LimiterConsultEleves, W, AutStage, LimiterConsultEleves)
  CALVANE_DROIT_PROF_SOUS(SaisieSuivi, K, AutStage, SaisieSuivi)
  CALVANE_DROIT_PROF_SOUS(AccesMesRencontres, K, AutRencontres, AccesMesRencontres)
  CALVANE_DROIT_PROF_SOUS(ConsulterMonPlanningRencontres, K, AutRencontres,
                          ConsulterMonPlanningRencontres)
  CALVANE_DROIT_PROF_SOUS(SaisieDesiderataProfMesRencontres, K, AutRencontres,
                          SaisieDesiderataProfMesRencontres)
  CALVANE_DROIT_PROF_SOUS(SaisieDureeProfMesRencontres, K, AutRencontres,
                          SaisieDureeProfMesRencontres)
  CALVANE_DROIT_PROF_SOUS(SaisieIProfMesRencontres, K, AutRencontres, SaisieIProfMesRencontres)
  CALVANE_DROIT_PROF_SOUS(TelechargerZAVIcal, K01, AutGestionSemaine, TelechargerZAVIcal)

#undef CALVANE_DROIT_PROF_W
#undef CALVANE_DROIT_PROF_K
#undef CALVANE_DROIT_PROF_SOUS

  // Numbers: 0 for the empty profile.
  int32_t ProfTailleMaxDocJoint(uint32_t AProf, uint8_t AGenreApplication = kGenreApplicationWeb);
  uint32_t ProfSaisieNbJoursAvant(uint32_t AProf, uint8_t AGenreApplication);
  // The negation of the masking right: true for the empty profile.
  bool ProfAppreciationsVisibles(uint32_t AProf, uint8_t AGenreApplication);

 private:
  bool LireDroitProf(uint32_t AProf, TypeLectureDroitProf ALecture, uint8_t AGenreApplication,
                     bool TypeAutorisationModeEnseignant::*AChamp) {
    const TypeAutorisationModeEnseignant* bloc = BlocProf(AProf, ALecture, AGenreApplication);
    return bloc != nullptr && bloc->*AChamp;
  }

  TXiAutorisationProfesseur& FProfils;
  TXiProfesseur& FProfesseurs;
};

}  // namespace calvane
