// Class-council sessions on a new grid, from a base of ten one-hour sequences a day, Monday to
// Friday: the number of places a sequence a session keeps or takes, its day length and days,
// and the places of its councils and unavailabilities.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"
#include "services/conversion/ConversionSessionsConseil.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;

class ConversionSessionsConseil : public testing::Test {
 protected:
  void Convertir(uint32_t APlacesParSequence, double AMinutesSequence, bool AMercredi = true,
                 bool AVendredi = true) {
    FCible.JoursOuvres = {true, true, AMercredi, true, AVendredi, false, false};
    FCible.PremierJourSemaine = 2;
    FCible.PlacesParSequence = APlacesParSequence;
    FCible.DureeSequence = TypeDuree::Minutes(AMinutesSequence);
    FSauvegarde = std::make_unique<TParametresSauvegardeConversion>(*FEssai.FBase);
    FAux = std::make_unique<TAuxServiceGestionConversionBase>(*FSauvegarde, FCible, *FEssai.FBase);
    FAux->ConvertirParametresBase();
    FSessions = std::make_unique<TConversionSessionsConseil>(*FEssai.FBase, *FSauvegarde, FCible);
  }
  // Monday of week 2 to Friday of week 3, four hours a day.
  static TypeSessionConseil Session(uint32_t APlacesParSequence) {
    TypeSessionConseil session;
    session.DateDebut = LundiBaseXiMrv(2);
    session.DateFin = LundiBaseXiMrv(3) + 4;
    session.PlacesParSequence = APlacesParSequence;
    session.DureeParJour = 4 * APlacesParSequence;
    session.JoursDansSession = 10;
    session.PlacesDansSession = 10 * session.DureeParJour;
    return session;
  }

  essai::TBaseXiMrvEssai FEssai;
  TypeParametresGrilleConversion FCible;
  std::unique_ptr<TParametresSauvegardeConversion> FSauvegarde;
  std::unique_ptr<TAuxServiceGestionConversionBase> FAux;
  std::unique_ptr<TConversionSessionsConseil> FSessions;
};

struct TCasCompte {
  const char* Nom;
  uint32_t Compte;
  uint32_t NouveauxPPS;
  double MinutesSequence;
  uint32_t CompteAttendu;
  bool NouveauCompte;
  bool Force;
  uint32_t DureeParJour;
};

class CompteSessionConseil : public ConversionSessionsConseil,
                             public testing::WithParamInterface<TCasCompte> {};

TEST_P(CompteSessionConseil, IsKeptOnlyWhereItsPlacesStillFit) {
  const TCasCompte& un = GetParam();
  Convertir(un.NouveauxPPS, un.MinutesSequence);
  TypeSessionConseil session = Session(un.Compte);
  TSessionConseilConversion ancienne{session.DateDebut, session.PlacesParSequence,
                                     session.DureeParJour, false};
  EXPECT_EQ(FSessions->ConvertirSessionConseil(session, ancienne), un.NouveauCompte);
  EXPECT_EQ(session.PlacesParSequence, un.CompteAttendu);
  EXPECT_EQ(ancienne.ForceDepositionnement, un.Force);
  EXPECT_EQ(session.DureeParJour, un.DureeParJour);
  EXPECT_EQ(session.JoursDansSession, 10u);
  EXPECT_EQ(session.PlacesDansSession, 10 * un.DureeParJour);
}

