#pragma once

// This header names no type of the printing engine's drawing: the windows that include it
// cannot see those.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/impression/ImprimanteCups.h"
#include "shared/impression/RapportApercu.h"

namespace calvane {

class TCibleRapportImprimante;
class TRapport;

// The print server as the administration program reaches it; tests give their own.
struct TypeServeurImpressionAdmin {
  std::function<std::vector<TypeDestinationCups>()> Destinations = ListerDestinationsCups;
  std::function<std::vector<TypePapierCups>(const std::string&)> Papiers = PapiersDestinationCups;
  std::function<int32_t(const std::string& ADestination, const std::string& ATitre,
                        const std::vector<uint8_t>& APdf, const TypeOptionsTravailCups& AOptions)>
      Envoi = EnvoyerTravailCups;
};

// A generated report printed from the administration program on a printer of the print
// server: the printer target, the report as the preview sees it, and the choice made in the
// print dialog put behind the target. The report outlives this object. Main thread only.
class TImpressionRapportAdmin {
 public:
  // On the printer of ADestination, the server's default printer when empty; the printer's
  // settings are read into the target.
  explicit TImpressionRapportAdmin(TRapport& ARapport, const std::string& ADestination = {},
                                   TypeServeurImpressionAdmin AServeur = {});
  ~TImpressionRapportAdmin();
  TImpressionRapportAdmin(const TImpressionRapportAdmin&) = delete;
  TImpressionRapportAdmin& operator=(const TImpressionRapportAdmin&) = delete;

  TCibleRapportImprimante& Cible() const;
  std::string NomImprimante() const;
  // The printer's copies and collation now.
  int32_t Copies() const;
  bool CopiesTriees() const;
  // The server's printers, the one in use marked as the default.
  std::vector<TypeDestinationCups> Destinations() const;

  // The report as the preview shows it, its pages generated when there are none. With
  // AApresDialogue (the set-up button opens the print dialog) printing generates the pages
  // again for the printer chosen; in every case the target applies its settings first.
  IRapportApercu& Apercu(bool AApresDialogue);
  // The printer's settings as the target holds them, before the print dialog shows them.
  void ConfigurerCible();
  // The print dialog's choice: the printer of that name (another one is opened), its copies
  // and collation, then read back into the target and the run's converter made again.
  void AppliquerChoixDialogue(const std::string& ADestination, int32_t ACopies, bool ATriees);
  // An output failure: true when dealt with (an interruption silently, an announced printing
  // error shown through the program's messages).
  static bool TraiterErreur(const std::exception& AErreur);

 private:
  class TImprimanteChoisie;
  class TApercu;

  TRapport& FRapport;
  TypeServeurImpressionAdmin FServeur;
  std::unique_ptr<TImprimanteChoisie> FImprimante;
  std::unique_ptr<TCibleRapportImprimante> FCible;
  std::unique_ptr<TApercu> FApercu;
};

}  // namespace calvane
