#pragma once

// The national database's mirror pupils: around each row its own address (one per mirror pupil,
// made, switched and deleted with it), its division and establishment, its curricula and its
// work flag; the row itself made, rewritten and deleted by the lower mirror service. Marks and
// new address numbers are written locally, never sent to the data server. A local proxy only.
// Main thread only.

#include "services/interfaces/gep/ServiceEleveGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEleveGEP : public TServiceMorvex, public virtual IServiceEleveGEP {
  CALVANE_CLASSE(TServiceEleveGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEleveGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_ELEVE_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceEleveGEP(CALVANE_PP_DECLARER_SURCHARGE_ELEVE_GEP)
#undef CALVANE_PP_DECLARER_SURCHARGE_ELEVE_GEP

      protected : void DeclarerProxies() override;

 private:
  // The row written through the table's hooks only; a hook's refusal raises.
  void EcrireLocalement(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP);
  // Reads the row, lets AChangement set it and rewrites it through the lower mirror service.
  template <class F>
  void ModifierParDirect(uint32_t ANumeroEleveGEP, F&& AChangement);
};

}  // namespace calvane
