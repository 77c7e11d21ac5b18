#pragma once

// The general coefficient of a subject for a class and grading period, or
// within a simulation or a coefficient set.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiPeriodeNotation;
class TXiClasse;
class TXiJeuCoefficient;
class TXiSimulation;
class TXiMatiere;

struct TypeCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSimulation = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCoefficientGeneral, (),
                      (Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse,
                       NumeroPeriodeNotation, Coefficient))

// Weights are in the grade encoding (256 = 1.00). Periods and subjects are
// never 0; classes, sets and simulations are 0 when they do not apply.
class TXiCoefficientGeneral : public TXiMrv<TypeCoefficientGeneral> {
  CALVANE_CLASSE(TXiCoefficientGeneral, TXiMrv<TypeCoefficientGeneral>)

 public:
  static std::unique_ptr<TXiCoefficientGeneral> CreerDansBase(TBaseXi& ABase);
  TXiCoefficientGeneral(TXiMatiere& AMatieres, TXiSimulation& ASimulations,
                        TXiJeuCoefficient& AJeux, TXiClasse& AClasses,
                        TXiPeriodeNotation& APeriodes);
  void DeclarerReferencements() override;
  // A new row weighs 1.00.
  void InitialiserNouvelArticle(TypeCoefficientGeneral& ACoefficient) const override;

  // The row of the five keys, 0 when none.
  uint32_t ChercherCoefficient(uint32_t AMatiere, uint32_t ASimulation, uint32_t AJeu,
                               uint32_t AClasse, uint32_t APeriode);
  // The first row of a subject in a simulation, 0 when none.
  uint32_t ChercherCoefficientDeSimulation(uint32_t AMatiere, uint32_t ASimulation);

  // Rows by index prefix, in index order.
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParSimulation(uint32_t ASimulation);
  std::vector<uint32_t> ListerParJeu(uint32_t AJeu);
  std::vector<uint32_t> ListerParClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerParPeriode(uint32_t APeriode);

 private:
  TXiMatiere& FMatieres;
  TXiSimulation& FSimulations;
  TXiJeuCoefficient& FJeux;
  TXiClasse& FClasses;
  TXiPeriodeNotation& FPeriodes;
  TIndex* FIndexCle;
  TIndex* FIndexMatiereSimulation;
  TIndex* FIndexSimulationMatiere;
  TIndex* FIndexMatiereClasse;
  TIndex* FIndexClasseMatiere;
  TIndex* FIndexJeuMatiere;
  TIndex* FIndexPeriodeClasse;
};

}  // namespace calvane
