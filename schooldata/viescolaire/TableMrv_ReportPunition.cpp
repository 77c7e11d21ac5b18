/*
 * Stores the postponed sessions of punishments and finds them by place, by supervisor or by date.
 * The three lookups by number share NumerosSelon, which pairs an index with the field that it
 * sorts on. The index on date and place is handed out through IndexDate for callers that walk a
 * period themselves. PlaceDeReport turns the stored slot, which counts from one, into one that
 * counts from zero.
 */
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"

namespace calvane {

TXiReportPunition::TXiReportPunition(TXiLieuDossier& ALieux, TXiProfesseur& AProfesseurs,
                                     TXiPersonnel& APersonnels)
    : FLieux(ALieux), FProfesseurs(AProfesseurs), FPersonnels(APersonnels) {
  FIndexDate = CreerIndex(false, {"DateReport", "PlaceReport"});
  FIndexLieu = CreerIndex(false, {"NumeroLieuDossier"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnelSurveillant"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseurSurveillant"});
}

void TXiReportPunition::DeclarerReferencements() {
  // These flags run opposite to those of ReferencesArticle in the header: true here stands beside
  // false there, so a change to one list concerns the other.
  DeclarerReferencement("NumeroLieuDossier", &FLieux, true);
  DeclarerReferencement("NumeroPersonnelSurveillant", &FPersonnels, true);
  DeclarerReferencement("NumeroProfesseurSurveillant", &FProfesseurs, true);
}

// AChamp must be the first column of AIndex, since that single column is compared. A mismatched
// pair would compile and search for 0, the value that the indexed field keeps in the blank key.
std::vector<uint32_t> TXiReportPunition::NumerosSelon(TIndex* AIndex,
                                                      uint32_t TypeReportPunition::*AChamp,
                                                      uint32_t AValeur) {
  TypeReportPunition cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiReportPunition::NumerosDeLieuDossier(uint32_t ALieu) {
  return NumerosSelon(FIndexLieu, &TypeReportPunition::NumeroLieuDossier, ALieu);
}

std::vector<uint32_t> TXiReportPunition::NumerosDePersonnelSurveillant(uint32_t APersonnel) {
  return NumerosSelon(FIndexPersonnel, &TypeReportPunition::NumeroPersonnelSurveillant, APersonnel);
}

std::vector<uint32_t> TXiReportPunition::NumerosDeProfesseurSurveillant(uint32_t AProfesseur) {
  return NumerosSelon(FIndexProfesseur, &TypeReportPunition::NumeroProfesseurSurveillant,
                      AProfesseur);
}

int32_t TXiReportPunition::PlaceDeReport(uint32_t AReport) const {
  // Existence is tested first, so that Donnees is not asked for a row that is not there.
  if (!ArticleExiste(AReport) || Donnees(AReport).PlaceReport == 0) return -1;
  // A stored 1 gives slot 0 and a stored 8 gives slot 7; 0 has already gone out as -1. The cast
  // comes before the subtraction to keep the sum signed.
  return static_cast<int32_t>(Donnees(AReport).PlaceReport) - 1;
}

std::unique_ptr<TXiReportPunition> TXiReportPunition::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiReportPunition>(TableDeBase<TXiLieuDossier>(ABase),
                                         TableDeBase<TXiProfesseur>(ABase),
                                         TableDeBase<TXiPersonnel>(ABase));
}

}  // namespace calvane
