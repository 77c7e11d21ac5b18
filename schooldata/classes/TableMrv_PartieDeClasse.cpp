/*
 * Keeps the parts of classes and answers which parts belong to a class, a partition, a division or
 * a generating subject. Index lookups give the raw lists, and the methods on sisters, other parts
 * and Gaev parts filter these and sort them by number. Whether a part is Gaev is not stored in the
 * part but asked of the partition table. Single-row readers test that the row exists before
 * reading it.
 */
#include "schooldata/classes/TableMrv_PartieDeClasse.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPartieDeClasse::TXiPartieDeClasse(TXiClasse& AClasses, TXiPartition& APartitions,
                                     TXiDivisionGEP& ADivisions)
    : FClasses(AClasses), FPartitions(APartitions), FDivisions(ADivisions) {
  // The class is not in the unique key: a name has to be unique within its partition number, not
  // within the class.
  FIndexPartitionNom = CreerIndex(true, {"NumeroPartition", "Nom"});
  FIndexClassePartitionNom = CreerIndex(false, {"NumeroClasse", "NumeroPartition", "Nom"});
  FIndexClasse = CreerIndex(false, {"NumeroClasse"});
  FIndexDivisionGEP = CreerIndex(false, {"NumeroDivisionGEP"});
  FIndexGeneration = CreerIndex(false, {"GenerationAutomatique", "ValeurGeneration"});
}

void TXiPartieDeClasse::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroDivisionGEP", &FDivisions, true);
  DeclarerReferencement("NumeroPartition", &FPartitions, true);
  // Per subject the generating value is a subject; other kinds name no table.
  DeclarerReferencementParGenre<TypeGenreGenerationAutomatiquePartie>(
      false, false, "GenerationAutomatique", "ValeurGeneration");
}

uint32_t TXiPartieDeClasse::PartieDeNom(uint32_t ANumeroPartition, const std::string& ANom) {
  TypePartieDeClasse cle;
  cle.NumeroPartition = ANumeroPartition;
  cle.Nom = ANom;
  return FIndexPartitionNom->ChercherNumero(cle);
}

std::vector<uint32_t> TXiPartieDeClasse::NumerosPartiesDeClasse(uint32_t ANumeroClasse) {
  TypePartieDeClasse cle;
  cle.NumeroClasse = ANumeroClasse;
  return FIndexClasse->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiPartieDeClasse::NumerosPartiesDePartition(uint32_t ANumeroPartition) {
  TypePartieDeClasse cle;
  cle.NumeroPartition = ANumeroPartition;
  // Only the partition counts, so the empty name in the key restricts nothing. The list follows
  // the index rather than the row numbers, so PartiesSoeurs has to sort it.
  return FIndexPartitionNom->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeDivisionGEP(uint32_t ANumeroDivision) {
  TypePartieDeClasse cle;
  cle.NumeroDivisionGEP = ANumeroDivision;
  return FIndexDivisionGEP->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeMatiere(uint32_t ANumeroMatiere) {
  TypePartieDeClasse cle;
  // ValeurGeneration is a subject only for this kind, so the kind must be part of the key, or an
  // equal value under another kind would match.
  cle.GenerationAutomatique = GAPMatiere;
  cle.ValeurGeneration = ANumeroMatiere;
  return FIndexGeneration->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeClasseHorsPartition(uint32_t ANumeroClasse,
                                                                      uint32_t ANumeroPartition) {
  std::vector<uint32_t> parties;
  // Parts without a partition are kept unless 0 is asked for. If a class has part 4 in partition
  // 1, part 5 in partition 2 and part 6 in none, excluding partition 1 leaves 5 and 6.
  for (uint32_t numero : NumerosPartiesDeClasse(ANumeroClasse))
    if (Donnees(numero).NumeroPartition != ANumeroPartition) parties.push_back(numero);
  return parties;
}

uint32_t TXiPartieDeClasse::NumeroClasse(uint32_t ANumero) const {
  // An unknown number gives 0, the same answer as a row whose field is 0.
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroClasse : 0;
}
uint32_t TXiPartieDeClasse::NumeroPartition(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroPartition : 0;
}
std::string TXiPartieDeClasse::Nom(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Nom : std::string();
}
bool TXiPartieDeClasse::ValeurPartition(uint32_t ANumero) const {
  // A part with no partition gives false, since EstGaev itself checks that the partition exists.
  return ArticleExiste(ANumero) && FPartitions.EstGaev(Donnees(ANumero).NumeroPartition);
}

std::vector<uint32_t> TXiPartieDeClasse::AutresPartiesDeClasse(uint32_t ANumero) {
  std::vector<uint32_t> parties;
  if (!ArticleExiste(ANumero)) return parties;
  for (uint32_t numero : NumerosPartiesDeClasse(Donnees(ANumero).NumeroClasse))
    if (numero != ANumero) parties.push_back(numero);
  std::sort(parties.begin(), parties.end());
  return parties;
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesSoeurs(uint32_t ANumero) {
  std::vector<uint32_t> parties;
  if (!ArticleExiste(ANumero)) return parties;
  for (uint32_t numero : NumerosPartiesDePartition(Donnees(ANumero).NumeroPartition))
    if (numero != ANumero) parties.push_back(numero);
  std::sort(parties.begin(), parties.end());
  return parties;
}

bool TXiPartieDeClasse::EstPartieSoeur(uint32_t ANumero, uint32_t AAutre) {
  const std::vector<uint32_t> soeurs = PartiesSoeurs(ANumero);
  // The binary search relies on PartiesSoeurs returning its list sorted. A part is not its own
  // sister, and an unknown part has none, so both cases give false.
  return std::binary_search(soeurs.begin(), soeurs.end(), AAutre);
}

bool TXiPartieDeClasse::EstGenereeParCalvane(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const auto generation = Donnees(ANumero).GenerationAutomatique;
  // Reads the part's own generation kind, not that of its partition, and accepts both the GAEV and
  // the non-GAEV kind.
  return generation == GAPCalvaneNonGAEV || generation == GACalvaneGAEV;
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesGaevDeClasse(uint32_t ANumeroClasse) {
  std::vector<uint32_t> parties;
  for (uint32_t numero : NumerosPartiesDeClasse(ANumeroClasse))
    if (ValeurPartition(numero)) parties.push_back(numero);
  std::sort(parties.begin(), parties.end());
  return parties;
}

void TXiPartieDeClasse::FixerFantomitude(uint32_t ANumero, TypeFantomitudePartie AValeur) {
  // An unknown part or an unchanged mark ends here, so no write takes place.
  if (!ArticleExiste(ANumero) || Donnees(ANumero).Fantomitude == AValeur) return;
  // The change is made on a full copy, so the other fields go back to Modifier with their current
  // values.
  TypePartieDeClasse partie = Donnees(ANumero);
  partie.Fantomitude = AValeur;
  TXiCourant::Modifier(ANumero, &partie);
}

std::unique_ptr<TXiPartieDeClasse> TXiPartieDeClasse::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPartieDeClasse>(TableDeBase<TXiClasse>(ABase),
                                         TableDeBase<TXiPartition>(ABase),
                                         TableDeBase<TXiDivisionGEP>(ABase));
}

}  // namespace calvane
