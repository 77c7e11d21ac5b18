#include <gtest/gtest.h>

#include "shared/options/OptionsWrapperLibrairies.h"

namespace calvane {
namespace {

TEST(OptionsWrapperLibrairies, BindsEveryOptionWithItsDefaultsUnderDottedNames) {
  TypeOptionsLibrairies globale, defauts;
  TOptionsWrapperLibrairies wrapper(globale, defauts);
  wrapper.Initialiser();
  EXPECT_EQ(wrapper.NomOptions(), "Options Librairies");
  ASSERT_EQ(wrapper.NbOptions(), 24);
  for (int32_t i = 0; i < wrapper.NbOptions(); ++i) EXPECT_TRUE(wrapper.GetEstValeurParDefaut(i));
  struct TCas {
    const char* Nom;
    int32_t Defaut;
  };
  for (const TCas& cas :
       {TCas{"resultatbase.profondeurpileappels", -1}, TCas{"reseau.TaillePaquetsFlux", 64},
        TCas{"GuiQuelm.DelaiEditabiliteDoubleClicMultilignes", 160}}) {
    EXPECT_EQ(wrapper.ValeurOptions().Get(cas.Nom, 12345), cas.Defaut) << cas.Nom;
  }
  EXPECT_TRUE(wrapper.ValeurOptions().Get("xi.IgnoreCheckCurrent", false));
  EXPECT_TRUE(wrapper.ValeurOptions().Get("serveurhttp.ActiverKeepAlive", false));
  EXPECT_FALSE(wrapper.ValeurOptions().Get("debug", true));
  int32_t trouve = -1;
  for (int32_t i = 0; i < wrapper.NbOptions(); ++i)
    if (wrapper.GetStrIdentifiant(i) == "xi.decalagenumeros") trouve = i;
  ASSERT_GE(trouve, 0);
  EXPECT_EQ(wrapper.GetStrDescription(trouve),
            "décalage numéros articles des xi (désactivez pour cacher les bugs)");
}

}  // namespace
}  // namespace calvane
