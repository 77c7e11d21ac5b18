/*
 * Turns the parameter values of a call into bytes and back through a tree of serialisers that
 * mirrors the parameter types: a record holds one per field, an array one for its elements.
 * CreerSerialisateurParametre builds a tree already bound to local types. A record or array read
 * from a stream has no FType until LierTypesNatifs binds it, by position, and MethodeConforme then
 * tells whether the whole tree matches the local method. Records, arrays, interfaces and objects
 * reach their values through TypeRequis, which throws while no type is bound. Writers and readers
 * must walk fields and elements in the same order, since nothing written here labels them.
 */
#include "foundation/invocation/SerialisateursParametres.h"

#include <algorithm>
#include <limits>

#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

// The storage of a native value is allocated and freed with this same alignment; the aligned forms
// of operator new and operator delete must be paired.
constexpr std::align_val_t kAlignement{alignof(std::max_align_t)};

[[noreturn]] void ErreurLecture() {
  throw Exception("Erreur de lecture du flux");
}

}  // namespace

TConteneurParametreNatif::TConteneurParametreNatif(std::string ANom, const TTypeParametre& AType)
    : TConteneurParametre(std::move(ANom), ::operator new(AType.TailleNative, kAlignement)),
      FType(AType) {
  // The storage exists before the value does. If Construire throws, this object was never
  // completed and its destructor will not run, so the storage has to be freed here before the
  // exception goes on.
  try {
    FType.Construire(FAdresseValeur);
  } catch (...) {
    ::operator delete(FAdresseValeur, kAlignement);
    throw;
  }
}

TConteneurParametreNatif::~TConteneurParametreNatif() {
  // The value is destroyed first, because operator delete only gives back the bytes and runs no
  // destructor.
  FType.Detruire(FAdresseValeur);
  ::operator delete(FAdresseValeur, kAlignement);
}

const TFSJustePourTailleMemoire& TFSJustePourTailleMemoire::Format() {
  static const TFSJustePourTailleMemoire format;
  return format;
}

// An object that supports IFSJustePourTailleMemoire writes itself under this format; any other
// falls back to TFSTout. DeserialiserInterface makes the same test on the object it fills, so the
// writing and reading objects must agree on that support or the bytes are misread.
void TFSJustePourTailleMemoire::SerialiserInterface(IInterface& AObjet,
                                                    IFormatter& AFormateur) const {
  if (TRef<IFSJustePourTailleMemoire> juste = Interroger<IFSJustePourTailleMemoire>(&AObjet))
    juste->Serialiser(AFormateur, *this);
  else
    TFSTout::SerialiserInterface(AObjet, AFormateur);
}

void TFSJustePourTailleMemoire::DeserialiserInterface(IInterface& AObjet,
                                                      IFormatter& AFormateur) const {
  if (TRef<IFSJustePourTailleMemoire> juste = Interroger<IFSJustePourTailleMemoire>(&AObjet))
    juste->Deserialiser(AFormateur, *this);
  else
    TFSTout::DeserialiserInterface(AObjet, AFormateur);
}

// ---- Base

const TTypeParametre& TSerialisateurParametre::TypeRequis() const {
  // A serialiser stays without a type when LierTypeNatif was not called or found the type
  // incompatible. Throwing here, with the class name, stops an operation before it dereferences a
  // null FType.
  if (!FType)
    throw Exception("Le sérialiseur " + std::string(Classe().Nom) +
                    " ne décrit pas un type de ce programme");
  return *FType;
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametre::CreerConteneur(
    const std::string& ANom) {
  return std::make_unique<TConteneurParametreNatif>(ANom, TypeRequis());
}

void TSerialisateurParametre::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur,
                                                bool ALiberer) {
  if (!AConteneur) return;
  // The reset works on the container's storage, so it has to come before the container is
  // destroyed.
  ReinitialiserMemoire(AConteneur->AdresseValeur(), ALiberer);
  AConteneur.reset();
}

