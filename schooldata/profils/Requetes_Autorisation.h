#pragma once

// The rights of a connected teacher or staff member, read afresh from his
// rights profile at every question. A person or a profile that does not
// exist counts as the empty profile: every right false, every number 0.
// Which block of the profile a getter reads depends on the kind of
// application asking (this server is 4, the web edition).

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

// How a getter chooses the block: W always the web block; K the web block
// for kind 4, the desktop block otherwise; K01, K1 and K4 the web block for
// kind 4, the desktop block for the kinds named, nothing for the others.
enum class TypeLectureDroitProf : uint8_t { W, K, K01, K1, K4 };

// How a staff getter chooses the block: N always the web block; N4 the web
// block for kind 4, nothing otherwise; NC the web block for kind 4, the
// desktop block otherwise; N1 the web block for kind 4, the desktop block for
// kind 1, nothing otherwise.
enum class TypeLectureDroitPers : uint8_t { N, N4, NC, N1 };

inline constexpr uint8_t kGenreApplicationWeb = 4;
inline constexpr uint8_t kGenreApplicationDalvarin = 12;

// The kind of the running program, as its application information gives it;
// the web edition when none is registered (this server).
uint8_t GenreApplicationCourant();

struct IParametresConfiguration;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiRelationClassePP;
class TXiRelationGroupeComposante;
class TXiService;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TRequetesServiceNotation;

// What the staff getters and the getters that combine several facts read
// besides the teacher profiles.
struct TSourcesDroitsComplementaires {
  const IParametresConfiguration& Configuration;
  TXiAutorisationPersonnel& ProfilsPersonnels;
  TXiPersonnel& Personnels;
  TXiPilierDeCompetence& Piliers;
  TXiService& Services;
  TXiRelationClassePP& ProfsPrincipaux;
  TXiRelationGroupeComposante& Composantes;
  // The classes of a group service come from the group queries when given,
  // else from the components of the group.
  TRequetesGroupe* Groupes = nullptr;
  // The rights over a pupil's or a class's appraisals need these; without
  // them only the principal teacher's way is open.
  TRequetesEquipePedagogique* EquipePedagogique = nullptr;
  TRequetesServiceNotation* ServicesNotation = nullptr;
};

