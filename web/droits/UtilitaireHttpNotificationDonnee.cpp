/*
 * Writes into a JSON reply the rights of the connected teacher or staff member and the reference
 * lists of the school, each kind once per session. The session itself remembers what was sent: a
 * kind is tested before it is built and marked after it has been stored. Rights come from the
 * authorisation queries of the base and, for the timetable, from the rights helper, while lists
 * come from the tables through the article writers. A small adapter offers the rights part to the
 * set-up of a space and is produced by the factory registered at the end.
 */
#include "web/droits/UtilitaireHttpNotificationDonnee.h"

#include <boost/json.hpp>
#include <memory>

#include "schooldata/absences/JoursSaisieAppel.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/documents/XmlUtilitaireXiDocJointEtablissement.h"
#include "web/droits/DonneesDroitsHttpBase.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

// Writes the right only when it holds.
void DroitNotificationSiVrai(boost::json::object& AObjet, const char* ANom, bool AValeur) {
  // A refused right leaves no member at all, so the reader has to take absence as a refusal.
  if (AValeur) AObjet[ANom] = true;
}

// The writer that the set-up of a space asks for, with the helpers it needs over its base.
class TAutorisationsMiseEnPlaceEspaceHttp : public IAutorisationsMiseEnPlaceEspace {
 public:
  TAutorisationsMiseEnPlaceEspaceHttp(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                      const THorlogeSessions& AHorloge)
      : FDonnees(std::make_unique<TDonneesDroitsHttpBase>(ABaseXi)),
        FDivers(Creer<TUtilitaireDivers>(ABaseXi, AXmlDonnee, AHorloge)),
        FDroits(Creer<TUtilitaireHttpDroits>(ABaseXi, AXmlDonnee, *FDonnees)),
        FNotification(
            Creer<TUtilitaireHttpNotificationDonnee>(ABaseXi, AXmlDonnee, *FDivers, *FDroits)) {}

  // Shares the session marks with the ordinary replies: rights written during the set-up are not
  // sent again by AjouterNotifications in the same session.
  bool AjouterAutorisations(TParametresHttpSessionMrv& ASession, TypeHttpNotificationDonnes AGenre,
                            uint32_t AUtilisateur, boost::json::object& ACible) override {
    return FNotification->AjouterAutorisations(ASession, AGenre, AUtilisateur, ACible);
  }

 private:
  // Declared first because FDroits keeps a reference to it. Members are built in this order and
  // destroyed in reverse, so the data outlive the helper that reads them; FDivers and FDroits
  // stand before FNotification for the same reason.
  std::unique_ptr<IDonneesDroitsHttp> FDonnees;
  TRef<TUtilitaireDivers> FDivers;
  TRef<TUtilitaireHttpDroits> FDroits;
  TRef<TUtilitaireHttpNotificationDonnee> FNotification;
};

}  // namespace

TUtilitaireHttpNotificationDonnee::TUtilitaireHttpNotificationDonnee(TBaseXiMrv& ABaseXi,
                                                                     TXmlDonnee& AXmlDonnee,
                                                                     TUtilitaireDivers& ADivers,
                                                                     TUtilitaireHttpDroits& ADroits)
    : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers), FDroits(ADroits) {}

bool TUtilitaireHttpNotificationDonnee::AjouterNotifications(TParametresHttpSessionMrv& ASession,
                                                             boost::json::object& ASignature) {
  // The space decides whose rights are sent, for the user number of the session. Both teacher
  // spaces give the same kind, so they share one mark, and other spaces leave the signature
  // untouched.
  switch (ASession.FGenreEspace) {
    case TypeGenreEspace::Espace_Professeur:
    case TypeGenreEspace::Mobile_Professeur:
      return AjouterAutorisations(ASession, THND_AutorisationProfesseur,
                                  ASession.FNumeroUtilisateur, ASignature);
    case TypeGenreEspace::Espace_Etablissement:
      return AjouterAutorisations(ASession, THND_AutorisationPersonnel, ASession.FNumeroUtilisateur,
                                  ASignature);
    default:
      return false;
  }
}

