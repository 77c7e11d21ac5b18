#pragma once

// The result graphs of one pupil as the web draws them: the printable computes its graphs from
// the school base when the printing starts, the result tables living only while it does. Main
// thread.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "printing/graphes/ImprimableGrapheAraignee.h"
#include "printing/graphes/ImprimableGrapheHistogramme.h"
#include "web/impression/SourceImprimableEleveClasse.h"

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

// The print information of the pupil's graphs: the pupil and his class over the period, or over
// the year without one.
TypeInfosImpression InfosImpressionGrapheEleve(TBaseXiMrv& ABase,
                                               const TypeInfosGrapheEleve& AInfos);
// Their document's name, the parts joined by "_": the period when one document is made per
// period, the school of origin when asked.
std::string NomDocumentGrapheEleve(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                                   const TypeInfosGrapheEleve& AInfos);

class TImprimableGrapheAraigneeEleve : public TImprimableGrapheAraignee {
 public:
  TImprimableGrapheAraigneeEleve(TRapport& ARapport, TBaseXiMrv& ABase,
                                 const TypeInfosGrapheEleve& AInfos)
      : TImprimableGrapheAraignee(ARapport, std::make_unique<TSourcesGraphes>()),
        FBase(ABase),
        FInfos(AInfos) {}

 protected:
  void PreparerGraphes() override;
  // Every graph here is of the one pupil: one document.
  std::string NomDocumentGraphe(int32_t AGrapheNumero) const override;
  bool EstMemeDonnee(int32_t, int32_t) const override { return true; }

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
  // Every graph here is of the one pupil: one document.
  std::string NomDocumentGraphe(int32_t AGrapheNumero) const override;
  bool EstMemeDonnee(int32_t, int32_t) const override { return true; }

 private:
  TBaseXiMrv& FBase;
  TypeInfosGrapheEleve FInfos;
};

}  // namespace calvane
