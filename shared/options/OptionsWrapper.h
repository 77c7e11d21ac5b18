#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/ListeString.h"
#include "foundation/objet/Interface.h"
#include "foundation/serialisation/InfoType.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

enum class TypeModeLiaison : uint8_t {
  mlInitWrapper,  // copies the global record into the wrapper and registers the options
  mlValidWrapper  // copies the wrapper's current values back into the global record
};

// Edits one option value (the administration program's dialog).
struct IOptionSaisiesDiverses : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{41D90626-F355-4317-B96F-6E841EC69744}");
  // Shows an editor for AValeur under ACaption, offering the names for enumerations and
  // sets; true when the user confirmed the value left in AValeur.
  virtual bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ACaption, int32_t AMinEnum,
                            const TypeListeString& ANoms, void* AParent) = 0;
};

// Where an option file lies and whether it may be read: what the wrapper needs from the
// program around it.
class TEnvironnementOptions {
 public:
  virtual ~TEnvironnementOptions() = default;
  // The application folder, ending with a separator.
  virtual std::string DossierApplication() const = 0;
  // The main executable's file name without folder nor extension.
  virtual std::string NomExecutable() const = 0;
  // Whether the program was started with command-line arguments.
  virtual bool AvecArguments() const = 0;
  // Asks a Yes/No question; true for Yes.
  virtual bool Confirmer(const std::string& AMessage) const = 0;
};

// The description of one option.
struct TAutreInfo {
  std::string Description;
  // The name of the option's enumeration or set type; empty for other options.
  std::string StrDuType;
  // The names of the enumeration's values, or of the set's elements, lowest first.
  TypeListeString ListeEnum;
  // The ordinal of the first name.
  int32_t MinEnum = 0;
};

// Binds a plain option record to two property sets, the current and the default value of
// every option under its dotted path: options are listed, shown as text, edited, reset, and
// saved to or loaded from an XML option file.
class TOptionsWrapper {
 public:
  explicit TOptionsWrapper(std::string ANomOptions = {});
  virtual ~TOptionsWrapper() = default;
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  virtual void BindOptions(TypeModeLiaison AMode) = 0;
  // The class name shown when asking before reading an option file.
  virtual std::string NomClasse() const { return "TOptionsWrapper"; }

  const std::string& NomOptions() const { return FNomOptions; }
  const TProprietes& ValeurOptions() const { return FValeurOptions; }
  void SetOptionSaisiesDiverses(TRef<IOptionSaisiesDiverses> ASaisie) {
    FOptionSaisiesDiverses = std::move(ASaisie);
  }
  void SetEnvironnement(std::shared_ptr<const TEnvironnementOptions> AEnvironnement) {
    FEnvironnement = std::move(AEnvironnement);
  }

  // Binders: with mlInitWrapper the value and its default are stored under the path (a path
  // bound twice raises the duplicate error) and the description is registered; with
  // mlValidWrapper the current value is copied back into the variable when the path exists.
  void Bind(std::string_view APathProp, int32_t& AVal, int32_t AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, uint32_t& AVal, uint32_t AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, int64_t& AVal, int64_t AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, Extended& AVal, Extended AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, TDateTime& AVal, TDateTime AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, std::string& AVal, const std::string& AValDef,
            std::string_view ADescr, TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, bool& AVal, bool AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  // A nested set, bound by deep copies.
  void Bind(std::string_view APathProp, TProprietes& AVal, const TProprietes& AValDef,
            std::string_view ADescr, TypeModeLiaison AMode);
  // An enumeration's ordinal byte; ATypeInfoEnum may be null.
  void BindEnum(std::string_view APathProp, uint8_t& AVal, uint8_t AValDef, std::string_view ADescr,
                TypeModeLiaison AMode, const TInfoType* ATypeInfoEnum);
  // A set of ATaille bytes; ATypeInfoSetof (the set type) may be null.
  void BindSet(std::string_view APathProp, void* AVal, const void* AValDef, int32_t ATaille,
               std::string_view ADescr, TypeModeLiaison AMode,
               const TInfoType* ATypeInfoSetof = nullptr);

  // Makes sure an empty nested set exists under the path in both sets.
  void AddSubTree(std::string_view ANomClef);
  void Vider();
  void Initialiser();
  void Valider();

  int32_t NbOptions() const;
  std::string GetStrIdentifiant(int32_t ANumero) const;
  std::string GetStrDescription(int32_t ANumero) const;
  std::string GetStrType(int32_t ANumero) const;
  std::string GetStrValeur(int32_t ANumero) const;
  bool GetEstValeurParDefaut(int32_t ANumero) const;
  // Toggles a Boolean; other kinds go through the editor. Always true.
  bool EditerOptionNumero(int32_t ANumero, void* AParent);
  bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

  // The option file: application folder + NomOptions + "_" + executable name + "_POD.xml".
  std::string FichierSauvegarde() const;
  // Writes the current values; failures are ignored.
  void ToFile() const;
  // Reads the option file into the global record; a file that cannot be read is deleted.
  void FromFile();
  void DeleteFile() const;

  // Creates a wrapper of class W, reads its option file into the global record, frees it.
  template <class W, class... A>
  static void ChargerDepuisFichier(std::shared_ptr<const TEnvironnementOptions> AEnvironnement,
                                   A&&... AArgs) {
    W wrapper(std::forward<A>(AArgs)...);
    wrapper.SetEnvironnement(std::move(AEnvironnement));
    wrapper.FromFile();
  }

 protected:
  std::string FNomOptions;

 private:
  struct TOption {
    std::string Chemin;
    const TAutreInfo* Info = nullptr;
    TypeValeurProp Valeur;
  };
  TOption Option(int32_t ANumero) const;
  void Enregistrer(std::string_view APathProp, std::string_view ADescr);
  template <class T>
  void BindValeur(std::string_view APathProp, T& AVal, T AValDef, std::string_view ADescr,
                  TypeModeLiaison AMode);

  TProprietes FValeurOptions;
  TProprietes FValeursParDefaut;
  std::vector<std::pair<std::string, TAutreInfo>> FAutresInfos;
  TRef<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
  std::shared_ptr<const TEnvironnementOptions> FEnvironnement;
};

// The environment of the running program: the folder and name of its executable, its
// command-line words, and the question asked through the simple messages.
std::shared_ptr<const TEnvironnementOptions> EnvironnementOptionsProcessus();

}  // namespace calvane
