#pragma once

// The service of the functions held in a company. Main thread only.

#include "services/entreprises/ServiceMrv_FonctionEntreprise.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienFonctionEntreprise =
    TServiceLienMrv<IServiceFonctionEntreprise, TXiFonctionEntreprise>;

class TServiceFonctionEntreprise : public TServiceLienFonctionEntreprise,
                                   public virtual IServiceFonctionEntreprise {
  CALVANE_CLASSE(TServiceFonctionEntreprise, TServiceLienFonctionEntreprise)
  CALVANE_INTERFACES(TServiceMorvex, IServiceFonctionEntreprise)

 public:
  using TServiceLienFonctionEntreprise::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_FONCTIONENTREPRISE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceFonctionEntreprise(CALVANE_PP_DECLARER_OPERATION_FONCTIONENTREPRISE)
#undef CALVANE_PP_DECLARER_OPERATION_FONCTIONENTREPRISE
};

}  // namespace calvane
