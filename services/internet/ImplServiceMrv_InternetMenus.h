#pragma once

// The canteen menus of the web spaces: a deleted meal keeps its dishes, a deleted dish leaves
// every meal. Main thread only.

#include "services/interfaces/internet/ServicesInternetMenus.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_PP_DECLARER_OPERATION_MENUS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

class TServiceInternetRepas : public TServiceMorvex, public virtual IServiceInternetRepas {
  CALVANE_CLASSE(TServiceInternetRepas, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetRepas)

 public:
  using TServiceMorvex::TServiceMorvex;
  CALVANE_METHODES_IServiceInternetRepas(CALVANE_PP_DECLARER_OPERATION_MENUS)

      protected : void DeclarerProxies() override;
};

class TServiceInternetAliment : public TServiceMorvex, public virtual IServiceInternetAliment {
  CALVANE_CLASSE(TServiceInternetAliment, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetAliment)

 public:
  using TServiceMorvex::TServiceMorvex;
  CALVANE_METHODES_IServiceInternetAliment(CALVANE_PP_DECLARER_OPERATION_MENUS)

      protected : void DeclarerProxies() override;
};

class TServiceInternetRelationRepasAliment : public TServiceMorvex,
                                             public virtual IServiceInternetRelationRepasAliment {
  CALVANE_CLASSE(TServiceInternetRelationRepasAliment, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetRelationRepasAliment)

 public:
  using TServiceMorvex::TServiceMorvex;
  CALVANE_METHODES_IServiceInternetRelationRepasAliment(CALVANE_PP_DECLARER_OPERATION_MENUS)

      protected : void DeclarerProxies() override;
};

#undef CALVANE_PP_DECLARER_OPERATION_MENUS

}  // namespace calvane
