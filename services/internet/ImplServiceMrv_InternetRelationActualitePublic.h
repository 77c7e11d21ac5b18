#pragma once

// The links between the web spaces' news items and their publics, with whether each public
// read the item. Main thread only.

#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInternetRelationActualitePublic
    : public TServiceMorvex,
      public virtual IServiceInternetRelationActualitePublic {
  CALVANE_CLASSE(TServiceInternetRelationActualitePublic, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetRelationActualitePublic)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_ACTUALITE_PUBLIC(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInternetRelationActualitePublic(
      CALVANE_PP_DECLARER_OPERATION_ACTUALITE_PUBLIC)
#undef CALVANE_PP_DECLARER_OPERATION_ACTUALITE_PUBLIC

      protected : void DeclarerProxies() override;

 private:
  TXiInternetRelationActualitePublic& Relations() const;
};

}  // namespace calvane
