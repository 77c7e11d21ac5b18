#pragma once

// The reasons for which a pupil pays no mutual-insurance contribution; deleting one clears it
// from its pupils first. Main thread only.

#include "services/interfaces/viescolaire/ServiceRaisonNonCotisationMutuelle.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRaisonNonCotisationMutuelle;

class TServiceRaisonNonCotisationMutuelle : public TServiceMorvex,
                                            public virtual IServiceRaisonNonCotisationMutuelle {
  CALVANE_CLASSE(TServiceRaisonNonCotisationMutuelle, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRaisonNonCotisationMutuelle)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRaisonNonCotisationMutuelle& Lignes() const;

 public:
#define CALVANE_PP_DECLARER_OPERATION_TSERVICERAISONNONCOTISATIONMUTUELLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRaisonNonCotisationMutuelle(
      CALVANE_PP_DECLARER_OPERATION_TSERVICERAISONNONCOTISATIONMUTUELLE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICERAISONNONCOTISATIONMUTUELLE
};

}  // namespace calvane
