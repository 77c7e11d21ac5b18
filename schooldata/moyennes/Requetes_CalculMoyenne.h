#pragma once

// The average calculator of a school base: the common calculator on the
// scale that the school's grading settings give services.

#include "schooldata/moyennes/ClassesDesElevesRetenues.h"
#include "schooldata/moyennes/NotesDesDevoirsRetenues.h"
#include "schooldata/moyennes/ParentesDesServicesRetenues.h"
#include "schooldata/moyennes/RequetesCPCalculMoyenne.h"
#include "schooldata/parametres/ParametresNotation.h"

namespace calvane {

class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
  CALVANE_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)

 public:
  // Keeps the settings for its whole life; a change of scale shows at once.
  explicit TRequetesCalculMoyenne(const IParametresNotation& ANotation) : FNotation(ANotation) {}

  TypeNote BaremeCalcul() const override;

  // The pupils' classes laid out for the base's computations of averages, which keep them
  // across computations while the memberships stay as they were.
  TClassesDesElevesRetenues& ClassesRetenues() { return FClassesRetenues; }
  // The assessments' grades laid out for them, kept the same way while the grades stay as they
  // were.
  TNotesDesDevoirsRetenues& NotesRetenues() { return FNotesRetenues; }
  // The services named as others' parents or attached services, kept the same way while the
  // services stay as they were.
  TParentesDesServicesRetenues& ParentesRetenues() { return FParentesRetenues; }

 private:
  const IParametresNotation& FNotation;
  TClassesDesElevesRetenues FClassesRetenues;
  TNotesDesDevoirsRetenues FNotesRetenues;
  TParentesDesServicesRetenues FParentesRetenues;
};

}  // namespace calvane
