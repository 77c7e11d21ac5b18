/*
 * Exercises a result that gathers the outcome of an operation row by row. The first four tests
 * feed it successes, errors, cancellations and neutral results, and check its counters, its final
 * result and the exception that stops the operation. The last three write it to a binary stream
 * and read it back against a stored table with one deleted row. Rows travel as Idents under the
 * table's name, so the reader needs the base as its context.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/erreurs/Erreur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {
namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;

TRef<TResultatOperationTableau> Nouveau() {
  return Creer<TResultatOperationTableau>();
}
// The default text serves the tests that need an error but never look at its message.
TRef<IResultat> Erreur(std::string AMessage = "refusé") {
  return Interroger<IResultat>(Creer<TErreur>(std::move(AMessage)));
}
// A creation refused by a unique index: a cancellation that is also an error.
TRef<IResultat> Annulation() {
  return Interroger<IResultat>(Creer<TResultatBaseCreationImpossible>("ELEVE", "Nom"));
}

TEST(ResultatOperationTableau, AllRowsSucceedingGiveNothingOrTheResultAsAsked) {
  for (auto option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    auto resultat = Nouveau();
    // An empty reference as a row's result means the row succeeded, and true tells the caller to
    // count it so.
    for (uint32_t ligne = 1; ligne <= 3; ++ligne)
      EXPECT_TRUE(resultat->AjouterResultatArticle({}, ligne, option));
    const TRef<IResultat> final = resultat->ResultatFinal(option);
    // With no failure, the plain option yields a null final result, while the other option hands
    // back an object although there is nothing to report.
    EXPECT_EQ(final != nullptr, option == OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(resultat->NombreSucces(), 3);
    EXPECT_FALSE(resultat->EstErreur());
  }
}

// Rows 4, 8 and 9 are tried in turn: 4 succeeds, 8 raises from inside AjouterExceptionArticle, and
// 9 is never reached, hence two attempts.
TEST(ResultatOperationTableau, CancelStopsAtTheFirstRowInError) {
  auto resultat = Nouveau();
  const uint32_t lignes[] = {4, 8, 9};
  int32_t tentees = 0;
  try {
    for (uint32_t ligne : lignes) {
      ++tentees;
      if (ligne == 8)
        resultat->AjouterExceptionArticle(std::runtime_error("ligne illisible"), ligne,
                                          OOT_AnnulerSiErreur);
      else
        resultat->AjouterSucces();
    }
    FAIL() << "no exception";
  } catch (const EResultatAnnulation&) {
    FAIL() << "an error, not a cancellation";
  } catch (EResultat& e) {
    // The exception carries the gathering result itself, not the error of the single row, so a
    // catcher can still ask which rows failed.
    EXPECT_EQ(e.GetResultat().get(), static_cast<IResultat*>(resultat.get()));
  }
  EXPECT_EQ(tentees, 2);
  EXPECT_EQ(resultat->ArticlesEnErreur(), std::vector<uint32_t>{8});
  // Asserted first because the next line indexes the list.
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), "ligne illisible");
}

// A cancelled row counts as an error too, so EstErreur stays true throughout. EstAnnulation is
// stricter: two cancelled rows satisfy it, but one success or one plain error beside a cancelled
// row is enough to make it false.
TEST(ResultatOperationTableau, EveryFailureCancelledAndNoSuccessIsACancellation) {
  auto annule = Nouveau();
  EXPECT_FALSE(annule->AjouterResultatArticle(Annulation(), 2, OOT_ContinuerSiErreur));
  EXPECT_FALSE(annule->AjouterResultatArticle(Annulation(), 5, OOT_ContinuerSiErreur));
  EXPECT_TRUE(annule->EstAnnulation());
  EXPECT_TRUE(annule->EstErreur());

  auto unSucces = Nouveau();
  unSucces->AjouterResultatArticle(Annulation(), 2, OOT_ContinuerSiErreur);
  unSucces->AjouterSucces();
  EXPECT_FALSE(unSucces->EstAnnulation());
  EXPECT_TRUE(unSucces->EstErreur());

  auto mixte = Nouveau();
  mixte->AjouterResultatArticle(Annulation(), 2, OOT_ContinuerSiErreur);
  mixte->AjouterResultatArticle(Erreur(), 3, OOT_ContinuerSiErreur);
  EXPECT_FALSE(mixte->EstAnnulation());
  // The list of rows in error mixes both kinds: row 2 was cancelled and row 3 failed.
  EXPECT_EQ(ArticlesEnErreurDeResultat(Interroger<IResultat>(mixte)),
            (std::vector<uint32_t>{2, 3}));
  // A result that does not gather rows, or no result at all, gives an empty list rather than a
  // failure.
  EXPECT_TRUE(ArticlesEnErreurDeResultat(Erreur()).empty());
  EXPECT_TRUE(ArticlesEnErreurDeResultat({}).empty());
}

// The neutral result is counted as a success and also kept. Because something is kept, the final
// result is the object itself, under the same option that gives null when each row returned
// nothing.
TEST(ResultatOperationTableau, AResultNeitherErrorNorCancellationCountsAsASuccess) {
  auto resultat = Nouveau();
  const TRef<IResultat> neutre = Interroger<IResultat>(Creer<TResultat>());
  EXPECT_TRUE(resultat->AjouterResultatArticle(neutre, 1, OOT_AnnulerSiErreur));
  EXPECT_EQ(resultat->NombreSucces(), 1);
  EXPECT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->ResultatFinal(OOT_ContinuerSiErreur).get(),
            static_cast<IResultat*>(resultat.get()));
}

class ResultatOperationTableauStocke : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerStockage();
    EnregistrerResultatOperationTableau();
  }
  void SetUp() override {
    for (const char* nom : {"6e", "5e", "4e"})
      FLignes.push_back(FBase->FClasses->Creer(TypeClasseStockee{0, nom}));
    // Leaves FLignes[0] naming a row that no longer exists, while the other two keep their Idents,
    // 2 and 3.
    FBase->FClasses->Supprimer(FLignes[0]);
  }
  // The framework builds a new fixture for each test, so Idents start afresh and the expected
  // bytes can hold fixed numbers.
  TRef<TBaseStockeeEssai> FBase = Creer<TBaseStockeeEssai>();
  std::vector<uint32_t> FLignes;
};

TEST_F(ResultatOperationTableauStocke, WritesTableNameSuccessesAndIdentsInOrder) {
  auto resultat = Nouveau();
  resultat->FixerTable(FBase->FClasses.get());
  resultat->AjouterSucces();
  // Added in descending order to show that the list is not sorted, and the same row may stand in
  // both lists.
  resultat->AjouterArticleEnErreur(FLignes[2]);
  resultat->AjouterArticleEnErreur(FLignes[1]);
  resultat->AjouterArticleAnnule(FLignes[2]);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  resultat->Serialiser(ecriture, TFSTout::Format());
  // After the table name come 1 success, then 2 rows in error, 3 and 2, then 1 cancelled row, 3.
  EXPECT_EQ(Contenu(flux), Entier(0) + Chaine("CLASSE") + Entier(1) + Entier(2) + Entier(3) +
                               Entier(2) + Entier(1) + Entier(3));

  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  // The stream holds only the table's name; the context supplies the base in which the reader
  // finds the table.
  lecture.SetContexte(FBase);
  auto lu = Nouveau();
  lu->Deserialiser(lecture, TFSTout::Format());
  EXPECT_EQ(lu->Table(), FBase->FClasses.get());
  EXPECT_EQ(lu->NombreSucces(), 1);
  EXPECT_EQ(lu->ArticlesEnErreur(), (std::vector<uint32_t>{FLignes[2], FLignes[1]}));
  EXPECT_EQ(lu->ArticlesAnnules(), std::vector<uint32_t>{FLignes[2]});
}

TEST_F(ResultatOperationTableauStocke, AMissingRowIsWrittenAsZeroOnlyWhenTolerated) {
  auto resultat = Nouveau();
  resultat->FixerTable(FBase->FClasses.get());
  resultat->AjouterArticleEnErreur(FLignes[0]);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  EXPECT_THROW(resultat->Serialiser(ecriture, TFSTout::Format()), EExceptionArticleInexistant);
  resultat->FixerToleranceArticlesAbsents(true);
  // A second stream, since the refused write may already have put bytes in the first.
  TMemoryStream tolere;
  TBinaryFormatter ecritureTolere(tolere);
  resultat->Serialiser(ecritureTolere, TFSTout::Format());
  EXPECT_EQ(Contenu(tolere),
            Entier(0) + Chaine("CLASSE") + Entier(0) + Entier(1) + Entier(0) + Entier(0));
  tolere.SetPosition(0);
  TBinaryFormatter lecture(tolere);
  lecture.SetContexte(FBase);
  auto lu = Nouveau();
  lu->Deserialiser(lecture, TFSTout::Format());
  // The absent row keeps its place as 0, so the number of rows in error survives the round trip,
  // though not which row it was.
  EXPECT_EQ(lu->ArticlesEnErreur(), std::vector<uint32_t>{0});
}

// Each case breaks one thing: an Ident, 77, that no row has; a count of 268435456 with no data
// behind it; a negative count; a table name the base does not know. Only the first must raise the
// missing-row exception with its exact message.
TEST_F(ResultatOperationTableauStocke, HostileCountsAndUnknownIdentsAreRefused) {
  struct {
    Octets Donnees;
    bool Inexistant;
  } const cas[] = {
      {Entier(0) + Chaine("CLASSE") + Entier(0) + Entier(1) + Entier(77) + Entier(0), true},
      {Entier(0) + Chaine("CLASSE") + Entier(0) + Entier(0x10000000), false},
      {Entier(0) + Chaine("CLASSE") + Entier(0) + Entier(-1), false},
      {Entier(0) + Chaine("INCONNUE") + Entier(0) + Entier(0) + Entier(0), false},
  };
  for (const auto& c : cas) {
    TMemoryStream flux(Vue(c.Donnees));
    TBinaryFormatter lecture(flux);
    lecture.SetContexte(FBase);
    auto lu = Nouveau();
    if (c.Inexistant) {
      try {
        lu->Deserialiser(lecture, TFSTout::Format());
        // Records the failure without leaving the test, so the remaining cases still run.
        ADD_FAILURE() << "unknown Ident accepted";
      } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.Message(), "Article inexistant");
      }
    } else {
      EXPECT_THROW(lu->Deserialiser(lecture, TFSTout::Format()), Exception);
    }
  }
}

}  // namespace
}  // namespace calvane
