#pragma once

// The change of school year of a school base: in one transaction, under the compaction and
// make-room locks, the new dates and frequencies, the past year's data deleted through their
// services (lateness, exemptions, internships, evaluations among them), meeting sessions outside
// the new dates, the substitutes and cancellations dropped, the courses re-dated or deleted, the
// groups and class parts deleted on request, and a journal row; a failure undoes it all and
// journals the change in error. Main thread only.

#include <functional>

#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGestionChangementAnneeScolaire
    : public TServiceMorvex,
      public virtual IServiceGestionChangementAnneeScolaire {
  CALVANE_CLASSE(TServiceGestionChangementAnneeScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionChangementAnneeScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void MettreAJourLaBaseSurChangementAnneeScolaire(
      const TypeChangementAnneeScolaire& AParametres,
      TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur) override;
  // Runs in its caller's transaction.
  void PurgerLesDonneesCALVANE(const TypeChangementAnneeScolaire& AParametres,
                               TypeOptionOperationTableau AOption) override;

  // Called before the journal row of a change; a test makes the change fail there.
  void SetAvantFinChangement(std::function<void()> AAvantFin) {
    FAvantFinChangement = std::move(AAvantFin);
  }

 protected:
  void DeclarerProxies() override;

 private:
  // The past year's dated rows, each table through its service, in the order the change
  // deletes them; the purge adds the history heads, the sanctions' links to earlier ones, the
  // pupil memos and the homework, and leaves the resource absences and the delegates.
  void SupprimerDonneesAnneePassee(const TypeChangementAnneeScolaire& AParametres,
                                   TypeOptionOperationTableau AOption, bool APurge);
  // The sent letters before the options' date, their files kept, and the sent text messages,
  // unless the options keep them.
  void SupprimerCourriersEnvoyes(const TypeChangementAnneeScolaire& AParametres,
                                 TypeOptionOperationTableau AOption);
  // The web spaces' content: news and questionnaires with their answers and audiences, the
  // users' and pages' statistics, the menus with their dishes, the events with their audiences.
  void SupprimerContenuEspacesWeb(TypeOptionOperationTableau AOption);
  void TraiterCours(const TypeChangementAnneeScolaire& AParametres, int32_t AAncienneDerniere,
                    int32_t ANouvelleDerniere);
  void SupprimerGroupesEtParties();
  // Class-and-group services that are not subject services: they go before anything else.
  void SupprimerServicesClasseEtGroupe();
  // With SupprimerService every service without a parent goes, co-taught ones first made plain;
  // else with SupprimerSousService every service that is no subject service, not co-taught and
  // no class-and-group service goes. Groups stay.
  void SupprimerServicesEnseignement(const TypeChangementAnneeScolaire& AParametres);
  // The teachers', classes' and rooms' availability rows by the options, the subject
  // constraints and the teachers' and classes' constraints; the standard rows keep theirs.
  void ReinitialiserContraintes(const TypeChangementAnneeScolaire& AParametres);

  // Every class's grading periods open again and published at their ends; the council's
  // appraisal closing stays as it is.
  void RouvrirPeriodesNotationDesClasses();
  // The main teachers of every class but the standard one.
  void SupprimerProfesseursPrincipaux();
  // The grading periods that are not official lose their dates.
  void ViderDatesPeriodesNonOfficielles();

  std::function<void()> FAvantFinChangement;
};

}  // namespace calvane
