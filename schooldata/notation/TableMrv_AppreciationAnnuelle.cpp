/*
 * Keeps the yearly appraisal rows and finds them through six indexes, each search filling a blank
 * key and stating how many leading index fields count. Single-row searches return a row number or
 * 0, list searches return the numbers in index order. The service is part of the unique key, so
 * one pupil, level and meta-subject can own several rows, and the two single-row searches differ
 * in how they treat that.
 */
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAppreciationAnnuelle::TXiAppreciationAnnuelle(TXiEleve& AEleves, TXiMetaMatiere& AMetaMatieres,
                                                 TXiNiveau& ANiveaux, TXiService& AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
  FIndexCle =
      CreerIndex(true, {"NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere", "NumeroService"});
  // The same three fields as the start of the key, but not unique, since rows that differ only by
  // service share them.
  FIndexEleveNiveauMetaMatiere =
      CreerIndex(false, {"NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere"});
  FIndexService = CreerIndex(false, {"NumeroService"});
  // Serves two searches: by pupil alone with one field, and by pupil and service with two.
  FIndexEleveServiceMetaMatiere =
      CreerIndex(false, {"NumeroEleve", "NumeroService", "NumeroMetaMatiere"});
  FIndexMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
}

void TXiAppreciationAnnuelle::DeclarerReferencements() {
  // The last argument is false for pupil and level and true for meta-subject and service, the same
  // split as in the header's ReferencesArticle, where the latter two carry an explicit false.
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, true);
  DeclarerReferencement("NumeroService", &FServices, true);
}

uint32_t TXiAppreciationAnnuelle::ChercherAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau,
                                                               uint32_t AMetaMatiere,
                                                               uint32_t AService) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.NumeroService = AService;
  return FIndexCle->ChercherNumero(cle);
}

uint32_t TXiAppreciationAnnuelle::ChercherParEleveMetaMatiereEtNiveau(uint32_t AEleve,
                                                                      uint32_t AMetaMatiere,
                                                                      uint32_t ANiveau) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroMetaMatiere = AMetaMatiere;
  // The service is left out of the match, so a triple with rows for services 0 and 12 gives two
  // numbers here, and the first in index order is returned. Use the full-key search when the
  // service matters.
  const std::vector<uint32_t> lignes = FIndexEleveNiveauMetaMatiere->NumerosPourCle(cle, 3);
  return lignes.empty() ? 0 : lignes.front();
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParEleve(uint32_t AEleve) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroEleve = AEleve;
  // Rows come ordered by service, then meta-subject; the level plays no part in this order.
  return FIndexEleveServiceMetaMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParMetaMatiere(uint32_t AMetaMatiere) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParNiveau(uint32_t ANiveau) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroNiveau = ANiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParEleveEtService(uint32_t AEleve,
                                                                       uint32_t AService) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroService = AService;
  // Service 0 is matched like any other value and gives the pupil's rows that have no service.
  return FIndexEleveServiceMetaMatiere->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParService(uint32_t AService) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroService = AService;
  return FIndexService->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiAppreciationAnnuelle> TXiAppreciationAnnuelle::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAppreciationAnnuelle>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMetaMatiere>(ABase),
      TableDeBase<TXiNiveau>(ABase), TableDeBase<TXiService>(ABase));
}

}  // namespace calvane
