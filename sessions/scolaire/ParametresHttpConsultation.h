#pragma once

#include <cstdint>
#include <string_view>

#include "sessions/dialogue/ParametresHttpRequeteCP.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

// Kinds of row of the web replies ("G") that the requests name as members or users.
enum TypeGenreMembreHttp : uint8_t {
  GenreMembreHttp_Aucun = 0,
  GenreMembreHttp_Enseignant = 3,
  GenreMembreHttp_Eleve = 4,
  GenreMembreHttp_Responsable = 5,
  GenreMembreHttp_MaitreDeStage = 32,
  GenreMembreHttp_InspecteurPedagogique = 33,
  GenreMembreHttp_Personnel = 34,
};

// A plain identifier: decimal digits, at most ten of them, within 32 bits.
bool LireNumeroDecimalHttp(std::string_view ATexte, uint32_t& ANumero);
// The kind of the users of a space; none for the common spaces.
TypeGenreMembreHttp GenreUtilisateurDEspace(TypeGenreEspace AGenreEspace);
// The table whose class name enciphers the row identifiers of that kind.
std::string_view NomTableGenreMembreHttp(uint8_t AGenre);
// Reads a row ("N", enciphered when the session has a cipher, and "G") from a JSON element
// or from an XML element's attributes; false when it is missing or does not decipher.
bool LireElementRessourceHttp(TParametresHttpSession& ASession, const boost::json::object* AElement,
                              uint32_t& ANumero, uint8_t& AGenre);
bool LireElementRessourceHttp(TParametresHttpSession& ASession, const TNoeudXml& ANoeud,
                              uint32_t& ANumero, uint8_t& AGenre);

// The call of a named request of the school product: its session, the member the call is
// about and the tab it comes from.
class TParametresHttpConsultation : public TParametresHttpRequeteCP {
 public:
  TParametresHttpConsultation(TParametresHttpSessionMrv& AParametresSession,
                              std::string ANomRequete,
                              const boost::json::object& AJSONRacineParametres,
                              const boost::json::object* AJSONParametresData,
                              boost::json::object& AJSONReponseChiffre,
                              boost::json::object* AJSONReponseNonChiffre,
                              IConnexionHttp* AConnexionHttp,
                              const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

  TypeGenreEspace GenreEspace() const { return FParametresSession.FGenreEspace; }
  // The spaces whose calls name the member in the signature's "membre".
  static bool EspaceAvecMembreSignature(TypeGenreEspace AGenreEspace);
  // The member ("membre" of the signature in the spaces that name one, else the user) and
  // the tab ("onglet"); false when either cannot be read.
  bool LireMembreEtOnglet();
  bool LireMembre();
  bool LireOnglet();

  TParametresHttpSessionMrv& FParametresSession;
  bool FEstGadget = false;
  int32_t Onglet = 0;
  uint32_t NumeroMembre = 0;
  uint8_t GenreMembre = GenreMembreHttp_Aucun;
};

}  // namespace calvane
