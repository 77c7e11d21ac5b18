#pragma once

// The set of coefficients a pupil's averages use in a grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiJeuCoefficient;
class TXiEleve;
class TXiPeriodeNotation;

struct TypeRelationEleveJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveJeuCoefficient, (),
                      (Ident, NumeroEleve, NumeroJeuCoefficient, NumeroPeriodeNotation))
TReferences<TReference<&TypeRelationEleveJeuCoefficient::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationEleveJeuCoefficient::NumeroJeuCoefficient, TXiJeuCoefficient>,
            TReference<&TypeRelationEleveJeuCoefficient::NumeroPeriodeNotation, TXiPeriodeNotation>>
ReferencesArticle(const TypeRelationEleveJeuCoefficient*);

// A pupil follows at most one set per period; the official periods' sets
// are assigned against the first term.
class TXiRelationEleveJeuCoefficient : public TXiMrv<TypeRelationEleveJeuCoefficient> {
  CALVANE_CLASSE(TXiRelationEleveJeuCoefficient, TXiMrv<TypeRelationEleveJeuCoefficient>)

 public:
  static std::unique_ptr<TXiRelationEleveJeuCoefficient> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables its rows name for its whole life.
  TXiRelationEleveJeuCoefficient(TXiPeriodeNotation& APeriodes, TXiEleve& AEleves,
                                 TXiJeuCoefficient& AJeux);
  void DeclarerReferencements() override;

  // The assignment of the pair, 0 when none.
  uint32_t ChercherRelation(uint32_t AEleve, uint32_t APeriode);
  // Assignments by index prefix, in index order.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDuJeu(uint32_t AJeu);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t APeriode);
  // The assignment's set; 0 when missing.
  uint32_t GetJeuCoefficient(uint32_t ARelation) const;
  // The set the pupil follows in the period, an official period read as the
  // first term (period 0 stays 0); 0 when none.
  uint32_t JeuCoefficientDeLEleve(uint32_t AEleve, uint32_t APeriode);

 private:
  TXiPeriodeNotation& FPeriodes;
  TXiEleve& FEleves;
  TXiJeuCoefficient& FJeux;
  TIndex* FIndexElevePeriode;
  TIndex* FIndexPeriodeEleve;
  TIndex* FIndexJeuEleve;
};

}  // namespace calvane
