// The orientations open after a level: a service made of its descriptor's standard forms, and
// the array loop every such service shares, whose outcome under each option is one table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "services/relations/ServicesLiens.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Creates, changes and deletes links between an orientation, a level and an optional nature, and
// reads the table back after the calls. The fixture holds the service and one orientation, and its
// helpers add a new row at each call. The array deletion runs under three options from one table
// of cases, inside a transaction the test opens itself, because what remains stored depends on how
// that transaction ends.
class RelationOrientationNiveau : public essai::TServicesDecritsEssai {
 protected:
  RelationOrientationNiveau() {
    FService = Service<TServiceRelationOrientationNiveau>();
    FOrientation = Orientation("Seconde générale");
  }

  TXiRelationOrientationNiveau& Liens() { return FEssai.Table<TXiRelationOrientationNiveau>(); }
  size_t NombreLiens() { return NombreLignes<TXiRelationOrientationNiveau>(); }
  uint32_t Niveau(const std::string& ALibelle) {
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = ALibelle;
    return FEssai.Table<TXiNiveau>().Creer(niveau);
  }
  uint32_t Orientation(const std::string& ALibelle) {
    TypeOrientation orientation = FEssai.Table<TXiOrientation>().NouvelArticle();
    orientation.Libelle = ALibelle;
    return FEssai.Table<TXiOrientation>().Creer(orientation);
  }
  uint32_t Nature(const std::string& ALibelle) {
    TypeNature nature = FEssai.Table<TXiNature>().NouvelArticle();
    nature.Libelle = ALibelle;
    return FEssai.Table<TXiNature>().Creer(nature);
  }
  // Gives the link no nature (0 is accepted) and a level row of its own, so links made here never
  // collide on their level, even under the same label.
  uint32_t Lien(const std::string& ANiveau) {
    uint32_t lien = 0;
    FService->Creer(FOrientation, Niveau(ANiveau), 0, lien);
    return lien;
  }

  TRef<TServiceRelationOrientationNiveau> FService;
  uint32_t FOrientation = 0;
};

TEST_F(RelationOrientationNiveau, AMissingNaturePassesAMissingLevelIsRefused) {
  uint32_t lien = 0;
  FService->Creer(FOrientation, Niveau("3e"), 0, lien);
  ASSERT_TRUE(Liens().ArticleExiste(lien));
  EXPECT_EQ(Liens().Donnees(lien).NumeroNature, 0u);
  const size_t avant = NombreLiens();
  uint32_t refuse = 0;
  // Each call has one reference at 0 and the other valid, so the refusal can be traced to a single
  // argument. The level "4e" is created all the same, which is why links alone are counted.
  EXPECT_EQ(Message([&] { FService->Creer(FOrientation, 0, 0, refuse); }), "Article inexistant");
  EXPECT_EQ(Message([&] { FService->Creer(0, Niveau("4e"), 0, refuse); }), "Article inexistant");
  EXPECT_EQ(NombreLiens(), avant) << "nothing created";
}

TEST_F(RelationOrientationNiveau, TheNatureIsSetAndClearedAndAMissingOneRefused) {
  const uint32_t lien = Lien("3e");
  const uint32_t nature = Nature("Voie générale");
  FService->ModifierNature(lien, nature);
  EXPECT_EQ(Liens().Donnees(lien).NumeroNature, nature);
  EXPECT_EQ(Message([&] { FService->ModifierNature(lien, nature + 100); }), "Article inexistant");
  EXPECT_EQ(Liens().Donnees(lien).NumeroNature, nature);
  FService->ModifierNature(lien, 0);
  EXPECT_EQ(Liens().Donnees(lien).NumeroNature, 0u);
  // A nature of 0 is accepted on a live link, as just shown, so this refusal can only come from
  // the missing link.
  EXPECT_EQ(Message([&] { FService->ModifierNature(lien + 100, 0); }), "Article inexistant");
}

