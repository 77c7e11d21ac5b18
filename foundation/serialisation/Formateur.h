#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/objet/MetaInfo.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Serialisation.h"

namespace calvane {

// Typed values to bytes and back. Every write answers the number of bytes
// written and every read the number consumed. With the error mode on (the
// default) a short write raises EWriteError "Erreur d'écriture dans le flux" and
// a short read EReadError "Erreur de lecture du flux"; with it off they answer
// -1 instead. A failed read leaves its destination as it was (a string read
// empties it first). Values are read back in the order they were written.
struct IFormatterTypesSimples : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");

  virtual int32_t EcrireBoolean(bool AValeur) = 0;
  // The byte as read: 02 stays 02, so a value passed on is written back unchanged.
  virtual int32_t LireBoolean(uint8_t& AValeur) = 0;
  // Into a C++ bool, which holds only 0 or 1: any byte other than 0 is true.
  int32_t LireBoolean(bool& AValeur) {
    uint8_t octet = 0;
    const int32_t resultat = LireBoolean(octet);
    if (resultat >= 0) AValeur = octet != 0;
    return resultat;
  }
  virtual int32_t EcrireChar(char16_t AValeur) = 0;  // one UTF-16 code unit
  virtual int32_t LireChar(char16_t& AValeur) = 0;
  virtual int32_t EcrireShortInt(int8_t AValeur) = 0;
  virtual int32_t LireShortInt(int8_t& AValeur) = 0;
  virtual int32_t EcrireSmallInt(int16_t AValeur) = 0;
  virtual int32_t LireSmallInt(int16_t& AValeur) = 0;
  virtual int32_t EcrireInteger(int32_t AValeur) = 0;
  virtual int32_t LireInteger(int32_t& AValeur) = 0;
  virtual int32_t EcrireInt64(int64_t AValeur) = 0;
  virtual int32_t LireInt64(int64_t& AValeur) = 0;
  int32_t EcrireLongInt(int32_t AValeur) { return EcrireInteger(AValeur); }
  int32_t LireLongInt(int32_t& AValeur) { return LireInteger(AValeur); }
  virtual int32_t EcrireByte(uint8_t AValeur) = 0;
  virtual int32_t LireByte(uint8_t& AValeur) = 0;
  virtual int32_t EcrireWord(uint16_t AValeur) = 0;
  virtual int32_t LireWord(uint16_t& AValeur) = 0;
  virtual int32_t EcrireCardinal(uint32_t AValeur) = 0;
  virtual int32_t LireCardinal(uint32_t& AValeur) = 0;
  // ANombre values one after the other into AValeurs[0] .. AValeurs[ANombre - 1]:
  // the same bytes, values, errors and result as ANombre calls of LireInteger
  // (LireCardinal), which a formatter may read at once.
  virtual int32_t LireIntegers(int32_t* AValeurs, int32_t ANombre) = 0;
  virtual int32_t LireCardinals(uint32_t* AValeurs, int32_t ANombre) = 0;
  int32_t EcrireLongWord(uint32_t AValeur) { return EcrireCardinal(AValeur); }
  int32_t LireLongWord(uint32_t& AValeur) { return LireCardinal(AValeur); }
  virtual int32_t EcrireSingle(float AValeur) = 0;
  virtual int32_t LireSingle(float& AValeur) = 0;
  virtual int32_t EcrireDouble(double AValeur) = 0;
  virtual int32_t LireDouble(double& AValeur) = 0;
  virtual int32_t EcrireExtended(Extended AValeur) = 0;
  virtual int32_t LireExtended(Extended& AValeur) = 0;
  int32_t EcrireReal(double AValeur) { return EcrireDouble(AValeur); }
  int32_t LireReal(double& AValeur) { return LireDouble(AValeur); }
  virtual int32_t EcrireDateTime(TDateTime AValeur) = 0;
  virtual int32_t LireDateTime(TDateTime& AValeur) = 0;
  virtual int32_t EcrireString(std::string_view AValeur) = 0;  // UTF-8
  virtual int32_t LireString(std::string& AValeur) = 0;
  // A class by its meta-information name; null for none.
  virtual int32_t EcrireClasse(const TClasse* AClasse) = 0;
  virtual int32_t LireClasse(const TClasse*& AClasse) = 0;
  virtual int32_t EcrireGUID(const TGUID& AValeur) = 0;
  virtual int32_t LireGUID(TGUID& AValeur) = 0;
  virtual int32_t EcrireOctets(const void* ATampon, int32_t ANombre) = 0;
  virtual int32_t LireOctets(void* ATampon, int32_t ANombre) = 0;
  // A value known by its address and its run-time type description.
  virtual int32_t EcrireDonnee(const void* AValeur, const TInfoType& AType) = 0;
  virtual int32_t LireDonnee(void* AValeur, const TInfoType& AType) = 0;
  // The same for a value whose C++ type is described (see InfoType.h).
  template <TypeDecrit T>
  int32_t EcrireValeur(const T& AValeur) {
    return EcrireDonnee(&AValeur, InfoType<T>());
  }
  template <TypeDecrit T>
  int32_t LireValeur(T& AValeur) {
    return LireDonnee(&AValeur, InfoType<T>());
  }
  virtual int32_t DebutEcritureSection(std::string_view ANom) = 0;
  virtual int32_t DebutLectureSection(std::string_view ANom) = 0;
  virtual int32_t FinEcritureSection() = 0;
  virtual int32_t FinLectureSection() = 0;
  // The stream being written or read (the innermost open section's buffer, if any).
  virtual TStream* GetFlux() = 0;
  virtual bool GetLeverExceptions() = 0;
  virtual void SetLeverExceptions(bool ALever) = 0;
};

