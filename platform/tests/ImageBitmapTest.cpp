/*
 * Loads, resizes, converts and refuses small pictures built in memory, so no image file is needed.
 * Bmp and Gif make the source bytes, which the tests cut or patch to obtain damaged ones. Charger
 * takes the bytes and a maximum number of pixels; refusals come as EErreurImage, whose code is
 * compared where the reason matters. Pictures that are accepted are often saved and loaded again,
 * so that the written bytes are checked through the reader.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <vector>

#include "platform/images/ImageBitmap.h"

namespace calvane {
namespace {

// Appends the value least significant byte first, as BMP headers want it: 54 gives 54, 0, 0, 0.
void Ecrire32(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

// A 24-bit bottom-up BMP of one grey.
std::vector<uint8_t> Bmp(uint32_t ALargeur, uint32_t AHauteur) {
  // BMP rows are padded to a multiple of four bytes: 101 pixels take 303 bytes, rounded up to 304.
  uint32_t ligne = (ALargeur * 3 + 3) & ~3u;
  std::vector<uint8_t> octets{'B', 'M'};
  // The headers take 14 + 40 = 54 bytes. The pixel offset is then at byte 10 and the info header's
  // size at byte 14, the two positions patched by the test of headers reaching too far.
  Ecrire32(octets, 54 + ligne * AHauteur);
  Ecrire32(octets, 0);
  Ecrire32(octets, 54);
  Ecrire32(octets, 40);
  Ecrire32(octets, ALargeur);
  Ecrire32(octets, AHauteur);
  octets.insert(octets.end(), {1, 0, 24, 0});
  Ecrire32(octets, 0);
  Ecrire32(octets, ligne * AHauteur);
  for (int i = 0; i < 4; ++i) Ecrire32(octets, 0);
  // Fills the row padding as well as the pixels; blue, green and red being equal, the picture is
  // grey.
  octets.resize(octets.size() + ligne * AHauteur, 0x80);
  return octets;
}

// A GIF of one black pixel, its logical screen announcing ALargeur×AHauteur.
std::vector<uint8_t> Gif(uint16_t ALargeur, uint16_t AHauteur) {
  std::vector<uint8_t> octets{'G', 'I', 'F', '8', '9', 'a'};
  // Width then height, each on two bytes, low byte first. Only these four bytes vary, so the
  // announced screen can be far larger than the frame that follows.
  for (uint16_t valeur : {ALargeur, AHauteur}) {
    octets.push_back(static_cast<uint8_t>(valeur));
    octets.push_back(static_cast<uint8_t>(valeur >> 8));
  }
  octets.insert(octets.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x2C, 0, 0,   0,
                               0,    1, 0, 1, 0, 0, 2,    2,    0x44, 0x01, 0, 0x3B});
  return octets;
}

TEST(ImageBitmap, ShrinksAndWritesPng) {
  auto image = TImageBitmap::Charger(Bmp(640, 480), 1'000'000);
  EXPECT_EQ(image->Format(), TypeFormatImage::Bmp);
  image->Redimensionner(320, 240, TypeModeInterpolation::Fant);
  image->SetFormat(TypeFormatImage::Png);
  std::vector<uint8_t> png = image->Enregistrer();
  ASSERT_EQ(TImageBitmap::FormatDesOctets(png), TypeFormatImage::Png);
  auto relue = TImageBitmap::Charger(png, 1'000'000);
  EXPECT_EQ(relue->Largeur(), 320);
  EXPECT_EQ(relue->Hauteur(), 240);
  // Autre is not a format to write in: the call leaves the Png set before.
  image->SetFormat(TypeFormatImage::Autre);
  EXPECT_EQ(image->Format(), TypeFormatImage::Png);
}

TEST(ImageBitmap, ThePngCompressionLevelChangesTheBytesNotThePicture) {
  auto image = TImageBitmap::Charger(Bmp(200, 100), 1'000'000);
  const std::vector<uint8_t> sans = image->EnregistrerPNG(0);
  const std::vector<uint8_t> maximum = image->EnregistrerPNG(9);
  // Level 0 stores the data uncompressed, while a picture of a single grey shrinks well at level
  // 9.
  EXPECT_LT(maximum.size(), sans.size());
  auto relue = TImageBitmap::Charger(maximum, 1'000'000);
  EXPECT_EQ(relue->Largeur(), 200);
  EXPECT_EQ(relue->Hauteur(), 100);
}

TEST(ImageBitmap, RefusesWhatItShouldNotDecode) {
  struct Cas {
    std::vector<uint8_t> Octets;
    uint64_t MaxPixels;
    uint32_t Code;
  };
  std::vector<uint8_t> tronque = Bmp(64, 64);
  // Forty bytes end inside the 54 bytes of headers.
  tronque.resize(40);
  // Whole header, pixels cut short.
  std::vector<uint8_t> coupe = Bmp(64, 64);
  // Leaves 100 - 54 = 46 bytes of pixels out of 64 rows of 192 bytes, 12288 in all.
  coupe.resize(100);
  std::vector<uint8_t> svg{'<', 's', 'v', 'g', '>'};
  // The size cases pass the limit by little or by much: 101 × 100 is 10100 pixels against 10000,
  // and the large GIF announces 43690 × 43690. For a GIF the announced screen is what counts, not
  // its one-pixel frame.
  const Cas cas[] = {
      {{}, 100, WINCODEC_ERR_UNKNOWNIMAGEFORMAT},
      {svg, 100, WINCODEC_ERR_UNKNOWNIMAGEFORMAT},
      {tronque, 1'000'000, WINCODEC_ERR_BADIMAGE},
      {coupe, 1'000'000, WINCODEC_ERR_BADIMAGE},
      {Bmp(101, 100), 10'000, WINCODEC_ERR_IMAGESIZEOUTOFRANGE},
      // Its decoder would make a canvas of 7.6 GB for a one-pixel frame.
      {Gif(0xAAAA, 0xAAAA), 1'000'000, WINCODEC_ERR_IMAGESIZEOUTOFRANGE},
      {Gif(101, 100), 10'000, WINCODEC_ERR_IMAGESIZEOUTOFRANGE},
  };
  for (const Cas& c : cas) {
    try {
      TImageBitmap::Charger(c.Octets, c.MaxPixels);
      // Reached only when Charger raised nothing; without it, a picture wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << "chargée";
    } catch (const EErreurImage& e) {
      EXPECT_EQ(e.Code(), c.Code);
    }
  }
  // The limit itself is allowed: 100 × 100 is exactly 10000 pixels.
  EXPECT_NO_THROW(TImageBitmap::Charger(Bmp(100, 100), 10'000));
  EXPECT_EQ(TImageBitmap::Charger(Gif(100, 100), 10'000)->Largeur(), 100);
}

// The BMP decoder buffers the header and the gap up to the pixels as they are announced: a few
// bytes announcing gigabytes are refused before it sees them.
TEST(ImageBitmap, ABmpHeaderThatReachesBeyondItsBytesIsRefusedBeforeDecoding) {
  // Takes the bytes by value, so each case patches its own copy and the source picture stays
  // intact for the last check.
  const auto ecrire32 = [](std::vector<uint8_t> AOctets, size_t APosition, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) AOctets[APosition + i] = static_cast<uint8_t>(AValeur >> (8 * i));
    return AOctets;
  };
  // Two rows of 8 bytes after the headers make 70 bytes, so "just beyond" puts the pixels at 71.
  // The twelve-byte case stops in the middle of the pixel offset, which covers bytes 10 to 13.
  const std::vector<uint8_t> image = Bmp(2, 2);
  const struct {
    const char* Nom;
    std::vector<uint8_t> Octets;
  } cas[] = {
      {"pixels far beyond", ecrire32(image, 10, 0x646E6131)},
      {"pixels just beyond", ecrire32(image, 10, static_cast<uint32_t>(image.size()) + 1)},
      {"info header far beyond", ecrire32(image, 14, 0x7FFFFFF0)},
      {"no room for the offsets", std::vector<uint8_t>(image.begin(), image.begin() + 12)},
  };
  // The peak memory of a process never goes down, so the difference between the two readings is
  // what the refusals added to it.
  rusage avant{};
  ::getrusage(RUSAGE_SELF, &avant);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    try {
      TImageBitmap::Charger(c.Octets, 1'000'000);
      ADD_FAILURE() << "chargée";
    } catch (const EErreurImage& e) {
      EXPECT_EQ(e.Code(), WINCODEC_ERR_BADIMAGE);
    }
  }
  rusage apres{};
  ::getrusage(RUSAGE_SELF, &apres);
  // In kilobytes; under AddressSanitizer a buffer of the announced size shows here.
  EXPECT_LT(apres.ru_maxrss - avant.ru_maxrss, 64 * 1024);
  // The same picture unpatched loads, so the refusals above come from the altered field or the cut
  // alone.
  EXPECT_NO_THROW(TImageBitmap::Charger(image, 1'000'000));
}

TEST(ImageBitmap, APictureMadeOfPixelsKeepsThemAndItsTransparency) {
  // The top byte is the opacity: opaque, half transparent, fully transparent, then opaque again.
  // The third pixel has colour zero as well.
  const std::vector<uint32_t> pixels = {0xFF102030u, 0x80FFFFFFu, 0x00000000u, 0xFFABCDEFu};
  const std::unique_ptr<TImageBitmap> image =
      TImageBitmap::DePixelsARGB(2, 2, pixels, TypeFormatImage::Png);
  EXPECT_EQ(image->PixelsARGB(), pixels);
  // Four is exactly the number of pixels, and the PNG must give back each one with its opacity.
  EXPECT_EQ(TImageBitmap::Charger(image->Enregistrer(), 4)->PixelsARGB(), pixels);
  const std::vector<uint32_t> opaques = {0xFF102030u, 0xFFABCDEFu};
  EXPECT_EQ(TImageBitmap::DePixelsARGB(1, 2, opaques, TypeFormatImage::Png)->PixelsARGB(), opaques);
  // The pixel count must match the size: 3 × 2 needs six and four are given. An empty picture is
  // refused even though its zero pixels do match.
  EXPECT_THROW(TImageBitmap::DePixelsARGB(3, 2, pixels, TypeFormatImage::Png), EErreurImage);
  EXPECT_THROW(TImageBitmap::DePixelsARGB(0, 0, {}, TypeFormatImage::Png), EErreurImage);
}

TEST(ImageBitmap, ErrorTextsNameTheCode) {
  EXPECT_EQ(TexteErreurWIC(WINCODEC_ERR_BADIMAGE),
            "Erreur lors de l'utilisation de windowscodecs.dll (ERR WINCODEC_ERR_BADIMAGE)");
  EXPECT_EQ(TexteErreurWIC(0x898),
            "Erreur lors de l'utilisation de windowscodecs.dll (ERR FACILITY_WINCODEC_ERR)");
  EXPECT_EQ(TexteErreurWIC(0x80004005),
            "Erreur lors de l'utilisation de windowscodecs.dll (ERR WINCODEC_ERR_GENERIC_ERROR)");
  EXPECT_EQ(TexteErreurWIC(1), "Unknown WinCodec Error");
}

}  // namespace
}  // namespace calvane
