// The pupils' optional subjects: their slots against the committed list; a subject added at a
// rank takes the first row at or above it, is created below the last rank and refused above it;
// one subject given to many pupils names the pupils it could not reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/eleves/ImplServiceMrv_RelationMatiereEleve.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

TEST(InterfaceRelationMatiereEleve, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("eleves/InterfaceRelationMatiereEleve.txt");
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceRelationMatiereEleve::Table()}), attendu);
}

class ServiceRelationMatiereEleve : public testing::Test {
 protected:
  ServiceRelationMatiereEleve() {
    FService = TServiceInvocable::CreerService<TServiceRelationMatiereEleve>(FListe, *FImage.Ruz,
                                                                             *FEssai.FBase);
    FEleve = FEssai.NouvelEleve("DUPONT");
    FLatin = FEssai.NouvelleMatiere("LATIN");
    FGrec = FEssai.NouvelleMatiere("GREC");
    FAllemand = FEssai.NouvelleMatiere("ALLEMAND");
  }
  ~ServiceRelationMatiereEleve() override { FListe.Vider(); }

  TXiRelationMatiereEleve& Options() { return FEssai.Table<TXiRelationMatiereEleve>(); }
  uint32_t Option(uint32_t AMatiere, uint32_t AOrdre, TypeGenreAnnee AAnnee = IA_EnCours) {
    uint32_t numero = 0;
    FService->Creer(AMatiere, FEleve, AOrdre, AAnnee, Facultative, numero);
    return numero;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationMatiereEleve> FService;
  uint32_t FEleve = 0, FLatin = 0, FGrec = 0, FAllemand = 0;
};

TEST_F(ServiceRelationMatiereEleve, ASubjectAddedAtARankTakesTheFirstRowAtOrAboveIt) {
  const uint32_t latin = Option(FLatin, 2);
  const uint32_t grec = Option(FGrec, 5);
  uint32_t cree = 77;

  // Already taken that year: nothing, not even a rank change.
  FService->AjouterMatiereALEleve(FLatin, FEleve, 4, IA_EnCours, Obligatoire, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Options().Donnees(latin).Ordre, 2u);

  // The first row from rank 3 on is the Greek one at 5: it takes German and keeps its rank.
  FService->AjouterMatiereALEleve(FAllemand, FEleve, 3, IA_EnCours, Obligatoire, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Options().Donnees(grec).NumeroMatiere, FAllemand);
  EXPECT_EQ(Options().Donnees(grec).ModaliteDElection, Obligatoire);
  EXPECT_EQ(Options().Donnees(grec).Ordre, 5u);

  // Nothing at or above the rank: a new row up to the last rank, refused beyond it.
  FService->AjouterMatiereALEleve(FGrec, FEleve, 12, IA_EnCours, Facultative, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Options().Donnees(cree).Ordre, 12u);
  const size_t lignes = Options().NombreArticles();
  try {
    FService->AjouterMatiereALEleve(FGrec, FEleve, 13, IA_Precedente, Facultative, cree);
    ADD_FAILURE() << "no refusal";
  } catch (EResultat& e) {
    EXPECT_NE(dynamic_cast<TResultatBaseModificationImpossible*>(e.GetResultat().get()), nullptr);
  }
  EXPECT_EQ(Options().NombreArticles(), lignes);
  // The other year is another list.
  FService->AjouterMatiereALEleve(FLatin, FEleve, 1, IA_Precedente, Facultative, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Options().Donnees(cree).GenreAnnee, IA_Precedente);
}

TEST_F(ServiceRelationMatiereEleve, OneSubjectForManyPupilsNamesThoseItCouldNotReach) {
  const uint32_t autre = FEssai.NouvelEleve("MARTIN");
  std::vector<uint32_t> crees;
  EXPECT_THROW(FService->CreerDepuisTableauEleves(0, {FEleve}, 1, IA_EnCours, Facultative, crees,
                                                  OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  const TRef<IResultat> resultat = FService->CreerDepuisTableauEleves(
      FLatin, {FEleve, 4242, autre}, 1, IA_EnCours, Facultative, crees, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), "Erreur à l'affectation des options des élèves");
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
  ASSERT_EQ(crees.size(), 2u);
  EXPECT_EQ(Options().Donnees(crees[0]).NumeroEleve, FEleve);
  EXPECT_EQ(Options().Donnees(crees[1]).NumeroEleve, autre);
}

TEST_F(ServiceRelationMatiereEleve, ASubjectIsChangedOnlyForALiveOne) {
  const uint32_t latin = Option(FLatin, 1);
  EXPECT_THROW(FService->ModifierMatiere(latin, 0, Obligatoire), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierMatiere(latin, 4242, Obligatoire), EExceptionArticleInexistant);
  EXPECT_EQ(Options().Donnees(latin).NumeroMatiere, FLatin);
  FService->ModifierOrdreTableau({latin}, 3, OOT_AnnulerSiErreur);
  FService->ModifierGenreAnnee(latin, IA_Precedente);
  EXPECT_EQ(Options().Donnees(latin).Ordre, 3u);
  EXPECT_EQ(Options().Donnees(latin).GenreAnnee, IA_Precedente);
  FService->Supprimer(latin);
  EXPECT_FALSE(Options().ArticleExiste(latin));
  EXPECT_THROW(FService->Supprimer(latin), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
