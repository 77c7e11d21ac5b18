/*
 * Routes the calls of a school session by their name and by how far the user has got: identified,
 * then authenticated, then free to use the registry's consultations and entries. The session state
 * sits in one TParametresHttpSessionMrv object, owned through the base class and reached here
 * through the FParametresMrv reference. The registry is looked up again for each call and may be
 * absent, in which case the base class answers. Results go back through TParametresAppelFonction:
 * an access event for the journals, an error code, and a flag that ends the session.
 */
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

#include <boost/json.hpp>

#include "http/commun/CustomJournal.h"
#include "http/outils/Chronometre.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using E = TypeHttpErreurRequete;
using TEvenement = TypeEvenementAccesSurSite;
using TGenre = TypeGenreEspace;

TRef<TParametresHttpSession> CreerParametres(uint32_t ANumeroSession, TGenre AGenreEspace,
                                             TypeEtatModeExclusifHttp AEtat, std::string AChallenge,
                                             std::string ACleAES, TRef<ICryptageXml> ACryptageXml,
                                             std::unique_ptr<TPolling> APolling,
                                             IGestionnaireRequetesHttp* AGestionnaire,
                                             const THorlogeSessions& AHorloge) {
  // The cast gives null both for an absent registry and for one that is not a school registry; the
  // parameters are then created without an event manager.
  auto* registre = dynamic_cast<IGestionnaireRequetesHttpMrv*>(AGestionnaire);
  // The object must be a TParametresHttpSessionMrv: the constructor below casts the base's
  // parameters to that type without a check.
  return Creer<TParametresHttpSessionMrv>(ANumeroSession, AGenreEspace,
                                          registre ? registre->GestionnaireEvenements() : nullptr,
                                          AEtat, std::move(AChallenge), std::move(ACleAES),
                                          std::move(ACryptageXml), std::move(APolling), AHorloge);
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new space. A value outside the listed ones gives an empty string rather than null, which lets
// GetNomEspaceTrace build a std::string from it.
const char* NomGenreEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case TGenre::Espace_Professeur:
      return "Espace_Professeur";
    case TGenre::Espace_Parent:
      return "Espace_Parent";
    case TGenre::Espace_Eleve:
      return "Espace_Eleve";
    case TGenre::Espace_Entreprise:
      return "Espace_Entreprise";
    case TGenre::Espace_Academie:
      return "Espace_Academie";
    case TGenre::Espace_Etablissement:
      return "Espace_Etablissement";
    case TGenre::Mobile_Eleve:
      return "Mobile_Eleve";
    case TGenre::Mobile_Parent:
      return "Mobile_Parent";
    case TGenre::Mobile_Professeur:
      return "Mobile_Professeur";
    case TGenre::Mobile_Commun:
      return "Mobile_Commun";
    case TGenre::Espace_Commun:
      return "Espace_Commun";
    case TGenre::Administration_Inutilise:
      return "Administration_Inutilise";
    case TGenre::Administration_Serveur_Inutilise:
      return "Administration_Serveur_Inutilise";
    case TGenre::Administration_ServeurHttp_Inutilise:
      return "Administration_ServeurHttp_Inutilise";
  }
  return "";
}

// AGestionnaireRequetes is copied into the base, not moved, because the same argument list also
// calls get() on it and the order in which arguments are evaluated is not fixed. FParametresMrv is
// bound once the base exists and refers to the object the base owns, so it stays valid as long as
// the session.
TSessionUtilisateurXmlMrv::TSessionUtilisateurXmlMrv(
    uint32_t ANumeroSession, TypeGenreEspace AGenreEspace,
    TypeEtatModeExclusifHttp AEtatModeExclusifHttp, std::string AChallenge, std::string ACleAES,
    TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling,
    TRef<IGestionnaireRequetesHttp> AGestionnaireRequetes, const TCleRsaEspaces* ACleRsa,
    const THorlogeSessions& AHorloge)
    : TSessionUtilisateurXml(
          AGestionnaireRequetes,
          CreerParametres(ANumeroSession, AGenreEspace, AEtatModeExclusifHttp,
                          std::move(AChallenge), std::move(ACleAES), std::move(ACryptageXml),
                          std::move(APolling), AGestionnaireRequetes.get(), AHorloge),
          AGenreEspace, ACleRsa, AHorloge),
      FParametresMrv(static_cast<TParametresHttpSessionMrv&>(Parametres())) {
  // The parameters receive the same raw pointer as the base class. Neither owns the key, which
  // must outlive the session.
  FParametresMrv.FCleRsa = ACleRsa;
}

// The cast is made at each call and not kept, since SetGestionnaireRequetes can replace the
// registry during the session. Callers must handle null.
IGestionnaireRequetesHttpMrv* TSessionUtilisateurXmlMrv::RegistreScolaire() const {
  return dynamic_cast<IGestionnaireRequetesHttpMrv*>(GestionnaireRequetes());
}

