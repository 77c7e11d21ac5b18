/*
 * Creates, edits and deletes the postponements of detentions. The setters share one pattern: they
 * hand ModifierChampService the table, the row number and a lambda that changes the fields
 * concerned. The batch operations call the single ones for each row, so a rule added to a single
 * operation also holds for its batch. Deletion is the one operation that reaches into another
 * table, through that table's service.
 */
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

namespace calvane {

TXiReportPunition& TServiceReportPunition::Reports() const {
  return TableDeBase<TXiReportPunition>(Base());
}

// Stores the caller's record as a whole, whereas Creer below sets the date alone and leaves the
// other fields as NouvelArticle made them.
void TServiceReportPunition::CreerSurModele(TypeReportPunition& AReportPunition,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = Reports().Creer(AReportPunition);
}

void TServiceReportPunition::Creer(TDateTime ADateReport, uint32_t& ANumeroCree) {
  TypeReportPunition report = Reports().NouvelArticle();
  report.DateReport = ADateReport;
  ANumeroCree = Reports().Creer(report);
}

void TServiceReportPunition::ModifierDateReport(uint32_t ANumeroReportPunition,
                                                TDateTime ADateReport) {
  ModifierChampService(*this, Reports(), ANumeroReportPunition,
                       [&](TypeReportPunition& AReport) { AReport.DateReport = ADateReport; });
}

void TServiceReportPunition::ModifierPlace(uint32_t ANumeroReportPunition, uint32_t APlaceReport) {
  // The place is a plain value and not the number of a row, so
  // NumerosArticlesServiceReportPunition has no entry for it.
  ModifierChampService(*this, Reports(), ANumeroReportPunition,
                       [&](TypeReportPunition& AReport) { AReport.PlaceReport = APlaceReport; });
}

void TServiceReportPunition::ModifierLieu(uint32_t ANumeroReportPunition, uint32_t ANumeroLieu) {
  ModifierChampService(*this, Reports(), ANumeroReportPunition, [&](TypeReportPunition& AReport) {
    // This number belongs to the table of TXiLieuDossier, which DeclarerProxies declares under the
    // key LieuDossier.
    AReport.NumeroLieuDossier = ANumeroLieu;
  });
}

void TServiceReportPunition::ModifierSurveillants(uint32_t ANumeroReportPunition,
                                                  uint32_t ANumeroPersonnelSurveillant,
                                                  uint32_t ANumeroProfesseurSurveillant) {
  // Both supervisors are written in the same change. A call therefore replaces the pair: to change
  // one and keep the other, the caller must pass the other's current number too.
  ModifierChampService(*this, Reports(), ANumeroReportPunition, [&](TypeReportPunition& AReport) {
    AReport.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
    AReport.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
  });
}

TRef<IResultat> TServiceReportPunition::ModifierSurveillantsTableau(
    const std::vector<uint32_t>& ATableauReportsPunition, uint32_t ANumeroPersonnelSurveillant,
    uint32_t ANumeroProfesseurSurveillant, TypeOptionOperationTableau AOption) {
  // The same pair of supervisors is given to each row of the array; AOption decides what a failing
  // row does to the rest.
  return ModifierTableauService(ATableauReportsPunition, AOption, Reports(), [&](uint32_t AReport) {
    ModifierSurveillants(AReport, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant);
  });
}

void TServiceReportPunition::ModifierEtat(uint32_t ANumeroReportPunition, Type3Etats AEtat) {
  ModifierChampService(*this, Reports(), ANumeroReportPunition,
                       [&](TypeReportPunition& AReport) { AReport.Etat = AEtat; });
}

void TServiceReportPunition::Supprimer(uint32_t ANumeroReportPunition) {
  // The lambda holds the work that goes with the deletion. It clears the reference by setting it
  // to 0 through the programmations' own service, not by writing to their table, so that service's
  // rules apply. With no programmation on this row the loop does nothing.
  SupprimerArticleService(*this, Reports(), ANumeroReportPunition, [&] {
    // No programmation keeps pointing to the row.
    for (const uint32_t programmation :
         TableDeBase<TXiProgrammationPunition>(Base()).NumerosDeReportPunition(
             ANumeroReportPunition))
      ServiceDe<IServiceProgrammationPunition>(*this)->ModifierReportPunition(programmation, 0);
  });
}

TRef<IResultat> TServiceReportPunition::SupprimerTableau(
    const std::vector<uint32_t>& ATableauReportsPunition, TypeOptionOperationTableau AOption) {
  // Going through Supprimer matters here: deleting the rows directly would leave programmations
  // pointing to them.
  return SupprimerTableauService(ATableauReportsPunition, AOption, Reports(),
                                 [&](uint32_t AReport) { Supprimer(AReport); });
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceReportPunition() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The names are text that the compiler does not compare with the interface:
  // renaming a method or a parameter there means changing it here as well. A parameter ending in
  // .Elements stands for the numbers inside an array.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ReportPunition"},
      {"Creer", "ANumeroCree", "ReportPunition"},
      {"ModifierDateReport", "ANumeroReportPunition", "ReportPunition"},
      {"ModifierPlace", "ANumeroReportPunition", "ReportPunition"},
      {"ModifierLieu", "ANumeroReportPunition", "ReportPunition"},
      {"ModifierLieu", "ANumeroLieu", "LieuDossier"},
      {"ModifierSurveillants", "ANumeroReportPunition", "ReportPunition"},
      {"ModifierSurveillants", "ANumeroPersonnelSurveillant", "Personnel"},
      {"ModifierSurveillants", "ANumeroProfesseurSurveillant", "Professeur"},
      {"ModifierSurveillantsTableau", "ATableauReportsPunition.Elements", "ReportPunition"},
      {"ModifierSurveillantsTableau", "ANumeroPersonnelSurveillant", "Personnel"},
      {"ModifierSurveillantsTableau", "ANumeroProfesseurSurveillant", "Professeur"},
      {"ModifierEtat", "ANumeroReportPunition", "ReportPunition"},
      {"Supprimer", "ANumeroReportPunition", "ReportPunition"},
      {"SupprimerTableau", "ATableauReportsPunition.Elements", "ReportPunition"},
  };
  return numeros;
}

void TServiceReportPunition::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceReportPunition>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys of this map are the third names of the list above. The table of postponements must
  // exist; the other three are looked up with the variant that can return null.
  DeclarerNumerosArticles(description, NumerosArticlesServiceReportPunition(), RuzBase(),
                          {{"ReportPunition", &Reports()},
                           {"LieuDossier", TableDeBaseSiPresente<TXiLieuDossier>(Base())},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())}});
  // This parameter is a whole record and not a number, so it is declared apart from the list.
  DeclarerArticleService(description, "CreerSurModele", "AReportPunition", RuzBase(), &Reports());
}

}  // namespace calvane
