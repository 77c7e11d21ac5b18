#pragma once

// Notices to the administrators of the data server: results that travel over
// the client/server link and make their text from the values they carry.

#include <string>

#include "foundation/erreurs/Resultat.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

class TMessageAvecInfo : public TResultatAvecTitre {
  CALVANE_OBJET_SERIALISABLE(TMessageAvecInfo, TResultatAvecTitre)

 public:
  TMessageAvecInfo() = default;
  explicit TMessageAvecInfo(std::string AInfo) : FInfo(std::move(AInfo)) {}

  const std::string& Info() const { return FInfo; }
  // The result's part, then Info.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FInfo;  // the base whose archiving or backup failed
};

class TMessageEchecArchivage : public TMessageAvecInfo {
  CALVANE_OBJET_SERIALISABLE(TMessageEchecArchivage, TMessageAvecInfo)

 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetMessage() override;
};

class TMessageEchecSauvegarde : public TMessageAvecInfo {
  CALVANE_OBJET_SERIALISABLE(TMessageEchecSauvegarde, TMessageAvecInfo)

 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetMessage() override;
};

class TMessageMiseAJourClient : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TMessageMiseAJourClient, TResultat)

 public:
  TMessageMiseAJourClient() = default;
  TMessageMiseAJourClient(std::string ANomProgramme, std::string AVersionProgramme,
                          std::string AVersionServeur, std::string AEmplacement,
                          TDateTime ADateConnexion)
      : FNomProgramme(std::move(ANomProgramme)),
        FVersionProgramme(std::move(AVersionProgramme)),
        FVersionServeur(std::move(AVersionServeur)),
        FEmplacement(std::move(AEmplacement)),
        FDateConnexion(ADateConnexion) {}

  const std::string& NomProgramme() const { return FNomProgramme; }
  const std::string& VersionProgramme() const { return FVersionProgramme; }
  const std::string& VersionServeur() const { return FVersionServeur; }
  const std::string& Emplacement() const { return FEmplacement; }
  TDateTime DateConnexion() const { return FDateConnexion; }

  // The result's part, then the four texts and the date.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FNomProgramme;
  std::string FVersionProgramme;
  std::string FVersionServeur;
  std::string FEmplacement;  // the machine, or the network drive of the program
  TDateTime FDateConnexion = 0;
};

class TMessageMiseAJourClientSurDisqueDistant : public TMessageMiseAJourClient {
  CALVANE_OBJET_SERIALISABLE(TMessageMiseAJourClientSurDisqueDistant, TMessageMiseAJourClient)

 public:
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  std::string GetMessage() override;
};

class TMessageMiseAJourClientSpecifique : public TMessageMiseAJourClient {
  CALVANE_OBJET_SERIALISABLE(TMessageMiseAJourClientSpecifique, TMessageMiseAJourClient)

 public:
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  // The day as "dd/MM/yyyy", the time as "HH:mm".
  std::string GetMessage() override;
};

class TMessageReinitialisationProfils : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TMessageReinitialisationProfils, TResultat)

 public:
  std::string GetMessage() override;
};

// The machine as the update notice names it.
struct TIdentiteMachine {
  std::string Hote;
  std::string Domaine;  // empty when the resolver knows none
};
// This machine's host name and domain.
TIdentiteMachine IdentiteMachineLocale();

// The notice this server sends when it is older than the data server: each
// version without its first number, the machine as "host.domain".
TRef<TMessageMiseAJourClientSpecifique> CreerMessageMiseAJourServeur(
    const std::string& ANomProgramme, const TypeVersion& AVersionProgramme,
    const TypeVersion& AVersionServeur, const TIdentiteMachine& AMachine, TDateTime AConnexion);

// Makes every message class creatable by name; its strings declared.
void EnregistrerMessagesAEnvoyer();

}  // namespace calvane
