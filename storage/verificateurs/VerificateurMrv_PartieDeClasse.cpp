#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"

#include <memory>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/stockage/VerificateurTable.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/classes/ServicePartieDeClasse.h"
#include "storage/verificateurs/ForcagesDonneesBloquantes.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiPartieDeClasse& Parties(TBaseXiMrv& ABase) {
  return TableDeBase<TXiPartieDeClasse>(ABase);
}

// A generation value that designates nothing: the part is no longer
// generated.
class TCorrecteurValeurGenerationDePartieDeClasse final : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    auto* parties = dynamic_cast<TXiPartieDeClasse*>(FXi);
    try {
      if (!parties) throw Exception("Table des parties absente");
      TypePartieDeClasse partie = parties->Donnees(ANumero);
      partie.ValeurGeneration = 0;
      partie.GenerationAutomatique = GAPAucun;
      parties->TCustomXi::Modifier(ANumero, &partie);
      AErreur = Creer<TErreur>("Modification article effectuée");
    } catch (const Exception&) {
      AErreur = Creer<TErreur>("Modification article impossible");
    }
  }
};

class TVerificateurClasseParDefautDePartieDeClasse final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurClasseParDefautDePartieDeClasse"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypePartieDeClasse& partie = Parties(FBaseXi).Donnees(ANumeroArticle);
    // A base without the placeholder class has no such part.
    const uint32_t bidon = TableDeBase<TXiClasse>(FBaseXi).ClasseBidon();
    if (bidon != 0 && partie.NumeroClasse == bidon && !partie.Nom.empty())
      AErreur = GenerationErreurStandard(
          "NumeroClasse incorrect pour la PartieDeClasse numéro " + std::to_string(ANumeroArticle),
          ANumeroArticle);
  }
};

class TVerificateurClasseDePartitionDePartieDeClasse final
    : public TVerificationArticleMrvCorrectionModification<TypePartieDeClasse> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurClasseDePartitionDePartieDeClasse";
  }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypePartieDeClasse& partie = Parties(FBaseXi).Donnees(ANumeroArticle);
    const uint32_t classe = ClasseDePartition(partie.NumeroPartition);
    if (partie.NumeroPartition != 0 && classe != partie.NumeroClasse)
      AErreur =
          GenerationErreurStandard("NumeroPartition incorrect pour la PartieDeClasse numéro " +
                                       std::to_string(ANumeroArticle),
                                   ANumeroArticle);
  }

 protected:
  void CorrigerArticle(TypePartieDeClasse& AArticle) override {
    AArticle.NumeroClasse = ClasseDePartition(AArticle.NumeroPartition);
  }

 private:
  uint32_t ClasseDePartition(uint32_t APartition) {
    auto& partitions = TableDeBase<TXiPartition>(FBaseXi);
    return partitions.ArticleExiste(APartition) ? partitions.Donnees(APartition).NumeroClasse : 0;
  }
};

class TVerificateurGenerationAutomatiqueDePartieDeClasse final
    : public TVerificationArticleMrvCorrectionModification<TypePartieDeClasse> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurGenerationAutomatiqueDePartieDeClasse";
  }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Valide(Parties(FBaseXi).Donnees(ANumeroArticle)))
      AErreur = GenerationErreurStandard(
          "GenerationAutomatique incorrect pour la PartieDeClasse numéro " +
              std::to_string(ANumeroArticle),
          ANumeroArticle);
  }

 protected:
  void CorrigerArticle(TypePartieDeClasse& AArticle) override {
    AArticle.GenerationAutomatique = GAPAucun;
    AArticle.ValeurGeneration = 0;
  }

 private:
  bool Valide(const TypePartieDeClasse& APartie) {
    switch (APartie.GenerationAutomatique) {
      case GAPAucun:
      case GAPAutre:
      case GAPCalvaneNonGAEV:
      case GACalvaneGAEV:
      case GAPSconet:
        return APartie.ValeurGeneration == 0;
      case GAPMatiere:
        return APartie.ValeurGeneration != 0 &&
               TableDeBase<TXiMatiere>(FBaseXi).ArticleExiste(APartie.ValeurGeneration);
      case GAPDedoublement:
      case GAPUnTiersDeuxTiers:
      case GAPFillesGarcons:
      case GAPDedoublementManuel:
        return APartie.ValeurGeneration == 1 || APartie.ValeurGeneration == 2;
    }
    return false;
  }
};

// A part generated for the product that no pupil ever belonged to goes,
// whatever blocks its deletion.
class TVerificateurPartiesCV final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurPartiesCV"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Parties(FBaseXi).ArticleExiste(ANumeroArticle)) return;
    const TypePartieDeClasse& partie = Parties(FBaseXi).Donnees(ANumeroArticle);
    if (partie.GenerationAutomatique != GAPCalvaneNonGAEV &&
        partie.GenerationAutomatique != GACalvaneGAEV)
      return;
    if (!TableDeBase<TXiRelationRessourceEleve>(FBaseXi)
             .RelationsDeRessource(ANumeroArticle, PartieDivision)
             .empty())
      return;
    AErreur = GenerationErreurStandard("Partie générée pour CV sans élève : " + partie.Nom,
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServicePartieDeClasse> service = ServiceDeBase<IServicePartieDeClasse>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServicePartieDeClasse");
      return;
    }
    service->Supprimer(ANumeroArticle, TousForcagesDonneesBloquantes(), TypeEnsembleStatut{});
    AErreur = GenerationErreurStandard(
        "Suppression de la PartieDeClasse numéro " + std::to_string(ANumeroArticle),
        ANumeroArticle);
  }
};

}  // namespace

TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiPartieDeClasse>(ABase)) {}

void TVerificateurPartieDeClasse_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroClasse"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroPartition"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroDivisionGEP", 0));
  DeclarerCorrecteurReference(
      Creer<TCorrecteurValeurGenerationDePartieDeClasse>("ValeurGeneration"));
}

void TVerificateurPartieDeClasse::AjouterVerificateurs() {
  TVerificateurPartieDeClasse_Base::AjouterVerificateurs();
  // The check of GAEV part links, which needs the part-link service, is not
  // built yet.
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClasseParDefautDePartieDeClasse>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClasseDePartitionDePartieDeClasse>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurGenerationAutomatiqueDePartieDeClasse>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurPartiesCV>(FBaseXi));
}

void TVerificateurPartieDeClasse::VerifierPartiesGenereesPourCV(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurPartieDeClasse>(
      ABase, std::make_unique<TVerificateurPartiesCV>(ABase), AErreurMere);
}

}  // namespace calvane
