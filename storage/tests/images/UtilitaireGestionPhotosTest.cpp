/*
 * Checks the path of a stored picture: decoding by file extension, conversion to JPEG, then
 * shrinking until it fits a byte limit. Source pictures are generated from a fixed seed and
 * encoded on the spot. The resizing tests work directly on TBitmapRVB pixels, where exact values
 * can be expected; the tests that go through JPEG, which is lossy, compare sizes, kept bytes or
 * near-white colours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/images/ImageBitmap.h"
#include "storage/images/BitmapRVB.h"
#include "storage/images/UtilitaireGestionPhotos.h"

namespace calvane {
namespace {

// A picture of that size whose pixels vary by up to ABruit around grey, always the same.
std::vector<uint32_t> PixelsEssai(int ALargeur, int AHauteur, int ABruit) {
  std::mt19937 generateur(42);
  // ABruit must not exceed 127: 128 + 128 = 256 would no longer fit in eight bits and would spill
  // into the next channel.
  std::uniform_int_distribution<int> ecart(-ABruit, ABruit);
  std::vector<uint32_t> pixels(static_cast<size_t>(ALargeur) * static_cast<size_t>(AHauteur));
  for (uint32_t& pixel : pixels) {
    const auto canal = [&] { return static_cast<uint32_t>(128 + ecart(generateur)); };
    // The order in which the three calls run is left to the compiler, so which draw goes to which
    // channel may differ between builds.
    pixel = 0xFF000000u | (canal() << 16) | (canal() << 8) | canal();
  }
  return pixels;
}

// AQuality setting applies to JPEG alone, fixed at 90; the other formats go through the general
// save. Without ABruit the picture is plain grey.
std::vector<uint8_t> Encoder(int ALargeur, int AHauteur, TypeFormatImage AFormat, int ABruit = 0) {
  std::unique_ptr<TImageBitmap> image = TImageBitmap::DePixelsARGB(
      ALargeur, AHauteur, PixelsEssai(ALargeur, AHauteur, ABruit), AFormat);
  return AFormat == TypeFormatImage::Jpeg ? image->EnregistrerJPEG(90) : image->Enregistrer();
}

// The smallest GIF there is: one white pixel.
const std::vector<uint8_t> kGifUnPixel = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,   0, '!', 0xF9, 4,
    1,   0,   0,   0,   0,   ',', 0, 0, 0, 0, 1,    0, 1, 0,    0,    2,    2, 'D', 1, 0,   ';'};

TEST(ConversionImagesStockees, EachExtensionDecodesOnlyItsOwnFormat) {
  const std::vector<uint8_t> png = Encoder(3, 2, TypeFormatImage::Png);
  const std::vector<uint8_t> bmp = Encoder(3, 2, TypeFormatImage::Bmp);
  const std::vector<uint8_t> jpeg = Encoder(3, 2, TypeFormatImage::Jpeg);
  std::vector<uint8_t> tronque = png;
  // Half the file still starts with the PNG signature, so the refusal must come from decoding and
  // not from recognising the format.
  tronque.resize(png.size() / 2);
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    const char* Extension;
    bool Image;
  };
  // The bytes and the extension must agree. Case does not matter, but the dot is required, and
  // ".tif" is refused even with valid PNG bytes.
  const std::vector<TCas> cas = {
      {"nothing", {}, ".png", false},
      {"png", png, ".png", true},
      {"png in capitals", png, ".PNG", true},
      {"bitmap", bmp, ".bmp", true},
      {"gif", kGifUnPixel, ".gif", true},
      {"jpeg", jpeg, ".jpg", true},
      {"jpeg, long extension", jpeg, ".JPEG", true},
      {"another extension", png, ".tif", false},
      {"no dot", png, "png", false},
      {"png bytes named as a bitmap", png, ".bmp", false},
      {"jpeg bytes named as a png", jpeg, ".png", false},
      {"cut png", tronque, ".png", false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Starts at an impossible size, so the check below proves that the conversion filled it in.
    int64_t taille = -1;
    std::unique_ptr<TImageJPEG> image = ConvertirImageEnJPEG(c.Octets, c.Extension, taille, 75);
    ASSERT_EQ(image != nullptr, c.Image);
    if (!image) continue;
    EXPECT_EQ(taille, TailleImageJPEG(*image));
    EXPECT_EQ(TImageBitmap::FormatDesOctets(image->Octets()), TypeFormatImage::Jpeg);
    // The JPEG source was encoded at 90, yet 75 is expected: the quality reported is the one
    // passed in, not one measured from the bytes.
    EXPECT_EQ(image->Qualite(), 75);
    EXPECT_EQ(image->Decoder()->Largeur(), image->Largeur());
  }
}

TEST(ConversionImagesStockees, AJpegIsKeptAsItIsAndOthersAreEncodedAtQuality90) {
  const std::vector<uint8_t> jpeg = Encoder(8, 4, TypeFormatImage::Jpeg, 40);
  std::unique_ptr<TImageJPEG> garde = ConvertirOctetsImageEnJPEG(jpeg, ".jpg");
  ASSERT_TRUE(garde);
  // Identical bytes show that the JPEG was not encoded a second time, which would lose detail.
  EXPECT_EQ(garde->Octets(), jpeg);
  EXPECT_EQ(garde->Qualite(), 90);
  std::unique_ptr<TImageJPEG> converti =
      ConvertirOctetsImageEnJPEG(Encoder(8, 4, TypeFormatImage::Png, 40), ".png");
  ASSERT_TRUE(converti);
  EXPECT_EQ(converti->Largeur(), 8);
  EXPECT_EQ(converti->Hauteur(), 4);
}

TEST(ConversionImagesStockees, APictureWiderOrTallerThan8192IsRefused) {
  // The limit is inclusive: 8192 passes and 8193 fails. Each side is tested alone, with the other
  // at 1 pixel.
  EXPECT_TRUE(
      ConvertirOctetsImageEnJPEG(Encoder(kCoteMaxImageStockee, 1, TypeFormatImage::Png), ".png"));
  EXPECT_FALSE(ConvertirOctetsImageEnJPEG(
      Encoder(kCoteMaxImageStockee + 1, 1, TypeFormatImage::Png), ".png"));
  EXPECT_FALSE(ConvertirOctetsImageEnJPEG(
      Encoder(1, kCoteMaxImageStockee + 1, TypeFormatImage::Png), ".png"));
}

TEST(ConversionImagesStockees, ATransparentPictureIsDrawnOnWhite) {
  std::unique_ptr<TImageBitmap> transparent =
      TImageBitmap::DePixelsARGB(2, 1, {0x00000000u, 0x00000000u}, TypeFormatImage::Png);
  std::unique_ptr<TImageJPEG> image =
      ConvertirOctetsImageEnJPEG(transparent->Enregistrer(), ".png");
  ASSERT_TRUE(image);
  // The hidden colour is black, so ignoring transparency would give 0 in the blue byte read here.
  // The margin below 255 allows for JPEG loss.
  for (uint32_t pixel : image->Decoder()->PixelsARGB()) EXPECT_GE(pixel & 0xFFu, 250u);
}

TEST(RedimensionnementBitmap, AShrunkRowTakesTheNearnessWeightedMeanOfItsPixels) {
  TBitmapRVB source(4, 1);
  const uint8_t gris[] = {0, 90, 180, 240};
  for (int x = 0; x < 4; ++x)
    for (int canal = 0; canal < 3; ++canal) source.Pixel(x, 0)[canal] = gris[x];
  TBitmapRVB cible(2, 1);
  // Each target pixel covers two source pixels. The source pixel it is centred on weighs 1 and the
  // neighbours at distance 1 weigh 1/2; at the left edge one neighbour is missing, so the weights
  // add up to 1.5 instead of 2.
  RedimensionnerBitmap(source, cible);
  // (0 + 90 / 2) / 1.5 and (90 / 2 + 180 + 240 / 2) / 2, truncated.
  EXPECT_EQ(cible.Pixel(0, 0)[0], 30);
  EXPECT_EQ(cible.Pixel(1, 0)[2], 172);
}

TEST(RedimensionnementBitmap, AGrownPictureIsStretchedAndAnEmptyTargetLeftAlone) {
  TBitmapRVB source(2, 1);
  source.Pixel(0, 0)[1] = 10;
  source.Pixel(1, 0)[1] = 200;
  TBitmapRVB cible(4, 2);
  RedimensionnerBitmap(source, cible);
  // Growing repeats pixels without blending: targets 0 and 1 take source 0, targets 2 and 3 take
  // source 1, and both rows are the same.
  for (int y = 0; y < 2; ++y)
    EXPECT_EQ((std::vector<int>{cible.Pixel(0, y)[1], cible.Pixel(1, y)[1], cible.Pixel(2, y)[1],
                                cible.Pixel(3, y)[1]}),
              (std::vector<int>{10, 10, 200, 200}));
  // A target of width 0 has no pixels to write, and the call must return without touching it.
  TBitmapRVB vide(0, 3);
  RedimensionnerBitmap(source, vide);
  EXPECT_TRUE(vide.Pixels.empty());
}

TEST(RedimensionnementBitmap, AUniformPictureShrinksToItsColourLessTheTruncation) {
  TBitmapRVB source(7, 5);
  for (uint8_t& octet : source.Pixels) octet = 77;
  TBitmapRVB cible(3, 2);
  RedimensionnerBitmap(source, cible);
  // The single-precision sums may fall a hair short of the colour, which truncation then drops.
  for (uint8_t octet : cible.Pixels) {
    EXPECT_LE(octet, 77);
    EXPECT_GE(octet, 76);
  }
}

class ReductionImageJPEG : public ::testing::Test {
 protected:
  // 800 × 400 of noise: its encoded length falls with each reduction of its sides.
  std::unique_ptr<TImageJPEG> Grande() {
    return ConvertirOctetsImageEnJPEG(Encoder(800, 400, TypeFormatImage::Png, 60), ".png");
  }
};

TEST_F(ReductionImageJPEG, TheFirstPassFitsTheMaximaThenTheyTakeTheirNineTenths) {
  std::unique_ptr<TImageJPEG> image = Grande();
  ASSERT_TRUE(image);
  int64_t taille = 0;
  // The maxima are height, then width. Width is the tighter one: 800 must fit 200, a quarter, so
  // 400 becomes 100. A limit one byte below the current size forces at least one pass.
  ReduireImageJPEG(*image, 400, 200, taille, TailleImageJPEG(*image) - 1);
  EXPECT_EQ(image->Largeur(), 200);
  EXPECT_EQ(image->Hauteur(), 100);
  EXPECT_EQ(taille, TailleImageJPEG(*image));
  EXPECT_EQ(image->Qualite(), 90);
  // Still one byte too long after the first pass: the second fits 360 × 180.
  std::unique_ptr<TImageJPEG> encore = Grande();
  // The limit is now one byte below the length of the 200 × 100 result, so this call must come
  // after the first reduction.
  ReduireImageJPEG(*encore, 400, 200, taille, TailleImageJPEG(*image) - 1);
  EXPECT_EQ(encore->Largeur(), 180);
  EXPECT_EQ(encore->Hauteur(), 90);
}

TEST_F(ReductionImageJPEG, APictureWithinTheByteLimitIsLeftWhateverItsSides) {
  std::unique_ptr<TImageJPEG> image = Grande();
  const std::vector<uint8_t> avant = image->Octets();
  int64_t taille = 0;
  // The width of 800 exceeds its maximum of 400, but the byte limit equals the current size. The
  // limit is inclusive and is tested first, so the bytes stay identical.
  ReduireImageJPEG(*image, 800, 400, taille, TailleImageJPEG(*image));
  EXPECT_EQ(image->Octets(), avant);
  EXPECT_EQ(taille, static_cast<int64_t>(avant.size()));
}

TEST_F(ReductionImageJPEG, AnUnreachableByteLimitStopsAtTheSmallestPicture) {
  std::unique_ptr<TImageJPEG> image =
      ConvertirOctetsImageEnJPEG(Encoder(64, 16, TypeFormatImage::Png, 60), ".png");
  ASSERT_TRUE(image);
  int64_t taille = 0;
  // A limit of 1 byte can never be met, so the maxima keep taking nine tenths, truncated: the
  // height goes 20, 18, 16, 14 and so on down to 2, 1, while the width goes 40, 36, 32, 28 down to
  // 7, 6.
  ReduireImageJPEG(*image, 20, 40, taille, 1);
  // The last pass had the maxima 1 and 6; the next ones, 0 and 5, would leave nothing to draw.
  EXPECT_EQ(image->Largeur(), 6);
  EXPECT_EQ(image->Hauteur(), 1);
  EXPECT_EQ(taille, TailleImageJPEG(*image));
  // The result must still be a picture that can be decoded, not an empty one.
  EXPECT_TRUE(image->Decoder());
}

}  // namespace
}  // namespace calvane
