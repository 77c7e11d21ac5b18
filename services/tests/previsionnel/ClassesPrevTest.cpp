// Next year's forecast classes over a forecast built in code: their level inferred from their
// name, carried to their courses after their services leave their alignments, their making from
// the current classes and their deletion with their top services.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "services/previsionnel/ImplServiceMrv_ClassePrev.h"
#include "services/structure/ImplServiceMrv_Niveau.h"
#include "services/tests/previsionnel/PrevisionEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

TEST(InterfaceClassePrev, SlotsMatchTheCommittedList) {
  essai::VerifierEmplacements(
      IServiceClassePrev::Table(), "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}",
      {"CreerSurModele", "Creer", "ModifierNom", "InitialiserNiveau", "ModifierNiveau",
       "ModifierNiveauTableau", "CreerAPartirDesClasses", "Supprimer", "SupprimerTableau"});
}

class ClassesPrev : public essai::TPrevisionEssai {
 protected:
  ClassesPrev() {
    Service<TServiceNiveau>();
    FClasses = Service<TServiceClassePrev>();
    // The level the names beginning with "2" stand for.
    FEssai.Table<TXiNiveau>().DesignerNiveau(5, FNiveau);
  }
  uint32_t Niveau(uint32_t AClasse) {
    return FEssai.Table<TXiClassePrev>().Donnees(AClasse).NumeroNiveau;
  }
  uint32_t ClasseCourante(const std::string& ANom, uint32_t ANiveau) {
    TypeClasse classe = FEssai.Table<TXiClasse>().NouvelArticle();
    classe.Nom = ANom;
    classe.NumeroNiveau = ANiveau;
    return essai::CreerSansControle(FEssai.Table<TXiClasse>(), classe);
  }
  uint32_t Cours(uint32_t AService) {
    const uint32_t aligne = Lu(AService).NumeroAlignementMatiere;
    auto& cours = FEssai.Table<TXiCoursPrevisionnel>();
    if (aligne == 0) return cours.CoursDeServiceEtAlignement(AService, 0);
    return cours.CoursDeServiceEtAlignement(
        0, FEssai.Table<TXiServicePrevisionnel>().AlignementDeService(AService));
  }
  uint32_t Alignement(uint32_t AService) {
    return FEssai.Table<TXiServicePrevisionnel>().AlignementDeService(AService);
  }
  uint32_t Besoin(uint32_t AService) {
    for (uint32_t besoin :
         FEssai.Table<TXiRelationStructureServiceClassePrev>().StructuresDeService(AService))
      if (FEssai.Table<TXiStructureClassePrev>().Donnees(besoin).GenreDuree == gdpClasse)
        return besoin;
    return 0;
  }

  TRef<TServiceClassePrev> FClasses;
};

// A name of blanks makes a class without level; a name the levels table reads takes that level;
// any other takes "Non désigné", made once on first need; Creer told the class is empty leaves
// the level alone.
TEST_F(ClassesPrev, ANewClassTakesTheLevelItsNameGives) {
  auto& niveaux = FEssai.Table<TXiNiveau>();
  const size_t niveauxAvant = NombreLignes<TXiNiveau>();
  struct TCas {
    const char* Nom;
    bool ParModele;
    bool Vide;
    // 1: the forecast's level, 2: "Non désigné", 0: none.
    int Attendu;
  } const cas[] = {
      {"   ", true, false, 0},     {"2C", true, false, 1}, {"Atelier", true, false, 2},
      {"Relais", false, false, 2}, {"2D", false, true, 0}, {"2E", false, false, 1},
  };
  for (const TCas& unCas : cas) {
    SCOPED_TRACE(unCas.Nom);
    uint32_t classe = 0;
    if (unCas.ParModele) {
      TypeClassePrev modele = FEssai.Table<TXiClassePrev>().NouvelArticle();
      modele.Nom = unCas.Nom;
      FClasses->CreerSurModele(modele, classe);
    } else {
      FClasses->Creer(unCas.Nom, unCas.Vide, classe);
    }
    ASSERT_NE(classe, 0u);
    const uint32_t attendu =
        unCas.Attendu == 0 ? 0 : (unCas.Attendu == 1 ? FNiveau : niveaux.NiveauNonDesigne());
    EXPECT_EQ(Niveau(classe), attendu);
  }
  const uint32_t nonDesigne = niveaux.NiveauNonDesigne();
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(niveaux.Donnees(nonDesigne).Libelle, "Non désigné");
  EXPECT_EQ(NombreLignes<TXiNiveau>(), niveauxAvant + 1) << "made once";
}

