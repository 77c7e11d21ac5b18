/*
 * Attaches labels to courses week by week, a label being the reason shown when a course does not
 * take place. Creer and Supprimer do the single writes and send the notification; the other
 * operations work out which weeks to touch, then rely on them. Changing a label removes the link
 * of that week before adding the new one, whereas propagation and council labelling leave weeks
 * that already have a label alone. Loops run over weeks 1 to 55, and the grouped changes are
 * wrapped in transactions.
 */
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"

#include <cstring>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The last week a link may carry, included in the loops below.
constexpr uint32_t kDerniereSemaine = 55;

// The causes that count as a cancellation when a label is created. SupprimerSiCoursNonAnnule
// starts from a copy and takes one out.
const TypeCausesAnnulationCours kToutesCauses{cacAbsence,         cacManuelle,
                                              cacPourFairePlace,  cacTemporaire,
                                              cacSubstitut,       cacSessionConseil,
                                              cacConseilDeClasse, cacJourFerie,
                                              cacHistorique,      cacCalvaneSuperposition};

TypeDomaine Semaine(uint32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(ASemaine));
  return domaine;
}

template <class R>
R& RequetesDe(TBaseXi& ABase) {
  // A base of another type gives a null pointer, and so ends in the same exception as a base that
  // has no such queries.
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  R* requetes = base ? base->Requetes<R>() : nullptr;
  if (!requetes) throw EOperationNonApplicable("Requêtes de la base non disponibles");
  return *requetes;
}

}  // namespace

TXiRelationCoursEtiquette& TServiceRelationCoursEtiquette::Relations() const {
  return TableDeBase<TXiRelationCoursEtiquette>(Base());
}

// Refuses without an exception: ANumeroCree stays 0 when the week is outside 1 to 55, or when a
// course of normal status takes place that week. Callers that need to know whether a link was made
// must test it. A course whose status is not normal is labelled without looking at its
// cancellations.
void TServiceRelationCoursEtiquette::Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                           uint32_t ASemaine, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (ASemaine < 1 || ASemaine > kDerniereSemaine) return;
  const TypeStatutCours statut = TableDeBase<TXiCours>(Base()).Donnees(ANumeroCours).StatutCours;
  // A course that takes place that week shows no reason.
  if (EstStatutNormal(statut) &&
      !RequetesDe<TRequetesVisuEtiquetteCours>(Base()).AucuneSemaineEffective(
          ANumeroCours, Semaine(ASemaine), kToutesCauses))
    return;
  TypeRelationCoursEtiquette relation = Relations().NouvelArticle();
  relation.NumeroCours = ANumeroCours;
  relation.NumeroEtiquetteCours = ANumeroEtiquette;
  relation.Semaine = ASemaine;
  ANumeroCree = Relations().Creer(relation);
  // Reached only once the row is stored, so the silent refusals above notify nothing.
  NotifierChgtZAV(0);
}

void TServiceRelationCoursEtiquette::PropagerEtiquetteDuCoursSurDomaine(
    uint32_t ANumeroCours, uint32_t ANumeroEtiquette, const TypeDomaine& ADomaineAjoute) {
  if (ADomaineAjoute.EstVide()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceRelationCoursEtiquette> service =
        ServiceDe<IServiceRelationCoursEtiquette>(*this);
    for (uint32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
      // A week that already has a label keeps it, even if that label is a different one.
      if (!ADomaineAjoute.Contient(static_cast<int32_t>(semaine)) ||
          Relations().RelationDeCoursEtSemaine(ANumeroCours, semaine) != 0)
        continue;
      uint32_t cree = 0;
      service->Creer(ANumeroCours, ANumeroEtiquette, semaine, cree);
    }
    return {};
  });
}

