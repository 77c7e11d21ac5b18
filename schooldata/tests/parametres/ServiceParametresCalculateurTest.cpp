#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

class ServiceParametresCalculateur : public essai::BlocsEssai {
 protected:
  TParametresCalculateur& Calculateur() { return Bloc<TParametresCalculateur>(); }
};

struct TypeCasAssouplissement {
  const char* Nom;
  bool ActifAvant;
  int32_t NbAvant;
  bool ParNombre;  // ModifierAssouplissement_SetNbViolations, else _SetActif
  int32_t Valeur;  // the number given, or the flag (0/1)
  bool ActifApres;
  int32_t NbApres;
  size_t Enregistrements;  // modifications the block records
};

// An active relaxation never allows 0 violations, whichever operation is called; a call
// that changes nothing records nothing.
TEST_F(ServiceParametresCalculateur, AnActiveRelaxationNeverAllowsNoViolation) {
  const TypeCasAssouplissement cas[] = {
      {"ActiverSansViolation", false, 0, false, 1, true, 1, 2},
      {"ActiverAvecViolations", false, 3, false, 1, true, 3, 1},
      {"Desactiver", true, 2, false, 0, false, 2, 1},
      {"DesactiverDejaInactif", false, 0, false, 0, false, 0, 0},
      {"ZeroViolation", true, 2, true, 0, false, 0, 2},
      {"ZeroDejaInactif", false, 0, true, 0, false, 0, 0},
      {"AutreNombre", true, 2, true, 5, true, 5, 1},
      {"MemeNombre", true, 2, true, 2, true, 2, 0},
  };
  const auto service = Creer<TServiceParametresCalculateur>(Calculateur());
  for (const TypeCasAssouplissement& c : cas) {
    SCOPED_TRACE(c.Nom);
    Calculateur().SetAssouplissementNbViolations(aspSuccessionMatiere, c.NbAvant);
    Calculateur().SetAssouplissementActif(aspSuccessionMatiere, c.ActifAvant);
    Oublier();
    if (c.ParNombre)
      service->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, c.Valeur);
    else
      service->ModifierAssouplissement_SetActif(aspSuccessionMatiere, c.Valeur != 0);
    EXPECT_EQ(Calculateur().GetAssouplissementActif(aspSuccessionMatiere), c.ActifApres);
    EXPECT_EQ(Calculateur().GetAssouplissementNbViolations(aspSuccessionMatiere), c.NbApres);
    EXPECT_EQ(FPersistance->FModifications.size(), c.Enregistrements);
    EXPECT_FALSE(Calculateur().GetAssouplissementActif(aspMaxHoraireProf));
  }
}

// Spreading courses for the teachers takes the country's secondary options when the choice
// matches their default state, the plain defaults otherwise; the classes' choice plays no part.
TEST_F(ServiceParametresCalculateur, SpreadingCoursesTakesTheCountryOptions) {
  TypeParametresSelonPays pays;
  pays.OptionsSecondairesEtalementCours = {-11, -51, true};
  pays.OptionsCalculDef[Regroupement] = 31;
  pays.OptionsCalculDef[JourneeLibre] = 52;
  const auto service = Creer<TServiceParametresCalculateur>(Calculateur(), pays);
  for (bool classes : {false, true}) {
    SCOPED_TRACE(classes);
    service->ModifierEtalerCoursSurSemaine_Auto(true, classes);
    EXPECT_EQ(Calculateur().GetOptionsCalcul(Regroupement), -11);
    EXPECT_EQ(Calculateur().GetOptionsCalcul(JourneeLibre), -51);
    service->ModifierEtalerCoursSurSemaine_Auto(false, classes);
    EXPECT_EQ(Calculateur().GetOptionsCalcul(Regroupement), 31);
    EXPECT_EQ(Calculateur().GetOptionsCalcul(JourneeLibre), 52);
  }
}

TEST_F(ServiceParametresCalculateur, PrioritiesAndPairedValuesReachTheirPlaces) {
  const auto service = Creer<TServiceParametresCalculateur>(Calculateur());
  service->ModifierPrioritesOptimisation(ttoClasses, {tcoIsoles, tcoAucun, tcoTrous});
  EXPECT_EQ(Calculateur().GetChoixOptim(ttoClasses, 1), tcoIsoles);
  EXPECT_EQ(Calculateur().GetChoixOptim(ttoClasses, 2), tcoAucun);
  EXPECT_EQ(Calculateur().GetChoixOptim(ttoClasses, 3), tcoTrous);
  service->ModifierAssouplissement_SetSeuils(aspMaxHoraireClasse, 4, 7);
  EXPECT_EQ(Calculateur().GetAssouplissementSeuil1(aspMaxHoraireClasse), 4);
  EXPECT_EQ(Calculateur().GetAssouplissementSeuil2(aspMaxHoraireClasse), 7);
  service->ModifierBornesMultiCalculDebutFin(2, 5, 9);
  EXPECT_EQ(Calculateur().GetBornesMultiCalculDebut(2), 5);
  EXPECT_EQ(Calculateur().GetBornesMultiCalculFin(2), 9);
}

// A relaxation kind from the link that names none is refused by the block, nothing changed.
TEST_F(ServiceParametresCalculateur, AnUnknownRelaxationIsRefused) {
  const auto service = Creer<TServiceParametresCalculateur>(Calculateur());
  Oublier();
  EXPECT_THROW(
      service->ModifierAssouplissement_SetActif(static_cast<TypeGenreAssouplissement>(11), true),
      ERangeError);
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

TEST(ServiceParametresCalculateurTable, MethodsTakeTheirSlotsInListOrder) {
  const TTableServiceInvocable& table = IServiceParametresCalculateur::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}"));
  ASSERT_EQ(table.Methodes.size(), 26u);
  EXPECT_EQ(table.Methodes[3].Nom, "ModifierOptionCalcul");
  EXPECT_EQ(table.Methodes[18].Nom, "ModifierAssouplissement_SetActif");
  EXPECT_EQ(table.Methodes[25].Nom, "ModifierIncompatibiliteMatiere2jours");
}

}  // namespace
}  // namespace calvane
