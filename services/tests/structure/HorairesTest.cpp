// Time labels and breaks: a day filled from a start time, one label moved
// with the following ones, a place a peer names that has no label refused in a form it can be told,
// a predefined break moved to a free place or refused when there is none, and a council session's
// places timed from the grid's labels.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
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

// A time is a fraction of a day, so 8:00 is 480 / 1440.0, a third. The divisor is a double: with
// an integer one, times under 24 hours would come out as 0. The tests also use the result as a
// duration, as with Heure(0, 10) added to a label's time.
TDateTime Heure(int32_t AHeures, int32_t AMinutes) {
  return (AHeures * 60 + AMinutes) / 1440.0;
}

// Minutes since midnight, rounded: the labels' times are sums of fractions of a day.
int32_t Minutes(TDateTime AHeure) {
  // Truncating would lose a minute whenever a sum of fractions falls a hair below the whole one:
  // 569.9999 must read as 570, which is 9:30.
  return static_cast<int32_t>(std::lround(AHeure * 1440));
}

// Ten sequences of two half-hour places a day.
class Horaires : public essai::TClassesEssai {
 protected:
  // The grid is set before any label or session is made, since their times depend on it. A
  // sequence of one hour in two places makes a place 30 minutes long, and the day's ten sequences
  // give FPlaces = 20, numbered 0 to 19. Place 20 is the day's end, which has labels of its own.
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
  // Creates the break through the service under a name drawn from its place, R10 for place 10, and
  // returns the row number the service writes into numero. The origin tells a predefined break,
  // OCR_Matin or OCR_ApresMidi, from a user's, which is the default.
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
  // Places 0 to 20 have a start and an end label each, so the table holds 2 * 21 = 42 rows even
  // when no time is given.
  EXPECT_EQ(Table().NombreArticles(), static_cast<int32_t>(2 * (FPlaces + 1)));
  EXPECT_EQ(MinutesDe(kDebut, 5), 0) << "no start time, no times";

