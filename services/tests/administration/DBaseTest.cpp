// dBase III files built in memory, read record by record.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Ressources.h"
#include "services/administration/DBase.h"

namespace calvane {
namespace {

// Nom must stay within 11 characters, because the type letter is written at byte 11 of the
// descriptor.
struct TypeChampEssai {
  std::string Nom;
  char Lettre;
  uint8_t Longueur;
};

// A file of the fields and records given (each record's text holds its status byte); the
// announced number of records may differ from those written.
std::string FichierDbf(const std::vector<TypeChampEssai>& AChamps,
                       const std::vector<std::string>& AArticles, int64_t AAnnonces = -1) {
  // The count starts at 1 for the status byte. With kMatieres a record takes 1 + 6 + 4 + 3 = 14
  // bytes, and the record strings in the cases must be exactly that long unless a cut record is
  // wanted.
  uint32_t longueurArticle = 1;
  for (const TypeChampEssai& champ : AChamps) longueurArticle += champ.Longueur;
  // The 2 covers the carriage return and the zero byte that close the descriptors. Three fields
  // give 32 + 96 + 2 = 130 bytes.
  const uint32_t longueurEntete = 32 + 32 * static_cast<uint32_t>(AChamps.size()) + 2;
  const uint32_t annonces =
      AAnnonces < 0 ? static_cast<uint32_t>(AArticles.size()) : static_cast<uint32_t>(AAnnonces);
  std::string octets(32, '\0');
  octets[0] = 3;
  // The count is written low byte first: 5 records become 5, 0, 0, 0. The two lengths below follow
  // the same order, so 130 is written as 0x82 then 0.
  for (int i = 0; i < 4; ++i) octets[4 + i] = static_cast<char>(annonces >> (8 * i));
  octets[8] = static_cast<char>(longueurEntete & 0xFF);
  octets[9] = static_cast<char>(longueurEntete >> 8);
  octets[10] = static_cast<char>(longueurArticle & 0xFF);
  octets[11] = static_cast<char>(longueurArticle >> 8);
  for (const TypeChampEssai& champ : AChamps) {
    std::string descripteur(32, '\0');
    // Replacing as many bytes as the name has keeps the descriptor at 32 bytes, with zeros after
    // the name.
    descripteur.replace(0, champ.Nom.size(), champ.Nom);
    descripteur[11] = champ.Lettre;
    descripteur[16] = static_cast<char>(champ.Longueur);
    octets += descripteur;
  }
  octets += "\r";
  octets += '\0';
  for (const std::string& article : AArticles) octets += article;
  return octets;
}

const std::vector<TypeChampEssai> kMatieres = {{"MAT", 'C', 6}, {"COURT", 'C', 4}, {"N", 'N', 3}};

// The values of the field of each record walked, until the action's stop.
std::vector<std::string> Valeurs(const std::string& AOctets, const std::string& AChamp,
                                 size_t AArret = 0) {
  // The stream is declared before the reader so that it outlives it.
  std::istringstream flux(AOctets);
  TFichierDBase_ fichier(flux, "Matieres.dbf");
  std::vector<std::string> valeurs;
  TActionLectureArticleDBaseCallBack action([&](TFichierDBase_& AFichier) {
    std::string valeur;
    LireChaine(AFichier, AChamp, valeur, true);
    valeurs.push_back(valeur);
    // The size is at least 1 by the time it is compared, so an AArret of 0 never stops the walk
    // and 1 stops it after the first record.
    return valeurs.size() == AArret;
  });
  fichier.ParcourirArticles(action);
  return valeurs;
}

struct TypeCasParcours {
  const char* Nom;
  std::string Octets;
  std::string Champ;
  size_t Arret;
  std::vector<std::string> Attendues;
};

class DBaseParcours : public ::testing::TestWithParam<TypeCasParcours> {};

TEST_P(DBaseParcours, WalksTheLiveRecords) {
  EXPECT_EQ(Valeurs(GetParam().Octets, GetParam().Champ, GetParam().Arret), GetParam().Attendues);
}

// A record reads as status, then 6, 4 and 3 characters: "*FR    Fr   12" is a deleted record with
// MAT "FR", COURT "Fr" and N " 12". In the case that announces 5 records, the second one has 9 of
// its 14 bytes, so the walk must end after the first without an error.
INSTANTIATE_TEST_SUITE_P(
    Cas, DBaseParcours,
    ::testing::Values(TypeCasParcours{"BlanksCutOnBothSides",
                                      FichierDbf(kMatieres, {"  FR   Fr   12", " MATHS Ma    7"}),
                                      "MAT",
                                      0,
                                      {"FR", "MATHS"}},
                      TypeCasParcours{"OemByte0x82IsEAcute",
                                      FichierDbf(kMatieres, {" \x82t\x82   \x85   123"}),
                                      "MAT",
                                      0,
                                      {"été"}},
                      TypeCasParcours{"DeletedRecordsAreSkipped",
                                      FichierDbf(kMatieres, {"*FR    Fr   12", " EN    En    1"}),
                                      "MAT",
                                      0,
                                      {"EN"}},
                      TypeCasParcours{"AllDeletedCallsNothing",
                                      FichierDbf(kMatieres, {"*FR    Fr   12", "*EN    En    1"}),
                                      "MAT",
                                      0,
                                      {}},
                      TypeCasParcours{"TheActionStopsTheWalk",
                                      FichierDbf(kMatieres, {" FR    Fr   12", " EN    En    1"}),
                                      "COURT",
                                      1,
                                      {"Fr"}},
                      TypeCasParcours{"MoreAnnouncedThanWrittenEndsAtTheLastWholeRecord",
                                      FichierDbf(kMatieres, {" FR    Fr   12", " EN    En"}, 5),
                                      "MAT",
                                      0,
                                      {"FR"}},
                      // Names are compared with their case: the field is not found and reads empty.
                      TypeCasParcours{
                          "CaseCounts", FichierDbf(kMatieres, {" FR    Fr   12"}), "mat", 0, {""}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The conversion error is caught inside the action, so the same record can then be read by other
// means.
TEST(DBase, AFieldOfAnotherKindIsNotReadAsText) {
  std::istringstream flux(FichierDbf(kMatieres, {" FR    Fr   12"}));
  TFichierDBase_ fichier(flux, "Matieres.dbf");
  bool vu = false;
  TActionLectureArticleDBaseCallBack action([&](TFichierDBase_& AFichier) {
    vu = true;
    std::string valeur;
    try {
      LireChaine(AFichier, "N", valeur, true);
      // Reaching this line means that no exception came, which would otherwise let the test pass
      // unnoticed.
      ADD_FAILURE() << "read as text";
    } catch (const EDBError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Conversion en chaîne impossible.\r\nFichier : Matieres.dbf; Champ = \"N\"");
    }
    // Only a character field loses its leading blanks.
    EXPECT_EQ(AFichier.LireValeur(*AFichier.ChercherChamp("N", true), false), " 12");
    EXPECT_THROW(AFichier.ChercherChamp("ABSENT", true), EDBError);
    return false;
  });
  fichier.ParcourirArticles(action);
  // The checks above sit in the callback, so a walk that called nothing would pass without this
  // one.
  EXPECT_TRUE(vu);
}

struct TypeCasHostile {
  const char* Nom;
  std::string Octets;
};

class DBaseHostile : public ::testing::TestWithParam<TypeCasHostile> {};

// The constructor itself must raise, before any record is asked for.
TEST_P(DBaseHostile, AnUnreadableStructureIsRefused) {
  std::istringstream flux(GetParam().Octets);
  EXPECT_THROW(TFichierDBase_(flux, "x.dbf"), EDBError);
}

// The text is taken by value, so the change is made on a copy.
std::string AvecOctet(std::string AOctets, size_t APosition, char AValeur) {
  AOctets[APosition] = AValeur;
  return AOctets;
}

// The first descriptor starts at byte 32 and the second at byte 64, and byte 16 of a descriptor
// holds the field's length. The last case therefore gives COURT a length of 100 in a record of 14
// bytes. Cutting at byte 80 leaves one whole descriptor and half of the second.
INSTANTIATE_TEST_SUITE_P(
    Cas, DBaseHostile,
    ::testing::Values(
        TypeCasHostile{"ShortHeader", std::string(20, '\0')},
        // The record announces more bytes than the descriptors written.
        TypeCasHostile{"DescriptorsCut", FichierDbf(kMatieres, {}).substr(0, 80)},
        // A field of no length would have descriptors read for ever.
        TypeCasHostile{"FieldOfNoLength", AvecOctet(FichierDbf(kMatieres, {}), 32 + 16, 0)},
        // A field longer than what is left of its record.
        TypeCasHostile{"FieldPastItsRecord", AvecOctet(FichierDbf(kMatieres, {}), 64 + 16, 100)}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(DBase, AFileThatCannotBeOpenedIsNotWalked) {
  // The parent folder is not expected to exist either, so opening the file has to fail.
  const std::filesystem::path absent =
      std::filesystem::temp_directory_path() / "calvane-dbase-absent" / "Matieres.dbf";
  int appels = 0;
  TActionLectureArticleDBaseCallBack action([&](TFichierDBase_&) {
    ++appels;
    return false;
  });
  // A file that cannot be opened is passed over in silence: no exception and no call to the
  // action.
  EXPECT_NO_THROW(ParcourirFichier(absent.string(), action));
  EXPECT_EQ(appels, 0);
}

// The reader's messages reach the program's string table, where a language module's
// dictionary finds them; registering twice declares nothing more.
TEST(DBaseChaines, TheMessagesAreDeclaredToTheProgram) {
  EnregistrerChainesDBase();
  EnregistrerChainesDBase();
  const TypeModule principal = TRessources::ModulePrincipal();
  // These two texts are the parts of the message checked in the test of the numeric field, where
  // %0:s became the file's name and %1:s the field's name.
  EXPECT_EQ(TRessources::Chaine(principal, 77106), "Conversion en chaîne impossible.");
  EXPECT_EQ(TRessources::Chaine(principal, 77108), "Fichier : %0:s; Champ = \"%1:s\"");
}

}  // namespace
}  // namespace calvane
