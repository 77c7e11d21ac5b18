#include "sessions/reponses/XmlUtilitaireProduit.h"

#include <boost/json.hpp>

#include "foundation/formatage/HttpChaine.h"

namespace calvane {

namespace {

using TVar = TypeHttpVariable;

const boost::json::object* ElementProduit(const boost::json::object* AObjet,
                                          std::string_view ANom) {
  if (!AObjet) return nullptr;
  if (ANom.empty()) return AObjet;
  const boost::json::value* valeur = AObjet->if_contains(ANom);
  return valeur && valeur->is_object() ? &valeur->get_object() : nullptr;
}

}  // namespace

boost::json::value* TXmlUtilitaireProduit::CreerVariable(boost::json::object& AParent,
                                                         std::string_view ANom, TVar AType,
                                                         std::string_view AValeur, bool AAvecType) {
  boost::json::string texte(THttpChaine::SupprimerCaracteresInterditsXml(AValeur));
  if (AAvecType)
    AParent[ANom] = TJSONUtilitaire::CreerVariable(AType, std::move(texte));
  else
    AParent[ANom] = std::move(texte);
  return &AParent[ANom];
}

boost::json::value* TXmlUtilitaireProduit::CreerCardinal(boost::json::object& AParent,
                                                         std::string_view ANom, uint32_t AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpCardinal, std::to_string(AValeur), true);
}

boost::json::value* TXmlUtilitaireProduit::CreerInteger(boost::json::object& AParent,
                                                        std::string_view ANom, int32_t AValeur,
                                                        bool AAvecType) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpInteger, std::to_string(AValeur), AAvecType);
}

boost::json::value* TXmlUtilitaireProduit::CreerBoolean(boost::json::object& AParent,
                                                        std::string_view ANom, bool AValeur,
                                                        bool AAvecType) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpBoolean, THttpChaine::BooleanToString(AValeur),
                       AAvecType);
}

boost::json::value* TXmlUtilitaireProduit::CreerString(boost::json::object& AParent,
                                                       std::string_view ANom,
                                                       std::string_view AValeur, bool AAvecType) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpString, AValeur, AAvecType);
}

boost::json::value* TXmlUtilitaireProduit::CreerHtml(boost::json::object& AParent,
                                                     std::string_view ANom,
                                                     std::string_view AValeur, bool AAvecType) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpHtml, AValeur, AAvecType);
}

boost::json::value* TXmlUtilitaireProduit::CreerColor(boost::json::object& AParent,
                                                      std::string_view ANom, int32_t ACouleur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpColor, THttpChaine::TColorToString(ACouleur),
                       true);
}

boost::json::value* TXmlUtilitaireProduit::CreerDateTime(boost::json::object& AParent,
                                                         std::string_view ANom, TDateTime ADate,
                                                         bool AAvecHeure, bool AAvecType) {
  if (!(ADate > 0)) return nullptr;
  return CreerVariable(AParent, ANom, TVar::TypeHttpDateTime,
                       THttpChaine::TDateTimeToString(AAvecHeure, ADate), AAvecType);
}

boost::json::value* TXmlUtilitaireProduit::CreerDomaine(boost::json::object& AParent,
                                                        std::string_view ANom,
                                                        const TypeDomaine& ADomaine) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpDomaine,
                       THttpChaine::TypeDomaineToStringCourte(ADomaine), true);
}

boost::json::value* TXmlUtilitaireProduit::CreerEnsembleCardinal(
    boost::json::object& AParent, std::string_view ANom, const TypeEnsembleCardinal& AEnsemble) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpEnsembleCardinal,
                       THttpChaine::EnsembleCardinalToString(AEnsemble), true);
}

boost::json::value* TXmlUtilitaireProduit::CreerDouble(boost::json::object& AParent,
                                                       std::string_view ANom, double AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpDouble, THttpChaine::DoubleToString(AValeur),
                       true);
}

boost::json::value* TXmlUtilitaireProduit::CreerDoubleNote(boost::json::object& AParent,
                                                           std::string_view ANom, double AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpDoubleNote,
                       THttpChaine::TypeDoubleNoteToString(AValeur), true);
}

boost::json::value* TXmlUtilitaireProduit::CreerArrondi(boost::json::object& AParent,
                                                        std::string_view ANom,
                                                        TypeArrondiNote AArrondi) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpArrondi,
                       std::to_string(static_cast<unsigned>(AArrondi)), true);
}