// True means that the rights were written by this very call. False covers both a kind that is not
// a set of rights and a kind this session has already received; the target is unchanged in both
// cases.
bool TUtilitaireHttpNotificationDonnee::AjouterAutorisations(TParametresHttpSessionMrv& ASession,
                                                             TypeHttpNotificationDonnes AGenre,
                                                             uint32_t AUtilisateur,
                                                             boost::json::object& ACible) const {
  if (AGenre != THND_AutorisationProfesseur && AGenre != THND_AutorisationPersonnel) return false;
  if (ASession.DonneeEnvoyee(AGenre)) return false;
  boost::json::object autorisations;
  if (AGenre == THND_AutorisationProfesseur)
    AutorisationsProfesseur(AUtilisateur, autorisations);
  else
    AutorisationsPersonnel(AUtilisateur, autorisations);
  // Replaces a member of that name if the target already has one.
  ACible["autorisations"] = std::move(autorisations);
  // Marked last, so an exception while the rights are read leaves the kind unsent and a later
  // request can try again.
  ASession.MarquerDonneeEnvoyee(AGenre);
  return true;
}

// The result tells whether the signature holds at least one list, not whether this call added one.
// If the groups were already sent in this session, asking for them again gives true when the
// signature already carries the classes, and false when it is still bare.
bool TUtilitaireHttpNotificationDonnee::AjouterListesDonnees(
    TParametresHttpConsultation& AParametres, TypeHttpNotificationDonnes AGenre) const {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  boost::json::object& signature = AParametres.FJSONSignatureReponse;
  // Creates the container only when a list is about to be stored, so a reply without lists gets no
  // empty "listeDonnees". A value of another type under that name is replaced by an object.
  const auto listes = [&signature]() -> boost::json::object& {
    if (!signature.contains("listeDonnees") || !signature["listeDonnees"].is_object())
      signature["listeDonnees"] = boost::json::object();
    return signature["listeDonnees"].as_object();
  };
  // Looks with if_contains because operator[] would create the member that is being tested for.
  const auto aUneListe = [&signature] {
    const boost::json::value* donnees = signature.if_contains("listeDonnees");
    return donnees && donnees->is_object() && !donnees->as_object().empty();
  };
  // The kinds that the switch below can build. A new kind needs both an entry here and a case
  // there: with the entry alone, an empty list would be sent and the kind marked as done.
  const bool construite = AGenre == THND_ListeDocJointEtablissement ||
                          AGenre == THND_ListeClasseNiveau || AGenre == THND_ListeGroupe ||
                          AGenre == THND_ListeProfesseur;
  if (!construite || session.DonneeEnvoyee(AGenre)) return aUneListe();
  boost::json::array liste;
  // Articles that the writer could not produce are dropped, so a list may be shorter than its
  // table.
  const auto ajouter = [&liste](std::optional<boost::json::object> AObjet) {
    if (AObjet) liste.push_back(std::move(*AObjet));
  };
  switch (AGenre) {
    case THND_ListeDocJointEtablissement:
      // When the table is absent from the base the list stays empty, but it is still stored and
      // marked like a full one. The other three cases behave in the same way.
      if (auto* documents = TableDeBaseSiPresente<TXiDocJointEtablissement>(FBaseXi)) {
        const TXmlUtilitaireXiDocJointEtablissement utilitaire(*documents, FXmlDonnee);
        for (uint32_t numero : documents->ListeNumeros()) {
          const TypeLienExterne& lien = documents->Donnees(numero).LienExterne;
          // Documents whose nature is not 1 are left out, so the list can be empty even though the
          // table has rows.
          if (static_cast<int>(lien.NatureDocument) == 1)
            ajouter(utilitaire.ArticleToJSON(numero, {}, static_cast<int64_t>(lien.NatureDocument),
                                             -1, true));
        }
      }
      break;
    case THND_ListeClasseNiveau:
      if (auto* classes = TableDeBaseSiPresente<TXiClasse>(FBaseXi))
        for (uint32_t numero : classes->ListeNumeros()) {
          std::optional<boost::json::object> classe =
              FXmlDonnee.ArticleToJSON(numero, TypeHttpRessource::HttpRessource_Classe);
          // Tested here and not left to ajouter, because the level is about to be written inside
          // the object.
          if (!classe) continue;
          // A class whose level gives no article is still listed, just without a "niveau" member.
          if (std::optional<boost::json::object> niveau = FXmlDonnee.ArticleToJSON(
                  classes->Donnees(numero).NumeroNiveau, TypeHttpRessource::HttpRessource_Niveau))
            (*classe)["niveau"] = std::move(*niveau);
          ajouter(std::move(classe));
        }
      break;
    case THND_ListeGroupe:
      if (auto* groupes = TableDeBaseSiPresente<TXiGroupe>(FBaseXi))
        for (uint32_t numero : groupes->ListeNumeros())
          ajouter(FXmlDonnee.ArticleToJSON(numero, TypeHttpRessource::HttpRessource_Groupe));
      break;
    case THND_ListeProfesseur:
      if (auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBaseXi))
        for (uint32_t numero : professeurs->ListeNumeros())
          ajouter(FXmlDonnee.ArticleToJSON(numero, TypeHttpRessource::HttpRessource_Enseignant));
      break;
    default:
      break;
  }
  // The key is the number of the kind in decimal, so a kind worth 7 would be stored under "7". The
  // move leaves the local list unusable, which is why it comes after the switch.
  listes()[std::to_string(static_cast<int>(AGenre))] = std::move(liste);
  session.MarquerDonneeEnvoyee(AGenre);
  return aUneListe();
}

