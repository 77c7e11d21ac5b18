/*
 * Checks that product options are answered by name from the loaded option structures, read afresh
 * at each call. Each test writes to those shared structures through a reference, queries one
 * options object, then puts a saved copy back so that later tests find the earlier values.
 */
#include <gtest/gtest.h>

#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"
#include "application/options/OptionsWrapperServeurHttp.h"
#include "application/serveur/OptionsProduitEspacesServeur.h"

namespace calvane {
namespace {

TEST(OptionsProduitEspacesServeur, AnOptionIsTheLoadedSwitchOfItsNameAndAnyOtherIsOff) {
  auto options = Creer<TOptionsProduitEspacesServeur>();
  TypeOptionsCommunProduitsServeurHttp& chargees = OptionsCommunProduitsServeurHttp();
  // A copy, not a reference, so the writes below leave it intact; a failed EXPECT still reaches
  // the restore.
  const TypeOptionsCommunProduitsServeurHttp avant = chargees;
  chargees.ActiverChiffrementAES = true;
  chargees.ActiverPolling = false;
  chargees.AccueilENT = true;
  struct Cas {
    const char* Nom;
    bool Valeur;
  };
  // "accueilent" is off while "AccueilENT" is on, so names match by exact case; an unknown name
  // gives false.
  for (const Cas& c : {Cas{"ActiverChiffrementAES", true}, Cas{"ActiverPolling", false},
                       Cas{"AccueilENT", true}, Cas{"accueilent", false}, Cas{"Inconnue", false}})
    EXPECT_EQ(options->Option(c.Nom), c.Valeur) << c.Nom;
  // Read at each use: a change of the loaded options is seen at once.
  chargees.ActiverPolling = true;
  EXPECT_TRUE(options->Option("ActiverPolling"));
  EXPECT_EQ(options->Reglage("CleGadget"), "");
  chargees = avant;
}

// The server program's debug switch and who may open the page's debugging window.
TEST(OptionsProduitEspacesServeur, TheDebugSwitchAndWindowOfTheServerProgram) {
  auto options = Creer<TOptionsProduitEspacesServeur>();
  TypeOptionsApplicationServeurHttp& chargees = OptionsApplicationServeurHttp();
  const TypeOptionsApplicationServeurHttp avant = chargees;
  chargees.Debug = false;
  chargees.FenetreDebug = HttpFenetreDebug_Inaccessible;
  EXPECT_FALSE(options->Option("Debug"));
  // The enumerator comes back as text holding its number: "0" here, "2" once accessible.
  EXPECT_EQ(options->Reglage("FenetreDebug"), "0");
  chargees.Debug = true;
  chargees.FenetreDebug = HttpFenetreDebug_Accessible;
  EXPECT_TRUE(options->Option("Debug"));
  EXPECT_EQ(options->Reglage("FenetreDebug"), "2");
  chargees = avant;
}

}  // namespace
}  // namespace calvane
