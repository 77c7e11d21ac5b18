/*
 * Writes the cancellation rows and keeps what depends on them in step: the replacement requests,
 * the labels of the course's weeks and the marks put on its resources. A change of weeks drops the
 * requests of the removed weeks, writes or deletes the row, then marks the resources and cleans
 * the labels, all in one transaction. The batch forms run the one-row methods through SurTableau,
 * which opens a transaction around the whole list. A base may have no request table, label table
 * or label service, and the steps that need them are then skipped.
 */
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"

#include <cstring>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "services/interfaces/cours/ServiceRelationCoursEtiquette.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

TXiAnnulationCours& TServiceAnnulationCoursDirect::Annulations() const {
  return TableDeBase<TXiAnnulationCours>(Base());
}

void TServiceAnnulationCoursDirect::SupprimerDemandes(uint32_t AAnnulation,
                                                      const TypeDomaine* ASemaines) {
  auto* demandes = TableDeBaseSiPresente<TXiInfosDemandeRemplacement>(Base());
  if (!demandes) return;
  const std::vector<uint32_t> lignes =
      ASemaines ? demandes->DemandesDAnnulationSurDomaine(AAnnulation, *ASemaines)
                : demandes->DemandesDAnnulation(AAnnulation);
  if (lignes.empty()) return;
  ServiceListeCliente<IServiceInfosDemandeRemplacement>(Base())->SupprimerTableau(
      lignes, OOT_ContinuerSiErreur);
}

uint32_t TServiceAnnulationCoursDirect::EtiquetteUniqueSurDomaine(
    uint32_t ACours, const TypeDomaine& ASemaines) const {
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base());
  if (!relations || ASemaines.EstVide()) return 0;
  uint32_t etiquette = 0;
  // The search stops at the first week that breaks the rule. For weeks 3 and 4, label 7 on both
  // gives 7, while 7 then 9, or no relation in week 4, gives 0.
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ASemaines.Contient(semaine)) continue;
    const uint32_t relation =
        relations->RelationDeCoursEtSemaine(ACours, static_cast<uint32_t>(semaine));
    if (relation == 0) return 0;
    const uint32_t portee = relations->Donnees(relation).NumeroEtiquetteCours;
    if (etiquette != 0 && portee != etiquette) return 0;
    etiquette = portee;
  }
  return etiquette;
}

void TServiceAnnulationCoursDirect::SupprimerEtiquettesSiNonAnnule(uint32_t ACours,
                                                                   const TypeDomaine& ASemaines) {
  if (ASemaines.EstVide() || !ListeProxies().ProxyRecense(IServiceRelationCoursEtiquette::IID))
    return;
  TypeDomaineHebdomadaire semaines;
  // The two week types are distinct, so the stored weeks are copied across as raw memory. The
  // assertion stops the build if their storage ever differs in size, which would make the copy
  // fall short or overrun.
  static_assert(sizeof(semaines.FSemaines) == sizeof(ASemaines.FSemaines));
  std::memcpy(semaines.FSemaines.data(), ASemaines.FSemaines.data(), semaines.FSemaines.size());
  ListeProxies().GetProxyParInterface<IServiceRelationCoursEtiquette>()->SupprimerSiCoursNonAnnule(
      ACours, semaines);
}

void TServiceAnnulationCoursDirect::Creer(uint32_t ANumeroCours,
                                          TypeCauseAnnulationCours AGenreCauseAnnulation,
                                          uint32_t ANumeroCauseAnnulation,
                                          const TypeDomaine& ADomaineAnnulation,
                                          uint32_t& ANumeroCree) {
  if (!CoursExiste(ANumeroCours))
    throw EReferenceInvalide(std::string(TXiCours::ClasseStatique().Nom), "passage en argument",
                             ANumeroCours);
  // The cause number refers to an absence for cacAbsence, and a base without the absence table
  // refuses that cause altogether. For the other causes it must be 0: cacManuelle with number 5 is
  // refused.
  if (AGenreCauseAnnulation == cacAbsence) {
    auto* absences = TableDeBaseSiPresente<TXiAbsenceRessource>(Base());
    if (!absences || !absences->ArticleExiste(ANumeroCauseAnnulation))
      throw EReferenceInvalide(std::string(TXiAbsenceRessource::ClasseStatique().Nom),
                               "passage en argument", ANumeroCauseAnnulation);
  } else if (ANumeroCauseAnnulation != 0) {
    throw EArgumentInvalide("Création annulation cours avec cause invalide");
  }
  if (ADomaineAnnulation.EstVide())
    throw EArgumentInvalide("Création annulation cours domaine vide");
  ANumeroCree = Annulations().Creer(TypeAnnulationCours{
      0, ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation});
  MarquerRessourcesDeCours(ANumeroCours, ADomaineAnnulation, {gmrZavActualise});
}

