#include "tools/serveurdonnees/EntrepriseDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CompteDemoEssai.h"

namespace calvane {

void AjouterEntrepriseDemo(TBaseXiMrv& ABase) {
  auto& stages = TableDeBase<TXiStage>(ABase);
  const std::vector<uint32_t> numeros = stages.ListeNumeros().Items();
  if (numeros.empty()) return;
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  TypeCoordonnees adresse = coordonnees.NouvelArticle();
  adresse.Adresse1 = "12 rue des Lilas";
  adresse.CodePostal = "75011";
  adresse.TelephoneFixe = "0143000000";
  TypeEntreprise entreprise = TableDeBase<TXiEntreprise>(ABase).NouvelArticle();
  entreprise.RaisonSociale = "Librairie du Centre";
  entreprise.NoSIRET = "12345678900011";
  entreprise.NumeroCoordonnees = coordonnees.Creer(adresse);
  const uint32_t librairie = TableDeBase<TXiEntreprise>(ABase).Creer(entreprise);

  auto& maitres = TableDeBase<TXiMaitreDeStage>(ABase);
  TypeMaitreDeStage maitre = maitres.NouvelArticle();
  maitre.Nom = "LEROY";
  maitre.Prenoms = "Marc";
  maitre.EstMaitreDeStage = true;
  maitre.EstResponsableEntreprise = true;
  maitre.NumeroEntreprise = librairie;
  maitre.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
  maitre.NumeroAuthentifiant = maitre.NumeroAuthentifiantENT =
      CreerCompteDemo(ABase, GConnex_MaitresStages, "marc.leroy", "Demo8");
  const uint32_t leroy = maitres.Creer(maitre);

  // Léa's internship, the first of the base, is at his bookshop under him.
  TypeStage stage = stages.Donnees(numeros.front());
  stage.NumeroEntreprise = librairie;
  stages.Modifier(numeros.front(), stage);
  TypeRelationStageMaitreDeStage lien =
      TableDeBase<TXiRelationStageMaitreDeStage>(ABase).NouvelArticle();
  lien.NumeroStage = numeros.front();
  lien.NumeroMaitreDeStage = leroy;
  TableDeBase<TXiRelationStageMaitreDeStage>(ABase).Creer(lien);
}

}  // namespace calvane
