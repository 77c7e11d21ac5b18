#include "tools/serveurdonnees/CahierDeTextesDemoEssai.h"

#include <string>
#include <utility>

#include "foundation/stockage/RuzXiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "web/fichiers/GenerationPageHtml.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeTravailAFaire");
  int64_t semaine = 0;
  if (!liste || liste->empty() || liste->size() > KMaxTravauxSaisieDemo ||
      !TJSONUtilitaire::GetInteger(donnees, "NumeroSemaine", semaine) || semaine < 1 ||
      semaine > 62)
    return std::nullopt;
  auto& tableCours = TableDeBase<TXiCours>(*base);
  const uint32_t cours =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Cours"), tableCours, cryptage->get());
  if (cours == 0 || !tableCours.Donnees(cours).DomaineCours.Contient(static_cast<int32_t>(semaine)))
    return std::nullopt;

  // Every homework is read before anything changes: an entry is carried out whole or not at all.
  std::vector<TypeTravailAFaire> travaux;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    std::string texte;
    TypeTravailAFaire travail;
    if (!TJSONUtilitaire::GetString(element, "Descriptif", KLongueurMaxTravailDemo, texte) ||
        texte.empty() || !TJSONUtilitaire::GetDateTime(element, "PourLe", false, travail.Date) ||
        travail.Date <= 0)
      return std::nullopt;
    travail.Libelle = "<p>" + TGenerationPageHtml::TexteHtml(texte) + "</p>";
    travail.GenreTAF = G2_AFaire;
    travaux.push_back(std::move(travail));
  }
  if (travaux.size() != liste->size()) return std::nullopt;

  std::vector<std::vector<uint8_t>> commandes;
  auto commande = [&](const TXiClientServeur_& ATable, uint32_t ANumero) {
    std::optional<std::vector<uint8_t>> paquet =
        CommandeArticleDemo(ATable, TRuzXiClientServeur_::kCreation, ANumero);
    if (paquet) commandes.push_back(std::move(*paquet));
    return paquet.has_value();
  };
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*base);
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(semaine));
  const std::vector<uint32_t> existants = cahiers.CahiersDeCoursDansDomaine(cours, domaine);
  uint32_t cahier = existants.empty() ? 0 : existants.front();
  if (cahier == 0) {
    TypeCahierDeTexte nouveau;
    nouveau.NumeroCours = cours;
    nouveau.Domaine = domaine;
    nouveau.Publie = true;
    cahier = cahiers.Creer(nouveau);
    if (!commande(cahiers, cahier)) return std::nullopt;
  }
  auto& tableTravaux = TableDeBase<TXiTravailAFaire>(*base);
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(*base);
  for (const TypeTravailAFaire& travail : travaux) {
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = cahier;
    lien.GenreElementCDT = tGECDT_TravailAFaire;
    lien.NumeroElementCDT = tableTravaux.Creer(travail);
    if (!commande(tableTravaux, lien.NumeroElementCDT) || !commande(liens, liens.Creer(lien)))
      return std::nullopt;
  }
  return commandes;
}

}  // namespace calvane
