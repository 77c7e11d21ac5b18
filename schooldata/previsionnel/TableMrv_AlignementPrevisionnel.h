#pragma once

// The forecast's alignments: subjects whose services run at the same time
// across classes, each alignment named by a subject.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiMatiere;

struct TypeAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAlignementPrevisionnel, (), (Ident, NumeroMatiere, Couleur))
TReferences<TReference<&TypeAlignementPrevisionnel::NumeroMatiere, TXiMatiere>> ReferencesArticle(
    const TypeAlignementPrevisionnel*);

using TXiAlignementPrevisionnel_Base = TXiMrv<TypeAlignementPrevisionnel>;

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  CALVANE_CLASSE(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)

 public:
  static std::unique_ptr<TXiAlignementPrevisionnel> CreerDansBase(TBaseXi& ABase);
  // Keeps the subjects for its whole life.
  explicit TXiAlignementPrevisionnel(TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  std::vector<uint32_t> AlignementsDeMatiere(uint32_t AMatiere);
  // The no-colour value a new alignment gets.
  static constexpr TColor CouleurParDefaut() { return 0x1FFFFFFF; }

 private:
  TXiMatiere& FMatieres;
  TIndex* FIndexMatiere;
};

}  // namespace calvane
