/*
 * Checks opening, sharing, reading, writing, moving and truncating on a real file. The fixture
 * writes the six bytes abcdef to a temporary file before each test and removes it after. The
 * sharing cases come from a table: one object holds the file open while a second asks for it, and
 * the result must match the expected one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/fichiers/Fichier.h"

namespace calvane {
namespace {

class Fichier : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from using the same file.
    FNom = ::testing::TempDir() + "fichier_" + std::to_string(::getpid());
    TFichier fichier;
    std::string cause;
    ASSERT_TRUE(
        fichier.Ouvrir(FNom, TypeOuvertureFichier::Creer, TypePartageFichier::Libre, cause));
    ASSERT_EQ(fichier.Ecrire("abcdef", 6), 6);
  }
  void TearDown() override { std::remove(FNom.c_str()); }

  bool Ouvrir(TFichier& AFichier, TypeOuvertureFichier AOuverture, TypePartageFichier APartage) {
    std::string cause;
    const bool ouvert = AFichier.Ouvrir(FNom, AOuverture, APartage, cause);
    // A cause must be given exactly when opening fails, so each call through this helper checks
    // that too.
    EXPECT_EQ(ouvert, cause.empty()) << cause;
    return ouvert;
  }

  std::string FNom;
};

struct CasPartage {
  const char* nom;
  TypeOuvertureFichier ouvertureTenue;
  TypePartageFichier partageTenu;
  TypeOuvertureFichier ouvertureDemandee;
  TypePartageFichier partageDemande;
  bool accepte;
};

// Google Test finds this function by its name and shows a case by its label instead of as raw
// bytes.
void PrintTo(const CasPartage& ACas, std::ostream* AFlux) {
  *AFlux << ACas.nom;
}

class FichierPartage : public Fichier, public ::testing::WithParamInterface<CasPartage> {};

TEST_P(FichierPartage, SecondOpenerFollowsTheSharingModes) {
  const CasPartage& cas = GetParam();
  TFichier premier, second;
  ASSERT_TRUE(Ouvrir(premier, cas.ouvertureTenue, cas.partageTenu));
  EXPECT_EQ(Ouvrir(second, cas.ouvertureDemandee, cas.partageDemande), cas.accepte);
  EXPECT_EQ(second.EstOuvert(), cas.accepte);
}

constexpr auto kLecture = TypeOuvertureFichier::Lecture;
constexpr auto kEcriture = TypeOuvertureFichier::LectureEcriture;
constexpr auto kLibre = TypePartageFichier::Libre;
constexpr auto kRefuserEcriture = TypePartageFichier::RefuserEcriture;
constexpr auto kExclusif = TypePartageFichier::Exclusif;

// The case labels become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, FichierPartage,
    ::testing::Values(CasPartage{"ExclusifRefusesAnExclusiveOpener", kLecture, kExclusif, kLecture,
                                 kExclusif, false},
                      CasPartage{"ExclusifRefusesAReader", kLecture, kExclusif, kLecture,
                                 kRefuserEcriture, false},
                      CasPartage{"ReadersShareTheFile", kLecture, kRefuserEcriture, kLecture,
                                 kRefuserEcriture, true},
                      CasPartage{"AReaderRefusesAWriter", kLecture, kRefuserEcriture, kEcriture,
                                 kRefuserEcriture, false},
                      CasPartage{"AWriterRefusesAReader", kEcriture, kRefuserEcriture, kLecture,
                                 kRefuserEcriture, false},
                      // Advisory locks bind only the openers that ask for a sharing mode too.
                      CasPartage{"FreeOpenerIsNotStopped", kLecture, kExclusif, kEcriture, kLibre,
                                 true}),
    [](const ::testing::TestParamInfo<CasPartage>& AInfo) { return AInfo.param.nom; });

// The refusal must come before the file is emptied: the first opener still reads all six bytes.
TEST_F(Fichier, CreatingAFileHeldByAnotherOpenerLeavesItsContent) {
  TFichier premier, second;
  ASSERT_TRUE(Ouvrir(premier, kLecture, kRefuserEcriture));
  std::string cause;
  EXPECT_FALSE(second.Ouvrir(FNom, TypeOuvertureFichier::Creer, kExclusif, cause));
  EXPECT_EQ(cause, "le fichier est utilisé par un autre processus");
  // Eight zeroed bytes for six read leave the terminator that std::string needs.
  char lu[8] = {};
  EXPECT_EQ(premier.Lire(lu, 8), 6);
  EXPECT_EQ(std::string(lu), "abcdef");
}

TEST_F(Fichier, ReadsWritesPositionsAndTruncates) {
  TFichier fichier;
  ASSERT_TRUE(Ouvrir(fichier, kEcriture, kExclusif));
  // From abcdef, writing XYZ at 4 gives abcdXYZ; moving to 1 and cutting to 5 bytes leaves abcdX,
  // so four bytes, bcdX, remain to read. The cut must not move the position.
  EXPECT_EQ(fichier.Positionner(-2, TypeOrigineFichier::Fin), 4);
  EXPECT_EQ(fichier.Ecrire("XYZ", 3), 3);
  EXPECT_EQ(fichier.Positionner(1, TypeOrigineFichier::Debut), 1);
  EXPECT_TRUE(fichier.Tronquer(5));
  char lu[8] = {};
  EXPECT_EQ(fichier.Lire(lu, 8), 4);
  EXPECT_EQ(std::string(lu), "bcdX");
  // A target before the start of the file is refused with -1.
  EXPECT_EQ(fichier.Positionner(-1, TypeOrigineFichier::Debut), -1);
}

TEST_F(Fichier, MissingFileGivesTheSystemsReason) {
  TFichier fichier;
  std::string cause;
  EXPECT_FALSE(fichier.Ouvrir(FNom + ".absent", kLecture, kLibre, cause));
  EXPECT_FALSE(cause.empty());
  EXPECT_FALSE(fichier.EstOuvert());
}

}  // namespace
}  // namespace calvane
