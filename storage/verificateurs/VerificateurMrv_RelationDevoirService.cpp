#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceRelationDevoirService.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"
#include "storage/tables/notation/ServiceService.h"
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

// A broken main period is replaced by the secondary one, or else by the
// first period of the service still open for grades in its class.
class TCorrecteurPeriodePrimaireDeRelationDevoirService final : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurPeriodePrimaireDeRelationDevoirService, TCorrecteurArticle)

 public:
  explicit TCorrecteurPeriodePrimaireDeRelationDevoirService(TBaseXiMrv& ABase)
      : TCorrecteurArticle("NumeroPeriodeNotationPrincipale"), FBaseXi(ABase) {}
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    bool fait = false;
    try {
      fait = Remplacer(ANumero);
    } catch (const std::exception&) {
      fait = false;
    }
    AErreur = GenerationErreur(
        fait ? "Modification article effectuée" : "Modification article impossible", ANumero);
  }

 private:
  bool Remplacer(uint32_t ANumero) {
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDeBase<IServiceRelationDevoirService>(&FBaseXi);
    auto* notation = FBaseXi.Requetes<TRequetesServiceNotation>();
    if (!liens || !notation) return false;
    const TypeRelationDevoirService lien =
        TableDeBase<TXiRelationDevoirService>(FBaseXi).Donnees(ANumero);
    uint32_t periode = lien.NumeroPeriodeNotationSecondaire;
    if (periode == 0) {
      const std::vector<uint32_t> ouvertes =
          notation->ListerRelationsPeriodesNonClotureesDuService(lien.NumeroService);
      if (ouvertes.empty()) return false;
      periode = TableDeBase<TXiRelationPeriodeNotationService>(FBaseXi)
                    .Donnees(ouvertes.front())
                    .NumeroPeriodeNotation;
    }
    liens->ModifierPeriodePrincipale(ANumero, periode);
    return true;
  }

  TBaseXiMrv& FBaseXi;
};

// The link's periods are graded, and active, for its service. A secondary
// period of 0 stands for the whole year.
class TVerificateurPeriodeNotationDeRelation final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurPeriodeNotationDeRelation"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& liens = TableDeBase<TXiRelationDevoirService>(FBaseXi);
    if (!liens.ArticleExiste(ANumeroArticle)) return;
    const TypeRelationDevoirService lien = liens.Donnees(ANumeroArticle);
    if (!TableDeBase<TXiService>(FBaseXi).ArticleExiste(lien.NumeroService)) return;
    auto& periodes = TableDeBase<TXiRelationPeriodeNotationService>(FBaseXi);
    std::string texte;
    const uint32_t principale = periodes.ChercherParPeriodeEtService(
        lien.NumeroPeriodeNotationPrincipale, lien.NumeroService);
    if (principale == 0)
      texte = "Il n'y a pas de RelationPeriodeNotationService pour la période principale (" +
              std::to_string(lien.NumeroPeriodeNotationPrincipale) + ") et le service (" +
              std::to_string(lien.NumeroService) + ")";
    else if (!periodes.Donnees(principale).PeriodeActive)
      texte = "La période notation principale n'est pas active";
    const uint32_t secondaire = periodes.ChercherParPeriodeEtService(
        lien.NumeroPeriodeNotationSecondaire, lien.NumeroService);
    std::string texteSecondaire;
    if (secondaire != 0) {
      if (!periodes.Donnees(secondaire).PeriodeActive)
        texteSecondaire = "La période notation secondaire n'est pas active";
    } else if (lien.NumeroPeriodeNotationPrincipale == 0 &&
               TableDeBase<TXiService>(FBaseXi).EstUnServiceDeMatiere(lien.NumeroService)) {
      texteSecondaire =
          "Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (" +
          std::to_string(lien.NumeroPeriodeNotationSecondaire) + ") et le service (" +
          std::to_string(lien.NumeroService) + ")";
    }
    if (!texte.empty() && !texteSecondaire.empty()) texte += " ";
    texte += texteSecondaire;
    if (!texte.empty()) AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceRelationPeriodeNotationService> service =
        ServiceDeBase<IServiceRelationPeriodeNotationService>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationPeriodeNotationService");
      AOptions.SetArret(true);
      return;
    }
    const TypeRelationDevoirService lien =
        TableDeBase<TXiRelationDevoirService>(FBaseXi).Donnees(ANumeroArticle);
    Activer(*service, lien.NumeroPeriodeNotationPrincipale, lien.NumeroService);
    Activer(*service, lien.NumeroPeriodeNotationSecondaire, lien.NumeroService);
  }

 private:
  void Activer(IServiceRelationPeriodeNotationService& AService, uint32_t APeriode,
               uint32_t AServiceNote) {
    auto& periodes = TableDeBase<TXiRelationPeriodeNotationService>(FBaseXi);
    const uint32_t relation = periodes.ChercherParPeriodeEtService(APeriode, AServiceNote);
    if (relation == 0) {
      uint32_t cree = 0;
      AService.Creer(APeriode, AServiceNote, cree);
    } else if (!periodes.Donnees(relation).PeriodeActive) {
      AService.ModifierPeriodeActive(relation, true);
    }
  }
};

