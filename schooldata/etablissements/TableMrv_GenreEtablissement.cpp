#include "schooldata/etablissements/TableMrv_GenreEtablissement.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiGenreEtablissement::TXiGenreEtablissement() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiGenreEtablissement::PredicatIndex);
}

int32_t TXiGenreEtablissement::PredicatIndex(const TypeGenreEtablissement& AGenre) const {
  return AGenre.OrigineCreation == OCGE_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiGenreEtablissement::Vider() {
  TXiMrv<TypeGenreEtablissement>::Vider();
  FGenreVide = 0;
}

bool TXiGenreEtablissement::EstGenrePredefini(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCGE_Utilisateur;
}

}  // namespace calvane
