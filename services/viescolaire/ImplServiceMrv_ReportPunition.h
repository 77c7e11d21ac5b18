#pragma once

// The postponements of scheduled detentions; deleting one first detaches the programmations that
// point to it. Main thread only.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceReportPunition.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceReportPunition : public TServiceMorvex, public virtual IServiceReportPunition {
  CALVANE_CLASSE(TServiceReportPunition, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceReportPunition)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiReportPunition& Reports() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_REPORT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceReportPunition(CALVANE_PP_DECLARER_OPERATION_REPORT)
#undef CALVANE_PP_DECLARER_OPERATION_REPORT
};

// The parameters that carry row numbers, in method order.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceReportPunition();

}  // namespace calvane
