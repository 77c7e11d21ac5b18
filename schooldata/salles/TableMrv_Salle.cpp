/*
 * Keeps the rooms, each with a site number, and singles out one reserved room by its number. That
 * number, 0 until set, shapes what Salles lists and what may be changed or deleted, and Vider
 * resets it along with the rows. The getters for a single value accept an unknown room and answer
 * with a default instead of reading a missing row.
 */
#include "schooldata/salles/TableMrv_Salle.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSalle::TXiSalle(TXiSite& ASites) : FSites(ASites) {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexExtraiteNom = CreerIndex(false, {"!EstExtraite", "Nom"});
  FIndexSite = CreerIndex(false, {"NumeroSite"});
}

void TXiSalle::DeclarerReferencements() {
  DeclarerReferencement("NumeroSite", &FSites, false);
}

void TXiSalle::InitialiserNouvelArticle(TypeSalle& AArticle) const {
  TXiMrv<TypeSalle>::InitialiserNouvelArticle(AArticle);
  AArticle.NombreDOccurences = 1;
  AArticle.NumeroSite = FSites.SitePrincipal();
}

void TXiSalle::Vider() {
  TXiMrv<TypeSalle>::Vider();
  // A number kept past the emptying would lock and hide a later room that received it.
  FSalleVide = 0;
}

std::vector<uint32_t> TXiSalle::SallesDeSite(uint32_t ASite) {
  TypeSalle cle;
  cle.NumeroSite = ASite;
  return FIndexSite->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiSalle::Salles() {
  std::vector<uint32_t> salles = FIndexNom->ListeNumeros().Items();
  if (FSalleVide != 0) std::erase(salles, FSalleVide);
  return salles;
}

bool TXiSalle::EstSalleMultiple(uint32_t ASalle) const {
  // Two occurrences are enough to make a group; an unknown room is never one.
  return ArticleExiste(ASalle) && Donnees(ASalle).NombreDOccurences > 1;
}

std::string TXiSalle::NomSalle(uint32_t ASalle) const {
  return ArticleOuDefaut(ASalle).Nom;
}

uint32_t TXiSalle::NumeroSite(uint32_t ASalle) const {
  return ArticleExiste(ASalle) ? Donnees(ASalle).NumeroSite : 0;
}

uint32_t TXiSalle::Capacite(uint32_t ASalle) const {
  return ArticleExiste(ASalle) ? Donnees(ASalle).Capacite : 0;
}

std::unique_ptr<TXiSalle> TXiSalle::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSalle>(TableDeBase<TXiSite>(ABase));
}

}  // namespace calvane
