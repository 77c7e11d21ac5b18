#pragma once

// The pupil-absence motives: the not-yet-known motive keeps its label and flags and is never
// deleted; a deleted motive's absences, boarding and canteen absences move to it. Main thread
// only.

#include "storage/tables/absences/ServiceMotifAbsenceEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMotifAbsenceEleve : public TServiceMorvex, public virtual IServiceMotifAbsenceEleve {
  CALVANE_CLASSE(TServiceMotifAbsenceEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMotifAbsenceEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFABSENCEELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMotifAbsenceEleve(
      CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFABSENCEELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFABSENCEELEVE

      private :
      // Sets a flag in one transaction; the absences of the motive follow when asked.
      template <class F, class G>
      void ModifierDrapeau(uint32_t AMotif, bool APropager, F&& AChangement, G&& APropagation);
};

}  // namespace calvane