void TSerialisateurParametre::CopierMemoire(const void* ASource, void* ADestination,
                                            bool ALibererDestination) {
  // This test must stay ahead of the reset: with one address for both, resetting the destination
  // would wipe the source before it is copied.
  if (ASource == ADestination) return;
  if (ALibererDestination) ReinitialiserMemoire(ADestination, true);
  TypeRequis().Copier(ASource, ADestination);
}

void TSerialisateurParametre::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
  TypeRequis().Reinitialiser(AValeur, ALiberer);
}

void TSerialisateurParametre::LierTypeNatif(const TTypeParametre& AType) {
  // The first compatible type wins, and later calls change nothing. A mismatch is not reported:
  // FType stays null, which SerialisateurConforme detects. Only the address is kept, so the type
  // must outlive the serialiser.
  if (!FType && Compatible(AType)) FType = &AType;
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter& AFormateur) {
  EcrireTraceTexte(AFormateur, "Classe", Classe().Nom);
}

// ---- Strings

int32_t TSerialisateurParametreString::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                    bool) {
  // LireTexte and EcrireTexte adapt a native type that is not a std::string. Without the one
  // needed, the value is taken to be a std::string itself.
  if (FType && FType->LireTexte) return AFormateur.EcrireString(FType->LireTexte(AValeur));
  return AFormateur.EcrireString(*static_cast<const std::string*>(AValeur));
}

int32_t TSerialisateurParametreString::LireValeur(void* AValeur, IFormatter& AFormateur, bool) {
  // A type that supplies EcrireTexte must supply LireTexte too, since the current text is fetched
  // before the read.
  if (!FType || !FType->EcrireTexte)
    return AFormateur.LireString(*static_cast<std::string*>(AValeur));
  // Left as the formatter leaves a std::string, read or not.
  std::string texte(FType->LireTexte(AValeur));
  const int32_t r = AFormateur.LireString(texte);
  FType->EcrireTexte(AValeur, texte);
  return r;
}

int32_t TSerialisateurParametreWideString::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                        bool) {
  // Wide strings travel as UTF-8 through the same EcrireString as narrow ones: the single UTF-16
  // unit 0x00E9 becomes two bytes.
  return AFormateur.EcrireString(Utf16VersUtf8(*static_cast<const std::u16string*>(AValeur)));
}

int32_t TSerialisateurParametreWideString::LireValeur(void* AValeur, IFormatter& AFormateur, bool) {
  std::string texte;
  const int32_t lu = AFormateur.LireString(texte);
  // A negative result leaves the old value in place; a result of 0 still replaces it with the
  // converted text.
  if (lu >= 0) *static_cast<std::u16string*>(AValeur) = Utf8VersUtf16(texte);
  return lu;
}

// ---- Interfaces

int32_t TSerialisateurParametreInterface::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                       bool ASurPlace) {
  IInterface* objet = TypeRequis().LireInterface(AValeur);
  // In place, only the content of the object is written, and nothing at all for a null pointer.
  // The reader must then hold an object exactly when the writer does, or the values that follow
  // are read out of step. Otherwise the pointer itself goes to EcrireObjet, null included.
  if (ASurPlace) {
    if (objet) TFSTout::Format().SerialiserInterface(*objet, AFormateur);
  } else {
    AFormateur.EcrireObjet(objet, TFSTout::Format());
  }
  return 0;
}

