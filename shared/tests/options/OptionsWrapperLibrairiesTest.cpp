/*
 * Checks the library options wrapper on two plain records, one with the current values and one
 * with the defaults. Initialiser copies the record into a property set under dotted names,
 * FromFile carries an XML file into the record and ToFile writes the set out. The second test
 * takes one option through that whole loop in a temporary folder named by an environment object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "shared/options/OptionsWrapperLibrairies.h"

namespace calvane {
namespace {

TEST(OptionsWrapperLibrairies, BindsEveryOptionWithItsDefaultsUnderDottedNames) {
  TypeOptionsLibrairies globale, defauts;
  TOptionsWrapperLibrairies wrapper(globale, defauts);
  wrapper.Initialiser();
  EXPECT_EQ(wrapper.NomOptions(), "Options Librairies");
  ASSERT_EQ(wrapper.NbOptions(), 24);
  // Both records are freshly built, so an option that differs here was bound to two different
  // fields or read wrongly.
  for (int32_t i = 0; i < wrapper.NbOptions(); ++i) EXPECT_TRUE(wrapper.GetEstValeurParDefaut(i));
  struct TCas {
    const char* Nom;
    int32_t Defaut;
  };
  for (const TCas& cas :
       {TCas{"resultatbase.profondeurpileappels", -1}, TCas{"reseau.TaillePaquetsFlux", 64},
        TCas{"GuiQuelm.DelaiEditabiliteDoubleClicMultilignes", 160}}) {
    // The fallback 12345 matches none of the expected defaults, so a name that was not bound fails
    // instead of passing by luck.
    EXPECT_EQ(wrapper.ValeurOptions().Get(cas.Nom, 12345), cas.Defaut) << cas.Nom;
  }
  // For the Booleans the fallback is the opposite of the expected value, for the same reason.
  EXPECT_TRUE(wrapper.ValeurOptions().Get("xi.IgnoreCheckCurrent", false));
  EXPECT_TRUE(wrapper.ValeurOptions().Get("serveurhttp.ActiverKeepAlive", false));
  EXPECT_FALSE(wrapper.ValeurOptions().Get("debug", true));
  int32_t trouve = -1;
  for (int32_t i = 0; i < wrapper.NbOptions(); ++i)
    if (wrapper.GetStrIdentifiant(i) == "xi.decalagenumeros") trouve = i;
  // Stops the test here, as -1 is not an option number that could be passed on.
  ASSERT_GE(trouve, 0);
  EXPECT_EQ(wrapper.GetStrDescription(trouve),
            "décalage numéros articles des xi (désactivez pour cacher les bugs)");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Supplies the folder and program name for the save file, and reports that arguments are present,
// so reading goes ahead without a question.
class TEnvironnementDossier : public TEnvironnementOptions {
 public:
  explicit TEnvironnementDossier(std::string ADossier) : FDossier(std::move(ADossier)) {}
  std::string DossierApplication() const override { return FDossier; }
  std::string NomExecutable() const override { return "Prog"; }
  bool AvecArguments() const override { return true; }
  bool Confirmer(const std::string&) const override { return true; }

 private:
  std::string FDossier;
};

// The assertion option was a Boolean: files written then still read, false as the standard
// handling and true as the breakpoint trap; the three values read from their ordinal.
TEST(OptionsWrapperLibrairies, TheAssertionOptionReadsItsBooleanFilesAndItsThreeValues) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() /
      ("calvane_options_assert_" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dossier);
  const auto environnement = std::make_shared<TEnvironnementDossier>(dossier.string() + "/");
  struct TCas {
    const char* Valeur;
    TypeOptionAssert Attendue;
    const char* Texte;
  };
  // Boolean -1 and Integer 1 lead to the same value; the third value, ordinal 2, is only given as
  // an Integer.
  for (const TCas& cas : {
           TCas{"<Boolean nom=\"asm_int_3\" val=\"0\"/>", TypeOptionAssert::cAssertStd,
                "cAssertStd"},
           TCas{"<Boolean nom=\"asm_int_3\" val=\"-1\"/>", TypeOptionAssert::cAssertAsmInt3,
                "cAssertAsmInt3"},
           TCas{"<Integer nom=\"asm_int_3\" val=\"1\"/>", TypeOptionAssert::cAssertAsmInt3,
                "cAssertAsmInt3"},
           TCas{"<Integer nom=\"asm_int_3\" val=\"2\"/>", TypeOptionAssert::cAssertDialogue,
                "cAssertDialogue"},
       }) {
    SCOPED_TRACE(cas.Valeur);
    TypeOptionsLibrairies globale, defauts;
    // Set to false so that the file's -1 has something to change: in the first case the assertion
    // option ends at its default and could not prove that the file was applied.
    globale.trace.actif = false;
    TOptionsWrapperLibrairies wrapper(globale, defauts);
    // Must come before FichierSauvegarde, whose path is built from the environment.
    wrapper.SetEnvironnement(environnement);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // FromFile opens it.
    std::ofstream(wrapper.FichierSauvegarde())
        << "<Options><Boolean nom=\"trace.actif\" val=\"-1\"/><Proprietes nom=\"assertions\">"
        << cas.Valeur << "</Proprietes></Options>";
    wrapper.Initialiser();
    wrapper.FromFile();
    // The file was read, not dropped as unreadable.
    EXPECT_TRUE(std::filesystem::exists(wrapper.FichierSauvegarde()));
    EXPECT_TRUE(globale.trace.actif);
    EXPECT_EQ(globale.assertions.asm_int_3, cas.Attendue);
    int32_t numero = -1;
    for (int32_t i = 0; i < wrapper.NbOptions(); ++i)
      if (wrapper.GetStrIdentifiant(i) == "assertions.asm_int_3") numero = i;
    ASSERT_GE(numero, 0);
    EXPECT_EQ(wrapper.GetStrValeur(numero), cas.Texte);
    EXPECT_EQ(wrapper.GetEstValeurParDefaut(numero),
              cas.Attendue == TypeOptionAssert::cAssertStd);
    // Written back by its ordinal.
    wrapper.ToFile();
    // A fresh record starts at the default, so in the last three cases the expected value can only
    // come from the file just written.
    TypeOptionsLibrairies relue;
    TOptionsWrapperLibrairies relecture(relue, defauts);
    relecture.SetEnvironnement(environnement);
    relecture.FromFile();
    EXPECT_EQ(relue.assertions.asm_int_3, cas.Attendue);
  }
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
