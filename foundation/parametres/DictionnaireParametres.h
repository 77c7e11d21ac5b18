#pragma once

#include <map>
#include <string>

#include "foundation/parametres/Parametre.h"

namespace calvane {

// Typed access by name (exact, case-sensitive) to a set of parameters. A Get
// of an absent name raises EExceptionLectureFichier "Nom de paramètres
// inconnu"; a TryGet answers false and leaves its output as it was; a
// parameter of another kind than asked raises EIntfCastError.
class TDictionnaireParametres {
 public:
  void Ajouter(const TRef<ICustomParametre>& AParametre);
  // Null when the name is absent.
  TRef<ICustomParametre> GetParametre(const std::string& ANom) const;
  size_t Nombre() const { return FParametres.size(); }
  // Every parameter, by name.
  const std::map<std::string, TRef<ICustomParametre>>& Tous() const { return FParametres; }

  bool TryGetBooleen(const std::string& ANom, bool& AValeur) const {
    return TryGet<IParametreBooleen>(ANom, AValeur);
  }
  bool TryGetInteger(const std::string& ANom, int32_t& AValeur) const {
    return TryGet<IParametreInteger>(ANom, AValeur);
  }
  bool TryGetCardinal(const std::string& ANom, uint32_t& AValeur) const {
    return TryGet<IParametreCardinal>(ANom, AValeur);
  }
  bool TryGetString(const std::string& ANom, std::string& AValeur) const {
    return TryGet<IParametreString>(ANom, AValeur);
  }
  bool TryGetReal(const std::string& ANom, double& AValeur) const {
    return TryGet<IParametreReal>(ANom, AValeur);
  }
  bool TryGetDateTime(const std::string& ANom, TDateTime& AValeur) const {
    return TryGet<IParametreDateTime>(ANom, AValeur);
  }
  bool TryGetInt64(const std::string& ANom, int64_t& AValeur) const {
    return TryGet<IParametreInt64>(ANom, AValeur);
  }
  bool TryGetByteArray(const std::string& ANom, std::vector<uint8_t>& AValeur) const {
    return TryGet<IParametreByteArray>(ANom, AValeur);
  }
  bool TryGetIntegerArray(const std::string& ANom, std::vector<int32_t>& AValeur) const {
    return TryGet<IParametreIntegerArray>(ANom, AValeur);
  }

  bool GetBooleen(const std::string& ANom) const { return Get<IParametreBooleen>(ANom); }
  int32_t GetInteger(const std::string& ANom) const { return Get<IParametreInteger>(ANom); }
  uint32_t GetCardinal(const std::string& ANom) const { return Get<IParametreCardinal>(ANom); }
  std::string GetString(const std::string& ANom) const { return Get<IParametreString>(ANom); }
  double GetReal(const std::string& ANom) const { return Get<IParametreReal>(ANom); }
  TDateTime GetDateTime(const std::string& ANom) const { return Get<IParametreDateTime>(ANom); }
  int64_t GetInt64(const std::string& ANom) const { return Get<IParametreInt64>(ANom); }
  std::vector<uint8_t> GetByteArray(const std::string& ANom) const {
    return Get<IParametreByteArray>(ANom);
  }
  std::vector<int32_t> GetIntegerArray(const std::string& ANom) const {
    return Get<IParametreIntegerArray>(ANom);
  }

 private:
  template <class I>
  bool TryGet(const std::string& ANom, typename I::TypeValeur& AValeur) const {
    TRef<ICustomParametre> parametre = GetParametre(ANom);
    if (!parametre) return false;
    AValeur = Convertir<I>(parametre)->GetValeur();
    return true;
  }
  template <class I>
  typename I::TypeValeur Get(const std::string& ANom) const {
    typename I::TypeValeur valeur{};
    if (!TryGet<I>(ANom, valeur)) LeverNomInconnu();
    return valeur;
  }
  [[noreturn]] static void LeverNomInconnu();

  std::map<std::string, TRef<ICustomParametre>> FParametres;
};

// Start-up step of the unit: its resource strings.
void EnregistrerDictionnaireParametres();

}  // namespace calvane
