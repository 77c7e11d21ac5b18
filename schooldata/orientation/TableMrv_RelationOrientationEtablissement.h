/*
 * Declares the row that joins one orientation to one establishment, and the table that searches
 * such rows from either side. NumerosDOrientation and NumerosDEtablissement return the numbers of
 * link rows, which still have to be read, while EtablissementsDOrientation returns establishment
 * numbers directly. The joined tables are held by reference and are not owned.
 */
#pragma once

// The establishments offering each orientation.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Forward declarations are enough because the header uses these classes only as references and
// template arguments.
class TBaseXi;
class TXiOrientation;
class TXiEtablissement;

struct TypeRelationOrientationEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationOrientationEtablissement, (),
                      (Ident, NumeroOrientation, NumeroEtablissement))
TReferences<
    TReference<&TypeRelationOrientationEtablissement::NumeroOrientation, TXiOrientation>,
    TReference<&TypeRelationOrientationEtablissement::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationOrientationEtablissement*);

class TXiRelationOrientationEtablissement : public TXiMrv<TypeRelationOrientationEtablissement> {
  CALVANE_CLASSE(TXiRelationOrientationEtablissement, TXiMrv<TypeRelationOrientationEtablissement>)

 public:
  static std::unique_ptr<TXiRelationOrientationEtablissement> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationOrientationEtablissement(TXiOrientation& AOrientations,
                                      TXiEtablissement& AEtablissements);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDOrientation(uint32_t AOrientation);
  std::vector<uint32_t> NumerosDEtablissement(uint32_t AEtablissement);
  // The establishments offering the orientation, by number.
  std::vector<uint32_t> EtablissementsDOrientation(uint32_t AOrientation);

 private:
  TXiOrientation& FOrientations;
  TXiEtablissement& FEtablissements;
  // Both pointers are set in the constructor body and have no defined value before that.
  TIndex* FIndexOrientationEtablissement;
  TIndex* FIndexEtablissement;
};

}  // namespace calvane