// Extends a label to added weeks only if every week of the old domain carries that same label.
// With old weeks 3 and 4 and new weeks 3, 4 and 5, week 5 receives label 21 if both old weeks have
// it; if week 4 has no label or has 22, nothing changes.
void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine, const TypeDomaine& ANouveauDomaine) {
  const TypeDomaine ajoute = ANouveauDomaine - AAncienDomaine;
  // Without an added week there is nothing to do, and without an old week there is no label to
  // copy.
  if (ajoute.EstVide() || AAncienDomaine.EstVide()) return;
  uint32_t etiquette = 0;
  for (uint32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
    if (!AAncienDomaine.Contient(static_cast<int32_t>(semaine))) continue;
    const uint32_t relation = Relations().RelationDeCoursEtSemaine(ANumeroCours, semaine);
    if (relation == 0) return;
    const uint32_t porte = Relations().Donnees(relation).NumeroEtiquetteCours;
    // 0 means that no label has been met yet, so the first week sets the reference and the later
    // ones must match it.
    if (etiquette != 0 && porte != etiquette) return;
    etiquette = porte;
  }
  if (etiquette != 0) PropagerEtiquetteDuCoursSurDomaine(ANumeroCours, etiquette, ajoute);
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(uint32_t ANumeroCours,
                                                             uint32_t ANumeroEtiquette,
                                                             uint32_t ASemaine) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiCours>(Base()).VerifierArticleExiste(ANumeroCours, false);
    auto& etiquettes = TableDeBase<TXiEtiquetteCours>(Base());
    // Course and label are both checked before the old link is deleted.
    etiquettes.VerifierArticleExiste(ANumeroEtiquette, false);
    // The old link goes first, so the week does not end up with two and the standard reason is
    // asked for once the link is gone.
    if (const uint32_t ancienne = Relations().RelationDeCoursEtSemaine(ANumeroCours, ASemaine))
      Supprimer(ancienne);
    // The reason shown anyway is not stored.
    const std::string montre =
        RequetesDe<TRequetesVisuEtiquetteCours>(Base()).LibelleEtiquetteStandard(
            ANumeroCours, Semaine(ASemaine), true);
    // This is a normal end, not a failure: the old link stays deleted and the standard reason
    // takes its place on display.
    if (etiquettes.RaisonDEtiquette(ANumeroEtiquette) == montre) return {};
    uint32_t cree = 0;
    Creer(ANumeroCours, ANumeroEtiquette, ASemaine, cree);
    return {};
  });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(
    const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroEtiquette, uint32_t ASemaine) {
  // The outer transaction spans the whole list, so the courses change together or not at all.
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t cours : ATableauCours)
      ChangerEtiquetteDuCours(cours, ANumeroEtiquette, ASemaine);
    return {};
  });
}

TRef<IResultat> TServiceRelationCoursEtiquette::ChangerEtiquetteDesCoursEtDomaines(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ANumeroEtiquette,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  // The list of failures is emptied before the input is read, so the two arguments must not be the
  // same object.
  ACoursEtDomainesEnEchec.clear();
  const auto boucle = [&]() -> TRef<IResultat> {
    const TRef<TResultatOperationTableau> resultat =
        calvane::Creer<TResultatBaseModificationTableauPartielle>();
    resultat->FixerTable(&Relations());
    // A failed week has no link to name (its course comes back in ACoursEtDomainesEnEchec): it
    // is counted under no row, so that the result can still be written to a remote caller.
    resultat->FixerToleranceArticlesAbsents(true);
    for (const TypeCardinalDomaine& paire : ACoursEtDomaines) {
      TypeDomaine enEchec;
      for (uint32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
        if (!paire.Domaine.Contient(static_cast<int32_t>(semaine))) continue;
        try {
          ChangerEtiquetteDuCours(paire.Numero, ANumeroEtiquette, semaine);
        } catch (const std::exception& e) {
          // When an error cancels everything, the pair is reported with all its weeks, before the
          // exception goes to the result. The entry added after the loop holds only the weeks that
          // failed.
          if (AOption == OOT_AnnulerSiErreur) ACoursEtDomainesEnEchec.push_back(paire);
          resultat->AjouterExceptionArticle(e, 0, AOption);
          enEchec.AjouterSemaine(static_cast<int32_t>(semaine));
        }
      }
      // Success is counted per course, not per week. When errors do not cancel, a course 8 asked
      // for weeks 3, 4 and 5 that fails on 4 comes back as course 8 with week 4 and counts as no
      // success, though 3 and 5 were handled.
      if (enEchec.EstVide())
        resultat->AjouterSucces();
      else
        ACoursEtDomainesEnEchec.push_back({paire.Numero, enEchec});
    }
    return resultat->ResultatFinal(AOption);
  };
  return EnTransactionSiAnnulation(*this, AOption, boucle);
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesSemainesSurCours(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>& ANumerosSemaines,
    const std::vector<uint32_t>& ATableauEtiquettes) {
  // Labels and weeks are paired by position, so lists of different lengths raise an exception,
  // even for a course that does not exist. An unknown course or empty lists then end the call
  // quietly.
  if (ANumerosSemaines.size() != ATableauEtiquettes.size())
    calvane::Creer<TResultatBaseModificationImpossible>()->CreerException()->Lever();
  if (!TableDeBase<TXiCours>(Base()).ArticleExiste(ANumeroCours) || ANumerosSemaines.empty())
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    // Weeks outside the domain are skipped along with their label. With a domain of weeks 3 and 4,
    // weeks 3 and 9 and labels 21 and 22, only week 3 changes and gets 21.
    for (size_t i = 0; i < ANumerosSemaines.size(); ++i)
      if (ADomaine.Contient(static_cast<int32_t>(ANumerosSemaines[i])))
        ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[i], ANumerosSemaines[i]);
    return {};
  });
}

