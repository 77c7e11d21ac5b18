#pragma once

// The availability marks of a school grid's cells: unavailabilities, wishes, priorities and the
// half-days the school does not work, each per fortnight.

#include <array>
#include <cstdint>
#include <memory>

#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/SourcesGrilles.h"
#include "schooldata/annee/ParametresAnnee.h"

namespace calvane {

class TDisponibilitesImp : public TMatriceDisponibilites::TDispos {
 public:
  static constexpr size_t KNombreDispos = impDJnonTravaillees + 1;

  TDisponibilitesImp();

  // H marks both fortnights; its own entries are never marked.
  void AjouterDispo(TypeDisponibiliteImp ADispo, TypeFrequencePlace AFrequence,
                    bool ASurAnneeComplete);
  // For H: present in both fortnights with the same whole-year flag, which both must have.
  bool DispoPresente(TypeDisponibiliteImp ADispo, TypeFrequencePlace AFrequence,
                     bool& ASurAnneeComplete) const;
  bool DispoPresente(TypeDisponibiliteImp ADispo, TypeFrequencePlace AFrequence) const;

 private:
  struct TPresence {
    bool Presente = false;
    bool SurAnneeComplete = true;
  };
  std::array<std::array<TPresence, KNombreDispos>, 3> FDispos{};
};

// One cell per shown tranche and hour row.
class TMatriceDisponibilitesMrv : public TMatriceDisponibilites {
 public:
  TMatriceDisponibilitesMrv(int32_t ANombreTranches, int32_t ANombreHoraires);

  TDisponibilitesImp& Dispos(int32_t ATranche, int32_t AHoraire);

 protected:
  std::unique_ptr<TDispos> CreerDispos() override;
};

}  // namespace calvane
