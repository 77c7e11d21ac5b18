#pragma once

// The courses that stand for class councils, written through the course writer. An operation
// on a course of another status writes nothing. Once a council's course leaves the grid or
// changes, the tags of the courses its council disturbs are cleaned on the session's weeks.
// Main thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"

namespace calvane {

class TServiceCoursConseilDeClasse : public TServiceAccesCoursDirect,
                                     public virtual IServiceCoursConseilDeClasse {
  CALVANE_CLASSE(TServiceCoursConseilDeClasse, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceCoursConseilDeClasse)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  void Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) override;
  TRef<IResultat> DepositionnerTableau(const std::vector<uint32_t>& ATableauCours,
                                       bool AForcerSiVerrouile,
                                       TypeOptionOperationTableau AOption) override;
  void Deverrouiller(uint32_t ANumeroCours) override;
  void Verrouiller(uint32_t ANumeroCours) override;
  void ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, TypeEtatCours AEtatConseil, uint32_t APlace,
                               uint32_t ADuree) override;
  void ModifierDerniereModif(uint32_t ANumeroCours, TDateTime ADerniereModif) override;

 protected:
  void DeclarerProxies() override;

 private:
  // False, nothing read, for a course of another status; raises for a missing one.
  bool LireConseil(uint32_t ANumeroCours, TypeCours& ACours);
  void MettreAJourConseil(uint32_t ANumeroCours);
};

}  // namespace calvane