int32_t TSerialisateurParametreInterface::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                     bool ASurPlace) {
  const TTypeParametre& type = TypeRequis();
  if (ASurPlace) {
    // Fills the object already there and reads nothing for a null pointer, matching what
    // EcrireValeur writes in place.
    if (IInterface* objet = type.LireInterface(AValeur))
      TFSTout::Format().DeserialiserInterface(*objet, AFormateur);
    return 0;
  }
  TRef<IInterface> objet = LireObjetCompte(AFormateur, TFSTout::Format());
  if (!objet) {
    type.Reinitialiser(AValeur, false);
    return 0;
  }
  void* typee = nullptr;
  // The object arrives as a plain IInterface, while the value needs the pointer for FGuid, which
  // may be a different address in the same object. QueryInterface returns it with a reference of
  // its own, which AdopterInterface hands to the value; the one held by `objet` ends with this
  // function.
  if (objet->QueryInterface(FGuid, &typee) == S_OK_ && typee) type.AdopterInterface(AValeur, typee);
  return 0;
}

void TSerialisateurParametreInterface::Serialiser(IFormatter& AFormateur,
                                                  const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter& AFormateur,
                                                    const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  AFormateur.LireGUID(FGuid);
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur);
  EcrireTraceGuid(AFormateur, "Guid", FGuid);
}

// ---- Objects

namespace {

// Takes the place of the class name when there is no object, so the reader knows that no content
// follows. A stream class with this very name could not be told apart from an absent one.
constexpr std::string_view kSansObjet = "NIL";

void EcrireFlux(const TTypeParametre& AType, const void* AValeur, IFormatter& AFormateur,
                bool ASurPlace) {
  // AValeur is the address of a pointer, not of the object, hence the extra level of indirection.
  const bool present = *static_cast<void* const*>(AValeur) != nullptr;
  if (!ASurPlace) AFormateur.EcrireString(present ? AType.NomClasseFlux : kSansObjet);
  if (present) AType.EcrireFlux(AValeur, AFormateur);
}

void LireFlux(const TTypeParametre& AType, void* AValeur, IFormatter& AFormateur, bool ASurPlace) {
  if (ASurPlace) {
    // No class name was written in place, so none is read, and a null pointer consumes nothing.
    if (*static_cast<void**>(AValeur)) AType.LireFlux(AValeur, AFormateur, AType.TailleMaxFlux);
    return;
  }
  std::string classe;
  AFormateur.LireString(classe);
  // The reset comes before the name is judged, so an absent object and a wrong class both leave
  // the value reset, and LireFlux starts from a reset value.
  AType.Reinitialiser(AValeur, false);
  if (classe == kSansObjet) return;
  // The name must equal the one the local type expects; it is compared here, and does not select a
  // class to create.
  if (classe != AType.NomClasseFlux) throw EInvalidCast("Transtypage de classe incorrect");
  AType.LireFlux(AValeur, AFormateur, AType.TailleMaxFlux);
}

}  // namespace

int32_t TSerialisateurParametreObject::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                    bool ASurPlace) {
  // Stream values are handled apart: they go through the EcrireFlux and LireFlux callbacks of the
  // type, while the others are reached as a TObjetInterfacable.
  if (TypeRequis().Genre == TypeGenreParametre::Flux) {
    EcrireFlux(TypeRequis(), AValeur, AFormateur, ASurPlace);
    return 0;
  }
  TObjetInterfacable* objet = TypeRequis().LireObjet(AValeur);
  if (ASurPlace) {
    if (objet) TFSTout::Format().SerialiserInterface(*objet, AFormateur);
  } else {
    AFormateur.EcrireObjet(objet, TFSTout::Format());
  }
  return 0;
}

int32_t TSerialisateurParametreObject::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                  bool ASurPlace) {
  const TTypeParametre& type = TypeRequis();
  if (type.Genre == TypeGenreParametre::Flux) {
    LireFlux(type, AValeur, AFormateur, ASurPlace);
    return 0;
  }
  if (ASurPlace) {
    if (TObjetInterfacable* objet = type.LireObjet(AValeur))
      TFSTout::Format().DeserialiserInterface(*objet, AFormateur);
    return 0;
  }
  std::unique_ptr<TObjetInterfacable> objet =
      AFormateur.LireInstance<TObjetInterfacable>(TFSTout::Format());
  // `objet` keeps ownership until the value has accepted the instance. On refusal the exception
  // destroys it through the unique_ptr; on success release() gives it up, since deleting it here
  // would leave the value with a dangling pointer.
  if (!type.AffecterObjet(AValeur, objet.get()))
    throw EInvalidCast("Transtypage de classe incorrect");
  objet.release();
  return 0;
}

