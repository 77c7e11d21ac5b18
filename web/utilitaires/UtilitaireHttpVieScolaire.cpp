#include "web/utilitaires/UtilitaireHttpVieScolaire.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/UtilitaireHttpPage.h"

namespace calvane {

boost::json::object* TUtilitaireHttpVieScolaire::AjouterElementEvenement(
    boost::json::object& AParent, uint32_t AEvenement, TypeHttpRessource AGenre,
    uint32_t AEleve) const {
  boost::json::object* element =
      FXmlDonnee.CreerNoeudParGenre(AParent, "Absence", AEvenement, AGenre);
  if (element) AjouterAttributPage(*element, AEleve, AGenre);
  return element;
}

void TUtilitaireHttpVieScolaire::AjouterAttributPage(boost::json::object& AElement, uint32_t AEleve,
                                                     TypeHttpRessource AGenreAbsence) const {
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(FBaseXi);
  if (!eleves || AEleve == 0 || !eleves->ArticleExiste(AEleve)) return;
  TypeHttpPage page;
  page.Init();
  page.GenreOnglet = TypeGenreOngletInternet::Onglet_Absences;
  page.GenreAffichage = 1;
  page.Membre.IdentArticle = eleves->Donnees(AEleve).Ident;
  page.Membre.TableXi = eleves;
  page.GenreAbsence = AGenreAbsence;
  std::string texte;
  if (FPage.PageVersJSON({}, page, texte)) {
    // The attribute comes last, after whatever the writers put in the element.
    AElement.erase("page");
    AElement["page"] = texte;
  }
}

}  // namespace calvane
