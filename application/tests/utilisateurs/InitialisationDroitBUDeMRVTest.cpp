#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "application/droits/ConvertisseurDroitProfDeZAV.h"
#include "application/utilisateurs/InitialisationDroitBUDeMRV.h"

namespace calvane {
namespace {

TypeDroitsProfZAV Emploi(const TypeDroitsGenreClientMetier& ADroits) {
  return TypeDroitsProfZAV::Lire(ADroits[GCM_ZAV]);
}

TEST(InitialisationDroitBUDeMRV, EachKindGetsItsDefaultsAndTheSchoolLifeArrayIsLeftAlone) {
  struct Cas {
    TypeGenreAutorisation Genre;
    // First-set rights that tell the kinds apart.
    bool Premier3;
    bool Premier29;
    bool Premier100;
    std::array<int32_t, 4> Limites;
  };
  const Cas cas[] = {
      {GA_Admin, true, true, true, {52, 52, 52, 52}},
      {GA_Modif, false, true, false, {52, 52, 52, 52}},
      {GA_Consult, false, false, false, {0, 1, 0, 1}},
  };
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  for (const Cas& c : cas) {
    TypeDroitsGenreClientMetier droits;
    droits[GCM_VIESCOLAIRE] = {7, 7};
    initialisation->DroitsAutorisation(c.Genre, droits);
    ASSERT_EQ(droits[GCM_ZAV].size(), TypeDroitsProfZAV::kTaille) << c.Genre;
    const TypeDroitsProfZAV emploi = Emploi(droits);
    EXPECT_TRUE(emploi.Droits1.test(1)) << c.Genre;
    EXPECT_EQ(emploi.Droits1.test(3), c.Premier3) << c.Genre;
    EXPECT_EQ(emploi.Droits1.test(29), c.Premier29) << c.Genre;
    EXPECT_EQ(emploi.Droits1.test(100), c.Premier100) << c.Genre;
    // Rights reserved for later versions are always granted.
    EXPECT_TRUE(emploi.Droits1.test(200) && emploi.Droits2.test(230)) << c.Genre;
    EXPECT_EQ(emploi.Limites, c.Limites) << c.Genre;
    EXPECT_EQ(droits[GCM_VIESCOLAIRE], (std::vector<uint8_t>{7, 7})) << c.Genre;
  }
}

TEST(InitialisationDroitBUDeMRV, TheTwoDefaultGroupsKeep52InEveryLimit) {
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  TypeDroitsGenreClientMetier consultation;
  initialisation->DroitsGroupe(GA_Consult, NomGroupeConsultation(), consultation);
  EXPECT_EQ(Emploi(consultation).Limites, (std::array<int32_t, 4>{52, 52, 52, 52}));
  // Its rights stay those of a consultation group.
  EXPECT_FALSE(Emploi(consultation).Droits1.test(3));

  // Any other group has the rights of its kind.
  TypeDroitsGenreClientMetier autre;
  initialisation->DroitsGroupe(GA_Consult, "Surveillants", autre);
  EXPECT_EQ(Emploi(autre).Limites, (std::array<int32_t, 4>{0, 1, 0, 1}));
}

TEST(InitialisationDroitBUDeMRV, CompletingGivesDefaultsToAMissingArrayAndRestrictsAPresentOne) {
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  TypeDroitsGenreClientMetier vides;
  initialisation->CompleterDroits(GA_Modif, vides);
  TypeDroitsGenreClientMetier defauts;
  initialisation->DroitsAutorisation(GA_Modif, defauts);
  EXPECT_EQ(vides[GCM_ZAV], defauts[GCM_ZAV]);

  // A consultation group that was given a modification right loses it; its own rights stay.
  TypeDroitsProfZAV donnes;
  donnes.Droits1.set(1);
  donnes.Droits1.set(3);
  donnes.Limites = {5, 6, 7, 8};
  TypeDroitsGenreClientMetier presents;
  presents[GCM_ZAV] = donnes.Ecrire();
  initialisation->CompleterDroits(GA_Consult, presents);
  const TypeDroitsProfZAV completes = Emploi(presents);
  EXPECT_TRUE(completes.Droits1.test(1));
  EXPECT_FALSE(completes.Droits1.test(3));
  EXPECT_TRUE(completes.Droits1.test(162));
  EXPECT_EQ(completes.Limites, (std::array<int32_t, 4>{5, 6, 7, 8}));
}

}  // namespace
}  // namespace calvane
