#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timetable/contraintes/MrvDemiJourneesDesDebuts.h"
#include "timetable/tests/contraintes/DemiPensionEssai.h"

namespace calvane {
namespace {

// A course of two places over the 15 starts of a day of 16 places, both services free.
TypeEntreesDemiJournees DeuxPlaces() {
  TypeEntreesDemiJournees entrees;
  entrees.Params = essai::DemiPensionDeMidi();
  entrees.Libres = 0b11;
  entrees.NombreDebuts = 15;
  entrees.Premier = 0;
  entrees.Dernier = 1;
  entrees.Contigu = true;
  entrees.Occupe = {true, true};
  return entrees;
}

struct CasSuite {
  std::string Nom;
  // From the case before in the table, one entry changed (or none).
  TypeEntreesDemiJournees Entrees;
};

bool MemesFigures(const TypeInfoDJ& AUn, const TypeInfoDJ& AAutre) {
  return AUn.DJAvant == AAutre.DJAvant && AUn.DJApres == AAutre.DJApres &&
         AUn.DJEmpietees == AAutre.DJEmpietees;
}

std::vector<CasSuite> Suite() {
  std::vector<CasSuite> suite;
  auto ajouter = [&](std::string ANom, auto AChanger) {
    TypeEntreesDemiJournees entrees = suite.empty() ? DeuxPlaces() : suite.back().Entrees;
    AChanger(entrees);
    suite.push_back({std::move(ANom), std::move(entrees)});
  };
  ajouter("Premier", [](TypeEntreesDemiJournees&) {});
  ajouter("LeMemeEncore", [](TypeEntreesDemiJournees&) {});
  ajouter("UnServiceDeMoins", [](TypeEntreesDemiJournees& AE) { AE.Libres = 0b10; });
  ajouter("AucunServiceLibre", [](TypeEntreesDemiJournees& AE) { AE.Libres = 0; });
  ajouter("LesDeuxDeNouveau", [](TypeEntreesDemiJournees& AE) { AE.Libres = 0b11; });
  ajouter("UnServicePlusLong", [](TypeEntreesDemiJournees& AE) { AE.Params.Services[1].Fin = 15; });
  ajouter("UnServiceQuiCommencePlusTard",
          [](TypeEntreesDemiJournees& AE) { AE.Params.Services[1].Debut = 14; });
  ajouter("UnMasqueDeQuatreAvecUnTrou", [](TypeEntreesDemiJournees& AE) {
    AE.Params = essai::DemiPensionDeMidi();
    AE.NombreDebuts = 13;
    AE.Dernier = 3;
    AE.Contigu = false;
    AE.Occupe = {true, false, false, true};
  });
  ajouter("LeTrouAilleurs", [](TypeEntreesDemiJournees& AE) {
    AE.Occupe = {true, true, false, true};
  });
  ajouter("LesMemesPlacesLuesContigues", [](TypeEntreesDemiJournees& AE) { AE.Contigu = true; });
  ajouter("UnPremierDecalage", [](TypeEntreesDemiJournees& AE) { AE.Premier = 1; });
  ajouter("MoinsDeDebuts", [](TypeEntreesDemiJournees& AE) { AE.NombreDebuts = 11; });
  ajouter("LaFenetreDeplacee", [](TypeEntreesDemiJournees& AE) {
    AE.Params.DebutDemiPension = 11;
    AE.Params.Services[0].Debut = 11;
  });
  return suite;
}

// The figures kept from one call to the next are those worked out afresh for each entry of a
// run of calls, each changing one entry of the one before: what the last figures were worked
// out from is all compared, and an info that held longer lists from before is rewritten whole.
TEST(DemiJourneesDesDebuts, LesFiguresGardeesSontCellesDesEntreesDeChaqueAppel) {
  TDemiJourneesDesDebuts gardees;
  TypeInfoDJ precedent;
  bool premier = true;
  for (const CasSuite& cas : Suite()) {
    SCOPED_TRACE(cas.Nom);
    TypeInfoDJ attendu;
    CalculerDemiJourneesDesDebuts(cas.Entrees, attendu);
    // Each changed entry changes the figures: a comparison that left it out would fail here.
    if (!premier && cas.Nom != "LeMemeEncore") ASSERT_FALSE(MemesFigures(attendu, precedent));
    TypeInfoDJ lu;
    lu.DJAvant = {1, 2};
    lu.DJApres.assign(20, TypeLimitesDemiJournees{3, 4});
    lu.DJEmpietees.assign(20, TypeDJEmpietees{5, 5, 5, 5, 5, 5, 5, 5, 5});
    gardees.Remplir(cas.Entrees, lu);
    EXPECT_TRUE(MemesFigures(lu, attendu));
    precedent = attendu;
    premier = false;
  }
}

// The figures themselves, for a course of two places with both services free and with none.
TEST(DemiJourneesDesDebuts, LesLimitesSuiventLesServicesLibres) {
  TypeInfoDJ info;
  CalculerDemiJourneesDesDebuts(DeuxPlaces(), info);
  EXPECT_EQ(info.DJAvant, (TypeLimitesDemiJournees{12, 14}));
  ASSERT_EQ(info.DJApres.size(), 15U);
  ASSERT_EQ(info.DJEmpietees.size(), 15U);
  // At 11 the course meets the first service: the second bounds the lunch.
  EXPECT_EQ(info.DJApres[11], (TypeLimitesDemiJournees{13, 14}));
  EXPECT_EQ(info.DJApres[3], (TypeLimitesDemiJournees{12, 14}));
  EXPECT_EQ(info.DJEmpietees[3].NbPlacesMatin, 2U);
  EXPECT_EQ(info.DJEmpietees[14].NbPlacesSoir, 2U);
  TypeEntreesDemiJournees aucun = DeuxPlaces();
  aucun.Libres = 0;
  CalculerDemiJourneesDesDebuts(aucun, info);
  EXPECT_EQ(info.DJAvant, (TypeLimitesDemiJournees{14, 12}));
  EXPECT_TRUE(info.DJApres.empty());
  EXPECT_EQ(info.DJEmpietees.size(), 15U);
}

}  // namespace
}  // namespace calvane