// ---- Records

TSerialisateurParametreRecord::TSerialisateurParametreRecord(const TTypeParametre& AType)
    : TSerialisateurParametre(&AType), FTaille(AType.Taille) {
  // Entry i of FInfoChamps describes field i of the type; AdresseChamp, LierTypeNatif and
  // SerialisateurConforme rely on this shared index. A field that is itself a record or an array
  // gets its own subtree through CreerSerialisateurParametre.
  for (const TChampRecord& champ : AType.Champs)
    FInfoChamps.FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>(
        champ.Nom, champ.Offset, TypeModesParametre{}, CreerSerialisateurParametre(*champ.Type)));
}

// Compares the genre, the size and the number of fields, not the fields themselves: two records of
// 8 bytes with two fields each pass whatever the field types. SerialisateurConforme settles the
// rest.
bool TSerialisateurParametreRecord::Compatible(const TTypeParametre& AType) const {
  return AType.Genre == TypeGenreParametre::Record && AType.Taille == FTaille &&
         AType.Champs.size() == FInfoChamps.FInfoParametres.size();
}

void TSerialisateurParametreRecord::LierTypeNatif(const TTypeParametre& AType) {
  if (FType || !Compatible(AType)) return;
  FType = &AType;
  // Compatible has established equal counts, so i is valid in both lists. A field may refuse its
  // type and stay unbound although the record is now bound.
  for (size_t i = 0; i < AType.Champs.size(); ++i)
    if (auto* champ = dynamic_cast<TSerialisateurParametre*>(
            FInfoChamps.FInfoParametres[i]->FSerialisateur.get()))
      champ->LierTypeNatif(*AType.Champs[i].Type);
}

void* TSerialisateurParametreRecord::AdresseChamp(void* ARecord, int32_t AIndice) const {
  const TTypeParametre& type = TypeRequis();
  // The address comes from the local type, not from the offset kept in FInfoChamps. The counts
  // must agree, or an index valid in the description could run past the fields of the type.
  if (type.Champs.size() != FInfoChamps.FInfoParametres.size())
    throw Exception("Les champs du record ne correspondent pas à son type");
  return type.Champs[static_cast<size_t>(AIndice)].Adresse(ARecord);
}

int64_t TSerialisateurParametreRecord::TailleMinimaleFlux(bool ASurPlace) {
  // Raw fields of 4 and 1 bytes give 5. VerifierNombre uses this sum to limit the count of an
  // array of records.
  int64_t taille = 0;
  for (const auto& champ : FInfoChamps.FInfoParametres)
    if (champ->FSerialisateur) taille += champ->FSerialisateur->TailleMinimaleFlux(ASurPlace);
  return taille;
}

int32_t TSerialisateurParametreRecord::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                    bool ASurPlace) {
  int32_t total = 0;
  // Fields go out in index order with no count before them, and LireValeur follows the same order.
  // The const_cast only lets AdresseChamp serve both directions; the field's EcrireValeur takes
  // the address as const again.
  for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
    total = TCustomFormateur::Combiner(
        total, FInfoChamps.Item(i)->FSerialisateur->EcrireValeur(
                   AdresseChamp(const_cast<void*>(AValeur), i), AFormateur, ASurPlace));
  return total;
}

int32_t TSerialisateurParametreRecord::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                  bool ASurPlace) {
  int32_t total = 0;
  for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
    total = TCustomFormateur::Combiner(total, FInfoChamps.Item(i)->FSerialisateur->LireValeur(
                                                  AdresseChamp(AValeur, i), AFormateur, ASurPlace));
  return total;
}

