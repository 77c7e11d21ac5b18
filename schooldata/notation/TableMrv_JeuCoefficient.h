#pragma once

// The coefficient sets of a class for one grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiClasse;
class TXiPeriodeNotation;

struct TypeJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeJeuCoefficient, (), (Ident, NumeroClasse, NumeroPeriodeNotation, Libelle))
TReferences<TReference<&TypeJeuCoefficient::NumeroClasse, TXiClasse>,
            TReference<&TypeJeuCoefficient::NumeroPeriodeNotation, TXiPeriodeNotation>>
ReferencesArticle(const TypeJeuCoefficient*);

// Set labels are unique per class and period. The sets of the official
// periods are kept against the first term.
class TXiJeuCoefficient : public TXiMrv<TypeJeuCoefficient> {
  CALVANE_CLASSE(TXiJeuCoefficient, TXiMrv<TypeJeuCoefficient>)

 public:
  static std::unique_ptr<TXiJeuCoefficient> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables its rows name for its whole life.
  TXiJeuCoefficient(TXiPeriodeNotation& APeriodes, TXiClasse& AClasses);
  void DeclarerReferencements() override;

  // Sets by index prefix, in index order.
  std::vector<uint32_t> ListerJeuxDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerJeuxDeLaPeriode(uint32_t APeriode);
  // The set's period; 0 when missing.
  uint32_t GetPeriode(uint32_t AJeu) const;
  // The class's sets of the period, an official period (or 0) read as the
  // first term.
  std::vector<uint32_t> ListerJeuxDeLaClasseEtPeriode(uint32_t AClasse, uint32_t APeriode);

 private:
  TXiPeriodeNotation& FPeriodes;
  TXiClasse& FClasses;
  TIndex* FIndexClassePeriodeLibelle;
  TIndex* FIndexPeriode;
};

}  // namespace calvane
