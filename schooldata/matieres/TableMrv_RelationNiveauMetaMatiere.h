#pragma once

// The meta-subjects of a level, with their order and whether they are shown
// (neither is stored).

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

struct TypeRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  bool EstAffiche = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationNiveauMetaMatiere, (),
                      (Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche))
TReferences<TReference<&TypeRelationNiveauMetaMatiere::NumeroNiveau, TXiNiveau>,
            TReference<&TypeRelationNiveauMetaMatiere::NumeroMetaMatiere, TXiMetaMatiere>>
ReferencesArticle(const TypeRelationNiveauMetaMatiere*);

class TXiRelationNiveauMetaMatiere : public TXiMrv<TypeRelationNiveauMetaMatiere> {
  CALVANE_CLASSE(TXiRelationNiveauMetaMatiere, TXiMrv<TypeRelationNiveauMetaMatiere>)

 public:
  static std::unique_ptr<TXiRelationNiveauMetaMatiere> CreerDansBase(TBaseXi& ABase);
  // Keeps the levels and the meta-subjects for its whole life.
  TXiRelationNiveauMetaMatiere(TXiNiveau& ANiveaux, TXiMetaMatiere& AMetaMatieres);

  void DeclarerReferencements() override;

  // Shown, of order 0; the level is filled in before creation.
  void InitialiserNouvelArticle(TypeRelationNiveauMetaMatiere& ARelation) const override {
    ARelation = TypeRelationNiveauMetaMatiere{};
    ARelation.EstAffiche = true;
  }

  // 0 when none.
  uint32_t ChercherParMetaMatiereEtNiveau(uint32_t AMetaMatiere, uint32_t ANiveau);
  std::vector<uint32_t> ListerParMetaMatiere(uint32_t AMetaMatiere);
  // By order, then identity.
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau);

 private:
  TXiNiveau& FNiveaux;
  TXiMetaMatiere& FMetaMatieres;
  TIndex* FIndexMetaMatiereNiveau;
  TIndex* FIndexNiveauOrdre;
};

}  // namespace calvane
