#pragma once

#include "foundation/invocation/TypeParametre.h"
#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

// The parameter serialisers of remote invocations, one class per kind of value.
// A serialiser built here for a C++ type knows that type (TypeNatif) and works
// on its native values; one read from a peer describes the peer's value and can
// be written back, but holds no value of this process (raw and string ones
// excepted: their values need no type).
//
// Values on the wire:
//   raw           its bytes                        (EcrireOctets)
//   string        length and UTF-8 bytes           (EcrireString)
//   wide string   the same, converted to UTF-8
//   interface     the object whole (name and fields), or its fields alone in place
//   object        the instance whole, or its fields alone in place
//   stream        as an object of its class: its name ("NIL" for none), then its fields
//   record        each field in declaration order
//   dynamic array count (LongInt), then each element
//   open array    count - 1 (LongInt), then each element
//   fixed array   each element, no count

// A container that owns one native value of its type.
class TConteneurParametreNatif : public TConteneurParametre {
 public:
  TConteneurParametreNatif(std::string ANom, const TTypeParametre& AType);
  ~TConteneurParametreNatif() override;

 private:
  const TTypeParametre& FType;
};

// Memory-size estimates write only what a value's size needs.
struct IFSJustePourTailleMemoire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DBEA9D74-394D-432C-9693-05C901AE209B}");
  virtual void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) = 0;
  virtual void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) = 0;
};

// The all-fields format, except for objects that support IFSJustePourTailleMemoire.
class TFSJustePourTailleMemoire : public TFSTout {
 public:
  static const TFSJustePourTailleMemoire& Format();
  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSPourTrace {
  CALVANE_CLASSE(TSerialisateurParametre, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, ISerialisateurParametre, IFSPourTrace)

 public:
  // Serialisers are shared by descriptions: always counted.
  static constexpr bool kToujoursCompte = true;

  explicit TSerialisateurParametre(const TTypeParametre* AType = nullptr) : FType(AType) {}

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& ANom) override;
  void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALiberer) override;
  void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int32_t ConteneurVersFormateur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                 bool ASurPlace) override {
    return EcrireValeur(AConteneur.AdresseValeur(), AFormateur, ASurPlace);
  }
  int32_t FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                 bool ASurPlace) override {
    return LireValeur(AConteneur.AdresseValeur(), AFormateur, ASurPlace);
  }
  int32_t TailleMemoire() override { return 4; }
  int64_t TailleMinimaleFlux(bool) override { return 4; }
  // The class name in a section "Classe".
  void SerialiserPourTrace(IFormatter& AFormateur) override;

  // The C++ type whose values this serialiser handles; null when it came from a peer.
  const TTypeParametre* TypeNatif() const { return FType; }
  // Gives a serialiser read from a peer the C++ type of the same value here, when
  // the type matches what it describes (its parts included).
  virtual void LierTypeNatif(const TTypeParametre& AType);

 protected:
  virtual bool Compatible(const TTypeParametre& AType) const = 0;

  // The native type; an exception for a serialiser that has none.
  const TTypeParametre& TypeRequis() const;

  const TTypeParametre* FType;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::Chaine;
  }
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
};

class TSerialisateurParametreWideString : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::ChaineLarge;
  }
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)
 public:
  TSerialisateurParametreInterface() = default;
  TSerialisateurParametreInterface(const TGUID& AGuid, const TTypeParametre* AType)
      : TSerialisateurParametre(AType), FGuid(AGuid) {}

  TGUID FGuid;

  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::Interface && *AType.Guid == FGuid;
  }
  // Not in place, an object read that lacks the interface is dropped and the
  // value stays as it was.
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int64_t TailleMinimaleFlux(bool ASurPlace) override { return ASurPlace ? 0 : 4; }
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;
};

// Object parameters hold instances that belong to whoever holds the parameter:
// an object read whole is owned by the reader.
class TSerialisateurParametreObject : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  // A stream is an object to peers: its class's name, then the stream's own fields.
  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::Objet || AType.Genre == TypeGenreParametre::Flux;
  }
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int64_t TailleMinimaleFlux(bool ASurPlace) override { return ASurPlace ? 0 : 4; }
};

