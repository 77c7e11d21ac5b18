#include "sessions/authentification/RequeteHttpIdentification.h"

#include <boost/json.hpp>

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

namespace {

using TGenreIdentification = TypeGenreEspace;

// 16 characters a-z, A-Z, 0-9 that nobody knows: a challenge under them cannot be answered.
std::string CleInconnueIdentification() {
  return TGestionJetonconnexionUtilisateur::TexteAleatoireJeton();
}

}  // namespace

uint8_t GenreConnexionDeLEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case TGenreIdentification::Espace_Parent:
    case TGenreIdentification::Mobile_Parent:
      return GConnex_Resp;
    case TGenreIdentification::Espace_Eleve:
    case TGenreIdentification::Mobile_Eleve:
      return GConnex_Eleves;
    case TGenreIdentification::Espace_Entreprise:
      return GConnex_MaitresStages;
    case TGenreIdentification::Espace_Academie:
      return GConnex_Academie;
    default:
      return GConnex_PersonnelProfs;
  }
}

bool TRequeteHttpIdentification::Identifier(TParametresConsultationHttp& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.Session;
  session.FNumeroJeton = 0;
  session.FCleJeton.clear();
  session.FNumeroUtilisateur = 0;
  session.FNumeroAuthentifiant = 0;
  session.FNumeroConnexionENT = 0;
  session.FIdConnexionENT.clear();
  std::string identifiant;
  TJSONUtilitaire::GetString(&AParametres.ParametresAppel(), "Identifiant", -1, identifiant);
  bool pourENT = false;
  TJSONUtilitaire::GetBoolean(&AParametres.ParametresAppel(), "PourENT", pourENT);

  const TypeGenreEspace espace = session.FGenreEspace;
  bool parLogin = false;
  std::string cle;
  if (session.FModeJetonDirect) {
    uint32_t jeton = 0;
    try {
      jeton = session.FCryptageXml ? session.FCryptageXml->DechiffrerNumero(
                                         identifiant, "TXiJetonconnexionUtilisateur")
                                   : 0;
    } catch (const Exception&) {
      jeton = 0;
    }
    if (jeton != 0 && FContexte.Jetons.EstJetonValide(jeton)) {
      session.FNumeroJeton = jeton;
      session.FNumeroUtilisateur = jeton;
      session.FCleJeton = FContexte.Jetons.GetJetonAuthentification(jeton);
      cle = session.FCleJeton;
    }
  } else if (pourENT) {
    // The decimal row of a portal's one-time token; anything else names no token.
    uint32_t jeton = 0;
    const bool nombre = !identifiant.empty() && identifiant.size() <= 10 &&
                        identifiant.find_first_not_of("0123456789") == std::string::npos;
    if (nombre && std::stoull(identifiant) <= UINT32_MAX)
      jeton = static_cast<uint32_t>(std::stoull(identifiant));
    TMrvHttpEnt* jetons = FContexte.JetonsENT;
    if (jeton != 0 && jetons && jetons->EstUnNumeroArticleJetonValide(jeton) &&
        jetons->LeJetonEstDeLEspace(jeton, espace)) {
      session.FNumeroConnexionENT = jeton;
      session.FNumeroJeton = jeton;
      session.FIdConnexionENT = jetons->GetIdConnexion(jeton);
      session.FCleJeton = jetons->AccederJetonParNumeroArticleJeton(jeton);
      session.FNumeroUtilisateur =
          jetons->AccederNumeroArticleUtilisateurParNumeroArticleJeton(jeton);
      cle = session.FCleJeton;
    }
  } else {
    parLogin = true;
    TypeLoginChiffre login;
    login.Creer(identifiant);
    auto* comptes = dynamic_cast<TXiAuthentifiant*>(
        FContexte.Base.GetTableFromType(TXiAuthentifiant::ClasseStatique()));
    if (comptes) {
      session.FNumeroAuthentifiant = comptes->ChercherAuthentifiant(
          login, GAut_Morvex, static_cast<TypeGenreConnexion>(GenreConnexionDeLEspace(espace)));
      session.FNumeroUtilisateur =
          UtilisateurDeLAuthentifiant(FContexte.Base, espace, session.FNumeroAuthentifiant);
    }
  }

  const bool trouve = session.FNumeroUtilisateur != 0;
  if (trouve) {
    if (parLogin) {
      auto* comptes = dynamic_cast<TXiAuthentifiant*>(
          FContexte.Base.GetTableFromType(TXiAuthentifiant::ClasseStatique()));
      const TypeAuthentifiant& compte = comptes->Donnees(session.FNumeroAuthentifiant);
      TJSONUtilitaire::SetObjet(&AParametres.ReponseAppel(), "Login", "",
                                compte.Login.FModeComparaison);
      TJSONUtilitaire::SetObjet(&AParametres.ReponseAppel(), "MotDePasse", "",
                                compte.MotDePasse.FModeComparaison);
      if (!CleDeLAuthentifiant(FContexte.Base, session.FNumeroAuthentifiant, cle))
        cle = CleInconnueIdentification();
    }
    TJSONUtilitaire::SetString(
        &AParametres.ReponseAppel(), "Challenge",
        TCryptageHttp::EncrypterDonnees(session.FChallenge, cle, session.FVecteurInitialisationAES,
                                        true, TypeModeEncodageHttp::AES, false));
  }
  session.FIdentUtilisateur = 0;
  return trouve;
}

}  // namespace calvane
