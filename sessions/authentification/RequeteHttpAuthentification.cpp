#include "sessions/authentification/RequeteHttpAuthentification.h"

#include <boost/json.hpp>

#include "foundation/base/BaseXi.h"
#include "http/journaux/CustomJournal.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

std::string TRequeteHttpAuthentification::CleDuChallenge(TParametresHttpSessionMrv& ASession) {
  std::string cle;
  if (ASession.FModeJetonDirect) {
    if (FContexte.Jetons.EstJetonValide(ASession.FNumeroUtilisateur))
      cle = FContexte.Jetons.GetJetonAuthentification(ASession.FNumeroUtilisateur);
  } else if (ASession.FCleJeton.empty()) {
    CleDeLAuthentifiant(FContexte.Base, ASession.FNumeroAuthentifiant, cle);
  }
  // The portals' one-time tokens are not kept by this server yet: no key for them.
  return cle;
}

void TRequeteHttpAuthentification::AjouterCle(boost::json::object& AReponse,
                                              TParametresHttpSessionMrv& ASession) {
  std::string cle = ASession.FCleJeton;
  if (cle.empty()) CleDeLAuthentifiant(FContexte.Base, ASession.FNumeroAuthentifiant, cle);
  TJSONUtilitaire::SetString(
      &AReponse, "Cle",
      TCryptageHttp::EncrypterDonnees(ASession.FCleAES, cle, ASession.FVecteurInitialisationAES,
                                      false, TypeModeEncodageHttp::AES, false));
}

std::string TRequeteHttpAuthentification::LoginCASLie(TParametresHttpSessionMrv& ASession) {
  if (ASession.FLoginCAS.empty()) return {};
  auto& liaison = ASession.FLiaisonDoubleAuthentification;
  const bool valide = !liaison.Jeton.empty() && liaison.Jeton == ASession.FLoginCAS &&
                      !liaison.IdentifiantCAS.empty() && !liaison.Utilisee &&
                      FContexte.Horloge.Maintenant() < liaison.Expiration;
  if (!valide) {
    TCustomJournal::TracerDansJournal(
        "Application", "Double authentification ignorée : identifiant CAS non lié à la session " +
                           std::to_string(ASession.FNumeroSession));
    return {};
  }
  liaison.Utilisee = true;
  return liaison.IdentifiantCAS;
}

bool TRequeteHttpAuthentification::Authentifier(TParametresConsultationHttp& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.Session;
  const std::string cle = CleDuChallenge(session);
  std::string reponse;
  if (!cle.empty()) {
    std::string challenge;
    TJSONUtilitaire::GetString(&AParametres.Donnees, "Challenge", -1, challenge);
    reponse = TCryptageHttp::DecrypterDonnees(challenge, cle, session.FVecteurInitialisationAES,
                                              false, TypeModeEncodageHttp::AES, false);
  }
  if (reponse.empty() || reponse != session.FChallenge) {
    TJSONUtilitaire::SetObjet(&AParametres.Reponse, "Acces", "", AccesRefuse_MauvaiseReponse);
    return false;
  }

  if (session.FModeJetonDirect) {
    const uint32_t jeton = session.FNumeroUtilisateur;
    session.FCleJeton = FContexte.Jetons.GetJetonAuthentification(jeton);
    session.FNumeroJeton = jeton;
    session.FNumeroUtilisateur = FContexte.Jetons.NumeroUtilisateurDuJeton(jeton);
    FContexte.Jetons.ConsommerJetonEspace(session.FCleJeton);
  }

  session.FOngletsAutorises = FContexte.Requetes.OngletsPublies(session.FGenreEspace);
  const bool admis = session.FNumeroUtilisateur != 0 && FMiseEnPlace.MettreEnPlace(AParametres);
  if (admis) {
    if (session.FOngletsAutorises.Contient(NumeroOnglet(TypeGenreOngletInternet::Onglet_Compte)) ||
        session.FOngletsAutorises.Contient(
            NumeroOnglet(TypeGenreOngletInternet::Onglet_CompteEleve))) {
      boost::json::object regles;
      regles["min"] = FContexte.Requetes.TailleMinMotDePasse();
      regles["max"] = 32;
      regles["regles"] = FContexte.Requetes.OptionsGenerationMotDePasse();
      AParametres.Reponse["reglesSaisieMDP"] = std::move(regles);
    }
    if (!session.FPageInitiale.empty())
      if (auto page = TJSONUtilitaire::Parse(session.FPageInitiale))
        AParametres.Reponse["Page"] = std::move(*page);
    AjouterCle(AParametres.Reponse, session);
    const std::string loginCAS = LoginCASLie(session);
    if (!loginCAS.empty() && FContexte.Dialogue)
      FContexte.Dialogue->ModifierLoginCAS(session.FNumeroUtilisateur, session.FGenreEspace,
                                           loginCAS);
  }
  if (session.FAutoriserNathan)
    TJSONUtilitaire::SetBoolean(&AParametres.Reponse, "autorisationIManuel", true);
  session.FIdentUtilisateur =
      IdentDeLUtilisateur(FContexte.Base, session.FGenreEspace, session.FNumeroUtilisateur);
  return admis;
}

}  // namespace calvane
