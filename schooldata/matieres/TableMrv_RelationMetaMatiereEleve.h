#pragma once

// The meta-subjects of a pupil, each through a subject or a service.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiEleve;
class TXiMatiere;
class TXiMetaMatiere;
class TXiService;

struct TypeRelationMetaMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMetaMatiereEleve, (),
                      (Ident, NumeroMetaMatiere, NumeroEleve, NumeroService, NumeroMatiere))
TReferences<TReference<&TypeRelationMetaMatiereEleve::NumeroMetaMatiere, TXiMetaMatiere>,
            TReference<&TypeRelationMetaMatiereEleve::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationMetaMatiereEleve::NumeroService, TXiService, false>,
            TReference<&TypeRelationMetaMatiereEleve::NumeroMatiere, TXiMatiere, false>>
ReferencesArticle(const TypeRelationMetaMatiereEleve*);

class TXiRelationMetaMatiereEleve : public TXiMrv<TypeRelationMetaMatiereEleve> {
  CALVANE_CLASSE(TXiRelationMetaMatiereEleve, TXiMrv<TypeRelationMetaMatiereEleve>)

 public:
  static std::unique_ptr<TXiRelationMetaMatiereEleve> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables it names for its whole life.
  TXiRelationMetaMatiereEleve(TXiMetaMatiere& AMetaMatieres, TXiEleve& AEleves,
                              TXiMatiere& AMatieres, TXiService& AServices);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t AMetaMatiere, uint32_t AMatiere, uint32_t AEleve);
  std::vector<uint32_t> ListerParMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  // The pair's rows by subject, whatever their creation order.
  std::vector<uint32_t> ListerParMetaMatiereEtEleve(uint32_t AMetaMatiere, uint32_t AEleve);

 private:
  TXiMetaMatiere& FMetaMatieres;
  TXiEleve& FEleves;
  TXiMatiere& FMatieres;
  TXiService& FServices;
  TIndex* FIndexMetaMatiereMatiereEleve;
  TIndex* FIndexMetaMatiereServiceEleve;
  TIndex* FIndexEleve;
  TIndex* FIndexMatiere;
  TIndex* FIndexService;
};

}  // namespace calvane
