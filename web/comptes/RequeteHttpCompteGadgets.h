#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompteGadgets": the pupil's page of desktop gadgets: the texts, the pupil's gadget
// parameter for the download address and the homework gadget's file name. No state; main
// thread only.
class TRequeteHttpCompteGadgets : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCompteGadgets, TRequeteHttpConsultation)

 public:
  TRequeteHttpCompteGadgets(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
