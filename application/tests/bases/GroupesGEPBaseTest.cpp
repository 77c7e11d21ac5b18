// Groups made from the national database's groups on a server-made base, through the group
// service the base lists: the group takes, in each class of the national group, a part of the
// class's national partition, and its parts take the national divisions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Starts each test with two classes that each have a national division, and under each division a
// national part named after the class with " LATIN" added. Tests build national groups out of
// those parts.
class GroupesGEPBase : public essai::TSuppressionRessourcesBase {
 protected:
  GroupesGEPBase() {
    FGroupes = FLocale->GetProxyParInterface<IServiceGroupe>();
    for (const uint32_t classe : {FClasse, FAutreClasse}) {
      // This is a copy of the row: the division number reaches the table only through Modifier.
      TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
      ligne.NumeroDivisionGEP = Division(ligne.Nom, false);
      Table<TXiClasse>().TCustomXi::Modifier(classe, &ligne);
      // The parts are stored in the order FClasse, FAutreClasse, and the tests compare against
      // that order.
      FDivisionsParties.push_back(Division(ligne.Nom + " LATIN", true));
      Lien(tgr_ClassePartie, ligne.NumeroDivisionGEP, FDivisionsParties.back());
    }
  }

  uint32_t Division(const std::string& ANom, bool APartie) {
    TypeDivisionGEP division = Table<TXiDivisionGEP>().NouvelArticle();
    // One counter serves divisions, links and national groups, so no two rows made here share an
    // ident.
    division.Ident = ++FIdent;
    division.Nom = ANom;
    division.Partie = APartie;
    // The national divisions the school works with are marked handled.
    division.Traite = true;
    return Table<TXiDivisionGEP>().TCustomXi::Creer(&division);
  }
  // What AGroupe holds depends on the genre: for tgr_ClassePartie it is the number of the class's
  // division, for tgr_GroupeComposante that of the national group.
  void Lien(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionGEP lien{++FIdent, AGenre, AGroupe, ADivision};
    Table<TXiRelationGroupeDivisionGEP>().TCustomXi::Creer(&lien);
  }
  uint32_t GroupeNational(const std::string& ANom, const std::vector<uint32_t>& ADivisions) {
    TypeGroupeGEP groupe = Table<TXiGroupeGEP>().NouvelArticle();
    groupe.Ident = ++FIdent;
    groupe.Nom = ANom;
    // The group comes before its links, which need its number.
    const uint32_t numero = Table<TXiGroupeGEP>().TCustomXi::Creer(&groupe);
    for (const uint32_t division : ADivisions) Lien(tgr_GroupeComposante, numero, division);
    return numero;
  }

  TRef<IServiceGroupe> FGroupes;
  std::vector<uint32_t> FDivisionsParties;
};

TEST_F(GroupesGEPBase, ANationalGroupGivesAGroupOfAPartInEachOfItsClasses) {
  const uint32_t national = GroupeNational("LATIN", FDivisionsParties);
  uint32_t groupe = 0;
  FGroupes->CreerDepuisGroupeGEP(national, groupe);

  ASSERT_TRUE(Table<TXiGroupe>().ArticleExiste(groupe));
  const TypeGroupe ligne = Table<TXiGroupe>().Donnees(groupe);
  EXPECT_EQ(ligne.NumeroGroupeGEP, national);
  EXPECT_EQ(ligne.NomGroupeGEP, "LATIN");
  EXPECT_TRUE(Table<TXiGroupeGEP>().Donnees(national).Traite);
  const std::vector<uint32_t> parties =
      Table<TXiRelationGroupeComposante>().PartiesDeGroupe(groupe);
  // Two national parts, one for each class, must give exactly two class parts.
  ASSERT_EQ(parties.size(), 2u);
  std::vector<uint32_t> classes, divisions;
  for (const uint32_t partie : parties) {
    const TypePartieDeClasse& donnees = Table<TXiPartieDeClasse>().Donnees(partie);
    EXPECT_EQ(donnees.Nom, "LATIN");
    EXPECT_EQ(donnees.GenerationAutomatique, GAPSconet);
    const TypePartition& partition = Table<TXiPartition>().Donnees(donnees.NumeroPartition);
    EXPECT_EQ(partition.Nom, "SIECLE");
    EXPECT_EQ(partition.GenerationAutomatique, GAPSconet);
    classes.push_back(donnees.NumeroClasse);
    divisions.push_back(donnees.NumeroDivisionGEP);
  }
  // Both vectors were filled in the same loop, so together these checks also prove that each class
  // received its own division and not the other's.
  EXPECT_EQ(classes, (std::vector<uint32_t>{FClasse, FAutreClasse}));
  EXPECT_EQ(divisions, FDivisionsParties);

  // A second national group of the same classes finds their national partitions.
  const size_t partitions = Table<TXiPartition>().NombreArticles();
  const uint32_t grec = GroupeNational("GREC", FDivisionsParties);
  // The table call returns no group number, so the new group is looked up by name below, where 0
  // would mean that none was found.
  FGroupes->CreerDepuisGroupesGEPTableau({grec}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiPartition>().NombreArticles(), partitions);
  EXPECT_NE(Table<TXiGroupe>().GroupeDeNomZav("GREC"), 0u);
}

