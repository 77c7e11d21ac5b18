/*
 * Keeps the partitions of each class and finds them by name or by the way they were generated. The
 * index on class and name serves both the exact name search and the list of a class's partitions.
 * The searches by generation kind walk that list and test each row, so their cost grows with the
 * partitions of one class, not with the whole table.
 */
#include "schooldata/classes/TableMrv_Partition.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPartition::TXiPartition(TXiClasse& AClasses) : FClasses(AClasses) {
  // Two classes may each have a partition of the same name; one class may not have it twice.
  FIndexClasseNom = CreerIndex(true, {"NumeroClasse", "Nom"});
  FIndexGeneration = CreerIndex(false, {"GenerationAutomatique"});
}

void TXiPartition::DeclarerValeursInterdites() {
  if (FClasses.NumeroClasseVide != 0)
    DeclarerValeurInterdite("NumeroClasse", FClasses.NumeroClasseVide);
}

void TXiPartition::InitialiserNouvelArticle(TypePartition& AArticle) const {
  TXiMrv<TypePartition>::InitialiserNouvelArticle(AArticle);
  // When an empty class is defined, this is the very value DeclarerValeursInterdites forbids, so a
  // real class must be set before the row is stored.
  AArticle.NumeroClasse = FClasses.NumeroClasseVide;
  AArticle.GenerationAutomatique = GAPAucun;
  AArticle.Gaev = false;
}

uint32_t TXiPartition::PartitionDeNom(uint32_t ANumeroClasse, const std::string& ANom) {
  TypePartition cle;
  cle.NumeroClasse = ANumeroClasse;
  cle.Nom = ANom;
  return FIndexClasseNom->ChercherNumero(cle);
}

std::vector<uint32_t> TXiPartition::PartitionsDeClasse(uint32_t ANumeroClasse) {
  TypePartition cle;
  cle.NumeroClasse = ANumeroClasse;
  return FIndexClasseNom->NumerosPourCle(cle, 1);
}

uint32_t TXiPartition::NumeroClasse(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroClasse : 0;
}
TypeGenreGenerationAutomatiquePartie TXiPartition::GenerationAutomatique(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).GenerationAutomatique : GAPAucun;
}
bool TXiPartition::EstGaev(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).Gaev;
}
std::string TXiPartition::Nom(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Nom : std::string();
}

uint32_t TXiPartition::PartitionDeGeneration(uint32_t ANumeroClasse,
                                             TypeGenreGenerationAutomatiquePartie AGeneration) {
  // The list is in name order, so if several partitions share the kind, the first by name wins:
  // "A" numbered 9 comes before "B" numbered 3.
  for (uint32_t numero : PartitionsDeClasse(ANumeroClasse))
    if (Donnees(numero).GenerationAutomatique == AGeneration) return numero;
  return 0;
}

uint32_t TXiPartition::PartitionCalvaneDeClasse(uint32_t ANumeroClasse) {
  // Partitions of kind GACalvaneGAEV are not found by this search.
  return PartitionDeGeneration(ANumeroClasse, GAPCalvaneNonGAEV);
}
uint32_t TXiPartition::PartitionSconetDeClasse(uint32_t ANumeroClasse) {
  return PartitionDeGeneration(ANumeroClasse, GAPSconet);
}

std::vector<uint32_t> TXiPartition::PartitionsDedoublementDeClasse(uint32_t ANumeroClasse) {
  std::vector<uint32_t> partitions;
  for (uint32_t numero : PartitionsDeClasse(ANumeroClasse)) {
    const auto generation = Donnees(numero).GenerationAutomatique;
    if (generation == GAPDedoublement || generation == GAPDedoublementManuel)
      partitions.push_back(numero);
  }
  // Turns the name order of PartitionsDeClasse into the number order promised by the header.
  std::sort(partitions.begin(), partitions.end());
  return partitions;
}

std::unique_ptr<TXiPartition> TXiPartition::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPartition>(TableDeBase<TXiClasse>(ABase));
}

}  // namespace calvane
