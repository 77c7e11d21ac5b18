#pragma once

// The constraints of the course engine: a direct one prepares its violation
// and then writes into the grid; an indirect one goes over the cousins of
// the resource under evaluation, each made current in the course and
// relation tables while it is applied, with a table per day of the places
// where the cousin is in the way.

#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "timetable/contraintes/MrvContrainteGenerique.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/domaines/TableauDomaineSuivi.h"

namespace calvane {

class TContexteContraintesCours;

// No end of morning or start of afternoon given to PlagerViolation.
inline constexpr uint32_t kSansLimiteDemiJournee = UINT32_MAX;

inline TypeDomaine DomaineDUneSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// Every start place up to ADernierePlace refused on the weeks.
void InterdireSemaineEntiere(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines,
                             uint32_t ADernierePlace, TypeDiagnostic ADiagnostic,
                             TypeGenreDiagnostic AGenre = DiagnoPourCours);

class TContrainteCours : public TContrainte {
 public:
  TContrainteCours(TBaseXiMrv* ABase, const TypeDiagnostics& ADiagnostics,
                   TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere = nullptr);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Fails on a context of another class.
  TContexteContraintesCours& ContexteCours() const;
  TViolable& Violable() { return *FViolable; }

 protected:
  std::unique_ptr<TViolable> FViolable;
};

// Where the current cousin sits: its row, its real place in the week, its
// day, its position in that day and its duration (at least 1).
struct TypePlaceCousin {
  const TypeCours* Cours = nullptr;
  uint32_t Place = 0;
  uint32_t Jour = 0;
  uint32_t Position = 0;
  uint32_t Duree = 1;
};

class TContrainteIndirecteCours : public TContrainteIndirecte {
 public:
  TContrainteIndirecteCours(TBaseXiMrv* ABase, const TypeDiagnostics& ADiagnostics,
                            TypeDiagnostic ADiagnosticPourViolation,
                            TContrainte* AContrainteMere = nullptr);

  std::string StrPourTrace() const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Each cousin current in turn; the current rows of the course and relation
  // tables are restored and the borrowed grids given back whatever happens.
  void AppliquerSurCousins(const std::vector<uint32_t>& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Whether the constraint reads the blocking places of the cousin it applies to (the context's
  // Genants, or the tables by day they are gathered in). Where it does not, the walk does not
  // look them up, and a cousin's are worked out only when a constraint first reads them.
  virtual bool LitPlacesGenantes() const { return true; }
  virtual void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                               TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir);

  // False for a cousin off the week's places.
  bool PlaceDuCousin(TypePlaceCousin& APlace) const;
  void ViderPlacesOuCousinGenantParJour();
  // Adds the current cousin's blocking weeks into the day of the current course.
  void CumulerGenantsDuCousin();
  // The tables leave the pass; kept aside, the next pass clears them instead of making new ones.
  void LibererPlacesOuCousinGenantParJour();
  TContexteContraintesCours& ContexteCours() const;
  TViolable& Violable() { return *FViolable; }

  // The day's table of the pass, null when the pass has none for it.
  const TTableauDomaine* GenantsDuJour(uint32_t AJour) const {
    return AJour < PlacesOuCousinGenantParJour.size() && PlacesOuCousinGenantParJour[AJour]
               ? &PlacesOuCousinGenantParJour[AJour]->Tableau()
               : nullptr;
  }

  // One table per day of the week during a pass. A constraint runs for each resource of a
  // course, each candidate of a trial, and most passes write no day: emptied at the next pass,
  // a table clears only the places written.
  std::vector<std::unique_ptr<TTableauDomaineSuivi>> PlacesOuCousinGenantParJour;

 protected:
  std::unique_ptr<TViolable> FViolable;

 private:
  std::vector<std::unique_ptr<TTableauDomaineSuivi>> FJoursGardes;
};

}  // namespace calvane
