#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "transport/communication/TypesCommunication.h"

namespace calvane {

// The kinds of connection that hold a token of the licence, in this order.
enum TypeGenreJeton : uint8_t {
  GJ_Serveur,
  GJ_ServeurHttp,
  GJ_ServiceWeb,
  GJ_Relais,
  GJ_Modif,
  GJ_Consult,
  GJ_ModifRestreinte,
  GJ_Admin,
  GJ_Invite,
  GJ_SPR,
};
inline constexpr size_t KNombreGenresJeton = GJ_SPR + 1;
using TypeNbJetonsUtilises = std::array<int32_t, KNombreGenresJeton>;

// Why a server could not be put into or out of service. It crosses the link with
// its title and whether the operation may be retried; each written after the
// message, in that order.
class EErreurActivationDesactivationServeur : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurActivationDesactivationServeur, EExceptionSerialisable)

 public:
  EErreurActivationDesactivationServeur() = default;
  EErreurActivationDesactivationServeur(std::string ATitre, std::string AMessage)
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}

  const std::string& Titre() const { return FTitre; }
  bool Recuperable() const { return FRecuperable; }

  // In a service: a message that closes itself after ten seconds; otherwise an
  // information message with the title.
  void AfficherMessageDErreur() const;

  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 protected:
  std::string FTitre;
  bool FRecuperable = false;
};

// GererErreur answers whether the caller may retry the activation (with the
// context as the handler left it).
class EErreurActivationServeur : public EErreurActivationDesactivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurActivationServeur, EErreurActivationDesactivationServeur)

 public:
  using EErreurActivationDesactivationServeur::EErreurActivationDesactivationServeur;
  // Shows the message when the error is not recoverable; no retry.
  virtual bool GererErreur(TypeContexteActivation& AContexte) const;
};

class EErreurDesactivationServeur : public EErreurActivationDesactivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurDesactivationServeur, EErreurActivationDesactivationServeur)

 public:
  using EErreurActivationDesactivationServeur::EErreurActivationDesactivationServeur;
  // Shows the message when the error is not recoverable; no retry.
  virtual bool GererErreur(TypeContexteDesactivation& AContexte) const;
};

class EErreurRecuperableActivationServeur : public EErreurActivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurRecuperableActivationServeur, EErreurActivationServeur)

 public:
  EErreurRecuperableActivationServeur() { FRecuperable = true; }
  EErreurRecuperableActivationServeur(std::string ATitre, std::string AMessage)
      : EErreurActivationServeur(std::move(ATitre), std::move(AMessage)) {
    FRecuperable = true;
  }
};

class EErreurNonRecuperableActivationServeur : public EErreurActivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurNonRecuperableActivationServeur, EErreurActivationServeur)

 public:
  using EErreurActivationServeur::EErreurActivationServeur;
};

class EErreurRecuperableDesactivationServeur : public EErreurDesactivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurRecuperableDesactivationServeur,
                                 EErreurDesactivationServeur)

 public:
  EErreurRecuperableDesactivationServeur() { FRecuperable = true; }
  EErreurRecuperableDesactivationServeur(std::string ATitre, std::string AMessage)
      : EErreurDesactivationServeur(std::move(ATitre), std::move(AMessage)) {
    FRecuperable = true;
  }
};

class EErreurNonRecuperableDesactivationServeur : public EErreurDesactivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurNonRecuperableDesactivationServeur,
                                 EErreurDesactivationServeur)

 public:
  using EErreurDesactivationServeur::EErreurDesactivationServeur;
};

// The base lies where it should not (a network drive, for instance): the
// activation may be retried without that check once the user has been told.
class EErreurMiseEnServiceEmplacementBaseInaproprie : public EErreurRecuperableActivationServeur {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceEmplacementBaseInaproprie,
                                 EErreurRecuperableActivationServeur)

 public:
  EErreurMiseEnServiceEmplacementBaseInaproprie() = default;
  EErreurMiseEnServiceEmplacementBaseInaproprie(std::string AMessage, bool ADisqueReseau,
                                                std::string ANomBase)
      : EErreurRecuperableActivationServeur({}, std::move(AMessage)),
        FNomBase(std::move(ANomBase)),
        FDisqueReseau(ADisqueReseau) {}

  const std::string& NomBase() const { return FNomBase; }
  bool DisqueReseau() const { return FDisqueReseau; }
  // Shows the message, clears VerifierEmplacementBase; retry.
  bool GererErreur(TypeContexteActivation& AContexte) const override;

  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  std::string FNomBase;
  bool FDisqueReseau = false;
};

// Clients are still connected: the user may choose to stop all the same. The
// title and the message come from a descendant, which builds them from the data
// server's name and the counts (its constructor calls Composer).
class EErreurArretMiseEnServiceClientsConnectes : public EErreurRecuperableDesactivationServeur {
  CALVANE_CLASSE(EErreurArretMiseEnServiceClientsConnectes, EErreurRecuperableDesactivationServeur)

 public:
  const std::string& NomServeurDonnees() const { return FNomServeurDonnees; }
  const TypeNbJetonsUtilises& NbJetonsUtilises() const { return FNbJetonsUtilises; }
  // Asks the user (yes/no); on yes clears VerifierClients and allows the retry.
  bool GererErreur(TypeContexteDesactivation& AContexte) const override;

  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 protected:
  EErreurArretMiseEnServiceClientsConnectes() = default;
  EErreurArretMiseEnServiceClientsConnectes(std::string ANomServeurDonnees,
                                            const TypeNbJetonsUtilises& ANbJetonsUtilises)
      : FNomServeurDonnees(std::move(ANomServeurDonnees)), FNbJetonsUtilises(ANbJetonsUtilises) {}

  virtual std::string ConstruireTitre(const std::string& ANomServeurDonnees) const = 0;
  virtual std::string ConstruireMessage(const TypeNbJetonsUtilises& ANbJetonsUtilises) const = 0;
  // Title and message from the data.
  void Composer();

 private:
  std::string FNomServeurDonnees;
  TypeNbJetonsUtilises FNbJetonsUtilises{};
};

// Errors whose class tells the cause.
#define CALVANE_ERREUR_ACTIVATION(NomClasse, ClasseParente)  \
  class NomClasse : public ClasseParente {                   \
    CALVANE_EXCEPTION_SERIALISABLE(NomClasse, ClasseParente) \
   public:                                                   \
    using ClasseParente::ClasseParente;                      \
  };

CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceServeurDeconnecteDuControleur,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceBaseNonChargee,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceFichierInaccessible,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceBaseNonSauvee, EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceFichiersBaseInvalides,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceFormatFichierInconnu,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceArchiveOuverte,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceMdPAdminNonValide,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceServiceNTPresent,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceServeurDonneesSansNomPublie,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurMiseEnServiceParametresSecuriteIncorrects,
                          EErreurNonRecuperableActivationServeur)
CALVANE_ERREUR_ACTIVATION(EErreurArretMiseEnServiceClientEnModeExclusif,
                          EErreurNonRecuperableDesactivationServeur)

#undef CALVANE_ERREUR_ACTIVATION

// Declares the classes of this unit that a peer may send (every concrete one).
void EnregistrerErreursActivationDesactivationServeur();

}  // namespace calvane
