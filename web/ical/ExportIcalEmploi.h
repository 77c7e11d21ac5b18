#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "web/ical/ExportIcalMrv.h"

namespace calvane {

// The timetable of one resource as a calendar: one event per course and school week in which
// it takes place, then one all-day event per holiday row. The title and place follow one
// rendering, the description another.
class TExportIcalEmploi : public TExportIcalMrv {
 public:
  // The renderings are not owned.
  TExportIcalEmploi(TBaseXiMrv& ABaseXiMrv, TypeDomaine ADomaine, const TRenduCoursMRV& ARenduTitre,
                    const TRenduCoursMRV& ARenduCours, std::string ARepertoire,
                    bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AAvecCoursAnnules,
                    bool AIgnorerCalendrierVide,
                    TRef<IInstanciateurProgression> AInstanciateurProgression,
                    bool AAnnuleSaufRecouvrement);
  ~TExportIcalEmploi() override;

 protected:
  std::string NomFichier(const TypeRessourceImp& ARessource) override;
  void EcrireEntete(const TypeRessourceImp& ARessource) override;
  void EcrireEvenements(const TypeRessourceImp& ARessource) override;
  bool EcrireEvenement(uint32_t ANumero) override;
  void EcrireTexteEvenement(uint32_t ANumero) override;

 private:
  struct TRequetes;
  struct TRessourcesCours;

  // The courses of the exported resource in the working week.
  TypeEnsembleCardinal CoursDeLaSemaine();
  bool EstAnnuleDansSemaine(uint32_t ACours);
  // The course's text with one rendering, in title or description mode.
  std::string TexteCours(uint32_t ACours, const TRenduCoursMRV& ARendu, bool AEnTitre,
                         const TRessourcesCours& ARessources);
  std::string TexteGroupes(uint32_t ACours, const TRenduCoursMRV& ARendu,
                           const TRessourcesCours& ARessources, bool APropres) const;
  std::string TexteClasses(const TRenduCoursMRV& ARendu, const TRessourcesCours& ARessources,
                           bool APropres) const;
  std::string TexteParties(uint32_t ACours, const TRenduCoursMRV& ARendu,
                           const TRessourcesCours& ARessources) const;
  std::string NomProfesseur(uint32_t AProfesseur, const TRenduCoursMRV& ARendu) const;

  TypeDomaine FDomaineTravail;
  int32_t FSemaine = 0;
  const TRenduCoursMRV& FRenduTitre;
  bool FAnnuleSaufRecouvrement;
  std::unique_ptr<TRequetes> FRequetes;
};

}  // namespace calvane
