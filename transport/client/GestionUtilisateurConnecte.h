#pragma once

// The connected user of this program's link to the data server, kept over the
// users base: the client of the data server sets it at each login answer and
// empties it at logout. Main thread only.

#include "transport/client/I_GestionUtilisateurConnecte.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

class TGestionUtilisateurConnecte : public TObjetInterfacable,
                                    public virtual IGestionUtilisateurConnecte {
  CALVANE_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)

 public:
  // Without a users base, no row exists: logins stay empty and no password matches.
  explicit TGestionUtilisateurConnecte(TRef<IBaseUtilisateursReseau> ABase);

  int32_t GetIdentConnexion() override { return FIdentConnexion; }
  int32_t GetIdentServeurDonnees() override { return FIdentServeurDonnees; }
  int32_t GetIdentUtilisateurEtendu() override { return FIdentUtilisateurEtendu; }
  bool GetEstEtendu() override { return FEstEtendu; }
  void GetLoginUtilisateur(TypeLoginChiffre& ALogin) override { ALogin = FLoginUtilisateur; }
  void GetTexteUtilisateur(int32_t, std::string& ATexte) override { ATexte.clear(); }
  uint32_t GetNumeroUtilisateur() override { return FNumeroUtilisateur; }
  int32_t GetIdentSecondaire() override { return FIdentSecondaire; }
  int32_t GetIdentEffectif() override;
  TypeStatutConnection GetStatutConnexion() override { return FStatutConnexion; }
  void GetInfos(int32_t& AIdentConnexion, int32_t& AIdentServeurDonnees, int32_t& AIdentSecondaire,
                uint32_t& ANumeroUtilisateur, bool& AEstEtendu,
                TypeStatutConnection& AStatutConnexion, int32_t& AIdentUtilisateurEtendu) override;
  // Stores the values, then takes the login of that row of the users table.
  void SetInfos(int32_t AIdentConnexion, int32_t AIdentServeurDonnees, int32_t AIdentSecondaire,
                uint32_t ANumeroUtilisateur, bool AEstEtendu, TypeStatutConnection AStatutConnexion,
                int32_t AIdentUtilisateurEtendu) override;
  // The super-user becomes the connected user (nobody without its row).
  void PrendreSuperviseur() override;
  void Vider() override;
  bool EstUtilisateurStandard() override;
  int32_t GetNiveau(int32_t) override { return 0; }
  bool VerifierMotDePasse(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                          uint8_t& AResultat, uint32_t& ANumeroUtilisateur) override;

 private:
  // The row of that number; false when there is none.
  bool Lire(uint32_t ANumero, TypeUtilisateurReseau& AUtilisateur);
  // The login of the row, or an empty one.
  void PrendreLogin();

  TRef<IBaseUtilisateursReseau> FBase;
  int32_t FIdentConnexion = 0;
  int32_t FIdentServeurDonnees = 0;
  int32_t FIdentUtilisateurEtendu = 0;
  int32_t FIdentSecondaire = 0;
  bool FEstEtendu = false;
  uint32_t FNumeroUtilisateur = 0;
  TypeLoginChiffre FLoginUtilisateur;
  TypeStatutConnection FStatutConnexion = TypeStatutConnection::NonAutorise;
};

}  // namespace calvane
