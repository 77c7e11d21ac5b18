/*
 * Declares the row that pairs a subject with a forecast alignment, and the table that queries such
 * rows from either side. ReferencesArticle ties each number to its target table at the type level,
 * while DeclarerReferencements names the same two links at run time, so a change to one link
 * concerns both.
 */
#pragma once

// The subjects taking part in each forecast alignment.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiAlignementPrevisionnel;
class TXiMatiere;

struct TypeAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroAlignementPrev = 0;
};
// The strings given to CreerIndex and DeclarerReferencement use these field names, so renaming a
// field means changing them too.
BOOST_DESCRIBE_STRUCT(TypeAlignementMatierePrevisionnel, (),
                      (Ident, NumeroMatiere, NumeroAlignementPrev))
TReferences<
    TReference<&TypeAlignementMatierePrevisionnel::NumeroMatiere, TXiMatiere>,
    TReference<&TypeAlignementMatierePrevisionnel::NumeroAlignementPrev, TXiAlignementPrevisionnel>>
ReferencesArticle(const TypeAlignementMatierePrevisionnel*);

using TXiAlignementMatierePrevisionnel_Base = TXiMrv<TypeAlignementMatierePrevisionnel>;

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  CALVANE_CLASSE(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)

 public:
  static std::unique_ptr<TXiAlignementMatierePrevisionnel> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiAlignementMatierePrevisionnel(TXiMatiere& AMatieres, TXiAlignementPrevisionnel& AAlignements);

  void DeclarerReferencements() override;
  // The empty subject takes part in no alignment.
  void DeclarerValeursInterdites() override;

  uint32_t AlignementMatiere(uint32_t AMatiere, uint32_t AAlignement);
  // Returns row numbers of this table, not subject numbers; the subject is read from each row.
  std::vector<uint32_t> MatieresDAlignement(uint32_t AAlignement);
  std::vector<uint32_t> AlignementsDeMatiere(uint32_t AMatiere);

 private:
  TXiMatiere& FMatieres;
  TXiAlignementPrevisionnel& FAlignements;
  TIndex* FIndexMatiere;
  TIndex* FIndexAlignement;
};

}  // namespace calvane
