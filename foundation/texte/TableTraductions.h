#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "foundation/objet/Interface.h"
#include "foundation/texte/Ressources.h"

namespace calvane {

// The text of one resource string in the language shown.
class TTraduction {
 public:
  TTraduction(std::string ACle, int32_t AIdRessource, TypeModule AModule, std::string AValeur)
      : FCle(std::move(ACle)),
        FIdRessource(AIdRessource),
        FModule(AModule),
        FValeur(std::move(AValeur)) {}

  const std::string& Cle() const { return FCle; }
  int32_t IdRessource() const { return FIdRessource; }
  TypeModule Module() const { return FModule; }
  const std::string& Valeur() const { return FValeur; }
  std::string& Valeur() { return FValeur; }

 private:
  friend class TTableTraductions;
  std::string FCle;
  int32_t FIdRessource;
  TypeModule FModule;
  std::string FValeur;
};

struct TypeCleParIdRessourceEtModule {
  int32_t IdRessource = 0;
  TypeModule Module = 0;
  bool EstNulle() const { return IdRessource == 0 && Module == 0; }
  friend auto operator<=>(const TypeCleParIdRessourceEtModule&,
                          const TypeCleParIdRessourceEtModule&) = default;
};

// May change the text of a translation in place.
struct IPersonnalisationTraductions : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
  virtual void PersonnaliserTraduction(std::string& ATexte) = 0;
};

// The translations of the resource strings, found by key (without regard to case)
// and by the pair of resource identifier and module. Owns its translations. No
// lock of its own: its owner guards it.
class TTableTraductions {
 public:
  // False, changing nothing, when a translation with the same lower-cased key
  // exists. A translation is filed by pair unless both are 0; a pair already
  // filed raises EListError, changing nothing.
  bool CreerTraduction(const std::string& ACle, int32_t AIdRessource, TypeModule AModule,
                       const std::string& AValeur);
  // Moves the translation to a new pair (0, 0: out of the pair index); a pair held
  // by another translation raises EListError, changing nothing.
  void ModifierTraduction(TTraduction& ATraduction, int32_t AIdRessource, TypeModule AModule);

  size_t NombreArticles() const { return FDictParCle.size(); }
  TTraduction* ChercherTraduction(std::string_view ACle) const;
  TTraduction* ChercherTraduction(int32_t AIdRessource, TypeModule AModule) const;

  void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation);

 private:
  std::unordered_map<std::string, std::unique_ptr<TTraduction>> FDictParCle;
  std::map<TypeCleParIdRessourceEtModule, TTraduction*> FDictParIdRessource;
};

}  // namespace calvane
