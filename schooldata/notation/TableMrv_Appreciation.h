#pragma once

// Report-card appraisals: a teacher's per service and period, or a general
// one (no service) whose rank names its kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeEvolution.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  // For a service, the template's appraisal column 1..3; for a general
  // appraisal, its kind + 1.
  uint32_t Rang = 0;
  std::string Intitule;
  TypeEvolution Evolution = Vide;
};
BOOST_DESCRIBE_STRUCT(TypeAppreciation, (),
                      (Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang,
                       Intitule, Evolution))

class TXiAppreciation : public TXiMrv<TypeAppreciation> {
  CALVANE_CLASSE(TXiAppreciation, TXiMrv<TypeAppreciation>)

 public:
  static std::unique_ptr<TXiAppreciation> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiAppreciation(TXiEleve& AEleves, TXiClasse& AClasses, TXiService& AServices,
                  TXiPeriodeNotation& APeriodes);

  void DeclarerReferencements() override;

  TIndex* IndexCle() const { return FIndexCle; }

  // The row of the full key, 0 when none.
  uint32_t ChercherAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                uint32_t APeriode, uint32_t ARang);
  // Rows in index order.
  std::vector<uint32_t> ListerAppreciationsDuService(uint32_t AService);
  std::vector<uint32_t> ListerAppreciationsDeLEleveEtDuService(uint32_t AEleve, uint32_t AService);
  std::vector<uint32_t> ListerAppreciationsDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerAppreciationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerAppreciationsDeLaPeriode(uint32_t APeriode);
  // The rows of the period that are also rows of the service (set).
  std::vector<uint32_t> ListerAppreciationsDeLaPeriodeEtDuService(uint32_t APeriode,
                                                                  uint32_t AService);
  // The trimmed text of the row; with AAvecSousServices, a co-taught service
  // or one without text of its own adds, each after one blank, the texts of
  // its sub-subject services.
  std::string TexteAppreciation(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                uint32_t AClasse, uint32_t APeriode, bool AAvecSousServices);

 private:
  // A stored loop of sub-services adds each service's text once.
  std::string TexteAppreciationSansRetour(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                          uint32_t AClasse, uint32_t APeriode,
                                          bool AAvecSousServices, TypeEnsembleCardinal& AVus);

  TXiEleve& FEleves;
  TXiClasse& FClasses;
  TXiService& FServices;
  TXiPeriodeNotation& FPeriodes;
  TIndex* FIndexCle;
  TIndex* FIndexService;
  TIndex* FIndexEleveService;
  TIndex* FIndexPeriode;
  TIndex* FIndexClasse;
};

}  // namespace calvane
