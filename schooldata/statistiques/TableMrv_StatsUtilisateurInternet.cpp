/*
 * Indexes the connection statistics by web-space user and finds the rows of one user.
 */
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiStatsUtilisateurInternet::TXiStatsUtilisateurInternet() {
  FIndexUtilisateur = CreerIndex(true, {"Espace", "NumeroUtilisateur", "RangUtilisateur"});
  FIndexEspace = CreerIndex(false, {"Espace"});
}

void TXiStatsUtilisateurInternet::DeclarerReferencements() {
  // A user number is read together with its space, so the link is declared on the pair.
  DeclarerReferencementParGenre<TypeGenreEspace>(false, false, "Espace", "NumeroUtilisateur");
}

std::vector<uint32_t> TXiStatsUtilisateurInternet::NumerosDIndividu(uint8_t AEspace,
                                                                    uint32_t AUtilisateur) {
  TypeStatsUtilisateurInternet cle;
  cle.Espace = AEspace;
  cle.NumeroUtilisateur = AUtilisateur;
  // Two of the three index fields are compared, leaving RangUtilisateur open: one user may have
  // several rows, one per rank.
  return FIndexUtilisateur->NumerosPourCle(cle, 2);
}

}  // namespace calvane