void TSerialisateurParametreRecord::Serialiser(IFormatter& AFormateur,
                                               const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireLongInt(FTaille);
  // Under this format the size stands alone, without the fields. Deserialiser stops at the same
  // point, so both sides must be given the same format.
  if (dynamic_cast<const TFSJustePourTailleMemoire*>(&AFormat)) return;
  FInfoChamps.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter& AFormateur,
                                                 const TCustomFormatSerialisation& AFormat) {
  AFormateur.LireLongInt(FTaille);
  if (FTaille < 0) ErreurLecture();
  if (dynamic_cast<const TFSJustePourTailleMemoire*>(&AFormat)) return;
  // The fields about to be read may not fit the type bound earlier. Clearing FType also allows a
  // new binding, because LierTypeNatif does nothing while one is set.
  FType = nullptr;
  FInfoChamps.Deserialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur);
  EcrireTraceEntier(AFormateur, "Taille", FTaille);
  AFormateur.DebutEcritureSection("InfoChamps");
  FInfoChamps.SerialiserPourTrace(AFormateur);
  AFormateur.FinEcritureSection();
}

// ---- Arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau(
    const TTypeParametre* AType, TRef<ISerialisateurParametre> AElement)
    : TSerialisateurParametre(AType) {
  // The element is described as a list of exactly one parameter, so it is serialised and traced by
  // the same code as the parameters of a method. SerialisateurElement and the conformity test
  // expect it at index 0.
  FInfoElement.CreerInfoParametres(1);
  TInfoParametreServiceInvocable* info = FInfoElement.Item(0);
  info->FNom = "Elements";
  info->FPlusieursParametres = true;
  info->FSerialisateur = std::move(AElement);
}

ISerialisateurParametre* TSerialisateurParametreTableau::SerialisateurElement() const {
  if (FInfoElement.Nombre() == 0 || !FInfoElement.Item(0)->FSerialisateur)
    throw Exception("Tableau sans description de ses éléments");
  return FInfoElement.Item(0)->FSerialisateur.get();
}

void TSerialisateurParametreTableau::LierTypeNatif(const TTypeParametre& AType) {
  // The description is tested before SerialisateurElement is called, because that method throws
  // when the element is missing; here an incomplete array is simply left unbound.
  if (FType || !Compatible(AType) || FInfoElement.Nombre() != 1 ||
      !FInfoElement.Item(0)->FSerialisateur)
    return;
  FType = &AType;
  if (auto* element = dynamic_cast<TSerialisateurParametre*>(SerialisateurElement()))
    element->LierTypeNatif(*AType.Element);
}

// Limits a count read from the stream before any array is resized to it. With a stream of 1000
// bytes, 200 of them left, and raw elements of 4 bytes, the first test admits up to 1000 elements
// (4 * 1000 / 4) and the second lowers that to 50 (200 / 4).
void TSerialisateurParametreTableau::VerifierNombre(int64_t ANombre, IFormatter& AFormateur,
                                                    bool ASurPlace) {
  ISerialisateurParametre* element = SerialisateurElement();
  TStream& flux = *AFormateur.GetFlux();
  // 64-bit products: a count times an element size cannot wrap.
  if (ANombre < 0 || ANombre * element->TailleMemoire() > 4 * flux.Size()) ErreurLecture();
  const int64_t minimum = element->TailleMinimaleFlux(ASurPlace);
  // An element may have a minimum of 0 bytes; skipping the test then avoids a division by zero,
  // and the limit on memory above still holds.
  if (minimum > 0 && ANombre > flux.Restant() / minimum) ErreurLecture();
}

