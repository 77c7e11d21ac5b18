/*
 * Keeps the appraisal rows behind five indexes and answers lookups by filling an otherwise zero
 * TypeAppreciation with the wanted fields and handing it to an index. Row numbers travel between
 * the methods, with 0 standing for no row, and Donnees turns a number into its row. The text
 * methods build on the full-key lookup: they read one row's text, then walk down the sub-subject
 * services through FServices, sharing a set of visited services so that a loop in the stored data
 * ends.
 */
#include "schooldata/notation/TableMrv_Appreciation.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAppreciation::TXiAppreciation(TXiEleve& AEleves, TXiClasse& AClasses, TXiService& AServices,
                                 TXiPeriodeNotation& APeriodes)
    : FEleves(AEleves), FClasses(AClasses), FServices(AServices), FPeriodes(APeriodes) {
  // Field order matters in each index: a lookup with a count of n matches on the first n fields,
  // and the remaining fields only order the rows found.
  FIndexCle = CreerIndex(
      true, {"NumeroEleve", "NumeroClasse", "NumeroService", "NumeroPeriodeNotation", "Rang"});
  FIndexService = CreerIndex(false, {"NumeroService"});
  FIndexEleveService = CreerIndex(false, {"NumeroEleve", "NumeroService"});
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeNotation"});
  // Period and rank follow the class, so a search on the class alone returns its rows period by
  // period, and by rank within a period.
  FIndexClasse = CreerIndex(false, {"NumeroClasse", "NumeroPeriodeNotation", "Rang"});
}

void TXiAppreciation::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroEleve", &FEleves, true);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, true);
  DeclarerReferencement("NumeroService", &FServices, true);
}

uint32_t TXiAppreciation::ChercherAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                               uint32_t APeriode, uint32_t ARang) {
  TypeAppreciation cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroClasse = AClasse;
  cle.NumeroService = AService;
  cle.NumeroPeriodeNotation = APeriode;
  cle.Rang = ARang;
  // All five fields take part, so a 0 passed for the service or class looks for a row that stores
  // 0 there; it does not act as a wildcard.
  return FIndexCle->ChercherNumero(cle);
}

std::vector<uint32_t> TXiAppreciation::ListerAppreciationsDuService(uint32_t AService) {
  TypeAppreciation cle;
  cle.NumeroService = AService;
  // The 1 limits the match to the first index field; the fields of the key left at 0 are then
  // ignored.
  return FIndexService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciation::ListerAppreciationsDeLEleveEtDuService(uint32_t AEleve,
                                                                              uint32_t AService) {
  TypeAppreciation cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroService = AService;
  return FIndexEleveService->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiAppreciation::ListerAppreciationsDeLaClasse(uint32_t AClasse) {
  TypeAppreciation cle;
  cle.NumeroClasse = AClasse;
  return FIndexClasse->NumerosPourCle(cle, 1);
}

// Reuses the pupil and service index with only its first field, so the rows come grouped by
// service.
std::vector<uint32_t> TXiAppreciation::ListerAppreciationsDeLEleve(uint32_t AEleve) {
  TypeAppreciation cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciation::ListerAppreciationsDeLaPeriode(uint32_t APeriode) {
  TypeAppreciation cle;
  cle.NumeroPeriodeNotation = APeriode;
  return FIndexPeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciation::ListerAppreciationsDeLaPeriodeEtDuService(
    uint32_t APeriode, uint32_t AService) {
  // No index starts with both period and service, so the two lists are intersected: the service's
  // rows become a set and each row of the period is tested against it.
  TypeEnsembleCardinal duService;
  duService.AddNotSorted(ListerAppreciationsDuService(AService));
  TypeEnsembleCardinal communes;
  for (uint32_t appreciation : ListerAppreciationsDeLaPeriode(APeriode))
    if (duService.Contains(appreciation)) communes.Add(appreciation);
  return communes.Items();
}

std::string TXiAppreciation::TexteAppreciation(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                               uint32_t AClasse, uint32_t APeriode,
                                               bool AAvecSousServices) {
  // A new set for each outer call; one kept between calls would hide services already visited by
  // an earlier text.
  TypeEnsembleCardinal vus;
  return TexteAppreciationSansRetour(AService, AEleve, ARang, AClasse, APeriode, AAvecSousServices,
                                     vus);
}

std::string TXiAppreciation::TexteAppreciationSansRetour(uint32_t AService, uint32_t AEleve,
                                                         uint32_t ARang, uint32_t AClasse,
                                                         uint32_t APeriode, bool AAvecSousServices,
                                                         TypeEnsembleCardinal& AVus) {
  std::string texte;
  const uint32_t appreciation = ChercherAppreciation(AEleve, AClasse, AService, APeriode, ARang);
  if (appreciation != 0) texte = std::string(ChaineSansBlancs(Donnees(appreciation).Intitule));
  if (!AAvecSousServices || !FServices.ArticleExiste(AService)) return texte;
  // The service is recorded before its sub-services are visited, so a chain such as 5 to 8 and
  // back to 5 finds 5 already in the set.
  if (!AVus.Add(AService)) return texte;
  // An ordinary service with its own text stops here; a co-taught one goes on and adds to it.
  if (!FServices.Donnees(AService).EstEnCoEnseignement && !texte.empty()) return texte;
  for (uint32_t sousService : FServices.ListerServicesDeSousMatiere(AService)) {
    // Needed besides the test above: a recursive call reads the service's own text before it looks
    // at the set, so a second visit would repeat that text.
    if (AVus.Contains(sousService)) continue;
    // The blank is added even when one side is empty: no own text and sub-services giving "A" and
    // "B" make " A B".
    texte += " " +
             TexteAppreciationSansRetour(sousService, AEleve, ARang, AClasse, APeriode, true, AVus);
  }
  return texte;
}

std::unique_ptr<TXiAppreciation> TXiAppreciation::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAppreciation>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiClasse>(ABase),
                                       TableDeBase<TXiService>(ABase),
                                       TableDeBase<TXiPeriodeNotation>(ABase));
}

}  // namespace calvane
