#pragma once

// The connected user of the link to the data server: who logged in, on which
// connection and data server, with which status. The client of the data server
// tells it of every login and logout; the rest of the program reads it. It is
// found in the interface registry. Main thread only.

#include <cstdint>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/Interface.h"

namespace calvane {

enum class TypeStatutConnection : uint8_t {
  AutoriseModif = 0,
  AutoriseModifRestreinte = 1,
  AutoriseConsult = 2,
  DemandeModif = 3,
  DemandeModifRestreinte = 4,
  DemandeConsult = 5,
  NonAutorise = 6,
  DemandeInvite = 7,
  DemandeAdmin = 8,
  DemandeAutomatique = 9,
};

// The users-table row of the connected user is read from the users base by
// its number (GetNumeroUtilisateur).
struct IGestionUtilisateurConnecte : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C2E7A941-58D3-4B0F-96A1-7D3F0E2B8C64}");
  virtual int32_t GetIdentConnexion() = 0;
  virtual int32_t GetIdentServeurDonnees() = 0;
  virtual int32_t GetIdentUtilisateurEtendu() = 0;
  virtual bool GetEstEtendu() = 0;
  virtual void GetLoginUtilisateur(TypeLoginChiffre& ALogin) = 0;
  virtual void GetTexteUtilisateur(int32_t ANumero, std::string& ATexte) = 0;
  // 0 when nobody is connected.
  virtual uint32_t GetNumeroUtilisateur() = 0;
  virtual int32_t GetIdentSecondaire() = 0;
  // IdentSecondaire for an extended user, else the row number.
  virtual int32_t GetIdentEffectif() = 0;
  virtual TypeStatutConnection GetStatutConnexion() = 0;
  virtual void GetInfos(int32_t& AIdentConnexion, int32_t& AIdentServeurDonnees,
                        int32_t& AIdentSecondaire, uint32_t& ANumeroUtilisateur, bool& AEstEtendu,
                        TypeStatutConnection& AStatutConnexion,
                        int32_t& AIdentUtilisateurEtendu) = 0;
  virtual void SetInfos(int32_t AIdentConnexion, int32_t AIdentServeurDonnees,
                        int32_t AIdentSecondaire, uint32_t ANumeroUtilisateur, bool AEstEtendu,
                        TypeStatutConnection AStatutConnexion, int32_t AIdentUtilisateurEtendu) = 0;
  virtual void PrendreSuperviseur() = 0;
  // Nobody connected: identifiers 0, status NonAutorise, login cleared.
  virtual void Vider() = 0;
  virtual bool EstUtilisateurStandard() = 0;
  virtual int32_t GetNiveau(int32_t AIdentServeurDonnees) = 0;
  // Result 0 (the password matches), 2 (it does not) or 3 (no such login).
  virtual bool VerifierMotDePasse(const TypeLoginChiffre& ALogin,
                                  const TypeMotDePasseChiffre& AMotDePasse, uint8_t& AResultat,
                                  uint32_t& ANumeroUtilisateur) = 0;
};

}  // namespace calvane
