#include "web/motdepasse/RequeteHttpSaisieMotDePasseEleve.h"

#include "sessions/reponses/XmlDonnee.h"
#include "web/motdepasse/RequeteHttpSaisieMotDePasse.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpSaisieMotDePasse.h"

namespace calvane {

void TRequeteHttpSaisieMotDePasseEleve::Envoyer(TParametresHttpConsultation& AParametres,
                                                const std::string& AIdSaisie,
                                                int64_t ATailleMaxPieceJointe) {
  // The member is the pupil of the signature, which the common controls match against the
  // pupils the parent follows.
  const std::string motDePasse = MotDePasseDechiffre(AParametres, "motDePasse");
  if (!FUtilitaires.SaisieMotDePasse().ControlerNouveauMotDePasse(
          AParametres.NumeroMembre, static_cast<TypeHttpRessource>(AParametres.GenreMembre),
          motDePasse, false, AParametres.FJSONReponse))
    return;
  AjouterMotDePasseControle(AParametres, motDePasse);
  TRequeteHttpSaisie::Envoyer(AParametres, AIdSaisie, ATailleMaxPieceJointe);
}

}  // namespace calvane
