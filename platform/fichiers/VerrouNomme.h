#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calvane {

class EVerrouNomme : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A lock shared by every process of the machine under one name: an exclusive flock on a
// lock file named after it in a folder. The file is readable and writable by every account,
// so that any process may take the lock.
class TVerrouNomme {
 public:
  // ADossier: an existing folder; the name may hold any character (it is made a file name).
  TVerrouNomme(std::string ADossier, std::string_view ANom);
  ~TVerrouNomme();
  TVerrouNomme(const TVerrouNomme&) = delete;
  TVerrouNomme& operator=(const TVerrouNomme&) = delete;

  // Blocks until the lock is held (EVerrouNomme when the file cannot be opened). Not
  // re-entrant within one object.
  void Acquerir();
  void Liberer();
  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
  int FDescripteur = -1;
};

// Holds the lock for a scope.
class TGardeVerrouNomme {
 public:
  explicit TGardeVerrouNomme(TVerrouNomme& AVerrou) : FVerrou(AVerrou) { FVerrou.Acquerir(); }
  ~TGardeVerrouNomme() { FVerrou.Liberer(); }
  TGardeVerrouNomme(const TGardeVerrouNomme&) = delete;
  TGardeVerrouNomme& operator=(const TGardeVerrouNomme&) = delete;

 private:
  TVerrouNomme& FVerrou;
};

}  // namespace calvane
