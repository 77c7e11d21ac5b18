#pragma once

// The pupils' canteen absences: per pupil and day the states of the lunch and the dinner. A
// pupil absence plans the meals still to come over its places; the day entry toggles, adds or
// removes a state by the canteen rules; deletions tell the half-board control. Main thread only.

#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesAbsenceRepas;
class TRequetesPlaces;

class TServiceAbsenceRepas : public TServiceMorvex, public virtual IServiceAbsenceRepas {
  CALVANE_CLASSE(TServiceAbsenceRepas, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAbsenceRepas)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The meal's states after AAction on AEtat by the canteen rules; AAVenir: the meal is still to
  // come. False for an action that is none of the three.
  static bool NouvelEtat(TypeSetEtatAbsenceRepas AAvant, TypeEtatAbsenceRepas AEtat,
                         TypeGenreActionEtatAbsenceRepas AAction, bool AAVenir,
                         bool ATjsPermettreEnleverEtatPrevu, TypeSetEtatAbsenceRepas& AApres);

 protected:
  void DeclarerProxies() override;

 private:
  TXiAbsenceRepas& Absences() const;
  TRequetesAbsenceRepas& Requetes() const;
  TRequetesPlaces& Places() const;
  // The follow-up a meal absence gets once a meal of it is both effective and validated.
  void CreerSuiviSiValide(uint32_t AAbsenceRepas);
  // Toggles the planned state of the meal when it is not as wanted; a row it makes takes the
  // motive of the pupil's absence over the meal's place.
  void Planifier(uint32_t AEleve, TDateTime AJour, TypeGenreRepasEleve ARepas, bool APrevue,
                 uint32_t APlaceRepas);

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ABSENCE_REPAS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceAbsenceRepas(CALVANE_PP_DECLARER_OPERATION_ABSENCE_REPAS)
#undef CALVANE_PP_DECLARER_OPERATION_ABSENCE_REPAS
};

}  // namespace calvane
