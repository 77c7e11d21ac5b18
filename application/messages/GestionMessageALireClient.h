#pragma once

// The messages left on the data server for users of the desktop client. The server reads
// those meant for its own identity and shows them to the administrators as one message; it
// leaves its own notices there for the super-user. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "application/messages/I_GestionMessagesEvenementsReseau.h"
#include "foundation/erreurs/I_Resultat.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/I_GestionUtilisateurConnecte.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

// Bit 0 of the flags: send the message to the data server even when it is for the server's
// own identity.
inline constexpr uint32_t KMessageALireVersServeur = 1;
// The interlocutor of the data server, and the context of the server's own notices.
inline constexpr int32_t KInterlocuteurServeurDonnees = 1;
inline constexpr const char* KContexteMessagesApplicatifs = "APPLICATIF";

struct IGestionMessageALireClient : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6BB7A66D-7A95-4F8B-98E8-55DCF8CF96BC}");
  // Gathers the messages of the server's identity from every interlocutor of the list that
  // offers the messages service, and hands them to the administrators as one text.
  virtual void LireMessages(const std::vector<int32_t>& AGenresInterlocuteurs,
                            const std::string& AContextes) = 0;
  virtual void AjouterMessage(int32_t AGenreInterlocuteur, const std::string& AContexte,
                              uint32_t AFlags, TRef<IResultat> AMessage,
                              uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur) = 0;
  // For the super-user of the users base; nothing when the base has none.
  virtual void AjouterMessageSuperUtilisateur(int32_t AGenreInterlocuteur,
                                              const std::string& AContexte,
                                              TRef<IResultat> AMessage, uint32_t AFlags) = 0;
};

class TGestionMessageALireClient : public TObjetInterfacable,
                                   public virtual IGestionMessageALireClient {
  CALVANE_CLASSE(TGestionMessageALireClient, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageALireClient)

 public:
  TGestionMessageALireClient(TRef<IGestionUtilisateurConnecte> AUtilisateurConnecte,
                             TRef<IBaseUtilisateursReseau> ABaseUtilisateurs,
                             TRef<IGestionMessagesEvenementsReseau> ARelais,
                             TRef<IGestionnaireInterlocuteurs> AInterlocuteurs);

  void LireMessages(const std::vector<int32_t>& AGenresInterlocuteurs,
                    const std::string& AContextes) override;
  void AjouterMessage(int32_t AGenreInterlocuteur, const std::string& AContexte, uint32_t AFlags,
                      TRef<IResultat> AMessage, uint32_t ANumeroUtilisateur,
                      uint8_t AGenreUtilisateur) override;
  void AjouterMessageSuperUtilisateur(int32_t AGenreInterlocuteur, const std::string& AContexte,
                                      TRef<IResultat> AMessage, uint32_t AFlags) override;

  // The gathered messages as one text: each after an empty line and a dash, its title (when
  // it has one) on a line of its own; no blank at the start.
  static std::string TexteMessages(const IResultats& AMessages);

 private:
  uint32_t NumeroPropre();
  uint8_t GenrePropre();

  TRef<IGestionUtilisateurConnecte> FUtilisateurConnecte;
  TRef<IBaseUtilisateursReseau> FBaseUtilisateurs;
  TRef<IGestionMessagesEvenementsReseau> FRelais;
  TRef<IGestionnaireInterlocuteurs> FInterlocuteurs;
};

}  // namespace calvane
