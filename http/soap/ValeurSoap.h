#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calvane {

// A value carried by a SOAP call: a scalar in its XML Schema text form (an enumeration
// by its value name), a structure's fields in declaration order, or an array's elements.
// The codec checks every decoded value against its declared type, so the services read
// them without further checks.
struct TValeurSoap {
  std::string Texte;
  std::vector<std::pair<std::string, TValeurSoap>> Champs;
  std::vector<TValeurSoap> Elements;
  // An object or array sent as nil.
  bool Nul = false;

  // Out of line: a field holds pairs of the type being defined, which some compilers
  // refuse to instantiate before the type is complete.
  TValeurSoap();
  TValeurSoap(const TValeurSoap& AAutre);
  TValeurSoap(TValeurSoap&& AAutre) noexcept;
  TValeurSoap& operator=(const TValeurSoap& AAutre);
  TValeurSoap& operator=(TValeurSoap&& AAutre) noexcept;
  ~TValeurSoap();

  static TValeurSoap Chaine(std::string AValeur);
  static TValeurSoap Booleen(bool AValeur);
  static TValeurSoap Cardinal(uint32_t AValeur);
  static TValeurSoap Entier(int32_t AValeur);
  static TValeurSoap NulleObjet();

  bool EnBooleen() const;
  uint32_t EnCardinal() const;
  int32_t EnEntier() const;

  // The field of that name; an empty value when the structure has none.
  const TValeurSoap& Champ(std::string_view ANom) const;
  TValeurSoap& AjouterChamp(std::string ANom, TValeurSoap AValeur);
};

// The lexical forms the codec accepts; false when the text is not one.
bool LireBooleenSoap(std::string_view ATexte, bool& AValeur);
bool LireEntierSoap(std::string_view ATexte, int64_t AMin, int64_t AMax, int64_t& AValeur);

}  // namespace calvane
