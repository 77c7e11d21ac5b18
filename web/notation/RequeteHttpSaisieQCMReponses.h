#pragma once

#include <string>

#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

class TListeUtilitaires;

// "SaisieQCMReponses": a pupil's answers to a quiz run go to the data server by the common
// write road; once it has answered, the reply gives its report, the run's state when it is
// over and the corrected questions the run allows (the one just answered, or every one at the
// end). No state between calls; main thread only.
class TRequeteHttpSaisieQCMReponses : public TRequeteHttpSaisie {
  CALVANE_CLASSE(TRequeteHttpSaisieQCMReponses, TRequeteHttpSaisie)

 public:
  TRequeteHttpSaisieQCMReponses(IBaseScolaireEspaces* ABase,
                                TUtilitaireHttpDialogueServeur& ADialogue, int32_t AGenreSaisie,
                                TListeUtilitaires& AUtilitaires)
      : TRequeteHttpSaisie(ABase, ADialogue, true, true, AGenreSaisie),
        FUtilitaires(AUtilitaires) {}

  void TraiterReponse(TParametresHttpConsultation& AParametres, const boost::json::object& AReponse,
                      const std::string& AParametresSaisie) override;

 private:
  // The run's state and its corrected questions, in the reply's data.
  void AjouterCorrections(TParametresHttpConsultation& AParametres,
                          const std::string& AParametresSaisie);

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
