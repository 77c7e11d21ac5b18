#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// An interval of a kind on its weeks, as the rows of one article read.
using IntervalleDispo = std::tuple<TypeGenreDisponibilite, uint32_t, uint32_t, std::string>;

TypeDomaine SemainesDispo(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

class ServiceDisponibilite : public ::testing::Test {
 protected:
  ServiceDisponibilite() {
    FProf = FBase.Professeur("Martin");
    FService =
        TServiceInvocable::CreerService<TServiceDisponibilite>(FListe, *FBase.Image, *FBase.Base);
  }
  ~ServiceDisponibilite() override { FListe.Vider(); }

  void Ajouter(TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
               const TypeDomaine& ADomaine) {
    FService->AjouterArticleNumero(GA_Professeur, FProf, AGenre, ADebut, AFin, ADomaine);
  }
  std::vector<IntervalleDispo> Lignes() {
    auto& table = FBase.Table<TXiDisponibilite>();
    std::vector<IntervalleDispo> lignes;
    for (uint32_t numero : table.DisponibilitesDArticle(GA_Professeur, FProf)) {
      const TypeDisponibilite& ligne = table.Donnees(numero);
      lignes.emplace_back(ligne.GenreDisponibilite, ligne.PlaceDebut, ligne.PlaceFin,
                          ligne.DomaineDisponibilite.ToString());
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }

  essai::TBaseCalculEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceDisponibilite> FService;
  uint32_t FProf = 0;
  const TypeDomaine FTout = SemainesDispo(1, 10);
};

TEST_F(ServiceDisponibilite, DeuxIntervallesQuiSeTouchentNeFontQuUneLigne) {
  Ajouter(GD_IndisponibiliteSouple, 5, 8, FTout);
  Ajouter(GD_IndisponibiliteSouple, 9, 10, FTout);
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_IndisponibiliteSouple, 5, 10, "[1..10]"}}));
  Ajouter(GD_IndisponibiliteSouple, 6, 7, FTout);
  EXPECT_EQ(Lignes().size(), 1u);
}

TEST_F(ServiceDisponibilite, SurDAutresSemainesLaPartieCommuneVaSurLesDeux) {
  Ajouter(GD_Voeu, 5, 8, SemainesDispo(1, 4));
  Ajouter(GD_Voeu, 7, 12, SemainesDispo(5, 8));
  EXPECT_EQ(Lignes(),
            (std::vector<IntervalleDispo>{
                {GD_Voeu, 5, 6, "[1..4]"}, {GD_Voeu, 7, 8, "[1..8]"}, {GD_Voeu, 9, 12, "[5..8]"}}));
}

TEST_F(ServiceDisponibilite, EnleverAuMilieuCoupeLaLigne) {
  Ajouter(GD_IndisponibiliteDure, 5, 10, FTout);
  FService->EnleverArticleNumero(GA_Professeur, FProf, GD_IndisponibiliteDure, 6, 7, FTout);
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_IndisponibiliteDure, 5, 5, "[1..10]"},
                                                    {GD_IndisponibiliteDure, 8, 10, "[1..10]"}}));
  FService->EnleverArticleNumero(GA_Professeur, FProf, GD_IndisponibiliteDure, 8, 8,
                                 SemainesDispo(1, 5));
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_IndisponibiliteDure, 5, 5, "[1..10]"},
                                                    {GD_IndisponibiliteDure, 8, 8, "[6..10]"},
                                                    {GD_IndisponibiliteDure, 9, 10, "[1..10]"}}));
}

TEST_F(ServiceDisponibilite, LesGenresSExcluent) {
  Ajouter(GD_Voeu, 1, 10, FTout);
  Ajouter(GD_IndisponibiliteDure, 4, 5, FTout);
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_Voeu, 1, 3, "[1..10]"},
                                                    {GD_Voeu, 6, 10, "[1..10]"},
                                                    {GD_IndisponibiliteDure, 4, 5, "[1..10]"}}));
  // A wish under a soft unavailability is kept only outside its weeks.
  Ajouter(GD_IndisponibiliteSouple, 20, 22, SemainesDispo(1, 5));
  Ajouter(GD_Voeu, 20, 22, FTout);
  const std::vector<IntervalleDispo> lignes = Lignes();
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), IntervalleDispo{GD_Voeu, 20, 22, "[6..10]"}),
            lignes.end());
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                          [](const IntervalleDispo& AUn) { return std::get<1>(AUn) == 20; }),
            2);
  Ajouter(GD_Priorite1, 30, 31, FTout);
  Ajouter(GD_Priorite2, 31, 32, FTout);
  const std::vector<IntervalleDispo> priorites = Lignes();
  EXPECT_NE(std::find(priorites.begin(), priorites.end(),
                      IntervalleDispo{GD_Priorite1, 30, 30, "[1..10]"}),
            priorites.end());
  EXPECT_NE(std::find(priorites.begin(), priorites.end(),
                      IntervalleDispo{GD_Priorite2, 31, 32, "[1..10]"}),
            priorites.end());
}

TEST_F(ServiceDisponibilite, DomaineVideSupprimeEtCopieVersUnAutre) {
  uint32_t ligne = 0;
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 1, 2, FTout, ligne);
  const uint32_t autre = FBase.Professeur("Durand");
  FService->CopierArticle(GA_Professeur, FProf, autre, OOT_AnnulerSiErreur);
  EXPECT_EQ(FBase.Table<TXiDisponibilite>().DisponibilitesDArticle(GA_Professeur, autre).size(),
            1u);
  FService->ModifierDomaine(ligne, TypeDomaine());
  EXPECT_FALSE(FBase.Table<TXiDisponibilite>().ArticleExiste(ligne));
  EXPECT_THROW(FService->Supprimer(ligne), EExceptionArticleInexistant);
}

TEST_F(ServiceDisponibilite, LesValeursStandardsNeVontQuAuxProfesseursEtAuxClasses) {
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Salle, {}), EArgumentInvalide);
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Cours, {}), EArgumentInvalide);
  TypeDisponibilite salle;
  salle.GenreArticle = GA_Salle;
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Professeur, {salle}), EArgumentInvalide);
  EXPECT_NO_THROW(FService->AffecterStandardsATousLesArticles(GA_Cours));
}

}  // namespace
}  // namespace calvane
