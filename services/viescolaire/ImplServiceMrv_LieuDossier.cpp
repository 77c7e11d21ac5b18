/*
 * Manages the places that files, punishment sessions, postponed punishments and internship
 * follow-ups can refer to. Creation and modification act on the table of places alone. Deletion is
 * the step that reaches the other tables: it sets each reference to 0 through the service of the
 * record concerned, then removes the place, all in one transaction.
 */
#include "services/viescolaire/ImplServiceMrv_LieuDossier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceReportPunition.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

namespace calvane {

namespace {

// Takes the service and not its base, so that each method can pass itself; the table is looked up
// again at each call.
TXiLieuDossier& Lieux(const TServiceBase& AService) {
  return TableDeBase<TXiLieuDossier>(AService.Base());
}

}  // namespace

void TServiceLieuDossier::CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Lieux(*this).Creer(ALieuDossier);
}

void TServiceLieuDossier::Creer(TypeGenreLieuDossier AGenreLieu, const std::string& ANom,
                                uint32_t& ANumeroCree) {
  // Starts from the record supplied by the table, so the fields not set here keep its initial
  // values.
  TypeLieuDossier lieu = Lieux(*this).NouvelArticle();
  lieu.GenreLieu = AGenreLieu;
  lieu.Nom = ANom;
  ANumeroCree = Lieux(*this).Creer(lieu);
}

void TServiceLieuDossier::ModifierSurModele(uint32_t ANumeroLieuDossier,
                                            TypeLieuDossier& ALieuDossier) {
  // Replaces the record as a whole: the caller must fill in the fields it wants to keep, whereas
  // ModifierNom touches the name alone.
  ModifierArticleService(*this, Lieux(*this), ANumeroLieuDossier, ALieuDossier, false);
}

void TServiceLieuDossier::ModifierNom(uint32_t ANumeroLieuDossier, const std::string& ANom) {
  ModifierChampService(*this, Lieux(*this), ANumeroLieuDossier,
                       [&](TypeLieuDossier& ALieu) { ALieu.Nom = ANom; });
}

void TServiceLieuDossier::Supprimer(uint32_t ANumeroLieuDossier) {
  // The existence check precedes the transaction, so an unknown place does not start the search
  // for references.
  Lieux(*this).VerifierArticleExiste(ANumeroLieuDossier, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TBaseXi& base = Base();
    // The table of files is required here, while the three tables below are optional and skipped
    // when the base lacks them. If files 5 and 9 name place 2, each gets place 0 through its
    // service. A new kind of record that refers to a place needs a similar loop in this
    // transaction.
    for (const uint32_t dossier : TableDeBase<TXiDossier>(base).DossiersDeLieu(ANumeroLieuDossier))
      ServiceDe<IServiceDossier>(*this)->ModifierLieu(dossier, 0);
    if (auto* seances = TableDeBaseSiPresente<TXiProgrammationPunition>(base))
      for (const uint32_t seance : seances->NumerosDeLieuDossier(ANumeroLieuDossier))
        ServiceDe<IServiceProgrammationPunition>(*this)->ModifierLieu(seance, 0);
    if (auto* reports = TableDeBaseSiPresente<TXiReportPunition>(base))
      for (const uint32_t report : reports->NumerosDeLieuDossier(ANumeroLieuDossier))
        ServiceDe<IServiceReportPunition>(*this)->ModifierLieu(report, 0);
    if (auto* suivis = TableDeBaseSiPresente<TXiSuiviStage>(base))
      for (const uint32_t suivi : suivis->SuivisDeLieuDossier(ANumeroLieuDossier))
        ServiceDe<IServiceSuiviStage>(*this)->ModifierLieuDossier(suivi, 0);
    // Comes after the loops, so that no reference they found is left pointing to a place that is
    // gone.
    Lieux(*this).Supprimer(ANumeroLieuDossier);
    return {};
  });
}

TRef<IResultat> TServiceLieuDossier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauLieuxDossier, TypeOptionOperationTableau AOption) {
  // Depending on the option, the array gets a transaction of its own, around the one opened by
  // each Supprimer.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    return SupprimerTableauService(ATableauLieuxDossier, AOption, Lieux(*this),
                                   [&](uint32_t ALieu) { Supprimer(ALieu); });
  });
}

void TServiceLieuDossier::DeclarerProxies() {
  // The names must match those of the interface's methods and parameters, since they are given as
  // plain text that the compiler cannot check.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "LieuDossier"},
      {"Creer", "ANumeroCree", "LieuDossier"},
      {"ModifierSurModele", "ANumeroLieuDossier", "LieuDossier"},
      {"ModifierNom", "ANumeroLieuDossier", "LieuDossier"},
      {"Supprimer", "ANumeroLieuDossier", "LieuDossier"},
      {"SupprimerTableau", "ATableauLieuxDossier.Elements", "LieuDossier"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceLieuDossier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"LieuDossier", &Lieux(*this)}});
  // The two methods that receive a whole record have that parameter declared against the same
  // table as the numbers.
  DeclarerArticleService(description, "CreerSurModele", "ALieuDossier", RuzBase(), &Lieux(*this));
  DeclarerArticleService(description, "ModifierSurModele", "ALieuDossier", RuzBase(),
                         &Lieux(*this));
}

}  // namespace calvane
