#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/I_RequetesEspacesBase.h"
#include "sessions/horloge/HorlogeSessions.h"

namespace calvane {

class TBaseXi;
class TMrvHttpEnt;
class TXmlDonnee;

// What the login requests of one school base work with; created with the base's request
// registry, none of it owned.
struct TContexteRequetesAuthentification {
  TBaseXi& Base;
  TXmlDonnee& XmlDonnee;
  IMrvGestionJetonConnexionUtilisateur& Jetons;
  IRequetesEspacesBase& Requetes;
  IDialogueServeurAuthentification* Dialogue = nullptr;
  const THorlogeSessions& Horloge = THorlogeSessions::Systeme();
  // The one-time tokens of the portals without CAS; nobody identifies by them without it.
  TMrvHttpEnt* JetonsENT = nullptr;
  // Prepares the ENT home data of a user of a space after an authentication (saved when the
  // product option "AccueilENT" is on); nothing is prepared without it.
  std::function<void(TypeGenreEspace, uint32_t)> PreparerAccueilENT = nullptr;
};

// The key text of a login account: the clear login then the clear password, each
// lower-cased when its comparison mode, ignore-accents flag cleared, is 1. False when the
// account cannot be read.
bool CleDeLAuthentifiant(TBaseXi& ABase, uint32_t ANumeroAuthentifiant, std::string& ACle);

// The user of a login account in the table of the space; 0 when none.
uint32_t UtilisateurDeLAuthentifiant(TBaseXi& ABase, TypeGenreEspace AGenreEspace,
                                     uint32_t ANumeroAuthentifiant);

// The permanent Ident of a user row of the space's table; 0 when none.
uint32_t IdentDeLUtilisateur(TBaseXi& ABase, TypeGenreEspace AGenreEspace, uint32_t ANumero);

}  // namespace calvane
