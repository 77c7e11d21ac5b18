#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// One installed service, as the service table keeps it.
struct TypeEntreeService {
  std::string Ident;
  std::string Titre;
  std::string Description;
  // The program's command line: a quoted program path and its arguments.
  std::string LigneDeCommande;
  std::string Groupe;
  std::vector<std::string> Dependances;
  // 2 automatic, 3 manual, 4 disabled.
  uint32_t ModeDemarrage = 2;
  // Automatic start once the system has started the others.
  bool DemarrageDiffere = false;
  // What follows a failure (the process ended with an error or was killed, but not
  // by a stop request): the service is started again after the delay of the
  // failure's rank (milliseconds; the last one for every later failure). The count
  // starts again after DelaiRazEchecs seconds without a failure. None: no restart.
  std::vector<uint32_t> DelaisRedemarrage;
  uint32_t DelaiRazEchecs = 0;
  // 1 stopped, 2 start pending, 3 stop pending, 4 running.
  uint32_t Etat = 1;
  uint32_t CodeSortie = 0;
  uint32_t CodeSortieSpecifique = 0;
  uint32_t PointDeControle = 0;
  uint32_t IndicationAttente = 0;
  int32_t Pid = 0;
  bool SuppressionDemandee = false;
};

// A refusal of the service table.
class ErreurServices : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

inline constexpr uint32_t SERVICE_ARRETE = 1;
inline constexpr uint32_t SERVICE_DEMARRAGE_EN_COURS = 2;
inline constexpr uint32_t SERVICE_ARRET_EN_COURS = 3;
inline constexpr uint32_t SERVICE_DEMARRE = 4;

// The stand-in of the service control manager: a folder holding one small file
// per service, written under an exclusive lock, that the manager (install,
// removal, start, stop) and the running services (their status) share.
//
// Starting runs the service's command line as a daemon (no shell: the line is
// split into words, double quotes grouping) with CALVANE_SERVICE set to the
// service's identifier and CALVANE_TABLE_SERVICES to the table's folder; stopping
// sends SIGTERM to its process. A service whose process is gone reads as stopped.
// A service with restart delays is watched by a small process of its own, which
// starts it again after a failure while its entry still names the failed process.
class TTableServices {
 public:
  // The folder: CALVANE_TABLE_SERVICES when set, else "<program data>/services".
  static std::string DossierParDefaut();
  explicit TTableServices(std::string ADossier = DossierParDefaut());

  const std::string& Dossier() const { return FDossier; }
  // Identifiers are letters, digits, "_", "-" and "." (1 to 200 characters).
  // At most KMaxDelaisRedemarrage restart delays are kept.
  static constexpr size_t KMaxDelaisRedemarrage = 8;
  static bool IdentValide(const std::string& AIdent);

  // False when the identifier is taken or invalid.
  bool Installer(const TypeEntreeService& AEntree);
  // False when absent. A service that runs is only marked; it goes when it stops.
  bool Supprimer(const std::string& AIdent);
  std::optional<TypeEntreeService> Lire(const std::string& AIdent) const;
  // Every installed service, in identifier order.
  std::vector<TypeEntreeService> Lister() const;
  bool ChangerDescription(const std::string& AIdent, const std::string& ADescription);

  // False when the service is absent, disabled, not stopped, or its program
  // cannot be started.
  bool Demarrer(const std::string& AIdent);
  // False when the service is absent or does not run.
  bool Arreter(const std::string& AIdent);

  // Called by a running service: writes its status. A stopped service that was
  // marked for removal is removed.
  void EcrireStatut(const std::string& AIdent, uint32_t AEtat, uint32_t ACodeSortie,
                    uint32_t ACodeSortieSpecifique, uint32_t APointDeControle,
                    uint32_t AIndicationAttente);

 private:
  std::string Fichier(const std::string& AIdent) const;
  std::optional<TypeEntreeService> LireSansVerrou(const std::string& AIdent) const;
  void EcrireSansVerrou(const TypeEntreeService& AEntree) const;
  std::string FDossier;
};

// Splits a command line into words: blanks separate, double quotes group.
std::vector<std::string> DecouperLigneDeCommande(const std::string& ALigne);

}  // namespace calvane
