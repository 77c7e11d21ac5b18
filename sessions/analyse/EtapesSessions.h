#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sessions/scolaire/SessionXML.h"

namespace calvane {

// What a new session's user part is made of: its number and space, the table's exclusive-mode
// state, its challenge and key, the row cipher and polling queue the options ask for, and what
// the table holds (the registry of the loaded base, the RSA key, the sessions' clock).
struct TNouvelleSessionXml {
  uint32_t Numero;
  TypeGenreEspace GenreEspace;
  TypeEtatModeExclusifHttp EtatModeExclusif;
  std::string Challenge;
  std::string CleAES;
  TRef<ICryptageXml> CryptageXml;
  std::unique_ptr<TPolling> Polling;
  TRef<IGestionnaireRequetesHttp> GestionnaireRequetes;
  const TCleRsaEspaces* CleRsa;
  const THorlogeSessions& Horloge;
};

// The steps by which a session table makes and names its sessions: the school spaces' own, or
// the plain sessions of the dialogue alone.
struct TEtapesSessions {
  std::function<std::unique_ptr<TSessionUtilisateurXml>(TNouvelleSessionXml)>
      CreerSessionUtilisateur;
  // The space's name as the connections document shows it.
  std::function<std::string(TypeGenreEspace)> NomEspace;
  // The number drawn first; none draws it uniformly in 1..9,999,998.
  std::function<uint32_t()> TirerNumeroSession;

  // Sessions whose user part finds its user in the loaded base; spaces named by the web
  // publication's display text.
  static TEtapesSessions Scolaires();
  // Plain sessions that know no base; spaces named by their number.
  static TEtapesSessions Simples();
};

}  // namespace calvane
