#include "web/listes/NoeudsReponseJSONMiseEnPlace.h"

#include <boost/json.hpp>
#include <charconv>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

// A number attribute as a number; a text that is none stays a text.
boost::json::value NombreNoeudReponseJSON(const std::string& ATexte) {
  int64_t nombre = 0;
  const char* fin = ATexte.data() + ATexte.size();
  const auto [position, erreur] = std::from_chars(ATexte.data(), fin, nombre);
  if (erreur == std::errc() && position == fin && !ATexte.empty()) return nombre;
  return boost::json::string(ATexte);
}

// The typed value of a value child, by its "T".
boost::json::value VariableNoeudReponseJSON(const TNoeudXml& ANoeud) {
  const std::string texte = ANoeud.Texte();
  const std::string type = ANoeud.Attribut("T");
  if (type == std::to_string(static_cast<unsigned>(TypeHttpVariable::TypeHttpBoolean)))
    return texte == THttpChaine::BooleanToString(true);
  if (type == std::to_string(static_cast<unsigned>(TypeHttpVariable::TypeHttpCardinal)) ||
      type == std::to_string(static_cast<unsigned>(TypeHttpVariable::TypeHttpInteger)))
    return NombreNoeudReponseJSON(texte);
  return boost::json::string(texte);
}

}  // namespace

void NoeudReponseVersJSON(const TNoeudXml& ANoeud, boost::json::object& AObjet) {
  for (const char* attribut : {"G", "N", "L", "P"}) {
    if (!ANoeud.AttributPresent(attribut)) continue;
    const std::string valeur = ANoeud.Attribut(attribut);
    AObjet[attribut] = (attribut[0] == 'G' || attribut[0] == 'P') ? NombreNoeudReponseJSON(valeur)
                                                                  : boost::json::string(valeur);
  }
  for (const TNoeudXml& fils : ANoeud.Fils()) {
    if (fils.Type() != TypeNoeudXml::Element) continue;
    const std::string nom = fils.Nom();
    if (fils.AttributPresent("T")) {
      AObjet[nom] = VariableNoeudReponseJSON(fils);
      continue;
    }
    boost::json::value& liste = AObjet[nom];
    if (!liste.is_array()) liste = boost::json::array();
    boost::json::object objet;
    NoeudReponseVersJSON(fils, objet);
    liste.get_array().push_back(std::move(objet));
  }
}

}  // namespace calvane