class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSJustePourTailleMemoire {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)
  CALVANE_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres,
                     IFSJustePourTailleMemoire)

 public:
  TSerialisateurParametreRecord() = default;
  // One field description per field of the type: its name, its offset in the
  // peers' layout and the serialiser of its type.
  explicit TSerialisateurParametreRecord(const TTypeParametre& AType);

  int32_t FTaille = 0;
  TypeListeInfoParametresServiceInvocable FInfoChamps;

  int32_t TailleMemoire() override { return FTaille; }
  int64_t TailleMinimaleFlux(bool ASurPlace) override;
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  bool Compatible(const TTypeParametre& AType) const override;
  void LierTypeNatif(const TTypeParametre& AType) override;
  TInfoParametreServiceInvocable* GetIemeInfoChamp(int32_t AIndice) const {
    return FInfoChamps.Item(AIndice);
  }
  void CreerInfoChamps(int32_t ANombre) { FInfoChamps.CreerInfoParametres(ANombre); }
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view ANom) override {
    return FInfoChamps.GetListeInfoParametreDeNom(ANom);
  }
  // The size, then the field descriptions; memory-size estimates write the size only.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 private:
  void* AdresseChamp(void* ARecord, int32_t AIndice) const;
};

// Arrays: one element description named "Elements", standing for every element.
class TSerialisateurParametreTableau : public TSerialisateurParametre,
                                       public virtual ISerialisateurAvecSousParametres {
  CALVANE_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
  CALVANE_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres)

 public:
  explicit TSerialisateurParametreTableau(const TTypeParametre* AType = nullptr,
                                          TRef<ISerialisateurParametre> AElement = nullptr);

  TypeListeInfoParametresServiceInvocable FInfoElement;

  void SetSerialisateurElement(TRef<ISerialisateurParametre> ASerialisateur) {
    FInfoElement.Item(0)->SetSerialisateur(std::move(ASerialisateur));
  }
  ISerialisateurParametre* SerialisateurElement() const;
  void LierTypeNatif(const TTypeParametre& AType) override;
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view ANom) override {
    return FInfoElement.GetListeInfoParametreDeNom(ANom);
  }
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 protected:
  int32_t EcrireElements(void* ATableau, size_t ANombre, IFormatter& AFormateur, bool ASurPlace);
  int32_t LireElements(void* ATableau, size_t ANombre, IFormatter& AFormateur, bool ASurPlace);
  // Refuses, before anything is allocated, a count that the stream cannot hold:
  // negative, more memory than four times the stream, or more elements than the
  // bytes left can carry.
  void VerifierNombre(int64_t ANombre, IFormatter& AFormateur, bool ASurPlace);
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreTableauDynamique,
                             TSerialisateurParametreTableau)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  int32_t TailleMemoire() override { return 4; }
  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::TableauDynamique;
  }
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  int32_t TailleMemoire() override { return 8; }
  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::TableauOuvert;
  }
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  // Only into a container made by this serialiser: it holds the elements read.
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  // An open array holds the caller's elements: nothing to release.
  void ReinitialiserMemoire(void*, bool) override {}
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreTableauTailleFixe,
                             TSerialisateurParametreTableau)
 public:
  TSerialisateurParametreTableauTailleFixe() = default;
  TSerialisateurParametreTableauTailleFixe(const TTypeParametre* AType,
                                           TRef<ISerialisateurParametre> AElement, int32_t ANombre)
      : TSerialisateurParametreTableau(AType, std::move(AElement)), FNombreElements(ANombre) {}

  int32_t FNombreElements = 0;

  bool Compatible(const TTypeParametre& AType) const override {
    return AType.Genre == TypeGenreParametre::TableauTailleFixe &&
           AType.NombreElements == FNombreElements;
  }
  int32_t TailleMemoire() override;
  int64_t TailleMinimaleFlux(bool ASurPlace) override;
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;
};

// Gives the serialisers of a description read from a peer the C++ types of the
// interface's table (see TSerialisateurParametre::LierTypeNatif), method by
// method where names and parameter counts agree, and marks each method as
// matching its local declaration or not (FConforme). Methods the table does not
// have never match.
void LierTypesNatifs(IInfoServiceInvocable& ADescription, const TTableServiceInvocable& ATable);

// True when every parameter of the description has the local declaration's
// mode and a serialiser bound to the local type, its parts included: then the
// values it reads and writes are exactly the frame's.
bool MethodeConforme(const TInfoMethodeServiceInvocable& AMethode, const TMethodeTable& ALocale);

// The serialiser of a C++ type, by its kind.
TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TTypeParametre& AType);

// Declares the serialiser classes, so that descriptions read from a peer can be
// created. Called once at start-up, in the order of the start-up registrations.
void EnregistrerSerialisateursParametres();

}  // namespace calvane