const TCasCompte kCasCompte[] = {
    {"QuartsSurGrilleDeSixiemes", 4, 6, 60, 6, true, true, 24},
    {"SixiemesSurGrilleDeQuarts", 6, 4, 60, 4, true, true, 16},
    {"DemisGardes", 2, 2, 60, 2, false, false, 8},
    {"QuartsGardes", 4, 4, 60, 4, false, false, 16},
    {"SequencesDeCinquanteMinutes", 2, 1, 50, 2, true, true, 10},
    {"UnePlaceParHeure", 1, 2, 60, 1, false, false, 4},
};
INSTANTIATE_TEST_SUITE_P(Cas, CompteSessionConseil, testing::ValuesIn(kCasCompte),
                         [](const testing::TestParamInfo<TCasCompte>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST_F(ConversionSessionsConseil, ASessionShrinksToTheNewWorkingDays) {
  Convertir(1, 60, true, false);
  TypeSessionConseil session = Session(1);
  TSessionConseilConversion ancienne{session.DateDebut, 1, 4, false};
  FSessions->ConvertirSessionConseil(session, ancienne);
  // Friday is no longer worked: the session ends on Thursday, eight days.
  EXPECT_EQ(session.DateFin, LundiBaseXiMrv(3) + 3);
  EXPECT_EQ(session.JoursDansSession, 8u);
  EXPECT_EQ(session.PlacesDansSession, 32u);

  TypeSessionConseil vendredi = Session(1);
  vendredi.DateDebut = LundiBaseXiMrv(2) + 4;
  vendredi.DateFin = LundiBaseXiMrv(2) + 4;
  FSessions->ConvertirSessionConseil(vendredi, ancienne);
  EXPECT_EQ(vendredi.JoursDansSession, 0u);
  EXPECT_EQ(vendredi.PlacesDansSession, 0u);
}

// A session of four one-hour places a day from Monday, converted to half hours with Wednesday
// no longer worked.
TEST_F(ConversionSessionsConseil, ACouncilPlaceFollowsItsDayAndHour) {
  Convertir(2, 60, false, true);
  struct TCas {
    uint32_t Ancienne;
    uint32_t Nouvelle;
  };
  const TCas cas[] = {
      {0, 0},                         // Monday, first hour
      {5, 10},                        // Tuesday, second hour
      {9, kPlaceHorsSessionConseil},  // Wednesday: no longer a day of the session
      {13, 18},                       // Thursday, second hour: Wednesday's places are gone
      {kPlaceHorsSessionConseil, kPlaceHorsSessionConseil},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(FSessions->PlaceCorrespondanteDansSessionConseil(4, 1, un.Ancienne, LundiBaseXiMrv(2),
                                                               2, 8),
              un.Nouvelle)
        << un.Ancienne;

  // From Tuesday's third hour to Thursday's second: from the fifth half-hour place of the
  // session's second day to the fourth of its third; the end does not take the start's slot.
  uint32_t debut = 6;
  uint32_t fin = 13;
  ASSERT_TRUE(
      FSessions->PlageCorrespondanteDansSessionConseil(4, 1, fin, debut, LundiBaseXiMrv(2), 2, 8));
  EXPECT_EQ(debut, 8u + 4u);
  EXPECT_EQ(fin, 16u + 3u);
  // One day, ending in the hour it starts: it keeps at least its start.
  debut = 6;
  fin = 6;
  ASSERT_TRUE(
      FSessions->PlageCorrespondanteDansSessionConseil(4, 1, fin, debut, LundiBaseXiMrv(2), 2, 8));
  EXPECT_EQ(debut, 12u);
  EXPECT_EQ(fin, 13u);
}

TEST(ConvertirNombrePlaces, RoundsAsAsked) {
  EXPECT_EQ(TConversionSessionsConseil::ConvertirNombrePlaces(3, 20, 30, TypeArrondiPlaces::Proche),
            2u);
  EXPECT_EQ(
      TConversionSessionsConseil::ConvertirNombrePlaces(3, 20, 30, TypeArrondiPlaces::Superieur),
      2u);
  EXPECT_EQ(
      TConversionSessionsConseil::ConvertirNombrePlaces(5, 20, 30, TypeArrondiPlaces::Superieur),
      4u);
  EXPECT_EQ(
      TConversionSessionsConseil::ConvertirNombrePlaces(5, 20, 30, TypeArrondiPlaces::Inferieur),
      3u);
  EXPECT_EQ(TConversionSessionsConseil::ConvertirNombrePlaces(5, 20, 30, TypeArrondiPlaces::Proche),
            3u);
  EXPECT_EQ(TConversionSessionsConseil::ConvertirNombrePlaces(4, 60.0 / 7, 60.0 / 7 * 2,
                                                              TypeArrondiPlaces::Inferieur),
            2u);
  EXPECT_EQ(TConversionSessionsConseil::ConvertirNombrePlaces(4, 60, 0, TypeArrondiPlaces::Proche),
            0u);
}

}  // namespace
}  // namespace calvane
