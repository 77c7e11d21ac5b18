/*
 * Checks how forecast services form father trees, how their flags and durations decide whether
 * they count, and how alignments group them. The fixture gives each test a fresh base holding the
 * default weighting, one class and one subject, which the services then refer to. Tests add rows
 * through Service, rewire them through ChangerPere, and query the same table by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class ServicesPrevisionnels : public ::testing::Test {
 protected:
  ServicesPrevisionnels() {
    auto& ponderations = FBase->Table<TXiPonderation>();
    // Set before any service is made: NouvelArticle gives a service the default weighting, which a
    // test below compares with PonderationParDefaut.
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    FClasse = FBase->Table<TXiClassePrev>().Creer(TypeClassePrev{0, "6A", 0});
    TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = matiere.Code = "MATHS";
    FMatiere = FBase->Table<TXiMatiere>().Creer(matiere);
  }
  // A service under AService (0: a new top-level service, its own father).
  uint32_t Service(uint32_t APere, double AHeures = 1) {
    TypeServicePrevisionnel service = FServices.NouvelArticle();
    service.NumeroClassePrev = FClasse;
    service.NumeroMatiere = FMatiere;
    service.NumeroServicePere = APere;
    // Only a top-level service is flagged as a father. A service created under another stays
    // false, even if it later gets sons of its own.
    service.EstPere = APere == 0;
    service.DureeClasse = TypeDuree::Heures(AHeures);
    const uint32_t numero = FServices.Creer(service);
    // The number is known only after Creer, so a top-level service is first written with father 0
    // and then pointed at itself. Being its own father is what ends the climb to the root.
    if (APere == 0) ChangerPere(numero, numero);
    return numero;
  }
  // Reads the whole row, changes one field and writes it back, so the other fields keep their
  // values.
  void ChangerPere(uint32_t AService, uint32_t APere) {
    TypeServicePrevisionnel service = FServices.Donnees(AService);
    service.NumeroServicePere = APere;
    FServices.Modifier(AService, service);
  }

  // Must stay declared before FServices: members are initialised in declaration order, and the
  // reference is taken from this base.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiServicePrevisionnel& FServices = FBase->Table<TXiServicePrevisionnel>();
  uint32_t FClasse = 0;
  uint32_t FMatiere = 0;
};

TEST_F(ServicesPrevisionnels, TheRootOfAGrandsonIsTheTopOfItsTree) {
  const uint32_t haut = Service(0);
  const uint32_t fils = Service(haut);
  // Gives the chain petitFils -> fils -> haut -> haut, two steps from the bottom to the root.
  const uint32_t petitFils = Service(fils);
  EXPECT_EQ(FServices.ServiceRacine(petitFils), haut);
  EXPECT_EQ(FServices.ServiceRacine(haut), haut);
  EXPECT_TRUE(FServices.EstServiceRacine(haut));
  EXPECT_FALSE(FServices.EstServiceRacine(fils));
  // An unknown number gives 0 as its root rather than an exception, and 0 itself is not a root.
  EXPECT_EQ(FServices.ServiceRacine(999), 0u);
  EXPECT_FALSE(FServices.EstServiceRacine(0));
  // True keeps the top service alone, false gives all three of the class. Here haut is both the
  // only root and the only row with EstPere set.
  EXPECT_EQ(FServices.ServicesPeresDeClassePrev(FClasse, true), std::vector<uint32_t>{haut});
  EXPECT_EQ(FServices.ServicesPeresDeClassePrev(FClasse, false).size(), 3u);
}

TEST_F(ServicesPrevisionnels, FathersThatLoopGiveNoRootInsteadOfWalkingForever) {
  const uint32_t a = Service(0);
  const uint32_t b = Service(a);
  const uint32_t c = Service(b);
  // Closes the loop a -> c -> b -> a. No service is its own father any more, so the search has to
  // notice the repeat and answer 0.
  ChangerPere(a, c);
  EXPECT_EQ(FServices.ServiceRacine(a), 0u);
  EXPECT_EQ(FServices.ServiceRacine(c), 0u);
  EXPECT_FALSE(FServices.EstServiceRacine(b));
}

TEST_F(ServicesPrevisionnels, AServiceCountsByItsFlagsAndDurations) {
  TypeServicePrevisionnel service = FServices.NouvelArticle();
  EXPECT_TRUE(service.EstPere);
  EXPECT_EQ(service.NumeroPonderation, FBase->Table<TXiPonderation>().PonderationParDefaut());
  EXPECT_FALSE(TXiServicePrevisionnel::EstPereActifAvecDuree(service));
  // The new row was a father without hours; two split hours are enough to make it count, with
  // DureeClasse untouched.
  service.DureeDedoublee = TypeDuree::Heures(2);
  EXPECT_TRUE(TXiServicePrevisionnel::EstPereActifAvecDuree(service));
  service.EstRegroupement = true;
  EXPECT_FALSE(TXiServicePrevisionnel::EstPereActifAvecDuree(service));
  // EstRegroupement is still set from the step above: it rules out an active father but not a son
  // with hours.
  service.EstPere = false;
  EXPECT_TRUE(TXiServicePrevisionnel::EstFilsAvecDuree(service));
  service.Desactive = true;
  EXPECT_FALSE(TXiServicePrevisionnel::EstFilsActifAvecDuree(service));
  // Three class hours and nothing else, so the total is 3 and the reduced part 0.
  const uint32_t numero = Service(0, 3);
  EXPECT_EQ(FServices.DureeTotale(numero).ComparerAvec(TypeDuree::Heures(3)), 0);
  EXPECT_EQ(FServices.Duree(gdpReduite, numero).ComparerAvec(0.0), 0);
  EXPECT_EQ(FServices.DureeTotale(999).ComparerAvec(0.0), 0);
  EXPECT_FALSE(FServices.EstPereActifAvecDuree(999));
}

TEST_F(ServicesPrevisionnels, AlignedServicesAreThoseOfEveryAlignedSubject) {
  auto& alignements = FBase->Table<TXiAlignementPrevisionnel>();
  auto& matieresAlignees = FBase->Table<TXiAlignementMatierePrevisionnel>();
  const uint32_t alignement =
      alignements.Creer(TypeAlignementPrevisionnel{0, FMatiere, alignements.CouleurParDefaut()});
  const uint32_t matiereAlignee =
      matieresAlignees.Creer(TypeAlignementMatierePrevisionnel{0, FMatiere, alignement});
  EXPECT_EQ(matieresAlignees.AlignementMatiere(FMatiere, alignement), matiereAlignee);
  // One subject may enter a given alignment once; the same pair is refused.
  EXPECT_ANY_THROW(
      matieresAlignees.Creer(TypeAlignementMatierePrevisionnel{0, FMatiere, alignement}));
  const uint32_t seul = Service(0);
  const uint32_t aligne1 = Service(0);
  const uint32_t aligne2 = Service(0);
  // Aligned in reverse, aligne2 first, so that the list expected below shows an order that does
  // not follow the updates.
  for (uint32_t numero : {aligne2, aligne1}) {
    TypeServicePrevisionnel service = FServices.Donnees(numero);
    service.NumeroAlignementMatiere = matiereAlignee;
    FServices.Modifier(numero, service);
  }
  EXPECT_EQ(FServices.AlignementDeService(aligne1), alignement);
  EXPECT_EQ(FServices.AlignementDeService(seul), 0u);
  EXPECT_EQ(FServices.ServicesAlignes(aligne2), (std::vector<uint32_t>{aligne1, aligne2}));
  // A service without alignment is listed alone, whereas an unknown number gives an empty list.
  EXPECT_EQ(FServices.ServicesAlignes(seul), std::vector<uint32_t>{seul});
  EXPECT_TRUE(FServices.ServicesAlignes(999).empty());
  EXPECT_EQ(FServices.NombreServicesDAlignement(alignement), 2);
}

}  // namespace
}  // namespace calvane