// The table is looked up by its class and may be missing; a missing table and one without rows
// give the same answer. The user plays no part, so teachers and staff of a base get the same
// value.
bool TUtilitaireHttpNotificationDonnee::AvecSaisieCours() const {
  const auto* cours = dynamic_cast<TXiCours*>(FBaseXi.GetTableFromType(TXiCours::ClasseStatique()));
  return cours && cours->NombreArticles() > 0;
}

// Collects two groups: flat rights from the authorisation queries, and a "cours" object from the
// rights helper. If the base offers no such queries, the flat rights and the absence dates are
// left out, but "cours" is still written.
void TUtilitaireHttpNotificationDonnee::AutorisationsProfesseur(
    uint32_t AProfesseur, boost::json::object& AAutorisations) const {
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  if (droits) {
    // Read once, so the queries that depend on the application answer for the same one throughout
    // this list.
    const uint8_t application = GenreApplicationCourant();
    const auto ecrire = [&AAutorisations](const char* ANom, bool AValeur) {
      DroitNotificationSiVrai(AAutorisations, ANom, AValeur);
    };
    // Two rights are the absence of a limit of the profile: none without a profile.
    const bool profil =
        droits->BlocProf(AProfesseur, TypeLectureDroitProf::W, application) != nullptr;
    ecrire("AssistantSaisieAppreciations", droits->ProfAccesAssistantSaisie(AProfesseur));
    ecrire("ConsulterIdentiteEleve", droits->ProfAccesFicheEleve(AProfesseur));
    ecrire("ConsulterFichesResponsables",
           droits->ProfAccesFicheResponsables(AProfesseur, application));
    ecrire("ConsulterPhotosEleves", droits->ProfAccesPhotoEleve(AProfesseur, application));
    ecrire("AvecSaisieAppelEtVS", droits->ProfAfficherSaisieAppelEtVS(AProfesseur, application));
    ecrire("AvecSaisieAppel", droits->ProfAvecSaisieAppel(AProfesseur, application));
    ecrire("AvecSaisieCours", AvecSaisieCours());
    ecrire("AvecSaisieAbsenceOuverte", droits->ProfSaisieAbsenceOuverte(AProfesseur));
    // The limit is turned round here: a teacher with a profile may enter outside his courses
    // unless the profile restricts him to them. Without the test on profil, a query that answers
    // false for lack of a profile would grant the right.
    ecrire("AvecSaisieHorsCours", profil && !droits->ProfLimiterSaisieSurSesCours(AProfesseur));
    ecrire("AvecSaisieSurGrille", profil && !droits->ProfSaisieSimplifieeAncienAppel(AProfesseur));
    ecrire("AvecSaisieAbsence", droits->ProfSaisieAppelAbsence(AProfesseur, application));
    ecrire("AvecSaisieRetard", droits->ProfSaisieAppelRetard(AProfesseur, application));
    ecrire("AvecSaisiePassageInfirmerie",
           droits->ProfSaisiePassageInfirmerie(AProfesseur, application));
    ecrire("AvecSaisieExclusion", droits->ProfSaisieExclusion(AProfesseur, application));
    ecrire("AvecSaisiePunition", droits->ProfSaisieAutrePunition(AProfesseur, application));
    ecrire("AvecSaisieObservation", droits->ProfSaisieObservation(AProfesseur, application));
    ecrire("AvecConsultationDefautCarnet", droits->ProfAccesDefautCDC(AProfesseur, application));
    ecrire("AvecSaisieDefautCarnet", droits->ProfSaisieDefautCDC(AProfesseur, application));
    ecrire("AvecSaisieObservationsParents",
           droits->ProfSaisieObservationAuxParents(AProfesseur, application));
    ecrire("AvecAccesAuxEvenementsAutresCours",
           droits->ProfAccederAuxEvenementsAutresCours(AProfesseur, application));
    ecrire("AvecGestionGroupesGAEV", droits->ProfGestionGAEVAutorisee(AProfesseur, application));
    // Unlike the rights around it, this always writes its two members, even when there is no day
    // to offer.
    AjouterDatesSaisieAbsence(AAutorisations, AProfesseur, TypeModeDatesSaisieAbsence::Professeur);
    ecrire("AvecPublicationPunitions", droits->ProfPublierPunitions(AProfesseur, application));
    ecrire("AvecSaisieItems", droits->ProfValiderItems(AProfesseur));
    ecrire("AvecValidationCompetences", droits->ProfValiderCompetences(AProfesseur));
    ecrire("AvecSaisieAgenda", droits->ProfSaisieAgenda(AProfesseur, application));
    ecrire("CreerDossiersVS", droits->ProfCreerDossierVieScolaire(AProfesseur, application));
    ecrire("ModifierDossiersVS", droits->ProfModifierDossierVieScolaire(AProfesseur, application));
    ecrire("SaisieMotifsDossiersVS",
           droits->ProfCreerMotifDossierVieScolaire(AProfesseur, application));
    ecrire("PublierDossiersVS",
           droits->ProfSaisiePublicationDossierVieScolaire(AProfesseur, application));
    ecrire("avecSaisieAppreciationsGenerales",
           droits->ProfSaisieAppGenerale(AProfesseur, application));
  }
  boost::json::object cours;
  DroitNotificationSiVrai(cours, "avecRechercheCreneauxLibres",
                          FDroits.PeutRechercherCreneauLibre(AProfesseur));
  DroitNotificationSiVrai(cours, "avecReservationCreneauxLibres",
                          FDroits.PeutReserverCreneau(AProfesseur));
  DroitNotificationSiVrai(cours, "modifierProfesseurs",
                          FDroits.PeutAjouterProfMesCours(AProfesseur));
  DroitNotificationSiVrai(cours, "modifierSalles", FDroits.PeutModifierSalleMesCours(AProfesseur));
  DroitNotificationSiVrai(cours, "modifierMemo", FDroits.PeutModifierMemoMesCours(AProfesseur));
  DroitNotificationSiVrai(cours, "deplacerCours", FDroits.PeutDeplacerMesCours(AProfesseur));
  DroitNotificationSiVrai(cours, "modificationNonLimiteAuxSemaine",
                          FDroits.EstModificationNonLimiteeAuxSemaines(AProfesseur));
  // Written even when it is 0, because it is a number and not a right; the reader finds it beside
  // flags that may be absent.
  cours["nbSemainesModifiables"] = FDroits.NombreSemainesApresModif(AProfesseur);
  AAutorisations["cours"] = std::move(cours);
}

