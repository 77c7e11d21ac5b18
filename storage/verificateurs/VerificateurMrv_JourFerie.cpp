/*
 * Checks each holiday row for its dates and for course arrangements that fall under it. The three
 * date checks share one test that asks a subclass whether the row is at fault and what to say. The
 * arrangement check works in two steps: its test gathers the affected weeks in two maps, and its
 * correction reads those maps, so a test of the same row must come before a correction. A first
 * correction clears the arrangements, a later one removes the holiday through its service. The
 * arrangement check can also be run by itself through a static entry.
 */
#include "storage/verificateurs/VerificateurMrv_JourFerie.h"

#include <cmath>
#include <memory>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/calendrier/ServiceJourFerie.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A finding on one holiday row; the correction deletes the holiday.
class TVerificationJourFerie : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  // A null AErreur after the call means the row passed. The subclass gives the verdict through
  // EnFaute and the text through Message, so a new date check needs just those two and a class
  // name.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeJourFerie& jour = TableDeBase<TXiJourFerie>(FBaseXi).Donnees(ANumeroArticle);
    if (EnFaute(jour))
      AErreur =
          GenerationErreurStandard(Message() + std::to_string(ANumeroArticle), ANumeroArticle);
  }

 protected:
  virtual bool EnFaute(const TypeJourFerie& AJour) = 0;
  // The text must end with a space, as the row number is appended straight after it.
  virtual std::string Message() const = 0;
  // Bounds included: the first date of the year up to 364 days after it.
  bool HorsAnnee(TDateTime ADate) const {
    const TDateTime premiere = ParametresDeBase<TParametresAnnee>(FBaseXi).GetPremiereDate();
    // With a first date of 45000, the dates 45000 and 45364 pass, while 44999 and 45365 are at
    // fault.
    return ADate < premiere || ADate > premiere + 364;
  }
};

class TVerificateurDateDebutDeJourFerie final : public TVerificationJourFerie {
 public:
  using TVerificationJourFerie::TVerificationJourFerie;
  const char* NomClasse() const override { return "TVerificateurDateDebutDeJourFerie"; }

 protected:
  bool EnFaute(const TypeJourFerie& AJour) override { return HorsAnnee(AJour.DateDebut); }
  std::string Message() const override { return "DateDebut incorrect pour le JourFerie numéro "; }
};

class TVerificateurDateFinDeJourFerie final : public TVerificationJourFerie {
 public:
  using TVerificationJourFerie::TVerificationJourFerie;
  const char* NomClasse() const override { return "TVerificateurDateFinDeJourFerie"; }

 protected:
  bool EnFaute(const TypeJourFerie& AJour) override { return HorsAnnee(AJour.DateFin); }
  std::string Message() const override { return "DateFin incorrect pour le JourFerie numéro "; }
};

class TVerificateurDateDebutEtFinDeJourFerie final : public TVerificationJourFerie {
 public:
  using TVerificationJourFerie::TVerificationJourFerie;
  const char* NomClasse() const override { return "TVerificateurDateDebutEtFinDeJourFerie"; }

 protected:
  // Equal dates pass: that is a holiday of a single day.
  bool EnFaute(const TypeJourFerie& AJour) override { return AJour.DateDebut > AJour.DateFin; }
  std::string Message() const override {
    return "DateDebut > DateFin incorrect pour le JourFerie numéro ";
  }
};

