/*
 * Checks how tab numbers are sorted into headings, school-life tabs and settings tabs, first on
 * chosen examples and then by counting over the whole range.
 */
#include <gtest/gtest.h>

#include "schooldata/publication/TypeGenreOngletInternet.h"

namespace calvane {
namespace {

TEST(TypeGenreOngletInternet, ClassementDesOnglets) {
  using enum TypeGenreOngletInternet;
  struct Cas {
    TypeGenreOngletInternet Onglet;
    bool General;
    bool VieScolaire;
    bool Parametrage;
  };
  // The classes are independent: a tab can be both a heading and a school-life tab, or belong to
  // none. The last three rows are plain numbers, which must be accepted and fall in no class.
  const Cas cas[] = {
      {Onglet_General_Racine, false, false, false},
      {Onglet_General_Accueil_Inutilise, false, false, false},
      {Onglet_General_VieEtablissement, true, false, false},
      {Onglet_General_VieScolaire, true, true, false},
      {Onglet_General_Options_Generales, false, false, true},
      {Onglet_EmploiDuTemps, false, true, false},
      {Onglet_Releve, false, false, false},
      {Onglet_General_DansLaClasse, true, true, false},
      {Onglet_General_Rencontre, true, false, false},
      {Onglet_CDT_QCM, false, false, false},
      {Onglet_EmploiDuTempsProfesseur, false, true, false},
      {static_cast<TypeGenreOngletInternet>(98), false, false, false},
      {static_cast<TypeGenreOngletInternet>(103), false, false, false},
      {static_cast<TypeGenreOngletInternet>(200), false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Onglet));
    EXPECT_EQ(TTypeGenresOngletInternet::EstUnOngletGeneral(c.Onglet), c.General);
    EXPECT_EQ(TTypeGenresOngletInternet::EstUnOngletVS(c.Onglet), c.VieScolaire);
    EXPECT_EQ(TTypeGenresOngletInternet::EstUnOngletDeParametrage(c.Onglet), c.Parametrage);
  }
  // Every heading tab but the three named is one of the menu headings.
  int generaux = 0, vieScolaire = 0;
  // The bound is included, and each true answer adds 1. The totals catch a tab that changes class
  // without appearing in the table above.
  for (uint32_t valeur = 0; valeur <= KDernierOngletInternet; ++valeur) {
    const auto onglet = static_cast<TypeGenreOngletInternet>(valeur);
    generaux += TTypeGenresOngletInternet::EstUnOngletGeneral(onglet);
    vieScolaire += TTypeGenresOngletInternet::EstUnOngletVS(onglet);
  }
  EXPECT_EQ(generaux, 17);
  EXPECT_EQ(vieScolaire, 23);
  // Pins the size of the set type, so that a change in its range does not pass unnoticed.
  EXPECT_EQ(TypeEnsembleOngletsInternet::kTaille, 13u);
}

}  // namespace
}  // namespace calvane
