#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// One tag a user may write in a text: its word between "<<" and ">>", replaced when printed.
class TBalise {
 public:
  TBalise(int32_t ANumeroType, std::string ATexteBalise, std::string ATextePopup,
          int32_t AOccurence, std::string ATexteGenre);

  // "<<word>>", or "<<word(n)>>" for the n-th occurrence of a word offered several times.
  std::string GetTexteBalise() const;

  int32_t FNumeroType;
  std::string FTexteBalise;
  std::string FTextePopup;
  std::string FTexteGenre;
  int32_t FOccurence;
};

// The tags offered in a text, in the order they were added.
class TBalisesListe {
 public:
  TBalisesListe() = default;
  virtual ~TBalisesListe() = default;

  void Ajouter(int32_t ANumeroType, std::string_view ATexteGenre, std::string_view ATexteBalise,
               std::string_view ATextePopup);
  int32_t GetNombreDeBalises() const { return static_cast<int32_t>(FBalisesListe.size()); }
  std::string TexteBaliseNumero(int32_t APosition) const;
  std::string TexteGenreNumero(int32_t APosition) const;
  bool EstTexteBaliseNumeroPresent(int32_t APosition, std::string_view ATexte) const;
  const TBalise& Balise(int32_t APosition) const { return *FBalisesListe.at(APosition); }

  std::vector<std::unique_ptr<TBalise>> FBalisesListe;
  std::vector<std::string> FTexteOccurences;
};

}  // namespace calvane