// The empty class is the table's default row: it keeps its name and stays; a missing level is
// refused before anything changes.
TEST_F(ClassesPrev, TheEmptyClassIsNeitherRenamedNorDeleted) {
  uint32_t vide = 0;
  FClasses->Creer("", true, vide);
  FEssai.Table<TXiClassePrev>().NumeroClassePrevVide = vide;
  for (const auto& refus : std::vector<std::function<void()>>{
           [&] { FClasses->ModifierNom(vide, "Nouvelle"); }, [&] { FClasses->Supprimer(vide); }}) {
    try {
      refus();
      ADD_FAILURE() << "the default row was changed";
    } catch (const std::exception& AErreur) {
      EXPECT_STREQ(AErreur.what(), "Le traitement n'est pas autorisé sur un article par défaut");
    }
  }
  EXPECT_EQ(FEssai.Table<TXiClassePrev>().Donnees(vide).Nom, "");
  FClasses->InitialiserNiveau(vide);
  EXPECT_EQ(Niveau(vide), 0u);
  EXPECT_THROW(FClasses->ModifierNiveau(FClasseB, 999), std::exception);
  EXPECT_EQ(Niveau(FClasseB), FNiveau);
  FClasses->ModifierNom(FClasseB, "2B bis");
  EXPECT_EQ(FEssai.Table<TXiClassePrev>().Donnees(FClasseB).Nom, "2B bis");
}

