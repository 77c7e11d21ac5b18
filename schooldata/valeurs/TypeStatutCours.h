#pragma once

// The statuses of a course (normal, council, replacement, cancelled, study period, history)
// and their sets, which the services of the resources select courses by.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum TypeStatutCours : uint8_t {
  EnseignementNormal,
  ConseilDeClasse,
  EnseignementRemplacement,
  EnseignementAnnule,
  EnseignementPermanence,
  EnseignementHistorique
};
BOOST_DESCRIBE_ENUM(TypeStatutCours, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                    EnseignementAnnule, EnseignementPermanence, EnseignementHistorique)
using TypeEnsembleStatut = TEnsemble<TypeStatutCours>;
// Called by a selection over the course statuses for a value outside them; the
// selection then goes on as its caller says.
inline void StatutCoursNonTraite() {}

}  // namespace calvane
