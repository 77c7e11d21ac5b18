/*
 * Adds two companies to the demonstration base, each with a tutor, an account for the tutor and an
 * internship followed by that tutor. Both public functions start from the base's first internship
 * and do nothing when there is none, so it must be created beforehand. AjouterEntrepriseDemo
 * changes that internship itself, whereas AjouterAutreEntrepriseDemo copies it into a second one.
 * Rows are made in the order of their links, because a row stores the numbers of those it refers
 * to.
 */
#include "tools/serveurdonnees/EntrepriseDemoEssai.h"

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CompteDemoEssai.h"

namespace calvane {

namespace {

// A company at that address, and its tutor who heads it.
uint32_t CreerEntrepriseDemo(TBaseXiMrv& ABase, const std::string& ARaisonSociale,
                             const std::string& ASiret, const std::string& AAdresse) {
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  TypeCoordonnees adresse = coordonnees.NouvelArticle();
  adresse.Adresse1 = AAdresse;
  adresse.CodePostal = "75011";
  adresse.TelephoneFixe = "0143000000";
  TypeEntreprise entreprise = TableDeBase<TXiEntreprise>(ABase).NouvelArticle();
  entreprise.RaisonSociale = ARaisonSociale;
  entreprise.NoSIRET = ASiret;
  // The address row is created first, as the company keeps only its number.
  entreprise.NumeroCoordonnees = coordonnees.Creer(adresse);
  return TableDeBase<TXiEntreprise>(ABase).Creer(entreprise);
}

uint32_t CreerMaitreDeStageDemo(TBaseXiMrv& ABase, uint32_t AEntreprise, const std::string& ANom,
                                const std::string& APrenoms, uint32_t AAuthentifiant) {
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  auto& maitres = TableDeBase<TXiMaitreDeStage>(ABase);
  TypeMaitreDeStage maitre = maitres.NouvelArticle();
  maitre.Nom = ANom;
  maitre.Prenoms = APrenoms;
  maitre.EstMaitreDeStage = true;
  maitre.EstResponsableEntreprise = true;
  maitre.NumeroEntreprise = AEntreprise;
  // The tutor gets an address row of his own, left as NouvelArticle gives it, rather than sharing
  // the company's.
  maitre.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
  maitre.NumeroAuthentifiant = maitre.NumeroAuthentifiantENT = AAuthentifiant;
  return maitres.Creer(maitre);
}

void SuivreStageDemo(TBaseXiMrv& ABase, uint32_t AStage, uint32_t AMaitre,
                     const std::string& AAppreciation) {
  auto& liens = TableDeBase<TXiRelationStageMaitreDeStage>(ABase);
  // The internship and the tutor are tied through this row, which also carries the tutor's
  // appreciation.
  TypeRelationStageMaitreDeStage lien = liens.NouvelArticle();
  lien.NumeroStage = AStage;
  lien.NumeroMaitreDeStage = AMaitre;
  lien.Appreciation = AAppreciation;
  liens.Creer(lien);
}

// Léa's internship, the first of the base; 0 when the base has none.
uint32_t StageDeLeaDemo(TBaseXiMrv& ABase) {
  const std::vector<uint32_t> numeros = TableDeBase<TXiStage>(ABase).ListeNumeros().Items();
  // Takes the first number in the table's own order, so an internship listed ahead of it would be
  // picked instead.
  return numeros.empty() ? 0 : numeros.front();
}

}  // namespace

void AjouterEntrepriseDemo(TBaseXiMrv& ABase) {
  const uint32_t lea = StageDeLeaDemo(ABase);
  if (lea == 0) return;
  const uint32_t librairie =
      CreerEntrepriseDemo(ABase, "Librairie du Centre", "12345678900011", "12 rue des Lilas");
  const uint32_t leroy =
      CreerMaitreDeStageDemo(ABase, librairie, "LEROY", "Marc",
                             CreerCompteDemo(ABase, GConnex_MaitresStages, "marc.leroy", "Demo8"));

  // Léa's internship is at his bookshop under him.
  auto& stages = TableDeBase<TXiStage>(ABase);
  // A changed copy is written back under the same number, so the fields not set here keep their
  // values.
  TypeStage stage = stages.Donnees(lea);
  stage.NumeroEntreprise = librairie;
  stages.Modifier(lea, stage);
  SuivreStageDemo(ABase, lea, leroy, "");
}

void AjouterAutreEntrepriseDemo(TBaseXiMrv& ABase) {
  const uint32_t lea = StageDeLeaDemo(ABase);
  if (lea == 0) return;
  const uint32_t garage =
      CreerEntrepriseDemo(ABase, "Garage des Tilleuls", "98765432100022", "3 avenue des Tilleuls");
  const uint32_t girard = CreerMaitreDeStageDemo(
      ABase, garage, "GIRARD", "Sophie",
      CreerCompteDemo(ABase, GConnex_MaitresStages, "sophie.girard", "Demo13"));
  auto& stages = TableDeBase<TXiStage>(ABase);
  TypeStage stage = stages.Donnees(lea);
  // Without this the copy would keep the first internship's identifier; 0 marks it as a row to
  // create. Fields not set below come over from the first internship, which itself stays as it
  // was.
  stage.Ident = 0;
  stage.NumeroEntreprise = garage;
  stage.SujetDetaille = "Atelier de mécanique";
  stage.Commentaire = "Suivi au garage";
  const uint32_t autre = stages.Creer(stage);
  // Links the new internship, not the one it was copied from, to this tutor.
  SuivreStageDemo(ABase, autre, girard, "Appréciation de Sophie GIRARD");
}

}  // namespace calvane
