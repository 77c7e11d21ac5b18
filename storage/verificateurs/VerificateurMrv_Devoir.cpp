#include "storage/verificateurs/VerificateurMrv_Devoir.h"

#include <algorithm>
#include <exception>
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
    std::sort(candidats.begin(), candidats.end());
    for (uint32_t candidat : candidats) {
      if (!services.ArticleExiste(candidat)) continue;
      const TypeService ligne = services.Donnees(candidat);
      if (ligne.NumeroGroupe != 0) {
        uint32_t matiere = services.GetServicePere(candidat);
        if (matiere != 0 &&
            services.Donnees(matiere).IdentServicePere != services.Donnees(matiere).Ident)
          matiere = services.GetServicePere(matiere);
        if (matiere == 0) continue;
      }
      const bool enGroupe = ligne.NumeroGroupe != 0;
      if (eleves->TousElevesDansRessourceALaDate(
              notes, date, enGroupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe,
              enGroupe ? ligne.NumeroGroupe : ligne.NumeroClasse))
        return candidat;
    }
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

void TVerificateurDevoir::VerifierServiceDeDevoir(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurDevoir>(
      ABase, std::make_unique<TVerificateurServiceDeDevoir>(ABase), AErreurMere);
}

}  // namespace calvane
