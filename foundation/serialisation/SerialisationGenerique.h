#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

// Descriptions of invocable services: every invocable interface is described at
// run time by its GUID, name and methods (one per slot), each method by its
// parameters, each parameter by its frame slot, its modes and the serialiser
// that copies, writes and reads its value. Descriptions travel between peers, so
// their serialised form is a contract.

// Holds one value of a parameter while a call is decoded or encoded.
class TConteneurParametre {
 public:
  TConteneurParametre(std::string ANom, void* AAdresseValeur)
      : FNom(std::move(ANom)), FAdresseValeur(AAdresseValeur) {}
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

// Objects that write a form of themselves for traces (the trace format).
struct IFSPourTrace : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void SerialiserPourTrace(IFormatter& AFormateur) = 0;
};

// The trace format: an object that supports IFSPourTrace writes its trace form,
// any other is written as in the all-fields format; reading reads nothing.
class TFSPourTrace : public TFSTout {
 public:
  static const TFSPourTrace& Format();
  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface&, IFormatter&) const override {}
};

// Copies, releases, writes and reads the values of one kind of parameter.
// Values are known by their address; the in-place flag (an object or interface
// whose fields come back into the caller's own object) passes down to fields
// and elements.
struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{BAC53061-D6D5-4963-857D-48129418906F}");
  virtual std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& ANom) = 0;
  // Resets the container's value (freeing an object when asked), then frees it.
  virtual void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur,
                                 bool ALiberer) = 0;
  virtual void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) = 0;
  virtual void ReinitialiserMemoire(void* AValeur, bool ALiberer) = 0;
  virtual int32_t ConteneurVersFormateur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                         bool ASurPlace) = 0;
  virtual int32_t FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                         bool ASurPlace) = 0;
  // Bytes that the value takes in the peers' memory and argument frames, before rounding.
  virtual int32_t TailleMemoire() = 0;

  // The same writes and reads on a value known by its address.
  virtual int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) = 0;
  virtual int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) = 0;
  // The fewest bytes that one value takes in a stream: what bounds the counts of
  // arrays read from a peer.
  virtual int64_t TailleMinimaleFlux(bool ASurPlace) = 0;
};

// Serialisers of records and arrays expose the descriptions of their parts.
struct ISerialisateurAvecSousParametres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
  virtual TListeInfoParametres GetListeInfoParametreDeNom(std::string_view ANom) = 0;
};

class TInfoParametreServiceInvocable {
 public:
  TInfoParametreServiceInvocable() = default;
  TInfoParametreServiceInvocable(std::string ANom, int32_t AOffset, TypeModesParametre AModes,
                                 TRef<ISerialisateurParametre> ASerialisateur)
      : FNom(std::move(ANom)),
        FOffset(AOffset),
        FModes(AModes),
        FSerialisateur(std::move(ASerialisateur)) {}

  std::string FNom;
  int32_t FOffset = 0;
  TypeModesParametre FModes;
  TRef<ISerialisateurParametre> FSerialisateur;
  bool FNePasLibererLaValeur = false;
  bool FPlusieursParametres = false;

  void SetSerialisateur(TRef<ISerialisateurParametre> ASerialisateur) {
    FSerialisateur = std::move(ASerialisateur);
  }
  // Comes back as its fields into the caller's own object: modes exactly {in, out}.
  bool RetourSurPlace() const { return FModes == TypeModesParametre{mpEntrant, mpSortant}; }

  std::unique_ptr<TConteneurParametre> CreerConteneurEx();
  void CopierMemoireEx(const void* ASource, void* ADestination, bool ALibererDestination);
  void ReinitialiserMemoireEx(void* AValeur, bool ALiberer);
  void DetruireConteneurEx(std::unique_ptr<TConteneurParametre> AConteneur, bool ALiberer);
  int32_t ConteneurVersFormateurEx(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                   bool ASurPlace);
  int32_t FormateurVersConteneurEx(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                   bool ASurPlace);
  int32_t TailleMemoireEx();
  int32_t TailleSurPile() { return (TailleMemoireEx() + 3) / 4 * 4; }

  // Name, offset, modes (one byte), serialiser (as an object), the two flags.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void SerialiserPourTrace(IFormatter& AFormateur);
};

// A list of parameter descriptions; it owns them.
struct TypeListeInfoParametresServiceInvocable {
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable>> FInfoParametres;

