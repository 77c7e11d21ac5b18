#pragma once

#include <cstdint>
#include <string>

#include "web/requetes/RequeteHttpConsultationWeb.h"

namespace calvane {

// "SaisieMotDePasseEleve": a parent sets the password of the pupil the call names, who must be
// the one the parent follows. The password ("motDePasse", enciphered with the session's key)
// must meet the school's rules before the write road forwards it; otherwise "erreurMDP" and
// the rules answer. No state between calls; main thread only.
class TRequeteHttpSaisieMotDePasseEleve : public TRequeteHttpSaisieWeb {
  CALVANE_CLASSE(TRequeteHttpSaisieMotDePasseEleve, TRequeteHttpSaisieWeb)

 public:
  TRequeteHttpSaisieMotDePasseEleve(IBaseScolaireEspaces* ABase,
                                    TUtilitaireHttpDialogueServeur& ADialogue, int32_t AGenreSaisie,
                                    TListeUtilitaires& AUtilitaires)
      : TRequeteHttpSaisieWeb(ABase, ADialogue, true, true, AGenreSaisie, AUtilitaires) {}

  void Envoyer(TParametresHttpConsultation& AParametres, const std::string& AIdSaisie,
               int64_t ATailleMaxPieceJointe) override;
};

}  // namespace calvane
