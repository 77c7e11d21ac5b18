/*
 * Checks rows of the TXiServicePrevisionnel table one article at a time and repairs those that
 * break a rule on child count, father link, alignment, course, durations or structures. Each rule
 * is a class whose Tester leaves AErreur empty when the article conforms or has no row. Apart from
 * the child count, corrections pass through a shared Corriger, which tries a repair first and
 * deletes the service if a later correction is needed. Some rules keep what Tester found in a
 * field, so test and correction must run on the same object, in that order. AjouterVerificateurs
 * registers the rules after the reference correctors.
 */
#include "storage/verificateurs/VerificateurMrv_ServicePrevisionnel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceRelationServicesPrevisionnels.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiServicePrevisionnel& ServicesPrev(TBaseXiMrv& ABase) {
  return TableDeBase<TXiServicePrevisionnel>(ABase);
}

std::string Numero(uint32_t ANumeroArticle) {
  return std::to_string(ANumeroArticle);
}

// The rules only compare the result with zero or add such results together, so what matters to
// them is the sign and whether something is left.
double Jours(const TypeDuree& ADuree) {
  return static_cast<double>(ADuree);
}

// A signed sum: durations of 2, -2 and 0 give 0, and such a service counts as having no hours in
// the rules that test the total. Negative parts have their own rule further down.
double DureeTotale(const TypeServicePrevisionnel& AService) {
  return Jours(AService.DureeClasse) + Jours(AService.DureeDedoublee) +
         Jours(AService.DureeReduite);
}

// The condition under which the corrections here call CreerFilsDePere: groupings, disabled
// services and fathers without hours get no children generated.
bool PereActifAvecDuree(const TypeServicePrevisionnel& AService) {
  return AService.EstPere && !AService.EstRegroupement && !AService.Desactive &&
         DureeTotale(AService) > 0;
}

// The course of its alignment when it has one, else its own; 0 when none.
uint32_t CoursPrevisionnelDe(TBaseXiMrv& ABase, const TypeServicePrevisionnel& AService,
                             uint32_t ANumeroService) {
  // Courses are looked up by a pair in which one side is 0. Service 12 without alignment searches
  // (12, 0); if its alignment row carries NumeroAlignementPrev 5, the search is (0, 5) and the
  // service number plays no part.
  auto& cours = TableDeBase<TXiCoursPrevisionnel>(ABase);
  if (AService.NumeroAlignementMatiere == 0)
    return cours.CoursDeServiceEtAlignement(ANumeroService, 0);
  auto& alignements = TableDeBase<TXiAlignementMatierePrevisionnel>(ABase);
  // An alignment number without a row yields 0, the same answer as no course at all, and avoids
  // reading a row that does not exist.
  if (!alignements.ArticleExiste(AService.NumeroAlignementMatiere)) return 0;
  return cours.CoursDeServiceEtAlignement(
      0, alignements.Donnees(AService.NumeroAlignementMatiere).NumeroAlignementPrev);
}

// The number of its children, as the relations list them.
class TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel final
    : public TVerificationArticleMrvCorrectionModification<TypeServicePrevisionnel> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel";
  }
  // Recounts the relations and compares them with the stored counter. With 3 relations and
  // NombreDeFils at 2, the article is reported and the 3 is kept for CorrigerArticle.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    // Stored before the comparison because CorrigerArticle has no article number to count from; it
    // can only use the figure of the last Tester on this object.
    FNombreRelation = static_cast<uint32_t>(
        TableDeBase<TXiRelationServicesPrevisionnels>(FBaseXi).Fils(ANumeroArticle, false).Count());
    if (services.Donnees(ANumeroArticle).NombreDeFils == FNombreRelation) return;
    AErreur = Creer<TErreur>("Nombre de fils incohérent pour le ServicePrevisionnel numéro " +
                             Numero(ANumeroArticle));
  }

 protected:
  // Only changes the row it is given and calls no service itself. It is meaningful only right
  // after Tester has run for the same article.
  void CorrigerArticle(TypeServicePrevisionnel& AService) override {
    AService.NombreDeFils = FNombreRelation;
  }

 private:
  uint32_t FNombreRelation = 0;
};

