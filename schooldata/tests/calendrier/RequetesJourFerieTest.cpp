#include <gtest/gtest.h>

#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane {
namespace {

using essai::TGrilleEssai;

TypeDomaine SemainesJourFerie(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

// The fixture's year starts on Monday 1 September 2025, 10 places a day,
// Monday to Friday; place 32 is a Thursday.
class RequetesJourFerie : public ::testing::Test {
 protected:
  TGrilleEssai FEssai;
  TRequetesPlaces FPlaces{*FEssai.FFeries, *FEssai.FLibelles, *FEssai.FGrille, *FEssai.FAnnee};
  TRequetesJourFerie FRequetes{*FEssai.FFeries, FPlaces, *FEssai.FGrille, *FEssai.FAnnee};
  // Thursday of week 12 and of week 14.
  uint32_t FArmistice = FEssai.AjouterFerie(EncoderDate(2025, 11, 20), EncoderDate(2025, 11, 20));
  uint32_t FDecembre = FEssai.AjouterFerie(EncoderDate(2025, 12, 4), EncoderDate(2025, 12, 5));

  static TypePlaceEtDuree PlaceJeudi(const TypeDomaine& ADomaine) {
    TypePlaceEtDuree place;
    place.Place = 32;
    place.Duree = 20;
    place.Domaine = ADomaine;
    return place;
  }
};

TEST_F(RequetesJourFerie, PremierJourFerieRepondSansAssociation) {
  const struct {
    TypeDomaine Domaine;
    bool Ferie;
  } cas[] = {{SemainesJourFerie({10, 11, 12, 13}), true},
             {SemainesJourFerie({10, 11, 13}), false},
             {SemainesJourFerie({14}), true},
             {TypeDomaine(), false}};
  for (const auto& c : cas)
    EXPECT_EQ(FRequetes.EstSurJourFerie(PlaceJeudi(c.Domaine), nullptr, false), c.Ferie);
  // Only the first day counts: a place on Wednesday is not on Thursday's holiday.
  TypePlaceEtDuree mercredi = PlaceJeudi(SemainesJourFerie({12}));
  mercredi.Place = 29;
  EXPECT_FALSE(FRequetes.EstSurJourFerie(mercredi, nullptr, false));
}

TEST_F(RequetesJourFerie, AssociationRecoitLesSemainesDeChaqueJourFerie) {
  TAssociationCardinalDomaine association;
  EXPECT_TRUE(FRequetes.EstSurJourFerie(PlaceJeudi(SemainesJourFerie({11, 12, 13, 14})),
                                        &association, false));
  EXPECT_EQ(association.GetValeur(FArmistice), SemainesJourFerie({12}));
  EXPECT_EQ(association.GetValeur(FDecembre), SemainesJourFerie({14}));
  EXPECT_EQ(association.NombreClefs(), 2);
}

// A day after the year's last date counts only when asked.
TEST_F(RequetesJourFerie, JourHorsAnneeSelonLeDrapeau) {
  const TypePlaceEtDuree ete = PlaceJeudi(SemainesJourFerie({48}));
  EXPECT_FALSE(FRequetes.EstSurJourFerie(ete, nullptr, false));
  EXPECT_TRUE(FRequetes.EstSurJourFerie(ete, nullptr, true));
  EXPECT_FALSE(FRequetes.EstSurJourFerie(PlaceJeudi(SemainesJourFerie({20})), nullptr, true));
}

}  // namespace
}  // namespace calvane
