#pragma once

// The service of the web publication settings: each value, rank and publication flag keeps the
// product's default beside it and a mark of the user's change. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/publication/ServicePublicationSurInternet.h"

namespace calvane {

using TServiceLienPublicationSurInternet =
    TServiceLienMrv<IServicePublicationSurInternet, TXiPublicationSurInternet>;

class TServicePublicationSurInternet : public TServiceLienPublicationSurInternet,
                                       public virtual IServicePublicationSurInternet {
  CALVANE_CLASSE(TServicePublicationSurInternet, TServiceLienPublicationSurInternet)
  CALVANE_INTERFACES(TServiceMorvex, IServicePublicationSurInternet)

 public:
  using TServiceLienPublicationSurInternet::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_PUBLICATION_INTERNET(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServicePublicationSurInternet(
      CALVANE_PP_DECLARER_OPERATION_PUBLICATION_INTERNET)
#undef CALVANE_PP_DECLARER_OPERATION_PUBLICATION_INTERNET

      private :
      // The modifiable test, then AChangement on the row, stored only when it answers true.
      template <class F>
      void ChangerAvecDefaut(uint32_t ANumero, F&& AChangement);
};

}  // namespace calvane
