#pragma once

// The time labels of the places of the day: a start and an end time each, moved one by one,
// shifted together, or filled from a start time by the grid's place length. Main thread only.

#include "storage/tables/absences/ServiceLibelleHoraire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceLibelleHoraire : public TServiceMorvex, public virtual IServiceLibelleHoraire {
  CALVANE_CLASSE(TServiceLibelleHoraire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLibelleHoraire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierHoraire(TypePositionPlage APosition, uint32_t APlaceDansJour,
                       TDateTime AHoraire) override;
  void ModifierAffichageEcran(TypePositionPlage APosition, uint32_t APlaceDansJour,
                              bool AAfficher) override;
  void ModifierAffichageImpression(TypePositionPlage APosition, uint32_t APlaceDansJour,
                                   bool AAfficher) override;
  void Remplir(TypePositionPlage APosition, uint32_t APlaceDebut, bool ARepercuter,
               bool ADepuisSaisie, TDateTime AHoraire) override;
  void InitialiserParDefaut(TDateTime AHoraire) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