// The space is an extra condition on top of the base's. The mobile spaces are not in the list:
// Mobile_Professeur is refused even when the base would accept.
bool TSessionUtilisateurXmlMrv::UploadAutorise() const {
  TGenre genre = GenreEspace();
  return TSessionUtilisateurXml::UploadAutorise() &&
         (genre == TGenre::Espace_Professeur || genre == TGenre::Espace_Entreprise ||
          genre == TGenre::Espace_Etablissement);
}

// Both fields are cleared first, so an early return leaves no row from an earlier search. Without
// a school base, a user number or a user table for the space, the result is false.
bool TSessionUtilisateurXmlMrv::ChercherUtilisateur() {
  FParametresMrv.FNumeroArticleUtilisateur = 0;
  FParametresMrv.FArticleUtilisateurValide = false;
  IGestionnaireRequetesHttpMrv* registre = RegistreScolaire();
  IBaseScolaireEspaces* base = registre ? registre->BaseScolaire() : nullptr;
  TypeTableUtilisateursEspace table{};
  int32_t forme = 0;
  if (!base || FParametresMrv.FNumeroUtilisateur == 0 ||
      !TableUtilisateursDeLEspace(GenreEspace(), table, forme))
    return false;
  // The user's number serves directly as the row number. It stays set even when the base finds the
  // row invalid, so FArticleUtilisateurValide must be read before the row number is relied on.
  FParametresMrv.FNumeroArticleUtilisateur = FParametresMrv.FNumeroUtilisateur;
  FParametresMrv.FArticleUtilisateurValide =
      base->ArticleValide(table, FParametresMrv.FNumeroUtilisateur);
  return FParametresMrv.FArticleUtilisateurValide;
}

// With a label of "Description" and user number 42 the text is "Description (42)". A number of 0
// means that no user is known yet.
std::string TSessionUtilisateurXmlMrv::InfoUtilisateur() const {
  IGestionnaireRequetesHttpMrv* registre = RegistreScolaire();
  IBaseScolaireEspaces* base = registre ? registre->BaseScolaire() : nullptr;
  if (!base || FParametresMrv.FNumeroUtilisateur == 0) return {};
  return FParametresMrv.GetLibelleUtilisateur(base) + " (" +
         std::to_string(FParametresMrv.FNumeroUtilisateur) + ")";
}

// The name comes from the school base, unlike GetNomEspaceTrace, which uses the enumerator's name
// and needs no base.
std::string TSessionUtilisateurXmlMrv::RenvoyerNomEspace() const {
  IGestionnaireRequetesHttpMrv* registre = RegistreScolaire();
  IBaseScolaireEspaces* base = registre ? registre->BaseScolaire() : nullptr;
  return base ? base->NomEspace(GenreEspace()) : std::string();
}

bool TSessionUtilisateurXmlMrv::TraiterPremiereRequete(IConnexionHttp& AConnexionHttp,
                                                       TParametresAppelFonction&,
                                                       const boost::json::object& ADonnees,
                                                       boost::json::object& AReponse,
                                                       boost::json::object& ANonSec) {
  // A refusal by the registry ends the session before any RSA work is done.
  if (!GestionnaireRequetes()->TraiterPremiereRequete(*this, AConnexionHttp, ADonnees, AReponse,
                                                      ANonSec))
    return false;
  // The vector is read before TSessionXML enciphers the reply to this same call. Espace_Commun
  // does not read one.
  if (GenreEspace() != TGenre::Espace_Commun) {
    TChronometre chronometre;
    chronometre.Start();
    DechiffrerVecteur(ADonnees);
    chronometre.Stop();
    TCustomJournal::TracerDansJournal("Performance",
                                      "Déchiffrement RSA - " + chronometre.TraceDebug());
  }
  return true;
}

