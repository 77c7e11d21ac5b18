#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "http/chaines/ListeRessourceImp.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/ical/ExportIcal.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

class TBaseXiMrv;
class TRenduCoursMRV;

inline constexpr TChaineRessource kRSExportICALEnCours{
    "UtilitaireMrv_ExportICal_RS_ExportICALEnCours", 0, "Génération ICAL en cours..."};

// The resources of a file export.
class TListeExportIcalMrv : public TListeExportIcal {
 public:
  TypeListeRessourceImp FListeAExporter;
};

// The school side of calendar texts: one resource of the base made one calendar, returned as
// text (the calendar links) or written as a ".ics" file. The timetable and agenda exports fill
// its five steps. Main thread, one generation at a time.
class TExportIcalMrv : public TExportIcal {
 public:
  // The base and the course rendering are not owned; ARenduCours may be null.
  TExportIcalMrv(TBaseXiMrv& ABaseXiMrv, TypeDomaine ADomaine, const TRenduCoursMRV* ARenduCours,
                 std::string ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire,
                 bool AAvecCoursAnnules, TRef<IInstanciateurProgression> AInstanciateurProgression,
                 bool AIgnorerCalendrierVide, bool AInterdireInterruption);
  ~TExportIcalMrv() override;

  // The calendar of one resource as the single element of ATabFlux; false when it holds no
  // course event and empty calendars are ignored (the text is given all the same).
  bool GenererFluxICAL(const TypeRessourceImp& ARessource, TypeOptionsFiltreCours AFiltreCours,
                       std::vector<std::string>& ATabFlux);
  // One file per resource of a TListeExportIcalMrv; false when none was written or the folder
  // cannot be made.
  bool GenererICAL(TListeExportIcal* AListeAExporter, TypeOptionsFiltreCours AFiltreCours) override;
  // The display name of the resource, trimmed; empty for a kind without one.
  std::string NomRessource(const TypeRessourceImp& ARessource) const;

 protected:
  virtual std::string NomFichier(const TypeRessourceImp& ARessource) = 0;
  virtual void EcrireEntete(const TypeRessourceImp& ARessource) = 0;
  virtual void EcrireEvenements(const TypeRessourceImp& ARessource) = 0;
  virtual bool EcrireEvenement(uint32_t ANumero) = 0;
  virtual void EcrireTexteEvenement(uint32_t ANumero) = 0;

  // "PRODID" to "X-CALEND", the lines every export begins with.
  void EcrireEnteteCommun(const std::string& AProduit);
  // The weeks of the export as dates ("du ... au ...") and as week numbers.
  std::string DatesDesSemaines() const;
  std::string SemainesExportees() const;
  std::string NomEtablissementPrincipal() const;
  static bool EstProduitCalvane();

  TBaseXiMrv& FBaseXiMrv;
  const TRenduCoursMRV* FRenduCours;
  TypeOptionsFiltreCours FFiltreCours = 0;
  bool FAvecCoursAnnules;
  uint32_t FNumeroRessourcePrincipale = 0;
  TypeGenreRessourceImp FGenreRessourcePrincipale = TypeGenreRessourceImp::ProfesseurImp;
  bool FAucunEvenement = false;
  bool FIgnorerCalendrierVide;
  bool FInterdireInterruption;
  TRef<IInstanciateurProgression> FInstanciateurProgression;

 private:
  std::string GenererTexte(const TypeRessourceImp& ARessource);
  bool EcrireFichier(const TypeRessourceImp& ARessource);
};

}  // namespace calvane
