/*
 * Checks that a label put on a course for a given week still has a reason to be there. A label on
 * a substitution course needs a week in that course's domain or an exceptional course; a label on
 * a normal or historical course needs a week in which the course is cancelled. Labels whose course
 * or label reference is broken are handled by the reference correctors, and the week check can
 * also be run alone.
 */
#include "storage/verificateurs/VerificateurMrv_RelationCoursEtiquette.h"

#include <memory>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// Every cause for which a course is not given.
const TypeCausesAnnulationCours kToutesCauses = {cacAbsence,         cacManuelle,
                                                 cacPourFairePlace,  cacTemporaire,
                                                 cacSubstitut,       cacSessionConseil,
                                                 cacConseilDeClasse, cacJourFerie,
                                                 cacHistorique,      cacCalvaneSuperposition};

// Supplies the test only; the correction is inherited from the base class.
class TVerificateurSemaineDeRelationCoursEtiquette final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurSemaineDeRelationCoursEtiquette"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationCoursEtiquette& etiquette =
        TableDeBase<TXiRelationCoursEtiquette>(FBaseXi).Donnees(ANumeroArticle);
    auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
    // A missing course is left to the reference corrector on NumeroCours, so the same fault is not
    // reported twice.
    if (!tableCours.ArticleExiste(etiquette.NumeroCours)) return;
    const TypeCours& cours = tableCours.Donnees(etiquette.NumeroCours);
    const auto semaine = static_cast<int32_t>(etiquette.Semaine);
    // May be null, and both branches allow for it: no course then counts as exceptional, and no
    // week counts as cancelled.
    auto* substituts = FBaseXi.Requetes<TRequetesSubstituts>();
    std::string texte;
    if (cours.StatutCours == EnseignementRemplacement || cours.StatutCours == EnseignementAnnule ||
        cours.StatutCours == EnseignementPermanence) {
      // An error needs both failures. With a domain of weeks 10 to 12, a label on week 11 passes;
      // one on week 20 passes only if the course is exceptional. The bound is tested first, so
      // Contient is never asked about a week above 55.
      const bool dansDomaine = etiquette.Semaine <= 55 && cours.DomaineCours.Contient(semaine);
      if (!dansDomaine && !(substituts && substituts->EstCoursExceptionnel(etiquette.NumeroCours)))
        texte =
            "Etiquette sur cours de substitution: soit hors domaine soit sur cours non "
            "exceptionnel, RelationCoursEtiquette = numéro " +
            std::to_string(ANumeroArticle);
    } else if (cours.StatutCours == EnseignementNormal ||
               cours.StatutCours == EnseignementHistorique) {
      // Cancellations are sought over weeks 1 to 52, whatever their cause.
      TypeDomaine annee;
      annee.AjouterIntervalle(1, 52);
      const TypeDomaine annulees =
          substituts ? substituts->DomaineAnnuleCours(etiquette.NumeroCours, annee, kToutesCauses)
                     : TypeDomaine();
      // A label on week 8 passes if the course is cancelled that week for at least one cause. Week
      // 53 is reported without consulting the domain.
      if (!(etiquette.Semaine <= 52 && annulees.Contient(semaine)))
        texte = "Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro " +
                std::to_string(ANumeroArticle);
    }
    // An empty text means no fault, which is also the result for a course whose status is in
    // neither group.
    if (!texte.empty()) AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }
};

}  // namespace

TVerificateurRelationCoursEtiquette_Base::TVerificateurRelationCoursEtiquette_Base(
    TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiRelationCoursEtiquette>(ABase)) {}

void TVerificateurRelationCoursEtiquette_Base::AjouterVerificateurs() {
  // A link needs both its ends, so a broken reference removes the record instead of setting the
  // field to 0.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroCours"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroEtiquetteCours"));
}

void TVerificateurRelationCoursEtiquette::AjouterVerificateurs() {
  TVerificateurRelationCoursEtiquette_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurSemaineDeRelationCoursEtiquette>(FBaseXi));
}

// Applies the week check without the reference correctors declared above; a label whose course is
// missing is therefore passed over here.
void TVerificateurRelationCoursEtiquette::VerifierSemaineDeRelationCoursEtiquette(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationCoursEtiquette>(
      ABase, std::make_unique<TVerificateurSemaineDeRelationCoursEtiquette>(ABase), AErreurMere);
}

}  // namespace calvane