class TRequetesAutorisation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAutorisation, TRequetesXi)

 public:
  // Keeps the references for its whole life and owns none.
  TRequetesAutorisation(TXiAutorisationProfesseur& AProfils, TXiProfesseur& AProfesseurs)
      : FProfils(AProfils), FProfesseurs(AProfesseurs) {}
  // With the sources of the staff and combined getters; without them those
  // answer false.
  TRequetesAutorisation(TXiAutorisationProfesseur& AProfils, TXiProfesseur& AProfesseurs,
                        const TSourcesDroitsComplementaires& ASources)
      : FProfils(AProfils), FProfesseurs(AProfesseurs), FSources(ASources) {}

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
#define CALVANE_DROIT_PROF_SOUS(NOM, LECTURE, SOUS, CHAMP)                                \
  bool Prof##NOM(uint32_t AProf, uint8_t AGenreApplication = GenreApplicationCourant()) { \
    const TypeAutorisationModeEnseignant* bloc =                                          \
        BlocProf(AProf, TypeLectureDroitProf::LECTURE, AGenreApplication);                \
    return bloc != nullptr && bloc->SOUS.CHAMP;                                           \
  }

  CALVANE_DROIT_PROF_W(SaisieNotes, SaisieNotes)
  CALVANE_DROIT_PROF_K(AccesServiceAutreProfs, K, AccesServiceAutreProfs)
  CALVANE_DROIT_PROF_K(AccesPhotoEleve, K, AccesPhotoEleve)
  CALVANE_DROIT_PROF_W(AccesHistorique, AccesHistorique)
  CALVANE_DROIT_PROF_K(AccesToutBulletin, K, AccesToutBulletin)
  bool ProfAccesToutBulletin(uint32_t AProf) {
    return ProfAccesToutBulletin(AProf, GenreApplicationCourant());
  }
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
  // The web rights do not limit the teacher to his own pupils' internships; false without a
  // profile.
  bool ConsultationStagesNonLimitee(uint32_t AProf) {
    const TypeAutorisationModeEnseignant* bloc = BlocProf(AProf, TypeLectureDroitProf::W, 0);
    return bloc != nullptr && !bloc->AutStage.LimiterConsultEleves;
  }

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
  int32_t ProfTailleMaxDocJoint(uint32_t AProf,
                                uint8_t AGenreApplication = GenreApplicationCourant());
  uint32_t ProfSaisieNbJoursAvant(uint32_t AProf, uint8_t AGenreApplication);
  // The negation of the masking right: true for the empty profile.
  bool ProfAppreciationsVisibles(uint32_t AProf, uint8_t AGenreApplication);

  // Rights that combine several facts.
  bool ProfGestionGAEVAutorisee(uint32_t AProf, uint8_t AGenreApplication);
  // Kind 12 reads the grade-book block.
  bool ProfSaisieAppGenerale(uint32_t AProf, uint8_t AGenreApplication = GenreApplicationCourant());
  bool ProfPeutSaisirAppreciationGenerale(uint32_t AProf, uint32_t AClasse);
  bool ProfAvecSaisieAppel(uint32_t AProf, uint8_t AGenreApplication) {
    return ProfAfficherSaisieAppelEtVS(AProf, AGenreApplication) ||
           ProfAfficherSaisieAncienAppel(AProf, AGenreApplication);
  }
  bool ProfPrincipalPeutModifierAppreciations(uint32_t AProf, uint32_t AClasse);
  bool ProfPeutSaisirAppreciationService(uint32_t AProf, uint32_t AService, uint32_t AClasse);
  // A teacher of the service; otherwise, with the right to modify the
  // appraisals of others, a principal teacher of the pupil's class of the year.
  bool ProfPeutSaisirAppreciationServiceEleve(uint32_t AProf, uint32_t AService, uint32_t AEleve);
  // A teacher of one of the pupil's services of that class graded in the
  // period; otherwise a principal teacher of the class who may modify the
  // appraisals of others.
  bool ProfPeutSaisirAppreciationEleve(uint32_t AProf, uint32_t APeriode, uint32_t AClasse,
                                       uint32_t AEleve);
  // The same, the first way for at least one pupil of the class of the year.
  bool ProfPeutSaisirAppreciationClasse(uint32_t AProf, uint32_t APeriode, uint32_t AClasse);
  // A teacher of the service; otherwise, with the right to modify the
  // assessments of others, a principal teacher of the service's class (of
  // the one class that makes up a group service).
  bool ProfPeutModifierDevoirsService(uint32_t AProf, uint32_t AService, uint8_t AGenreApplication);
  // The competence right that governs the pillar; false for a pillar that
  // none governs.
  bool ProfSaisiePilier(uint32_t AProf, uint32_t APilier);

#define CALVANE_DROIT_PROF_PILIER(NOM)                                                          \
  bool Prof##NOM(uint32_t AProf) {                                                              \
    const TypeAutorisationModeEnseignant* bloc =                                                \
        BlocProf(AProf, TypeLectureDroitProf::W, kGenreApplicationWeb);                         \
    return bloc != nullptr && bloc->AutCompetence.SaisirCompetences && bloc->AutCompetence.NOM; \
  }
  CALVANE_DROIT_PROF_PILIER(SaisirPilier1)
  CALVANE_DROIT_PROF_PILIER(SaisirNiveauA2)
  CALVANE_DROIT_PROF_PILIER(SaisirPilier3)
  CALVANE_DROIT_PROF_PILIER(SaisirPilier4)
  CALVANE_DROIT_PROF_PILIER(SaisirPilier5)
  CALVANE_DROIT_PROF_PILIER(SaisirPilier6)
  CALVANE_DROIT_PROF_PILIER(SaisirPilier7)
  CALVANE_DROIT_PROF_PILIER(SaisirPilierPerso)