// The shared shape: the first correction mends and asks for a re-test; a
// later one deletes the service.
class TVerificationServicePrevisionnel : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  // Final, so that derived rules cannot change the order of repair and deletion; they supply
  // CorrigerService and, if needed, SupprimerDAbord. On return AErreur describes what was done, so
  // it being filled does not mean that the correction failed.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) final {
    AErreur.Reset();
    const TRef<IServiceServicePrevisionnel> service =
        ServiceDeBase<IServiceServicePrevisionnel>(&FBaseXi);
    // Both the repair and the deletion need this service, so without it the correction stops
    // before touching any data.
    if (!service) {
      AErreur = CorrectionSansService("IServiceServicePrevisionnel");
      AOptions.SetArret(true);
      return;
    }
    // With FNombreCorrections at 1 the repair below is tried; at 2 the earlier repair did not
    // satisfy the test, and the service is deleted. SupprimerDAbord skips the repair attempt
    // altogether.
    if (AOptions.FNombreCorrections > 1 || SupprimerDAbord()) {
      // The article is about to disappear, so there is nothing left to test again.
      AOptions.SetArret(true);
      service->Supprimer(ANumeroArticle);
      AErreur =
          Creer<TErreur>("Suppression du ServicePrevisionnel numéro " + Numero(ANumeroArticle));
      return;
    }
    // Set before the call, not after, so that CorrigerService can put it back to false when a
    // re-test would be pointless, as the father number rule does.
    AOptions.FContinuer = true;
    AErreur = CorrigerService(*service, ANumeroArticle, AOptions);
  }

 protected:
  // Override to return true when a rule has no possible repair; CorrigerService is then never
  // reached through Corriger.
  virtual bool SupprimerDAbord() const { return false; }
  // Called by Corriger with the service already obtained. The returned error is the report of the
  // repair, and an override that lacks another service calls SetArret itself.
  virtual TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService,
                                        uint32_t ANumeroArticle,
                                        TOptionsVerificationArticle& AOptions) = 0;
};

// An active child with hours is aligned.
class TVerificateurCoherenceAlignementDuServicePrevisionnel final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override {
    return "TVerificateurCoherenceAlignementDuServicePrevisionnel";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeServicePrevisionnel& service = services.Donnees(ANumeroArticle);
    // Fathers, disabled services and services without hours may stay without alignment. A child
    // with only a DureeReduite of 1.5 and alignment number 0 is reported; with a total of 0 it
    // passes.
    if (service.EstPere || service.Desactive || DureeTotale(service) <= 0 ||
        service.NumeroAlignementMatiere != 0)
      return;
    AErreur = Creer<TErreur>("Incohérence, pas d'alignement du ServicePrevisionnel numéro " +
                             Numero(ANumeroArticle));
  }

 protected:
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle&) override {
    // Nothing is checked here after the call: the re-test decides, and a service that still has no
    // alignment is deleted by the next correction.
    AService.CreerAlignement(ANumeroArticle);
    return Creer<TErreur>("Correction ajout alignement pour le ServicePrevisionnel numéro " +
                          Numero(ANumeroArticle));
  }
};

