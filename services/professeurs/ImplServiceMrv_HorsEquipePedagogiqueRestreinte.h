#pragma once

// Per class, the teachers of its courses outside its restricted teaching team and the members of
// that team who do not teach it: set whole for a class, purged of teachers who left its courses.
// The teaching team of a class is the teachers of its ordinary courses over the year. Main
// thread only.

#include <cstdint>
#include <vector>

#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceHorsEquipePedagogiqueRestreinte
    : public TServiceMorvex,
      public virtual IServiceHorsEquipePedagogiqueRestreinte {
  CALVANE_CLASSE(TServiceHorsEquipePedagogiqueRestreinte, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceHorsEquipePedagogiqueRestreinte)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_HORS_EQUIPE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceHorsEquipePedagogiqueRestreinte(
      CALVANE_PP_DECLARER_OPERATION_HORS_EQUIPE)
#undef CALVANE_PP_DECLARER_OPERATION_HORS_EQUIPE

      private :
      // Ascending.
      std::vector<uint32_t> EquipeDeClasse(uint32_t AClasse);
};

}  // namespace calvane
