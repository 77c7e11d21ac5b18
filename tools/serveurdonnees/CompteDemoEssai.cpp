/*
 * Adds one login account to the base and returns the number of its new row; it does not look for
 * an account that already has this login.
 */
#include "tools/serveurdonnees/CompteDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t CreerCompteDemo(TBaseXiMrv& ABase, TypeGenreConnexion AGenre, const char* ALogin,
                         const char* AMotDePasse) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(ABase);
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.GenreConnexion = AGenre;
  compte.Login.Creer(ALogin);
  compte.Login.FModeComparaison = 3;
  compte.MotDePasse.Creer(AMotDePasse);
  return comptes.Creer(compte);
}

}  // namespace calvane