// Removes labels from the weeks of ADomaine in which a normal course is held. Take a course on
// weeks 3, 4 and 5, cancelled by an absence in week 4 and by a bank holiday alone in week 5: if
// ADomaine covers the three, the labels of 3 and 5 go and that of 4 stays.
void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(
    uint32_t ANumeroCours, const TypeDomaineHebdomadaire& ADomaine) {
  const TypeCours cours = TableDeBase<TXiCours>(Base()).Donnees(ANumeroCours);
  if (!EstStatutNormal(cours.StatutCours)) return;
  TypeDomaine domaine;
  // The two domain types differ but their weeks are copied as raw bytes, so a change of size in
  // one of them must stop the build.
  static_assert(sizeof(domaine.FSemaines) == sizeof(ADomaine.FSemaines));
  std::memcpy(domaine.FSemaines.data(), ADomaine.FSemaines.data(), domaine.FSemaines.size());
  TypeCausesAnnulationCours causes = kToutesCauses;
  causes.Exclure(cacJourFerie);
  // A bank holiday alone does not keep a label.
  const TypeDomaine tenus =
      (cours.DomaineCours - RequetesDe<TRequetesSubstituts>(Base()).DomaineAnnuleCours(
                                ANumeroCours, cours.DomaineCours, causes)) *
      domaine;
  std::vector<uint32_t> relations;
  for (uint32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine)
    if (tenus.Contient(static_cast<int32_t>(semaine)))
      if (const uint32_t relation = Relations().RelationDeCoursEtSemaine(ANumeroCours, semaine))
        relations.push_back(relation);
  // The links are collected first and deleted together, with the option that cancels the whole
  // deletion on an error.
  if (!relations.empty()) SupprimerTableau(relations, OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::Supprimer(uint32_t ANumeroRelationCoursEtiquette) {
  Relations().VerifierArticleExiste(ANumeroRelationCoursEtiquette, false);
  Relations().Supprimer(ANumeroRelationCoursEtiquette);
  NotifierChgtZAV(0);
}

TRef<IResultat> TServiceRelationCoursEtiquette::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsCoursEtiquette,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsCoursEtiquette, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

// Weeks that already have a label are left as they are. Since Creer refuses a week in which a
// normal course still takes place, the cancellation must be recorded before this is called, or no
// label is made.
void TServiceRelationCoursEtiquette::EtiqueterCoursPourConseilSiPasDeja(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t conseil =
        TableDeBase<TXiEtiquetteCours>(Base()).GetNumeroStd(OCEC_Pre_AnnuleParConseil);
    for (uint32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
      if (!ADomaine.Contient(static_cast<int32_t>(semaine)) ||
          Relations().RelationDeCoursEtSemaine(ANumeroCours, semaine) != 0)
        continue;
      uint32_t cree = 0;
      Creer(ANumeroCours, conseil, semaine, cree);
    }
    return {};
  });
}

void TServiceRelationCoursEtiquette::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationCoursEtiquette>(false, 10);
  // The links are reached through Relations, which requires their table; courses and labels are
  // looked up as optional.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceRelationCoursEtiquette(), RuzBase(),
                          {{"Cours", TableDeBaseSiPresente<TXiCours>(Base())},
                           {"EtiquetteCours", TableDeBaseSiPresente<TXiEtiquetteCours>(Base())},
                           {"RelationCoursEtiquette", &Relations()}});
}

}  // namespace calvane
