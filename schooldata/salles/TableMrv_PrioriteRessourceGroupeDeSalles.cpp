/*
 * Stores how a resource ranks within a group of rooms and finds those rows by group or by
 * resource. Groups are rows of the room table, so the constructor needs that table, and
 * CreerDansBase takes it from the base. Both searches fill a blank key row and compare the leading
 * fields of an index built in the constructor.
 */
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"

#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPrioriteRessourceGroupeDeSalles::TXiPrioriteRessourceGroupeDeSalles(TXiSalle& ASalles)
    : FSalles(ASalles) {
  // A resource has one priority in a group.
  CreerIndex(true, {"NumeroGroupeDeSalles", "GenreRessource", "NumeroRessource"});
  FIndexGroupe = CreerIndex(false, {"NumeroGroupeDeSalles", "GenreRessource", "PrioriteRessource"});
  FIndexRessource = CreerIndex(false, {"GenreRessource", "NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles::DeclarerReferencements() {
  DeclarerReferencement("NumeroGroupeDeSalles", &FSalles, false);
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

void TXiPrioriteRessourceGroupeDeSalles::DeclarerValeursInterdites() {
  // Reads the reserved room at the time of the call, so its number must be known by then; while it
  // is 0 nothing is forbidden.
  if (FSalles.SalleVide() != 0)
    DeclarerValeurInterdite("NumeroGroupeDeSalles", FSalles.SalleVide());
}

void TXiPrioriteRessourceGroupeDeSalles::InitialiserNouvelArticle(
    TypePrioriteRessourceGroupeDeSalles& AArticle) const {
  AArticle = TypePrioriteRessourceGroupeDeSalles{};
  // The struct defaults to Professeur, hence the explicit kind after the reset.
  AArticle.GenreRessource = TypeGenreRessource::Classe;
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::PrioritesDeGroupe(
    uint32_t ANumeroGroupeDeSalles) {
  TypePrioriteRessourceGroupeDeSalles cle;
  cle.NumeroGroupeDeSalles = ANumeroGroupeDeSalles;
  // One field is compared; the other two index fields just set the order of the result.
  return FIndexGroupe->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::PrioritesDeRessource(
    uint32_t ANumeroRessource, TypeGenreRessource AGenre) {
  TypePrioriteRessourceGroupeDeSalles cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiPrioriteRessourceGroupeDeSalles>
TXiPrioriteRessourceGroupeDeSalles::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPrioriteRessourceGroupeDeSalles>(TableDeBase<TXiSalle>(ABase));
}

}  // namespace calvane
