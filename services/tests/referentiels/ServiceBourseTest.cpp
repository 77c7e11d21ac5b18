// The bursaries' service over a base built in code: a deletion takes the pupils' links with it,
// and an array deletion with a missing bursary deletes none under the stop-at-first-failure
// option, the others under the go-on option.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/referentiels/ImplServiceMrv_Bourse.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Checks what deleting a bursary does to the pupils' links and how an array deletion treats a
// missing number. The service is created in the list, the list is attached to the base, and the
// tests then call the service through the proxy for its interface. Outcomes are read from the
// tables.
class ServiceBourseTest : public ::testing::Test {
 protected:
  ServiceBourseTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceBourse>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FService = FListe.GetProxyParInterface<IServiceBourse>();
  }
  ~ServiceBourseTest() override {
    // The base lets go of the list before the list is emptied, so it never points to a list
    // without its services.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  uint32_t Bourse(const std::string& ACode) {
    uint32_t numero = 0;
    FService->Creer(ACode, ACode, "Bourse " + ACode, true, numero);
    return numero;
  }
  TXiBourse& Bourses() { return FEssai.Table<TXiBourse>(); }

  essai::TBaseXiMrvEssai FEssai;
  // Built from FEssai's base, so FEssai has to be declared above it: members are initialised in
  // the order of declaration.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceBourse> FService;
};

TEST_F(ServiceBourseTest, ABursaryGoesWithItsPupilsLinks) {
  const uint32_t bourse = Bourse("B1");
  auto& liens = FEssai.Table<TXiRelationBourseEleve>();
  TypeRelationBourseEleve lien = liens.NouvelArticle();
  lien.NumeroBourse = bourse;
  lien.NumeroEleve = FEssai.NouvelEleve("PETIT");
  const uint32_t numeroLien = liens.Creer(lien);
  FService->Supprimer(bourse);
  EXPECT_FALSE(Bourses().ArticleExiste(bourse));
  EXPECT_FALSE(liens.ArticleExiste(numeroLien));
}

TEST_F(ServiceBourseTest, AMissingBursaryStopsTheWholeArrayOnlyWhenAskedTo) {
  for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
    SCOPED_TRACE(option);
    // The option's number goes into the code because the first pass keeps its rows; the second
    // pass then creates rows with different codes.
    const uint32_t premiere = Bourse("P" + std::to_string(option));
    const uint32_t seconde = Bourse("S" + std::to_string(option));
    const std::vector<uint32_t> tableau = {premiere, 999, seconde};
    // Either way of reporting the failure is accepted, an exception or a result. Only the rows
    // left in the table decide.
    try {
      FService->SupprimerTableau(tableau, option);
    } catch (const std::exception&) {
    }
    const bool gardees = option == OOT_AnnulerSiErreur;
    // The first bursary comes before the missing one in the array, yet under OOT_AnnulerSiErreur
    // it must still be there: the array goes as a whole or not at all.
    EXPECT_EQ(Bourses().ArticleExiste(premiere), gardees);
    EXPECT_EQ(Bourses().ArticleExiste(seconde), gardees);
  }
}

}  // namespace
}  // namespace calvane