  int32_t Nombre() const { return static_cast<int32_t>(FInfoParametres.size()); }
  TInfoParametreServiceInvocable* Item(int32_t AIndice) const {
    return FInfoParametres.at(AIndice).get();
  }
  // Appends `nombre` new descriptions; answers the position of the first.
  int32_t CreerInfoParametres(int32_t ANombre);
  // Resolves a dotted path ("AParam.Elements", "ARecord.Champ"): the list runs
  // from the innermost element named to the parameter of this list. A name that
  // matches nothing gives a list whose only element is null.
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view ANom) const;

  // The count, then each description. Reading replaces the whole list.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  // A section "Parametre" per description.
  void SerialiserPourTrace(IFormatter& AFormateur);
};

class TInfoMethodeServiceInvocable {
 public:
  std::string FNom;
  int32_t FTaillePile = 0;
  bool FResultatDansEax = false;
  uint32_t FAutorisationsSpeciales = 0;
  int32_t FOffsetInterface = 0;
  TypeListeInfoParametresServiceInvocable FInfoParametres;
  // True once checked against the local declaration of the method: names,
  // parameter count, modes and every serialiser bound to the local type. Calls
  // of a method that does not match are refused; not serialised.
  bool FConforme = false;

  int32_t CreerInfoParametres(int32_t ANombre) {
    return FInfoParametres.CreerInfoParametres(ANombre);
  }
  void NoterParametreInterface() {
    FOffsetInterface = FTaillePile + 8;
    FTaillePile += 4;
  }
  int32_t GetNombreParametres() const { return FInfoParametres.Nombre(); }
  TInfoParametreServiceInvocable* GetIEmeInfoParametre(int32_t AIndice) const {
    return FInfoParametres.Item(AIndice);
  }
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view ANom) const {
    return FInfoParametres.GetListeInfoParametreDeNom(ANom);
  }
  TInfoParametreServiceInvocable* GetInfoParametre(std::string_view ANom) const {
    return GetListeInfoParametreDeNom(ANom).front();
  }
  TRef<ISerialisateurParametre> GetSerialisateurParametre(std::string_view ANom) const;
  // False when no parameter has that name.
  bool SetSerialisateurParametre(std::string_view ANom,
                                 TRef<ISerialisateurParametre> ASerialisateur);

  // Name, frame size, result flag, authorisations, interface offset, parameters.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void SerialiserPourTrace(IFormatter& AFormateur);
};

struct IInfoServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
  virtual TGUID GetGuidService() = 0;
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) = 0;
  // Null when absent; the name is compared without regard to case.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(std::string_view ANom) = 0;
  virtual int32_t GetNombreMethodes() = 0;
  virtual std::string GetNomService() = 0;
  // True when no parameter of any method comes back; not strict, a parameter
  // that goes and comes back is accepted.
  virtual bool EstAsynchronePossible(bool AStrict) = 0;
  // GUID, name, method count, then each method.
  virtual void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) = 0;
  virtual void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) = 0;
  virtual void SerialiserPourTrace(IFormatter& AFormateur) = 0;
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
  void SetNombreMethodes(int32_t ANombre);

  TGUID GetGuidService() override { return FGuid; }
  TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) override {
    return FMethodes.at(static_cast<size_t>(AIndice)).get();
  }
  TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(std::string_view ANom) override;
  int32_t GetNombreMethodes() override { return static_cast<int32_t>(FMethodes.size()); }
  std::string GetNomService() override { return FNom; }
  bool EstAsynchronePossible(bool AStrict) override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;
  const TTableServiceInvocable* GetTable() override;

 protected:
  const TTableServiceInvocable* FTable = nullptr;
};

// Ignoring ASCII case, as identifiers of interfaces are compared.
bool MemeNomSansCasse(std::string_view AGauche, std::string_view ADroite);

// Writes a value inside a trace section of that name.
void EcrireTraceTexte(IFormatter& AFormateur, std::string_view ANom, std::string_view AValeur);
void EcrireTraceEntier(IFormatter& AFormateur, std::string_view ANom, int32_t AValeur);
void EcrireTraceBooleen(IFormatter& AFormateur, std::string_view ANom, bool AValeur);
void EcrireTraceGuid(IFormatter& AFormateur, std::string_view ANom, const TGUID& AValeur);

}  // namespace calvane