// Taking another national group frees the former one and the parts' divisions, which the new
// correspondence maps again; the name taken by another group gets a "_" before it.
TEST_F(GroupesGEPBase, AGroupTakingAnotherNationalGroupFreesTheFormerAndAvoidsNameClashes) {
  const uint32_t latin = GroupeNational("LATIN", FDivisionsParties);
  uint32_t groupe = 0;
  FGroupes->CreerDepuisGroupeGEP(latin, groupe);
  // Checked beforehand, so that finding the mark gone later proves that the change of group
  // removed it.
  ASSERT_TRUE(Table<TXiGroupeGEP>().Donnees(latin).Traite);
  ASSERT_TRUE(Table<TXiDivisionGEP>().Donnees(FDivisionsParties[0]).Traite);
  const uint32_t grec = GroupeNational("GREC", FDivisionsParties);
  uint32_t homonyme = 0;
  // Takes the name "GREC" first, so the group that is about to receive it has to become "_GREC".
  FGroupes->Creer("GREC", true, false, homonyme);

  bool renomme = false;
  FGroupes->EtablirCorrespondanceGroupeGEP(groupe, grec, true, renomme);

  EXPECT_TRUE(renomme);
  const TypeGroupe ligne = Table<TXiGroupe>().Donnees(groupe);
  EXPECT_EQ(ligne.NomZAV, "_GREC");
  EXPECT_EQ(ligne.NumeroGroupeGEP, grec);
  EXPECT_TRUE(Table<TXiGroupeGEP>().Donnees(grec).Traite);
  EXPECT_FALSE(Table<TXiGroupeGEP>().Donnees(latin).Traite) << "the former one is free again";
  // The fixture creates these divisions marked handled, so a false here can only come from the
  // calls made in this test.
  for (const uint32_t division : FDivisionsParties)
    EXPECT_FALSE(Table<TXiDivisionGEP>().Donnees(division).Traite);
  std::vector<uint32_t> divisions;
  // The new national group has the same parts as the former one, so the class parts must end up
  // with the same division numbers in the same order.
  for (const uint32_t partie : Table<TXiRelationGroupeComposante>().PartiesDeGroupe(groupe))
    divisions.push_back(Table<TXiPartieDeClasse>().Donnees(partie).NumeroDivisionGEP);
  EXPECT_EQ(divisions, FDivisionsParties) << "mapped again";
}

// The division 5C exists and is linked to its part, but no class carries its number, so the part
// cannot be traced to a class.
TEST_F(GroupesGEPBase, ADivisionWithoutItsClassMakesNoGroup) {
  const uint32_t orpheline = Division("5C LATIN", true);
  Lien(tgr_ClassePartie, Division("5C", false), orpheline);
  // One part has a class and the other has none: the whole group must be refused, not made from
  // the half that could be resolved.
  const uint32_t national = GroupeNational("LATIN", {FDivisionsParties[0], orpheline});
  const size_t groupes = Table<TXiGroupe>().NombreArticles();
  const size_t partitions = Table<TXiPartition>().NombreArticles();
  // Starts at a value other than 0, so the check below proves that the call itself reset it before
  // throwing.
  uint32_t groupe = 42;
  try {
    FGroupes->CreerDepuisGroupeGEP(national, groupe);
    // FAIL returns from the test without throwing, so the handler below sees only what the service
    // raised.
    FAIL() << "a group was made without all its classes";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_STREQ(e.what(), "Des classes du groupe Sconet n'ont pas de correspondance dans ZAV");
  }
  EXPECT_EQ(groupe, 0u);
  EXPECT_EQ(Table<TXiGroupe>().NombreArticles(), groupes);
  // The class that could be resolved must not keep a national partition from the refused attempt
  // either.
  EXPECT_EQ(Table<TXiPartition>().NombreArticles(), partitions);
  EXPECT_FALSE(Table<TXiGroupeGEP>().Donnees(national).Traite);
}

}  // namespace
}  // namespace calvane
