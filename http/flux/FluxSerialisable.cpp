#include "http/flux/FluxSerialisable.h"

namespace calvane {

namespace {

IBinaryFormatter& Binaire(IFormatter& AFormateur) {
  auto* binaire = dynamic_cast<IBinaryFormatter*>(&AFormateur);
  if (!binaire) throw EFluxSerialisable("Le formateur n'est pas binaire");
  return *binaire;
}

}  // namespace

void TFluxSerialisable::Ecrire(IFormatter& AFormateur) {
  IBinaryFormatter& binaire = Binaire(AFormateur);
  int64_t position = Position();
  binaire.EcrireFlux(*this);
  SetPosition(position);
  binaire.EcrireInt64(position);
}

void TFluxSerialisable::Lire(IFormatter& AFormateur) {
  IBinaryFormatter& binaire = Binaire(AFormateur);
  Clear();
  binaire.LireFlux(*this);
  int64_t position = 0;
  binaire.LireInt64(position);
  SetPosition(position);
}

}  // namespace calvane
