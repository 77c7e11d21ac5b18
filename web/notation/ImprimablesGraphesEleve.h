#pragma once

// The result graphs of one pupil as the web draws them: the printable computes its graphs from
// the school base when the printing starts, the result tables living only while it does. Main
// thread.

#include <cstdint>
#include <memory>

#include "foundation/serialisation/InfoType.h"
#include "printing/graphs/ImprimableGrapheAraignee.h"
#include "printing/graphs/ImprimableGrapheHistogramme.h"

namespace calvane {

class TBaseXiMrv;

// Whose graph, over which period (0: the school year), on which day; with ControlerPublication
// a transcript not yet published counts no grade.
struct TypeInfosGrapheEleve {
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPeriode = 0;
  TDateTime Aujourdhui = 0;
  bool ControlerPublication = true;
};

class TImprimableGrapheAraigneeEleve : public TImprimableGrapheAraignee {
 public:
  TImprimableGrapheAraigneeEleve(TRapport& ARapport, TBaseXiMrv& ABase,
                                 const TypeInfosGrapheEleve& AInfos)
      : TImprimableGrapheAraignee(ARapport, std::make_unique<TSourcesGraphes>()),
        FBase(ABase),
        FInfos(AInfos) {}

 protected:
  void PreparerGraphes() override;

 private:
  TBaseXiMrv& FBase;
  TypeInfosGrapheEleve FInfos;
};

// Of the kind its options name: the evolution over the year, the averages or the deviations over
// the period.
class TImprimableGrapheHistogrammeEleve : public TImprimableGrapheHistogramme {
 public:
  TImprimableGrapheHistogrammeEleve(TRapport& ARapport, TBaseXiMrv& ABase,
                                    const TypeInfosGrapheEleve& AInfos)
      : TImprimableGrapheHistogramme(ARapport, std::make_unique<TSourcesGraphes>()),
        FBase(ABase),
        FInfos(AInfos) {}

 protected:
  void PreparerGraphes() override;

 private:
  TBaseXiMrv& FBase;
  TypeInfosGrapheEleve FInfos;
};

}  // namespace calvane
