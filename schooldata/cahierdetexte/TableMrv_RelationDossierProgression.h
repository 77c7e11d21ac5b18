#pragma once

// The tree of progression folders: a folder (the son) inside another (the
// father), at a rank. A folder has at most one father and is never placed
// under itself or under one of its descendants.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDossierProgression;

struct TypeRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDossierProgression, (), (Ident, NumeroPere, NumeroFils, Ordre))
TReferences<TReference<&TypeRelationDossierProgression::NumeroPere, TXiDossierProgression>,
            TReference<&TypeRelationDossierProgression::NumeroFils, TXiDossierProgression>>
ReferencesArticle(const TypeRelationDossierProgression*);

class TXiRelationDossierProgression : public TXiMrv<TypeRelationDossierProgression> {
  CALVANE_CLASSE(TXiRelationDossierProgression, TXiMrv<TypeRelationDossierProgression>)

 public:
  static std::unique_ptr<TXiRelationDossierProgression> CreerDansBase(TBaseXi& ABase);
  // Keeps the folder table for its whole life.
  explicit TXiRelationDossierProgression(TXiDossierProgression& ADossiers);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t RelationDePereEtFils(uint32_t APere, uint32_t AFils);
  // The link whose son is the folder; 0 when none.
  uint32_t RelationDeFils(uint32_t ADossier);
  // The same as a list of at most one link.
  std::vector<uint32_t> RelationsDeFils(uint32_t ADossier);
  // The links under the folder, by rank; those from ARang on.
  std::vector<uint32_t> RelationsDePere(uint32_t ADossier);
  std::vector<uint32_t> RelationsDePereAPartirDe(uint32_t ADossier, int32_t ARang);
  // The folders under the folder, by rank.
  std::vector<uint32_t> DossiersFils(uint32_t ADossier);
  // 0 for a root folder.
  uint32_t DossierPere(uint32_t ADossier);
  bool EstRacine(uint32_t ADossier) { return RelationDeFils(ADossier) == 0; }
  // The rank of the last link under the folder; 0 when none.
  int32_t OrdreMaximumDesFils(uint32_t ADossier);
  // True when AAncetre is the father of ADossier, or the father of its father,
  // and so on up to the root; false when either is 0.
  bool EstDescendantDe(uint32_t ADossier, uint32_t AAncetre);

  // 0 for a missing link.
  uint32_t NumeroPere(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroPere : 0;
  }
  uint32_t NumeroFils(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroFils : 0;
  }
  int32_t Ordre(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).Ordre : 0;
  }

 private:
  TXiDossierProgression& FDossiers;
  TIndex* FIndexLien;
  TIndex* FIndexFils;
  TIndex* FIndexPere;
};

}  // namespace calvane
