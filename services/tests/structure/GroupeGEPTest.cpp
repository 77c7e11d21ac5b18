// National groups: deleting one takes it off the timetable groups that correspond to it and
// deletes its division links before its row; a transfer deletes only the groups that did not
// move; a division link standing for a class keeps the division in place of the group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/GroupesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Runs national-group scenarios against the services of the shared test base, then reads the
// tables to see what was written. The fixture adds makers for national groups and divisions to
// those it inherits; they return row numbers, which the tests pass on to tie rows together. A
// typical test makes a national group, points timetable groups at it through FService, then calls
// the service under test. The last test needs no base: it registers three services and compares
// their tables with a GUID and an ordered list of method names.
class GroupesGEP : public essai::TGroupesEssai {
 protected:
  uint32_t Principal() { return FEssai.Table<TXiEtablissementBase>().EtablissementPrincipal(); }
  // The group is made in the main establishment, on which the transfer test relies when it names
  // that same establishment as source and destination.
  uint32_t GroupeGEP(const std::string& ANom) {
    uint32_t numero = 0;
    FGroupesGEP->Creer(Principal(), ANom, numero);
    return numero;
  }
  // Written straight into the table, so no service takes part; the fields other than the name stay
  // as NouvelArticle gives them.
  uint32_t Division(const std::string& ANom) {
    auto& divisions = FEssai.Table<TXiDivisionGEP>();
    TypeDivisionGEP division = divisions.NouvelArticle();
    division.Nom = ANom;
    return divisions.Creer(division);
  }
  TXiRelationGroupeDivisionGEP& Liens() { return FEssai.Table<TXiRelationGroupeDivisionGEP>(); }
};

TEST_F(GroupesGEP, ADeletedNationalGroupLeavesNoGroupPointingToIt) {
  const uint32_t national = GroupeGEP("3A-ALL");
  const uint32_t latin = Groupe("Latin"), grec = Groupe("Grec");
  FService->ModifierGroupeGEP(latin, national);
  // Two groups share the national group, so a deletion that cleared only the first one it found
  // would be caught.
  FService->ModifierGroupeGEP(grec, national);
  EXPECT_EQ(Table().Donnees(latin).NomGroupeGEP, "3A-ALL");
  uint32_t lien = 0;
  FDivisionsGEP->Creer(tgr_GroupeComposante, national, 0, Division("3A"), lien);

  FGroupesGEP->Supprimer(national);

  EXPECT_FALSE(FEssai.Table<TXiGroupeGEP>().ArticleExiste(national));
  // Number and name are stored separately on the timetable group, so both have to be cleared; a
  // name left behind would still show a group that is gone.
  for (const uint32_t groupe : {latin, grec}) {
    EXPECT_EQ(Table().Donnees(groupe).NumeroGroupeGEP, 0u);
    EXPECT_EQ(Table().Donnees(groupe).NomGroupeGEP, "");
  }
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_THROW(FGroupesGEP->Supprimer(0), EExceptionArticleInexistant);
}

// The pupils' links go through their service, which this bench does not list: the deletion
// fails whole.
TEST_F(GroupesGEP, ANationalGroupWithPupilsIsKeptWhole) {
  const uint32_t national = GroupeGEP("3A-ALL");
  const uint32_t latin = Groupe("Latin");
  FService->ModifierGroupeGEP(latin, national);
  auto& eleves = FEssai.Table<TXiRelationGroupeEleveGEP>();
  TypeRelationGroupeEleveGEP eleve = eleves.NouvelArticle();
  eleve.NumeroGroupeGEP = national;
  eleve.NumeroEleveGEP =
      FEssai.Table<TXiEleveGEP>().Creer(FEssai.Table<TXiEleveGEP>().NouvelArticle());
  eleves.Creer(eleve);
  EXPECT_ANY_THROW(FGroupesGEP->Supprimer(national));
  // The row alone would prove little: the correspondence of latin could have been cleared before
  // the failure, so it must be back as well.
  EXPECT_TRUE(FEssai.Table<TXiGroupeGEP>().ArticleExiste(national));
  EXPECT_EQ(Table().Donnees(latin).NumeroGroupeGEP, national) << "the change is undone";
}

