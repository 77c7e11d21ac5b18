#include "web/listes/RessourcesVisiblesHttp.h"

#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"

namespace calvane {

bool EstClasseOuGroupeVisible(TBaseXiMrv& ABaseXi, const TUtilitaireListeDeProfesseur& AProfesseurs,
                              TypeGenreEspace AEspace, uint32_t AUtilisateur, bool AGroupe,
                              uint32_t ARessource) {
  if (ARessource == 0) return false;
  if (AEspace == Espace_Professeur)
    return AProfesseurs.EstRessourceDuProfesseur(AUtilisateur, AGroupe, ARessource);
  if (AEspace != Espace_Etablissement || AUtilisateur == 0) return false;
  auto& liens = TableDeBase<TXiRelationPersonnelRessource>(ABaseXi);
  if (!AGroupe)
    return TableDeBase<TXiClasse>(ABaseXi).ArticleExiste(ARessource) &&
           liens.EstPersonnelDeClasse(AUtilisateur, ARessource);
  if (!TableDeBase<TXiGroupe>(ABaseXi).ArticleExiste(ARessource)) return false;
  if (liens.RelationDePersonnelEtRessource(AUtilisateur, TypeGenreRessource::Groupe, ARessource) !=
      0)
    return true;
  const std::vector<uint32_t> classes =
      TableDeBase<TXiRelationGroupeComposante>(ABaseXi).ClassesComposantesDeGroupe(ARessource);
  for (uint32_t classe : classes)
    if (liens.EstPersonnelDeClasse(AUtilisateur, classe)) return true;
  return false;
}

}  // namespace calvane
