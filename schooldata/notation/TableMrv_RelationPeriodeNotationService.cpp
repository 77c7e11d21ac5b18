/*
 * Holds the settings of a service for each grading period: weights, rounding, ECTS credits and the
 * threshold to earn them. Rows are found by period and service through one index, and listed by
 * service through a second index with the fields reversed. ChercherParPeriodeEtService first swaps
 * a service for its matching group service, while the other lookups use the number exactly as
 * given. TexteECTS stands apart and formats a credit count held in thousandths.
 */
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"

#include <cstdlib>

#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPeriodeNotationService::TXiRelationPeriodeNotationService(TXiService& AServices,
                                                                     TXiPeriodeNotation& APeriodes)
    : FServices(AServices), FPeriodes(APeriodes) {
  FIndexPeriodeService = CreerIndex(true, {"NumeroPeriodeNotation", "NumeroService"});
  FIndexServicePeriode = CreerIndex(false, {"NumeroService", "NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationService::DeclarerReferencements() {
  DeclarerReferencement("NumeroService", &FServices, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, true);
}

void TXiRelationPeriodeNotationService::InitialiserNouvelArticle(
    TypeRelationPeriodeNotationService& ARelation) const {
  ARelation.PeriodeActive = true;
  ARelation.AvecBonus = false;
  // Weights use the grade encoding, units x 256 + hundredths, so a weight of one is 256 and not 1.
  ARelation.CoefficientService = ComposerNote(1, 0);
  ARelation.CoefficientNoteHaute = ComposerNote(1, 0);
  ARelation.CoefficientNoteBasse = ComposerNote(1, 0);
  ARelation.Arrondi = TypeArrondiNote::PasDArrondi;
  ARelation.ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
  // Ten units in the same encoding, that is 10 x 256 = 2560.
  ARelation.SeuilAcquisitionECTS = ComposerNote(10, 0);
}

uint32_t TXiRelationPeriodeNotationService::ChercherRelation(uint32_t APeriode, uint32_t AService) {
  TypeRelationPeriodeNotationService cle;
  cle.NumeroPeriodeNotation = APeriode;
  cle.NumeroService = AService;
  return FIndexPeriodeService->ChercherNumero(cle);
}

uint32_t TXiRelationPeriodeNotationService::ChercherParPeriodeEtService(uint32_t APeriode,
                                                                        uint32_t AService) {
  // A result of 0 means there is no matching group service, and the service's own number is then
  // used for the search.
  const uint32_t deGroupe = FServices.ServiceDeGroupeCorrespondant(AService);
  return ChercherRelation(APeriode, deGroupe != 0 ? deGroupe : AService);
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::ListerRelationsDeLaPeriode(
    uint32_t APeriode) {
  TypeRelationPeriodeNotationService cle;
  cle.NumeroPeriodeNotation = APeriode;
  return FIndexPeriodeService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::ListerRelationsDuService(
    uint32_t AService) {
  TypeRelationPeriodeNotationService cle;
  cle.NumeroService = AService;
  return FIndexServicePeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::ListerPeriodesDuService(
    uint32_t AService) {
  std::vector<uint32_t> periodes;
  // Rows come from the index ordered by service then period, so the periods are listed by
  // increasing number.
  for (uint32_t numero : ListerRelationsDuService(AService))
    periodes.push_back(Donnees(numero).NumeroPeriodeNotation);
  return periodes;
}

int32_t TXiRelationPeriodeNotationService::GetNombreECTS(uint32_t APeriode, uint32_t AService) {
  if (APeriode == 0) return 0;
  // Uses the direct search, without the switch to a group service; a caller who wants the group's
  // row must resolve the service first.
  const uint32_t numero = ChercherRelation(APeriode, AService);
  return numero == 0 ? 0 : Donnees(numero).NombreECTS;
}

uint16_t TXiRelationPeriodeNotationService::GetSeuilAcquisitionECTS(uint32_t APeriode,
                                                                    uint32_t AService) {
  if (APeriode == 0) return 0;
  const uint32_t numero = ChercherRelation(APeriode, AService);
  // A missing row gives 0, not the starting threshold of ten set for new rows.
  return numero == 0 ? 0 : Donnees(numero).SeuilAcquisitionECTS;
}

std::string TXiRelationPeriodeNotationService::TexteECTS(int32_t ANombre,
                                                         std::string_view ASeparateurDecimal) {
  // Widened before the sign change, because negating the lowest int32_t value would overflow in 32
  // bits.
  const int64_t valeur = ANombre;
  const uint64_t absolu = static_cast<uint64_t>(valeur < 0 ? -valeur : valeur);
  // The sign is written apart from the whole part, so -500 keeps it and becomes "-0" followed by
  // the separator and "5".
  std::string texte = (valeur < 0 ? "-" : "") + std::to_string(absolu / 1000);
  // Adding 1000 and cutting the first digit keeps leading zeros: 1050 leaves 50, then "1050", then
  // "050", trimmed to "05", so a comma separator gives "1,05".
  std::string decimales = std::to_string(1000 + absolu % 1000).substr(1);
  while (!decimales.empty() && decimales.back() == '0') decimales.pop_back();
  // A whole count such as 2000 has lost all its decimals by now and is written "2", without a
  // separator.
  if (!decimales.empty()) texte += std::string(ASeparateurDecimal) + decimales;
  return texte;
}

std::unique_ptr<TXiRelationPeriodeNotationService> TXiRelationPeriodeNotationService::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationPeriodeNotationService>(TableDeBase<TXiService>(ABase),
                                                         TableDeBase<TXiPeriodeNotation>(ABase));
}

}  // namespace calvane
