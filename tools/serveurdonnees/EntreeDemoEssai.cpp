#include "tools/serveurdonnees/EntreeDemoEssai.h"

#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

std::optional<TEntreeDemo> LireEntreeDemo(const boost::json::object& ARacine,
                                          std::string_view AListe, size_t AMax) {
  TEntreeDemo entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return std::nullopt;
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  entree.Liste = TJSONUtilitaire::GetTableau(entree.Donnees, AListe);
  if (!entree.Liste || entree.Liste->empty() || entree.Liste->size() > AMax) return std::nullopt;
  return entree;
}

}  // namespace calvane
