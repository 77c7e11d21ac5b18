/*
 * Declares the teacher profile record and its table. The record gathers groups of plain flags and
 * a few counters; the desktop mode and the web space use the same struct type, held as two
 * independent values. The table fills new records through InitialiserProfil and finds predefined
 * ones by origin. It derives the right to edit or delete from the stored origin, so no separate
 * list of locked profiles has to be maintained. Each struct is followed by a description that
 * names its members for generic code.
 */
#pragma once

// Teacher authorisation profiles: each teacher points to one, which holds the
// rights of the grade book, of the desktop teacher mode, of the web space and
// of the timetabling product. The two predefined profiles stay as they are.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

// OCAPr_Utilisateur is 0, the origin of a fresh record, and marks the profiles that may be edited.
// InitialiserProfil passes the numeric value to the timetable-rights converter, 1 for
// OCAPr_Pre_Profil1 for instance, so reordering these names would change what the converter
// receives.
enum TypeOrigineCreationAutorisationProfesseur : uint8_t {
  OCAPr_Utilisateur,
  OCAPr_Pre_Profil1,
  OCAPr_Pre_Profil2
};
// The description is a list of its own: an enumerator or field added above has to be added here
// too, since generic code sees just the names listed.
BOOST_DESCRIBE_ENUM(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1,
                    OCAPr_Pre_Profil2)

struct TypeAutorisationProfPrincipal {
  // A profile holds this group three times: in AutDalvarin, in AutModeEnseignant and in
  // AutInternet. Each copy is set separately. DroitsProfPrincipalParDefaut returns one with five
  // of the eight rights on.
  bool SaisieAppGenerale = false;
  bool ModifAppAutresProfs = false;
  bool ModifPhotoEleve = false;
  bool ImpressionBulletin = false;
  bool SaisieOrientation = false;
  bool ModifierMaquetteReleve = false;
  bool AccesModeConseilDeClasse = false;
  bool ModifDevoirsAutresProfs = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationProfPrincipal, (),
                      (SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin,
                       SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse,
                       ModifDevoirsAutresProfs))

struct TypeAutorisationDalvarin {
  // No function returns defaults for this group. InitialiserProfil turns on four of its flags one
  // by one: note entry, sub-service creation, the entry assistant and the spelling checker.
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesOrientation = false;
  bool AccesHistorique = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  bool SaisirNiveauA2 = false;
  bool SaisirB2i = false;
  TypeAutorisationProfPrincipal AutProfPrincipal;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationDalvarin, (),
                      (SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
                       AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2,
                       SaisirB2i, AutProfPrincipal))

struct TypeAutorisationDossier {
  // DroitsModeEnseignantParDefaut grants none of these five rights, so they are off in both parts
  // of a new profile.
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  bool CreerMotifDossierVieScolaire = false;
  bool SaisiePublicationDossierVieScolaire = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationDossier, (),
                      (AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire,
                       CreerMotifDossierVieScolaire, SaisiePublicationDossierVieScolaire))

struct TypeAutorisationAbsence {
  // The default rights turn on eight flags of this group, among them the entry of absences and
  // lates at roll call. Access to all absences and the entry of dispensations stay off.
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  // This counter and the next are unsigned and start at 0; the default rights leave them there.
  // Subtracting from them without a check would wrap round to a very large number.
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieAbsenceDemiPension = false;
  bool AccederDispense = false;
  bool SaisieDispense = false;
  bool AfficherSaisieAppelEtVS = false;
  bool AccederAuxEvenementsAutresCours = false;
  bool SaisieObservation = false;
  bool SaisieObservationAuxParents = false;
  bool AccesDefautCDC = false;
  bool SaisieDefautCDC = false;
  bool SaisieAppelAbsence = false;
  bool SaisieAppelRetard = false;
  bool AfficherSaisieAncienAppel = false;
  bool LimiterSaisieSurSesCours = false;
  bool SaisieSimplifieeAncienAppel = false;
  // On by default, although the punishment and sanction groups are entirely off: exclusions
  // entered here do not depend on those groups being granted.
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisiePassageInfirmerie = false;
  // Starts at 0 and is left so by the default rights.
  uint32_t SaisieNbJoursAvant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationAbsence, (),
                      (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                       NbSemainesApres, AccederStatistiqueParClasse, SaisieAbsenceOuverte,
                       SaisieAbsenceDemiPension, AccederDispense, SaisieDispense,
                       AfficherSaisieAppelEtVS, AccederAuxEvenementsAutresCours, SaisieObservation,
                       SaisieObservationAuxParents, AccesDefautCDC, SaisieDefautCDC,
                       SaisieAppelAbsence, SaisieAppelRetard, AfficherSaisieAncienAppel,
                       LimiterSaisieSurSesCours, SaisieSimplifieeAncienAppel, SaisieExclusion,
                       SaisieAutrePunition, SaisiePassageInfirmerie, SaisieNbJoursAvant))

