/*
 * Links an assessment to a service and to one or two grading periods, and keeps those links
 * consistent. The modifiers check the numbers they are given and then write the link, taking care
 * that the secondary period does not repeat the main one. The array form finds the link of each
 * service and calls the two period modifiers in a fixed order. There are two ways to remove a
 * link: Detruire drops it alone, while Supprimer also deletes the grades that came with it and has
 * the assessment's figures computed again.
 */
#include "services/notation/ImplServiceMrv_RelationDevoirService.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceDevoir.h"

namespace calvane {

TXiRelationDevoirService& TServiceRelationDevoirService::Liens() const {
  return TableDeBase<TXiRelationDevoirService>(Base());
}

void TServiceRelationDevoirService::AffecterDevoirAuService(uint32_t ANumeroDevoir,
                                                            uint32_t ANumeroService,
                                                            uint32_t ANumeroPeriodePrincipale,
                                                            uint32_t ANumeroPeriodeSecondaire,
                                                            uint32_t& ANumeroCree) {
  // All the numbers are checked before the record is built, so a bad one raises while the table is
  // still untouched.
  TableDeBase<TXiDevoir>(Base()).VerifierArticleExiste(ANumeroDevoir, false);
  TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, false);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  periodes.VerifierArticleExiste(ANumeroPeriodePrincipale, false);
  // The secondary period is checked with true where the others get false: it is the one field of
  // the link that this class itself sets to 0.
  periodes.VerifierArticleExiste(ANumeroPeriodeSecondaire, true);
  TypeRelationDevoirService lien = Liens().NouvelArticle();
  lien.NumeroDevoir = ANumeroDevoir;
  lien.NumeroService = ANumeroService;
  lien.NumeroPeriodeNotationPrincipale = ANumeroPeriodePrincipale;
  lien.NumeroPeriodeNotationSecondaire = ANumeroPeriodeSecondaire;
  ANumeroCree = Liens().Creer(lien);
}

void TServiceRelationDevoirService::Modifier(uint32_t ANumeroRelationDevoirService,
                                             TypeRelationDevoirService& ARelationDevoirService) {
  // Works on a copy, so the caller's record stays as it was whatever the helper does to the one it
  // receives.
  TypeRelationDevoirService lien = ARelationDevoirService;
  ModifierArticleService(*this, Liens(), ANumeroRelationDevoirService, lien, false);
}

void TServiceRelationDevoirService::ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, false);
  ModifierChampService(*this, Liens(), ANumeroRelationDevoirService,
                       [&](TypeRelationDevoirService& ALien) {
                         ALien.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
                         // A link must not hold the same period twice. With main 3 and secondary
                         // 5, setting the main period to 5 gives main 5 and secondary 0.
                         if (ALien.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation)
                           ALien.NumeroPeriodeNotationSecondaire = 0;
                       });
}

void TServiceRelationDevoirService::ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, true);
  // Read and written by hand, unlike the other field changes, so that the method can leave without
  // writing when there is nothing to do.
  TypeRelationDevoirService lien;
  Liens().LireArticle(ANumeroRelationDevoirService, lien);
  // Asking for the main period as secondary is ignored without an error and the old secondary
  // stays: main 5 and secondary 3, asked for 5, remain 5 and 3.
  if (lien.NumeroPeriodeNotationPrincipale == ANumeroPeriodeNotation) return;
  lien.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
  Liens().Modifier(ANumeroRelationDevoirService, lien);
}

void TServiceRelationDevoirService::ModifierService(uint32_t ANumeroRelationDevoirService,
                                                    uint32_t ANumeroService) {
  // The service is checked before the link is opened; the periods and the assessment of the link
  // do not change.
  TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, false);
  ModifierChampService(
      *this, Liens(), ANumeroRelationDevoirService,
      [&](TypeRelationDevoirService& ALien) { ALien.NumeroService = ANumeroService; });
}

