// The teaching services that courses imply, created where they are missing: one per subject,
// class and teacher, filtered by the resources asked for, with the hour volume of its courses.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// Courses are built one by one and passed to the service, which derives the missing teaching
// services from them. Tests then check which services appeared and with what values.
class ServicesPourLesCours : public testing::Test {
 protected:
  // A placed weekly course of the subject for the class, one place long, given by the teachers.
  uint32_t Cours(uint32_t AMatiere, uint32_t AClasse, std::vector<uint32_t> AProfesseurs) {
    // The place counter advances with each course, so two courses of one test never share a place,
    // even with the same class and teacher.
    const uint32_t cours =
        FEcole.FEssai.NouveauCours(FPlace++, essai::SemainesBaseXiMrv(1, 40), AMatiere);
    TypeCours ligne = FEcole.Table<TXiCours>().Donnees(cours);
    // One place long, so that the hour volume expected by the tests is a plain multiple of the
    // duration of one place.
    ligne.Duree = 1;
    ligne.Periode = SemaineAB;
    FEcole.Table<TXiCours>().Modifier(cours, ligne);
    FEcole.FEssai.Lien(cours, TypeGenreRessource::Classe, AClasse);
    // The class and the teachers are the only resources linked here; no room is, which the filter
    // test relies on.
    for (const uint32_t professeur : AProfesseurs)
      FEcole.FEssai.Lien(cours, TypeGenreRessource::Professeur, professeur);
    return cours;
  }
  std::vector<uint32_t> Creer(const std::vector<uint32_t>& ACours, TypeGenreRessourceEx AGenre,
                              const std::vector<uint32_t>& ARessources) {
    std::vector<uint32_t> crees;
    // Both options stay false, including the last, which allows a group service beside a class
    // service. A null return is expected, and the check does not stop the test, so the created
    // numbers come back in either case.
    EXPECT_EQ(FEcole.FService->CreerServicesPourLesCours(ACours, AGenre, ARessources, false, false,
                                                         crees),
              nullptr);
    return crees;
  }

  essai::TServicesEnseignementEssai FEcole;
  uint32_t FPlace = 1;
};

TEST_F(ServicesPourLesCours, OneServicePerSubjectClassAndTeacherWithItsHourVolume) {
  const uint32_t premier = Cours(FEcole.FEssai.FMaths, FEcole.F4B, {FEcole.FEssai.FCoA});
  const uint32_t second = Cours(FEcole.FEssai.FMaths, FEcole.F4B, {FEcole.FEssai.FCoA});
  // The empty resource list means no filter: both courses are considered whatever the kind passed.
  const std::vector<uint32_t> crees = Creer({premier, second}, ProfesseurEx, {});
  ASSERT_EQ(crees.size(), 1u) << "the second course implies a service that exists";
  const TypeService& service = FEcole.Ligne(crees[0]);
  EXPECT_EQ(service.GenreService, GS_Matiere);
  EXPECT_EQ(service.NumeroMatiere, FEcole.FEssai.FMaths);
  EXPECT_EQ(service.NumeroClasse, FEcole.F4B);
  EXPECT_EQ(service.NumeroGroupe, 0u);
  EXPECT_EQ(service.NumeroProfesseur, FEcole.FEssai.FCoA);
  EXPECT_FALSE(service.EstEnCoEnseignement);
  // The expected volume comes from the grid of the base and not from a constant, so it follows the
  // base's settings.
  const double place = static_cast<double>(
      ParametresDeBase<TParametresGrille>(*FEcole.FEssai.FBase).DureeDePlaces(1));
  EXPECT_NEAR(service.VolumeHoraire.FValeur, 2 * place, 1e-9) << "both courses count";
}

TEST_F(ServicesPourLesCours, OnlyTheImpliedServicesOfTheResourcesAskedFor) {
  const uint32_t deCoA = Cours(FEcole.FEssai.FMaths, FEcole.F4B, {FEcole.FEssai.FCoA});
  const uint32_t deAutre = Cours(FEcole.FEssai.FFrancais, FEcole.F4C, {FEcole.FEssai.FAutre});
  // Neither course has a room, so the first filter keeps none. Autre gives only the French course,
  // 4B only the maths course, and the two subjects together keep both.
  const struct {
    TypeGenreRessourceEx Genre;
    std::vector<uint32_t> Ressources;
    size_t Crees;
  } cas[] = {{SalleEx, {1}, 0},
             {ProfesseurEx, {FEcole.FEssai.FAutre}, 1},
             {ClasseEx, {FEcole.F4B}, 1},
             {MatiereEx, {FEcole.FEssai.FFrancais, FEcole.FEssai.FMaths}, 2}};
  for (const auto& [genre, ressources, nombre] : cas) {
    const auto avant = FEcole.ImageDesTables();
    std::vector<uint32_t> crees;
    TRef<ITransactionBase> transaction;
    // Each case runs in its own transaction and is rolled back. Otherwise the teacher and class
    // cases would leave both services in place, and the last case would create 0 instead of 2.
    FEcole.FEssai.FBase->CreerTransaction(true, transaction);
    FEcole.FService->CreerServicesPourLesCours({deCoA, deAutre}, genre, ressources, false, false,
                                               crees);
    EXPECT_EQ(crees.size(), nombre) << static_cast<int>(genre);
    transaction->Rollback();
    // Also guards the next case: it has to start from the same tables.
    EXPECT_EQ(FEcole.ImageDesTables(), avant);
  }
}