boost::json::value* TXmlUtilitaireProduit::CreerJSON(boost::json::object& AParent,
                                                     std::string_view ANom,
                                                     std::string_view ATexteJSON) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpJSON, ATexteJSON, true);
}

boost::json::value* TXmlUtilitaireProduit::CreerJSON(boost::json::object& AParent,
                                                     std::string_view ANom,
                                                     const boost::json::object* AObjet) {
  return CreerJSON(AParent, ANom, AObjet ? boost::json::serialize(*AObjet) : std::string("{}"));
}

boost::json::object* TXmlUtilitaireProduit::CreerNoeud(boost::json::object& AParent,
                                                       std::string_view ANom, int64_t AGenre,
                                                       std::string_view ALibelle) {
  boost::json::object noeud;
  if (AGenre >= 0) noeud["G"] = AGenre;
  if (!ALibelle.empty()) noeud["L"] = THttpChaine::SupprimerCaracteresInterditsXml(ALibelle);
  AParent[ANom] = std::move(noeud);
  return &AParent[ANom].get_object();
}

bool TXmlUtilitaireProduit::SetActif(boost::json::object& AParent, std::string_view ANom,
                                     bool AActif) {
  boost::json::object* element = &AParent;
  if (!ANom.empty()) {
    boost::json::value* valeur = AParent.if_contains(ANom);
    element = valeur && valeur->is_object() ? &valeur->get_object() : nullptr;
  }
  if (!element) return false;
  if (!AActif) (*element)["A"] = "1";
  return true;
}

bool TXmlUtilitaireProduit::GetGenre(const boost::json::object* AObjet, std::string_view ANom,
                                     uint32_t& AGenre) {
  AGenre = 0;
  return TJSONUtilitaire::GetCardinal(ElementProduit(AObjet, ANom), "G", AGenre);
}

bool TXmlUtilitaireProduit::GetValeur(const boost::json::object* AObjet, std::string_view ANom,
                                      TVar AType, std::string& ATexte) {
  ATexte.clear();
  const boost::json::object* element = ElementProduit(AObjet, ANom);
  TVar type{};
  if (!element || !TJSONUtilitaire::GetTypeVariable(element, type)) return false;
  if (type != AType) return true;
  const boost::json::value* valeur = TJSONUtilitaire::GetValueVariable(element);
  if (valeur && valeur->is_string()) {
    // Line breaks travel as CR LF inside the server.
    for (char c : valeur->get_string()) {
      if (c == '\n' && (ATexte.empty() || ATexte.back() != '\r')) ATexte += '\r';
      ATexte += c;
    }
  }
  return true;
}

bool TXmlUtilitaireProduit::GetBoolean(const boost::json::object* AObjet, std::string_view ANom,
                                       bool& AValeur) {
  AValeur = false;
  std::string texte;
  if (!GetValeur(AObjet, ANom, TVar::TypeHttpBoolean, texte)) return false;
  AValeur = THttpChaine::StringToBoolean(texte);
  return true;
}

bool TXmlUtilitaireProduit::GetCardinal(const boost::json::object* AObjet, std::string_view ANom,
                                        uint32_t& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!GetValeur(AObjet, ANom, TVar::TypeHttpCardinal, texte)) return false;
  AValeur = THttpChaine::StringToCardinal(texte);
  return true;
}

bool TXmlUtilitaireProduit::GetInteger(const boost::json::object* AObjet, std::string_view ANom,
                                       int32_t& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!GetValeur(AObjet, ANom, TVar::TypeHttpInteger, texte)) return false;
  AValeur = THttpChaine::StringToInteger(texte);
  return true;
}

bool TXmlUtilitaireProduit::GetString(const boost::json::object* AObjet, std::string_view ANom,
                                      int64_t AMaximum, std::string& AValeur) {
  AValeur.clear();
  if (!GetValeur(AObjet, ANom, TVar::TypeHttpString, AValeur)) return false;
  const size_t maximum =
      AMaximum < 0 ? TJSONUtilitaire::KLongueurParDefaut : static_cast<size_t>(AMaximum);
  if (maximum > 0 && AValeur.size() > maximum) AValeur.resize(maximum);
  return true;
}

bool TXmlUtilitaireProduit::GetDateTime(const boost::json::object* AObjet, std::string_view ANom,
                                        bool AAvecHeure, TDateTime& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!GetValeur(AObjet, ANom, TVar::TypeHttpDateTime, texte)) return false;
  AValeur = THttpChaine::StringToTDateTime(texte, AAvecHeure);
  return true;
}

}  // namespace calvane
