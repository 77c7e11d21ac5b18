/*
 * Answers with the JSON array "listeMemosEleves", built from the pupil and date given in the
 * request. The memo query chooses the numbers, the memo table supplies each row, and a row builder
 * made for this table turns it into an element.
 */
#include "web/listes/RequeteHttpListeMemosEleves.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_MemoEleve.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeMemosEleves::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  boost::json::array liste;
  uint32_t eleve = 0;
  uint8_t genre = 0;
  TDateTime date = 0;
  auto* requetes = base.Requetes<TRequetesMemoEleve>();
  // The tests run in order and stop at the first failure: each needs what the one before
  // established, and a missing or zero date counts as a failure. The list is then sent empty.
  if (requetes &&
      LireElementRessourceHttp(AParametres.FParametresSession,
                               TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "eleve"),
                               eleve, genre) &&
      TableDeBase<TXiEleve>(base).ArticleExiste(eleve) &&
      TJSONUtilitaire::GetDateTime(AParametres.FJSONParametres, "date", false, date) && date > 0) {
    auto& memos = TableDeBase<TXiMemoEleve>(base);
    TXmlUtilitaireXi xml(memos, nullptr);
    xml.SetXmlDonnee(&FUtilitaires.XmlDonnee());
    for (uint32_t memo : requetes->MemosEnAlerte(eleve, true, date)) {
      // Numbers come from the query, so each is checked before its row is read.
      if (!memos.ArticleExiste(memo)) continue;
      const TypeMemoEleve& ligne = memos.Donnees(memo);
      // The memo's own text is handed to the builder with its number.
      boost::json::object element = xml.ArticleToJSON(memo, ligne.Texte, -1, -1, true);
      TXmlUtilitaireProduit::CreerDateTime(element, "date", ligne.Date, true);
      liste.emplace_back(std::move(element));
    }
  }
  AParametres.FJSONReponse["listeMemosEleves"] = std::move(liste);
}

}  // namespace calvane