// Mixes rights granted to all staff without asking, rights read from the profile, and one setting
// of the base. A missing queries object refuses the profile rights, except for the grid: that one
// is the denial of a restriction, so it is granted when nothing can state the restriction.
void TUtilitaireHttpNotificationDonnee::AutorisationsPersonnel(
    uint32_t APersonnel, boost::json::object& AAutorisations) const {
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  const uint8_t application = GenreApplicationCourant();
  const auto ecrire = [&AAutorisations](const char* ANom, bool AValeur) {
    DroitNotificationSiVrai(AAutorisations, ANom, AValeur);
  };
  ecrire("ConsulterPhotosEleves",
         droits && droits->PersConsulterTrombinoscope(APersonnel, application));
  ecrire("AvecSaisieAppelEtVS", true);
  ecrire("AvecSaisieAppel", true);
  // For staff this is a setting of the whole base and not of the person, whereas the teacher's
  // version asks his profile. Without the settings object the right is refused.
  const auto* absences = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(FBaseXi);
  ecrire("AvecSaisieAbsenceOuverte", absences && absences->GetSaisieAbsOuverteAutorisee());
  ecrire("AvecSaisieHorsCours", true);
  // The simplified entry of the call sheet forbids the grid.
  ecrire("AvecSaisieSurGrille", !(droits && droits->PersSaisieSimplifiee_AncienAppel(APersonnel)));
  ecrire("AvecSaisieExclusion", true);
  ecrire("AvecSaisiePassageInfirmerie", true);
  // Assigned directly because ecrire would drop a false value: here the refusal has to be visible
  // in the reply.
  AAutorisations["AvecSaisiePunition"] = false;
  ecrire("AvecSaisieCours", AvecSaisieCours());
  ecrire("AvecSaisieDefautCarnet",
         droits && droits->PersAutoriserSaisie_DefautCarnet(APersonnel, application));
  ecrire("AvecSaisieObservationsParents",
         droits && droits->PersAutoriserSaisie_ObservationsParents(APersonnel, application));
  // The mode matters: with Personnel, no number of days is read from a profile.
  AjouterDatesSaisieAbsence(AAutorisations, APersonnel, TypeModeDatesSaisieAbsence::Personnel);
  ecrire("AvecSaisieAgenda", droits && droits->PersAutoriserSaisieAgendas(APersonnel));
}

