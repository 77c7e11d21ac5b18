/*
 * Maintains the links that join an alternation, a calendar period and a calendar, and keeps
 * related data in step with them. Creer fills a row and hands it to CreerSurModele, the single
 * point where this class inserts links. Operations that touch several links run inside
 * EnTransaction and reuse the single-link methods. Deleting a link also recomputes the weeks of
 * its alternation, and detaching a period from its last calendar deletes the period through its
 * own service.
 */
#include "services/structure/ImplServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/calendrier/ServiceAlternance.h"

namespace calvane {

namespace {

using TLiensPeriodes = TXiRelationAlternancePeriodeCalendrierCalendrier;

TLiensPeriodes& LiensPeriodes(TBaseXi& ABase) {
  return TableDeBase<TLiensPeriodes>(ABase);
}

}  // namespace

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSurModele(
    TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = LiensPeriodes(Base()).Creer(ARelation);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Creer(
    TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  // Fields not set here keep the values of a new row, whereas CreerSurModele called directly takes
  // every field from its caller.
  TypeRelationAlternancePeriodeCalendrierCalendrier lien = LiensPeriodes(Base()).NouvelArticle();
  lien.OrigineCreation = AOrigineCreation;
  lien.NumeroAlternance = ANumeroAlternance;
  lien.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
  lien.NumeroCalendrier = ANumeroCalendrier;
  CreerSurModele(lien, ANumeroCree);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrier(
    uint32_t ANumeroRelation, uint32_t ANumeroPeriodeCalendrier) {
  // The target period is checked before the link is touched, so an unknown period leaves the link
  // as it was.
  TableDeBase<TXiPeriodeCalendrier>(Base()).VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  ModifierChampService(
      *this, LiensPeriodes(Base()), ANumeroRelation,
      [&](TypeRelationAlternancePeriodeCalendrierCalendrier& ALien) {
        ALien.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
      },
      true);
}

TRef<IResultat>
TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrierTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroPeriodeCalendrier,
    TypeOptionOperationTableau AOption) {
  // The links are moved one at a time, each with its own check of the target period.
  return ModifierTableauService(
      ATableauRelations, AOption, LiensPeriodes(Base()),
      [&](uint32_t ALien) { ModifierPeriodeCalendrier(ALien, ANumeroPeriodeCalendrier); });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerAnnuellesCalendrier(
    uint32_t ANumeroCalendrier) {
  // Calendar number 0 is an expected case here: it is handled below, where it gets its own origin
  // for the empty alternation.
  TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ANumeroCalendrier, true);
  EnTransaction([&]() -> TRef<IResultat> {
    TLiensPeriodes& liens = LiensPeriodes(Base());
    const TXiAlternance& alternances = TableDeBase<TXiAlternance>(Base());
    const uint32_t annee = TableDeBase<TXiPeriodeCalendrier>(Base()).PeriodeAnneeComplete();
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    uint32_t cree = 0;
    // Each creation is preceded by a search for the same link, so calling the method again for a
    // calendar adds nothing that is already there.
    if (liens.RelationDe(vide, ANumeroCalendrier, annee) == 0)
      Creer(ANumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle, vide, annee,
            ANumeroCalendrier, cree);
    for (const TypeOrigineCreationAlternance origine :
         {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
      const uint32_t alternance = alternances.AlternancePredefinie(origine);
      // A predefined alternation that the base does not have is reported as 0 and skipped.
      if (alternance == 0) continue;
      const TypeDomaine semaines = liens.DomaineDAlternance(alternance);
      // Only an alternation with no weeks yet or with the full domain is linked to the whole-year
      // period. One whose links already restrict it to some weeks is left alone.
      if ((semaines.EstVide() || semaines == TypeDomaine::Plein()) &&
          liens.RelationDe(alternance, ANumeroCalendrier, annee) == 0)
        Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternance, annee, ANumeroCalendrier, cree);
    }
    return {};
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::DetacherPeriodeCalendrierDuCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TableDeBase<TXiPeriodeCalendrier>(Base()).VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ANumeroCalendrier, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TLiensPeriodes& liens = LiensPeriodes(Base());
    const std::vector<uint32_t> dansCalendrier =
        liens.RelationsDePeriodeEtCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier);
    // A period with no link in this calendar is left untouched, even if it belongs to a single
    // other calendar. This test must therefore come before the count of calendars.
    if (dansCalendrier.empty()) return {};
    const std::vector<uint32_t> calendriers = liens.CalendriersDePeriode(ANumeroPeriodeCalendrier);
    // A period left in no calendar goes itself.
    if (calendriers.size() == 1) {
      ServiceDe<IServicePeriodeCalendrier>(*this)->Supprimer(ANumeroPeriodeCalendrier);
      return {};
    }
    SupprimerTableau(dansCalendrier, OOT_ContinuerSiErreur);
    return {};
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::
    RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(uint32_t ANumeroPeriodeARemplacer,
                                                               uint32_t ANumeroCalendrier,
                                                               uint32_t ANumeroPeriodeRemplacante,
                                                               bool AGarderDansCalendrier) {
  EnTransaction([&]() -> TRef<IResultat> {
    TLiensPeriodes& liens = LiensPeriodes(Base());
    const uint32_t vide = TableDeBase<TXiAlternance>(Base()).AlternancePredefinie(OCA_Vide);
    // The links are moved as a batch that continues past errors, so one refused link does not
    // prevent the others from moving.
    ModifierPeriodeCalendrierTableau(
        liens.RelationsDePeriodeEtCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier),
        ANumeroPeriodeRemplacante, OOT_ContinuerSiErreur);
    uint32_t cree = 0;
    // The replaced period keeps its empty-alternation link when the replacing one already had
    // its own (the move refused it): made again, it would break the table's unique key and
    // refuse the whole replacement.
    if (AGarderDansCalendrier &&
        liens.RelationDe(vide, ANumeroCalendrier, ANumeroPeriodeARemplacer) == 0)
      Creer(OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeARemplacer, ANumeroCalendrier, cree);
    DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    // The replacing period may have received its empty-alternation link from the move or had one
    // before. It is created only if neither is the case.
    if (liens.RelationDe(vide, ANumeroCalendrier, ANumeroPeriodeRemplacante) == 0)
      Creer(OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeRemplacante, ANumeroCalendrier, cree);
    return {};
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Supprimer(uint32_t ANumeroRelation) {
  TLiensPeriodes& liens = LiensPeriodes(Base());
  VerifierArticleSupprimable(*this, liens, ANumeroRelation);
  // The alternation number is read now because the row can no longer be consulted once it is
  // deleted.
  const uint32_t alternance = liens.Donnees(ANumeroRelation).NumeroAlternance;
  EnTransaction([&]() -> TRef<IResultat> {
    // The deletion has to precede the domain calculation, otherwise the weeks of the removed link
    // would still be counted.
    liens.Supprimer(ANumeroRelation);
    // The empty alternation is given an empty domain whatever links it still has; the others get
    // the weeks computed from their remaining links.
    const bool vide =
        alternance == TableDeBase<TXiAlternance>(Base()).AlternancePredefinie(OCA_Vide);
    // The alternation runs on the weeks of the periods it still has.
    ServiceDe<IServiceAlternance>(*this)->ModifierDomaineAlternance(
        alternance, vide ? TypeDomaine() : liens.DomaineDAlternance(alternance));
    return {};
  });
}

TRef<IResultat> TServiceRelationAlternancePeriodeCalendrierCalendrier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, LiensPeriodes(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Copier(uint32_t ANumeroCalendrier,
                                                                   uint32_t ANumeroDepuisPeriode,
                                                                   uint32_t ANumeroVersPeriode) {
  TLiensPeriodes& liens = LiensPeriodes(Base());
  for (const uint32_t numero :
       liens.RelationsDePeriodeEtCalendrier(ANumeroDepuisPeriode, ANumeroCalendrier)) {
    TypeRelationAlternancePeriodeCalendrierCalendrier copie = liens.Donnees(numero);
    // An alternation already linked to the target period is skipped. If the source has
    // alternations 4 and 9 and the target has 4, only 9 is copied.
    if (liens.RelationDe(copie.NumeroAlternance, ANumeroCalendrier, ANumeroVersPeriode) != 0)
      continue;
    // The copy starts with the number of its source, which is cleared so that it is presented as a
    // new row.
    copie.Ident = 0;
    // Copies are marked as made by the user, even when the source link was predefined.
    copie.OrigineCreation = OCRAPCC_Utilisateur;
    copie.NumeroPeriodeCalendrier = ANumeroVersPeriode;
    uint32_t cree = 0;
    CreerSurModele(copie, cree);
  }
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Links, alternations, periods and calendars are each given under the key for their own table,
  // since the methods take numbers of all four kinds.
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceRelationAlternancePeriodeCalendrierCalendrier(), RuzBase(),
      {{"Lien", &LiensPeriodes(Base())},
       {"Alternance", &TableDeBase<TXiAlternance>(Base())},
       {"PeriodeCalendrier", &TableDeBase<TXiPeriodeCalendrier>(Base())},
       {"Calendrier", &TableDeBase<TXiCalendrier>(Base())}});
  // The model of a new link travels as a whole row, its Ident standing for its number.
  DeclarerArticleService(description, "CreerSurModele",
                         "ARelationAlternancePeriodeCalendrierCalendrier", RuzBase(),
                         &LiensPeriodes(Base()));
}

}  // namespace calvane