// The children of a grouping are fathers.
class TVerificateurRegroupementServicePrevisionnel final : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override { return "TVerificateurRegroupementServicePrevisionnel"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    if (!services.Donnees(ANumeroArticle).EstRegroupement) return;
    // Only direct children are examined, and a grouping without children passes.
    if (FilsNonPeres(ANumeroArticle).empty()) return;
    AErreur = Creer<TErreur>("Un descendant du regroupement n'est pas père numéro " +
                             Numero(ANumeroArticle));
  }

 protected:
  // Replaces the faulty children instead of editing them: each is copied, deleted, recreated as a
  // father and linked to the grouping again. The recreated child gets the number CreerSurModele
  // returns, so the old number must not be used afterwards.
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle& AOptions) override {
    const TRef<IServiceRelationServicesPrevisionnels> liens =
        ServiceDeBase<IServiceRelationServicesPrevisionnels>(&FBaseXi);
    // Checked before the loop because the loop starts by deleting a child; stopping later would
    // leave children deleted and not linked again.
    if (!liens) {
      AOptions.SetArret(true);
      return CorrectionSansService("IServiceRelationServicesPrevisionnels");
    }
    auto& services = ServicesPrev(FBaseXi);
    // The list is built once, before the first deletion, so the relations removed and created in
    // the loop do not disturb the iteration.
    for (uint32_t fils : FilsNonPeres(ANumeroArticle)) {
      // A copy and not a reference, since the row it comes from is deleted on the next line and
      // the copy is the model for the new one.
      TypeServicePrevisionnel copie = services.Donnees(fils);
      AService.Supprimer(fils);
      copie.EstPere = true;
      uint32_t numeroCopie = 0;
      AService.CreerSurModele(copie, numeroCopie);
      // 0 means that no service was created; linking it or raising the counter would then record a
      // child that does not exist.
      if (numeroCopie == 0) continue;
      uint32_t relation = 0;
      liens->Creer(ANumeroArticle, numeroCopie, relation);
      // EstPere was set on the copy above, so the outcome here depends on the remaining
      // conditions: not a grouping, not disabled, and with hours.
      if (PereActifAvecDuree(copie)) AService.CreerFilsDePere(numeroCopie, false);
      // Read again on each pass, after the calls above, so that writing it back does not overwrite
      // the row with an older state. Reading it once before the loop would also lose the
      // increments of earlier passes.
      TypeServicePrevisionnel regroupement = services.Donnees(ANumeroArticle);
      ++regroupement.NombreDeFils;
      AService.ModifierSurModele(ANumeroArticle, regroupement);
    }
    return Creer<TErreur>("Correction descendants du regroupement numéro " +
                          Numero(ANumeroArticle));
  }

 private:
  // Ascending; only the children that can be read.
  std::vector<uint32_t> FilsNonPeres(uint32_t ARegroupement) {
    auto& services = ServicesPrev(FBaseXi);
    std::vector<uint32_t> fils =
        TableDeBase<TXiRelationServicesPrevisionnels>(FBaseXi).Fils(ARegroupement, false).Items();
    std::sort(fils.begin(), fils.end());
    // The existence test must come first, as it protects the read of EstPere. A relation to a
    // child without a row is dropped, so on its own it does not make the grouping faulty.
    std::erase_if(fils, [&](uint32_t AFils) {
      return !services.ArticleExiste(AFils) || services.Donnees(AFils).EstPere;
    });
    return fils;
  }
};

// A father carries neither alignment nor course: its children do.
class TVerificateurCoherencetDuServicePrevisionnelPere final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override {
    return "TVerificateurCoherencetDuServicePrevisionnelPere";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeServicePrevisionnel& service = services.Donnees(ANumeroArticle);
    if (!service.EstPere) return;
    // Either one is enough for an error: an alignment number, even one whose row is missing, or a
    // course found for the service.
    if (service.NumeroAlignementMatiere == 0 &&
        CoursPrevisionnelDe(FBaseXi, service, ANumeroArticle) == 0)
      return;
    AErreur =
        Creer<TErreur>("Incohérence du ServicePrevisionnel père numéro " + Numero(ANumeroArticle));
  }

 protected:
  // Works in a fixed order: remove the alignment, then the service's own course, then generate
  // children if the father has none. Each step reads the row again because the previous one may
  // have changed it.
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle& AOptions) override {
    auto& services = ServicesPrev(FBaseXi);
    if (services.Donnees(ANumeroArticle).NumeroAlignementMatiere != 0) {
      // Detaching comes first so that the service is out of the alignment before
      // SupprimerAlignement is called.
      AService.DetacherDAlignement(ANumeroArticle, false);
      AService.SupprimerAlignement(ANumeroArticle);
    }
    // Looked up once detached, so that an alignment's shared course stays.
    const uint32_t cours =
        CoursPrevisionnelDe(FBaseXi, services.Donnees(ANumeroArticle), ANumeroArticle);
    // After the detachment the search is (service, 0), so what is found here belongs to this
    // service alone and can be deleted.
    if (cours != 0) {
      const TRef<IServiceCoursPrevisionnel> serviceCours =
          ServiceDeBase<IServiceCoursPrevisionnel>(&FBaseXi);
      if (!serviceCours) {
        AOptions.SetArret(true);
        return CorrectionSansService("IServiceCoursPrevisionnel");
      }
      serviceCours->Supprimer(cours);
    }
    const TypeServicePrevisionnel& pere = services.Donnees(ANumeroArticle);
    // The NombreDeFils test prevents a second set of children for a father that already has some.
    // It relies on the stored counter, not on the relations.
    if (pere.NombreDeFils == 0 && PereActifAvecDuree(pere))
      AService.CreerFilsDePere(ANumeroArticle, false);
    return Creer<TErreur>("Correction pour le ServicePrevisionnel père numéro " +
                          Numero(ANumeroArticle));
  }
};

