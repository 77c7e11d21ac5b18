/*
 * Answers availability lookups from a single index on article kind, article number and
 * availability kind, searching on its first one, two or three columns. Lookups limited to some
 * weeks start from such a search, then drop the rows whose week set shares no week with the one
 * asked. The test for a hard unavailability goes through all of this and adds a check of the place
 * range.
 */
#include "schooldata/cours/TableMrv_Disponibilite.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDisponibilite::TXiDisponibilite() {
  // The column order carries the lookups below, since a search gives values for leading columns
  // only. The index is not unique, so an article may have several rows of one kind.
  FIndexArticle = CreerIndex(false, {"GenreArticle", "NumeroArticle", "GenreDisponibilite"});
  DeclarerReferencementParGenre<TypeGenreArticleDispo>(false, false, "GenreArticle",
                                                       "NumeroArticle");
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesDArticle(TypeGenreArticleDispo AGenre,
                                                               uint32_t AArticle) {
  TypeDisponibilite cle;
  cle.GenreArticle = AGenre;
  cle.NumeroArticle = AArticle;
  return FIndexArticle->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesDeGenreArticle(TypeGenreArticleDispo AGenre) {
  TypeDisponibilite cle;
  cle.GenreArticle = AGenre;
  return FIndexArticle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesSurDomaine(uint32_t AArticle,
                                                                 TypeGenreArticleDispo AGenre,
                                                                 const TypeDomaine& ADomaine) {
  std::vector<uint32_t> disponibilites;
  // The product of two week sets is their intersection: weeks 3 and 4 against 4 and 5 leave 4, so
  // the row is kept. An empty ADomaine keeps no row.
  for (uint32_t numero : DisponibilitesDArticle(AGenre, AArticle))
    if (!(Donnees(numero).DomaineDisponibilite * ADomaine).EstVide())
      disponibilites.push_back(numero);
  return disponibilites;
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesDeGenreSurDomaine(
    uint32_t AArticle, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine,
    TypeGenreDisponibilite AGenreDispo) {
  TypeDisponibilite cle;
  cle.GenreArticle = AGenre;
  cle.NumeroArticle = AArticle;
  cle.GenreDisponibilite = AGenreDispo;
  std::vector<uint32_t> disponibilites;
  for (uint32_t numero : FIndexArticle->NumerosPourCle(cle, 3))
    if (!(Donnees(numero).DomaineDisponibilite * ADomaine).EstVide())
      disponibilites.push_back(numero);
  return disponibilites;
}

bool TXiDisponibilite::DisponibiliteCouvrePlace(uint32_t ADisponibilite, uint32_t APlace) const {
  if (!ArticleExiste(ADisponibilite)) return false;
  const TypeDisponibilite& disponibilite = Donnees(ADisponibilite);
  // Both ends count: a row from place 4 to place 7 covers 4 and 7 but not 8.
  return disponibilite.PlaceDebut <= APlace && APlace <= disponibilite.PlaceFin;
}

bool TXiDisponibilite::EstIndisponibleDur(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                          const TypeDomaine& ADomaine, uint32_t APlace) {
  // One row must meet both the weeks and the place; a single shared week is enough.
  for (uint32_t numero :
       DisponibilitesDeGenreSurDomaine(AArticle, AGenre, ADomaine, GD_IndisponibiliteDure))
    if (DisponibiliteCouvrePlace(numero, APlace)) return true;
  return false;
}

}  // namespace calvane
