#pragma once

// The external-file configuration of a school base: the kinds of external file with their
// folders and options, and the folder where previous contents wait until a change is final.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBaseXi;

// What the server does with the files of a kind: keep its own copy in step
// with the data server's, purge the files no row describes, publish them.
enum TypeOptionGenreFichierExterne : uint8_t {
  OGFEX_ASynchroniser,
  OGFEX_SuppressionFichiersObsoletes,
  OGFEX_APublier
};
BOOST_DESCRIBE_ENUM(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser,
                    OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier)
using TypeOptionsGenreFichierExterne = TEnsemble<TypeOptionGenreFichierExterne>;

// The folders of one kind of external file.
struct TInfosGenreFichierExterne {
  TInfosGenreFichierExterne() = default;
  TInfosGenreFichierExterne(uint32_t AGenre, std::string ARepertoireRacinePrincipal,
                            std::string ASousRepertoireGenre,
                            TypeOptionsGenreFichierExterne AOptions = {})
      : FGenre(AGenre),
        FRepertoireRacinePrincipal(std::move(ARepertoireRacinePrincipal)),
        FSousRepertoireGenre(std::move(ASousRepertoireGenre)),
        FOptions(AOptions) {}

  uint32_t FGenre = 0;
  std::string FRepertoireRacinePrincipal;
  std::string FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions;
  // The main root joined with the kind's sub-folder.
  std::string GetRepertoireRacine() const;
};

struct IConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3B7E4C1A-92D5-4F68-A0B3-6E1D8C5F2A97}");
  // Null when the kind has none.
  virtual const TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) = 0;
  virtual const std::map<uint32_t, TInfosGenreFichierExterne>& GetGenres() = 0;
  // Rebuilds the kinds (the text: the base's path).
  virtual void Initialiser(const std::string& ATexte) = 0;
  virtual std::string GetRepertoireTransaction() = 0;
  // What the landed set-up of the folders gives, kind by kind.
  virtual void DeclarerGenre(TInfosGenreFichierExterne AInfos) = 0;
  virtual void SetRepertoireTransaction(std::string ARepertoire) = 0;

 protected:
  ~IConfigurationFichierExterne() = default;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C84A1F37-5E29-4B0D-9D61-27F3B8E0A4C5}");
  virtual TRef<IConfigurationFichierExterne> CreerConfiguration() = 0;

 protected:
  ~IInstanciateurConfigurationFichierExterne() = default;
};

// A configuration whose kinds are declared one by one; Initialiser does nothing here.
class TConfigurationFichierExterne : public TObjetInterfacable,
                                     public virtual IConfigurationFichierExterne {
  CALVANE_CLASSE(TConfigurationFichierExterne, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)

 public:
  explicit TConfigurationFichierExterne(TBaseXi* ABase = nullptr) : FBase(ABase) {}

  const TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override;
  const std::map<uint32_t, TInfosGenreFichierExterne>& GetGenres() override { return FGenres; }
  void Initialiser(const std::string&) override {}
  std::string GetRepertoireTransaction() override { return FRepertoireTransaction; }
  void DeclarerGenre(TInfosGenreFichierExterne AInfos) override;
  void SetRepertoireTransaction(std::string ARepertoire) override {
    FRepertoireTransaction = std::move(ARepertoire);
  }

 protected:
  TBaseXi* FBase;
  std::map<uint32_t, TInfosGenreFichierExterne> FGenres;
  std::string FRepertoireTransaction;
};

// The base of the instantiators that give a school base its configuration; the base is not
// owned and outlives the instantiator.
class TInstanciateurConfigurationFichierExterne
    : public TObjetInterfacable,
      public virtual IInstanciateurConfigurationFichierExterne {
  CALVANE_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)

 public:
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABase) : FBase(ABase) {}
  // A plain configuration of the base.
  TRef<IConfigurationFichierExterne> CreerConfiguration() override;
  TBaseXi* Base() const { return FBase; }

 protected:
  TBaseXi* FBase;
};

}  // namespace calvane
