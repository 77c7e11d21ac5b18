/*
 * Checks how one initialiser fills the two rights arrays held at GCM_ZAV and GCM_VIESCOLAIRE. The
 * tests pass a TypeDroitsGenreClientMetier to DroitsAutorisation, DroitsGroupe or CompleterDroits,
 * which change it in place, then decode the arrays through Emploi or DroitsVieScolaireLus and
 * compare rights by index. The first two calls set defaults, by kind alone or by kind and group
 * name, while the third works on arrays that may already hold stored rights.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "application/droits/ConvertisseurDroitProfDeZAV.h"
#include "schooldata/droits/DroitsClientVieScolaire.h"
#include "application/utilisateurs/InitialisationDroitBUDeMRV.h"

namespace calvane {
namespace {

TypeDroitsProfZAV Emploi(const TypeDroitsGenreClientMetier& ADroits) {
  return TypeDroitsProfZAV::Lire(ADroits[GCM_ZAV]);
}

// Uses EXPECT_EQ because gtest's ASSERT macros can't be used in a function that returns a value;
// after a size mismatch the decoding still runs and the test goes on.
TypeEnsembleDroitsVieScolaire DroitsVieScolaireLus(const TypeDroitsGenreClientMetier& ADroits) {
  EXPECT_EQ(ADroits[GCM_VIESCOLAIRE].size(), TDroitsClientVieScolaire::kTaille);
  return TDroitsClientVieScolaire::Lire(ADroits[GCM_VIESCOLAIRE]);
}

TEST(InitialisationDroitBUDeMRV, EachKindGetsTheDefaultsOfBothClients) {
  struct Cas {
    TypeGenreAutorisation Genre;
    // First-set rights that tell the kinds apart.
    bool Premier3;
    bool Premier29;
    bool Premier100;
    std::array<int32_t, 4> Limites;
  };
  // Right 29 separates modification from consultation, while 3 and 100 separate administration
  // from both. Right 1, checked in the loop, is common to the three kinds.
  const Cas cas[] = {
      {GA_Admin, true, true, true, {52, 52, 52, 52}},
      {GA_Modif, false, true, false, {52, 52, 52, 52}},
      {GA_Consult, false, false, false, {0, 1, 0, 1}},
  };
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  for (const Cas& c : cas) {
    TypeDroitsGenreClientMetier droits;
    // Two stray elements are put in beforehand: if the call appended to them, the size check in
    // DroitsVieScolaireLus would fail.
    droits[GCM_VIESCOLAIRE] = {7, 7};
    initialisation->DroitsAutorisation(c.Genre, droits);
    // Stops the test here on a wrong size, before Emploi decodes the array.
    ASSERT_EQ(droits[GCM_ZAV].size(), TypeDroitsProfZAV::kTaille) << c.Genre;
    const TypeDroitsProfZAV emploi = Emploi(droits);
    EXPECT_TRUE(emploi.Droits1.test(1)) << c.Genre;
    EXPECT_EQ(emploi.Droits1.test(3), c.Premier3) << c.Genre;
    EXPECT_EQ(emploi.Droits1.test(29), c.Premier29) << c.Genre;
    EXPECT_EQ(emploi.Droits1.test(100), c.Premier100) << c.Genre;
    // Rights reserved for later versions are always granted.
    EXPECT_TRUE(emploi.Droits1.test(200) && emploi.Droits2.test(230)) << c.Genre;
    EXPECT_EQ(emploi.Limites, c.Limites) << c.Genre;
    // The school-life array is replaced by the kind's defaults.
    EXPECT_EQ(DroitsVieScolaireLus(droits), TDroitsClientVieScolaire::DroitsDuProfil(c.Genre))
        << c.Genre;
  }
}

TEST(InitialisationDroitBUDeMRV, TheTwoDefaultGroupsKeep52InEveryLimit) {
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  TypeDroitsGenreClientMetier consultation;
  // The kind alone gives limits {0, 1, 0, 1}, as the first test shows, so the 52s here can come
  // only from the group's name.
  initialisation->DroitsGroupe(GA_Consult, NomGroupeConsultation(), consultation);
  EXPECT_EQ(Emploi(consultation).Limites, (std::array<int32_t, 4>{52, 52, 52, 52}));
  // Its rights stay those of a consultation group.
  EXPECT_FALSE(Emploi(consultation).Droits1.test(3));

  // Any other group has the rights of its kind.
  TypeDroitsGenreClientMetier autre;
  initialisation->DroitsGroupe(GA_Consult, "Surveillants", autre);
  EXPECT_EQ(Emploi(autre).Limites, (std::array<int32_t, 4>{0, 1, 0, 1}));
}

// The staff functions' groups start from an empty school-life set and get the rights of their
// function; the other default groups get their kind's set without the sending of SMS (34).
TEST(InitialisationDroitBUDeMRV, StaffFunctionGroupsGetTheirOwnSchoolLifeRights) {
  // The rows share GA_Modif, so any difference between their rights comes from the group name.
  // CPE, for example, keeps 8 and 34, which the others lack.
  struct Cas {
    const char* Groupe;
    TypeGenreAutorisation Genre;
    std::vector<size_t> Droits;
  };
  const Cas cas[] = {
      {"CPE", GA_Modif, {8, 34, 140, 145}},
      {"Surveillants", GA_Modif, {140, 145}},
      {"Conseillers d'orientation", GA_Modif, {140, 145}},
      {"Encadrement social", GA_Modif, {140, 145}},
      {"Infirmier(e)", GA_Modif, {140, 145}},
      {"Conseil de classe", GA_Modif, {62, 106, 140}},
  };
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  for (const Cas& c : cas) {
    TypeDroitsGenreClientMetier droits;
    initialisation->DroitsGroupe(c.Genre, c.Groupe, droits);
    // The sets are compared whole, so one right too many fails just as one missing does.
    TypeEnsembleDroitsVieScolaire attendus;
    for (const size_t droit : c.Droits) attendus.set(droit);
    EXPECT_EQ(DroitsVieScolaireLus(droits), attendus) << c.Groupe;
  }
  const std::pair<std::string, TypeGenreAutorisation> autres[] = {
      {"Administration", GA_Admin},
      {NomGroupeModification(), GA_Modif},
      {NomGroupeConsultation(), GA_Consult}};
  for (const auto& [groupe, genre] : autres) {
    TypeDroitsGenreClientMetier droits;
    initialisation->DroitsGroupe(genre, groupe, droits);
    TypeEnsembleDroitsVieScolaire attendus = TDroitsClientVieScolaire::DroitsDuProfil(genre);
    // Clearing 34 changes nothing for a kind whose set doesn't hold it, so the same expectation
    // serves the three kinds.
    attendus.reset(34);
    EXPECT_EQ(DroitsVieScolaireLus(droits), attendus) << groupe;
  }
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
  // Right 3 is outside what consultation allows and right 1 is inside. The limits 5 to 8 match no
  // kind's defaults, so finding them again proves that completing left them alone.
  donnes.Droits1.set(1);
  donnes.Droits1.set(3);
  donnes.Limites = {5, 6, 7, 8};
  TypeDroitsGenreClientMetier presents;
  presents[GCM_ZAV] = donnes.Ecrire();
  initialisation->CompleterDroits(GA_Consult, presents);
  const TypeDroitsProfZAV completes = Emploi(presents);
  EXPECT_TRUE(completes.Droits1.test(1));
  EXPECT_FALSE(completes.Droits1.test(3));
  // Right 162 was not among the stored ones: completing adds rights as well as removing them. Here
  // {1, 3} comes back with 1 and 162 but without 3.
  EXPECT_TRUE(completes.Droits1.test(162));
  EXPECT_EQ(completes.Limites, (std::array<int32_t, 4>{5, 6, 7, 8}));
  // The school-life array was missing from the first set too, and gets the same defaults as
  // DroitsAutorisation gives.
  EXPECT_EQ(vides[GCM_VIESCOLAIRE], defauts[GCM_VIESCOLAIRE]);
}

// A stored school-life set is kept within what its kind may hold: a consultation group loses
// element 8, a modification group keeps it.
TEST(InitialisationDroitBUDeMRV, CompletingKeepsAStoredSchoolLifeSetWithinItsKindsMask) {
  TRef<TInitialisationDroitBUDeMRV> initialisation = Creer<TInitialisationDroitBUDeMRV>();
  TypeEnsembleDroitsVieScolaire stockes;
  // The three elements cover the three outcomes: 8 depends on the kind, 145 is kept for both and
  // 200 is dropped for both.
  stockes.set(8);
  stockes.set(145);
  stockes.set(200);
  for (const auto& [genre, garde8] : {std::pair{GA_Consult, false}, std::pair{GA_Modif, true}}) {
    // A new set for each kind, since CompleterDroits narrows the array in place and the first
    // kind's losses would otherwise reach the second.
    TypeDroitsGenreClientMetier droits;
    droits[GCM_VIESCOLAIRE] = TDroitsClientVieScolaire::EnsembleDroitsEnTableau(stockes);
    initialisation->CompleterDroits(genre, droits);
    const TypeEnsembleDroitsVieScolaire completes = DroitsVieScolaireLus(droits);
    EXPECT_EQ(completes.test(8), garde8) << genre;
    EXPECT_TRUE(completes.test(145)) << genre;
    EXPECT_FALSE(completes.test(200)) << genre;
  }
}

}  // namespace
}  // namespace calvane
