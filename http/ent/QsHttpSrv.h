#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "http/brisquel/QsConnexionHttp.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/ServeurTcp.h"

namespace calvane {

class TQsHttpServer;

// One connection of the small HTTP server of the web service: the request it is reading (the
// same header fields as the web-spaces server), the body bytes once its owner accepted them,
// and the operations that answer. Main thread only.
class TQsHttpConnection {
 public:
  TQsHttpConnection(TQsHttpServer& AServeur, uint64_t AId, const TypeInfosConnexionTcp& AInfos);
  virtual ~TQsHttpConnection();
  TQsHttpConnection(const TQsHttpConnection&) = delete;
  TQsHttpConnection& operator=(const TQsHttpConnection&) = delete;

  uint64_t Id() const { return FId; }
  TQsConnexionHttp& Requete() { return FRequete; }
  const TQsConnexionHttp& Requete() const { return FRequete; }
  const std::string& AdresseIP() const { return FRequete.Infos.AdresseDistante; }
  const std::string& AdresseLocale() const { return FRequete.Infos.AdresseLocale; }
  const std::string& PortLocal() const { return FRequete.Infos.PortLocal; }
  // The header line's value without surrounding blanks; empty when absent.
  std::string ValeurEntete(std::string_view ANom) const { return FRequete.ValeurEntete(ANom); }
  bool EntetePresente(std::string_view ANom) const;
  // The component's name, shown in the traces.
  std::string Nom() const { return "Connexion" + std::to_string(FRequete.NumeroConnexion); }

  // Queues the bytes for the client.
  void Envoyer(std::string AOctets);
  // Closes after what was queued; nothing more is read.
  void Fermer();
  bool Fermee() const { return FFermee; }
  void EnvoyerPage404();
  void EnvoyerPage501();

  // The bytes that follow the headers are the body: each arrival raises the posted-data event.
  void AccepterCorps() { FCorpsAccepte = true; }
  bool CorpsAccepte() const { return FCorpsAccepte; }
  // Takes at most AMaximum of the received body bytes not read yet.
  std::string LireDonnees(size_t AMaximum);
  size_t DonneesDisponibles() const { return FDonnees.size(); }

 private:
  friend class TQsHttpServer;
  TQsHttpServer& FServeur;
  uint64_t FId;
  TQsConnexionHttp FRequete;
  std::string FTampon;
  std::string FDonnees;
  bool FCorpsAccepte = false;
  bool FFermee = false;
};

// What the GET event tells the server to do after it ran.
enum class TypeSuiteGet : uint8_t { ReponseEnvoyee, Reponse404 };

// A listening HTTP server on its own port whose connections are made by its owner's factory:
// it reads request lines and header lines, refuses unsafe paths and methods other than GET and
// POST with its own pages, and hands GET, POST and body bytes to its owner's events. Main
// thread only; the sockets live on the TCP server's I/O thread.
class TQsHttpServer {
 public:
  using TFabriqueConnexion = std::function<std::unique_ptr<TQsHttpConnection>(
      TQsHttpServer&, uint64_t, const TypeInfosConnexionTcp&)>;

  explicit TQsHttpServer(TPosteBoucle APoste);
  ~TQsHttpServer();
  TQsHttpServer(const TQsHttpServer&) = delete;
  TQsHttpServer& operator=(const TQsHttpServer&) = delete;

  std::string Port = "80";
  std::string Adresse = "0.0.0.0";
  // Plain TQsHttpConnection connections when empty.
  TFabriqueConnexion FabriqueConnexion;
  std::function<TypeSuiteGet(TQsHttpConnection&)> SurGet;
  // The headers of a POST have arrived: answer, or accept the body.
  std::function<void(TQsHttpConnection&)> SurPost;
  // Body bytes have arrived (DonneesDisponibles).
  std::function<void(TQsHttpConnection&)> SurDonneesPostees;

  // Raises ErreurReseau when the port cannot be listened on.
  void Start();
  void Stop();
  bool Ecoute() const;
  uint16_t PortEcoute() const;
  size_t NombreConnexions() const { return FConnexions.size(); }

 private:
  friend class TQsHttpConnection;

  void SurConnexion(uint64_t AId, const TypeInfosConnexionTcp& AInfos);
  void SurDonnees(uint64_t AId, std::string AOctets);
  void SurFermeture(uint64_t AId);
  void Lire(TQsHttpConnection& AConnexion);
  void FinEntetes(TQsHttpConnection& AConnexion);
  // Runs an event of the owner; an error it raises ends the connection with a 500.
  void Executer(TQsHttpConnection& AConnexion, const std::function<void()>& AEvenement);
  void Refuser(TQsHttpConnection& AConnexion);
  void Transmettre(uint64_t AId, std::string AOctets, bool AFermer);

  TPosteBoucle FPoste;
  std::unique_ptr<TServeurTcp> FTcp;
  std::map<uint64_t, std::unique_ptr<TQsHttpConnection>> FConnexions;
};

// True when the URL-decoded path, its "/" as "\", holds ".." or begins with "\.", "\/" or
// "\\": such a path could leave the document folder.
bool CheminDocumentDangereux(std::string_view AChemin);

}  // namespace calvane
