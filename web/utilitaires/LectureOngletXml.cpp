#include "web/utilitaires/LectureOngletXml.h"

#include <cstdint>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "sessions/reponses/XmlNoeudsReponse.h"

namespace calvane {

bool LireGenreOngletXml(const TNoeudXml& ANoeud, std::string_view ANom,
                        TypeGenreOngletInternet& AOnglet) {
  AOnglet = static_cast<TypeGenreOngletInternet>(0);
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(ANoeud, ANom);
  if (!fils || !fils.AttributPresent("G")) return false;
  const std::string texte = fils.Attribut("G");
  if (texte.empty() || texte.find_first_not_of("0123456789") != std::string::npos ||
      texte.size() > 9)
    return false;
  const uint32_t valeur = THttpChaine::StringToCardinal(texte);
  if (valeur > KDernierOngletInternet) return false;
  AOnglet = static_cast<TypeGenreOngletInternet>(valeur);
  return true;
}

}  // namespace calvane
