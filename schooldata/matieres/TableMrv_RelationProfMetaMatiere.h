#pragma once

// The meta-subjects a teacher grades at a level, with his averages, deviations
// and coefficients.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfMetaMatiere, (),
                      (Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes,
                       EcartsSup, EcartsInf, Coefficients))
TReferences<TReference<&TypeRelationProfMetaMatiere::NumeroProfesseur, TXiProfesseur>,
            TReference<&TypeRelationProfMetaMatiere::NumeroMetaMatiere, TXiMetaMatiere>,
            TReference<&TypeRelationProfMetaMatiere::NumeroNiveau, TXiNiveau>>
ReferencesArticle(const TypeRelationProfMetaMatiere*);

class TXiRelationProfMetaMatiere : public TXiMrv<TypeRelationProfMetaMatiere> {
  CALVANE_CLASSE(TXiRelationProfMetaMatiere, TXiMrv<TypeRelationProfMetaMatiere>)

 public:
  static std::unique_ptr<TXiRelationProfMetaMatiere> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationProfMetaMatiere(TXiProfesseur& AProfesseurs, TXiMetaMatiere& AMetaMatieres,
                             TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur);
  // By index order.
  std::vector<uint32_t> ListerParMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);

 private:
  TXiProfesseur& FProfesseurs;
  TXiMetaMatiere& FMetaMatieres;
  TXiNiveau& FNiveaux;
  TIndex* FIndexCle;
  TIndex* FIndexMetaMatiere;
  TIndex* FIndexNiveau;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
