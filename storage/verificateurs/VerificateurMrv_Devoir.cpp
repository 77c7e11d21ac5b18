/*
 * Checks and repairs assessments (devoirs) in two ways: that each has its links to the services
 * expected to carry it, and that the service it names exists. Each article check pairs a Tester,
 * which reports a fault or leaves the error null, with a Corriger, which repairs through the
 * database services and reports the outcome in the same error reference. The link check carries
 * its findings from Tester to Corriger in a member, so the two must run in that order on the same
 * object and article. The table verifier registers only the link check; both checks can also be
 * run singly through the static entry points.
 */
#include "storage/verificateurs/VerificateurMrv_Devoir.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceRelationDevoirService.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// An assessment is linked to its service, or, for a group service, to each
// service below it.
class TVerificateurRelationsDevoirServiceDeDevoir final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurRelationsDevoirServiceDeDevoir"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The object may test several assessments in turn; without this, services missing for an
    // earlier one would be linked to the current one.
    FListeServicesSansRelationsDevoirService.clear();
    auto& devoirs = TableDeBase<TXiDevoir>(FBaseXi);
    if (!devoirs.ArticleExiste(ANumeroArticle)) return;
    auto& services = TableDeBase<TXiService>(FBaseXi);
    const uint32_t service = devoirs.Donnees(ANumeroArticle).NumeroService;
    std::vector<uint32_t> attendus{service};
    // The children replace the group service rather than join it, so no link to the group service
    // itself is demanded. If service 12 has children 31 and 30, the expected list is 30, 31; with
    // only 30 linked, 31 is kept and the error counts 1.
    if (services.EstUnServiceDeGroupe(service)) attendus = services.ListerEnfants(service);
    std::sort(attendus.begin(), attendus.end());
    auto& liens = TableDeBase<TXiRelationDevoirService>(FBaseXi);
    for (uint32_t attendu : attendus)
      if (liens.ChercherRelation(ANumeroArticle, attendu) == 0)
        FListeServicesSansRelationsDevoirService.push_back(attendu);
    if (FListeServicesSansRelationsDevoirService.empty()) return;
    AErreur =
        GenerationErreurStandard(std::to_string(FListeServicesSansRelationsDevoirService.size()) +
                                     " RelationsDevoirService manquantes",
                                 ANumeroArticle);
  }
  // Works from the list left by the last Tester call and doesn't recompute it. The assessment must
  // still exist, since its date is read directly from its row.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDeBase<IServiceRelationDevoirService>(&FBaseXi);
    if (!liens) {
      AErreur = CorrectionSansService("IServiceRelationDevoirService");
      return;
    }
    auto& services = TableDeBase<TXiService>(FBaseXi);
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    auto* notation = FBaseXi.Requetes<TRequetesServiceNotation>();
    const TDateTime date = TableDeBase<TXiDevoir>(FBaseXi).Donnees(ANumeroArticle).DateDevoir;
    int32_t creees = 0;
    int32_t echecs = 0;
    for (uint32_t service : FListeServicesSansRelationsDevoirService) {
      // A service or class that no longer exists is passed over and counts neither as created nor
      // as failed. If every entry is passed over, the error stays null.
      if (!services.ArticleExiste(service)) continue;
      const uint32_t classe = services.Donnees(service).NumeroClasse;
      if (!classes.ArticleExiste(classe)) continue;
      // The try sits inside the loop so that one failing service doesn't keep the remaining ones
      // from being linked.
      try {
        const uint32_t principale = notation ? notation->PeriodeCouranteDeClasse(classe, date) : 0;
        // Starts at 0 so that a call which returns without giving a link number is counted as a
        // failure.
        uint32_t cree = 0;
        liens->AffecterDevoirAuService(ANumeroArticle, service, principale, 0, cree);
        ++(cree != 0 ? creees : echecs);
      } catch (const std::exception&) {
        ++echecs;
      }
    }
    // Failures take precedence: with 2 links created and 1 failed, only the failure is reported.
    if (echecs > 0)
      AErreur = Creer<TErreur>(std::to_string(echecs) + " RelationDevoirService non créées.");
    else if (creees > 0)
      AErreur = Creer<TErreur>(std::to_string(creees) + " RelationDevoirService créée(s). ");
  }

 private:
  // Ascending.
  std::vector<uint32_t> FListeServicesSansRelationsDevoirService;
};

