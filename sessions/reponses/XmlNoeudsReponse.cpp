#include "sessions/reponses/XmlNoeudsReponse.h"

#include <boost/json.hpp>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

using TVar = TypeHttpVariable;

std::string TexteAttribut(const boost::json::value& AValeur) {
  if (AValeur.is_string()) return std::string(AValeur.get_string());
  if (AValeur.is_int64()) return std::to_string(AValeur.get_int64());
  if (AValeur.is_uint64()) return std::to_string(AValeur.get_uint64());
  return {};
}

}  // namespace

TNoeudXml TXmlNoeudsReponse::CreerNoeud(const TNoeudXml& AParent, std::string_view ANom,
                                        int64_t AGenre) {
  if (!AParent) return {};
  TNoeudXml noeud = AParent.CreerElement(ANom);
  if (AGenre >= 0) noeud.SetAttribut("G", std::to_string(AGenre));
  TNoeudXml(AParent).AjouterFils(noeud);
  return noeud;
}

TNoeudXml TXmlNoeudsReponse::CreerNoeudArticle(const TXmlUtilitaireXi& AUtilitaire,
                                               const TNoeudXml& AParent, std::string_view ANom,
                                               uint32_t ANumero, int64_t AGenre,
                                               std::string_view ALibelle, int64_t APosition) {
  if (!AParent) return {};
  // The JSON article of the same builder, so that identifiers and labels are written alike in
  // both forms.
  const boost::json::object article =
      AUtilitaire.ArticleToJSON(ANumero, ALibelle, AGenre, APosition, true);
  TNoeudXml noeud = AParent.CreerElement(ANom);
  for (const char* attribut : {"G", "N", "L", "P"})
    if (const boost::json::value* valeur = article.if_contains(attribut))
      noeud.SetAttribut(attribut, TexteAttribut(*valeur));
  TNoeudXml(AParent).AjouterFils(noeud);
  return noeud;
}

TNoeudXml TXmlNoeudsReponse::CreerVariable(const TNoeudXml& AParent, std::string_view ANom,
                                           TVar AType, std::string_view AValeur) {
  if (!AParent) return {};
  TNoeudXml noeud = AParent.CreerElement(ANom);
  noeud.SetAttribut("T", std::to_string(static_cast<unsigned>(AType)));
  const std::string texte = THttpChaine::SupprimerCaracteresInterditsXml(AValeur);
  if (!texte.empty()) noeud.AjouterFils(noeud.CreerTexte(texte));
  TNoeudXml(AParent).AjouterFils(noeud);
  return noeud;
}

TNoeudXml TXmlNoeudsReponse::CreerCardinal(const TNoeudXml& AParent, std::string_view ANom,
                                           uint32_t AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpCardinal, std::to_string(AValeur));
}

TNoeudXml TXmlNoeudsReponse::CreerInteger(const TNoeudXml& AParent, std::string_view ANom,
                                          int32_t AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpInteger, std::to_string(AValeur));
}

TNoeudXml TXmlNoeudsReponse::CreerBoolean(const TNoeudXml& AParent, std::string_view ANom,
                                          bool AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpBoolean, THttpChaine::BooleanToString(AValeur));
}

TNoeudXml TXmlNoeudsReponse::CreerString(const TNoeudXml& AParent, std::string_view ANom,
                                         std::string_view AValeur) {
  return CreerVariable(AParent, ANom, TVar::TypeHttpString, AValeur);
}

TNoeudXml TXmlNoeudsReponse::CreerDateTime(const TNoeudXml& AParent, std::string_view ANom,
                                           TDateTime ADate, bool AAvecHeure) {
  if (!(ADate > 0)) return {};
  return CreerVariable(AParent, ANom, TVar::TypeHttpDateTime,
                       THttpChaine::TDateTimeToString(AAvecHeure, ADate));
}

TNoeudXml TXmlNoeudsReponse::Fils(const TNoeudXml& AParent, std::string_view ANom) {
  return TLecteurParametresHttp::Fils(AParent, ANom);
}

}  // namespace calvane