#undef CALVANE_DROIT_PROF_PILIER

  // The staff member's block for that reading and kind; null when none.
  const personnel::TypeRubriqueAutorisation* BlocPers(uint32_t APers, TypeLectureDroitPers ALecture,
                                                      uint8_t AGenreApplication);

#define CALVANE_DROIT_PERS_N(NOM, SOUS, CHAMP)                          \
  bool Pers##NOM(uint32_t APers) {                                      \
    const personnel::TypeRubriqueAutorisation* bloc =                   \
        BlocPers(APers, TypeLectureDroitPers::N, kGenreApplicationWeb); \
    return bloc != nullptr && bloc->SOUS CHAMP;                         \
  }
#define CALVANE_DROIT_PERS_K(NOM, LECTURE, SOUS, CHAMP)                    \
  bool Pers##NOM(uint32_t APers, uint8_t AGenreApplication) {              \
    const personnel::TypeRubriqueAutorisation* bloc =                      \
        BlocPers(APers, TypeLectureDroitPers::LECTURE, AGenreApplication); \
    return bloc != nullptr && bloc->SOUS CHAMP;                            \
  }

  CALVANE_DROIT_PERS_N(ConsulterAbsence, AutAbsence., ConsulterAbsence)
  CALVANE_DROIT_PERS_N(ConsulterDispense, AutAbsence., ConsulterDispense)
  CALVANE_DROIT_PERS_N(AutoriserSaisie_AncienAppel, AutAbsence., AutoriserSaisie_AncienAppel)
  CALVANE_DROIT_PERS_N(SaisieSimplifiee_AncienAppel, AutAbsence., SaisieSimplifiee_AncienAppel)
  CALVANE_DROIT_PERS_N(AutoriserSaisie_Suivi, AutAbsence., AutoriserSaisie_Suivi)
  CALVANE_DROIT_PERS_K(ConsulterTrombinoscope, NC, AutEleve., ConsulterTrombinoscope)
  CALVANE_DROIT_PERS_N(ConsulterRetenuesEtTIG, AutPunition., ConsulterRetenuesEtTIG)
  CALVANE_DROIT_PERS_K(AutoriserSaisie_DefautCarnet, N1, AutPunition., AutoriserSaisie_DefautCarnet)
  CALVANE_DROIT_PERS_K(AutoriserSaisie_ObservationsParents, NC, AutPunition.,
                       AutoriserSaisie_ObservationsParents)
  CALVANE_DROIT_PERS_N(ConsulterActualites, AutVieEtablissement., ConsulterActualites)
  CALVANE_DROIT_PERS_N(ConsulterAgenda, AutVieEtablissement., ConsulterAgenda)
  CALVANE_DROIT_PERS_N(AutoriserSaisieAgendas, AutVieEtablissement., AutoriserSaisieAgendas)
  CALVANE_DROIT_PERS_N(ConsulterMenus, AutVieEtablissement., ConsulterMenus)
  CALVANE_DROIT_PERS_N(AccesCompetences, AutCompetence., AccesCompetences)
  CALVANE_DROIT_PERS_N(SaisirEvaluations, AutCompetence., SaisirEvaluations)
  CALVANE_DROIT_PERS_N(ValiderItems, AutCompetence., ValiderItems)
  // Reads its own field, like the teacher's counterpart.
  CALVANE_DROIT_PERS_N(ValiderCompetences, AutCompetence., ValiderCompetences)
  CALVANE_DROIT_PERS_N(ModifierFichePersonnel, AutInfos., ModifierFichePersonnel)
  CALVANE_DROIT_PERS_K(AccesPageAccueil, N4, AutInfos., AccesPageAccueil)
  CALVANE_DROIT_PERS_K(EstAutoriseAEnvoyerMailEtablissement, N4, AutInfos.,
                       EstAutoriseAEnvoyerMailEtablissement)
  CALVANE_DROIT_PERS_K(EstAutoriseATelechargerClient, N4, AutInfos., EstAutoriseATelechargerClient)
  CALVANE_DROIT_PERS_K(AccesZAVSalles, NC, , AccesZAVSalles)
  CALVANE_DROIT_PERS_K(AccesTravailAFaire, NC, , AccesTravailAFaire)