// With a registry the result is true on every path, even for a refused or unknown name: the
// outcome is carried by the event, the error code and SessionExpiree, not by the return value.
bool TSessionUtilisateurXmlMrv::TraiterRequete(IConnexionHttp& AConnexionHttp,
                                               TParametresAppelFonction& AParametres,
                                               const boost::json::object& ADonnees,
                                               boost::json::object& AReponse,
                                               boost::json::object& ANonSec) {
  IGestionnaireRequetesHttpMrv* registre = RegistreScolaire();
  if (!registre)
    return TSessionUtilisateurXml::TraiterRequete(AConnexionHttp, AParametres, ADonnees, AReponse,
                                                  ANonSec);
  AParametres.SessionExpiree = false;
  // A default boost::json::value is null: these calls bring no files. Being static, it outlives
  // each consultation built on it.
  static const boost::json::value sansFichiers;
  TParametresConsultationHttp consultation{FParametresMrv, AConnexionHttp, AReponse,       ANonSec,
                                           sansFichiers,   ADonnees,       AParametres.Nom};
  TParametresHttpSessionMrv& session = FParametresMrv;
  const std::string& nom = AParametres.Nom;
  if (nom == "RecupererInfosConnexion" && !session.FAuthentifie) {
    // The consultation runs first because the tests after it read the state it may have changed.
    // For example, state 3 with the refusal flag set gives the invalid code event, while state 3
    // without it gives the general recovery event.
    registre->ExecuterConsultation(consultation);
    if (session.FEtatRecuperationMotDePasse == 3 && session.FRecuperationMotDePasseRefusee)
      AParametres.EvenementAcces = TEvenement::E_A_RecuperationMotDePasseCodeInvalide;
    else if (session.FEtatRecuperationMotDePasse == 1 &&
             session.FAdresseRecuperationMotDePasse.empty())
      AParametres.EvenementAcces = TEvenement::E_A_RecuperationMotDePasseMailInvalide;
    else
      AParametres.EvenementAcces = TEvenement::E_A_RecuperationMotDePasse;
  } else if (nom == "Identification" && !session.FAuthentifie) {
    // The result overwrites FIdentifie each time, so a refused attempt also cancels an earlier
    // accepted one, and Authentification is then no longer reachable until a new identification
    // succeeds.
    session.FIdentifie = registre->Identification(consultation, AParametres.IdentifiantCAS);
    if (session.FIdentifie) {
      AParametres.EvenementAcces = TEvenement::E_A_IdentificationAccepte;
    } else {
      AParametres.EvenementAcces = TEvenement::E_A_IdentificationRefuse;
      // SessionExpiree stays false here, so a refused identification reports an error without
      // asking for the session to be dropped.
      AParametres.CodeErreur = E::HttpErreurRequete_Identification;
    }
  } else if (nom == "Authentification" && session.FIdentifie) {
    session.SetAuthentifie(registre->Authentification(consultation));
    if (session.FAuthentifie) {
      // This follows the acceptance, so the registry is told of the user and space only once the
      // session is authenticated.
      registre->Authentification_PourServeur(session.FNumeroUtilisateur, GenreEspace());
      AParametres.EvenementAcces = TEvenement::E_A_AuthentificationAccepte;
    } else {
      AParametres.EvenementAcces = TEvenement::E_A_AuthentificationRefuse;
      AParametres.CodeErreur = E::HttpErreurRequete_Authentification;
    }
  } else if (session.FAuthentifie) {
    TraiterRequeteAuthentifiee(*registre, consultation, AParametres);
  } else {
    // This is reached by a call made too early, such as a consultation before identification or
    // Authentification without an accepted identification. The reply also carries "Acces" set to
    // 1.
    AParametres.CodeErreur = E::HttpErreurRequete_Identification;
    TJSONUtilitaire::SetObjet(&JSONReponseAppel(AReponse), "Acces", "", 1);
  }
  return true;
}

// The order of the tests matters. The two transfer calls come before the test of
// FTransfertAnnonce, otherwise the confirmation would be refused by the very state it has to end.
void TSessionUtilisateurXmlMrv::TraiterRequeteAuthentifiee(
    IGestionnaireRequetesHttpMrv& ARegistre, TParametresConsultationHttp& AConsultation,
    TParametresAppelFonction& AParametres) {
  TParametresHttpSessionMrv& session = FParametresMrv;
  const std::string& nom = AParametres.Nom;
  // This is the assumed outcome; the refusing branches below replace it.
  AParametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveAutorise;
  if (nom == "AnnonceTransfertDeFichier") {
    ARegistre.ExecuterConsultation(AConsultation);
    // The flag is raised only if the request left an identifier, so an announcement that produced
    // none does not block the calls that follow.
    if (!session.FIdentifiantTransfertAnnonce.empty()) session.FTransfertAnnonce = true;
  } else if (nom == "ConfirmationTransfertDeFichier") {
    ARegistre.ExecuterConsultation(AConsultation);
    // The state is cleared after the consultation, which can therefore still read the announced
    // identifier.
    session.FTransfertAnnonce = false;
    session.FIdentifiantTransfertAnnonce.clear();
  } else if (session.FTransfertAnnonce) {
    // Nothing else runs between the announcement of a file and its confirmation.
    AParametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveRefuse;
  } else if (nom == "Navigation") {
    // The count starts at 1, so two Navigation calls give 3. It rises even when the registry has
    // no entry request of that name.
    ++FNombreChangementOnglet;
    if (ARegistre.EstRequeteSaisie(nom)) ARegistre.LancerSaisie(AConsultation, "");
  } else if (ARegistre.EstRequeteConsultation(nom)) {
    // Consultations are tested before entries, so a name known as both runs as a consultation.
    ARegistre.ExecuterConsultation(AConsultation);
  } else if (ARegistre.EstRequeteSaisie(nom)) {
    ARegistre.LancerSaisie(AConsultation, AParametres.IdSaisie);
  } else {
    // An unknown name ends the session, whereas a call refused during a transfer only records the
    // refusal and leaves the session open.
    AParametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveRefuse;
    AParametres.CodeErreur = E::HttpErreurRequete_PageExpiree_1;
    AParametres.SessionExpiree = true;
  }
}

}  // namespace calvane
