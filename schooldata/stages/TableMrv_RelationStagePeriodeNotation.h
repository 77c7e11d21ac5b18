/*
 * Declares the link row between an internship and a grading period, and the table that searches
 * it. The pair lookup and the lists by internship share one unique index, while the search by
 * period has its own. PeriodesNotationDeStage builds on RelationsDeStage and turns its link
 * numbers into period numbers.
 */
#pragma once

// The grading periods an internship is assessed in.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiStage;
class TXiPeriodeNotation;

struct TypeRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStagePeriodeNotation, (),
                      (Ident, NumeroStage, NumeroPeriodeNotation))
TReferences<
    TReference<&TypeRelationStagePeriodeNotation::NumeroStage, TXiStage>,
    TReference<&TypeRelationStagePeriodeNotation::NumeroPeriodeNotation, TXiPeriodeNotation>>
ReferencesArticle(const TypeRelationStagePeriodeNotation*);

class TXiRelationStagePeriodeNotation : public TXiMrv<TypeRelationStagePeriodeNotation> {
  CALVANE_CLASSE(TXiRelationStagePeriodeNotation, TXiMrv<TypeRelationStagePeriodeNotation>)

 public:
  static std::unique_ptr<TXiRelationStagePeriodeNotation> CreerDansBase(TBaseXi& ABase);
  TXiRelationStagePeriodeNotation(TXiStage& AStages, TXiPeriodeNotation& APeriodeNotations);

  void DeclarerReferencements() override;

  // Their link; 0 when none.
  uint32_t RelationStagePeriodeNotation(uint32_t AStage, uint32_t APeriode) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroStage = AStage;
    cle.NumeroPeriodeNotation = APeriode;
    // The 2 asks for both fields to match; with 1, a link to another period of the internship
    // could answer.
    return FIndexStage->ChercherNumero(cle, 2);
  }
  // Relies on 0 being the number that stands for no link.
  bool EstStageDePeriodeNotation(uint32_t AStage, uint32_t APeriode) {
    return RelationStagePeriodeNotation(AStage, APeriode) != 0;
  }
  std::vector<uint32_t> RelationsDeStage(uint32_t AStage) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroStage = AStage;
    // NumeroPeriodeNotation stays 0 in the key but is not compared, so links to all periods are
    // found.
    return FIndexStage->NumerosPourCle(cle, 1);
  }
  std::vector<uint32_t> RelationsDePeriodeNotation(uint32_t APeriode) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroPeriodeNotation = APeriode;
    return FIndexPeriode->NumerosPourCle(cle, 1);
  }
  // The internship's grading periods, by period.
  std::vector<uint32_t> PeriodesNotationDeStage(uint32_t AStage) {
    std::vector<uint32_t> periodes;
    // The links arrive sorted by period and the loop keeps that order, without duplicates since
    // the pair is unique.
    for (uint32_t numero : RelationsDeStage(AStage))
      periodes.push_back(Donnees(numero).NumeroPeriodeNotation);
    return periodes;
  }

 private:
  // References, not owned: both tables must outlive this one.
  TXiStage& FStages;
  TXiPeriodeNotation& FPeriodeNotations;
  TIndex* FIndexStage;
  TIndex* FIndexPeriode;
};

}  // namespace calvane
