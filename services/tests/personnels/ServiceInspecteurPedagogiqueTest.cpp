// Inspectors: accounts of the academy space, disciplines replaced whole, and a deletion that
// releases the teachers they follow; the integrity question looks at visas only.

#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class ServiceInspecteurPedagogique : public ::testing::Test {
 protected:
  ServiceInspecteurPedagogique() {
    FService =
        TServiceInvocable::CreerService<TServiceInspecteurPedagogique>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationInspecteurDiscipline>(FListe, *FImage.Ruz,
                                                                          Base());
    TSetupBaseXi::SetServices(Base(), &FListe);
    for (const char* libelle : {"Mathématiques", "Physique", "Chimie"}) {
      TypeDiscipline discipline = FEssai.Table<TXiDiscipline>().NouvelArticle();
      discipline.Nom = libelle;
      discipline.Libelle = libelle;
      FDisciplines.push_back(FEssai.Table<TXiDiscipline>().Creer(discipline));
    }
  }
  ~ServiceInspecteurPedagogique() override {
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }
  TBaseXiMrv& Base() { return *FEssai.FBase; }
  std::vector<uint32_t> Disciplines(uint32_t AInspecteur) {
    return FEssai.Table<TXiRelationInspecteurDiscipline>().DisciplinesDInspecteur(AInspecteur);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceInspecteurPedagogique> FService;
  std::vector<uint32_t> FDisciplines;
};

TEST_F(ServiceInspecteurPedagogique, LesComptesDUnInspecteurSontCeuxDeLAcademie) {
  uint32_t inspecteur = 0;
  FService->Creer("BERNARD", "Louis", inspecteur);
  const TypeInspecteurPedagogique& ligne =
      FEssai.Table<TXiInspecteurPedagogique>().Donnees(inspecteur);
  auto& comptes = FEssai.Table<TXiAuthentifiant>();
  for (uint32_t compte : {ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT}) {
    ASSERT_TRUE(comptes.ArticleExiste(compte));
    EXPECT_EQ(comptes.Donnees(compte).GenreConnexion, GConnex_Academie);
  }
  EXPECT_EQ(comptes.Donnees(ligne.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(comptes.Donnees(ligne.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServiceInspecteurPedagogique, LesDisciplinesSontRemplaceesEtUnTableauVideLesOteToutes) {
  uint32_t inspecteur = 0;
  FService->Creer("BERNARD", "Louis", inspecteur);
  FService->ModifierTableauDiscipline(inspecteur, {FDisciplines[0], FDisciplines[1]});
  EXPECT_EQ(Disciplines(inspecteur), (std::vector<uint32_t>{FDisciplines[0], FDisciplines[1]}));
  FService->ModifierTableauDiscipline(inspecteur, {FDisciplines[2]});
  EXPECT_EQ(Disciplines(inspecteur), std::vector<uint32_t>{FDisciplines[2]});
  FService->ModifierTableauDiscipline(inspecteur, {});
  EXPECT_TRUE(Disciplines(inspecteur).empty());
  EXPECT_THROW(ServiceDe<IServiceRelationInspecteurDiscipline>(*FService)->CreerTableau(
                   0, {FDisciplines[0]}, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_EQ(FEssai.Table<TXiRelationInspecteurDiscipline>().NombreArticles(), 0u);
}

TEST_F(ServiceInspecteurPedagogique, SupprimerLibereLesProfesseursEtResteSupprimable) {
  uint32_t inspecteur = 0;
  FService->Creer("BERNARD", "Louis", inspecteur);
  FService->ModifierTableauDiscipline(inspecteur, {FDisciplines[0]});
  TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 701;
  professeur.Nom = "DUPONT";
  professeur.NumeroInspecteur = inspecteur;
  const uint32_t suivi = FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  bool parProfesseur = false;
  bool refuse = true;
  EXPECT_TRUE(FService->EstInspecteurSupprimable(inspecteur, parProfesseur, refuse));
  EXPECT_TRUE(parProfesseur);
  EXPECT_FALSE(refuse);
  const TypeInspecteurPedagogique ligne =
      FEssai.Table<TXiInspecteurPedagogique>().Donnees(inspecteur);
  FService->Supprimer(inspecteur);
  EXPECT_FALSE(FEssai.Table<TXiInspecteurPedagogique>().ArticleExiste(inspecteur));
  EXPECT_EQ(FEssai.Table<TXiProfesseur>().Donnees(suivi).NumeroInspecteur, 0u);
  EXPECT_EQ(FEssai.Table<TXiRelationInspecteurDiscipline>().NombreArticles(), 0u);
  EXPECT_FALSE(FEssai.Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiant));
}

}  // namespace
}  // namespace calvane
