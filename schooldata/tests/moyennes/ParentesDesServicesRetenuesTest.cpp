// The services' parents and attachments laid out for the averages must tell a service without
// sub-services or attached services only where the table's own look-ups find neither: a
// subject's service with sub-subjects, a group's service with its classes' parts, a part with a
// sub-subject, a service attached to another, a service of its own (its own parent) and one whose
// sub-subject's service was deleted; and be out of date, then laid out again, after any change
// or rollback of the services.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/ParentesDesServicesRetenues.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

class ParentesDesServicesRetenuesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  ParentesDesServicesRetenuesTest() {
    FSeul = Service(GS_Matiere, FFrancais, FTitulaire, F3B, 0, 0);
    FRattache = Service(GS_Matiere, FMaths, FTitulaire, F3B, 0, 0);
    FAttache = Service(GS_Matiere, NouvelleMatiere("Physique"), FTitulaire, F3B, 0, 0);
    Attacher(FAttache, FRattache);
  }

  // Every service the layout tells without either has neither, as the table finds them; some
  // have neither.
  size_t Comparer(const TParentesDesServicesRetenues& ARetenues, const std::string& AEtat) {
    auto& services = Table<TXiService>();
    size_t sans = 0;
    for (const uint32_t service : services) {
      if (ARetenues.PeutEnAvoir(services, service)) continue;
      ++sans;
      EXPECT_TRUE(ListerSousServices(*FBase, service).empty()) << AEtat << ", service " << service;
      EXPECT_TRUE(services.ListerServicesRattachesA(service).empty())
          << AEtat << ", service " << service;
    }
    EXPECT_GT(sans, 0u) << AEtat;
    return sans;
  }

  uint32_t FSeul = 0;
  uint32_t FRattache = 0;
  uint32_t FAttache = 0;
};

TEST_F(ParentesDesServicesRetenuesTest, TellsOnlyServicesWithNeitherSubServicesNorAttachedOnes) {
  auto& services = Table<TXiService>();
  TParentesDesServicesRetenues retenues;
  EXPECT_FALSE(retenues.AJour(services));
  retenues.Disposer(services);
  EXPECT_TRUE(retenues.AJour(services));
  Comparer(retenues, "laid out");
  // Its own parent, attached to another: neither.
  EXPECT_FALSE(retenues.PeutEnAvoir(services, FSeul));
  EXPECT_FALSE(retenues.PeutEnAvoir(services, FAttache));
  // Sub-subjects, parts, an attached service; a part of a class and a group.
  for (const uint32_t service : {FServiceT, FServiceGroupe, FRattache, FPart3A, FPart3B})
    EXPECT_TRUE(retenues.PeutEnAvoir(services, service)) << service;
  EXPECT_TRUE(retenues.PeutEnAvoir(services, FAttache + 1000)) << "no such service";
}

TEST_F(ParentesDesServicesRetenuesTest, IsOutOfDateAfterAnyChangeOrRollbackOfTheServices) {
  auto& services = Table<TXiService>();
  TParentesDesServicesRetenues retenues;
  retenues.Disposer(services);
  // Another table's change leaves it as it was.
  NouvelEleve("Autre");
  EXPECT_TRUE(retenues.AJour(services));
  uint32_t sousService = 0;
  const struct {
    const char* Nom;
    std::function<void()> Changer;
    // What the layout tells of FSeul after the change.
    bool SeulPeutEnAvoir;
  } changements[] = {
      {"a sub-subject's service created under it",
       [&] { sousService = Service(GS_SousMatiere, FLecture, FTitulaire, F3B, 0, FSeul); }, true},
      {"that service deleted", [&] { ASSERT_TRUE(services.Supprimer(sousService)); }, false},
      {"a service attached to it", [&] { Attacher(FAttache, FSeul); }, true},
      {"that service detached", [&] { Attacher(FAttache, 0); }, false},
      {"a service attached to it, then rolled back",
       [&] {
         services.DebutTransaction();
         Attacher(FAttache, FSeul);
         EXPECT_FALSE(retenues.AJour(services));
         retenues.Disposer(services);
         EXPECT_TRUE(retenues.PeutEnAvoir(services, FSeul));
         services.AnnulerTransaction();
       },
       false},
  };
  for (const auto& changement : changements) {
    changement.Changer();
    EXPECT_FALSE(retenues.AJour(services)) << changement.Nom;
    retenues.Disposer(services);
    Comparer(retenues, changement.Nom);
    EXPECT_EQ(retenues.PeutEnAvoir(services, FSeul), changement.SeulPeutEnAvoir) << changement.Nom;
  }
  EXPECT_EQ(retenues.Dispositions(), 7u);
}

}  // namespace
}  // namespace calvane