TEST_F(GroupesGEP, ADivisionStandingForAClassTakesThePlaceOfTheGroup) {
  const uint32_t national = GroupeGEP("3A-ALL");
  const uint32_t classe = Division("3A"), partie = Division("3A G1");
  uint32_t lien = 0;
  FDivisionsGEP->Creer(tgr_ClassePartie, national, classe, partie, lien);
  EXPECT_EQ(Liens().Donnees(lien).NumeroGroupe, classe);
  EXPECT_EQ(Liens().Donnees(lien).NumeroDivision, partie);
  // The same four numbers under another kind. With tgr_ClassePartie the class 3A went into
  // NumeroGroupe; with tgr_GroupeComposante the class is passed too, yet NumeroGroupe holds the
  // national group.
  FDivisionsGEP->Creer(tgr_GroupeComposante, national, classe, partie, lien);
  EXPECT_EQ(Liens().Donnees(lien).NumeroGroupe, national);
}

TEST_F(GroupesGEP, ATransferWhereEveryGroupMovesDeletesNothing) {
  const uint32_t a = GroupeGEP("A"), b = GroupeGEP("B");
  // The only source is also the only destination, so both groups count as moved and none is left
  // over to delete.
  FGroupesGEP->TransfererDEtablissementsVersEtablissement(Principal(), {Principal()});
  EXPECT_TRUE(FEssai.Table<TXiGroupeGEP>().ArticleExiste(a));
  EXPECT_TRUE(FEssai.Table<TXiGroupeGEP>().ArticleExiste(b));
  EXPECT_THROW(FGroupesGEP->ModifierEtablissementBase(a, 0), EExceptionArticleInexistant);
}

TEST_F(GroupesGEP, AGroupLosesItsNationalGroupWithItsCorrespondences) {
  const uint32_t latin = Groupe("Latin"), grec = Groupe("Grec");
  const uint32_t national = GroupeGEP("3A-LAT");
  FGroupesGEP->ModifierTraite(national, true);
  FService->ModifierGroupeGEP(latin, national);
  FService->ModifierGroupeGEP(grec, national);
  FCorrespondances->SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource::Groupe, latin,
                                                             latin, true, false);
  EXPECT_EQ(Table().Donnees(latin).NumeroGroupeGEP, 0u);
  // The mark is dropped although grec still corresponds to the national group; it was set to true
  // above so that false here is a real change.
  EXPECT_FALSE(FEssai.Table<TXiGroupeGEP>().Donnees(national).Traite);
  EXPECT_EQ(Table().Donnees(grec).NumeroGroupeGEP, national) << "only the group named";
}

TEST_F(GroupesGEP, AClassOfAnotherGroupKeepsItsNationalDivision) {
  auto& classes = FEssai.Table<TXiClasse>();
  TypeClasse classe = classes.Donnees(FClasse);
  classe.NumeroDivisionGEP = Division("6A");
  classes.Modifier(FClasse, classe);
  const uint32_t latin = Groupe("Latin"), grec = Groupe("Grec");
  for (const uint32_t groupe : {latin, grec})
    FGestion->AjouterUneComposanteAuGroupe({}, {}, groupe, FClasse, TypeGenreRessource::Classe,
                                           false, false);
  // The class is still a component of grec, so a removal made on behalf of latin must leave its
  // division number alone. With latin as its only group, the test would not reach this rule.
  FCorrespondances->SupprimerCorrespondancesRessource(TypeGenreRessource::Classe, FClasse, latin);
  EXPECT_EQ(classes.Donnees(FClasse).NumeroDivisionGEP, classe.NumeroDivisionGEP);
}

TEST(ServiceMrvGroupeGEPTable, SlotsOfTheNationalGroupServices) {
  EnregistrerServiceGroupeGEP();
  EnregistrerServiceRelationGroupeDivisionGEP();
  EnregistrerServiceRelationCoursServiceGEP();
  // The names stand in slot order: a method inserted midway in an interface moves the ones after
  // it, and the list here has to move with it.
  const struct {
    const TTableServiceInvocable& Table;
    const char* Guid;
    std::vector<std::string> Methodes;
  } cas[] = {
      {IServiceGroupeGEP::Table(),
       "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}",
       {"CreerSurModele", "Creer", "ModifierNom", "ModifierEffectif", "ModifierTraite",
        "ModifierANFF", "ModifierEtablissementBase", "ModifierContrat", "ModifierContratTableau",
        "TransfererDEtablissementsVersEtablissement", "Supprimer", "SupprimerTableau"}},
      {IServiceRelationCoursServiceGEP::Table(),
       "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}",
       {"CreerSurModele", "Creer", "SupprimerCorrespondancesRessource",
        "SupprimerCorrespondancesRessourcesLieesA", "EnleverCorrespondancesCoursNumero",
        "Supprimer", "SupprimerTableau"}},
      {IServiceRelationGroupeDivisionGEP::Table(),
       "{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}",
       {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau"}},
  };
  for (const auto& c : cas) essai::VerifierEmplacements(c.Table, c.Guid, c.Methodes);
}

}  // namespace
}  // namespace calvane
