#pragma once

// Links between the school's subjects and national-database subjects.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
class TXiMatiere;
class TXiMatiereGEP;
class TCatalogueTablesMrv;

struct TypeRelationMatiereMatiereGEP {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereGEP = 0;
  std::string CodeMatiereGEP;
  std::string MatriculeMatiereGEP;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMatiereMatiereGEP, (),
                      (Ident, NumeroMatiere, NumeroMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP))
TReferences<TReference<&TypeRelationMatiereMatiereGEP::NumeroMatiere, TXiMatiere>,
            TReference<&TypeRelationMatiereMatiereGEP::NumeroMatiereGEP, TXiMatiereGEP>>
ReferencesArticle(const TypeRelationMatiereMatiereGEP*);

class TXiRelationMatiereMatiereGEP : public TXiMrv<TypeRelationMatiereMatiereGEP> {
  CALVANE_CLASSE(TXiRelationMatiereMatiereGEP, TXiMrv<TypeRelationMatiereMatiereGEP>)

 public:
  static std::unique_ptr<TXiRelationMatiereMatiereGEP> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationMatiereMatiereGEP(TXiMatiere& AMatieres, TXiMatiereGEP& AMatieresGEP);

  void DeclarerReferencements() override;

  uint32_t Relation(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP);
  std::vector<uint32_t> RelationsDeMatiere(uint32_t ANumeroMatiere);
  std::vector<uint32_t> RelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP);
  // A link without national subject gives a 0 entry.
  std::vector<uint32_t> MatieresGEPDeMatiere(uint32_t ANumeroMatiere);
  // Raises EExceptionArticleInexistant when a listed national subject is missing.
  uint32_t MatiereGEPDEtablissement(uint32_t ANumeroMatiere, uint32_t ANumeroEtablissement);
  uint32_t RelationDEtablissement(uint32_t ANumeroMatiere, uint32_t ANumeroEtablissement);

 private:
  TXiMatiere& FMatieres;
  TXiMatiereGEP& FMatieresGEP;
  TIndex* FIndexMatiere;
  TIndex* FIndexMatiereGEP;
};

}  // namespace calvane
