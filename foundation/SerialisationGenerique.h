#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "foundation/TableServiceInvocable.h"

namespace calvane {

// Descriptions of invocable services: every invocable interface is described at
// run time by its GUID, name and methods (one per slot), each method by its
// parameters, each parameter by its frame slot, its modes and the serialiser
// that copies, writes and reads its value. Descriptions travel between peers.

// Holds one value of a parameter while a call is decoded or encoded.
class TConteneurParametre {
 public:
  TConteneurParametre(std::string nom, void* adresseValeur)
      : FNom(std::move(nom)), FAdresseValeur(adresseValeur) {}
  virtual ~TConteneurParametre() = default;
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  const std::string& Nom() const { return FNom; }
  void* AdresseValeur() const { return FAdresseValeur; }

 protected:
  std::string FNom;
  void* FAdresseValeur;
};

class TInfoParametreServiceInvocable;
using TListeInfoParametres = std::vector<TInfoParametreServiceInvocable*>;

// Copies, releases, writes and reads the values of one kind of parameter.
struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{BAC53061-D6D5-4963-857D-48129418906F}");
  virtual std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& nom) = 0;
  // Resets the container's value (freeing an object when asked), then frees it.
  virtual void DetruireConteneur(std::unique_ptr<TConteneurParametre> conteneur, bool liberer) = 0;
  virtual void CopierMemoire(const void* source, void* destination, bool libererDestination) = 0;
  virtual void ReinitialiserMemoire(void* valeur, bool liberer) = 0;
  // Bytes that the value takes in the peers' memory and argument frames, before rounding.
  virtual int32_t TailleMemoire() = 0;
};

// Serialisers of records and arrays expose the descriptions of their parts.
struct ISerialisateurAvecSousParametres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
  virtual TListeInfoParametres GetListeInfoParametreDeNom(std::string_view nom) = 0;
};

class TInfoParametreServiceInvocable {
 public:
  TInfoParametreServiceInvocable() = default;
  TInfoParametreServiceInvocable(std::string nom, int32_t offset, TypeModesParametre modes,
                                 TRef<ISerialisateurParametre> serialisateur)
      : FNom(std::move(nom)),
        FOffset(offset),
        FModes(modes),
        FSerialisateur(std::move(serialisateur)) {}

  std::string FNom;
  int32_t FOffset = 0;
  TypeModesParametre FModes;
  TRef<ISerialisateurParametre> FSerialisateur;
  bool FNePasLibererLaValeur = false;
  bool FPlusieursParametres = false;

  void SetSerialisateur(TRef<ISerialisateurParametre> serialisateur) {
    FSerialisateur = std::move(serialisateur);
  }
  // Comes back as its fields into the caller's own object: modes exactly {in, out}.
  bool RetourSurPlace() const { return FModes == TypeModesParametre{mpEntrant, mpSortant}; }

  std::unique_ptr<TConteneurParametre> CreerConteneurEx();
  void CopierMemoireEx(const void* source, void* destination, bool libererDestination);
  void ReinitialiserMemoireEx(void* valeur, bool liberer);
  void DetruireConteneurEx(std::unique_ptr<TConteneurParametre> conteneur, bool liberer);
  int32_t TailleMemoireEx();
  int32_t TailleSurPile() { return (TailleMemoireEx() + 3) / 4 * 4; }
};

// A list of parameter descriptions; it owns them.
struct TypeListeInfoParametresServiceInvocable {
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable>> FInfoParametres;

  int32_t Nombre() const { return static_cast<int32_t>(FInfoParametres.size()); }
  TInfoParametreServiceInvocable* Item(int32_t i) const { return FInfoParametres.at(i).get(); }
  // Appends `nombre` new descriptions; answers the position of the first.
  int32_t CreerInfoParametres(int32_t nombre);
  // Resolves a dotted path ("AParam.Elements", "ARecord.Champ"): the list runs
  // from the innermost element named to the parameter of this list. A name that
  // matches nothing gives a list whose only element is null.
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view nom) const;
};

class TInfoMethodeServiceInvocable {
 public:
  std::string FNom;
  int32_t FTaillePile = 0;
  bool FResultatDansEax = false;
  uint32_t FAutorisationsSpeciales = 0;
  int32_t FOffsetInterface = 0;
  TypeListeInfoParametresServiceInvocable FInfoParametres;

  int32_t CreerInfoParametres(int32_t nombre) {
    return FInfoParametres.CreerInfoParametres(nombre);
  }
  void NoterParametreInterface() {
    FOffsetInterface = FTaillePile + 8;
    FTaillePile += 4;
  }
  int32_t GetNombreParametres() const { return FInfoParametres.Nombre(); }
  TInfoParametreServiceInvocable* GetIEmeInfoParametre(int32_t indice) const {
    return FInfoParametres.Item(indice);
  }
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view nom) const {
    return FInfoParametres.GetListeInfoParametreDeNom(nom);
  }
  TInfoParametreServiceInvocable* GetInfoParametre(std::string_view nom) const {
    return GetListeInfoParametreDeNom(nom).front();
  }
  TRef<ISerialisateurParametre> GetSerialisateurParametre(std::string_view nom) const;
  // False when no parameter has that name.
  bool SetSerialisateurParametre(std::string_view nom, TRef<ISerialisateurParametre> serialisateur);
};

struct IInfoServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
  virtual TGUID GetGuidService() = 0;
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t indice) = 0;
  // Null when absent; the name is compared without regard to case.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(std::string_view nom) = 0;
  virtual int32_t GetNombreMethodes() = 0;
  virtual std::string GetNomService() = 0;
  // True when no parameter of any method comes back; not strict, a parameter
  // that goes and comes back is accepted.
  virtual bool EstAsynchronePossible(bool strict) = 0;
  // The C++ of the described interface, found by its GUID; null when this
  // process does not know the interface.
  virtual const TTableServiceInvocable* GetTable() = 0;
};

// Objects that expose the description of the interface they implement.
struct IAvecInfoServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
  virtual TRef<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

class TInfoServiceInvocable : public TObjetInterfacable, public virtual IInfoServiceInvocable {
  CALVANE_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInfoServiceInvocable)

 public:
  TInfoServiceInvocable() = default;
  ~TInfoServiceInvocable() override;

  TGUID FGuid;
  std::string FNom;
  std::vector<std::unique_ptr<TInfoMethodeServiceInvocable>> FMethodes;

  // Destroys surplus descriptions, creates missing ones.
  void SetNombreMethodes(int32_t nombre);

  TGUID GetGuidService() override { return FGuid; }
  TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t indice) override {
    return FMethodes.at(static_cast<size_t>(indice)).get();
  }
  TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(std::string_view nom) override;
  int32_t GetNombreMethodes() override { return static_cast<int32_t>(FMethodes.size()); }
  std::string GetNomService() override { return FNom; }
  bool EstAsynchronePossible(bool strict) override;
  const TTableServiceInvocable* GetTable() override;

 protected:
  const TTableServiceInvocable* FTable = nullptr;
};

// Ignoring ASCII case, as identifiers of interfaces are compared.
bool MemeNomSansCasse(std::string_view a, std::string_view b);

}  // namespace calvane
