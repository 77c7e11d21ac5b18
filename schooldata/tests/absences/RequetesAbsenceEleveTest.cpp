#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"

namespace calvane {
namespace {

using essai::LundiDeSemaineCoursDEleve;

// Martin's and Durand's absences over the test year (Monday 1 September 2025
// to Friday 3 July 2026, ten slots a day from 8h00, Monday to Friday), with a
// clock the test sets.
class RequetesAbsenceEleve : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  RequetesAbsenceEleve() {
    FRequetes->SetMaintenant([this] { return FMaintenant; });
    FMaladie = Motif("Maladie");
    FTransport = Motif("Transport");
  }
  uint32_t Motif(std::string ALibelle) {
    TypeMotifAbsenceEleve motif = FMotifs.NouvelArticle();
    motif.Libelle = std::move(ALibelle);
    return FMotifs.Creer(motif);
  }
  uint32_t Place(TDateTime AJour, uint32_t ASlot) {
    return static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(AJour)) + ASlot;
  }
  uint32_t Absence(uint32_t APremiere, uint32_t ADerniere, uint32_t AEleve = 0,
                   uint32_t AMotif = 0) {
    TypeAbsenceEleve absence;
    absence.Ident = ++FIdent;
    absence.NumeroEleve = AEleve != 0 ? AEleve : FEleve;
    absence.PlaceDebut = APremiere;
    absence.PlaceFin = ADerniere;
    absence.NumeroMotif = AMotif != 0 ? AMotif : FMaladie;
    return FAbsences.TCustomXi::Creer(&absence);
  }

  TXiAbsenceEleve& FAbsences = B.FBase->Table<TXiAbsenceEleve>();
  TXiMotifAbsenceEleve& FMotifs = B.FBase->Table<TXiMotifAbsenceEleve>();
  std::unique_ptr<TRequetesAbsenceEleve> FRequetes =
      CreerPossede<TRequetesAbsenceEleve>(FAbsences, FMotifs, *G.FGrille, *G.FAnnee, *FPlaces);
  const TDateTime FLundi = LundiDeSemaineCoursDEleve(5);  // 29 September 2025
  TDateTime FMaintenant = FLundi + 0.5;
  uint32_t FMaladie = 0;
  uint32_t FTransport = 0;
  uint32_t FIdent = 0;
};

TEST_F(RequetesAbsenceEleve, AnOpenAbsenceEndsAtTheLastOpenPlaceAtOrBeforeNow) {
  G.AjouterFerie(EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11));
  const uint32_t ouverte = Absence(Place(FLundi, 2), TRequetesAbsenceEleve::kPlaceFinOuverte);
  const uint32_t fermee = Absence(Place(FLundi + 1, 2), Place(FLundi + 1, 4));
  const struct {
    const char* Nom;
    TDateTime Maintenant;
    uint32_t Fin;
  } cas[] = {
      // Wednesday 10h30 is in slot 2, an open place.
      {"during a lesson", FLundi + 2 + 10.5 / 24, Place(FLundi + 2, 2)},
      // Saturday and Sunday are closed: back to Friday's last slot.
      {"on the weekend", FLundi + 5 + 10.0 / 24, Place(FLundi + 4, 9)},
      // Tuesday 11 November is a bank holiday: back to Monday's last slot.
      {"on a bank holiday", EncoderDate(2025, 11, 11) + 14.0 / 24,
       Place(EncoderDate(2025, 11, 10), 9)},
      // After the year: the year's last slot, Friday 3 July.
      {"after the year", EncoderDate(2026, 9, 1) + 0.5, Place(EncoderDate(2026, 7, 3), 9)},
      // Before the first week no place is open: 0, without walking from a
      // wrapped place.
      {"before the year", EncoderDate(2025, 8, 1) + 0.5, 0},
  };
  for (const auto& un : cas) {
    FMaintenant = un.Maintenant;
    EXPECT_EQ(FRequetes->PlaceFinEffective(ouverte), un.Fin) << un.Nom;
    EXPECT_EQ(FRequetes->PlaceFinEffective(fermee), Place(FLundi + 1, 4)) << un.Nom;
  }
  EXPECT_EQ(FRequetes->PlaceFinEffective(999), 0u);
}

