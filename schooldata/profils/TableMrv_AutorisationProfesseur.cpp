/*
 * Supplies the starting rights of teacher profiles and decides which profiles may be edited.
 * Initialising a record runs the base step, copies one common set of rights into the desktop and
 * web parts, then adds what differs between them. The timetabling rights come from a converter
 * looked up at run time, and the work goes on without them when none is registered. Predefined
 * profiles are found through a filtered index and refused by the check on user profiles.
 */
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/TraceSimple.h"
#include "schooldata/profils/ConversionDroitProfDeZAV.h"

namespace calvane {

TXiAutorisationProfesseur::TXiAutorisationProfesseur() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  // User profiles are kept out by the predicate, so any number of them can share origin 0.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiAutorisationProfesseur::PredicatIndex);
}

int32_t TXiAutorisationProfesseur::PredicatIndex(const TypeAutorisationProfesseur& AProfil) const {
  // Tests for the user origin rather than listing the predefined ones, so a further predefined
  // origin would be indexed without a change here.
  return AProfil.OrigineCreation == OCAPr_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiAutorisationProfesseur::EstProfilUtilisateur(uint32_t ANumero) const {
  // Existence is tested first, so Donnees is not asked for a record that is gone. A missing number
  // and a predefined profile both give false.
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCAPr_Utilisateur;
}

uint32_t TXiAutorisationProfesseur::ProfilDOrigine(
    TypeOrigineCreationAutorisationProfesseur AOrigine) {
  TypeAutorisationProfesseur cle;
  cle.OrigineCreation = AOrigine;
  // The user origin has no entry in the index, so it is answered here.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

TypeAutorisationModeEnseignant TXiAutorisationProfesseur::DroitsModeEnseignantParDefaut() {
  // Starts from all rights off and zero counters; what is not named below stays that way, such as
  // the punishment, sanction and internship groups.
  TypeAutorisationModeEnseignant d;
  d.SaisieNotes = true;
  d.MasquerAppreciation = true;
  d.AccesOrientation = true;
  d.AccesDossierEleve = true;
  d.AccesHistorique = true;
  d.AccesToutBulletin = true;
  d.AccesAgenda = true;
  d.AccesMenu = true;
  d.AccesAssistantSaisie = true;
  d.AutAbsence.AfficherSaisieAppelEtVS = true;
  d.AutAbsence.AccederAuxEvenementsAutresCours = true;
  d.AutAbsence.SaisieObservation = true;
  d.AutAbsence.AccesDefautCDC = true;
  d.AutAbsence.SaisieDefautCDC = true;
  d.AutAbsence.SaisieAppelAbsence = true;
  d.AutAbsence.SaisieAppelRetard = true;
  d.AutAbsence.SaisieExclusion = true;
  d.AutCahierDeTexte.SaisieCahierDeTexte = true;
  d.AutCahierDeTexte.JoindreDocument = true;
  // The record's own initial value is 0, so the limit is given together with the right to attach
  // documents.
  d.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  d.AutTRV.AccesActualites = true;
  d.AccesNotesEtDevoirs = true;
  d.ModifierFicheService = true;
  d.AccesZAVMesEleves = true;
  d.AccesFicheResponsables = true;
  d.AutCompetence.SaisirCompetences = true;
  d.AutCompetence.SaisirPilier1 = true;
  d.AutCompetence.SaisirNiveauA2 = true;
  d.AutCompetence.SaisirPilier3 = true;
  d.AutCompetence.SaisirPilier4 = true;
  d.AutCompetence.SaisirPilier5 = true;
  d.AutCompetence.SaisirPilier6 = true;
  d.AutCompetence.SaisirPilier7 = true;
  d.AutCompetence.SaisirPilierPerso = true;
  d.AutCompetence.SaisirEvaluations = true;
  d.AccesExportICAL = true;
  d.ModifierFicheProf = true;
  d.AccesIdentifiantConnexion = true;
  d.AccesZAVSalle = true;
  d.GestionGAEVAutorisee = true;
  d.GestionNonGAEVAutorisee = false;
  d.AccesFicheEleve = true;
  d.AutGestionSemaine.TelechargerZAVIcal = true;
  return d;
}

TypeAutorisationProfPrincipal TXiAutorisationProfesseur::DroitsProfPrincipalParDefaut() {
  // Three rights stay off: ModifAppAutresProfs, ModifierMaquetteReleve and
  // ModifDevoirsAutresProfs.
  TypeAutorisationProfPrincipal d;
  d.SaisieAppGenerale = true;
  d.ModifPhotoEleve = true;
  d.ImpressionBulletin = true;
  d.SaisieOrientation = true;
  d.AccesModeConseilDeClasse = true;
  return d;
}

void TXiAutorisationProfesseur::InitialiserProfil(TypeAutorisationProfesseur& AProfil) const {
  TXiMrv<TypeAutorisationProfesseur>::InitialiserNouvelArticle(AProfil);
  // These two assignments replace the whole groups, so they must come before the single flags set
  // further down, which would otherwise be lost.
  AProfil.AutModeEnseignant = DroitsModeEnseignantParDefaut();
  AProfil.AutInternet = DroitsModeEnseignantParDefaut();
  AProfil.AutDalvarin.SaisieNotes = true;
  AProfil.AutDalvarin.CreationSousService = true;
  AProfil.AutDalvarin.AccesAssistantSaisie = true;
  AProfil.AutDalvarin.AccesCorrecteurOrthographique = true;
  AProfil.AutModeEnseignant.AccesPhotoEleve = true;
  AProfil.AutModeEnseignant.CreationSousService = true;
  AProfil.AutModeEnseignant.AccesCorrecteurOrthographique = true;
  AProfil.AutInternet.AutoriserTelechargementClient = true;
  AProfil.AutInternet.AccesPageAccueil = true;
  AProfil.AutInternet.AccesVacances = true;
  AProfil.AutInternet.ActivationIManuelNathan = true;
  // The converter receives the origin as the record holds it after the base step, so an origin
  // that must count has to be in place by then.
  if (auto convertisseur = TSingletonDictionnaireExtensions::Extension<IConversionDroitProfDeZAV>())
    convertisseur->DroitsParDefautProfil(static_cast<int32_t>(AProfil.OrigineCreation),
                                         AProfil.AutZav);
  else if (!FAbsenceConvertisseurJournalisee) {
    // A base still loads: its profiles keep no timetabling rights.
    FAbsenceConvertisseurJournalisee = true;
    TTraceSimple::Tracer(
        "Anomalies", "Aucun convertisseur des droits d'emploi du temps : profils sans droits", 1);
  }
  // Set with or without a converter, so an active flag does not prove that AutZav holds anything.
  AProfil.AutZavActif = true;
  AProfil.DeconnexionAuto = false;
  AProfil.DelaiDeconnexion = 7200;
}

}  // namespace calvane
