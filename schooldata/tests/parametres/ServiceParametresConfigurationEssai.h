#pragma once

// Every operation of the configuration service doing nothing: a test's stand-in derives from it
// and overrides only the operations it watches, so that it keeps the service's whole layout.

#include "schooldata/parametres/ServiceParametresConfiguration.h"

namespace calvane {

#define CALVANE_ESSAI_METHODE_SANS_EFFET(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override {}

// The generated bodies ignore the parameters they are given.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
struct TServiceParametresConfigurationSansEffet : public virtual IServiceParametresConfiguration {
  CALVANE_METHODES_IServiceParametresConfiguration(CALVANE_ESSAI_METHODE_SANS_EFFET)
};
#pragma GCC diagnostic pop

#undef CALVANE_ESSAI_METHODE_SANS_EFFET

}  // namespace calvane
