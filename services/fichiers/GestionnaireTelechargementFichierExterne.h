#pragma once

// The one download in progress of a base's external file: the bytes received
// so far, asked for from the data server in chunks of 65,536 bytes, one
// request at a time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

struct IJournauxEvenements;
class TOrdreTelechargementFichierExterne;

enum TypeEtatTelechargement : uint8_t {
  ET_Aucun,
  ET_EnAttente,
  ET_PretPourBoutSuivant,
  ET_Termine,
  ET_EnErreur
};

class TGestionnaireTelechargementFichierExterne {
 public:
  static constexpr int64_t kTailleBout = 0x10000;

  // Sends the order to the data server without waiting; raises when it cannot.
  using TypeEnvoi = std::function<void(TOrdreTelechargementFichierExterne&)>;
  using TypeHorloge = std::function<TDateTime()>;

  TGestionnaireTelechargementFichierExterne(const TXiFichierExterne& ATableFichiersExternes,
                                            uint32_t ARangBase, IJournauxEvenements* AJournal,
                                            TypeEnvoi AEnvoi, TypeHorloge AHorloge);

  void Reset();
  // Nothing happens for a row that does not exist.
  void CommencerTelechargement(uint32_t ANumeroFichierExterne, bool AFichierEntier);
  void TelechargerBoutSuivant() { EnvoyerRequete(); }
  // Appends a chunk of the current session. A chunk that is empty while bytes
  // are missing, longer than asked or past the file's size is refused (false)
  // and nothing is kept of it.
  bool NotificationArriveeFlux(const std::vector<uint8_t>& AFlux);
  // The bytes received have the size and MD5 checksum of the file's row.
  bool FluxConforme() const;
  // A request out for more than one minute.
  bool EnAttenteDepuisTropLongtemps() const;
  uint32_t IdentFichierExterne() const { return FFichierExterne.Ident; }

  TypeEtatTelechargement Etat() const { return FEtat; }
  uint32_t NumeroFichierExterne() const { return FNumeroFichierExterne; }
  const std::string& GuidSession() const { return FGuidSession; }
  const std::string& Flux() const { return FStream; }

  // Sends through the data server's interlocutor.
  static void EnvoyerAuServeurDeDonnees(TOrdreTelechargementFichierExterne& AOrdre);

 private:
  void EnvoyerRequete();

  std::string FStream;
  const TXiFichierExterne& FTableFichiersExternes;
  TypeEtatTelechargement FEtat = ET_Aucun;
  TDateTime FDateDerniereRequete = 0;
  int64_t FTailleATelecharger = 0;
  TypeFichierExterne FFichierExterne;
  uint32_t FNumeroFichierExterne = 0;
  uint32_t FRangBase;
  std::string FGuidSession;
  IJournauxEvenements* FJournalEvenements;
  TypeEnvoi FEnvoi;
  TypeHorloge FHorloge;
};

}  // namespace calvane
