/*
 * Turns typed values, classes and whole objects into calls on the primitive reads and writes that
 * a concrete formatter supplies, so the algorithms here know nothing of the byte layout. An object
 * travels as its meta-information name followed by the fields its format class handles; reading
 * looks that name up in the registry, creates the instance through its instantiator and then fills
 * it. Byte counts flow back up through the results, with -1 for a failure when exceptions are off.
 * Reads must follow the order of the writes, and both sides must agree on whether object sections
 * are used. Registry lookups are made under the meta-information lock, which is released before an
 * object's fields are handled.
 */
#include "foundation/serialisation/Formateur.h"

#include <cstring>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/AccesMemoire.h"

namespace calvane {

namespace {

constexpr const char* KErreurLectureFormateur = "Erreur de lecture du flux";
constexpr const char* KErreurEcritureFormateur = "Erreur d'écriture dans le flux";
// Stands in the stream where a name would be when there is no object or class. A meta-information
// registered under this very name would be read back as none.
constexpr std::string_view KNil = "NIL";

// Reads a value into a temporary and stores it only when the read succeeded.
template <class T, class Lecture>
int32_t LireSiReussi(void* AAdresse, Lecture ALecture) {
  T v{};
  const int32_t r = ALecture(v);
  // Any result from 0 up counts as success, because a failure is -1. When the read raises instead,
  // this line is not reached and the destination is untouched too.
  if (r >= 0) Ranger(AAdresse, v);
  return r;
}

// A text not held as a std::string, read through one and left as the formatter leaves it, read
// or not, as it leaves a std::string.
int32_t LireTexteDecrit(TCustomFormateur& AFormateur, void* AValeur, const TInfoType& AType) {
  // Starts from the current text, so that a read that fails without touching the string puts the
  // same text back.
  std::string texte(TexteDecrit(AType, AValeur));
  const int32_t r = AFormateur.LireString(texte);
  RangerTexte(AType, AValeur, texte);
  return r;
}

}  // namespace

namespace detail {

// An object that can be counted is owned as long as its counting is off; any other instance is
// owned only if it is an exception. Null answers false, since both casts then give null.
bool EstInstancePossedee(IInterface* AInstance) {
  if (auto* objet = dynamic_cast<TObjetInterfacable*>(AInstance)) return !objet->EstCompte();
  return dynamic_cast<Exception*>(AInstance) != nullptr;
}

void AbandonnerInstance(TRef<IInterface>& AInstance) {
  IInterface* p = AInstance.get();
  if (!p) return;
  // Must be asked before the Reset: that call may destroy a counted object, and p could then no
  // longer be examined.
  const bool possedee = EstInstancePossedee(p);
  AInstance.Reset();  // frees a counted object
  if (!possedee) return;
  // Past the test above p is still alive and is one of the two kinds that EstInstancePossedee
  // recognises, so one of these casts succeeds.
  if (auto* objet = dynamic_cast<TObjetInterfacable*>(p))
    delete objet;
  else if (auto* exception = dynamic_cast<Exception*>(p))
    delete exception;
}

void LeverSansIInterface(std::string_view ANomClasse) {
  throw Exception("La classe " + std::string(ANomClasse) + " n'implémente pas IInterface");
}

void LeverTranstypage() {
  throw EInvalidCast("Transtypage de classe incorrect");
}

}  // namespace detail

// Null and objects already counted pass straight through. What remains is either an object whose
// counting is off, which is switched to counted, or an exception, which has no count to switch on
// and is freed before the error is raised. That error does not depend on the formatter's error
// mode.
TRef<IInterface> LireObjetCompte(IFormatter& AFormateur,
                                 const TCustomFormatSerialisation& AFormat) {
  TRef<IInterface> objet = AFormateur.LireObjet(AFormat);
  if (!objet || !detail::EstInstancePossedee(objet.get())) return objet;
  if (auto* o = dynamic_cast<TObjetInterfacable*>(objet.get())) {
    o->Liberer();  // counted from now on
    return objet;
  }
  detail::AbandonnerInstance(objet);
  throw EReadError(KErreurLectureFormateur);
}

// FFluxPossede is declared before FFlux in the class and so is initialised first; FFlux can then
// take its address from it. Swapping the two declarations would make FFlux read an unset pointer.
TCustomFormateur::TCustomFormateur()
    : FFluxPossede(std::make_unique<TMemoryStream>()), FFlux(FFluxPossede.get()) {}

TCustomFormateur::TCustomFormateur(TStream& AFlux) : FFlux(&AFlux) {}

// A null stream is replaced by an empty memory stream, so FFlux is not null. FFlux must come from
// the member, as AFlux has been moved from by then.
TCustomFormateur::TCustomFormateur(std::unique_ptr<TStream> AFlux)
    : FFluxPossede(AFlux ? std::move(AFlux) : std::make_unique<TMemoryStream>()),
      FFlux(FFluxPossede.get()) {}

TCustomFormateur::~TCustomFormateur() = default;

int32_t TCustomFormateur::EchecLecture() {
  if (FLeverExceptions) throw EReadError(KErreurLectureFormateur);
  return -1;
}

int32_t TCustomFormateur::EchecEcriture() {
  if (FLeverExceptions) throw EWriteError(KErreurEcritureFormateur);
  return -1;
}

// A failed byte does not stop the loop, but Combiner keeps the total at -1 from there on: parts of
// 1, 1, -1, 1 give totals of 1, 2, -1, -1. A count of 0 writes nothing and answers 0.
int32_t TCustomFormateur::EcrireOctets(const void* ATampon, int32_t ANombre) {
  const auto* octets = static_cast<const uint8_t*>(ATampon);
  int32_t total = 0;
  for (int32_t i = 0; i < ANombre; ++i) total = Combiner(total, EcrireByte(octets[i]));
  return total;
}

int32_t TCustomFormateur::LireOctets(void* ATampon, int32_t ANombre) {
  auto* octets = static_cast<uint8_t*>(ATampon);
  int32_t total = 0;
  for (int32_t i = 0; i < ANombre; ++i) total = Combiner(total, LireByte(octets[i]));
  return total;
}

// Values read before a failure are already stored in the array, so a result of -1 does not mean
// that AValeurs is unchanged.
int32_t TCustomFormateur::LireIntegers(int32_t* AValeurs, int32_t ANombre) {
  int32_t total = 0;
  for (int32_t i = 0; i < ANombre; ++i) total = Combiner(total, LireInteger(AValeurs[i]));
  return total;
}

int32_t TCustomFormateur::LireCardinals(uint32_t* AValeurs, int32_t ANombre) {
  int32_t total = 0;
  for (int32_t i = 0; i < ANombre; ++i) total = Combiner(total, LireCardinal(AValeurs[i]));
  return total;
}

void TCustomFormateur::LeverGenreNonGere(const TInfoType& AType, bool AEcriture) const {
  const std::string genre(NomGenre(AType.Genre));
  const std::string classe(Classe().Nom);
  if (AEcriture)
    throw Exception(classe + ".Write () ne sait pas écrire une donnée de type " + genre);
  throw Exception(classe + ".Read () ne sait pas lire une donnée de type " + genre);
}

// Picks the write by kind, then by ordinal or float type. A combination not listed leaves the
// switch and reaches LeverGenreNonGere, which does not return; that is why no return follows it.
// AValeur must point to a value of exactly the described type, as its width is taken from AType
// alone.
int32_t TCustomFormateur::EcrireDonnee(const void* AValeur, const TInfoType& AType) {
  switch (AType.Genre) {
    case TypeGenre::tkInteger:
      switch (AType.Ordinal) {
        case TypeOrdinal::otSByte:
          return EcrireShortInt(Charger<int8_t>(AValeur));
        case TypeOrdinal::otUByte:
          return EcrireByte(Charger<uint8_t>(AValeur));
        case TypeOrdinal::otSWord:
          return EcrireSmallInt(Charger<int16_t>(AValeur));
        case TypeOrdinal::otUWord:
          return EcrireWord(Charger<uint16_t>(AValeur));
        case TypeOrdinal::otSLong:
          return EcrireInteger(Charger<int32_t>(AValeur));
        case TypeOrdinal::otULong:
          return EcrireCardinal(Charger<uint32_t>(AValeur));
      }
      break;
    case TypeGenre::tkFloat:
      switch (AType.Flottant) {
        case TypeFlottant::ftSingle:
          return EcrireSingle(Charger<float>(AValeur));
        case TypeFlottant::ftDouble:
          return EcrireDouble(Charger<double>(AValeur));
        case TypeFlottant::ftExtended:
          return EcrireExtended(Charger<Extended>(AValeur));
        case TypeFlottant::ftComp:
        case TypeFlottant::ftCurr:
          return 0;
      }
      break;
    case TypeGenre::tkInt64:
      return EcrireInt64(Charger<int64_t>(AValeur));
    case TypeGenre::tkUString:
      return EcrireString(TexteDecrit(AType, AValeur));
    case TypeGenre::tkClass:
      // The value is itself a pointer to a class, so AValeur is the address of that pointer and is
      // read through once.
      return EcrireClasse(*static_cast<const TClasse* const*>(AValeur));
    default:
      break;
  }
  LeverGenreNonGere(AType, true);
}

// Must choose the same primitive as EcrireDonnee for each kind, or the reader falls out of step
// with the stream. Numbers go through LireSiReussi so that a failed read does not alter them.
int32_t TCustomFormateur::LireDonnee(void* AValeur, const TInfoType& AType) {
  switch (AType.Genre) {
    case TypeGenre::tkInteger:
      switch (AType.Ordinal) {
        case TypeOrdinal::otSByte:
          return LireSiReussi<int8_t>(AValeur, [&](int8_t& v) { return LireShortInt(v); });
        case TypeOrdinal::otUByte:
          return LireSiReussi<uint8_t>(AValeur, [&](uint8_t& v) { return LireByte(v); });
        case TypeOrdinal::otSWord:
          return LireSiReussi<int16_t>(AValeur, [&](int16_t& v) { return LireSmallInt(v); });
        case TypeOrdinal::otUWord:
          return LireSiReussi<uint16_t>(AValeur, [&](uint16_t& v) { return LireWord(v); });
        case TypeOrdinal::otSLong:
          return LireSiReussi<int32_t>(AValeur, [&](int32_t& v) { return LireInteger(v); });
        case TypeOrdinal::otULong:
          return LireSiReussi<uint32_t>(AValeur, [&](uint32_t& v) { return LireCardinal(v); });
      }
      break;
    case TypeGenre::tkFloat:
      switch (AType.Flottant) {
        case TypeFlottant::ftSingle:
          return LireSiReussi<float>(AValeur, [&](float& v) { return LireSingle(v); });
        case TypeFlottant::ftDouble:
          return LireSiReussi<double>(AValeur, [&](double& v) { return LireDouble(v); });
        case TypeFlottant::ftExtended:
          return LireSiReussi<Extended>(AValeur, [&](Extended& v) { return LireExtended(v); });
        case TypeFlottant::ftComp:
        case TypeFlottant::ftCurr:
          return 0;
      }
      break;
    case TypeGenre::tkInt64:
      return LireSiReussi<int64_t>(AValeur, [&](int64_t& v) { return LireInt64(v); });
    case TypeGenre::tkUString:
      // Without a text description the value is a std::string and is read in place; any other text
      // type goes through a temporary string.
      if (!AType.Texte) return LireString(*static_cast<std::string*>(AValeur));
      return LireTexteDecrit(*this, AValeur, AType);
    case TypeGenre::tkClass:
      return LireClasse(*static_cast<const TClasse**>(AValeur));
    default:
      break;
  }
  LeverGenreNonGere(AType, false);
}

// The result counts the name alone: what the section calls answer is not added to it.
int32_t TCustomFormateur::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  const std::string nom = AMetaInfo ? AMetaInfo->GetNom() : std::string(KNil);
  if (!FSansSectionsObjets) DebutEcritureSection("NomMetaInfo");
  const int32_t resultat = EcrireString(nom);
  if (!FSansSectionsObjets) FinEcritureSection();
  return resultat;
}