int32_t TSerialisateurParametreTableau::EcrireElements(void* ATableau, size_t ANombre,
                                                       IFormatter& AFormateur, bool ASurPlace) {
  const TTypeParametre& type = TypeRequis();
  ISerialisateurParametre* element = SerialisateurElement();
  int32_t total = 0;
  // The number of elements is not written here: dynamic and open arrays put it in front
  // themselves, and fixed arrays take it from their description.
  for (size_t i = 0; i < ANombre; ++i)
    total = TCustomFormateur::Combiner(
        total, element->EcrireValeur(type.AdresseElement(ATableau, i), AFormateur, ASurPlace));
  return total;
}

int32_t TSerialisateurParametreTableau::LireElements(void* ATableau, size_t ANombre,
                                                     IFormatter& AFormateur, bool ASurPlace) {
  const TTypeParametre& type = TypeRequis();
  ISerialisateurParametre* element = SerialisateurElement();
  int32_t total = 0;
  for (size_t i = 0; i < ANombre; ++i)
    total = TCustomFormateur::Combiner(
        total, element->LireValeur(type.AdresseElement(ATableau, i), AFormateur, ASurPlace));
  return total;
}

void TSerialisateurParametreTableau::Serialiser(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  FInfoElement.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter& AFormateur,
                                                  const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  // As for records, the old type must go before a new element description is read, or
  // LierTypeNatif would refuse to bind the array again.
  FType = nullptr;
  FInfoElement.Deserialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur);
  AFormateur.DebutEcritureSection("SousParametreElements");
  FInfoElement.SerialiserPourTrace(AFormateur);
  AFormateur.FinEcritureSection();
}

int32_t TSerialisateurParametreTableauDynamique::EcrireValeur(const void* AValeur,
                                                              IFormatter& AFormateur,
                                                              bool ASurPlace) {
  void* tableau = const_cast<void*>(AValeur);
  const size_t nombre = TypeRequis().Nombre(tableau);
  // The count travels as a signed 32-bit integer, so a larger one is refused before the cast could
  // change it.
  if (nombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Exception("Erreur d'écriture dans le flux");
  const int32_t compte = AFormateur.EcrireLongInt(static_cast<int32_t>(nombre));
  return TCustomFormateur::Combiner(compte, EcrireElements(tableau, nombre, AFormateur, ASurPlace));
}

int32_t TSerialisateurParametreTableauDynamique::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                            bool ASurPlace) {
  const TTypeParametre& type = TypeRequis();
  int32_t nombre = 0;
  const int32_t compte = AFormateur.LireLongInt(nombre);
  // Without a count nothing more is read, and the array keeps its size and content.
  if (compte < 0) return -1;
  // The check has to precede the resize: a count of -1 cast to size_t would ask for an enormous
  // array.
  VerifierNombre(nombre, AFormateur, ASurPlace);
  type.Redimensionner(AValeur, static_cast<size_t>(nombre));
  return TCustomFormateur::Combiner(
      compte, LireElements(AValeur, static_cast<size_t>(nombre), AFormateur, ASurPlace));
}

int32_t TSerialisateurParametreTableauOuvert::EcrireValeur(const void* AValeur,
                                                           IFormatter& AFormateur, bool ASurPlace) {
  void* tableau = const_cast<void*>(AValeur);
  const size_t nombre = TypeRequis().Nombre(tableau);
  if (nombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Exception("Erreur d'écriture dans le flux");
  // An open array sends its highest index instead of its count: 3 elements send 2, and an empty
  // array sends -1.
  const int32_t compte = AFormateur.EcrireLongInt(static_cast<int32_t>(nombre) - 1);
  return TCustomFormateur::Combiner(compte, EcrireElements(tableau, nombre, AFormateur, ASurPlace));
}

int32_t TSerialisateurParametreTableauOuvert::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                         bool ASurPlace) {
  const TTypeParametre& type = TypeRequis();
  int32_t tailleMoinsUn = 0;
  const int32_t compte = AFormateur.LireLongInt(tailleMoinsUn);
  if (compte < 0) return -1;
  // Widened before the addition, because 2147483647 + 1 does not fit in 32 bits. A received -1
  // gives 0 elements, which is valid; -2 gives -1, which VerifierNombre refuses.
  const int64_t nombre = int64_t{tailleMoinsUn} + 1;
  VerifierNombre(nombre, AFormateur, ASurPlace);
  type.Redimensionner(AValeur, static_cast<size_t>(nombre));
  return TCustomFormateur::Combiner(
      compte, LireElements(AValeur, static_cast<size_t>(nombre), AFormateur, ASurPlace));
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  return FNombreElements * SerialisateurElement()->TailleMemoire();
}

