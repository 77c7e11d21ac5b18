/*
 * Stores a pupil, a subject, a rank and an election mode per row, and finds rows by pupil, by
 * subject or by pupil, rank and subject together. Searches return row numbers of this table, so
 * the caller reads the subject or the pupil from the row itself.
 */
#pragma once

// The subjects of each pupil in the national database's mirror.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleveGEP;
class TXiMatiereGEP;

struct TypeRelationMatiereEleveGEP {
  // Search keys are brace-initialised by position, so moving a member here changes which field
  // they fill.
  uint32_t Ident = 0;
  // Part of the search key: the same pupil and subject at another rank is another row for
  // ChercherRelation.
  uint32_t Rang = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroMatiereGEP = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMatiereEleveGEP, (),
                      (Ident, Rang, NumeroEleveGEP, NumeroMatiereGEP, ModaliteDElection))
TReferences<TReference<&TypeRelationMatiereEleveGEP::NumeroEleveGEP, TXiEleveGEP>,
            TReference<&TypeRelationMatiereEleveGEP::NumeroMatiereGEP, TXiMatiereGEP>>
ReferencesArticle(const TypeRelationMatiereEleveGEP*);

class TXiRelationMatiereEleveGEP : public TXiMrv<TypeRelationMatiereEleveGEP> {
  CALVANE_CLASSE(TXiRelationMatiereEleveGEP, TXiMrv<TypeRelationMatiereEleveGEP>)

 public:
  static std::unique_ptr<TXiRelationMatiereEleveGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationMatiereEleveGEP(TXiEleveGEP& AEleveGEPs, TXiMatiereGEP& AMatiereGEPs);

  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t ANumeroEleveGEP, uint32_t ARang, uint32_t ANumeroMatiereGEP);
  // By rank, then subject number.
  std::vector<uint32_t> NumerosDEleveGEP(uint32_t ANumeroEleveGEP);
  std::vector<uint32_t> NumerosDeMatiereGEP(uint32_t ANumeroMatiereGEP);

 private:
  TXiEleveGEP& FEleveGEPs;
  TXiMatiereGEP& FMatiereGEPs;
  TIndex* FIndexEleve;
  TIndex* FIndexMatiere;
};

}  // namespace calvane