// The week-by-week arrangements (cancellations by absence or by hand,
// substitutes) that lie under a holiday: first they are removed, and when
// some remain the holiday itself goes.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurPasDAmenagementsALaSemaineSousJourFerie";
  }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Fresh maps for each test, or the weeks of the holiday tested before would be corrected along
    // with this one.
    FAnnulationsSousFerie = Creer<TAssociationCardinalDomaine>();
    FAnnulationsParSubstitutSousFerie = Creer<TAssociationCardinalDomaine>();
    auto* requetes = FBaseXi.Requetes<TRequetesCours>();
    // Without the course queries no session can be dated, so the holiday passes with both maps
    // empty.
    if (!requetes) return;
    const TypeJourFerie& jour = TableDeBase<TXiJourFerie>(FBaseXi).Donnees(ANumeroArticle);
    // Both bounds lose their time of day, as the session dates do below, so whole days are
    // compared. A session at 45010.4 becomes 45010 and lies under a holiday that ends on 45010.
    const double premier = std::floor(jour.DateDebut);
    const double dernier = std::floor(jour.DateFin);
    // Returns the weeks of ASemaines in which the course's session falls on a day of the holiday,
    // and an empty domain when there are none.
    const auto sousFerie = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
      TypeDomaine dedans;
      for (int32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!ASemaines.Contient(semaine)) continue;
        const double date =
            std::floor(requetes->DateHeureDeCoursEnSemaine(ACours, semaine, false, false));
        // A date of 0 counts as no session in that week and is left out.
        if (date != 0 && date >= premier && date <= dernier) dedans.AjouterSemaine(semaine);
      }
      return dedans;
    };
    auto& annulations = TableDeBase<TXiAnnulationCours>(FBaseXi);
    for (uint32_t annulation : annulations.ListeNumeros()) {
      const TypeAnnulationCours& ligne = annulations.Donnees(annulation);
      // Cancellations with another cause are not arrangements to clear and may stay under a
      // holiday.
      if (ligne.GenreCauseAnnulation != cacAbsence && ligne.GenreCauseAnnulation != cacManuelle)
        continue;
      const TypeDomaine dedans = sousFerie(ligne.NumeroCours, ligne.DomaineAnnulation);
      // This map is keyed by the cancellation's number, whereas the one for substitutes is keyed
      // by the substitute course.
      if (!dedans.EstVide()) FAnnulationsSousFerie->AjouterDomaineClef(annulation, dedans);
    }
    auto& cours = TableDeBase<TXiCours>(FBaseXi);
    auto& substitutions = TableDeBase<TXiRelationCoursSubstitut>(FBaseXi);
    for (uint32_t normal : cours.NumerosCoursDeStatuts({EnseignementNormal, EnseignementHistorique})) {
      // A parent course is passed over, and its substitutions with it.
      if (cours.EstCoursPere(normal)) continue;
      for (uint32_t relation : substitutions.RelationsDeCoursNormal(normal)) {
        const TypeRelationCoursSubstitut& lien = substitutions.Donnees(relation);
        // A link whose substitute no longer exists, or is already historic, leaves nothing to
        // transform.
        if (!cours.ArticleExiste(lien.NumeroCoursSubstitut) ||
            cours.StatutCours(lien.NumeroCoursSubstitut) == EnseignementHistorique)
          continue;
        const TypeDomaine dedans = sousFerie(normal, lien.Domaine);
        if (dedans.EstVide()) continue;
        // A link of a single week takes the whole domain of the substitute course. A longer one
        // takes just the weeks under the holiday: for a link on weeks 12 and 13 with 12 under it,
        // week 12 is recorded.
        FAnnulationsParSubstitutSousFerie->AjouterDomaineClef(
            lien.NumeroCoursSubstitut, lien.Domaine.NombreSemaines() < 2
                                           ? cours.DomaineCours(lien.NumeroCoursSubstitut)
                                           : dedans);
      }
    }
    // One key in either map is enough for an error.
    if (FAnnulationsSousFerie->NombreClefs() + FAnnulationsParSubstitutSousFerie->NombreClefs() > 0)
      AErreur = Creer<TErreur>("Amenagements à la semaine sous le jour férié numéro " +
                               std::to_string(ANumeroArticle));
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Lifted before either kind of correction, and given back by the destructor on each return
    // below.
    TVerrouSemainesLeve verrou(FBaseXi);
    // The first correction spares the holiday and works on the maps filled by the last Tester.
    if (AOptions.FNombreCorrections == 1) {
      const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&FBaseXi);
      if (!substitut) {
        AErreur = CorrectionSansService("IServiceSubstitut");
        return;
      }
      TAssociationCardinalDomaine aucun;
      substitut->SupprimerCoursDeSubstitutionEtAnnulations(aucun, *FAnnulationsSousFerie);
      substitut->TransformerCoursDeSubstitutionEnExceptionnels(
          *FAnnulationsParSubstitutSousFerie);
      AErreur = Creer<TErreur>(
          "Supression cours de subsitution et annulations sous le jour férié numéro " +
          std::to_string(ANumeroArticle));
      // Leaves the way open for a second correction, which takes the holiday itself.
      AOptions.FContinuer = true;
      return;
    }
    // Set before the service is looked up, so it also holds when the service is absent.
    AOptions.SetArret(true);
    const TRef<IServiceJourFerie> jours = ServiceDeBase<IServiceJourFerie>(&FBaseXi);
    if (!jours) {
      AErreur = CorrectionSansService("IServiceJourFerie");
      return;
    }
    const TypeJourFerie& jour = TableDeBase<TXiJourFerie>(FBaseXi).Donnees(ANumeroArticle);
    bool deposes = false;
    // The interval takes copies of the two dates, so the call does not depend on the row it
    // removes. The call sets deposes, which is read afterwards for the message.
    jours->ModifierLesDatesFeriees({TypeIntervalDateTime{jour.DateDebut, jour.DateFin}}, {},
                                   false, false, false, false, {}, deposes);
    AErreur = Creer<TErreur>("Suppression du JourFerie numéro " + std::to_string(ANumeroArticle) +
                             (deposes ? " avec dépositionnement de cours." : ""));
  }

 private:
  // The locked weeks lifted for the correction, given back after it, also on failure.
  class TVerrouSemainesLeve {
   public:
    // The current lock is copied into FVerrou in the initialiser list, before the body empties it.
    // Swapping the two would give back an empty lock.
    explicit TVerrouSemainesLeve(TBaseXiMrv& ABase)
        : FService(ServiceDeBase<IServiceParametresConfiguration>(&ABase)),
          FVerrou(ParametresDeBase<TParametresConfiguration>(ABase).GetDomaineVerrouSemaines()) {
      if (FService) FService->ModifierDomaineVerrouillageSemaines({});
    }
    ~TVerrouSemainesLeve() {
      // A destructor must not let an exception out: during the unwinding of another one it would
      // end the program.
      try {
        if (FService) FService->ModifierDomaineVerrouillageSemaines(FVerrou);
      } catch (...) {
        // The correction's own failure, if any, is the one reported.
      }
    }
    // A copy would give the lock back twice, the first time too early.
    TVerrouSemainesLeve(const TVerrouSemainesLeve&) = delete;
    TVerrouSemainesLeve& operator=(const TVerrouSemainesLeve&) = delete;

   private:
    TRef<IServiceParametresConfiguration> FService;
    TypeDomaine FVerrou;
  };

  // Filled by Tester and read by Corriger on the same object. Both start as empty maps, so they
  // are not null before the first test.
  TRef<TAssociationCardinalDomaine> FAnnulationsSousFerie = Creer<TAssociationCardinalDomaine>();
  TRef<TAssociationCardinalDomaine> FAnnulationsParSubstitutSousFerie =
      Creer<TAssociationCardinalDomaine>();
};

}  // namespace

TVerificateurJourFerie_Base::TVerificateurJourFerie_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiJourFerie>(ABase)) {}

void TVerificateurJourFerie::AjouterVerificateurs() {
  TVerificateurJourFerie_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDateDebutDeJourFerie>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDateFinDeJourFerie>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDateDebutEtFinDeJourFerie>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>(FBaseXi));
}

void TVerificateurJourFerie::VerifierAnnulationsSousFerie(TBaseXiMrv& ABase,
                                                          TRef<IErreur>& AErreurMere) {
  // Runs the arrangement check without the three date checks.
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurJourFerie>(
      ABase, std::make_unique<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>(ABase),
      AErreurMere);
}

}  // namespace calvane
