#pragma once

// The addresses of the national database's mirror rows, in their own table: made from a record,
// rewritten whole keeping their Ident, their town and country set, deleted when deletable. A
// local proxy only: peers never reach it. Main thread only.

#include "services/interfaces/contacts/ServiceCoordonneesMemoire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCoordonneesMemoire : public TServiceMorvex,
                                   public virtual IServiceCoordonneesMemoire {
  CALVANE_CLASSE(TServiceCoordonneesMemoire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCoordonneesMemoire)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MEMOIRE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceCoordonneesMemoire(CALVANE_PP_DECLARER_SURCHARGE_MEMOIRE)
#undef CALVANE_PP_DECLARER_SURCHARGE_MEMOIRE

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
