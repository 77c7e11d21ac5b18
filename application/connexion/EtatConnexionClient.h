#pragma once

// A state of a client connection machine: what it does when the machine
// leaves it, enters it, and on each idle step while it is current.

#include "platform/objet/Classe.h"

namespace calvane {

class TEtatConnexionClient {
 public:
  virtual ~TEtatConnexionClient() = default;
  static const TClasse& ClasseStatique() {
    static const TClasse classe{"TEtatConnexionClient", nullptr};
    return classe;
  }
  virtual const TClasse& Classe() const { return ClasseStatique(); }

  virtual void SurDepart(TEtatConnexionClient* /*ANouvelEtat*/) {}
  virtual void SurArrivee(TEtatConnexionClient* /*AAncienEtat*/) {}
  // True: nothing more to do until the next idle step.
  virtual bool SurIdle() { return true; }
};

}  // namespace calvane
