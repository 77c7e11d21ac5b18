#pragma once

// Rebuilds, after the load of a base before 22, the pupils' group
// memberships that the old pupil-resource links held: each pupil is added to
// his groups over the dates read, through the services of the base, room
// being made in the timetable where his class courses clash with the group's
// courses; the memberships that fail are reported, at most 300 of them in
// detail.

#include <cstdint>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "storage/tables/eleves/ListeEleveGroupeDates.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"

namespace calvane {

class TBaseXi;
class TConvertisseurRelationGroupeEleveCVLAvant22;

// What the converter asks of the services of the base above the tables
// (timetable, substitutions, pupil resources, groups).
class IServicesGroupesElevesAvant22 {
 public:
  virtual ~IServicesGroupesElevesAvant22() = default;
  // Locks the cancellation updates, lifts the week lock, refreshes the
  // courses' week sets and cancels the overlaps; errors under AErreur.
  virtual void PreparerEmploiDuTemps(TRef<IErreur>& AErreur) = 0;
  // Raises when the pupil cannot be added.
  virtual void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                   TDateTime ADateDebut, TDateTime ADateFin) = 0;
  // Cancels or deletes the courses that would clash if the pupil followed
  // the group over the interval; the error tree of what was done.
  virtual TRef<IErreur> FairePlace(TConvertisseurRelationGroupeEleveCVLAvant22& AConvertisseur,
                                   uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                   const TypeIntervalDateTime& AInterval) = 0;
  // The dates over which the base now counts the pupil in the group.
  virtual TTableauIntervalDateTime DatesEleveDansGroupe(uint32_t ANumeroEleve,
                                                        uint32_t ANumeroGroupe) = 0;
  virtual void ActualiserGenreNotation(uint32_t ANumeroGroupe) = 0;
  // Unlocks the cancellation updates and restores the week lock.
  virtual void TerminerEmploiDuTemps() = 0;
};

class TConvertisseurRelationGroupeEleveCVLAvant22
    : public TObjetInterfacable,
      public virtual IConvertisseurPostLecture,
      public virtual IConvertisseurRelationGroupeEleve {
  CALVANE_CLASSE(TConvertisseurRelationGroupeEleveCVLAvant22, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture,
                     IConvertisseurRelationGroupeEleve)

 public:
  static constexpr int32_t kMaxErreursDetaillees = 300;

  // Without services the memberships are recorded but nothing is changed.
  explicit TConvertisseurRelationGroupeEleveCVLAvant22(
      TBaseXi& ABase, IServicesGroupesElevesAvant22* AServices = nullptr)
      : FBase(ABase), FServices(AServices) {}

  void SetServices(IServicesGroupesElevesAvant22* AServices) { FServices = AServices; }

  void AjouterDatesGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut,
                          TDateTime ADateFin) override;
  void Executer(TRef<IErreur>& AErreur) override;

  // Chains an error of AMessage under AParent, labelled ALibelle, while fewer
  // than 300 were chained; counts it in every case.
  void AjouterErreurConversion(const std::string& AMessage, TRef<IErreur>& AParent,
                               const std::string& ALibelle);

  const TListeEleveGroupeDates& Liste() const { return FListe; }
  int32_t NombreErreurs() const { return FNombreErreurs; }
  // The heading of the converter's error trees for the errors counted so far.
  std::string Entete() const;

 private:
  TRef<IErreur> AjouterEleveAuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe);
  std::string NomEleve(uint32_t ANumeroEleve) const;
  std::string NomGroupe(uint32_t ANumeroGroupe) const;

  TBaseXi& FBase;
  IServicesGroupesElevesAvant22* FServices;
  TListeEleveGroupeDates FListe;
  int32_t FNombreErreurs = 0;
};

// Declares the resource texts of the group-membership converter.
void EnregistrerConvertisseurRelationGroupeEleveCVLAvant22();

}  // namespace calvane