int64_t TSerialisateurParametreTableauTailleFixe::TailleMinimaleFlux(bool ASurPlace) {
  // Ten raw elements of 4 bytes need at least 40 bytes, with nothing added for a count.
  return FNombreElements * SerialisateurElement()->TailleMinimaleFlux(ASurPlace);
}

int32_t TSerialisateurParametreTableauTailleFixe::EcrireValeur(const void* AValeur,
                                                               IFormatter& AFormateur,
                                                               bool ASurPlace) {
  // No count goes before the elements, so writer and reader must hold the same FNombreElements; a
  // difference would shift everything read after the array.
  return EcrireElements(const_cast<void*>(AValeur), static_cast<size_t>(FNombreElements),
                        AFormateur, ASurPlace);
}

int32_t TSerialisateurParametreTableauTailleFixe::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                             bool ASurPlace) {
  return LireElements(AValeur, static_cast<size_t>(FNombreElements), AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(
    IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireLongInt(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(
    IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
  // Read after the element description, in the order Serialiser writes them.
  AFormateur.LireLongInt(FNombreElements);
  // LireValeur and EcrireValeur cast this number to size_t, where a negative one would become a
  // huge loop bound.
  if (FNombreElements < 0) ErreurLecture();
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametreTableau::SerialiserPourTrace(AFormateur);
  EcrireTraceEntier(AFormateur, "NombreElements", FNombreElements);
}

// ---- Creation

namespace {

// The serialiser handles values of exactly this local type, and so do those of
// its fields and elements.
bool SerialisateurConforme(ISerialisateurParametre* ASerialisateur, const TTypeParametre& AType) {
  auto* s = dynamic_cast<TSerialisateurParametre*>(ASerialisateur);
  // Types are compared by address: a second description with identical content does not conform.
  // The test descends into fields and elements because a parent can be bound while one of its
  // children has refused its type.
  if (!s || s->TypeNatif() != &AType) return false;
  if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(s)) {
    if (record->FInfoChamps.FInfoParametres.size() != AType.Champs.size()) return false;
    for (size_t i = 0; i < AType.Champs.size(); ++i)
      if (!SerialisateurConforme(record->FInfoChamps.FInfoParametres[i]->FSerialisateur.get(),
                                 *AType.Champs[i].Type))
        return false;
  }
  if (auto* tableau = dynamic_cast<TSerialisateurParametreTableau*>(s)) {
    if (!AType.Element || tableau->FInfoElement.Nombre() != 1) return false;
    if (!SerialisateurConforme(tableau->FInfoElement.Item(0)->FSerialisateur.get(), *AType.Element))
      return false;
  }
  return true;
}

}  // namespace

bool MethodeConforme(const TInfoMethodeServiceInvocable& AMethode, const TMethodeTable& ALocale) {
  // The counts are compared first, so that index j is valid in both lists below. The modes must
  // match as well as the types.
  if (AMethode.FNom != ALocale.Nom ||
      AMethode.GetNombreParametres() != static_cast<int32_t>(ALocale.Parametres.size()))
    return false;
  for (int32_t j = 0; j < AMethode.GetNombreParametres(); ++j) {
    const TInfoParametreServiceInvocable& p = *AMethode.GetIEmeInfoParametre(j);
    const TParametreTable& l = ALocale.Parametres[static_cast<size_t>(j)];
    if (!(p.FModes == l.Modes) || !SerialisateurConforme(p.FSerialisateur.get(), *l.Type))
      return false;
  }
  return true;
}

void LierTypesNatifs(IInfoServiceInvocable& ADescription, const TTableServiceInvocable& ATable) {
  for (int32_t i = 0; i < ADescription.GetNombreMethodes(); ++i) {
    TInfoMethodeServiceInvocable* methode = ADescription.GetInfoMethodeDIndice(i);
    // Set first, so that each `continue` below leaves the method marked as not conforming, even if
    // an earlier binding had accepted it.
    methode->FConforme = false;
    // Methods are paired by index, then confirmed by name. With 5 methods described and 3 in the
    // local table, those at indices 3 and 4 stay unbound and not conforming.
    if (static_cast<size_t>(i) >= ATable.Methodes.size()) continue;
    const TMethodeTable& locale = ATable.Methodes[static_cast<size_t>(i)];
    if (methode->FNom != locale.Nom ||
        methode->GetNombreParametres() != static_cast<int32_t>(locale.Parametres.size()))
      continue;
    for (int32_t j = 0; j < methode->GetNombreParametres(); ++j)
      if (auto* s = dynamic_cast<TSerialisateurParametre*>(
              methode->GetIEmeInfoParametre(j)->FSerialisateur.get()))
        s->LierTypeNatif(*locale.Parametres[static_cast<size_t>(j)].Type);
    // LierTypeNatif skips an incompatible parameter without reporting it, so only this check, made
    // after all of them were tried, shows whether the binding is complete.
    methode->FConforme = MethodeConforme(*methode, locale);
  }
}

// Chooses the serialiser from the genre and binds it to AType at once, so AType must outlive the
// result. Arrays recurse on their element type and records on their fields: a dynamic array of
// records yields an array node, a record node below it, then one node per field.
TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TTypeParametre& AType) {
  switch (AType.Genre) {
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Flottant:
    case TypeGenreParametre::Ensemble:
    case TypeGenreParametre::Int64:
    case TypeGenreParametre::Guid:
    case TypeGenreParametre::RecordBrut:
      return Creer<TSerialisateurParametreRaw>(AType.Taille, &AType);
    case TypeGenreParametre::Chaine:
      return Creer<TSerialisateurParametreString>(&AType);
    case TypeGenreParametre::ChaineLarge:
      return Creer<TSerialisateurParametreWideString>(&AType);
    case TypeGenreParametre::Interface:
      // The type of an interface must supply a Guid, since it is dereferenced here.
      return Creer<TSerialisateurParametreInterface>(*AType.Guid, &AType);
    case TypeGenreParametre::Objet:
    case TypeGenreParametre::Flux:
      return Creer<TSerialisateurParametreObject>(&AType);
    case TypeGenreParametre::Record:
      return Creer<TSerialisateurParametreRecord>(AType);
    case TypeGenreParametre::TableauDynamique:
      return Creer<TSerialisateurParametreTableauDynamique>(
          &AType, CreerSerialisateurParametre(*AType.Element));
    case TypeGenreParametre::TableauOuvert:
      return Creer<TSerialisateurParametreTableauOuvert>(
          &AType, CreerSerialisateurParametre(*AType.Element));
    case TypeGenreParametre::TableauTailleFixe:
      return Creer<TSerialisateurParametreTableauTailleFixe>(
          &AType, CreerSerialisateurParametre(*AType.Element), AType.NombreElements);
  }
  // Reached only by a Genre that matches none of the cases above.
  return nullptr;
}

// Declares each concrete class that CreerSerialisateurParametre can create. A new class added to
// that switch needs its line here too if descriptions that contain it are to be serialised like
// the others.
void EnregistrerSerialisateursParametres() {
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreRaw>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreString>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreWideString>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreInterface>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreObject>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreRecord>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreTableauDynamique>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreTableauOuvert>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreTableauTailleFixe>();
}

}  // namespace calvane
