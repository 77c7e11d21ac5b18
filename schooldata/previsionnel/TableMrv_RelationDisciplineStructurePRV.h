#pragma once

// The discipline taught in each class or group of a forecast teaching
// structure: the position counts the structure's classes or its groups.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiDiscipline;
class TXiStructurePRV;

enum TypeGenreStructure : uint8_t { GS_Classe, GS_Groupe };
BOOST_DESCRIBE_ENUM(TypeGenreStructure, GS_Classe, GS_Groupe)

struct TypeRelationDisciplineStructurePRV {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t IndiceStructure = 0;
  uint32_t NumeroDiscipline = 0;
  TypeGenreStructure GenreStructure = GS_Classe;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDisciplineStructurePRV, (),
                      (Ident, NumeroStructure, IndiceStructure, NumeroDiscipline, GenreStructure))
TReferences<TReference<&TypeRelationDisciplineStructurePRV::NumeroStructure, TXiStructurePRV>,
            TReference<&TypeRelationDisciplineStructurePRV::NumeroDiscipline, TXiDiscipline, false>>
ReferencesArticle(const TypeRelationDisciplineStructurePRV*);

class TXiRelationDisciplineStructurePRV : public TXiMrv<TypeRelationDisciplineStructurePRV> {
  CALVANE_CLASSE(TXiRelationDisciplineStructurePRV, TXiMrv<TypeRelationDisciplineStructurePRV>)

 public:
  static std::unique_ptr<TXiRelationDisciplineStructurePRV> CreerDansBase(TBaseXi& ABase);
  TXiRelationDisciplineStructurePRV(TXiDiscipline& ADisciplines, TXiStructurePRV& AStructures);

  void DeclarerReferencements() override;

  // The rows of a structure, by kind then position.
  std::vector<uint32_t> RelationsDeStructure(uint32_t AStructure);
  std::vector<uint32_t> RelationsDeDiscipline(uint32_t ADiscipline);
  // The rows of a structure of that kind, by position.
  std::vector<uint32_t> RelationsDeStructureEtGenre(uint32_t AStructure, TypeGenreStructure AGenre);
  // The structure's rows without discipline or of that discipline, in order.
  std::vector<uint32_t> RelationsDeStructurePourDiscipline(uint32_t AStructure,
                                                           uint32_t ADiscipline);
  // The same over the subject's structures, one structure after the other.
  std::vector<uint32_t> RelationsDeMatierePourDiscipline(uint32_t AMatiere, uint32_t ADiscipline);

 private:
  TXiDiscipline& FDisciplines;
  TXiStructurePRV& FStructures;
  TIndex* FIndexStructure;
  TIndex* FIndexDiscipline;
};

}  // namespace calvane
