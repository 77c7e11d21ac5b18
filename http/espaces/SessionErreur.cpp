#include "http/espaces/SessionErreur.h"

#include <array>
#include <boost/json.hpp>

namespace calvane {

namespace {
using E = TypeHttpErreurRequete;
constexpr const char* KImpossible = "Impossible d'afficher la page";
constexpr const char* KIndisponible = "Le site est momentanément indisponible !";
}  // namespace

std::string TSessionErreur::Titre(TypeHttpErreurRequete AGenreErreur) {
  int code = static_cast<int>(AGenreErreur);
  switch (AGenreErreur) {
    case E::HttpErreurRequete_ModeExclusif:
    case E::HttpErreurRequete_ToutesLesSessionsOccupees:
      return KIndisponible;
    case E::HttpErreurRequete_AccesRefuse:
      return "Accès refusé";
    case E::HttpErreurRequete_AccesProxy:
      return "Vous accédez au site en utilisant un proxy public interdit par le serveur !";
    case E::HttpErreurRequete_BlackList:
      return "Votre adresse IP est provisoirement suspendue !";
    case E::HttpErreurRequete_Identification:
    case E::HttpErreurRequete_Authentification:
      return {};
    default:
      break;
  }
  if (code >= 10 && code <= 19) return "La page a expiré ! (" + std::to_string(code - 9) + ")";
  return KImpossible;
}

std::string TSessionErreur::Message(TypeHttpErreurRequete AGenreErreur) {
  switch (AGenreErreur) {
    case E::HttpErreurRequete_Publication:
    case E::HttpErreurRequete_EspacePublication:
      return "La page que vous recherchez est actuellement indisponible ou inexistante";
    case E::HttpErreurRequete_ModeExclusif:
      return "La base de l'établissement est en cours de maintenance.\r\nVeuillez recharger la "
             "page ultérieurement.";
    case E::HttpErreurRequete_ToutesLesSessionsOccupees:
      return "Toutes les sessions utilisateurs sont occupées";
    default:
      return {};
  }
}

std::string TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete AGenreErreur) {
  boost::json::object erreur;
  erreur["G"] = static_cast<int>(AGenreErreur);
  erreur["Titre"] = Titre(AGenreErreur);
  erreur["Message"] = Message(AGenreErreur);
  boost::json::object reponse;
  reponse["Erreur"] = std::move(erreur);
  return boost::json::serialize(reponse);
}

}  // namespace calvane
