// Time labels and breaks: a day filled from a start time, one label moved
// with the following ones, a place a peer names that has no label refused in a form it can be told,
// and a predefined break moved to a free place or refused when there is none.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/grille/ParametresGrille.h"
#include "services/structure/ImplServiceMrv_HoraireSession.h"
#include "services/structure/ImplServiceMrv_LibelleHoraire.h"
#include "services/structure/ImplServiceMrv_Recreation.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

constexpr TypePositionPlage kDebut = TypePositionPlage::H_Debut;
constexpr TypePositionPlage kFin = TypePositionPlage::H_Fin;

TDateTime Heure(int32_t AHeures, int32_t AMinutes) {
  return (AHeures * 60 + AMinutes) / 1440.0;
}

// Minutes since midnight, rounded: the labels' times are sums of fractions of a day.
int32_t Minutes(TDateTime AHeure) {
  return static_cast<int32_t>(std::lround(AHeure * 1440));
}

// Ten sequences of two half-hour places a day.
class Horaires : public essai::TClassesEssai {
 protected:
  Horaires() {
    auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
    grille.SetPlacesParSequence(2);
    grille.SetDureeSequence(TypeDuree::Heures(1));
    FLibelles =
        TServiceInvocable::CreerService<TServiceLibelleHoraire>(FListe, *FImage.Ruz, *FEssai.FBase);
    FRecreations =
        TServiceInvocable::CreerService<TServiceRecreation>(FListe, *FImage.Ruz, *FEssai.FBase);
    FPlaces = Table().ParametresGrille().GetPlacesParJour();
  }
  TXiLibelleHoraire& Table() { return FEssai.Table<TXiLibelleHoraire>(); }
  int32_t MinutesDe(TypePositionPlage APosition, uint32_t APlace) {
    return Minutes(Table().GetHeure(APosition, APlace));
  }
  uint32_t Recreation(uint32_t APlace, TypeOrigineCreationRecre AOrigine = OCR_Utilisateur) {
    uint32_t numero = 0;
    FRecreations->Creer("R" + std::to_string(APlace), APlace, true, AOrigine, numero);
    return numero;
  }
  uint32_t PlaceDe(uint32_t ARecreation) {
    return FEssai.Table<TXiRecreation>().Donnees(ARecreation).Place;
  }

  TRef<TServiceLibelleHoraire> FLibelles;
  TRef<TServiceRecreation> FRecreations;
  uint32_t FPlaces = 0;
};

TEST_F(Horaires, ADayFilledFromAStartTimeShowsTheBoundsOfItsSequences) {
  ASSERT_EQ(FPlaces, 20u);
  FLibelles->InitialiserParDefaut(0);
  EXPECT_EQ(Table().NombreArticles(), static_cast<int32_t>(2 * (FPlaces + 1)));
  EXPECT_EQ(MinutesDe(kDebut, 5), 0) << "no start time, no times";

  FLibelles->InitialiserParDefaut(Heure(8, 0));
  for (uint32_t place = 0; place < 8; ++place) {
    SCOPED_TRACE(place);
    EXPECT_EQ(MinutesDe(kDebut, place), 8 * 60 + 30 * static_cast<int32_t>(place));
    EXPECT_EQ(MinutesDe(kFin, place), 8 * 60 + 30 * static_cast<int32_t>(place + 1));
    EXPECT_EQ(Table().GetAffichageEcran(kDebut, place), place % 2 == 0);
    EXPECT_EQ(Table().GetAffichageImpression(kFin, place), place % 2 == 1);
  }
  EXPECT_EQ(Table().GetStrHeure(kDebut, 3), TXiLibelleHoraire::StrHoraireDeHeure(Heure(9, 30)));
}

TEST_F(Horaires, MovingOneEndWithRepercussionShiftsEveryLaterLabel) {
  FLibelles->InitialiserParDefaut(Heure(8, 0));
  FLibelles->Remplir(kFin, 3, true, true, Table().GetHeure(kFin, 3));
  EXPECT_EQ(MinutesDe(kFin, 3), 10 * 60) << "the same time changes nothing";

  FLibelles->Remplir(kFin, 3, true, true, Table().GetHeure(kFin, 3) + Heure(0, 10));
  EXPECT_EQ(MinutesDe(kDebut, 3), 9 * 60 + 30) << "the start of the moved place stays";
  EXPECT_EQ(MinutesDe(kFin, 3), 10 * 60 + 10);
  EXPECT_EQ(MinutesDe(kDebut, 4), 10 * 60 + 10);
  EXPECT_EQ(MinutesDe(kFin, FPlaces), 8 * 60 + 30 * static_cast<int32_t>(FPlaces + 1) + 10);
  EXPECT_EQ(MinutesDe(kFin, 2), 9 * 60 + 30) << "earlier places stay";

  FLibelles->Remplir(kDebut, 5, false, true, Heure(12, 0));
  EXPECT_EQ(MinutesDe(kDebut, 5), 12 * 60);
  EXPECT_EQ(MinutesDe(kDebut, 6), 11 * 60 + 10) << "without repercussion only that label";
}

