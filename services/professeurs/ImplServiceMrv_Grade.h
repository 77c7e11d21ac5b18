#pragma once

// The teachers' grades: the predefined ones are kept; a deleted one is taken from the teachers that
// had it, in one transaction. Main thread only.

#include "schooldata/gep/ServiceGrade.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGrade : public TServiceMorvex, public virtual IServiceGrade {
  CALVANE_CLASSE(TServiceGrade, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGrade)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_GRADE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceGrade(CALVANE_PP_DECLARER_OPERATION_GRADE)
#undef CALVANE_PP_DECLARER_OPERATION_GRADE
};

}  // namespace calvane
