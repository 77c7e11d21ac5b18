// The repair of the signatures' pictures: which bases get it and which pictures it rewrites.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/images/ImageBitmap.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/courriers/RuzTableMrv_Signature.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// Each new picture given, with the signature's number.
class TServiceSignatureEssai : public TObjetInterfacable, public virtual IServiceSignature {
  CALVANE_CLASSE(TServiceSignatureEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSignatureCP, IServiceSignature)

 public:
  struct TAppel {
    uint32_t Numero;
    std::vector<uint8_t> Logo;
  };
  std::vector<TAppel> Appels;

  void Creer(const std::string&, const std::vector<uint8_t>&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void ModifierLibelle(uint32_t, const std::string&) override {}
  void ModifierLogo(uint32_t ANumero, const std::vector<uint8_t>& ALogo) override {
    Appels.push_back({ANumero, ALogo});
  }
  void _Supprimer(uint32_t) override {}
  void Supprimer(uint32_t) override {}
};

// A JPEG of noise, too long to be a signature when it is large.
std::vector<uint8_t> JpegEssai(int ALargeur, int AHauteur) {
  std::mt19937 generateur(7);
  std::uniform_int_distribution<uint32_t> octet(0, 255);
  std::vector<uint32_t> pixels(static_cast<size_t>(ALargeur) * static_cast<size_t>(AHauteur));
  for (uint32_t& pixel : pixels)
    pixel = 0xFF000000u | (octet(generateur) << 16) | (octet(generateur) << 8) | octet(generateur);
  return TImageBitmap::DePixelsARGB(ALargeur, AHauteur, pixels, TypeFormatImage::Jpeg)
      ->EnregistrerJPEG(90);
}

class PatchsServicesSignatures : public testing::Test {
 protected:
  PatchsServicesSignatures() {
    FServices.Ajouter<IServiceSignature>(FFaux);
    auto& signatures = TableDeBase<TXiSignature>(*FBase);
    const auto creer = [&](const char* ALibelle, std::vector<uint8_t> ALogo) {
      TypeSignatureCP signature = signatures.NouvelArticle();
      signature.Libelle = ALibelle;
      signature.Logo = std::move(ALogo);
      return signatures.TXiMrv<TypeSignatureCP>::Creer(signature);
    };
    FGrande = creer("Grande", JpegEssai(1600, 800));
    creer("Petite", JpegEssai(40, 20));
    creer("Illisible", {0xFF, 0xD8, 1, 2, 3});
    creer("Sans", {});
  }

  std::vector<TServiceSignatureEssai::TAppel> Appliquer(uint8_t AProduit,
                                                        const TypeVersion& AVersion) {
    FFaux->Appels.clear();
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(false, rapport);
    return FFaux->Appels;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceSignatureEssai> FFaux = Creer<TServiceSignatureEssai>();
  uint32_t FGrande = 0;
};

TEST_F(PatchsServicesSignatures, OnlyTheOversizedPictureIsRewrittenWithinTheLimits) {
  const std::vector<TServiceSignatureEssai::TAppel> appels =
      Appliquer(PQS_CALVANE, TypeVersion{23, 0, 0, 9});
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].Numero, FGrande);
  EXPECT_LE(appels[0].Logo.size(), 40960u);
  const std::unique_ptr<TImageBitmap> image = TImageBitmap::Charger(appels[0].Logo, 1u << 20);
  EXPECT_LE(image->Largeur(), 400);
  EXPECT_LE(image->Hauteur(), 800);
  EXPECT_EQ(image->Largeur(), 2 * image->Hauteur());
}

TEST_F(PatchsServicesSignatures, TheRepairRunsOnOlderBasesOfItsProducts) {
  struct TCas {
    uint8_t Produit;
    TypeVersion Version;
    bool Repare;
  };
  const TCas cas[] = {
      {PQS_CALVANE, {23, 0, 0, 10}, false},
      {PQS_ZAV, {23, 0, 5, 0}, true},
      {PQS_ZAV, {24}, false},
      // A timetabling base of 22 is patched as the second product's, one of 23 as ours.
      {PQS_MORVEX, {22, 0, 0, 0}, true},
      {PQS_MORVEX, {23, 0, 0, 0}, true},
      {PQS_MORVEX, {24, 0, 0, 0}, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Produit) + " " + c.Version.EnChaine());
    EXPECT_EQ(Appliquer(c.Produit, c.Version).size(), c.Repare ? 1u : 0u);
  }
}

}  // namespace
}  // namespace calvane
