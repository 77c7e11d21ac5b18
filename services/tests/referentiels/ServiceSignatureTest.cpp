// The school's signature service: its CP half over the school base's table, and the deletion by
// either name, which do the same on the same row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "services/referentiels/ImplServiceMrv_Signature.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Checks creation, change and deletion of signatures, reading each result from the table. One
// service object answers to two deletion names, Supprimer and the _Supprimer of the CP interface,
// and both must have the same effect and give the same refusal. The helper creates a signature
// with a fixed picture and returns its number, so tests differ by label and by the calls they
// make.
class ServiceSignatureTest : public essai::TServicesDecritsEssai {
 protected:
  ServiceSignatureTest() {
    EnregistrerServiceSignature();
    FService = Service<TServiceSignature>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  ~ServiceSignatureTest() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  TXiSignature& Signatures() { return FEssai.Table<TXiSignature>(); }
  uint32_t Signature(const std::string& ALibelle) {
    uint32_t cree = 0;
    // The number comes back through the last argument. The two bytes are compared as they are with
    // the stored picture.
    FService->Creer(ALibelle, {0xFF, 0xD8}, cree);
    return cree;
  }

  TRef<TServiceSignature> FService;
};

TEST_F(ServiceSignatureTest, ACreatedSignatureTakesItsLabelAndPictureThenChangesThem) {
  const uint32_t proviseur = Signature("Le proviseur");
  ASSERT_NE(proviseur, 0u);
  EXPECT_EQ(Signatures().Donnees(proviseur).Libelle, "Le proviseur");
  EXPECT_EQ(Signatures().Donnees(proviseur).Logo, (std::vector<uint8_t>{0xFF, 0xD8}));
  // Creer is given no origin, yet the stored row must carry this one.
  EXPECT_EQ(Signatures().Donnees(proviseur).OrigineCreation, OCE_Utilisateur);
  FService->ModifierLibelle(proviseur, "La proviseure");
  FService->ModifierLogo(proviseur, {1, 2, 3});
  EXPECT_EQ(Signatures().Donnees(proviseur).Libelle, "La proviseure");
  EXPECT_EQ(Signatures().Donnees(proviseur).Logo, (std::vector<uint8_t>{1, 2, 3}));
  // The row is looked up even when the picture is empty, so an unknown number is still refused.
  EXPECT_EQ(Message([&] { FService->ModifierLogo(proviseur + 100, {}); }), "Article inexistant");
}

TEST_F(ServiceSignatureTest, BothDeletionsTakeTheSameRowAndOnlyIt) {
  const uint32_t premiere = Signature("Principal");
  const uint32_t seconde = Signature("Adjoint");
  const uint32_t reste = Signature("CPE");
  // The CP interface's name, as a CP client calls it.
  const TRef<IServiceSignatureCP> cp(FService.get());
  cp->_Supprimer(premiere);
  FService->Supprimer(seconde);
  EXPECT_FALSE(Signatures().ArticleExiste(premiere));
  EXPECT_FALSE(Signatures().ArticleExiste(seconde));
  EXPECT_TRUE(Signatures().ArticleExiste(reste));
  // Deleting a row twice is an error under either name, with the same message, and not a silent
  // success.
  EXPECT_EQ(Message([&] { FService->Supprimer(seconde); }), "Article inexistant");
  EXPECT_EQ(Message([&] { FService->_Supprimer(premiere); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane
