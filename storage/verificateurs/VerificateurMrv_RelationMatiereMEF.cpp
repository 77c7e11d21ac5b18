/*
 * Checks and repairs the links between subjects and curricula, one link at a time. A check's
 * Tester reads the link and its related tables and leaves AErreur empty when nothing is wrong. The
 * shared Corriger then gives the first repair to the check's CorrigerLien and deletes the link if
 * another one is needed. Some checks keep their findings in members, so Tester must have run on
 * the same link just before the repair. Broken references are handled apart, by the correctors
 * declared field by field in AjouterVerificateurs.
 */
#include "storage/verificateurs/VerificateurMrv_RelationMatiereMEF.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/niveaux/ServiceRelationRelationsMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiRelationMatiereMEF& Liens(TBaseXiMrv& ABase) {
  return TableDeBase<TXiRelationMatiereMEF>(ABase);
}

TXiRelationRelationsMatiereMEF& Paires(TBaseXiMrv& ABase) {
  return TableDeBase<TXiRelationRelationsMatiereMEF>(ABase);
}

// Readable, not disabled, without daughters.
bool EstActiveSansFille(TBaseXiMrv& ABase, uint32_t ALien) {
  auto& liens = Liens(ABase);
  // Donnees is read only once the link is known to exist. Being the mother in a single pair is
  // enough to count as having daughters.
  return liens.ArticleExiste(ALien) && !liens.Donnees(ALien).Desactivee &&
         Paires(ABase).RelationsDeMere(ALien).empty();
}

// A broken mother becomes the mother of the pair the link is a daughter of,
// else the link itself.
class TCorrecteurRelationMereDeRelationMatiereMEF final : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurRelationMereDeRelationMatiereMEF, TCorrecteurArticle)

 public:
  TCorrecteurRelationMereDeRelationMatiereMEF(TBaseXiMrv& ABase, std::string ANomChamp)
      : TCorrecteurArticle(std::move(ANomChamp)), FBaseXi(ABase) {}
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceRelationMatiereMEF> service =
        ServiceDeBase<IServiceRelationMatiereMEF>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationMatiereMEF");
      return;
    }
    auto& paires = Paires(FBaseXi);
    // The link is its own mother unless a pair gives a better one. If link 12 is the daughter in a
    // pair whose mother is 8, the result is 8 when link 8 exists and 12 when it does not;
    // RelationDeFille gives 0 when no pair lists the link.
    uint32_t mere = ANumero;
    if (const uint32_t paire = paires.RelationDeFille(ANumero);
        paire != 0 && Liens(FBaseXi).ArticleExiste(paires.Donnees(paire).NumeroRelationMere))
      mere = paires.Donnees(paire).NumeroRelationMere;
    // A standard exception from the service becomes a message here, so one refused change does not
    // reach the caller as an exception.
    try {
      service->ModifierRelationMere(ANumero, mere);
      AErreur = GenerationErreur("Modification article effectuée", ANumero);
    } catch (const std::exception&) {
      AErreur = GenerationErreur("Modification article impossible", ANumero);
    }
  }

 private:
  TBaseXiMrv& FBaseXi;
};

// The shared shape: the first correction mends and asks for a re-test; a
// later one deletes the link.
class TVerificationRelationMatiereMEF : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) final {
    AErreur.Reset();
    const TRef<IServiceRelationMatiereMEF> service =
        ServiceDeBase<IServiceRelationMatiereMEF>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationMatiereMEF");
      AOptions.SetArret(true);
      return;
    }
    // At a count of 1 the link is mended below; at 2 a mend has already been tried, so the link is
    // deleted. The stop is set before Supprimer and therefore holds even if the deletion throws.
    if (AOptions.FNombreCorrections > 1) {
      AOptions.SetArret(true);
      service->Supprimer(ANumeroArticle);
      AErreur = Creer<TErreur>("Suppression de la RelationMatiereMEF numéro " +
                               std::to_string(ANumeroArticle));
      return;
    }
    AOptions.FContinuer = true;
    AErreur = CorrigerLien(*service, ANumeroArticle);
  }

 protected:
  // Mends what Tester found and returns the message to report. The service has already been
  // checked for null.
  virtual TRef<IErreur> CorrigerLien(IServiceRelationMatiereMEF& AService,
                                     uint32_t ANumeroArticle) = 0;
  static std::string Numero(uint32_t ANumeroArticle) { return std::to_string(ANumeroArticle); }
};

// A link is a mother (its own mother) or the daughter of a listed pair.
class TVerificateurParenteRelationMatiereMEF final : public TVerificationRelationMatiereMEF {
 public:
  using TVerificationRelationMatiereMEF::TVerificationRelationMatiereMEF;
  const char* NomClasse() const override { return "TVerificateurParenteRelationMatiereMEF"; }
  // A link that is its own mother passes at once, with or without daughters. If link 7 names 3 as
  // its mother, it fails when a pair has 7 as mother, and also when no pair has 7 as daughter.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& liens = Liens(FBaseXi);
    if (!liens.ArticleExiste(ANumeroArticle)) return;
    if (liens.Donnees(ANumeroArticle).NumeroRelationMere == ANumeroArticle) return;
    if (!Paires(FBaseXi).RelationsDeMere(ANumeroArticle).empty())
      AErreur = Creer<TErreur>(
          "RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro " +
          Numero(ANumeroArticle));
    else if (Paires(FBaseXi).RelationDeFille(ANumeroArticle) == 0)
      AErreur =
          Creer<TErreur>("RelationMatiereMEF ni mère ni fille numéro " + Numero(ANumeroArticle));
  }

 protected:
  TRef<IErreur> CorrigerLien(IServiceRelationMatiereMEF& AService,
                             uint32_t ANumeroArticle) override {
    // This cures both faults, since Tester accepts a link that is its own mother before it looks
    // at the pairs.
    AService.ModifierRelationMere(ANumeroArticle, ANumeroArticle);
    // A link that now heads its own family cannot stay a daughter, so the pair listing it goes
    // too. A link that was neither mother nor daughter has no such pair.
    if (const uint32_t paire = Paires(FBaseXi).RelationDeFille(ANumeroArticle); paire != 0) {
      const TRef<IServiceRelationRelationsMatiereMEF> paires =
          ServiceDeBase<IServiceRelationRelationsMatiereMEF>(&FBaseXi);
      if (!paires) return CorrectionSansService("IServiceRelationRelationsMatiereMEF");
      paires->Supprimer(paire);
    }
    return Creer<TErreur>("Correction RelationMere pour la RelationMatiereMEF numéro " +
                          Numero(ANumeroArticle));
  }
};

// Less than three days, and not negative.
bool EstPlausible(const TypeDuree& ADuree) {
  // The value is read in days: 0 and 2.99 pass, 3 and -0.5 do not. A value that is not a number
  // fails the comparisons and so counts as implausible.
  const double jours = static_cast<double>(ADuree);
  return jours >= 0 && jours < 3;
}

// Ties a duration field to the service method that writes it. Tester and CorrigerLien walk the
// same table of these entries, so a field added there is both checked and repaired, and its setter
// must belong to that same field.
struct TDureeRelationMatiereMEF {
  TypeDuree TypeRelationMatiereMEF::*Champ;
  void (IServiceRelationMatiereMEF::*Modifier)(uint32_t, const TypeDuree&);
};

// In the fields' order.
const TDureeRelationMatiereMEF KDureesRelationMatiereMEF[] = {
    {&TypeRelationMatiereMEF::DureeMinimum, &IServiceRelationMatiereMEF::ModifierDureeMinimum},
    {&TypeRelationMatiereMEF::DureeMaximum, &IServiceRelationMatiereMEF::ModifierDureeMaximum},
    {&TypeRelationMatiereMEF::DureeDedoublee, &IServiceRelationMatiereMEF::ModifierDureeDedoublee},
    {&TypeRelationMatiereMEF::DureeClasseEtablissement,
     &IServiceRelationMatiereMEF::ModifierDureeClasseEtablissement},
    {&TypeRelationMatiereMEF::DureeDedoubleeEtablissement,
     &IServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement},
    {&TypeRelationMatiereMEF::DureeReduiteEtablissement,
     &IServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement},
};

class TVerificateurDureesRelationMatiereMEF final : public TVerificationRelationMatiereMEF {
 public:
  using TVerificationRelationMatiereMEF::TVerificationRelationMatiereMEF;
  const char* NomClasse() const override { return "TVerificateurDureesRelationMatiereMEF"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& liens = Liens(FBaseXi);
    if (!liens.ArticleExiste(ANumeroArticle)) return;
    const TypeRelationMatiereMEF& lien = liens.Donnees(ANumeroArticle);
    for (const TDureeRelationMatiereMEF& duree : KDureesRelationMatiereMEF)
      if (!EstPlausible(lien.*duree.Champ)) {
        AErreur = Creer<TErreur>(
            "Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro " +
            Numero(ANumeroArticle));
        return;
      }
  }

 protected:
  TRef<IErreur> CorrigerLien(IServiceRelationMatiereMEF& AService,
                             uint32_t ANumeroArticle) override {
    // Copied rather than referenced, so that each field is judged on its value from before the
    // setters ran.
    const TypeRelationMatiereMEF lien = Liens(FBaseXi).Donnees(ANumeroArticle);
    // Only implausible fields are overwritten. With 0.1, 5 and -1 days in the first three, the
    // first is kept and the other two receive a default-constructed TypeDuree.
    for (const TDureeRelationMatiereMEF& duree : KDureesRelationMatiereMEF)
      if (!EstPlausible(lien.*duree.Champ)) (AService.*duree.Modifier)(ANumeroArticle, TypeDuree{});
    return Creer<TErreur>("Correction Duree pour le RelationMatiereMEF numéro " +
                          Numero(ANumeroArticle));
  }
};

// Only a link that needs structures has some, and it has some.
class TVerificateurCoherenceRelationStructureMatiereMEF final
    : public TVerificationRelationMatiereMEF {
 public:
  using TVerificationRelationMatiereMEF::TVerificationRelationMatiereMEF;
  const char* NomClasse() const override {
    return "TVerificateurCoherenceRelationStructureMatiereMEF";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Liens(FBaseXi).ArticleExiste(ANumeroArticle)) return;
    FStructures =
        TableDeBase<TXiRelationStructureMatiereMEF>(FBaseXi).RelationsDeRelationMatiereMEF(
            ANumeroArticle);
    FABesoin = ABesoinDeStructures(ANumeroArticle);
    if (!FABesoin && !FStructures.empty())
      AErreur = Creer<TErreur>(
          "Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la "
          "RelationMatiereMEF numéro " +
          Numero(ANumeroArticle));
    else if (FABesoin && FStructures.empty())
      AErreur = Creer<TErreur>(
          "Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la "
          "RelationMatiereMEF numéro " +
          Numero(ANumeroArticle));
  }

 protected:
  TRef<IErreur> CorrigerLien(IServiceRelationMatiereMEF& AService,
                             uint32_t ANumeroArticle) override {
    // FABesoin tells the two faults apart: true means that structures are needed and none exist,
    // false that the ones listed in FStructures must be detached.
    if (FABesoin) {
      AService.CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroArticle, kTousGenresDureePrev);
      return Creer<TErreur>(
          "Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro " +
          Numero(ANumeroArticle));
    }
    const TRef<IServiceRelationStructureMatiereMEF> structures =
        ServiceDeBase<IServiceRelationStructureMatiereMEF>(&FBaseXi);
    if (!structures) return CorrectionSansService("IServiceRelationStructureMatiereMEF");
    structures->DetacherStructuresTableau(FStructures, OOT_ContinuerSiErreur);
    return Creer<TErreur>(
        "Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro " +
        Numero(ANumeroArticle));
  }

 private:
  // The need rests on the sum of the three establishment durations; the other duration fields do
  // not count. With 0.5, 0 and 0.25 the sum is 0.75, so structures are needed if the curriculum
  // exists and its level is not 0. With three zeros none are needed, whatever the curriculum.
  bool ABesoinDeStructures(uint32_t ALien) {
    if (!EstActiveSansFille(FBaseXi, ALien)) return false;
    const TypeRelationMatiereMEF& lien = Liens(FBaseXi).Donnees(ALien);
    const double heures = static_cast<double>(lien.DureeClasseEtablissement) +
                          static_cast<double>(lien.DureeDedoubleeEtablissement) +
                          static_cast<double>(lien.DureeReduiteEtablissement);
    auto& mefs = TableDeBase<TXiMEF>(FBaseXi);
    return heures > 0 && mefs.ArticleExiste(lien.NumeroMEF) &&
           mefs.Donnees(lien.NumeroMEF).NumeroNiveau != 0;
  }

  // Both members describe the link last tested and are overwritten by the next one, so
  // CorrigerLien must follow Tester on the same link.
  std::vector<uint32_t> FStructures;
  bool FABesoin = false;
};