namespace detail {
// True for an instance that its reader owns (an exception, an object created
// owned), false for a counted object.
bool EstInstancePossedee(IInterface* AInstance);
// Drops the reference and frees the instance when its reader owns it.
void AbandonnerInstance(TRef<IInterface>& AInstance);
[[noreturn]] void LeverSansIInterface(std::string_view ANomClasse);
[[noreturn]] void LeverTranstypage();
}  // namespace detail

struct IFormatter : virtual IFormatterTypesSimples {
  static constexpr TGUID IID = TGUID::Depuis("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  // A context attached by the caller and read back by deserialisers.
  virtual TRef<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(TRef<IContexteSerialisation> AContexte) = 0;

  // An object as its meta-information name ("NIL" for none) followed by the
  // fields that the format class writes. It must implement IAvecMetaInfoClasse.
  virtual void EcrireObjet(IInterface* AObjet, const TCustomFormatSerialisation& AFormat) = 0;
  // Creates the object named in the stream through the instantiator registered
  // for that name, then reads its fields. A name that is not registered, or that
  // has no instantiator, raises Exception: nothing is created and nothing is
  // added to the registry. Null for "NIL". An object that is not counted belongs to the
  // caller: read such objects with LireInstance. Objects nested deeper than the
  // formatter's maximum depth raise EReadError.
  virtual TRef<IInterface> LireObjet(const TCustomFormatSerialisation& AFormat) = 0;

  // EcrireObjet of any instance; one that implements no interface is an error.
  template <class T>
  void EcrireInstance(const T* AInstance, const TCustomFormatSerialisation& AFormat) {
    if (!AInstance) return EcrireObjet(nullptr, AFormat);
    auto* i = dynamic_cast<IInterface*>(const_cast<T*>(AInstance));
    if (!i) {
      if constexpr (requires { AInstance->Classe().Nom; })
        detail::LeverSansIInterface(AInstance->Classe().Nom);
      else
        detail::LeverSansIInterface(typeid(*AInstance).name());
    }
    EcrireObjet(i, AFormat);
  }
  // LireObjet of an instance that the caller then owns (an exception, an object
  // whose instantiator creates it owned). An object that is counted, or that is
  // not a T, raises EInvalidCast and is not kept.
  template <class T>
  std::unique_ptr<T> LireInstance(const TCustomFormatSerialisation& AFormat) {
    TRef<IInterface> objet = LireObjet(AFormat);
    if (!objet) return nullptr;
    T* instance = dynamic_cast<T*>(objet.get());
    if (!instance || !detail::EstInstancePossedee(objet.get())) {
      detail::AbandonnerInstance(objet);
      detail::LeverTranstypage();
    }
    objet.Reset();
    return std::unique_ptr<T>(instance);
  }
};

// LireObjet where a counted interface is expected (a result, a serialiser, an
// interface parameter): an owned object becomes counted, freed with its last
// reference; an exception, which nothing would free, is freed and the input
// refused with EReadError.
TRef<IInterface> LireObjetCompte(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);

// How deep objects (results and errors included) and sections may nest in what
// a formatter reads, unless its owner sets another bound.
inline constexpr int32_t KProfondeurMaximaleParDefaut = 64;

// Base of the formatters: error mode, stream, context, and the algorithms that
// do not depend on the representation (objects, meta-information, classes,
// values by type description). Created owned (CreerPossede, or on the stack):
// handing it out as IFormatter does not give it away.
class TCustomFormateur : public TObjetInterfacable, public virtual IFormatter {
  CALVANE_CLASSE(TCustomFormateur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFormatterTypesSimples, IFormatter)

