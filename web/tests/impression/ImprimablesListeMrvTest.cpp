/*
 * Checks how logos, signatures and stamps are placed and drawn by the list printable. Images are
 * stored in a school base as real JPEG bytes, printed into a block, and the test canvas writes
 * each drawing to a journal as a line of text with its rectangle. Tests compare that journal with
 * the expected coordinates, so an empty journal means that nothing was drawn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/images/ImageBitmap.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "web/impression/ImprimablesListeMrv.h"
#include "web/impression/RapportMrv.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Returns the encoded bytes of a plain one-colour image. The width is widened to size_t before the
// product, so the pixel count isn't computed in int.
std::vector<uint8_t> Jpeg(int ALargeur, int AHauteur) {
  return TImageBitmap::DePixelsARGB(ALargeur, AHauteur,
                                    std::vector<uint32_t>(size_t(ALargeur) * AHauteur, 0xFF204080u),
                                    TypeFormatImage::Jpeg)
      ->Enregistrer();
}

// Members are built in declaration order, and the order matters: the report needs the base, and
// the printable needs the report. The canvas and the tests share the journal.
class ImprimablesListeMrvTest : public ::testing::Test {
 protected:
  ImprimablesListeMrvTest()
      : FJournal(std::make_shared<essai::TypeJournal>()),
        FCanvas(FJournal),
        // The report frees its printables.
        FImprimable(*new TImprimableListeMrv(FRapport, true)) {
    CreerLignesSpecialesWebEssai(*FBase);
    // The block must be tied to the canvas before any printing, since the journal lines come from
    // there.
    FBloc.Reset(FCanvas, {0, 0, 5000, 5000});
  }

  // Replaces the logo of the default header, the one the tests reach by passing header number 0.
  void LogoParDefaut(std::vector<uint8_t> AOctets) {
    auto& entetes = TableDeBase<TXiEntete>(*FBase);
    TypeEnteteCP entete = entetes.Donnees(entetes.EnteteParDefaut());
    entete.Logo = std::move(AOctets);
    entetes.Modifier(entetes.EnteteParDefaut(), entete);
  }

  void Signature(const std::string& ALibelle, std::vector<uint8_t> AOctets) {
    auto& signatures = TableDeBase<TXiSignature>(*FBase);
    TypeSignatureCP signature = signatures.NouvelArticle();
    signature.Libelle = ALibelle;
    signature.Logo = std::move(AOctets);
    signatures.Creer(signature);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  std::shared_ptr<essai::TypeJournal> FJournal;
  essai::TCanvasEssai FCanvas;
  TRapportMrv FRapport{*FBase};
  TImprimableListeMrv& FImprimable;
  TBlocImpression FBloc;
};

// The square keeps its shape and is centred along the longer side. In 1000 by 200 it becomes 200
// wide and starts at (1000 - 200) / 2 = 400; the tall rectangle gives the same numbers vertically.
TEST_F(ImprimablesListeMrvTest, UnLogoCarrePrendLaHauteurDUnRectangleLargeEtLaLargeurDUnHaut) {
  LogoParDefaut(Jpeg(4, 4));
  EXPECT_TRUE(FImprimable.ImprimerLogo(FBloc, {0, 0, 1000, 200}, 0, false));
  EXPECT_TRUE(FImprimable.ImprimerLogo(FBloc, {0, 0, 200, 1000}, 0, false));
  EXPECT_THAT(*FJournal, ElementsAre("Jpeg 400,0,600,200", "Jpeg 0,400,200,600"));
}

TEST_F(ImprimablesListeMrvTest, LeRapportDeLEtablissementPorteSaBaseEtLeNomDeLEtablissement) {
  EXPECT_EQ(&FImprimable.GetBaseXiMrv(), FBase.get());
  const TRapportMrv rapport(*FBase);
  EXPECT_EQ(rapport.Options().FEnteteGauche, "Principal");
  // Without a server's list of bases, the base has no published name.
  EXPECT_EQ(rapport.Options().FNomBase, "");
  TRapport autre;
  auto* imprimable = new TImprimableListeMrv(autre, true);
  EXPECT_THROW(imprimable->GetBaseXiMrv(), EInvalidCast);
  // The signature is looked up in the school base, so the call throws with a plain report even
  // though it is asked not to draw.
  EXPECT_THROW(imprimable->ImprimerLaSignatureDeLibelle(FBloc, {0, 0, 100, 100}, true, "x", 0),
               EInvalidCast);
}

// Three separate failures give false and draw nothing: a header without logo bytes, an unknown
// header number, and bytes that don't decode as an image.
TEST_F(ImprimablesListeMrvTest, SansOctetsOuSansLigneDEnTetePasDeLogo) {
  EXPECT_FALSE(FImprimable.ImprimerLogo(FBloc, {0, 0, 1000, 200}, 0, true));
  LogoParDefaut(Jpeg(4, 4));
  EXPECT_FALSE(FImprimable.ImprimerLogo(FBloc, {0, 0, 1000, 200}, 999, true));
  LogoParDefaut({1, 2, 3});
  EXPECT_FALSE(FImprimable.ImprimerLogo(FBloc, {0, 0, 1000, 200}, 0, true));
  EXPECT_THAT(*FJournal, IsEmpty());
}

TEST_F(ImprimablesListeMrvTest, UneSignatureDeuxFoisPlusLargeQueHauteCentreeDansSaZone) {
  // 25 mm are 591 pixels high, 50 mm 1181 wide.
  const TRect rect{0, 0, 3000, 1000};
  // The zone is 1181 wide, centred on 1500, so it reaches 590 to each side. A margin of 10 is
  // taken off the top and bottom of the 591 pixels, leaving 10 to 581.
  const TRect zone = FImprimable.PlacerImage(rect, {8, 4}, 2, 25);
  EXPECT_EQ(zone, (TRect{1500 - 590, 10, 1500 + 590, 591 - 10}));
  Signature("Le principal", Jpeg(8, 4));
  // With true the call answers whether the signature can be printed but draws nothing; the same
  // call with false then does the drawing.
  EXPECT_TRUE(FImprimable.ImprimerLaSignatureDeLibelle(FBloc, rect, true, "Le principal", 2));
  EXPECT_THAT(*FJournal, IsEmpty());
  EXPECT_TRUE(FImprimable.ImprimerLaSignatureDeLibelle(FBloc, rect, false, "Le principal", 2));
  const TSize taille{8, 4};
  // The zone isn't exactly two to one, so the image can't simply fill it. The expected rectangle
  // comes from the engine's own fitting function.
  const TRect dessin = TDessinImp::GetRectangleLimiteImage(zone, &taille, KAlignCentre);
  EXPECT_THAT(
      *FJournal,
      ElementsAre("Jpeg " + std::to_string(dessin.Left) + "," + std::to_string(dessin.Top) + "," +
                  std::to_string(dessin.Right) + "," + std::to_string(dessin.Bottom)));
  EXPECT_FALSE(FImprimable.ImprimerLaSignatureDeLibelle(FBloc, rect, false, "Inconnue", 2));
}

TEST_F(ImprimablesListeMrvTest, LesAlignementsDeLaZone) {
  // The left edge is 100 rather than 0, so a placement that forgot the rectangle's origin would
  // show.
  const TRect rect{100, 0, 3100, 1000};
  // Alignment 0 starts 10 inside the left edge, at 110, and 1 ends 10 inside the right edge, at
  // 3090. Alignment 7 takes the full width, without a margin.
  const struct {
    int32_t Alignement;
    int32_t Gauche;
    int32_t Droite;
  } cas[] = {{0, 110, 100 + 1181}, {1, 3100 - 1181, 3090}, {7, 100, 3100}};
  for (const auto& un : cas) {
    const TRect zone = FImprimable.PlacerImage(rect, {8, 4}, un.Alignement, 25);
    EXPECT_EQ(zone.Left, un.Gauche) << un.Alignement;
    EXPECT_EQ(zone.Right, un.Droite) << un.Alignement;
  }
}

// The stamp needs bytes that decode: none at all or three stray ones give false, and only the real
// image reaches the journal. Its height is the 591 pixels of 25 mm.
TEST_F(ImprimablesListeMrvTest, LeCachetSeDessineQuandIlExiste) {
  EXPECT_FALSE(FImprimable.ImprimerLeCachetEtablissement(FBloc, {0, 0, 3000, 1000}, 0));
  ParametresDeBase<TParametresIdentite>(*FBase).SetContenuJpegCachet({0xFF, 0xD8, 0xFF});
  EXPECT_FALSE(FImprimable.ImprimerLeCachetEtablissement(FBloc, {0, 0, 3000, 1000}, 0));
  ParametresDeBase<TParametresIdentite>(*FBase).SetContenuJpegCachet(Jpeg(4, 4));
  EXPECT_TRUE(FImprimable.ImprimerLeCachetEtablissement(FBloc, {0, 0, 3000, 1000}, 0));
  EXPECT_THAT(*FJournal, ElementsAre(StartsWith("Jpeg 10,")));
  EXPECT_EQ(FImprimable.GetHauteurCachetEtablissementEnPixel(), 591);
}

}  // namespace
}  // namespace calvane