struct TypeAutorisationPunition {
  // Nothing in this group is granted by default, neither access nor entry. The flags are
  // independent values: setting SaisiePunitions does not set AccesPunitions.
  bool AccesPunitions = false;
  bool SaisiePunitions = false;
  bool CreerMotif = false;
  bool AccesStatsPunitions = false;
  bool AccesPublipostage = false;
  bool PublierPunitions = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationPunition, (),
                      (AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions,
                       AccesPublipostage, PublierPunitions))

struct TypeAutorisationSanction {
  // As with punishments, all four rights are off in a new profile.
  bool AccesSanctions = false;
  bool SaisieSanctions = false;
  bool AccesStatsSanctions = false;
  bool PublierSanctions = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationSanction, (),
                      (AccesSanctions, SaisieSanctions, AccesStatsSanctions, PublierSanctions))

struct TypeAutorisationCahierDeTexte {
  bool SaisieCahierDeTexte = false;
  bool ToutConsulter = false;
  bool JoindreDocument = false;
  // Signed, unlike the week and day counters of this header, so mind the conversion when comparing
  // it with an unsigned size. It is 0 in a bare record and 5000 in the default rights, where
  // JoindreDocument is on as well.
  int32_t TailleMaxDocJoint = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationCahierDeTexte, (),
                      (SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint))

struct TypeAutorisationRuz {
  // Of these four rights the default ones include AccesActualites alone: a new profile can read
  // the news but not enter any.
  bool AccesLoginEleve = false;
  bool AccesActualites = false;
  bool SaisirActualites = false;
  bool SaisirFournituresScolaires = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationRuz, (),
                      (AccesLoginEleve, AccesActualites, SaisirActualites,
                       SaisirFournituresScolaires))

struct TypeAutorisationCompetence {
  // The default rights turn on the ten entry flags: SaisirCompetences, the eight from
  // SaisirPilier1 to SaisirPilierPerso, and SaisirEvaluations. The other eight, for grids,
  // validation, summaries and AccesZAVProfs, stay off.
  bool SaisirCompetences = false;
  bool SaisirPilier1 = false;
  // Takes the second place in the series, which has no SaisirPilier2; code that walks the pillars
  // by number has to treat this one apart.
  bool SaisirNiveauA2 = false;
  bool SaisirPilier3 = false;
  bool SaisirPilier4 = false;
  bool SaisirPilier5 = false;
  bool SaisirPilier6 = false;
  bool SaisirPilier7 = false;
  bool SaisirPilierPerso = false;
  bool CreerGrille = false;
  bool ModifierGrille = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  bool AccesRecapitulatif = false;
  bool AccesBilanClasse = false;
  bool ValiderPalier = false;
  bool AccesZAVProfs = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationCompetence, (),
                      (SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
                       SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7,
                       SaisirPilierPerso, CreerGrille, ModifierGrille, SaisirEvaluations,
                       ValiderItems, ValiderCompetences, AccesRecapitulatif, AccesBilanClasse,
                       ValiderPalier, AccesZAVProfs))

struct TypeAutorisationStage {
  // No right of this group is granted by default. Access and entry are separate flags for offers,
  // sessions, companies and supervisors, and nothing here ties one to the other.
  bool ConsulterStage = false;
  bool LimiterConsultEleves = false;
  bool LimiterConsultClasse = false;
  bool SaisieStage = false;
  bool LimiterSaisieEleves = false;
  bool LimiterSaisieClasse = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesSession = false;
  bool SaisieSession = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
  bool SaisieSuivi = false;
  bool PublipostageConvention = false;
  bool ModifierConvention = false;
  bool PublipostageAbsence = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationStage, (),
                      (ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
                       LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage,
                       SaisieOffreDeStage, AccesSession, SaisieSession, AccesEntreprise,
                       SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi,
                       PublipostageConvention, ModifierConvention, PublipostageAbsence))