int32_t TCustomFormateur::LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) {
  std::string nom;
  if (!FSansSectionsObjets) DebutLectureSection("NomMetaInfo");
  const int32_t resultat = LireString(nom);
  // The section is closed before the name is looked up, so an unknown name raises with this
  // section already ended.
  if (!FSansSectionsObjets) FinLectureSection();
  // Cleared first, so the caller does not keep an earlier reference when the name is "NIL" or the
  // lookup raises.
  AMetaInfo.Reset();
  if (nom == KNil) return resultat;
  // A lookup by name: a name that nobody registered adds nothing.
  TVerrouMetaInfo verrou;
  AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!AMetaInfo)
    throw Exception("Les méta-informations de nom \"" + nom + "\" sont incomplètes ou manquantes.");
  return resultat;
}

int32_t TCustomFormateur::EcrireClasse(const TClasse* AClasse) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  return EcrireMetaInfo(metaInfo.get());
}

int32_t TCustomFormateur::LireClasse(const TClasse*& AClasse) {
  // LireMetaInfo takes this lock again while it is held here, so it has to allow nesting on one
  // thread. The references below are declared after it and are therefore released before it.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> metaInfo;
  const int32_t resultat = LireMetaInfo(metaInfo);
  if (!metaInfo) {
    AClasse = nullptr;
    return resultat;
  }
  TRef<IMetaInfoClasse> metaClasse = Interroger<IMetaInfoClasse>(metaInfo);
  if (!metaClasse) throw Exception("Le type " + metaInfo->GetNom() + " n'est pas une classe");
  AClasse = metaClasse->GetClasse();
  return resultat;
}

