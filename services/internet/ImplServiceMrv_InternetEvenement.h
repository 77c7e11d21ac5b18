#pragma once

// The web agenda's events: their fields and publication; deleting one takes its publics, and
// its documents where the event was their only use. Main thread only.

#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInternetEvenement : public TServiceMorvex, public virtual IServiceInternetEvenement {
  CALVANE_CLASSE(TServiceInternetEvenement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetEvenement)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_EVENEMENT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInternetEvenement(CALVANE_PP_DECLARER_OPERATION_EVENEMENT)
#undef CALVANE_PP_DECLARER_OPERATION_EVENEMENT

      protected : void DeclarerProxies() override;

 private:
  TXiInternetEvenement& Evenements() const;
};

// The links between events and their publics.
class TServiceInternetRelationEvenementPublic
    : public TServiceMorvex,
      public virtual IServiceInternetRelationEvenementPublic {
  CALVANE_CLASSE(TServiceInternetRelationEvenementPublic, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetRelationEvenementPublic)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_EVENEMENT_PUBLIC(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInternetRelationEvenementPublic(
      CALVANE_PP_DECLARER_OPERATION_EVENEMENT_PUBLIC)
#undef CALVANE_PP_DECLARER_OPERATION_EVENEMENT_PUBLIC

      protected : void DeclarerProxies() override;

 private:
  TXiInternetRelationEvenementPublic& Relations() const;
};

}  // namespace calvane
