/*
 * Builds up the description of a violation in stages and hands out copies of it on request.
 * Preparation has to come first: it takes from the grid the dimensions that both placing methods
 * rely on, and it wipes what an earlier run left. Placing then sets the days, the places and the
 * lunch range, and a request copies the current state without changing it.
 */
#include "timetable/contraintes/MrvViolable.h"

#include "schooldata/base/BaseXiMrv.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TViolable::TViolable(TBaseXiMrv* ABase, TypeDiagnostic ADiagnostic,
                     const TTableauValeursIntermediaires* AVIs)
    : ToutesValeursIntermediaires(AVIs), FBase(ABase), FDiagnosticPourViolation(ADiagnostic) {}

void TViolable::PreparerViolation(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  FInfoBase = AValeursPlaces.InfoBase();
  PreViolation = TypePreViolation{};
  PreViolation.FIdentite.FDiagnostic = FDiagnosticPourViolation;
  PreViolation.FIdentite.FPremierJour = 0;
  PreViolation.FIdentite.FDernierJour = 6;
  PreViolation.FIdentite.FPlage = pvInvalide;
  // Without a context, the resource identity keeps the defaults from the reset above.
  if (AValeursPlaces.Contexte) {
    PreViolation.FIdentite.FGenreRessource = AValeursPlaces.Contexte->RessourceAEvaluer.Genre;
    PreViolation.FIdentite.FNumeroRessource = AValeursPlaces.Contexte->RessourceAEvaluer.Numero;
  }
  PreViolation.FDomaine = ADomaine;
  // A lunch range over the whole week until the constraint places it.
  PreViolation.FDureeDP = FInfoBase.PlacesParSemaine;
  DeltaSeuilViolation = TypeDeltaSeuilViolation{};
  DeltaSeuilViolation.FRespecte = true;
  AValeursPlaces.SetContrainteViolable(this);
}

void TViolable::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                TypePlageViolation APlage, uint32_t AFinMatin,
                                uint32_t ADebutSoir) {
  // A grid with no places per day counts as one, which keeps the divisions and the modulo below
  // defined.
  const uint32_t parJour = FInfoBase.PlacesParJour == 0 ? 1 : FInfoBase.PlacesParJour;
  PreViolation.FDebutComplicite = ADebutComplicite;
  // Both ends are included: places 23 to 27 last 5. With 10 places per day, both fall on day 2,
  // counted from 0.
  PreViolation.FDureeComplicite = AFinComplicite - ADebutComplicite + 1;
  PreViolation.FIdentite.FPremierJour = static_cast<uint8_t>(ADebutComplicite / parJour);
  PreViolation.FIdentite.FDernierJour = static_cast<uint8_t>(AFinComplicite / parJour);
  PreViolation.FIdentite.FPlage = APlage;
  PreViolation.FDureeDP = 0;
  if (AFinMatin != 0xFFFFFFFFu) {
    if (ADebutSoir < AFinMatin) {
      const TParametresGrille* grille = FBase ? FBase->Blocs().Grille : nullptr;
      if (grille && grille->GetActivationDemiPension() &&
          grille->GetJoursConcernesDemiPension(PreViolation.FIdentite.FPremierJour)) {
        PreViolation.FDebutDP = grille->GetFinDemiPension();
        return;
      }
    } else if (ADebutSoir != AFinMatin) {
      // The lunch bounds are relative to the day, so they are shifted to the first accomplice's
      // day: with 10 places per day, a start at 23 and bounds 4 and 6 give place 24 for 2 places.
      PreViolation.FDebutDP = (ADebutComplicite - ADebutComplicite % parJour) + AFinMatin;
      PreViolation.FDureeDP = ADebutSoir - AFinMatin;
      return;
    }
  }
  // One past the last week place, with a zero length: no lunch range. Equal bounds also end here.
  PreViolation.FDebutDP = FInfoBase.PlacesParSemaine;
}

void TViolable::PlagerViolationSemaine() {
  PreViolation.FDebutComplicite = 0;
  PreViolation.FDureeComplicite = FInfoBase.PlacesParSemaine;
  PreViolation.FIdentite.FPremierJour = 0;
  PreViolation.FIdentite.FDernierJour = static_cast<uint8_t>(FInfoBase.JoursParSemaineMoins1);
  PreViolation.FIdentite.FPlage = pvSemaine;
  PreViolation.FDebutDP = FInfoBase.PlacesParSemaine;
  PreViolation.FDureeDP = 0;
}

void TViolable::SurRequeteViolation(TypePreViolation& APreViolation,
                                    TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                                    int32_t& AIncrement) const {
  APreViolation = PreViolation;
  ADeltaSeuilViolation = DeltaSeuilViolation;
  AIncrement = 0;
}

}  // namespace calvane
