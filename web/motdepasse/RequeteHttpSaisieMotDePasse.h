#pragma once

#include <cstdint>
#include <string>

#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

class TBaseXiMrv;
class TListeUtilitaires;

// "SaisieMotDePasse": the connected user changes his own password. Both passwords come
// enciphered with the session's key; the old one must match the stored one and the new one
// the school's rules before the write road forwards the entry, the new password in clear
// under "nouveauMDP_CONTROLE". Otherwise "erreurMDP" and the rules answer and nothing leaves.
// No state between calls; main thread only.
class TRequeteHttpSaisieMotDePasse : public TRequeteHttpSaisie {
  CALVANE_CLASSE(TRequeteHttpSaisieMotDePasse, TRequeteHttpSaisie)

 public:
  TRequeteHttpSaisieMotDePasse(IBaseScolaireEspaces* ABase,
                               TUtilitaireHttpDialogueServeur& ADialogue, int32_t AGenreSaisie,
                               TListeUtilitaires& AUtilitaires)
      : TRequeteHttpSaisie(ABase, ADialogue, true, true, AGenreSaisie),
        FUtilitaires(AUtilitaires) {}

  void Envoyer(TParametresHttpConsultation& AParametres, const std::string& AIdSaisie,
               int64_t ATailleMaxPieceJointe) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

// A password field of a call, deciphered with the session's key and vector; empty when it is
// missing or does not decipher.
std::string MotDePasseDechiffre(const TParametresHttpConsultation& AParametres, const char* AChamp);
// Puts the accepted password in clear into the forwarded parameters.
void AjouterMotDePasseControle(TParametresHttpConsultation& AParametres,
                               const std::string& AMotDePasse);
// The login account of a user row of that kind (teacher, pupil, guardian, tutor, inspector or
// staff); 0 when none.
uint32_t CompteDeLUtilisateur(TBaseXiMrv& ABase, uint32_t AUtilisateur, uint8_t AGenre);

}  // namespace calvane