// A child with hours has its course.
class TVerificateurCoursPrevisionnelDuServicePrevisionnel final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override {
    return "TVerificateurCoursPrevisionnelDuServicePrevisionnel";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeServicePrevisionnel& service = services.Donnees(ANumeroArticle);
    // Desactive is not consulted, unlike in the alignment rule: a disabled child with hours is
    // still expected to have a course.
    if (service.EstPere || DureeTotale(service) <= 0) return;
    // For an aligned service this looks for the course of the alignment, so several services of
    // one alignment are satisfied by the same course.
    if (CoursPrevisionnelDe(FBaseXi, service, ANumeroArticle) != 0) return;
    AErreur = Creer<TErreur>(
        "Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel "
        "numéro " +
        Numero(ANumeroArticle));
  }

 protected:
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel&, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle& AOptions) override {
    const TRef<IServiceCoursPrevisionnel> serviceCours =
        ServiceDeBase<IServiceCoursPrevisionnel>(&FBaseXi);
    if (!serviceCours) {
      AOptions.SetArret(true);
      return CorrectionSansService("IServiceCoursPrevisionnel");
    }
    // Required by the call but not read afterwards; the re-test tells whether a course can now be
    // found.
    uint32_t cree = 0;
    serviceCours->CreerPourService(ANumeroArticle, 0, cree);
    return Creer<TErreur>(
        "Correction ajout CoursPrevisionnel pour le ServicePrevisionnel "
        "numéro " +
        Numero(ANumeroArticle));
  }
};

// A father names itself, a child its father.
class TVerificateurNumeroServicePereServicePrevisionnel final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override {
    return "TVerificateurNumeroServicePereServicePrevisionnel";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const uint32_t pere = services.Donnees(ANumeroArticle).NumeroServicePere;
    // Accepts a non-zero number that has a row. The number is not compared with the relations, nor
    // with the article itself when it is a father.
    if (pere != 0 && services.ArticleExiste(pere)) return;
    AErreur = GenerationErreurStandard("NumeroServicePere incorrect", ANumeroArticle);
  }

 protected:
  // A father gets its own number, so service 40 ends with NumeroServicePere 40. A child gets the
  // father found in the relations, which serve here as the source for the field.
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle& AOptions) override {
    auto& services = ServicesPrev(FBaseXi);
    TypeServicePrevisionnel ligne = services.Donnees(ANumeroArticle);
    if (ligne.EstPere) {
      ligne.NumeroServicePere = ANumeroArticle;
      AService.ModifierSurModele(ANumeroArticle, ligne);
      return Creer<TErreur>("Correction NumeroServicePere du ServicePrevisionnel père numéro " +
                            Numero(ANumeroArticle));
    }
    const uint32_t pere =
        TableDeBase<TXiRelationServicesPrevisionnels>(FBaseXi).PereDeService(ANumeroArticle);
    if (pere == 0 || !services.ArticleExiste(pere)) {
      // Without a readable father in the relations a new attempt would give the same result, so no
      // re-test is asked for and the row is left unchanged.
      AOptions.FContinuer = false;
      return Creer<TErreur>(
          "Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro " +
          Numero(ANumeroArticle));
    }
    ligne.NumeroServicePere = pere;
    AService.ModifierSurModele(ANumeroArticle, ligne);
    return Creer<TErreur>("Correction NumeroServicePere du ServicePrevisionnel fils numéro " +
                          Numero(ANumeroArticle));
  }
};

// A root is offered for a curriculum link; without one it goes.
class TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override {
    return "TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    // A root is recognised by naming itself: service 40 with NumeroServicePere 40 is examined,
    // while child 41 naming 40 is skipped. The rule therefore depends on that field being right.
    if (services.Donnees(ANumeroArticle).NumeroServicePere != ANumeroArticle) return;
    if (!TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(FBaseXi)
             .LiensDeService(ANumeroArticle)
             .empty())
      return;
    AErreur = Creer<TErreur>("Pas de RelationsServiceMatiereMEF numéro " + Numero(ANumeroArticle));
  }

 protected:
  // There is nothing here from which a curriculum link could be rebuilt, so the first correction
  // already deletes the service.
  bool SupprimerDAbord() const override { return true; }
  // Present only because the base declares it pure virtual; Corriger takes the deletion path
  // before reaching it.
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel&, uint32_t,
                                TOptionsVerificationArticle&) override {
    return {};
  }
};

