/*
 * Asks a programme source for the subject programmes of each level in the base, keeps the answers
 * in a map keyed by level number, and fills replies from that map alone. The constructor builds
 * the map, so listing the programmes does not call the source. A level added to the table later
 * stays out of the list until ConstruireCache runs again.
 */
#include "web/programmes/UtilitaireHttpCacheBaseXi.h"

#include <exception>
#include <utility>

#include "http/commun/CustomJournal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"

namespace calvane {

TUtilitaireHttpCacheBaseXi::TUtilitaireHttpCacheBaseXi(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                                       TSourceProgrammesNiveau ASource)
    : TConteneurHttp(ABaseXi, AXmlDonnee), FSource(std::move(ASource)) {
  ConstruireCache();
}

void TUtilitaireHttpCacheBaseXi::ConstruireCache() {
  FCache.clear();
  // With an empty source the cache stays empty and the reply still gets its array, with no
  // element.
  if (!FSource) return;
  auto& niveaux = TableDeBase<TXiNiveau>(FBaseXi);
  for (uint32_t niveau : niveaux) {
    try {
      FCache[niveau] = FSource(niveau);
    } catch (const std::exception& erreur) {
      // Removes whatever a failed assignment may have left for this level; the loop then goes on
      // with the next one.
      FCache.erase(niveau);
      TCustomJournal::TracerDansJournal(
          "Exceptions",
          "ConstruireCache Erreur [" + std::string(Classe().Nom) + "] > " + erreur.what());
    }
  }
}

void TUtilitaireHttpCacheBaseXi::AjouterListeProgrammesNiveaux(
    boost::json::object& AReponse) const {
  boost::json::array liste;
  auto& niveaux = TableDeBase<TXiNiveau>(FBaseXi);
  for (uint32_t niveau : niveaux) {
    auto entree = FCache.find(niveau);
    // The walk follows the table, not the map, so a level cached earlier but since gone from the
    // table is not listed.
    if (entree == FCache.end() || entree->second.empty()) continue;
    boost::json::object element =
        FXmlDonnee.FNiveau ? FXmlDonnee.FNiveau->ArticleToJSON(niveau, {}, -1, -1, true)
                           : TJSONUtilitaire::CreerObjet(-1, niveaux.Donnees(niveau).Libelle, -1);
    boost::json::array programmes;
    for (const TStringMatiereProgramme& programme : entree->second)
      programmes.push_back(boost::json::object{
          {"L", programme.Libelle}, {"T", programme.TitreProgramme}, {"F", programme.Filiere}});
    element["Liste"] = std::move(programmes);
    liste.push_back(std::move(element));
  }
  AReponse["ListeProgrammesNiveaux"] = std::move(liste);
}

}  // namespace calvane
