/*
 * Checks how the PARAMETRESBASES section of a parameter file sets the program-wide cipher and the
 * switches used when bases are opened and read. Appliquer writes a small XML file, loads it and
 * returns the refusals, and each test then reads the global settings back. As these settings
 * outlive a test, the fixture's destructor puts the defaults back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/bases/ReglagesBasesServeur.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/basestockee/OuvertureBase.h"
#include "foundation/basestockee/ReglagesChiffrementRuz.h"
#include "foundation/texte/Hexa.h"
#include "shared/application/PersistanceParametresApplicatif.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Both constants are 32 uppercase hexadecimal digits, which makes 16 bytes. The case matters,
// since a lowercase key is refused further down.
constexpr const char* kCleEssai = "00112233445566778899AABBCCDDEEFF";
constexpr const char* kVecteurEssai = "FFEEDDCCBBAA99887766554433221100";

class ReglagesBasesServeur : public testing::Test {
 protected:
  // A fresh GUID names the folder, so concurrent runs do not collide. The "verrous" folder must
  // exist before Appliquer passes it to the parameter store.
  ReglagesBasesServeur()
      : FDossier(fs::temp_directory_path() /
                 ("reglages_bases_" + TQSFactoryGUID::CreateGUIDHexa())) {
    fs::create_directories(FDossier / "verrous");
  }
  ~ReglagesBasesServeur() override {
    // The cipher and the switches are global to the process. Without these two resets the values
    // of one test would leak into the next.
    RetablirReglagesChiffrementRuzIntegres();
    DefinirReglagesBasesProgramme({});
    fs::remove_all(FDossier);
  }
  // The refusals of the settings read from a parameter file holding ASection.
  std::vector<std::string> Appliquer(const std::string& ASection) {
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is loaded. Opening it also truncates it, which lets one test call Appliquer
    // several times.
    std::ofstream(FDossier / "config.xcfg", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" << ASection << "</ROOT>";
    TRef<TPersistanceParametresApplicatif> parametres = Creer<TPersistanceParametresApplicatif>(
        (FDossier / "config.xcfg").string(), TRef<IRecuperateurConfiguration>(),
        (FDossier / "verrous").string());
    parametres->Charger();
    return AppliquerReglagesBasesServeur(*parametres);
  }
  fs::path FDossier;
};

TEST_F(ReglagesBasesServeur, TheSectionSetsTheCipherAndTheSwitches) {
  const std::vector<std::string> refus =
      Appliquer(std::string("<PARAMETRESBASES><CLECHIFFREMENT>") + kCleEssai +
                "</CLECHIFFREMENT><VECTEURCHIFFREMENT>" + kVecteurEssai +
                "</VECTEURCHIFFREMENT><FORCERCONVERSION>1</FORCERCONVERSION>"
                "<CORRIGERFINLECTURE>1</CORRIGERFINLECTURE>"
                "<VERIFIERFINLECTURE>1</VERIFIERFINLECTURE></PARAMETRESBASES>");
  EXPECT_TRUE(refus.empty());
  // Reading the bytes back as hexadecimal must give the text of the file, so the comparison covers
  // the conversion in both directions.
  EXPECT_EQ(HexaDepuisOctets16(ReglagesChiffrementRuz().Cle), kCleEssai);
  EXPECT_EQ(HexaDepuisOctets16(ReglagesChiffrementRuz().VecteurInitialisation), kVecteurEssai);
  EXPECT_TRUE(ReglagesBasesProgramme().Ouverture.ForcerConversion);
  EXPECT_TRUE(ReglagesBasesProgramme().VerificationFinLecture.Corriger);
  EXPECT_TRUE(ReglagesBasesProgramme().VerificationFinLecture.Verifier);
}

TEST_F(ReglagesBasesServeur, ARefusedCipherKeepsTheOneInForceAndIsToldWithoutItsValue) {
  // A copy and not a reference, since the comparison after each attempt needs the values from
  // before it.
  const TReglagesChiffrementRuz integres = ReglagesChiffrementRuz();
  const std::string cleMinuscule = "00112233445566778899aabbccddeeff";
  // Three refusals: a key without its vector, a key with lowercase digits, and a key of 4 digits
  // instead of 32.
  const std::string sections[] = {
      std::string("<PARAMETRESBASES><CLECHIFFREMENT>") + kCleEssai +
          "</CLECHIFFREMENT></PARAMETRESBASES>",
      "<PARAMETRESBASES><CLECHIFFREMENT>" + cleMinuscule + "</CLECHIFFREMENT><VECTEURCHIFFREMENT>" +
          kVecteurEssai + "</VECTEURCHIFFREMENT></PARAMETRESBASES>",
      std::string("<PARAMETRESBASES><CLECHIFFREMENT>0011</CLECHIFFREMENT><VECTEURCHIFFREMENT>") +
          kVecteurEssai + "</VECTEURCHIFFREMENT></PARAMETRESBASES>",
  };
  for (const std::string& section : sections) {
    SCOPED_TRACE(section);
    const std::vector<std::string> refus = Appliquer(section);
    // An ASSERT, because the next lines index the first refusal.
    ASSERT_EQ(refus.size(), 1u);
    // "0011" begins each of the three keys and "FFEE" the vector, so finding either would mean
    // that the message quotes a value.
    EXPECT_EQ(refus[0].find("0011"), std::string::npos);
    EXPECT_EQ(refus[0].find("FFEE"), std::string::npos);
    EXPECT_EQ(ReglagesChiffrementRuz().Cle, integres.Cle);
    EXPECT_EQ(ReglagesChiffrementRuz().VecteurInitialisation, integres.VecteurInitialisation);
  }
}

TEST_F(ReglagesBasesServeur, WithoutTheSectionNothingChangesAndTheSwitchesStayOff) {
  const TReglagesChiffrementRuz integres = ReglagesChiffrementRuz();
  // The switch is present and set to 1 but sits under another section, so it must not be read.
  EXPECT_TRUE(Appliquer("<AUTRE><FORCERCONVERSION>1</FORCERCONVERSION></AUTRE>").empty());
  // Here the section is the right one, but "oui" does not turn the switch on as "1" does.
  EXPECT_TRUE(Appliquer("<PARAMETRESBASES><FORCERCONVERSION>oui</FORCERCONVERSION>"
                        "</PARAMETRESBASES>")
                  .empty());
  EXPECT_EQ(ReglagesChiffrementRuz().Cle, integres.Cle);
  EXPECT_FALSE(ReglagesBasesProgramme().Ouverture.ForcerConversion);
  EXPECT_FALSE(ReglagesBasesProgramme().VerificationFinLecture.Corriger);
  EXPECT_FALSE(ReglagesBasesProgramme().VerificationFinLecture.Verifier);
}

}  // namespace
}  // namespace calvane