  FLibelles->InitialiserParDefaut(Heure(8, 0));
  for (uint32_t place = 0; place < 8; ++place) {
    SCOPED_TRACE(place);
    EXPECT_EQ(MinutesDe(kDebut, place), 8 * 60 + 30 * static_cast<int32_t>(place));
    EXPECT_EQ(MinutesDe(kFin, place), 8 * 60 + 30 * static_cast<int32_t>(place + 1));
    // With two places a sequence, the even place opens it and the odd one closes it. Hence the
    // start is displayed at places 0, 2, 4 and 6 and the end is printed at 1, 3, 5 and 7, while
    // the half-hour bounds inside a sequence stay hidden.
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
  // The last label, the end of place 20, stood at 480 + 21 * 30 = 1110 minutes, 18:30, and the ten
  // minutes carry it to 18:40. The shift thus runs through the labels of the day's end too.
  EXPECT_EQ(MinutesDe(kFin, FPlaces), 8 * 60 + 30 * static_cast<int32_t>(FPlaces + 1) + 10);
  EXPECT_EQ(MinutesDe(kFin, 2), 9 * 60 + 30) << "earlier places stay";

  // Place 5 now starts at 12:00 while place 6 still starts at 11:10, its 11:00 plus the earlier
  // shift. Labels are therefore not forced into rising order when one is set alone.
  FLibelles->Remplir(kDebut, 5, false, true, Heure(12, 0));
  EXPECT_EQ(MinutesDe(kDebut, 5), 12 * 60);
  EXPECT_EQ(MinutesDe(kDebut, 6), 11 * 60 + 10) << "without repercussion only that label";
}

TEST_F(Horaires, APlaceWithoutALabelIsRefusedInAFormAPeerIsTold) {
  FLibelles->InitialiserParDefaut(Heure(8, 0));
  try {
    // Labels exist for places 0 to 20, so 25 has none. Catching the exception, unlike EXPECT_THROW
    // below, lets the test hold the exact text of the message, which is what the peer is told.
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
  // Place 15 is taken, and here the search goes down: 14 is the first free one. Going up would
  // have found 16, so the result shows the direction.
  FRecreations->ModifierPlaceDePreexistante(apresMidi, 15);
  EXPECT_EQ(PlaceDe(apresMidi), 14u) << "the next free earlier place in the afternoon half";
}

TEST_F(Horaires, WithNoFreePlaceABreakThatMayGoMakesRoomElseTheMoveIsRefused) {
  auto& recreations = FEssai.Table<TXiRecreation>();
  std::vector<uint32_t> occupantes;
  // Testing before decrementing makes the unsigned counter run from 15 down to 0 and stop there; a
  // plain place >= 0 would never be false.
  for (uint32_t place = 16; place-- > 0;) occupantes.push_back(Recreation(place));
  // Place 20 lies past the day's last place, so this break waits there without holding one of the
  // places 0 to 19 that the test fills.
  const uint32_t deplacee = Recreation(FPlaces, OCR_ApresMidi);
  for (const uint32_t occupante : occupantes) recreations.DeclarerArticleInitial(occupante);
  // Among the breaks at places 0 to 19 this is the one not declared initial, so it is the one that
  // may be removed to make room.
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

// A council session of three places a grid sequence, whose day starts at grid place 16 of 20:
// each session place takes its time from the grid label of its sequence, from the last grid end
// label at the grid's day end, and past it from the day's first start label.
TEST_F(Horaires, ASessionsPlacesTakeTheirTimesFromTheGridLabels) {
  FLibelles->InitialiserParDefaut(Heure(8, 0));
  ASSERT_EQ(FPlaces, 20u);
  const TRef<TServiceHoraireSession> service =
      TServiceInvocable::CreerService<TServiceHoraireSession>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& sessions = FEssai.Table<TXiSessionConseil>();
  auto& periodes = FEssai.Table<TXiPeriodeNotation>();
  TypePeriodeNotation trimestre = periodes.NouvelArticle();
  trimestre.Libelle = "Trimestre 1";
  const uint32_t periode = periodes.Creer(trimestre);
  // Both sessions get the same settings, so the number passed to the reset is what tells them
  // apart. Three places for a one-hour grid sequence make a session place 20 minutes long.
  const auto session = [&](const std::string& ALibelle) {
    TypeSessionConseil ligne = sessions.NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.NumeroPeriodeNotation = periode;
    ligne.PlaceRelativeAZav = 16;
    ligne.PlacesParSequence = 3;
    return sessions.Creer(ligne);
  };
  const uint32_t conseils = session("Conseils du 1er trimestre");
  const uint32_t autre = session("Conseils du 2e trimestre");
  // A session place splits into whole sequences, each two grid places on from 16, and a rest of
  // 20-minute places. Place 4 is one sequence and one place: grid place 18 starts at 17:00, plus
  // 20 gives 17:20. Place 10 is three sequences and one place: grid place 22 is past the day, so
  // 8:00 plus 22 half hours gives 19:00, and the second session place there ends at 19:40.
  const struct {
    uint32_t Place;
    TypePositionPlage Position;
    int32_t Minutes;
  } cas[] = {
      {0, kDebut, 16 * 60},           // grid place 16
      {2, kFin, 16 * 60 + 30 + 40},   // end of grid place 16, two session places on
      {4, kDebut, 17 * 60 + 20},      // grid place 18, one session place on
      {6, kDebut, 18 * 60},           // the grid's day end: the last end label
      {7, kFin, 18 * 60 + 20},        // ... one session place on for an end
      {9, kDebut, 8 * 60 + 22 * 30},  // past the day: first start + 22 grid places
      {10, kFin, 8 * 60 + 22 * 30 + 40},
  };
  std::vector<uint32_t> lignes;
  for (const auto& c : cas) {
    uint32_t ligne = 0;
    // The rows start with time 0, so a time read later was written by the reset. They are kept in
    // the order of cas, which lets one index serve both.
    service->Creer(conseils, c.Place, c.Position, 0, ligne);
    lignes.push_back(ligne);
  }
  uint32_t autreLigne = 0;
  // Same place as the first case: a reset that ignored the session number would turn this 7:00
  // into 16:00.
  service->Creer(autre, 0, kDebut, Heure(7, 0), autreLigne);
  service->ReinitialiserHorairesPourUneSession(conseils);
  auto& horaires = FEssai.Table<TXiHoraireSession>();
  for (size_t i = 0; i < lignes.size(); ++i) {
    SCOPED_TRACE(cas[i].Place);
    EXPECT_EQ(Minutes(horaires.Donnees(lignes[i]).Horaire), cas[i].Minutes);
  }
  EXPECT_EQ(Minutes(horaires.Donnees(autreLigne).Horaire), 7 * 60) << "another session's stays";
  // A session that is not there changes nothing.
  service->ReinitialiserHorairesPourUneSession(4242);
  EXPECT_EQ(Minutes(horaires.Donnees(lignes[0]).Horaire), 16 * 60);
}

// Registers the three services, then compares each interface's table with its identifier and its
// method names in slot order. A method added, renamed or moved in an interface must be changed
// here as well.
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
