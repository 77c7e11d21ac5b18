#pragma once

// The disciplines of the national database's teachers, each with the hours it
// brings. Rows carry no identifier and are addressed by number only.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiDisciplineGEP;
class TXiProfesseurGEP;

struct TypeRelationProfesseurGEPDisciplineGEP {
  uint32_t NumeroProfesseurGEP = 0;
  uint32_t NumeroDisciplineGEP = 0;
  TypeDuree ApportHoraire;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurGEPDisciplineGEP, (),
                      (NumeroProfesseurGEP, NumeroDisciplineGEP, ApportHoraire))

class TXiRelationProfesseurGEPDisciplineGEP
    : public TXiMrv<TypeRelationProfesseurGEPDisciplineGEP> {
  CALVANE_CLASSE(TXiRelationProfesseurGEPDisciplineGEP,
                 TXiMrv<TypeRelationProfesseurGEPDisciplineGEP>)

 public:
  static std::unique_ptr<TXiRelationProfesseurGEPDisciplineGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfesseurGEPDisciplineGEP(TXiDisciplineGEP& ADisciplines,
                                        TXiProfesseurGEP& AProfesseurs);
  void DeclarerReferencements() override;
  int32_t GenreIndexIdent() override { return 0; }

  // 0 when the pair has no row.
  uint32_t RelationProfesseurDiscipline(uint32_t AProfesseur, uint32_t ADiscipline);
  std::vector<uint32_t> ProfesseursDeDisciplineGEP(uint32_t ADiscipline);
  // The largest contribution of hours first.
  std::vector<uint32_t> DisciplinesDeProfesseurGEP(uint32_t AProfesseur);

 private:
  TXiDisciplineGEP& FDisciplines;
  TXiProfesseurGEP& FProfesseurs;
  TIndex* FIndexCouple;
  TIndex* FIndexDiscipline;
  TIndex* FIndexApport;
};

}  // namespace calvane