// A subject service graded through sub-services takes no assessment of its
// own over the link's main period: the assessment goes to a sub-service.
class TVerificateurServicePossedantSousServices final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurServicePossedantSousServices"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& liens = TableDeBase<TXiRelationDevoirService>(FBaseXi);
    if (!liens.ArticleExiste(ANumeroArticle)) return;
    const TypeRelationDevoirService lien = liens.Donnees(ANumeroArticle);
    auto& services = TableDeBase<TXiService>(FBaseXi);
    if (!services.ArticleExiste(lien.NumeroService) ||
        !services.EstUnServiceDeMatiere(lien.NumeroService))
      return;
    auto* notation = FBaseXi.Requetes<TRequetesServiceNotation>();
    if (!notation) return;
    TypePeriodeNotationCalcul contexte;
    TableDeBase<TXiPeriodeNotation>(FBaseXi).PeriodeNotationCalculDePeriode(
        lien.NumeroPeriodeNotationPrincipale, contexte);
    if (notation->ListerServicesDeSousMatiereActifs(lien.NumeroService, contexte).empty()) return;
    AErreur = GenerationErreurStandard("La relation porte sur un service avec des sous-services.",
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    TypeDeplacement deplacement = TypeDeplacement::Impossible;
    try {
      deplacement = Deplacer(ANumeroArticle);
    } catch (const std::exception&) {
      deplacement = TypeDeplacement::Impossible;
    }
    if (deplacement == TypeDeplacement::Impossible) {
      AErreur = Creer<TErreur>("Impossible de déplacer le devoir vers un sous-service.");
      return;
    }
    try {
      // A link carried over to the sub-service is the assessment's link there now.
      if (deplacement != TypeDeplacement::AvecLeLien)
        ServiceDeBase<IServiceRelationDevoirService>(&FBaseXi)->Detruire(ANumeroArticle);
      AErreur = Creer<TErreur>(
          "Déplacement du devoir vers un sous-service et suppression de la relation effectué");
    } catch (const std::exception&) {
      AErreur = Creer<TErreur>("Déplacement réussi mais destruction de la relation impossible");
    }
  }

 private:
  enum class TypeDeplacement { Impossible, AutreLien, AvecLeLien };
  TypeDeplacement Deplacer(uint32_t ALien) {
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDeBase<IServiceRelationDevoirService>(&FBaseXi);
    const TRef<IServiceDevoir> devoirs = ServiceDeBase<IServiceDevoir>(&FBaseXi);
    const TRef<IServiceSousMatiere> sousMatieres = ServiceDeBase<IServiceSousMatiere>(&FBaseXi);
    const TRef<IServiceService> servicesNotes = ServiceDeBase<IServiceService>(&FBaseXi);
    if (!liens || !devoirs || !sousMatieres || !servicesNotes) return TypeDeplacement::Impossible;
    auto& table = TableDeBase<TXiRelationDevoirService>(FBaseXi);
    const TypeRelationDevoirService lien = table.Donnees(ALien);
    auto& services = TableDeBase<TXiService>(FBaseXi);
    for (uint32_t sous : services.ListerServicesDeSousMatiere(lien.NumeroService))
      if (table.ChercherRelation(lien.NumeroDevoir, sous) != 0) {
        devoirs->ModifierService(lien.NumeroDevoir, sous, false);
        return TypeDeplacement::AutreLien;
      }
    const TypeService service = services.Donnees(lien.NumeroService);
    uint32_t sousMatiere = 0;
    sousMatieres->CreerDeMatiere(service.NumeroMatiere, sousMatiere);
    if (sousMatiere == 0) return TypeDeplacement::Impossible;
    uint32_t sousService = 0;
    servicesNotes->CreerSousService(lien.NumeroService, sousMatiere, 256, true, true,
                                    service.NumeroProfesseur, sousService);
    if (sousService == 0) return TypeDeplacement::Impossible;
    // The sub-service's creation may already have carried the assessment over.
    const uint32_t porte = table.ChercherRelation(lien.NumeroDevoir, sousService);
    if (porte != 0)
      return porte == ALien ? TypeDeplacement::AvecLeLien : TypeDeplacement::AutreLien;
    uint32_t cree = 0;
    liens->AffecterDevoirAuService(lien.NumeroDevoir, sousService,
                                   lien.NumeroPeriodeNotationPrincipale,
                                   lien.NumeroPeriodeNotationSecondaire, cree);
    return cree != 0 ? TypeDeplacement::AutreLien : TypeDeplacement::Impossible;
  }
};

}  // namespace

TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiRelationDevoirService>(ABase)) {}

void TVerificateurRelationDevoirService_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroDevoir"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroService"));
  DeclarerCorrecteurReference(Creer<TCorrecteurPeriodePrimaireDeRelationDevoirService>(FBaseXi));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroPeriodeNotationSecondaire", 0));
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
  TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServiceRelationDevoirService>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeNotationDeRelation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurServicePossedantSousServices>(FBaseXi));
}

void TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurRelationDevoirService>(
      ABase, std::make_unique<TVerificateurServicePossedantSousServices>(ABase), AErreurMere);
}

}  // namespace calvane
