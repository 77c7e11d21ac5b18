#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace calvane {

// An enumeration as the web client reads it by name: its values' names in ordinal order.
struct TEnumereJS {
  std::string_view Nom;
  std::span<const std::string_view> Valeurs;
};

// Writes, at the top of a space's texts script, the enumerations that the web client uses by
// name (one object per type, each value's name to its ordinal) and the fixed names of the
// function-call protocol. Made, read and freed within one page build.
class TGenerateurDonneesJS {
 public:
  TGenerateurDonneesJS(uint32_t AGenreEspace, std::set<std::string> AListeFichiers)
      : FGenreEspace(AGenreEspace), FListeFichiers(std::move(AListeFichiers)) {}
  virtual ~TGenerateurDonneesJS() = default;

  // Runs GenererEnumeres then GenererConstantes; the text is then in Donnees.
  void Generer();
  const std::string& Donnees() const { return FDonnees; }

 protected:
  virtual void GenererEnumeres();
  virtual void GenererConstantes();
  // "var T={a:0,b:1};", preceded with the debug option by a guard against a global of that name.
  void AjouterEnumere(const TEnumereJS& AEnumere);
  bool AvecFichier(std::string_view ANom) const { return FListeFichiers.count(std::string(ANom)); }

  std::string FDonnees;
  uint32_t FGenreEspace;
  std::set<std::string> FListeFichiers;
};

// The web spaces' enumerations: the school ones, some only for the spaces or scripts that use
// them.
class TMrvGenerateurDonneesJS : public TGenerateurDonneesJS {
 public:
  using TGenerateurDonneesJS::TGenerateurDonneesJS;

 protected:
  void GenererEnumeres() override;
};

}  // namespace calvane
