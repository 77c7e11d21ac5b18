#pragma once

// The subject poles; the table's default pole is fixed. Main thread only.

#include "services/viescolaire/ServiceMrv_PoleDisciplinaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePoleDisciplinaire : public TServiceMorvex, public virtual IServicePoleDisciplinaire {
  CALVANE_CLASSE(TServicePoleDisciplinaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePoleDisciplinaire)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiPoleDisciplinaire& Poles() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_POLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServicePoleDisciplinaire(CALVANE_PP_DECLARER_OPERATION_POLE)
#undef CALVANE_PP_DECLARER_OPERATION_POLE
};

}  // namespace calvane
