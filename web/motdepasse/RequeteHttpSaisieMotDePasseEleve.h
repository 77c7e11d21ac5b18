#pragma once

#include <cstdint>
#include <string>

#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

class TListeUtilitaires;

// "SaisieMotDePasseEleve": a parent sets the password of the pupil the call names, who must be
// the one the parent follows. The password ("motDePasse", enciphered with the session's key)
// must meet the school's rules before the write road forwards it; otherwise "erreurMDP" and
// the rules answer. No state between calls; main thread only.
class TRequeteHttpSaisieMotDePasseEleve : public TRequeteHttpSaisie {
  CALVANE_CLASSE(TRequeteHttpSaisieMotDePasseEleve, TRequeteHttpSaisie)

 public:
  TRequeteHttpSaisieMotDePasseEleve(IBaseScolaireEspaces* ABase,
                                    TUtilitaireHttpDialogueServeur& ADialogue, int32_t AGenreSaisie,
                                    TListeUtilitaires& AUtilitaires)
      : TRequeteHttpSaisie(ABase, ADialogue, true, true, AGenreSaisie),
        FUtilitaires(AUtilitaires) {}

  void Envoyer(TParametresHttpConsultation& AParametres, const std::string& AIdSaisie,
               int64_t ATailleMaxPieceJointe) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