// The level a class has changes nothing more; a new one detaches every service of the class
// from its alignment and carries the level to their courses.
TEST_F(ClassesPrev, ANewLevelDetachesTheServicesAndReachesTheirCourses) {
  const uint32_t relation = Relation(FMEF30, 2, 0, 0);
  const uint32_t pereA = Pere(relation, FClasseA);
  const uint32_t pereB = Pere(relation, FClasseB);
  const uint32_t filsA =
      FEssai.Table<TXiRelationServicesPrevisionnels>().Fils(pereA, false).Items().front();
  const uint32_t filsB =
      FEssai.Table<TXiRelationServicesPrevisionnels>().Fils(pereB, false).Items().front();
  uint32_t groupe = 0;
  FBesoins->Regrouper({Besoin(pereA), Besoin(pereB)}, groupe);
  const uint32_t partage = Alignement(filsA);
  ASSERT_NE(partage, 0u);
  ASSERT_EQ(Alignement(filsB), partage);

  // The level the class already has: its service stays in the shared alignment.
  FClasses->ModifierNiveau(FClasseA, FNiveau);
  EXPECT_EQ(Alignement(filsA), partage);
  EXPECT_EQ(NombreLignes<TXiAlignementPrevisionnel>(), 1u);

  TypeNiveau premiere = FEssai.Table<TXiNiveau>().NouvelArticle();
  premiere.Libelle = "1ère";
  const uint32_t autre = essai::CreerSansControle(FEssai.Table<TXiNiveau>(), premiere);
  FClasses->ModifierNiveau(FClasseB, autre);
  EXPECT_EQ(Niveau(FClasseB), autre);
  EXPECT_NE(Alignement(filsB), partage);
  EXPECT_EQ(Alignement(filsA), partage);
  ASSERT_NE(Cours(filsB), 0u);
  EXPECT_EQ(FEssai.Table<TXiCoursPrevisionnel>().Donnees(Cours(filsB)).NumeroNiveau, autre);
  EXPECT_EQ(FEssai.Table<TXiCoursPrevisionnel>().Donnees(Cours(filsA)).NumeroNiveau, FNiveau);

  const TRef<IResultat> resultat =
      FClasses->ModifierNiveauTableau({FClasseA, 999}, FNiveau, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
}

// The current classes without curricula become forecast classes once, with their level; the
// table's default class and a class already in the forecast are skipped.
TEST_F(ClassesPrev, TheCurrentClassesAreForecastOnce) {
  auto& classes = FEssai.Table<TXiClasse>();
  classes.NumeroClasseVide = ClasseCourante("", 0);
  ClasseCourante("2B", FNiveau);
  ClasseCourante("Atelier", 0);
  const size_t avant = NombreLignes<TXiClassePrev>();
  FClasses->CreerAPartirDesClasses();
  EXPECT_EQ(NombreLignes<TXiClassePrev>(), avant + 1);
  const uint32_t atelier = FEssai.Table<TXiClassePrev>().ClassePrevDeNom("Atelier");
  ASSERT_NE(atelier, 0u);
  EXPECT_EQ(Niveau(atelier), FEssai.Table<TXiNiveau>().NiveauNonDesigne());
  FClasses->CreerAPartirDesClasses();
  EXPECT_EQ(NombreLignes<TXiClassePrev>(), avant + 1) << "nothing made the second time";
}

// A class that follows curricula is forecast following them with its headcount (none when
// unknown), and the curricula's services come with them; a forecast class goes with its
// curriculum links and their services.
TEST_F(ClassesPrev, AClassFollowingACurriculumIsForecastWithItsCurricula) {
  const uint32_t relation = Relation(FMEF30, 2, 0, 0);
  auto& liensCourants = FEssai.Table<TXiRelationClasseMEF>();
  auto& liensPrev = FEssai.Table<TXiRelationClassePrevMEF>();
  struct TCas {
    const char* Nom;
    uint32_t Effectif;
    uint32_t Attendu;
  };
  for (const TCas& cas : {TCas{"2F", 27, 27}, TCas{"2H", UINT32_MAX, 0}}) {
    SCOPED_TRACE(cas.Nom);
    const uint32_t suivie = ClasseCourante(cas.Nom, FNiveau);
    TypeClasse classe = FEssai.Table<TXiClasse>().Donnees(suivie);
    classe.Effectif = cas.Effectif;
    FEssai.Table<TXiClasse>().Modifier(suivie, classe);
    TypeRelationClasseMEF lien = liensCourants.NouvelArticle();
    lien.NumeroClasse = suivie;
    lien.NumeroMEF = FMEF30;
    essai::CreerSansControle(liensCourants, lien);
    FClasses->CreerAPartirDesClasses();
    const uint32_t prevision = FEssai.Table<TXiClassePrev>().ClassePrevDeNom(cas.Nom);
    ASSERT_NE(prevision, 0u);
    const uint32_t cursus = liensPrev.RelationDeClassePrevEtMEF(prevision, FMEF30);
    ASSERT_NE(cursus, 0u);
    EXPECT_EQ(liensPrev.Donnees(cursus).Effectif, cas.Attendu);
    EXPECT_EQ(liensPrev.RelationsDeClassePrev(prevision).size(), 1u);
    EXPECT_FALSE(FEssai.Table<TXiRelationServicePrevisionnelMatiereMEF>()
                     .ServicesDeRelationMatiereMEF(relation)
                     .empty());
  }

  const uint32_t service = Pere(relation, FClasseA);
  const std::vector<uint32_t> liensA = liensPrev.RelationsDeClassePrev(FClasseA);
  ASSERT_EQ(liensA.size(), 2u);
  FClasses->Supprimer(FClasseA);
  EXPECT_FALSE(FEssai.Table<TXiClassePrev>().ArticleExiste(FClasseA));
  for (const uint32_t lien : liensA) EXPECT_FALSE(liensPrev.ArticleExiste(lien));
  EXPECT_FALSE(Existe(service));
  EXPECT_FALSE(liensPrev.RelationsDeClassePrev(FClasseB).empty());
}

// A class without curricula goes with its top services, their children and courses; the other
// classes' services stay.
TEST_F(ClassesPrev, AClassGoesWithItsTopServices) {
  uint32_t classe = 0;
  FClasses->Creer("2G", false, classe);
  const uint32_t relation = Relation(FMEF30, 2, 0, 1);
  const uint32_t pere = Pere(relation, classe);
  const uint32_t autre = Pere(relation, FClasseB);
  const std::vector<uint32_t> fils =
      FEssai.Table<TXiRelationServicesPrevisionnels>().Fils(pere, false).Items();
  ASSERT_EQ(fils.size(), 2u);
  const uint32_t cours = Cours(fils.front());
  ASSERT_NE(cours, 0u);
  const TRef<IResultat> resultat = FClasses->SupprimerTableau({classe, 999}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(FEssai.Table<TXiClassePrev>().ArticleExiste(classe));
  EXPECT_FALSE(Existe(pere));
  for (const uint32_t enfant : fils) EXPECT_FALSE(Existe(enfant));
  EXPECT_FALSE(FEssai.Table<TXiCoursPrevisionnel>().ArticleExiste(cours));
  EXPECT_TRUE(Existe(autre));
}

}  // namespace
}  // namespace calvane
