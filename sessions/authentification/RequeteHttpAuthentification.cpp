#include "sessions/authentification/RequeteHttpAuthentification.h"

#include <boost/json.hpp>

#include "foundation/base/BaseXi.h"
#include "http/commun/CustomJournal.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

std::string TRequeteHttpAuthentification::CleDuChallenge(TParametresHttpSessionMrv& ASession) {
  std::string cle;
  if (ASession.FModeJetonDirect) {
    if (FContexte.Jetons.EstJetonValide(ASession.FNumeroUtilisateur))
      cle = FContexte.Jetons.GetJetonAuthentification(ASession.FNumeroUtilisateur);
  } else if (ASession.FNumeroConnexionENT != 0) {
    // A portal's token serves one attempt only, whatever the answer.
    const uint32_t jeton = ASession.FNumeroConnexionENT;
    if (TMrvHttpEnt* jetons = FContexte.JetonsENT) {
      if (jetons->EstUnNumeroArticleJetonValide(jeton) &&
          jetons->LeJetonEstDeLEspace(jeton, ASession.FGenreEspace) &&
          jetons->AccederNumeroArticleUtilisateurParNumeroArticleJeton(jeton) ==
              ASession.FNumeroUtilisateur) {
        cle = jetons->AccederJetonParNumeroArticleJeton(jeton);
        FMarquageXiti = jetons->AccederMarquageXitiParNumeroArticleJeton(jeton);
      }
      jetons->DetruireLeJetonDeNumeroArticle(jeton);
    }
  } else if (ASession.FCleJeton.empty()) {
    CleDeLAuthentifiant(FContexte.Base, ASession.FNumeroAuthentifiant, cle);
  }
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

void TRequeteHttpAuthentification::LierDoubleAuthentification(
    IMrvGestionJetonConnexionUtilisateur& AJetons, TParametresHttpSessionMrv& ASession,
    const std::string& AValeur) {
  ASession.FLoginCAS = AValeur;
  auto& liaison = ASession.FLiaisonDoubleAuthentification;
  liaison = {};
  TDateTime expiration = 0;
  if (!AJetons.PrendreIdentifiantCasEnAttente(AValeur, expiration)) return;
  liaison.Jeton = AValeur;
  liaison.IdentifiantCAS = AValeur;
  liaison.Expiration = expiration;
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
  FMarquageXiti = {};
  const std::string cle = CleDuChallenge(session);
  std::string reponse;
  if (!cle.empty()) {
    std::string challenge;
    TJSONUtilitaire::GetString(&AParametres.ParametresAppel(), "Challenge", -1, challenge);
    reponse = TCryptageHttp::DecrypterDonnees(challenge, cle, session.FVecteurInitialisationAES,
                                              false, TypeModeEncodageHttp::AES, false);
  }
  if (reponse.empty() || reponse != session.FChallenge) {
    TJSONUtilitaire::SetObjet(&AParametres.ReponseAppel(), "Acces", "",
                              AccesRefuse_MauvaiseReponse);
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
      AParametres.ReponseAppel()["reglesSaisieMDP"] = std::move(regles);
    }
    if (!session.FPageInitiale.empty())
      if (auto page = TJSONUtilitaire::Parse(session.FPageInitiale))
        AParametres.ReponseAppel()["Page"] = std::move(*page);
    AjouterCle(AParametres.ReponseAppel(), session);
    if (session.FGenreEspace == TypeGenreEspace::Espace_Etablissement &&
        TMrvHttpEnt::LesParametresXitiSontRenseignes(FMarquageXiti)) {
      boost::json::object marquage;
      marquage["ID_COLLECTIVITE"] = FMarquageXiti.ID_COLLECTIVITE;
      marquage["ID_PROJET"] = FMarquageXiti.ID_PROJET;
      marquage["ID_ETAB"] = FMarquageXiti.ID_ETAB;
      marquage["ID_PLATEFORME"] = FMarquageXiti.ID_PLATEFORME;
      marquage["ID_PROFIL"] = FMarquageXiti.ID_PROFIL;
      marquage["ID_PERSO"] = FMarquageXiti.ID_PERSO;
      AParametres.ReponseAppel()["ParametresMarquageXiti"] = std::move(marquage);
    }
    const std::string loginCAS = LoginCASLie(session);
    if (!loginCAS.empty() && FContexte.Dialogue)
      FContexte.Dialogue->ModifierLoginCAS(session.FNumeroUtilisateur, session.FGenreEspace,
                                           loginCAS);
  }
  if (FContexte.PreparerAccueilENT && session.FNumeroUtilisateur != 0)
    FContexte.PreparerAccueilENT(session.FGenreEspace, session.FNumeroUtilisateur);
  if (session.FAutoriserNathan)
    TJSONUtilitaire::SetBoolean(&AParametres.ReponseAppel(), "autorisationIManuel", true);
  session.FIdentUtilisateur =
      IdentDeLUtilisateur(FContexte.Base, session.FGenreEspace, session.FNumeroUtilisateur);
  return admis;
}

}  // namespace calvane