TEST_F(RequetesAbsenceEleve, APupilsAbsencesOverASpanOfDates) {
  const uint32_t autre = B.Eleve("Durand");
  const uint32_t lundi = Absence(Place(FLundi, 1), Place(FLundi, 3));
  const uint32_t mardi = Absence(Place(FLundi + 1, 8), Place(FLundi + 2, 1));
  // Open since Thursday; now is Friday noon.
  const uint32_t jeudi = Absence(Place(FLundi + 3, 4), TRequetesAbsenceEleve::kPlaceFinOuverte);
  Absence(Place(FLundi, 1), Place(FLundi, 3), autre);
  const uint32_t rentree = Absence(0, 1);
  FMaintenant = FLundi + 4.5;
  const struct {
    TDateTime Debut;
    TDateTime Fin;
    std::vector<uint32_t> Absences;
  } cas[] = {
      {FLundi, FLundi, {lundi}},
      {FLundi + 1, FLundi + 1, {mardi}},
      {FLundi + 2, FLundi + 2, {mardi}},
      {FLundi, FLundi + 2, {lundi, mardi}},
      {FLundi + 3, FLundi + 3, {jeudi}},
      {FLundi + 4, FLundi + 4, {jeudi}},
      // The open absence has not reached next week yet.
      {FLundi + 7, FLundi + 7, {}},
      // A span starting before the first week starts at place 0.
      {EncoderDate(2025, 8, 1), EncoderDate(2025, 9, 1), {rentree}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(FRequetes->ListerAbsencesSurPeriode(FEleve, un.Debut, un.Fin), un.Absences)
        << un.Debut << " " << un.Fin;
  // On the places themselves: one place after the end is outside.
  EXPECT_EQ(FRequetes->AbsencesDEleveEntrePlaces(FEleve, Place(FLundi, 3), Place(FLundi, 3)),
            std::vector<uint32_t>{lundi});
  EXPECT_TRUE(
      FRequetes->AbsencesDEleveEntrePlaces(FEleve, Place(FLundi, 4), Place(FLundi, 7)).empty());
}

TEST_F(RequetesAbsenceEleve, AnAbsenceOpenSinceYesterdayIsTodays) {
  const uint32_t autre = B.Eleve("Durand");
  const uint32_t hier = Absence(Place(FLundi, 6), TRequetesAbsenceEleve::kPlaceFinOuverte);
  const uint32_t durand = Absence(Place(FLundi + 1, 9), Place(FLundi + 1, 9), autre);
  const uint32_t mercredi = Absence(Place(FLundi + 2, 0), Place(FLundi + 2, 1), autre);
  FMaintenant = FLundi + 1 + 9.5 / 24;
  EXPECT_EQ(FRequetes->AbsencesDEleveDuJour(FEleve, FLundi + 1), std::vector<uint32_t>{hier});
  EXPECT_EQ(FRequetes->AbsencesDEleveDuJour(autre, FLundi + 1), std::vector<uint32_t>{durand});
  EXPECT_EQ(FRequetes->AbsencesSurPeriode(FLundi + 1, FLundi + 1),
            (std::vector<uint32_t>{hier, durand}));
  // The whole of Wednesday; the open absence has not reached it.
  EXPECT_EQ(FRequetes->AbsencesSurPeriode(FLundi + 2, FLundi + 2), std::vector<uint32_t>{mercredi});
  EXPECT_TRUE(FRequetes->AbsencesDEleveDuJour(FEleve, FLundi + 2).empty());
  // Two dates before the first week both give place 0: no span.
  Absence(0, 0);
  EXPECT_TRUE(
      FRequetes->AbsencesSurPeriode(EncoderDate(2025, 8, 1), EncoderDate(2025, 8, 1)).empty());
}

TEST_F(RequetesAbsenceEleve, TheReasonSeveralPupilsShareAtAPlace) {
  const uint32_t durand = B.Eleve("Durand");
  const uint32_t petit = B.Eleve("Petit");
  const uint32_t place = Place(FLundi, 2);
  Absence(Place(FLundi, 0), Place(FLundi, 4), FEleve, FMaladie);
  Absence(Place(FLundi, 2), Place(FLundi, 2), durand, FMaladie);
  Absence(Place(FLundi, 1), Place(FLundi, 3), petit, FTransport);
  const struct {
    const char* Nom;
    std::vector<uint32_t> Eleves;
    uint32_t Place;
    bool Commun;
    int64_t Motif;
  } cas[] = {
      {"nobody", {}, place, false, 0},
      {"same reason", {FEleve, durand}, place, true, FMaladie},
      {"different reasons", {FEleve, petit}, place, false, 0},
      {"absent and present", {FEleve, durand}, Place(FLundi, 0), false, 0},
      {"nobody absent", {FEleve, durand, petit}, Place(FLundi, 7), true, 0},
  };
  for (const auto& un : cas) {
    int64_t motif = -5;
    EXPECT_EQ(FRequetes->MotifCommunALaPlace(un.Eleves, un.Place, motif), un.Commun) << un.Nom;
    EXPECT_EQ(motif, un.Motif) << un.Nom;
  }
}

TEST_F(RequetesAbsenceEleve, StartAndEndOfAnAbsence) {
  const uint32_t matinee = Absence(Place(FLundi, 1), Place(FLundi, 3));
  const uint32_t deuxJours = Absence(Place(FLundi + 1, 8), Place(FLundi + 2, 0));
  const uint32_t ouverte = Absence(Place(FLundi + 3, 4), TRequetesAbsenceEleve::kPlaceFinOuverte);
  FMaintenant = FLundi + 3 + 15.5 / 24;
  const struct {
    uint32_t Absence;
    TDateTime Debut;
    TDateTime Fin;
    bool UnJour;
  } cas[] = {
      // The end is the start of the last place.
      {matinee, FLundi + 9.0 / 24, FLundi + 11.0 / 24, true},
      {deuxJours, FLundi + 1 + 16.0 / 24, FLundi + 2 + 8.0 / 24, false},
      // Open: up to now, Thursday 15h30 (slot 7, from 15h00).
      {ouverte, FLundi + 3 + 12.0 / 24, FLundi + 3 + 15.0 / 24, true},
      // A missing absence: both 0, so on a single day.
      {999, 0, 0, true},
  };
  for (const auto& un : cas) {
    EXPECT_NEAR(FRequetes->DateHeureDebut(un.Absence), un.Debut, 1e-6) << un.Absence;
    EXPECT_NEAR(FRequetes->DateHeureFin(un.Absence), un.Fin, 1e-6) << un.Absence;
    EXPECT_EQ(FRequetes->EstSurUnSeulJour(un.Absence), un.UnJour) << un.Absence;
  }
}

}  // namespace
}  // namespace calvane
