#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A refusal of the key store (unreadable or unwritable file).
class ErreurMagasinCles : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

// The registry: keys (paths such as "SOFTWARE\Quelm\Produit") holding named text
// values, kept in one text file per root. Every operation reads the file afresh
// under a shared lock; changes rewrite it whole (a new file renamed over the old
// one) under an exclusive lock on a lock file beside it, so that several
// processes may use it. Key paths compare without regard to ASCII case, as the
// system's do; value names too.
class TMagasinCles {
 public:
  // AFichier: the root's file (created on the first change, with its folder).
  explicit TMagasinCles(std::string AFichier);

  bool CleExiste(const std::string& ACle) const;
  // Creates the key (and nothing else); no change when it exists.
  void CreerCle(const std::string& ACle);
  // Removes the key, its values and its sub-keys.
  void SupprimerCle(const std::string& ACle);
  std::optional<std::string> LireValeur(const std::string& ACle, const std::string& ANom) const;
  // The values of the key (names as written), in order of their lower-cased names.
  std::vector<std::pair<std::string, std::string>> ListerValeurs(const std::string& ACle) const;
  // False when the value was absent.
  bool SupprimerValeur(const std::string& ACle, const std::string& ANom);
  // Creates the key when missing.
  void EcrireValeur(const std::string& ACle, const std::string& ANom, const std::string& AValeur);
  const std::string& Fichier() const { return FFichier; }

 private:
  using TypeCles =
      std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>>;
  TypeCles Lire() const;
  void Ecrire(const TypeCles& ACles) const;
  template <class F>
  void Modifier(F AModification);

  std::string FFichier;
};

// The file of a root of the store under the configuration folder:
// "<configuration>/registre/<ARacine>.reg".
std::string FichierRacineRegistre(const std::string& ARacine);

}  // namespace calvane
