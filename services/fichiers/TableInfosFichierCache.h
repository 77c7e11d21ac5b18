#pragma once

// The queue of the external files that the server's copy still has to check
// against the disk or to fetch from the data server, with each file's state,
// errors and priority. It lives in memory only: each start rebuilds it.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct IJournauxEvenements;
class TXiFichierExterne;

enum TypeEtatFichierExterne : uint8_t { EFX_AAnalyser, EFX_ATransferer };
BOOST_DESCRIBE_ENUM(TypeEtatFichierExterne, EFX_AAnalyser, EFX_ATransferer)

struct TypeInfosFichierATraiter {
  uint32_t FNumeroFichierExterne = 0;
  TypeEtatFichierExterne FEtat = EFX_AAnalyser;
  TDateTime FDate = 0;
  uint32_t FNombreErreur = 0;
  uint32_t FPriorite = 0;

  // The state's name as the journal writes it.
  std::string StrEtat() const;
};

class TTableInfosFichierATraiter {
 public:
  using TypeHorloge = std::function<TDateTime()>;

  // The errors a file may have in each state; one more takes it off the queue.
  static constexpr uint32_t kErreursMaxAAnalyser = 20;
  static constexpr uint32_t kErreursMaxATransferer = 5;

  explicit TTableInfosFichierATraiter(TypeHorloge AHorloge);

  // The journal (null for none) and the table whose rows the queue names.
  void Attacher(IJournauxEvenements* AJournal, const TXiFichierExterne* ATable);

  void Ajouter(uint32_t ANumero, TypeEtatFichierExterne AEtat);
  // Keeps the errors and the priority of a queued file.
  void AjouterOuModifierEtat(uint32_t ANumero, TypeEtatFichierExterne AEtat);
  // A queued file in another state starts afresh in this one.
  void ModifierEtat(uint32_t ANumero, TypeEtatFichierExterne AEtat);
  void ModifierPriorite(uint32_t ANumero, uint32_t APriorite);
  // A fatal error takes the file off at once; others count against its state.
  void SignalerErreur(uint32_t ANumero, bool AFatale);
  void Retirer(uint32_t ANumero);

  // The file to fetch first: the highest priority, then the oldest.
  std::optional<uint32_t> ProchainATransferer() const;
  // The files of a state in the order they were queued; at most AMaximum when above 0.
  std::vector<uint32_t> ListerParEtat(TypeEtatFichierExterne AEtat, size_t AMaximum) const;

  const TypeInfosFichierATraiter* Infos(uint32_t ANumero) const;
  size_t Nombre() const { return FInfos.size(); }
  void Vider() { FInfos.clear(); }

  // The file's path under its kind's folder, as the journal names it.
  std::string Chemin(uint32_t ANumero) const;
  void Journaliser(const std::string& ACategorie, bool AAvertissement, int32_t ANiveau,
                   const std::string& ADetail, const std::string& ATitre) const;

 private:
  struct TEntree {
    TypeInfosFichierATraiter Infos;
    uint64_t Rang = 0;  // order of queueing, within a state
  };

  TypeHorloge FHorloge;
  IJournauxEvenements* FJournal = nullptr;
  const TXiFichierExterne* FTable = nullptr;
  std::map<uint32_t, TEntree> FInfos;
  uint64_t FProchainRang = 0;
};

}  // namespace calvane