// Only an active link without daughters carries forecast services.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF final
    : public TVerificationRelationMatiereMEF {
 public:
  using TVerificationRelationMatiereMEF::TVerificationRelationMatiereMEF;
  const char* NomClasse() const override {
    return "TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Liens(FBaseXi).ArticleExiste(ANumeroArticle)) return;
    FServicesPrev =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(FBaseXi).ServicesDeRelationMatiereMEF(
            ANumeroArticle);
    // The rule works one way: a link without forecast services passes even when it is active and
    // could carry some.
    if (FServicesPrev.empty() || EstActiveSansFille(FBaseXi, ANumeroArticle)) return;
    AErreur = Creer<TErreur>(
        "Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la "
        "RelationMatiereMEF numéro " +
        Numero(ANumeroArticle));
  }

 protected:
  // The link itself stays. The services recorded by Tester are deleted through their own service,
  // which is why the link service parameter is unnamed.
  TRef<IErreur> CorrigerLien(IServiceRelationMatiereMEF&, uint32_t ANumeroArticle) override {
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDeBase<IServiceServicePrevisionnel>(&FBaseXi);
    if (!services) return CorrectionSansService("IServiceServicePrevisionnel");
    services->SupprimerTableau(FServicesPrev, OOT_ContinuerSiErreur);
    return Creer<TErreur>(
        "Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la "
        "RelationMatiereMEF numéro " +
        Numero(ANumeroArticle));
  }

 private:
  std::vector<uint32_t> FServicesPrev;
};

}  // namespace

TVerificateurRelationMatiereMEF_Base::TVerificateurRelationMatiereMEF_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiRelationMatiereMEF>(ABase)) {}

// Sets what a broken reference costs the link. A lost subject or curriculum removes it, since it
// needs both ends. A lost mother, weighting or discipline is replaced, by a mother found through
// the pairs, the default weighting or 0.
void TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(
      Creer<TCorrecteurRelationMereDeRelationMatiereMEF>(FBaseXi, "NumeroRelationMere"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroMatiere"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroMEF"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroPonderation", TableDeBase<TXiPonderation>(FBaseXi).PonderationParDefaut()));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroDiscipline", 0));
}

// The family and duration checks are added ahead of the two coherence checks, whose answers depend
// on daughters and establishment durations that the first two may change.
void TVerificateurRelationMatiereMEF::AjouterVerificateurs() {
  TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurParenteRelationMatiereMEF>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDureesRelationMatiereMEF>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherenceRelationStructureMatiereMEF>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>(FBaseXi));
}

// Hands the structure check alone to CorrigerUnitaire. The check keeps the shared policy, so a
// link that the first correction does not put right can still be deleted.
void TVerificateurRelationMatiereMEF::VerifierCoherenceRelationStructureMatiereMEF(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurRelationMatiereMEF>(
      ABase, std::make_unique<TVerificateurCoherenceRelationStructureMatiereMEF>(ABase),
      AErreurMere);
}

}  // namespace calvane
