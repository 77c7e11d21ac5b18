// The booklet's teachings: a move to another kind numbers both kinds again, a move that has
// nothing to do changes nothing, and a teaching goes with its items and their evaluations.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "services/notation/ImplServiceMrv_EnseignementLivretScolaire.h"
#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"
#include "services/notation/ImplServiceMrv_ItemLivretScolaire.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

// Fixture with one course holding seven teachings: ranks 1 to 4 in the common kind and 1 to 3 in
// the specialities. The three services are registered and attached to the base before FService is
// fetched, and the course exists before the first teaching, because Nouveau uses both. Tests act
// through FService and compare the result of Rangs, read from the table, with the numbers kept in
// FCommuns and FSpecialites, where index i holds the teaching created at rank i + 1.
class ServiceEnseignementLivretScolaireTest : public ::testing::Test,
                                              public essai::TBaseCompetencesElevesEssai {
 protected:
  ServiceEnseignementLivretScolaireTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceEnseignementLivretScolaire>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceItemLivretScolaire>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationLivretScolaire>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FService = Service<IServiceEnseignementLivretScolaire>();
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.LibelleCourt = filiere.LibelleLong = "1ST2S";
    FFiliere = Table<TXiFiliere>().Creer(filiere);
    // Four teachings of the common kind, three of the specialities.
    for (int32_t rang = 1; rang <= 4; ++rang) FCommuns.push_back(Nouveau(EnsCommun, rang));
    for (int32_t rang = 1; rang <= 3; ++rang) FSpecialites.push_back(Nouveau(EnsSpecialite, rang));
  }
  // Gives each teaching a meta-subject of its own, labelled from the kind and the rank, so that no
  // two teachings of the fixture share one. The rank is passed to the service as it stands.
  uint32_t Nouveau(TypeGenreEnseignement AGenre, int32_t ARang) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = meta.LibelleLong = "M" + std::to_string(AGenre) + "-" + std::to_string(ARang);
    const uint32_t numeroMeta = Table<TXiMetaMatiere>().Creer(meta);
    uint32_t numero = 0;
    FService->Creer(FFiliere, numeroMeta, AGenre, ARang, numero);
    return numero;
  }
  // The teachings of a kind in rank order, with their ranks.
  std::vector<std::pair<uint32_t, int32_t>> Rangs(TypeGenreEnseignement AGenre) {
    // Pairs are compared in order, so an expected list checks the sequence, the ranks and the
    // absence of extra rows at once.
    auto& table = Table<TXiEnseignementLivretScolaire>();
    std::vector<std::pair<uint32_t, int32_t>> rangs;
    for (const uint32_t numero : table.ListerParFiliereEtGenre(FFiliere, AGenre))
      rangs.emplace_back(numero, table.Donnees(numero).RangAffichage);
    return rangs;
  }
  using TRangs = std::vector<std::pair<uint32_t, int32_t>>;

  TRef<IServiceEnseignementLivretScolaire> FService;
  uint32_t FFiliere = 0;
  std::vector<uint32_t> FCommuns;
  std::vector<uint32_t> FSpecialites;
};

TEST_F(ServiceEnseignementLivretScolaireTest, AMoveNumbersBothKindsAgain) {
  // Taking rank 2 out of 1, 2, 3, 4 closes the gap: the old ranks 3 and 4 become 2 and 3. In the
  // other kind the newcomer takes rank 2, and the old 2 and 3 become 3 and 4.
  FService->DeplacerVersGenreEnseignementEtRangAffichage(FCommuns[1], EnsSpecialite, 2);
  EXPECT_EQ(Rangs(EnsCommun), (TRangs{{FCommuns[0], 1}, {FCommuns[2], 2}, {FCommuns[3], 3}}));
  EXPECT_EQ(
      Rangs(EnsSpecialite),
      (TRangs{{FSpecialites[0], 1}, {FCommuns[1], 2}, {FSpecialites[1], 3}, {FSpecialites[2], 4}}));
}

TEST_F(ServiceEnseignementLivretScolaireTest, AMoveToAnEmptyKindKeepsTheRankAsked) {
  // The moved teaching is alone in its new kind, yet its rank stays 5 and is not brought down to
  // 1. It was the last of the common kind, so the three left keep their ranks.
  FService->DeplacerVersGenreEnseignementEtRangAffichage(FCommuns[3], EnsFacultatif, 5);
  EXPECT_EQ(Rangs(EnsFacultatif), (TRangs{{FCommuns[3], 5}}));
  EXPECT_EQ(Rangs(EnsCommun), (TRangs{{FCommuns[0], 1}, {FCommuns[1], 2}, {FCommuns[2], 3}}));
}

TEST_F(ServiceEnseignementLivretScolaireTest, AMoveWithNothingToDoChangesNothing) {
  // Rangs returns a copy, so these lists hold the state before the calls.
  const TRangs communs = Rangs(EnsCommun);
  const TRangs specialites = Rangs(EnsSpecialite);
  // Three calls without effect: a move within the same kind, even to another rank (2 to 3), a move
  // to rank 0, and a move of a teaching that does not exist. None of them may throw either, since
  // an exception would fail the test.
  FService->DeplacerVersGenreEnseignementEtRangAffichage(FCommuns[1], EnsCommun, 3);
  FService->DeplacerVersGenreEnseignementEtRangAffichage(FCommuns[1], EnsSpecialite, 0);
  FService->DeplacerVersGenreEnseignementEtRangAffichage(9999, EnsSpecialite, 1);
  EXPECT_EQ(Rangs(EnsCommun), communs);
  EXPECT_EQ(Rangs(EnsSpecialite), specialites);
}

TEST_F(ServiceEnseignementLivretScolaireTest, ATeachingGoesWithItsItemsAndTheirEvaluations) {
  // One item goes under the teaching to be deleted and one under its neighbour, which tells a
  // deletion limited to the teaching's own items from one that empties the table.
  uint32_t item = 0, autreItem = 0, evaluation = 0;
  Service<IServiceItemLivretScolaire>()->Creer(FCommuns[0], 1, "Lire", item);
  Service<IServiceItemLivretScolaire>()->Creer(FCommuns[1], 1, "Écrire", autreItem);
  // The evaluation refers to the item, not to the teaching, so it is reached only at the second
  // step of the cascade.
  Service<IServiceEvaluationLivretScolaire>()->Creer(FEleve, item, 2, evaluation);
  FService->Supprimer(FCommuns[0]);
  EXPECT_FALSE(Table<TXiEnseignementLivretScolaire>().ArticleExiste(FCommuns[0]));
  EXPECT_FALSE(Table<TXiItemLivretScolaire>().ArticleExiste(item));
  EXPECT_TRUE(Table<TXiItemLivretScolaire>().ArticleExiste(autreItem));
  // Only one evaluation was created, so a count of 0 means that it went with its item.
  EXPECT_EQ(Table<TXiEvaluationLivretScolaire>().NombreArticles(), 0U);
  // The ranks left are not numbered again.
  EXPECT_EQ(Rangs(EnsCommun), (TRangs{{FCommuns[1], 2}, {FCommuns[2], 3}, {FCommuns[3], 4}}));
}

}  // namespace
}  // namespace calvane
