/*
 * Declares the stored row of a class structure and the table that holds it, searchable by
 * discipline. The row does not name its services: those links are rows of
 * TXiRelationStructureServiceClassePrev, which point here by number.
 */
#pragma once

// The structures of the forecast classes of the next year, by discipline.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDiscipline;

struct TypeStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t NumeroDiscipline = 0;
  // Signed so that it can hold -1. A record built directly starts at 0 instead; only
  // InitialiserNouvelArticle sets the mark.
  int32_t Effectif = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  // Can hold the mark for an uncounted number, which is a very large unsigned value, so rule it
  // out before adding or comparing counts.
  uint32_t NombreStructures = 0;
};
BOOST_DESCRIBE_STRUCT(TypeStructureClassePrev, (),
                      (Ident, NumeroDiscipline, Effectif, GenreDuree, NombreStructures))
TReferences<TReference<&TypeStructureClassePrev::NumeroDiscipline, TXiDiscipline, false>>
ReferencesArticle(const TypeStructureClassePrev*);

class TXiStructureClassePrev : public TXiMrv<TypeStructureClassePrev> {
  CALVANE_CLASSE(TXiStructureClassePrev, TXiMrv<TypeStructureClassePrev>)

 public:
  static std::unique_ptr<TXiStructureClassePrev> CreerDansBase(TBaseXi& ABase);
  explicit TXiStructureClassePrev(TXiDiscipline& ADisciplines);

  void DeclarerReferencements() override;
  // No headcount given (-1) and the number of structures not yet counted.
  void InitialiserNouvelArticle(TypeStructureClassePrev& AStructure) const override;

  std::vector<uint32_t> NumerosDeDiscipline(uint32_t ADiscipline);

 private:
  TXiDiscipline& FDisciplines;
  TIndex* FIndexDiscipline;
};

}  // namespace calvane
