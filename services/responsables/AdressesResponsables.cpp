#include "services/responsables/AdressesResponsables.h"

#include <utility>

#include "foundation/texte/Chaine.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TypeCoordonnees CoordonneesDuResponsable(TBaseXi& ABase, uint32_t AResponsable) {
  auto& responsables = TableDeBase<TXiResponsable>(ABase);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  const TypeResponsable* responsable =
      AResponsable == 0 ? nullptr : responsables.Article(AResponsable, 0);
  if (!responsable || !coordonnees.ArticleExiste(responsable->NumeroCoordonnees)) return {};
  return coordonnees.Donnees(responsable->NumeroCoordonnees);
}

bool HabiteAilleurs(const TypeCoordonnees& APremier, const TypeCoordonnees& ASecond) {
  const std::pair<const std::string&, const std::string&> lignes[] = {
      {APremier.Adresse1, ASecond.Adresse1},
      {APremier.Adresse2, ASecond.Adresse2},
      {APremier.CodePostal, ASecond.CodePostal}};
  // The first value the second responsible has decides.
  for (const auto& [premiere, seconde] : lignes) {
    const std::string_view sienne = SansBlancs(seconde);
    if (sienne.empty()) continue;
    return ChainesEgalesSansCasseNiAccents(SansBlancs(premiere), sienne) != 0;
  }
  return ASecond.NumeroVille != 0 && ASecond.NumeroVille != APremier.NumeroVille;
}

bool EstLienPrincipal(TBaseXi& ABase, uint32_t ALien) {
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(ABase);
  const TypeRelationEleveResponsable* lien = ALien == 0 ? nullptr : liens.Article(ALien, 0);
  if (!lien) return false;
  if (lien->ResponsableLegal == 1) return true;
  if (lien->ResponsableLegal != 2) return false;
  const uint32_t premier = liens.RelationDeResponsableLegal(lien->NumeroEleve, 1);
  if (premier == 0) return true;
  return HabiteAilleurs(CoordonneesDuResponsable(ABase, liens.Donnees(premier).NumeroResponsable),
                        CoordonneesDuResponsable(ABase, lien->NumeroResponsable));
}

}  // namespace calvane