TEST_F(Horaires, APlaceWithoutALabelIsRefusedInAFormAPeerIsTold) {
  FLibelles->InitialiserParDefaut(Heure(8, 0));
  try {
    FLibelles->ModifierHoraire(kDebut, FPlaces + 5, Heure(9, 0));
    FAIL() << "no label at that place";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(std::string(e.what()), "Position-Place incorrects");
  }
  EXPECT_THROW(FLibelles->ModifierAffichageEcran(kFin, FPlaces + 1, true), EArgumentInvalide);
  EXPECT_THROW(FLibelles->ModifierAffichageImpression(kFin, 999, true), EArgumentInvalide);
}

TEST_F(Horaires, APredefinedBreakAtATakenPlaceMovesTowardsTheMiddleOfTheDay) {
  const uint32_t matin = Recreation(10, OCR_Matin);
  Recreation(3);
  Recreation(4);
  FRecreations->ModifierPlaceDePreexistante(matin, 3);
  EXPECT_EQ(PlaceDe(matin), 5u) << "the next free later place in the morning half";

  const uint32_t apresMidi = Recreation(1, OCR_ApresMidi);
  Recreation(15);
  FRecreations->ModifierPlaceDePreexistante(apresMidi, 15);
  EXPECT_EQ(PlaceDe(apresMidi), 14u) << "the next free earlier place in the afternoon half";
}

TEST_F(Horaires, WithNoFreePlaceABreakThatMayGoMakesRoomElseTheMoveIsRefused) {
  auto& recreations = FEssai.Table<TXiRecreation>();
  std::vector<uint32_t> occupantes;
  for (uint32_t place = 16; place-- > 0;) occupantes.push_back(Recreation(place));
  const uint32_t deplacee = Recreation(FPlaces, OCR_ApresMidi);
  for (const uint32_t occupante : occupantes) recreations.DeclarerArticleInitial(occupante);
  const uint32_t supprimable = Recreation(16);
  for (uint32_t place = 17; place < FPlaces; ++place)
    recreations.DeclarerArticleInitial(Recreation(place));

  FRecreations->ModifierPlaceDePreexistante(deplacee, 16);
  EXPECT_EQ(PlaceDe(deplacee), 16u);
  EXPECT_FALSE(recreations.ArticleExiste(supprimable)) << "the break in the way goes";

  const uint32_t autre = Recreation(FPlaces, OCR_Matin);
  try {
    FRecreations->ModifierPlaceDePreexistante(autre, 12);
    FAIL() << "every place is held by a break that must stay";
  } catch (const EErreurAnormale& e) {
    EXPECT_EQ(std::string(e.what()),
              "Problème pour trouver une nouvelle place à une récréation pré-définie");
  }
  EXPECT_EQ(PlaceDe(autre), FPlaces);
}

TEST(HorairesTable, SlotsOfTheTimeLabelAndBreakServices) {
  EnregistrerServiceLibelleHoraire();
  EnregistrerServiceRecreation();
  EnregistrerServiceHoraireSession();
  essai::VerifierEmplacements(IServiceHoraireSession::Table(),
                              "{33749F90-D1BC-4D9D-9218-3D0B08B30716}",
                              {"CreerSurModele", "Creer", "ModifierHoraire", "Supprimer",
                               "SupprimerTableau", "ReinitialiserHorairesPourUneSession"});
  essai::VerifierEmplacements(IServiceLibelleHoraire::Table(),
                              "{03941B21-F8F2-455B-B1E1-35AF189E5C7F}",
                              {"ModifierHoraire", "ModifierAffichageEcran",
                               "ModifierAffichageImpression", "Remplir", "InitialiserParDefaut"});
  essai::VerifierEmplacements(IServiceRecreation::Table(), "{8222CA45-A9AA-46D5-97AB-791839AE3D55}",
                              {"Creer", "ModifierLibelle", "ModifierPlace", "ModifierActive",
                               "ModifierPlaceDePreexistante", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
