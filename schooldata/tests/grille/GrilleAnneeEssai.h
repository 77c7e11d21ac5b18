/*
 * Builds the whole data set that slot and date queries need, so a test gets a working grid, year,
 * holiday table and set of labels by declaring one object. The constructor fills the grid first,
 * since both the year and the labels are created on it, then gives each slot its start and end
 * label. The holiday table starts empty, and tests add closed periods to it.
 */
#pragma once

// The school year of the time-model tests: Monday 1 Sep 2025 to Friday
// 3 Jul 2026, Monday to Friday, 10 slots a day from 8h00 (slot i runs from
// (8 + i)h00 to (8 + i)h55), afternoon from slot 5.

#include <memory>

#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"

namespace calvane::essai {

class TPublisherGrilleEssai : public TPublisherParametresBase {
 public:
  bool EvenementsInhibes() override { return false; }
};

struct TGrilleEssai {
  TGrilleEssai() {
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 10;
    defaut.PlacesParSequence = 1;
    defaut.JoursOuvres = {true, true, true, true, true, false, false};
    FGrille->InitialiserDepuis(defaut);
    FGrille->SetPublisher(&FPublisher);
    FGrille->SetPlaceDemiJourneeAbsence(5);
    FAnnee = CreerPossede<TParametresAnnee>(*FGrille);
    FAnnee->SetPublisher(&FPublisher);
    FAnnee->InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FLibelles = CreerPossede<TXiLibelleHoraire>(*FGrille);
    for (uint32_t place = 0; place < 10; ++place) {
      // Slot 3 gets 11h00 and 11h55, which leaves a gap of five minutes before slot 4 starts.
      AjouterLibelle(place, TypePositionPlage::H_Debut, 8 + place, 0);
      AjouterLibelle(place, TypePositionPlage::H_Fin, 8 + place, 55);
    }
  }
  uint32_t AjouterLibelle(uint32_t APlace, TypePositionPlage APosition, uint16_t AHeures,
                          uint16_t AMinutes) {
    TypeLibelleHoraire libelle;
    libelle.PlaceDansJour = APlace;
    libelle.PositionPlage = APosition;
    libelle.Horaire = TCustomTime::EncoderHeures(AHeures, AMinutes);
    libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
    libelle.AffichageEcran = true;
    return FLibelles->Creer(libelle);
  }
  uint32_t AjouterFerie(TDateTime ADebut, TDateTime AFin, std::string ALibelle = "") {
    return FFeries->Creer(TypeJourFerie{0, ADebut, AFin, std::move(ALibelle)});
  }

  // Members are destroyed in reverse order, so the publisher outlives the grid and the year that
  // were given its address, and the grid outlives the year and the labels built on it. Moving
  // these declarations would change that.
  TPublisherGrilleEssai FPublisher;
  std::unique_ptr<TParametresGrille> FGrille = CreerPossede<TParametresGrille>();
  std::unique_ptr<TParametresAnnee> FAnnee;
  std::unique_ptr<TXiJourFerie> FFeries = CreerPossede<TXiJourFerie>();
  std::unique_ptr<TXiLibelleHoraire> FLibelles;
};

}  // namespace calvane::essai