void TUtilitaireHttpNotificationDonnee::AjouterDatesSaisieAbsence(
    boost::json::object& AObjet, uint32_t AUtilisateur, TypeModeDatesSaisieAbsence AMode) const {
  // Stays 0 for staff, and also for a teacher when the base has no authorisation queries.
  // JoursSaisieAppel receives the author's kind as well, so it can tell the two apart.
  uint32_t nombre = 0;
  if (AMode == TypeModeDatesSaisieAbsence::Professeur) {
    auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
    nombre = droits ? droits->ProfSaisieNbJoursAvant(AUtilisateur, GenreApplicationCourant()) : 0;
  }
  // The present moment comes from the clock of the sessions and not from the system, so the days
  // agree with the rest of the session under a clock that has been set.
  const TJoursSaisieAppel jours = JoursSaisieAppel(FBaseXi, FDivers.Horloge().Maintenant(),
                                                   AMode == TypeModeDatesSaisieAbsence::Professeur
                                                       ? TypeAuteurSaisieAppel::Professeur
                                                       : TypeAuteurSaisieAppel::Personnel,
                                                   nombre);
  boost::json::array dates;
  // The days keep the order in which they were computed; nothing is sorted or filtered here.
  for (const TDateTime jour : jours.Jours)
    dates.push_back(TJSONUtilitaire::CreerDateTime(false, jour));
  AObjet["DateSaisieAbsence"] = std::move(dates);
  // Tells separately whether the current day is active, so the reader need not deduce it from the
  // dates.
  AObjet["DateSaisieAbsenceCouranteActive"] = jours.JourCourantActif;
}

void EnregistrerAutorisationsMiseEnPlaceEspace() {
  TMiseEnPlaceEspace::EnregistrerFabriqueAutorisations(
      [](TBaseXi& ABase, TXmlDonnee& AXmlDonnee,
         const THorlogeSessions& AHorloge) -> std::unique_ptr<IAutorisationsMiseEnPlaceEspace> {
        // The set-up works with the general base type while these helpers need a TBaseXiMrv.
        // Another base gives a null pointer, and no writer is built for it.
        auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
        if (!base) return nullptr;
        return std::make_unique<TAutorisationsMiseEnPlaceEspaceHttp>(*base, AXmlDonnee, AHorloge);
      });
}

}  // namespace calvane
