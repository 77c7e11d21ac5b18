#include "sessions/scolaire/ParametresHttpConsultation.h"

#include <boost/json.hpp>

#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using TGenreEspaceConsultation = TypeGenreEspace;

bool DechiffrerIdentHttp(TParametresHttpSession& ASession, std::string_view ATexte, uint8_t AGenre,
                         uint32_t& ANumero) {
  if (ATexte.empty() || ATexte.size() > 64) return false;
  if (!ASession.FCryptageXml) return LireNumeroDecimalHttp(ATexte, ANumero);
  try {
    ANumero = ASession.FCryptageXml->DechiffrerNumero(ATexte, NomTableGenreMembreHttp(AGenre));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

bool LireNumeroDecimalHttp(std::string_view ATexte, uint32_t& ANumero) {
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t valeur = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + static_cast<uint64_t>(c - '0');
  }
  if (valeur > UINT32_MAX) return false;
  ANumero = static_cast<uint32_t>(valeur);
  return true;
}

TypeGenreMembreHttp GenreUtilisateurDEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case TGenreEspaceConsultation::Espace_Professeur:
    case TGenreEspaceConsultation::Mobile_Professeur:
      return GenreMembreHttp_Enseignant;
    case TGenreEspaceConsultation::Espace_Parent:
    case TGenreEspaceConsultation::Mobile_Parent:
      return GenreMembreHttp_Responsable;
    case TGenreEspaceConsultation::Espace_Eleve:
    case TGenreEspaceConsultation::Mobile_Eleve:
      return GenreMembreHttp_Eleve;
    case TGenreEspaceConsultation::Espace_Entreprise:
      return GenreMembreHttp_MaitreDeStage;
    case TGenreEspaceConsultation::Espace_Academie:
      return GenreMembreHttp_InspecteurPedagogique;
    case TGenreEspaceConsultation::Espace_Etablissement:
      return GenreMembreHttp_Personnel;
    default:
      return GenreMembreHttp_Aucun;
  }
}

std::string_view NomTableGenreMembreHttp(uint8_t AGenre) {
  switch (AGenre) {
    case GenreMembreHttp_Enseignant:
      return "TXiProfesseur";
    case GenreMembreHttp_Eleve:
      return "TXiEleve";
    case GenreMembreHttp_Responsable:
      return "TXiResponsable";
    case GenreMembreHttp_MaitreDeStage:
      return "TXiMaitreDeStage";
    case GenreMembreHttp_InspecteurPedagogique:
      return "TXiInspecteurPedagogique";
    case GenreMembreHttp_Personnel:
      return "TXiPersonnel";
    default:
      return "";
  }
}

bool LireElementRessourceHttp(TParametresHttpSession& ASession, const boost::json::object* AElement,
                              uint32_t& ANumero, uint8_t& AGenre) {
  ANumero = 0;
  AGenre = 0;
  int64_t genre = 0;
  if (!AElement || !TJSONUtilitaire::GetInteger(AElement, "G", genre) || genre < 0 || genre > 60)
    return false;
  AGenre = static_cast<uint8_t>(genre);
  const boost::json::value* ident = AElement->if_contains("N");
  if (!ident) return false;
  if (ident->is_string())
    return DechiffrerIdentHttp(ASession, ident->get_string(), AGenre, ANumero);
  // A plain number is taken only when the session enciphers nothing.
  if (ident->is_int64() && !ASession.FCryptageXml && ident->get_int64() >= 0 &&
      ident->get_int64() <= UINT32_MAX) {
    ANumero = static_cast<uint32_t>(ident->get_int64());
    return true;
  }
  return false;
}

bool LireElementRessourceHttp(TParametresHttpSession& ASession, const TNoeudXml& ANoeud,
                              uint32_t& ANumero, uint8_t& AGenre) {
  ANumero = 0;
  AGenre = 0;
  if (!ANoeud || !ANoeud.AttributPresent("G") || !ANoeud.AttributPresent("N")) return false;
  uint32_t genre = 0;
  if (!LireNumeroDecimalHttp(ANoeud.Attribut("G"), genre) || genre > 60) return false;
  AGenre = static_cast<uint8_t>(genre);
  return DechiffrerIdentHttp(ASession, ANoeud.Attribut("N"), AGenre, ANumero);
}

TParametresHttpConsultation::TParametresHttpConsultation(
    TParametresHttpSessionMrv& AParametresSession, std::string ANomRequete,
    const boost::json::object& AJSONRacineParametres,
    const boost::json::object* AJSONParametresData, boost::json::object& AJSONReponseChiffre,
    boost::json::object* AJSONReponseNonChiffre, IConnexionHttp* AConnexionHttp,
    const THorlogeSessions& AHorloge)
    : TParametresHttpRequeteCP(AParametresSession, std::move(ANomRequete), AJSONRacineParametres,
                               AJSONParametresData, AJSONReponseChiffre, AJSONReponseNonChiffre,
                               AConnexionHttp, AHorloge),
      FParametresSession(AParametresSession) {}

bool TParametresHttpConsultation::EspaceAvecMembreSignature(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == TGenreEspaceConsultation::Espace_Parent ||
         AGenreEspace == TGenreEspaceConsultation::Espace_Entreprise ||
         AGenreEspace == TGenreEspaceConsultation::Espace_Academie ||
         AGenreEspace == TGenreEspaceConsultation::Mobile_Parent;
}

bool TParametresHttpConsultation::LireMembre() {
  if (EspaceAvecMembreSignature(GenreEspace()))
    return LireElementRessourceHttp(FParametresSession,
                                    TJSONUtilitaire::GetObjet(FJSONParametresSignature, "membre"),
                                    NumeroMembre, GenreMembre);
  NumeroMembre = FParametresSession.FNumeroUtilisateur;
  GenreMembre = GenreUtilisateurDEspace(GenreEspace());
  return true;
}

bool TParametresHttpConsultation::LireOnglet() {
  int64_t onglet = 0;
  if (!TJSONUtilitaire::GetInteger(FJSONParametresSignature, "onglet", onglet) || onglet < 0 ||
      onglet > TParametresHttpSessionMrv::TypeEnsembleOnglets::kMax)
    return false;
  Onglet = static_cast<int32_t>(onglet);
  return true;
}

bool TParametresHttpConsultation::LireMembreEtOnglet() {
  bool membre = LireMembre();
  bool onglet = LireOnglet();
  return membre && onglet;
}

}  // namespace calvane
