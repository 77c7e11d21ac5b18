#include "web/listes/LieuEtablissementHttp.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TLieuEtablissement LieuEtablissement(TBaseXiMrv& ABase, uint32_t AEtablissement) {
  TLieuEtablissement lieu;
  auto& etablissements = TableDeBase<TXiEtablissement>(ABase);
  if (!etablissements.ArticleExiste(AEtablissement)) return lieu;
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  const uint32_t adresse = etablissements.Donnees(AEtablissement).NumeroCoordonnees;
  if (!coordonnees.ArticleExiste(adresse)) return lieu;
  auto& departements = TableDeBase<TXiDepartement>(ABase);
  const uint32_t departement = coordonnees.DepartementDeCoordonnees(adresse);
  if (departements.ArticleExiste(departement))
    lieu.Departement = departements.Donnees(departement).Code;
  auto& villes = TableDeBase<TXiVille>(ABase);
  const uint32_t ville = coordonnees.Donnees(adresse).NumeroVille;
  if (villes.ArticleExiste(ville)) lieu.Ville = villes.Donnees(ville).Libelle;
  return lieu;
}

}  // namespace calvane
