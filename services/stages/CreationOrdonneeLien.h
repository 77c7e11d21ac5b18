#pragma once

// The tutors and the referent teachers of an internship are ranked in the order they were
// linked: a new link comes after those the internship holds, and nothing is renumbered when
// one goes.

#include <cstdint>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

// AStage and APersonne of APersonnes, 0 refused, then the link ranked last.
template <class XiLien, class XiPersonne, auto AChampPersonne>
uint32_t CreerLienOrdonne(const TFormesStandardLien<XiLien>& AFormes, TBaseXi& ABase,
                          uint32_t AStage, uint32_t APersonne) {
  TXiStage& stages = TableDeBase<TXiStage>(ABase);
  stages.VerifierArticleExiste(AStage, false);
  TableDeBase<XiPersonne>(ABase).VerifierArticleExiste(APersonne, false);
  XiLien& liens = AFormes.Table();
  auto lien = liens.NouvelArticle();
  lien.NumeroStage = AStage;
  lien.*AChampPersonne = APersonne;
  lien.OrdreHierarchique =
      static_cast<int32_t>(stages.ArticlesReferencantDepuisTable(AStage, &liens).size()) + 1;
  return liens.Creer(lien);
}

}  // namespace calvane
