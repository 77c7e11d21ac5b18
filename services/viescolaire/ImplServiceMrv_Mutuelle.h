#pragma once

// The pupils' mutual insurers; deleting one clears it from its pupils first. Main thread only.

#include "services/interfaces/viescolaire/ServiceMutuelle.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiMutuelle;

class TServiceMutuelle : public TServiceMorvex, public virtual IServiceMutuelle {
  CALVANE_CLASSE(TServiceMutuelle, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMutuelle)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiMutuelle& Lignes() const;

 public:
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEMUTUELLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMutuelle(CALVANE_PP_DECLARER_OPERATION_TSERVICEMUTUELLE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEMUTUELLE
};

}  // namespace calvane