TRef<IResultat> TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroDevoir,
    const std::vector<uint32_t>& ATableauPeriodesNotation1,
    const std::vector<uint32_t>& ATableauPeriodesNotation2, TypeOptionOperationTableau AOption) {
  // Shared by the calls of the lambda to walk the period arrays in step with the services. It
  // needs the lambda to run once for each service, in the order of the array.
  size_t position = 0;
  return ModifierTableauService(
      ATableauServices, AOption, TableDeBase<TXiService>(Base()),
      [&](uint32_t AService) {
        // Counted before the link is looked up, so a service without a link still uses up its
        // place. With services 10, 11 and 12 and no link for 11, service 12 still reads index 2.
        const size_t k = position++;
        const uint32_t lien = Liens().ChercherRelation(ANumeroDevoir, AService);
        // A service that is not linked to the assessment is passed over without an error, and its
        // periods are not read.
        if (lien == 0) return;
        // Arrays shorter than the services' cannot be read past their end.
        if (k >= ATableauPeriodesNotation1.size() || k >= ATableauPeriodesNotation2.size())
          throw EArgumentInvalide("Tableaux de périodes trop courts");
        // The main period must come first. From main 1 and secondary 2, asking for 2 and 1 gives 2
        // and 0, then 2 and 1. The other way round, secondary 1 would be ignored as equal to the
        // main period, and setting main 2 would then clear the secondary, leaving 2 and 0.
        ModifierPeriodePrincipale(lien, ATableauPeriodesNotation1[k]);
        ModifierPeriodeSecondaire(lien, ATableauPeriodesNotation2[k]);
      },
      false);
}

// Removes the link alone: the grades stay and no figure is computed again. Supprimer is the call
// that takes the grades along.
void TServiceRelationDevoirService::Detruire(uint32_t ANumeroRelationDevoirService) {
  Liens().VerifierArticleExiste(ANumeroRelationDevoirService, false);
  Liens().Supprimer(ANumeroRelationDevoirService);
}

void TServiceRelationDevoirService::Supprimer(uint32_t ANumeroRelationDevoirService) {
  // Grades, computed figures and link change in one transaction, so a failure on the way does not
  // leave a link without its grades.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeRelationDevoirService lien;
    Liens().LireArticle(ANumeroRelationDevoirService, lien);
    auto& services = TableDeBase<TXiService>(Base());
    auto& devoirs = TableDeBase<TXiDevoir>(Base());
    const uint32_t classe = services.GetClasse(lien.NumeroService);
    // Grades are looked for only if the service has a class and both ends of the link exist.
    // Otherwise this block is skipped and the link is still deleted.
    if (services.ArticleExiste(lien.NumeroService) && classe > 0 &&
        devoirs.ArticleExiste(lien.NumeroDevoir)) {
      // The cast is on a reference, so a base of another type raises instead of giving null;
      // missing pupil queries are caught on the next line.
      auto* eleves = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesEleve>();
      if (!eleves) throw Exception("Requêtes des élèves absentes");
      // A pupil's class is taken on the day of the assessment. One who was in class 4 that day and
      // is in class 7 now still loses the grade when the link to class 4 goes.
      const TDateTime date = devoirs.GetDateDevoir(lien.NumeroDevoir);
      auto& notes = TableDeBase<TXiNoteDEleve>(Base());
      // The grades are deleted with false for AAvecMAJDevoir, and the figures are computed once
      // after the loop instead of after each grade.
      const TRef<IServiceNoteDEleve> service = ServiceDe<IServiceNoteDEleve>(*this);
      for (const uint32_t note : notes.ListerNotesDuDevoir(lien.NumeroDevoir))
        if (eleves->ClasseDEleveALaDate(notes.Donnees(note).NumeroEleve, date) == classe)
          service->Supprimer(note, false);
      // Runs even if no grade matched, and before the link is deleted.
      ServiceDe<IServiceDevoir>(*this)->CalculerMoyenneEtEcartType(lien.NumeroDevoir);
    }
    Liens().Supprimer(ANumeroRelationDevoirService);
    return {};
  });
}

TRef<IResultat> TServiceRelationDevoirService::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsDevoirService,
    TypeOptionOperationTableau AOption) {
  // Uses Supprimer and not Detruire, so the grades go with each link here as well.
  return SupprimerTableauService(ATableauRelationsDevoirService, AOption, Liens(),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationDevoirService::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationDevoirService>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Tables are matched by the names used in NumerosArticlesServiceRelationDevoirService. The first
  // three are looked up with TableDeBaseSiPresente, so the declaration goes on if one is absent;
  // the table of links is required.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationDevoirService(), RuzBase(),
                          {{"Devoir", TableDeBaseSiPresente<TXiDevoir>(Base())},
                           {"Service", TableDeBaseSiPresente<TXiService>(Base())},
                           {"PeriodeNotation", TableDeBaseSiPresente<TXiPeriodeNotation>(Base())},
                           {"RelationDevoirService", &Liens()}});
  // The whole record is declared apart, since the list above deals with row numbers only.
  DeclarerArticleService(description, "Modifier", "ARelationDevoirService", RuzBase(), &Liens());
}

}  // namespace calvane
