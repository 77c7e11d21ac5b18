#pragma once

// The service of the companies' people: each has a web-space and an ENT account from its
// creation, its contact details through the contacts' service, and goes with its internship
// links, its contact row and its accounts. Main thread only.

#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServicesLiens.h"

namespace calvane {

using TServiceLienMaitreDeStage = TServiceLienMrv<IServiceMaitreDeStage, TXiMaitreDeStage>;

class TServiceMaitreDeStage : public TServiceLienMaitreDeStage,
                              public virtual IServiceMaitreDeStage {
  CALVANE_CLASSE(TServiceMaitreDeStage, TServiceLienMaitreDeStage)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMaitreDeStage)

 public:
  using TServiceLienMaitreDeStage::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_MAITREDESTAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMaitreDeStage(CALVANE_PP_DECLARER_OPERATION_MAITREDESTAGE)
#undef CALVANE_PP_DECLARER_OPERATION_MAITREDESTAGE

      private : uint32_t CreerAvecComptes(TypeMaitreDeStage& AMaitreDeStage);
  void ModifierDrapeau(uint32_t AMaitreDeStage, bool TypeMaitreDeStage::*AChamp, bool AValeur);
};

// The list of the tutors' service, in start-up order.
using TServicesMaitresDeStageMrv = TListeServicesLiens<TServiceMaitreDeStage>;

// Registers the interface's description and the descriptor; more than once without harm.
void EnregistrerServicesMaitresDeStage();

}  // namespace calvane