TEST_F(ServicesPourLesCours, ATeacherWhoAlreadyTeachesTheSubjectToTheClassGetsNoSecondService) {
  // The base's French group service is Autre's; a class service of that class is another
  // identity, but the 3A maths service of its responsible teacher is the same.
  const uint32_t existant =
      Cours(FEcole.FEssai.FMaths, FEcole.FEssai.F3A, {FEcole.FEssai.FTitulaire});
  // Counts the services as well as reading the returned list, so a service created but not
  // reported would be noticed.
  const uint32_t servicesAvant = static_cast<uint32_t>(FEcole.Vivants<TXiService>().size());
  EXPECT_TRUE(Creer({existant}, ProfesseurEx, {}).empty());
  EXPECT_EQ(FEcole.Vivants<TXiService>().size(), servicesAvant);
}

TEST_F(ServicesPourLesCours, AGroupOfClassPartsIsSkippedWhereOneOfItsClassesHasTheService) {
  // The two parts have the same name but belong to different classes. The group is made of parts
  // and not whole classes, so the link to 4B has to be found through its part.
  const uint32_t partie4B = FEcole.FEssai.NouvellePartie(FEcole.F4B, "G1");
  const uint32_t partie4C = FEcole.FEssai.NouvellePartie(FEcole.F4C, "G1");
  TypeGroupe groupe = FEcole.Table<TXiGroupe>().NouvelArticle();
  groupe.NomCALVANE = groupe.NomZAV = "G1 4BC";
  const uint32_t numeroGroupe = FEcole.Table<TXiGroupe>().Creer(groupe);
  FEcole.FEssai.Composante(numeroGroupe, TypeGenreRessource::PartieDivision, partie4B);
  FEcole.FEssai.Composante(numeroGroupe, TypeGenreRessource::PartieDivision, partie4C);
  const uint32_t deClasse = Cours(FEcole.FEssai.FMaths, FEcole.F4B, {FEcole.FEssai.FCoA});
  // The class service must exist first, since it is what makes the group service superfluous
  // below.
  ASSERT_EQ(Creer({deClasse}, ProfesseurEx, {}).size(), 1u);
  // Built step by step because Cours links a whole class, whereas this course needs the group, its
  // two parts and the teacher.
  const uint32_t deGroupe =
      FEcole.FEssai.NouveauCours(FPlace++, essai::SemainesBaseXiMrv(1, 40), FEcole.FEssai.FMaths);
  TypeCours ligne = FEcole.Table<TXiCours>().Donnees(deGroupe);
  ligne.Duree = 1;
  FEcole.Table<TXiCours>().Modifier(deGroupe, ligne);
  FEcole.FEssai.Lien(deGroupe, TypeGenreRessource::Groupe, numeroGroupe);
  FEcole.FEssai.Lien(deGroupe, TypeGenreRessource::PartieDivision, partie4B);
  FEcole.FEssai.Lien(deGroupe, TypeGenreRessource::PartieDivision, partie4C);
  FEcole.FEssai.Lien(deGroupe, TypeGenreRessource::Professeur, FEcole.FEssai.FCoA);
  EXPECT_TRUE(Creer({deGroupe}, ProfesseurEx, {}).empty())
      << "4B, through its part, is already taught maths by the same teacher";
  std::vector<uint32_t> crees;
  // Same course and same filter, with only the last option changed to true: the existing class
  // service no longer prevents the creation.
  FEcole.FService->CreerServicesPourLesCours({deGroupe}, ProfesseurEx, {}, false, true, crees);
  ASSERT_EQ(crees.size(), 1u) << "allowed beside the class service";
  EXPECT_EQ(FEcole.Ligne(crees[0]).NumeroGroupe, numeroGroupe);
}

// A peer's resources are row numbers of the table their kind names.
TEST_F(ServicesPourLesCours, TheFilteringResourcesTravelAsRowsOfTheTableOfTheirKind) {
  // Casts to the generic proxy to reach its description of the methods, which says how each
  // parameter is serialised.
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FEcole.FListe.GetProxy(IServiceService::IID).get());
  ASSERT_NE(proxy, nullptr);
  auto* numero = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
      proxy->GetInfoServiceInvocable()
          ->GetInfoMethodeDeNom("CreerServicesPourLesCours")
          ->GetSerialisateurParametre("ATableauRessources.Elements")
          .get());
  ASSERT_NE(numero, nullptr);
  // The serialiser finds the kind through the name of the sibling parameter, so renaming that
  // parameter in the interface breaks this link.
  EXPECT_EQ(numero->CheminGenre(), "AGenreRessourceEx");
  // Addresses are compared: it must be the very table of this base, not another of the same type.
  EXPECT_EQ(numero->TableDuGenre(ProfesseurEx), &FEcole.Table<TXiProfesseur>());
  EXPECT_EQ(numero->TableDuGenre(ClasseEx), &FEcole.Table<TXiClasse>());
  EXPECT_EQ(numero->TableDuGenre(MatiereEx), nullptr) << "a subject travels as its number";
}

TEST_F(ServicesPourLesCours, AfterAnImportEveryImpliedServiceIsCreated) {
  const uint32_t cours = Cours(FEcole.FEssai.FMaths, FEcole.F4C, {FEcole.FEssai.FAutre});
  // The list starts with a foreign number to show that the call replaces its content; had it
  // appended, the size would be 2.
  std::vector<uint32_t> crees{4242};
  // Among the three course numbers only the first exists. The 0 and 9999 are passed over without
  // an error and without stopping the creation for the valid one.
  EXPECT_EQ(FEcole.FService->InitialiserLesServicesSuiteALImportDesCours({cours, 0, 9999}, crees),
            nullptr);
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(FEcole.Ligne(crees[0]).NumeroClasse, FEcole.F4C);
}

}  // namespace
}  // namespace calvane
