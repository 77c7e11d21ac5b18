#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Runs once the whole base is read.
struct IConvertisseurPostLecture : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}");
  virtual void Executer(TRef<IErreur>& AErreur) = 0;
};

// Runs once a table of the given class is read.
struct IConvertisseurPostTable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}");
  virtual void Executer(const TClasse* AXiClass, TRef<IErreur>& AErreur) = 0;
};

// Numbers of an old base to the numbers of the same articles now.
struct ITranslateurCardinal : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}");
  // Adding an old value twice raises EListError.
  virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
  // 0 for an unknown value; 0 always gives 0.
  virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
  CALVANE_CLASSE(TTranslateurCardinal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITranslateurCardinal)

 public:
  void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
  uint32_t Translater(uint32_t AAncienneValeur) override;

 private:
  std::map<uint32_t, uint32_t> FTranslations;
};

// The converters of one load of a base, by name; it owns them. Created for the
// load and freed once the post-read converters have run.
class TDictionnaireConvertisseurs {
 public:
  // Keeps the first object given under a name (a later one is freed).
  void AjouterConvertisseur(const std::string& ANom,
                            std::unique_ptr<TObjetInterfacable> AConvertisseur);
  // Also runs the object after each of the classes, behind those already there.
  void AjouterConvertisseurPostTable(const std::string& ANom,
                                     std::unique_ptr<TObjetInterfacable> AConvertisseur,
                                     const std::vector<const TClasse*>& AExecuterApres);
  void AjouterTranslateurCardinal(const std::string& ANom);
  void AjouterTranslation(const std::string& ANom, uint32_t AAncienneValeur,
                          uint32_t ANouvelleValeur);
  uint32_t Translater(const std::string& ANom, uint32_t AAncienneValeur);

  TObjetInterfacable* Get(const std::string& ANom) const;
  bool ContainsKey(const std::string& ANom) const { return FDictionnaire.contains(ANom); }
  void Supprimer(const std::string& ANom);

  // Every post-read converter in order of registration; one that fails does
  // not stop the others.
  void TraiterPostLecture(TRef<IErreur>& AErreur);
  // The converters of the class in order; one that raises is skipped, except
  // in development mode.
  void TraiterPostTable(const TClasse* AXiClass, TRef<IErreur>& AErreur);

 private:
  std::map<std::string, std::unique_ptr<TObjetInterfacable>> FDictionnaire;
  std::vector<std::string> FListeConvertisseursPostLecture;
  std::map<const TClasse*, std::vector<TRef<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

}  // namespace calvane