void TServiceAnnulationCoursDirect::ModifierDomaine(uint32_t ANumeroAnnulationCours,
                                                    const TypeDomaine& ADomaineEnleve,
                                                    const TypeDomaine& ADomaineAjoute) {
  auto& annulations = Annulations();
  annulations.VerifierArticleExiste(ANumeroAnnulationCours, false);
  TypeAnnulationCours annulation = annulations.Donnees(ANumeroAnnulationCours);
  // Removal comes before addition, so a week present in both sets ends up cancelled: weeks 1 to 4,
  // minus 3 and 4, plus 4 and 5, give 1, 2, 4 and 5.
  const TypeDomaine nouveau = (annulation.DomaineAnnulation - ADomaineEnleve) + ADomaineAjoute;
  // When the weeks stay the same, for instance on removing weeks the row does not have, no
  // transaction is opened and requests and labels are left alone.
  if (nouveau == annulation.DomaineAnnulation) return;
  EnTransaction([&]() -> TRef<IResultat> {
    if (!ADomaineEnleve.EstVide()) SupprimerDemandes(ANumeroAnnulationCours, &ADomaineEnleve);
    // A row without weeks is not kept, in line with the refusal of an empty domain in Creer.
    if (nouveau.EstVide()) {
      annulations.Supprimer(ANumeroAnnulationCours);
    } else {
      // Weeks added to a cancellation whose weeks all bear one label bear it too.
      const uint32_t etiquette =
          ADomaineAjoute.EstVide()
              ? 0
              : EtiquetteUniqueSurDomaine(annulation.NumeroCours, annulation.DomaineAnnulation);
      // The label had to be looked up on the weeks as they were before this assignment, since the
      // added weeks may not bear it yet. The row is written before the label is propagated.
      annulation.DomaineAnnulation = nouveau;
      annulations.Modifier(ANumeroAnnulationCours, annulation);
      if (etiquette != 0 && ListeProxies().ProxyRecense(IServiceRelationCoursEtiquette::IID))
        ListeProxies()
            .GetProxyParInterface<IServiceRelationCoursEtiquette>()
            ->PropagerEtiquetteDuCoursSurDomaine(annulation.NumeroCours, etiquette, ADomaineAjoute);
    }
    // Removed and added weeks are both marked, since the cancellation changes in either set.
    MarquerRessourcesDeCours(annulation.NumeroCours, ADomaineEnleve + ADomaineAjoute,
                             {gmrZavActualise});
    // This comes after the row is written, because the labels may go only where the course is no
    // longer cancelled, and a row for another cause may still cancel the same weeks.
    SupprimerEtiquettesSiNonAnnule(annulation.NumeroCours, ADomaineEnleve);
    return {};
  });
}

void TServiceAnnulationCoursDirect::Supprimer(uint32_t ANumeroAnnulationCours) {
  auto& annulations = Annulations();
  annulations.VerifierArticleExiste(ANumeroAnnulationCours, false);
  // Copied before the deletion, because the marks and the labels below still need its course and
  // weeks.
  const TypeAnnulationCours annulation = annulations.Donnees(ANumeroAnnulationCours);
  EnTransaction([&]() -> TRef<IResultat> {
    SupprimerDemandes(ANumeroAnnulationCours, nullptr);
    annulations.Supprimer(ANumeroAnnulationCours);
    MarquerRessourcesDeCours(annulation.NumeroCours, annulation.DomaineAnnulation,
                             {gmrZavActualise});
    SupprimerEtiquettesSiNonAnnule(annulation.NumeroCours, annulation.DomaineAnnulation);
    return {};
  });
}

template <class F>
TRef<IResultat> TServiceAnnulationCoursDirect::SurTableau(const std::vector<uint32_t>& ATableau,
                                                          TypeOptionOperationTableau AOption,
                                                          F&& AOperation) {
  // The namespace is spelled out because the member Creer of this class hides the free template of
  // the same name.
  const TRef<TResultatOperationTableau> resultat = calvane::Creer<TResultatOperationTableau>();
  resultat->FixerTable(&Annulations());
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    for (uint32_t numero : ATableau) {
      try {
        AOperation(numero);
        resultat->AjouterSucces();
      } catch (const std::exception& erreur) {
        // Rethrown, the error reaches the outer catch, which rolls back the rows already done.
        // Under the other options the loop goes on and the rows that succeeded are committed
        // together at the end.
        if (AOption == OOT_AnnulerSiErreur) throw;
        resultat->AjouterExceptionArticle(erreur, numero, AOption);
      }
    }
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
  if (transaction) transaction->Commit();
  return resultat->ResultatFinal(AOption);
}

TRef<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(
    const std::vector<uint32_t>& ATableauAnnulations, const TypeDomaine& ADomaineEnleve,
    const TypeDomaine& ADomaineAjoute, TypeOptionOperationTableau AOption) {
  return SurTableau(ATableauAnnulations, AOption, [&](uint32_t ANumero) {
    // Only a removal is refused on a cacHistorique row, so a batch can still add weeks to one. A
    // number without a row passes this test and is left to the existence check in ModifierDomaine.
    if (!ADomaineEnleve.EstVide() && Annulations().ArticleExiste(ANumero) &&
        Annulations().Donnees(ANumero).GenreCauseAnnulation == cacHistorique)
      throw EOperationNonApplicable("cacHistorique normalement pas enlevable avec cette méthode");
    ModifierDomaine(ANumero, ADomaineEnleve, ADomaineAjoute);
  });
}

TRef<IResultat> TServiceAnnulationCoursDirect::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAnnulations, TypeOptionOperationTableau AOption) {
  return SurTableau(ATableauAnnulations, AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceAnnulationCoursDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAnnulationCoursDirect>(false, -1);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceAnnulationCoursDirect(), RuzBase(),
                          {{"Cours", &Cours()}, {"AnnulationCours", &Annulations()}});
}

}  // namespace calvane