#undef CALVANE_DROIT_PERS_N
#undef CALVANE_DROIT_PERS_K

#define CALVANE_DROIT_PERS_PILIER(NOM)                                                         \
  bool Pers##NOM(uint32_t APers) {                                                             \
    const personnel::TypeRubriqueAutorisation* bloc =                                          \
        BlocPers(APers, TypeLectureDroitPers::N, kGenreApplicationWeb);                        \
    return bloc != nullptr && bloc->AutCompetence.AccesCompetences && bloc->AutCompetence.NOM; \
  }
  CALVANE_DROIT_PERS_PILIER(AccesPilier1)
  CALVANE_DROIT_PERS_PILIER(AccesPilier2)
  CALVANE_DROIT_PERS_PILIER(AccesPilier3)
  CALVANE_DROIT_PERS_PILIER(AccesPilier4)
  CALVANE_DROIT_PERS_PILIER(AccesPilier5)
  CALVANE_DROIT_PERS_PILIER(AccesPilier6)
  CALVANE_DROIT_PERS_PILIER(AccesPilier7)
  CALVANE_DROIT_PERS_PILIER(AccesPilierPerso)
#undef CALVANE_DROIT_PERS_PILIER

  // The block of that connection mode; false when the staff row or its
  // profile row is missing.
  bool PersSaisieAutorisee(uint32_t APers, TypeModeConnectionPersonnel AMode);
  bool PersConsulterTrombinoscopeDansMode(uint32_t APers, TypeModeConnectionPersonnel AMode);
  bool PersAgendaUniquementMesEvenements(uint32_t APers);
  bool PersAccesPilier(uint32_t APers, uint32_t APilier);

  // The competence rights as the competence queries ask them.
  bool ProfesseurAutorisePourPilier(uint32_t AProfesseur, uint32_t APilier) {
    return ProfSaisiePilier(AProfesseur, APilier);
  }
  bool ProfesseurSaisitEvaluations(uint32_t AProfesseur) {
    return ProfSaisirEvaluations(AProfesseur);
  }
  bool ProfesseurValideItems(uint32_t AProfesseur) {
    return ProfValiderItems(AProfesseur);
  }
  bool ProfesseurValideCompetences(uint32_t AProfesseur) {
    return ProfValiderCompetences(AProfesseur);
  }
  bool PersonnelAutorisePourPilier(uint32_t APersonnel, uint32_t APilier) {
    return PersAccesPilier(APersonnel, APilier);
  }
  bool PersonnelSaisitEvaluations(uint32_t APersonnel) {
    return PersSaisirEvaluations(APersonnel);
  }
  bool PersonnelValideItems(uint32_t APersonnel) {
    return PersValiderItems(APersonnel);
  }

 private:
  // The classes that make up the group.
  std::vector<uint32_t> ClassesDuGroupe(uint32_t AGroupe);
  // The pillar's rank among the governed pillars: 1 to 7 the coded pillars
  // (2 the language one), 8 a pillar a user created, 0 none.
  int32_t RangPilier(uint32_t APilier);
  const personnel::TypeRubriqueAutorisation* BlocDeMode(uint32_t APers,
                                                        TypeModeConnectionPersonnel AMode);

  bool LireDroitProf(uint32_t AProf, TypeLectureDroitProf ALecture, uint8_t AGenreApplication,
                     bool TypeAutorisationModeEnseignant::*AChamp) {
    const TypeAutorisationModeEnseignant* bloc = BlocProf(AProf, ALecture, AGenreApplication);
    return bloc != nullptr && bloc->*AChamp;
  }

  TXiAutorisationProfesseur& FProfils;
  TXiProfesseur& FProfesseurs;
  std::optional<TSourcesDroitsComplementaires> FSources;
};

}  // namespace calvane