// No duration is negative.
class TVerificateurDureePositiveServicePrevisionnel final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override { return "TVerificateurDureePositiveServicePrevisionnel"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeServicePrevisionnel& service = services.Donnees(ANumeroArticle);
    // Tests the three durations one by one, since a negative one could hide behind a positive
    // total.
    if (Jours(service.DureeClasse) >= 0 && Jours(service.DureeDedoublee) >= 0 &&
        Jours(service.DureeReduite) >= 0)
      return;
    AErreur = GenerationErreurStandard("Des durées sont négatives  : numéro ", ANumeroArticle);
  }

 protected:
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle&) override {
    TypeServicePrevisionnel ligne = ServicesPrev(FBaseXi).Donnees(ANumeroArticle);
    // With no positive duration, setting the negatives to zero would leave a service without
    // hours, so the row is not modified. For 0, -1, 0 the re-test fails again and the next
    // correction deletes the service.
    if (Jours(ligne.DureeClasse) <= 0 && Jours(ligne.DureeDedoublee) <= 0 &&
        Jours(ligne.DureeReduite) <= 0)
      return Creer<TErreur>(
          "Correction impossible sur durée négative du ServicePrevisionnel numéro " +
          Numero(ANumeroArticle));
    // The pointers aim at the local copy, which is written back only afterwards. Durations of 2,
    // -1 and 0 lose the -1 and keep the 2.
    for (TypeDuree* duree : {&ligne.DureeClasse, &ligne.DureeDedoublee, &ligne.DureeReduite})
      if (Jours(*duree) < 0) *duree = TypeDuree{};
    AService.ModifierSurModele(ANumeroArticle, ligne);
    return Creer<TErreur>("Correction des durée négatives  du ServicePrevisionnel numéro " +
                          Numero(ANumeroArticle));
  }
};

// A child carries hours of one kind only.
class TVerificateurCoherenceDureeServicePrevisionnelFils final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override {
    return "TVerificateurCoherenceDureeServicePrevisionnelFils";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeServicePrevisionnel& service = services.Donnees(ANumeroArticle);
    if (service.EstPere || DureeTotale(service) <= 0) return;
    // The total is above zero here, so at least one duration is positive and the count runs from 1
    // to 3. Negative durations are not counted: 2, -1, 0 gives 1 and passes this rule.
    const int32_t positives = (Jours(service.DureeClasse) > 0 ? 1 : 0) +
                              (Jours(service.DureeDedoublee) > 0 ? 1 : 0) +
                              (Jours(service.DureeReduite) > 0 ? 1 : 0);
    if (positives == 1) return;
    AErreur = Creer<TErreur>("Durées de genre différents pour servicePrevisionnel Fils numéro " +
                             Numero(ANumeroArticle));
  }

 protected:
  // Keeps one duration and drops the others without adding them up. The order of preference is
  // DureeClasse, DureeReduite, then DureeDedoublee: with 3 in DureeClasse and 1 in DureeDedoublee,
  // only the 3 remains.
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel& AService, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle&) override {
    const TypeServicePrevisionnel& ligne = ServicesPrev(FBaseXi).Donnees(ANumeroArticle);
    // The two that are not assigned below keep their default value and are passed on as such.
    // Being copies, they do not depend on the row while it is updated.
    TypeDuree classe;
    TypeDuree dedoublee;
    TypeDuree reduite;
    if (Jours(ligne.DureeClasse) > 0)
      classe = ligne.DureeClasse;
    else if (Jours(ligne.DureeReduite) > 0)
      reduite = ligne.DureeReduite;
    else
      dedoublee = ligne.DureeDedoublee;
    AService.ActualisationDuree(ANumeroArticle, classe, dedoublee, reduite);
    return Creer<TErreur>("Correction Durée du ServicePrevisionnel fils numéro " +
                          Numero(ANumeroArticle));
  }
};

