#pragma once

// The web spaces' news items: their fields and answer list; deleting one takes its publics, its
// documents where it was their only use, and its answers. Main thread only.

#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInternetInfosDiverses : public TServiceMorvex,
                                      public virtual IServiceInternetInfosDiverses {
  CALVANE_CLASSE(TServiceInternetInfosDiverses, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetInfosDiverses)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_INFOS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInternetInfosDiverses(CALVANE_PP_DECLARER_OPERATION_INFOS)
#undef CALVANE_PP_DECLARER_OPERATION_INFOS

      protected : void DeclarerProxies() override;

 private:
  TXiInternetInfosDiverses& Infos() const;
};

}  // namespace calvane
