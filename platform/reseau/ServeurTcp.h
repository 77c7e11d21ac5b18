#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

// The addresses of an accepted connection, as texts.
struct TypeInfosConnexionTcp {
  std::string AdresseDistante;
  std::string AdresseLocale;
  std::string PortLocal;
};

// The kinds of the messages that the server writes about its sockets.
enum class TypeMessageServeurTcp : uint8_t { Erreur, Information };

// What the server tells its owner; every call arrives on the main thread, through the loop.
struct TEvenementsServeurTcp {
  std::function<void(uint64_t AId, const TypeInfosConnexionTcp& AInfos)> Connexion;
  std::function<void(uint64_t AId, std::string AOctets)> Donnees;
  std::function<void(uint64_t AId)> Fermeture;
  // Socket errors and the life of the listener and of the connections; optional.
  std::function<void(TypeMessageServeurTcp AGenre, std::string AMessage)> Message;
};

// A listening TCP server whose sockets live on an I/O thread of their own: accepted
// connections, received bytes and closings are posted to the main loop; the main thread
// sends and closes through the operations below, which only queue work for the I/O thread.
// Nothing is posted after Arreter returns.
class TServeurTcp {
 public:
  TServeurTcp(TPosteBoucle APoste, TEvenementsServeurTcp AEvenements);
  ~TServeurTcp();
  TServeurTcp(const TServeurTcp&) = delete;
  TServeurTcp& operator=(const TServeurTcp&) = delete;

  // Listens on the address and port (0: any free port); raises ErreurReseau when it cannot
  // (the port in use...).
  void Demarrer(const std::string& AAdresse, uint16_t APort);
  // Closes the listener and every connection; synchronous.
  void Arreter();
  bool Actif() const;
  uint16_t Port() const;
  // Sends the bytes, then closes the connection when asked.
  void Envoyer(uint64_t AId, std::string AOctets, bool AFermerApres);
  void Fermer(uint64_t AId);

 private:
  struct TImpl;
  std::shared_ptr<TImpl> FImpl;
};

}  // namespace calvane
