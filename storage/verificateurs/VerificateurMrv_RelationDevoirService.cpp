#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"

#include <memory>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// The assessment belongs to the link's service, or to its group service for a
// part service. When every graded pupil sits in the link service's resource
// at the assessment date, the assessment is moved to that service, but only
// in a run that corrects: a run that only tests reports the disagreement.
class TVerificateurServiceRelationDevoirService final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurServiceRelationDevoirService"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& liens = TableDeBase<TXiRelationDevoirService>(FBaseXi);
    auto& services = TableDeBase<TXiService>(FBaseXi);
    auto& devoirs = TableDeBase<TXiDevoir>(FBaseXi);
    if (!liens.ArticleExiste(ANumeroArticle)) return;
    const TypeRelationDevoirService lien = liens.Donnees(ANumeroArticle);
    if (!services.ArticleExiste(lien.NumeroService)) return;
    if (!devoirs.ArticleExiste(lien.NumeroDevoir)) {
      AErreur = Incoherent(ANumeroArticle);
      return;
    }
    const TypeService service = services.Donnees(lien.NumeroService);
    uint32_t attendu = lien.NumeroService;
    if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) {
      attendu = services.GetServicePere(lien.NumeroService);
      if (attendu == 0) {
        AErreur = Incoherent(ANumeroArticle);
        return;
      }
    }
    const TypeDevoir devoir = devoirs.Donnees(lien.NumeroDevoir);
    if (devoir.NumeroService == attendu) return;
    if ((AOptions.GetOptions() & kVerifCorriger) == 0 ||
        !ElevesNotesDansRessource(lien.NumeroDevoir, devoir.DateDevoir, service)) {
      AErreur = Incoherent(ANumeroArticle);
      return;
    }
    const TRef<IServiceDevoir> serviceDevoirs = ServiceDeBase<IServiceDevoir>(&FBaseXi);
    if (!serviceDevoirs) {
      AErreur = Incoherent(ANumeroArticle);
      return;
    }
    serviceDevoirs->ModifierService(lien.NumeroDevoir, attendu, false);
  }

 private:
  TRef<IErreur> Incoherent(uint32_t ANumeroArticle) {
    return GenerationErreurStandard("NumeroService incohérent", ANumeroArticle);
  }
  bool ElevesNotesDansRessource(uint32_t ADevoir, TDateTime ADate, const TypeService& AService) {
    TRequetesEleve* eleves = FBaseXi.RequetesEleve();
    if (!eleves) return false;
    const std::vector<uint32_t> notes =
        TableDeBase<TXiNoteDEleve>(FBaseXi).ListerElevesDuDevoir(ADevoir);
    for (uint32_t eleve : notes) {
      const bool dedans = AService.NumeroGroupe != 0
                              ? eleves->EleveDansGroupeALaDate(eleve, AService.NumeroGroupe, ADate)
                              : eleves->EleveDansClasseALaDate(eleve, AService.NumeroClasse, ADate);
      if (!dedans) return false;
    }
    return true;
  }
};

}  // namespace

TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiRelationDevoirService>(ABase)) {}

void TVerificateurRelationDevoirService_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroDevoir"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroService"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroPeriodeNotationSecondaire", 0));
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
  TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServiceRelationDevoirService>(FBaseXi));
}

}  // namespace calvane
