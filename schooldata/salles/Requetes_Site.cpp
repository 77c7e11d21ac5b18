/*
 * Finds a room's site name in two hops, room row to site number to site row, testing that each row
 * exists before reading it.
 */
#include "schooldata/salles/Requetes_Site.h"

#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"

namespace calvane {

std::string TRequetesSite::NomSiteDeSalle(uint32_t ASalle) const {
  if (!FSalles.ArticleExiste(ASalle)) return {};
  const uint32_t site = FSalles.Donnees(ASalle).NumeroSite;
  if (!FSites.ArticleExiste(site)) return {};
  return FSites.Donnees(site).Nom;
}

}  // namespace calvane
