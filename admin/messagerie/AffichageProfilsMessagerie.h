#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "admin/messagerie/I_ServiceProfilsMessagerie.h"

namespace calvane {

enum TypeStatutModificationProfil : uint8_t { SMP_NonModifie, SMP_Cree, SMP_Modifie };

struct TypeAffProfilMessagerie {
  TypeProfilMessagerie Profil;
  TypeStatutModificationProfil Statut = SMP_NonModifie;
};

// The profiles as the dialog changes them, kept in their order of insertion, their names
// unique, shown in name order; the server hears of the changes only when they are sent.
class TAffichageProfilMessagerie {
 public:
  static constexpr const char* KMessageDoublon = "Un profil de messagerie existe déjà avec ce nom";

  // The received profiles, a name already there skipped.
  void Charger(const TArrayProfilMessagerie& AProfils);
  size_t Nombre() const { return FArticles.size(); }
  // The profile at APosition in name order.
  std::optional<TypeAffProfilMessagerie> Lire(size_t APosition) const;
  // The new profile's position in name order; none when its name is taken.
  std::optional<size_t> Creer(const std::string& ANom);
  // False when another profile has that name.
  bool Renommer(size_t APosition, const std::string& ANom);
  // New settings when they differ from the kept ones on the server's fields.
  void ModifierParametres(size_t APosition, const TypeParametresSmtp& AParametres);
  void Supprimer(size_t APosition);

  // Deletions first (the first failure stops them), then additions and changes in the order
  // of insertion; the failures' text, empty when none.
  std::string Envoyer(IServiceProfilsMessagerie& AService) const;

 private:
  std::vector<size_t> OrdreDesNoms() const;
  bool NomPris(const std::string& ANom, size_t ASauf) const;

  std::vector<TypeAffProfilMessagerie> FArticles;
  std::vector<std::string> FSupprimes;
};

}  // namespace calvane
