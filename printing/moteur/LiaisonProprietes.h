#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

// A text property of several lines: the lines joined by CR LF; read back split at LF, a CR
// before it dropped. An empty text is no line.
std::string JoindreLignesTexte(const std::vector<std::string>& ALignes);
std::vector<std::string> SeparerLignesTexte(const std::string& ATexte);
// Adds an empty nested set under the name and gives it.
TProprietes& NouvelEnsemble(TProprietes& AProps, std::string_view ANom);

// One field list read and written in one walk: with a target set the fields are written in
// the order of the walk, with a source set each key present is read back and a missing key
// keeps the field's value.
class TLiaisonProprietes {
 public:
  static TLiaisonProprietes Lecture(const TProprietes& ASource) { return {nullptr, &ASource}; }
  static TLiaisonProprietes Ecriture(TProprietes& ACible) { return {&ACible, nullptr}; }

  bool EnLecture() const { return FSource != nullptr; }
  // An empty nested set, written only.
  void Groupe(std::string_view ACle) const;
  template <typename T>
  void Lier(std::string_view ACle, T& AValeur) const {
    if (FCible)
      FCible->Ajouter(ACle, AValeur);
    else if (FSource->ProprieteExiste(ACle))
      AValeur = FSource->Get(ACle, AValeur);
  }
  // An enumeration or a small integer stored as an integer.
  template <typename T>
  void LierEntier(std::string_view ACle, T& AValeur) const {
    int32_t valeur = static_cast<int32_t>(AValeur);
    Lier(ACle, valeur);
    AValeur = static_cast<T>(valeur);
  }
  // A set of ATaille bytes.
  void LierSet(std::string_view ACle, void* ASet, int32_t ATaille) const;
  void LierBooleen(std::string_view ACle, bool& AValeur) const { Lier(ACle, AValeur); }
  // Lines kept as one text.
  void LierLignes(std::string_view ACle, std::vector<std::string>& ALignes) const;
  // A nested set that the object reads and writes itself into (a new set when writing).
  template <typename T>
  void LierEnsemble(std::string_view ACle, T& AObjet) const {
    if (FCible) {
      AObjet.EcrireProps(NouvelEnsemble(*FCible, ACle));
    } else if (FSource->ProprieteExiste(ACle)) {
      AObjet.LireProps(*FSource->GetAvecException(ACle).EnProprietes());
    }
  }

  TProprietes* Cible() const { return FCible; }
  const TProprietes* Source() const { return FSource; }

 private:
  TLiaisonProprietes(TProprietes* ACible, const TProprietes* ASource)
      : FCible(ACible), FSource(ASource) {}
  TProprietes* FCible;
  const TProprietes* FSource;
};

}  // namespace calvane