// A null object is written as the "NIL" name alone, with no fields. The name must precede the
// fields because LireObjet needs it to create the instance that will read them.
void TCustomFormateur::EcrireObjet(IInterface* AObjet, const TCustomFormatSerialisation& AFormat) {
  if (!FSansSectionsObjets) DebutEcritureSection("Objet");
  if (!AObjet) {
    EcrireMetaInfo(nullptr);
  } else {
    TRef<IAvecMetaInfoClasse> avecMetaInfo = Interroger<IAvecMetaInfoClasse>(AObjet);
    if (!avecMetaInfo) throw Exception("L'interface ne supporte pas IAvecMetaInfoClasse");
    {
      // Held only while the name is fetched and written; the fields, which may contain further
      // objects, are written after its release.
      TVerrouMetaInfo verrou;
      TRef<IMetaInfoClasse> metaInfo = avecMetaInfo->GetMetaInfoClasse();
      EcrireMetaInfo(metaInfo.get());
    }
    AFormat.SerialiserInterface(*AObjet, *this);
  }
  if (!FSansSectionsObjets) FinEcritureSection();
}

// Raises even when exceptions are off, unlike EchecLecture. A depth equal to the maximum is still
// accepted.
void TCustomFormateur::VerifierProfondeur(int32_t AProfondeur) const {
  if (AProfondeur > FProfondeurMaximale) throw EReadError(KErreurLectureFormateur);
}