struct TypeAutorisationRencontre {
  // All eight flags are off in a new profile, including access to the teacher's own meetings.
  bool AccesMesRencontres = false;
  bool SaisieDesiderataProfMesRencontres = false;
  bool SaisieDureeProfMesRencontres = false;
  bool SaisieIProfMesRencontres = false;
  bool SaisieDRespMesRencontres = false;
  bool SaisieIRespMesRencontres = false;
  bool ConsulterAutresRencontres = false;
  bool ConsulterMonPlanningRencontres = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationRencontre, (),
                      (AccesMesRencontres, SaisieDesiderataProfMesRencontres,
                       SaisieDureeProfMesRencontres, SaisieIProfMesRencontres,
                       SaisieDRespMesRencontres, SaisieIRespMesRencontres,
                       ConsulterAutresRencontres, ConsulterMonPlanningRencontres))

struct TypeAutorisationGestionSemaine {
  // In the default rights TelechargerZAVIcal is the one flag turned on, so a new profile can
  // search for, reserve or move nothing.
  bool RechercherUneSalle = false;
  bool ReserverUneSalle = false;
  bool RechercherCreneauLibre = false;
  bool ReserverCreneau = false;
  bool ModifierMesCours = false;
  bool AjouterProfMesCours = false;
  bool ModifierSalleMesCours = false;
  bool ModifierMemoMesCours = false;
  bool ModifierMemoPPEquipePedagogique = false;
  bool DeplacerMesCours = false;
  bool TelechargerZAVIcal = false;
  bool ModificationNonLimiteeAuxSemaines = false;
  // Stays at 0 in the default rights, where ModificationNonLimiteeAuxSemaines is off too.
  uint32_t NbSemainesApresModif = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationGestionSemaine, (),
                      (RechercherUneSalle, ReserverUneSalle, RechercherCreneauLibre,
                       ReserverCreneau, ModifierMesCours, AjouterProfMesCours,
                       ModifierSalleMesCours, ModifierMemoMesCours, ModifierMemoPPEquipePedagogique,
                       DeplacerMesCours, TelechargerZAVIcal, ModificationNonLimiteeAuxSemaines,
                       NbSemainesApresModif))

struct TypeAutorisationModeEnseignant {
  // Serves for both the desktop teacher mode and the web space, so a field added here appears in
  // both. DroitsModeEnseignantParDefaut gives the rights they share; InitialiserProfil then adds
  // those that belong to one side.
  bool SaisieNotes = false;
  // Granted by InitialiserProfil to the desktop part and not to the web part, like AccesPhotoEleve
  // and AccesCorrecteurOrthographique.
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  // True in the default rights. Going by its name this flag hides something rather than opening
  // it, so do not read each true in this struct as one more right.
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  TypeAutorisationDossier AutDossierVieScolaire;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  // DroitsModeEnseignantParDefaut leaves this group all false; the usual rights for it come from
  // DroitsProfPrincipalParDefaut and have to be assigned separately.
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool ImportDalvarin = false;
  bool AccesZAVClasses = false;
  bool AutoriserEnvoieMailEtablissement = false;
  // Granted by InitialiserProfil to the web part and not to the desktop part, like
  // AccesPageAccueil and AccesVacances.
  bool AutoriserTelechargementClient = false;
  TypeAutorisationRuz AutTRV;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesZAVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  bool AccesIdentifiantConnexion = false;
  bool AccesPageAccueil = false;
  bool AccesVacances = false;
  bool AccesZAVSalle = false;
  bool GestionGAEVAutorisee = false;
  // The default rights write false here explicitly, next to a true for GestionGAEVAutorisee, so a
  // new profile manages one kind and not the other.
  bool GestionNonGAEVAutorisee = false;
  bool ActivationIManuelNathan = false;
  bool AccesFicheEleve = false;
  bool AccesZAVMonEquipe = false;
  TypeAutorisationRencontre AutRencontres;
  TypeAutorisationGestionSemaine AutGestionSemaine;
};
// Nested groups are listed as single members; each has its own description, which generic code can
// descend into.
BOOST_DESCRIBE_STRUCT(
    TypeAutorisationModeEnseignant, (),
    (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
     AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AutDossierVieScolaire,
     AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, SaisieAgenda,
     UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement, AccesMenu,
     AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
     AutCahierDeTexte, AutProfPrincipal, ImportDalvarin, AccesZAVClasses,
     AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutTRV, AccesNotesEtDevoirs,
     ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesZAVMesEleves,
     AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf,
     AccesSimulation, AccesIdentifiantConnexion, AccesPageAccueil, AccesVacances, AccesZAVSalle,
     GestionGAEVAutorisee, GestionNonGAEVAutorisee, ActivationIManuelNathan, AccesFicheEleve,
     AccesZAVMonEquipe, AutRencontres, AutGestionSemaine))

