#include "services/responsables/ComptesPersonnes.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

void SupprimerCoordonneesEtComptes(TBaseXi& ABase, uint32_t ACoordonnees,
                                   std::initializer_list<uint32_t> AComptes) {
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  if (coordonnees.ArticleExiste(ACoordonnees)) coordonnees.Supprimer(ACoordonnees);
  auto& comptes = TableDeBase<TXiAuthentifiant>(ABase);
  for (uint32_t compte : AComptes)
    if (compte != 0 && comptes.ArticleExiste(compte)) comptes.Supprimer(compte);
}

}  // namespace calvane
