#pragma once

// The guardians of the pupils of the national pupil database, with their
// kinship and legal rank. Rows carry no identifier and are addressed by
// number only.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiEleveGEP;
class TXiLienParente;
class TXiResponsableGEP;

struct TypeRelationEleveGEPResponsableGEP {
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroResponsableGEP = 0;
  uint32_t NumeroLienParente = 0;
  uint32_t ResponsableLegal = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveGEPResponsableGEP, (),
                      (NumeroEleveGEP, NumeroResponsableGEP, NumeroLienParente, ResponsableLegal))

class TXiRelationEleveGEPResponsableGEP : public TXiMrv<TypeRelationEleveGEPResponsableGEP> {
  CALVANE_CLASSE(TXiRelationEleveGEPResponsableGEP, TXiMrv<TypeRelationEleveGEPResponsableGEP>)

 public:
  static std::unique_ptr<TXiRelationEleveGEPResponsableGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationEleveGEPResponsableGEP(TXiEleveGEP& AEleves, TXiResponsableGEP& AResponsables,
                                    TXiLienParente& ALiens);
  void DeclarerReferencements() override;
  int32_t GenreIndexIdent() override { return 0; }

  // Used when the guardian is deleted.
  std::vector<uint32_t> RelationsDeResponsableGEP(uint32_t AResponsable);
  // A pupil's rows: legal guardians by rank, then those who are not one.
  std::vector<uint32_t> RelationsDEleveGEPParRang(uint32_t AEleve);

 private:
  TXiEleveGEP& FEleves;
  TXiResponsableGEP& FResponsables;
  TXiLienParente& FLiens;
  TIndex* FIndexResponsable;
  TIndex* FIndexRang;
};

}  // namespace calvane