struct TypeAutorisationProfesseur {
  uint32_t Ident = 0;
  // Decides three things: whether the record enters the origin index, whether it may be changed or
  // deleted, and which timetabling rights the converter gives it.
  TypeOrigineCreationAutorisationProfesseur OrigineCreation = OCAPr_Utilisateur;
  std::string Libelle;
  TypeAutorisationDalvarin AutDalvarin;
  // This and AutInternet start from the same defaults but are separate copies, so a change to one
  // does not reach the other.
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  // Bytes filled in by the timetable-rights converter; this table stores them without reading
  // them. They can be empty, so check the size before indexing.
  std::vector<uint8_t> AutZav;
  // False in a bare record and true once InitialiserProfil has run, even if AutZav is empty.
  bool AutZavActif = false;
  bool DeconnexionAuto = false;
  // Kept apart from DeconnexionAuto: a new profile has 7200 here while the option itself is off.
  uint32_t DelaiDeconnexion = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationProfesseur, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, AutZavActif, DeconnexionAuto, DelaiDeconnexion))

class TXiAutorisationProfesseur : public TXiMrv<TypeAutorisationProfesseur> {
  CALVANE_CLASSE(TXiAutorisationProfesseur, TXiMrv<TypeAutorisationProfesseur>)

 public:
  // Creates the label index and the origin index; lookups by origin rely on the second.
  TXiAutorisationProfesseur();

  // The filter of the origin index: modeNonIndexe for user profiles, modeUnique for the rest.
  // ProfilDOrigine calls it too, so that it searches just for origins the index can hold.
  int32_t PredicatIndex(const TypeAutorisationProfesseur& AProfil) const;
  // Hands over to InitialiserProfil, which is public and can also be called on a record that is
  // not being added to the table.
  void InitialiserNouvelArticle(TypeAutorisationProfesseur& AArticle) const override {
    InitialiserProfil(AArticle);
  }
  // Only a live user profile may change or go.
  bool ArticleModifiable(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }
  // Uses the same test as changes, so a predefined profile can be neither edited nor deleted, and
  // a number without a live record is refused as well.
  bool ArticleSupprimable(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }

  // 0 for origin 0, without searching.
  uint32_t ProfilDOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine);
  // The origin passed here is one the index accepts, so the call does reach the search. Each call
  // searches again, so the number follows the current content of the table.
  uint32_t Profil1() { return ProfilDOrigine(OCAPr_Pre_Profil1); }
  uint32_t Profil2() { return ProfilDOrigine(OCAPr_Pre_Profil2); }

  // Returns a fresh value that depends on no table, so callers can alter it freely.
  static TypeAutorisationModeEnseignant DroitsModeEnseignantParDefaut();
  static TypeAutorisationProfPrincipal DroitsProfPrincipalParDefaut();
  // The rights of a new profile; AutZav from the timetable-rights converter of
  // the interface registry (left empty, and journalled once, without one).
  void InitialiserProfil(TypeAutorisationProfesseur& AProfil) const;

 private:
  // Combines existence and origin in one answer, shared by the two checks above.
  bool EstProfilUtilisateur(uint32_t ANumero) const;

  // Obtained from the base class in the constructor and not deleted by this class.
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  // Mutable because InitialiserProfil is const yet has to remember that it has journalled. The
  // flag belongs to the table object, so a second table would journal the absence once more.
  mutable bool FAbsenceConvertisseurJournalisee = false;
};

}  // namespace calvane
