/*
 * Checks digests of short texts against known values, then hashes file, counting and memory
 * streams and compares each result with the digest of the same bytes given as a text. The stream
 * tests therefore rest on the text functions checked first. A stream is hashed from its start
 * wherever it stood, and its position is put back afterwards, even when a read fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"
#include "platform/processus/Processus.h"

namespace calvane {
namespace {

TEST(Hachage, GivesKnownDigestsOfShortTexts) {
  EXPECT_EQ(HexaDepuisOctets16(HacherMD5("").Valeur), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(HexaDepuisOctets16(HacherMD5("abc").Valeur), "900150983CD24FB0D6963F7D28E17F72");
  // The text is hashed as UTF-8: "é" is C3 A9.
  EXPECT_EQ(HacherMD5("é"), HacherBufferMD5("\xC3\xA9", 2));
  EXPECT_EQ(HexaDepuisOctets32(HacherChaineSHA256("abc")),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  TypeEmpreinteSha1 sha1;
  HacherChaine(TypeAlgorithmeHachage::SHA1, "abc", 20, sha1.Valeur.data());
  EXPECT_EQ(HexaDepuisOctets20(sha1.Valeur), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(HacherOctetsMD5({'a', 'b', 'c'}), HacherMD5("abc"));
}

TEST(Hachage, RefusesAnUnexpectedDigestSize) {
  // The buffer really holds the 32 bytes announced, so only the mismatch with the 16 bytes of an
  // MD5 digest can cause the refusal.
  uint8_t empreinte[32];
  try {
    HacherChaine(TypeAlgorithmeHachage::MD5, "abc", 32, empreinte);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "La valeur de hachage n'a pas la taille attendue");
  }
}

// A stream that is not a memory stream: counts its reads, and may fail one of them.
class TFluxCompteur : public TStream {
 public:
  explicit TFluxCompteur(std::string ADonnees) : FDonnees(std::move(ADonnees)) {}
  int64_t Read(void* ATampon, int64_t ANombre) override {
    ++FLectures;
    // Reads are counted from 1, so the default of -1 never matches. A failed read returns 0 and
    // leaves the position where it was, although data remain.
    if (FLectures == FEchecALaLecture) return 0;
    int64_t n = std::min<int64_t>(ANombre, static_cast<int64_t>(FDonnees.size()) - FPosition);
    FDonnees.copy(static_cast<char*>(ATampon), static_cast<size_t>(n),
                  static_cast<size_t>(FPosition));
    FPosition += n;
    return n;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override {
    int64_t base = AOrigine == TypeOrigineFlux::Debut     ? 0
                   : AOrigine == TypeOrigineFlux::Courant ? FPosition
                                                          : static_cast<int64_t>(FDonnees.size());
    return FPosition = base + ADecalage;
  }
  void SetSize(int64_t) override {}

  std::string FDonnees;
  int64_t FPosition = 0;
  int FLectures = 0;
  int FEchecALaLecture = -1;
};

class HachageFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    FNom = (std::filesystem::temp_directory_path() /
            ("hachage_" + std::to_string(IdentifiantProcessus()) + ".bin"))
               .string();
    TFileStream f(FNom, TypeOuvertureFichier::Creer);
    // As 7 is odd, the bytes run through all 256 values before repeating, zero and values above 7F
    // included.
    for (int i = 0; i < 40000; ++i) FDonnees += static_cast<char>(i * 7);
    f.WriteBuffer(FDonnees);
  }
  void TearDown() override { std::filesystem::remove(FNom); }
  std::string FNom, FDonnees;
};

TEST_F(HachageFichier, HashesAFileStreamWholeAndRestoresItsPosition) {
  TFileStream f(FNom, TypeOuvertureFichier::Lecture);
  // A position inside the file shows that hashing goes back to the start: a digest of the bytes
  // from 1234 on would differ.
  f.SetPosition(1234);
  EXPECT_EQ(HacherFluxMD5(f), HacherMD5(FDonnees));
  EXPECT_EQ(f.Position(), 1234);
}

TEST(Hachage, ReadsOtherStreamsInChunksOf16384Bytes) {
  const std::string donnees(40000, 'x');
  TFluxCompteur flux(donnees);
  flux.SetPosition(10);
  TypeEmpreinteMD5 e;
  HacherFlux(TypeAlgorithmeHachage::MD5, flux, 16, e.Valeur.data());
  EXPECT_EQ(e, HacherMD5(donnees));
  EXPECT_EQ(flux.FLectures, 3);  // 16384 + 16384 + 7232
  EXPECT_EQ(flux.Position(), 10);
}

TEST(Hachage, RestoresThePositionWhenAReadFails) {
  TFluxCompteur flux(std::string(40000, 'x'));
  flux.SetPosition(99);
  // The first read gives 16384 bytes and the second gives 0 with 23616 still expected. That must
  // raise an error, not yield the digest of a shortened stream.
  flux.FEchecALaLecture = 2;
  TypeEmpreinteMD5 e;
  EXPECT_THROW(HacherFlux(TypeAlgorithmeHachage::MD5, flux, 16, e.Valeur.data()), EReadError);
  EXPECT_EQ(flux.Position(), 99);
}

TEST(Hachage, HashesAMemoryStreamFromItsBuffer) {
  TMemoryStream flux;
  // Writing leaves the position at 3, the end of the data, so hashing from there would give the
  // digest of an empty text.
  flux.WriteBuffer("abc");
  EXPECT_EQ(HacherFluxMD5(flux), HacherMD5("abc"));
  EXPECT_EQ(flux.Position(), 3);
}

}  // namespace
}  // namespace calvane
