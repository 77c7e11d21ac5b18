/*
 * Builds the reply's room tree by recursion, starting from the rooms that have no group relation
 * and nesting each group's members in its own "liste". Two passes over the room table share one
 * set of rooms already written, so the second adds what no root led to.
 */
#include "web/emploidutemps/RequeteHttpListeSalles.h"

#include <boost/json.hpp>
#include <functional>
#include <set>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeSalles::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& salles = TableDeBase<TXiSalle>(base);
  auto& groupes = TableDeBase<TXiRelationSalles>(base);
  boost::json::array liste;
  if (xml.FSalle) {
    // Shared by both passes and the recursion: a member of two groups appears under the first one
    // reached, and a cycle 5 → 6 → 5 stops at the second 5.
    std::set<uint32_t> ecrites;
    const std::function<void(boost::json::array&, uint32_t)> ajouter =
        [&](boost::json::array& AListe, uint32_t ASalle) {
          // A room met again (groups linked in a cycle) is not followed a second time.
          if (!salles.ArticleExiste(ASalle) || !ecrites.insert(ASalle).second) return;
          boost::json::object element = xml.FSalle->ArticleToJSON(
              ASalle, {}, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Salle), -1, true);
          boost::json::array membres;
          for (uint32_t membre : groupes.SallesMembres(ASalle)) ajouter(membres, membre);
          // A room without members gets no "liste" key.
          if (!membres.empty()) element["liste"] = std::move(membres);
          AListe.push_back(std::move(element));
        };
    for (uint32_t salle : salles)
      if (groupes.RelationsDeSalle(salle).empty()) ajouter(liste, salle);
    // The rooms that only groups in a cycle hold come after, each once.
    for (uint32_t salle : salles) ajouter(liste, salle);
  }
  AParametres.FJSONReponse["liste"] = std::move(liste);
}

}  // namespace calvane