TEST_F(RelationOrientationNiveau, AWholeRowChangeKeepsTheStoredIdent) {
  const uint32_t lien = Lien("3e");
  const uint32_t ident = Liens().Donnees(lien).Ident;
  // Starts from the stored row so that only the Ident and the level differ. The level must change
  // while the Ident does not, which shows that the change went through and the caller's Ident was
  // ignored.
  TypeRelationOrientationNiveau nouveau = Liens().Donnees(lien);
  nouveau.Ident = ident + 1000;
  nouveau.NumeroNiveau = Niveau("2nde");
  FService->Modifier(lien, nouveau);
  EXPECT_EQ(Liens().Donnees(lien).Ident, ident);
  EXPECT_EQ(Liens().Donnees(lien).NumeroNiveau, nouveau.NumeroNiveau);
}

// Five links, the third deleted before the call: what the caller gets and what the base keeps
// once the call's transaction ends (committed after a normal return, rolled back otherwise).
struct TCasSchema {
  const char* Nom;
  TypeOptionOperationTableau Option;
  bool Leve;
  // Whether a result object reaches the caller, by return or inside the exception.
  bool Resultat;
  // Deletions counted as done: 2 when the call stops at the third element, 5 - 1 = 4 when it
  // carries on.
  int32_t Succes;
  // Links left of the four still alive at the call: all 4 after a rollback, 4 - 4 = 0 after a
  // commit.
  size_t Gardes;
};

class SchemaTableau : public RelationOrientationNiveau,
                      public testing::WithParamInterface<TCasSchema> {};

TEST_P(SchemaTableau, TheThirdOfFiveFailing) {
  const TCasSchema& cas = GetParam();
  std::vector<uint32_t> tableau;
  for (const char* niveau : {"6e", "5e", "4e", "3e", "2nde"}) tableau.push_back(Lien(niveau));
  FService->Supprimer(tableau[2]);
  TRef<ITransactionBase> appel;
  // Opened after the links are made and one is deleted, so that a rollback undoes the array call
  // alone and leaves this setup in place.
  FEssai.FBase->CreerTransaction(false, appel);
  TRef<IResultat> resultat;
  bool leve = false;
  try {
    resultat = FService->SupprimerTableau(tableau, cas.Option);
    // Reached only after a normal return; a raised EResultat goes to the rollback instead. Either
    // way the transaction has ended before the links are counted.
    appel->Commit();
  } catch (const EResultat& e) {
    leve = true;
    resultat = const_cast<EResultat&>(e).GetResultat();
    appel->Rollback();
  }
  EXPECT_EQ(leve, cas.Leve);
  ASSERT_EQ(static_cast<bool>(resultat), cas.Resultat);
  const TRef<IResultatOperationTableau> detail = Interroger<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->ArticlesEnErreur(), std::vector<uint32_t>{tableau[2]});
  EXPECT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(detail->NombreSucces(), cas.Succes);
  EXPECT_EQ(NombreLiens(), cas.Gardes);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, SchemaTableau,
    testing::Values(TCasSchema{"Annuler", OOT_AnnulerSiErreur, true, true, 2, 4},
                    TCasSchema{"Continuer", OOT_ContinuerSiErreur, false, true, 4, 0},
                    TCasSchema{"RetourSucces", OOT_ContinuerSiErreurRetourSucces, false, true, 4,
                               0}),
    [](const testing::TestParamInfo<TCasSchema>& AInfo) { return AInfo.param.Nom; });

TEST_F(RelationOrientationNiveau, WithoutFailureOnlyTheSuccessOptionGivesAResult) {
  const std::vector<uint32_t> premiers{Lien("6e"), Lien("5e")};
  // With no failure this option returns an empty reference, so a caller must test it before using
  // it.
  EXPECT_FALSE(FService->SupprimerTableau(premiers, OOT_ContinuerSiErreur));
  // New links are needed because the first call has already deleted the other two.
  const std::vector<uint32_t> seconds{Lien("4e"), Lien("3e")};
  const TRef<IResultat> resultat =
      FService->SupprimerTableau(seconds, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> detail = Interroger<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->NombreSucces(), 2);
  EXPECT_FALSE(resultat->EstErreur());
}

}  // namespace
}  // namespace calvane