// An active father with hours has one structure of each kind of duration.
class TVerificateurStructurePrevServicePrevisionnel final
    : public TVerificationServicePrevisionnel {
 public:
  using TVerificationServicePrevisionnel::TVerificationServicePrevisionnel;
  const char* NomClasse() const override { return "TVerificateurStructurePrevServicePrevisionnel"; }
  // Lists the surplus structures for CorrigerService. Only an excess is reported: a father with no
  // structure, or lacking one kind, passes.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Cleared before any early return, so that structures found for a previous article can never
    // be deleted on behalf of this one.
    FStructuresASupprimer.clear();
    auto& services = ServicesPrev(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeServicePrevisionnel& service = services.Donnees(ANumeroArticle);
    if (!service.EstPere || service.EstRegroupement || service.Desactive ||
        DureeTotale(service) <= 0)
      return;
    auto& structures = TableDeBase<TXiStructureClassePrev>(FBaseXi);
    // Groups by GenreDuree the structures that have a row. A list exists only once a number has
    // been pushed into it, which makes the end() - 1 below valid.
    std::map<TypeGenreDureePrev, std::vector<uint32_t>> parGenre;
    for (uint32_t structure :
         TableDeBase<TXiRelationStructureServiceClassePrev>(FBaseXi).StructuresDeService(
             ANumeroArticle))
      if (structures.ArticleExiste(structure))
        parGenre[structures.Donnees(structure).GenreDuree].push_back(structure);
    for (auto& [genre, numeros] : parGenre) {
      std::sort(numeros.begin(), numeros.end());
      // A structure linked twice must count once. Without this, 9 and 9 would keep one entry and
      // put the other on the deletion list, although both are the same structure.
      numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
      // The highest number of each kind is kept and the lower ones are marked: 4, 7 and 9 give 4
      // and 7 to delete.
      FStructuresASupprimer.insert(FStructuresASupprimer.end(), numeros.begin(), numeros.end() - 1);
    }
    if (FStructuresASupprimer.empty()) return;
    // The list was filled kind by kind, so it is sorted again to delete in ascending order across
    // kinds.
    std::sort(FStructuresASupprimer.begin(), FStructuresASupprimer.end());
    AErreur = Creer<TErreur>("Trop de structures prev pour service previsionnel numéro " +
                             Numero(ANumeroArticle));
  }

 protected:
  TRef<IErreur> CorrigerService(IServiceServicePrevisionnel&, uint32_t ANumeroArticle,
                                TOptionsVerificationArticle& AOptions) override {
    const TRef<IServiceStructureClassePrev> service =
        ServiceDeBase<IServiceStructureClassePrev>(&FBaseXi);
    if (!service) {
      AOptions.SetArret(true);
      return CorrectionSansService("IServiceStructureClassePrev");
    }
    // Uses the list left by the last Tester on this object; without a preceding test of this
    // article it would be empty or belong to another one.
    for (uint32_t structure : FStructuresASupprimer) service->Supprimer(structure);
    return Creer<TErreur>("Correction StructurePrev du ServicePrevisionnel numéro " +
                          Numero(ANumeroArticle));
  }

 private:
  // Ascending.
  std::vector<uint32_t> FStructuresASupprimer;
};

}  // namespace

TVerificateurServicePrevisionnel_Base::TVerificateurServicePrevisionnel_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiServicePrevisionnel>(ABase)) {}

// Modification correctors are given a replacement value, suppression correctors only the field
// name. For the alignment that value is 0, which the rules above read as "not aligned". The
// default weighting is looked up once, when the corrector is declared.
void TVerificateurServicePrevisionnel_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroAlignementMatiere", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroDiscipline", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroClassePrev"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroMatiere"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroPonderation", TableDeBase<TXiPonderation>(FBaseXi).PonderationParDefaut()));
}

// The base call must stay, as it declares the reference correctors. A new rule class has no effect
// on the table until it is added here.
void TVerificateurServicePrevisionnel::AjouterVerificateurs() {
  TVerificateurServicePrevisionnel_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurRegroupementServicePrevisionnel>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherenceAlignementDuServicePrevisionnel>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherencetDuServicePrevisionnelPere>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoursPrevisionnelDuServicePrevisionnel>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurNumeroServicePereServicePrevisionnel>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel>(
          FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurDureePositiveServicePrevisionnel>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherenceDureeServicePrevisionnelFils>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurStructurePrevServicePrevisionnel>(FBaseXi));
}

// Passes the single rule on negative durations to CorrigerUnitaire, without going through the list
// above. The rule object is created for this call and its ownership is handed over.
void TVerificateurServicePrevisionnel::CorrigerServicePrevisionnelDureeNegative(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurServicePrevisionnel>(
      ABase, std::make_unique<TVerificateurDureePositiveServicePrevisionnel>(ABase), AErreurMere);
}

}  // namespace calvane