// Checks that the assessment's own service exists. It isn't registered in AjouterVerificateurs, so
// it runs only through VerifierServiceDeDevoir.
class TVerificateurServiceDeDevoir final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurServiceDeDevoir"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& devoirs = TableDeBase<TXiDevoir>(FBaseXi);
    if (!devoirs.ArticleExiste(ANumeroArticle)) return;
    if (!TableDeBase<TXiService>(FBaseXi).ArticleExiste(
            devoirs.Donnees(ANumeroArticle).NumeroService))
      AErreur = GenerationErreurStandard("Le service du devoir est inexistant.", ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AOptions.SetArret(true);
    const TRef<IServiceDevoir> service = ServiceDeBase<IServiceDevoir>(&FBaseXi);
    // The search for a candidate is inside the try too, so an exception there ends in a failure
    // report and never reaches the deletion.
    try {
      if (!service) {
        AErreur = GenerationErreurStandard("La correction du devoir n'a pas pu être faite.",
                                           ANumeroArticle);
        return;
      }
      const uint32_t candidat = Candidat(ANumeroArticle);
      if (candidat != 0) {
        service->ModifierService(ANumeroArticle, candidat, false);
        AErreur = GenerationErreurStandard("Le champs NumeroService a été corrigé pour le devoir",
                                           ANumeroArticle);
      } else {
        // Reached when no linked service suits, which includes an assessment with no links at all.
        service->Supprimer(ANumeroArticle);
        AErreur = GenerationErreurStandard("Suppression du devoir.", ANumeroArticle);
      }
    } catch (const std::exception&) {
      AErreur = GenerationErreurStandard("La correction du devoir n'a pas pu être faite.",
                                         ANumeroArticle);
    }
  }

 private:
  // The first of the links' services, in ascending order, whose class or
  // group every graded pupil attends at the assessment's date; a group
  // service needs its subject-level service.
  uint32_t Candidat(uint32_t ADevoir) {
    auto& services = TableDeBase<TXiService>(FBaseXi);
    TRequetesEleve* eleves = FBaseXi.RequetesEleve();
    if (!eleves) return 0;
    const TDateTime date = TableDeBase<TXiDevoir>(FBaseXi).Donnees(ADevoir).DateDevoir;
    const std::vector<uint32_t> notes =
        TableDeBase<TXiNoteDEleve>(FBaseXi).ListerElevesDuDevoir(ADevoir);
    std::vector<uint32_t> candidats =
        TableDeBase<TXiRelationDevoirService>(FBaseXi).ListerServicesDuDevoir(ADevoir);
    // Makes the choice repeatable: with links to services 44 and 17, 17 is tried first and wins if
    // both suit.
    std::sort(candidats.begin(), candidats.end());
    for (uint32_t candidat : candidats) {
      if (!services.ArticleExiste(candidat)) continue;
      const TypeService ligne = services.Donnees(candidat);
      if (ligne.NumeroGroupe != 0) {
        // Climbs at most two levels. A father whose IdentServicePere equals its own Ident is taken
        // as the top and kept; otherwise its own father is taken. The result only decides whether
        // the candidate is eligible: the service returned is still the candidate, not this
        // ancestor.
        uint32_t matiere = services.GetServicePere(candidat);
        if (matiere != 0 &&
            services.Donnees(matiere).IdentServicePere != services.Donnees(matiere).Ident)
          matiere = services.GetServicePere(matiere);
        if (matiere == 0) continue;
      }
      // A non-zero group number takes priority over the class, so a group service is judged on its
      // group's pupils even when it also names a class.
      const bool enGroupe = ligne.NumeroGroupe != 0;
      if (eleves->TousElevesDansRessourceALaDate(
              notes, date, enGroupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe,
              enGroupe ? ligne.NumeroGroupe : ligne.NumeroClasse))
        return candidat;
    }
    // Zero tells Corriger that there is no replacement, and it then deletes the assessment.
    return 0;
  }
};

}  // namespace

TVerificateurDevoir_Base::TVerificateurDevoir_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiDevoir>(ABase)) {}

void TVerificateurDevoir_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroService"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroFichierExterneCorrige"));
}

void TVerificateurDevoir::AjouterVerificateurs() {
  // The inherited reference correctors are kept and the link check is added to them; dropping this
  // call would lose both.
  TVerificateurDevoir_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurRelationsDevoirServiceDeDevoir>(FBaseXi));
}

// Builds a new check for each call, so its list of missing services starts empty and isn't shared
// with the one registered above.
void TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurDevoir>(
      ABase, std::make_unique<TVerificateurRelationsDevoirServiceDeDevoir>(ABase), AErreurMere);
}

void TVerificateurDevoir::VerifierServiceDeDevoir(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurDevoir>(
      ABase, std::make_unique<TVerificateurServiceDeDevoir>(ABase), AErreurMere);
}

}  // namespace calvane