TRef<IInterface> TCustomFormateur::LireObjet(const TCustomFormatSerialisation& AFormat) {
  // Objects read their fields, which may be objects: bound the recursion.
  struct TNiveau {
    int32_t& Profondeur;
    explicit TNiveau(int32_t& AProfondeur) : Profondeur(++AProfondeur) {}
    ~TNiveau() { --Profondeur; }
  } niveau(FProfondeurObjets);
  // Checked once niveau exists, so its destructor takes the level back even when this raises. With
  // a maximum of 64, the 65th object nested inside the others is refused, while objects side by
  // side do not add up.
  VerifierProfondeur(FProfondeurObjets);
  if (!FSansSectionsObjets) DebutLectureSection("Objet");
  TRef<IInterface> objet;
  bool nomme = false;
  {
    TVerrouMetaInfo verrou;
    TRef<IMetaInfo> metaInfo;
    LireMetaInfo(metaInfo);
    if (metaInfo) {
      // Only a class registered with an instantiator may be created from a name.
      TRef<IInstanciateur> instanciateur = Interroger<IInstanciateur>(metaInfo);
      if (!instanciateur)
        throw Exception("Pas d'instanciateur pour les méta-informations de nom " +
                        metaInfo->GetNom());
      objet = instanciateur->InstancierInterface();
      // Separates "NIL", which answers null, from an instantiator that produced no interface,
      // which is an error below.
      nomme = true;
    }
  }
  if (nomme) {
    if (!objet) throw Exception("On ne sait desérialiser que des objets interfaçables");
    try {
      AFormat.DeserialiserInterface(*objet, *this);
    } catch (...) {
      // Dropping the reference would not free an instance whose counting is off, so it is
      // abandoned explicitly before the error goes on to the caller.
      detail::AbandonnerInstance(objet);
      throw;
    }
  }
  if (!FSansSectionsObjets) FinLectureSection();
  return objet;
}

}  // namespace calvane
