#pragma once

// The pupils a piece of homework is given to, when it is not given to the whole class, and
// when each one did it.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiTravailAFaire;

struct TypeRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroTravailAFaire = 0;
  TDateTime DateRealisation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationTravailAFaireEleve, (),
                      (Ident, NumeroEleve, NumeroTravailAFaire, DateRealisation))
TReferences<TReference<&TypeRelationTravailAFaireEleve::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationTravailAFaireEleve::NumeroTravailAFaire, TXiTravailAFaire>>
ReferencesArticle(const TypeRelationTravailAFaireEleve*);

class TXiRelationTravailAFaireEleve : public TXiMrv<TypeRelationTravailAFaireEleve> {
  CALVANE_CLASSE(TXiRelationTravailAFaireEleve, TXiMrv<TypeRelationTravailAFaireEleve>)

 public:
  static std::unique_ptr<TXiRelationTravailAFaireEleve> CreerDansBase(TBaseXi& ABase);
  TXiRelationTravailAFaireEleve(TXiEleve& AEleves, TXiTravailAFaire& ATravaux);

  void DeclarerReferencements() override;

  // The pupils linked to the homework, ascending row numbers.
  std::vector<uint32_t> ElevesDeTravailAFaire(uint32_t ANumeroTravailAFaire);
  // The row of that pupil for the homework; 0 when he is not listed.
  uint32_t RelationDeTravailAFaireEtEleve(uint32_t ANumeroTravailAFaire, uint32_t AEleve);
  // A homework listing no pupil is for every pupil of its lesson.
  bool EstPourTousLesEleves(uint32_t ANumeroTravailAFaire) {
    return ElevesDeTravailAFaire(ANumeroTravailAFaire).empty();
  }

 private:
  TXiEleve& FEleves;
  TXiTravailAFaire& FTravaux;
  TIndex* FIndexTravail;
};

}  // namespace calvane
