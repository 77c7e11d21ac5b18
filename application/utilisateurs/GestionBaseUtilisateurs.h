#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "application/utilisateurs/InstanciateurBaseUTIMRVClient.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/utilisateurs/RuzBaseUTI.h"

namespace calvane {

// The lock of the users-base file could not be taken; the message says why.
class EExceptionVerrouillageFichierUTI : public Exception {
 public:
  using Exception::Exception;
};

// Told when the users-base file cannot be locked: raises the reason (read-only file, file in
// use, or no right to write it).
class TGestionnaireResultatVerrouillageFichierUTI
    : public TObjetInterfacable,
      public virtual IGestionResultatVerrouillageFichier {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)

 public:
  void SurSucces(TRuzBase&, TypeModeOuvertureFichier) override {}
  void SurEchec(TRuzBase& ABase, TypeModeOuvertureFichier AMode,
                TypeModeOuvertureFichier ASuivant) override;
};

// Outcomes of loading the users-base file.
enum TypeResultatChargementUTI : int32_t {
  RCU_SansFichier = 0,
  RCU_Lu = 1,
  RCU_Recree = 2,
  RCU_Echec = 3,
  RCU_Cree = 4,
  RCU_Incoherent = 6
};

// Holds the server's users base and its stored image: builds them through the instantiator,
// exchanges them with the data server as a stream, and keeps their optional file. Main thread.
class TGestionBaseUtilisateurs : public TObjetInterfacable,
                                 public virtual IGestionBaseUtilisateurs,
                                 public virtual IGestionRuzBaseUtilisateurs {
  CALVANE_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs, IGestionRuzBaseUtilisateurs)

 public:
  // ANomFichier empty: no file (the server's case); otherwise joined to ADossierDonnees.
  explicit TGestionBaseUtilisateurs(TRef<IInstanciateurBaseUtilisateurs> AInstanciateur,
                                    const std::string& ANomFichier = {},
                                    const std::string& ADossierDonnees = {});
  ~TGestionBaseUtilisateurs() override;

  TBaseXiUTI* GetBaseUtilisateurs() override { return FBase.get(); }
  TRuzBaseUTI* GetRuzBaseUtilisateurs() override { return FImage.get(); }
  const std::string& GetCheminFichier() const { return FCheminFichier; }
  void SetCheminFichier(std::string AChemin) { FCheminFichier = std::move(AChemin); }

  // A new base and image from the instantiator, kept (the former ones freed), their stored
  // tables instantiated and their initial rows found or made.
  void Construire();
  void Liberer();
  void CreerCouple(std::unique_ptr<TBaseXiUTI>& ABase, std::unique_ptr<TRuzBaseUTI>& AImage);

  // Reads (or creates) the file; see TypeResultatChargementUTI. Never raises: failures become
  // codes and simple messages. A file that cannot be read is moved aside, as
  // "<file>.illisible" (or "<file>.illisible.N"), before an empty one replaces it.
  int32_t ChargerFichier(bool AAvertir);
  // Raises when the replacement cannot be read back.
  bool RemplacerFichier(const std::string& AChemin);
  bool Verifier();

  void EcrireDansFlux(TStream& AFlux, bool AServeursSeulement);
  void LireDepuisFlux(TStream& AFlux, bool AServeursSeulement);

 protected:
  // The simple-message stack of the registry when there is one; tests watch it.
  virtual void AfficherMessage(const std::string& AMessage);

 private:
  bool CreerFichier(std::string& AMessage);
  std::string MettreDeCote();

  TRef<IInstanciateurBaseUtilisateurs> FInstanciateur;
  std::string FCheminFichier;
  std::unique_ptr<TBaseXiUTI> FBase;
  std::unique_ptr<TRuzBaseUTI> FImage;
};

// Declares the unit's texts.
void EnregistrerGestionBaseUtilisateurs();

}  // namespace calvane