 public:
  ~TCustomFormateur() override;

  int32_t EcrireDateTime(TDateTime AValeur) override { return EcrireDouble(AValeur); }
  int32_t LireDateTime(TDateTime& AValeur) override { return LireDouble(AValeur); }
  // One value at a time through LireInteger / LireCardinal.
  int32_t LireIntegers(int32_t* AValeurs, int32_t ANombre) override;
  int32_t LireCardinals(uint32_t* AValeurs, int32_t ANombre) override;
  int32_t EcrireClasse(const TClasse* AClasse) override;
  int32_t LireClasse(const TClasse*& AClasse) override;
  // One byte at a time through EcrireByte / LireByte.
  int32_t EcrireOctets(const void* ATampon, int32_t ANombre) override;
  int32_t LireOctets(void* ATampon, int32_t ANombre) override;
  // Integers, floats, Int64, strings and classes; other kinds raise.
  int32_t EcrireDonnee(const void* AValeur, const TInfoType& AType) override;
  int32_t LireDonnee(void* AValeur, const TInfoType& AType) override;
  TStream* GetFlux() override { return FFlux; }
  bool GetLeverExceptions() override { return FLeverExceptions; }
  void SetLeverExceptions(bool ALever) override { FLeverExceptions = ALever; }
  TRef<IContexteSerialisation> GetContexte() override { return FContexte; }
  void SetContexte(TRef<IContexteSerialisation> AContexte) override {
    FContexte = std::move(AContexte);
  }
  void EcrireObjet(IInterface* AObjet, const TCustomFormatSerialisation& AFormat) override;
  TRef<IInterface> LireObjet(const TCustomFormatSerialisation& AFormat) override;

  // The name of a meta-information ("NIL" for none), inside a section
  // "NomMetaInfo" unless object sections are off.
  virtual int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo);
  // Null for "NIL"; a name that is not registered raises Exception.
  virtual int32_t LireMetaInfo(TRef<IMetaInfo>& AMetaInfo);
  virtual int32_t GetTailleEnTeteElement() const { return 0; }
  virtual int32_t GetTailleSupplementaire() const { return 0; }

  // Objects and meta-information are then written and read without sections.
  void DesactiverSectionsObjets() { FSansSectionsObjets = true; }

  // The deepest nesting of objects and sections that a read accepts; deeper
  // input raises EReadError before it is followed.
  int32_t GetProfondeurMaximale() const { return FProfondeurMaximale; }
  void SetProfondeurMaximale(int32_t AProfondeur) { FProfondeurMaximale = AProfondeur; }

  // A total of parts: a part that failed (-1) makes the total -1.
  static int32_t Combiner(int32_t ATotal, int32_t APartie) {
    return ATotal < 0 || APartie < 0 ? -1 : ATotal + APartie;
  }

 protected:
  // On a memory stream of its own.
  TCustomFormateur();
  // On a stream that stays the caller's.
  explicit TCustomFormateur(TStream& AFlux);
  // On a stream that it owns and frees.
  explicit TCustomFormateur(std::unique_ptr<TStream> AFlux);

  // A short read or write: raises in the raising mode, else answers -1.
  int32_t EchecLecture();
  int32_t EchecEcriture();
  [[noreturn]] void LeverGenreNonGere(const TInfoType& AType, bool AEcriture) const;
  // Raises EReadError when `profondeur` levels are more than the maximum.
  void VerifierProfondeur(int32_t AProfondeur) const;

 private:
  std::unique_ptr<TStream> FFluxPossede;
  TStream* FFlux;
  bool FLeverExceptions = true;
  TRef<IContexteSerialisation> FContexte;
  bool FSansSectionsObjets = false;
  int32_t FProfondeurMaximale = KProfondeurMaximaleParDefaut;
  int32_t FProfondeurObjets = 0;
};

}  // namespace calvane
