/*
 * Flattens the type description of a record into a list of fields, then uses that list to look
 * fields up by name, print them and compare two records. The walk adds a field before its nested
 * fields and array elements, with offsets counted from the start of the outermost record, so one
 * base pointer serves for them all. The list owns its fields, while the name index, the parent
 * links and the comparators built from field names hold plain pointers into it, so it must outlive
 * them. Sets can be built singly or shared under a lock for the whole run. A small length-prefixed
 * stream carries the debug texts.
 */
#include "foundation/serialisation/ChampsRTTI.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "foundation/serialisation/AccesMemoire.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerializer.h"
#include "foundation/serialisation/BaseStringRepr.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/Utf16.h"
#include "platform/threads/Mutex.h"

namespace calvane {
namespace {

// Field names are compared without case, ASCII letters only.
char Minuscule(char ACaractere) {
  return ACaractere >= 'A' && ACaractere <= 'Z' ? static_cast<char>(ACaractere - 'A' + 'a')
                                                : ACaractere;
}

std::string Minuscules(std::string_view ANom) {
  std::string s(ANom);
  for (char& c : s) c = Minuscule(c);
  return s;
}

// Raw mode keeps everything. Otherwise a field is dropped when an enclosing field already has its
// own text form, since that text stands for its contents, and so is a record without a text form,
// whose nested fields are listed instead.
bool Filtre(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre) {
  if (AFiltre == TypeModeFiltreChamps::mfRaw) return true;
  return !AChamp.Parent_Has_Repr() &&
         (AChamp.FStringRepr || AChamp.FTypeKind != TypeGenre::tkRecord);
}

// The result is 64 bits wide so that the signed and the unsigned 32-bit ordinals both fit without
// changing value: an otULong of 4294967295 stays positive. An ordinal kind outside the list reads
// as 0.
int64_t LireOrdinal(const TInfoType& AType, const void* AValeur) {
  switch (AType.Ordinal) {
    case TypeOrdinal::otSByte:
      return Charger<int8_t>(AValeur);
    case TypeOrdinal::otUByte:
      return Charger<uint8_t>(AValeur);
    case TypeOrdinal::otSWord:
      return Charger<int16_t>(AValeur);
    case TypeOrdinal::otUWord:
      return Charger<uint16_t>(AValeur);
    case TypeOrdinal::otSLong:
      return Charger<int32_t>(AValeur);
    case TypeOrdinal::otULong:
      return Charger<uint32_t>(AValeur);
  }
  return 0;
}

std::string TexteFlottant(double AValeur) {
  char tampon[32];
  // With no format given, to_chars writes the shortest text that reads back to the same double,
  // whatever the locale. It adds no terminating zero, hence the string built from the two ends.
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return erreur == std::errc{} ? std::string(tampon, fin) : std::string("?");
}

// The size comes from the whole array: 40 bytes for 10 elements give 4. An array without elements
// gives 0 rather than a division by zero.
int32_t TailleElement(const TInfoType& ATableau) {
  return ATableau.NbElements > 0 ? ATableau.Taille / ATableau.NbElements : 0;
}

// The generic text of a value, from its description.
std::string TexteValeur(const TInfoType* AType, const void* AValeur) {
  if (!AType) return {};
  switch (AType->Genre) {
    case TypeGenre::tkInteger:
      return std::to_string(LireOrdinal(*AType, AValeur));
    case TypeGenre::tkEnumeration: {
      int64_t v = LireOrdinal(*AType, AValeur);
      // The names start at Min, not at 0: with Min 1, the value 3 takes NomsValeurs[2]. A value
      // out of range, as in uninitialised data, is printed as its number instead of indexing past
      // the table.
      if (AType->NomsValeurs && v >= AType->Min && v <= AType->Max)
        return std::string(AType->NomsValeurs[v - AType->Min]);
      return std::to_string(v);
    }
    case TypeGenre::tkChar:
      return std::string(1, Charger<char>(AValeur));
    case TypeGenre::tkWChar:
      return Utf16VersUtf8(std::u16string(1, Charger<char16_t>(AValeur)));
    case TypeGenre::tkInt64:
      return std::to_string(Charger<int64_t>(AValeur));
    case TypeGenre::tkFloat:
      switch (AType->Flottant) {
        case TypeFlottant::ftSingle:
          // The Single is widened before it is printed, so the text shows the double it becomes:
          // 0.1f gives 0.10000000149011612, not 0.1.
          return TexteFlottant(Charger<float>(AValeur));
        case TypeFlottant::ftExtended:
          return TexteFlottant(static_cast<double>(Charger<Extended>(AValeur)));
        default:
          return TexteFlottant(Charger<double>(AValeur));
      }
    case TypeGenre::tkUString:
      return std::string(TexteDecrit(*AType, AValeur));
    case TypeGenre::tkDynArray:
    case TypeGenre::tkArray: {
      bool dynamique = AType->Genre == TypeGenre::tkDynArray;
      // Without a description of the elements, or of how to reach those of a dynamic array, the
      // contents cannot be walked and the type name at the end is given instead.
      if (!AType->Element || (dynamique && !AType->Tableau)) break;
      size_t n =
          dynamique ? AType->Tableau->Nombre(AValeur) : static_cast<size_t>(AType->NbElements);
      std::string s = "[";
      for (size_t i = 0; i < n; ++i) {
        // A dynamic array is reached through its own accessor, which takes a non-const pointer,
        // hence the cast; a fixed array is laid out in place, so element i lies i element sizes
        // from the start.
        const void* e = dynamique ? AType->Tableau->Element(const_cast<void*>(AValeur), i)
                                  : static_cast<const char*>(AValeur) +
                                        i * static_cast<size_t>(TailleElement(*AType));
        s += (i ? ", " : "") + TexteValeur(AType->Element, e);
      }
      return s + "]";
    }
    case TypeGenre::tkRecord:
      // Nested values are written by recursion, so a record with X = 1 and Y = 2 reads "(X: 1; Y:
      // 2)". A record described without fields falls through to its type name.
      if (AType->NbChamps > 0) {
        std::string s = "(";
        for (int32_t i = 0; i < AType->NbChamps; ++i) {
          const TChampType& c = AType->Champs[i];
          s += std::string(i ? "; " : "") + std::string(c.Nom) + ": " +
               TexteValeur(c.Type, static_cast<const char*>(AValeur) + c.Offset);
        }
        return s + ")";
      }
      break;
    default:
      break;
  }
  // Reached by the kinds that have no case above and by the arrays and records whose description
  // is incomplete.
  return "(" + std::string(AType->Nom) + ")";
}

// Whether two values are the same: strings and arrays by content, the rest by bytes.
bool ValeursEgales(const TInfoType* AType, const void* AGauche, const void* ADroite,
                   int32_t ATaille) {
  // With no description only the bytes can be compared, and a size of 0 or less leaves nothing to
  // compare, so the values count as equal. The test also keeps a negative size from becoming a
  // huge size_t.
  if (!AType)
    return ATaille <= 0 || std::memcmp(AGauche, ADroite, static_cast<size_t>(ATaille)) == 0;
  switch (AType->Genre) {
    case TypeGenre::tkUString:
      return TexteDecrit(*AType, AGauche) == TexteDecrit(*AType, ADroite);
    case TypeGenre::tkDynArray: {
      // The value holds a handle to its elements, so its bytes say nothing about content; without
      // the means to walk it, two arrays count as different.
      if (!AType->Tableau || !AType->Element) return false;
      size_t n = AType->Tableau->Nombre(AGauche);
      if (n != AType->Tableau->Nombre(ADroite)) return false;
      for (size_t i = 0; i < n; ++i)
        if (!ValeursEgales(AType->Element, AType->Tableau->Element(const_cast<void*>(AGauche), i),
                           AType->Tableau->Element(const_cast<void*>(ADroite), i),
                           AType->Element->Taille))
          return false;
      return true;
    }
    case TypeGenre::tkArray:
      if (AType->Element) {
        int32_t t = TailleElement(*AType);
        for (int32_t i = 0; i < AType->NbElements; ++i)
          if (!ValeursEgales(AType->Element, static_cast<const char*>(AGauche) + i * t,
                             static_cast<const char*>(ADroite) + i * t, t))
            return false;
        return true;
      }
      break;
    case TypeGenre::tkRecord:
      // Comparing field by field leaves out the padding between fields, which may differ in equal
      // records. A record described without fields falls through to the byte comparison, padding
      // included.
      if (AType->NbChamps > 0) {
        for (int32_t i = 0; i < AType->NbChamps; ++i) {
          const TChampType& c = AType->Champs[i];
          if (!ValeursEgales(c.Type, static_cast<const char*>(AGauche) + c.Offset,
                             static_cast<const char*>(ADroite) + c.Offset, c.Taille))
            return false;
        }
        return true;
      }
      break;
    default:
      break;
  }
  // Floats end here too, so they are compared by bits: 0.0 and -0.0 differ, while two NaNs with
  // the same bits are equal.
  return std::memcmp(AGauche, ADroite, static_cast<size_t>(ATaille)) == 0;
}

// Declared ahead because the two functions call each other: a record walks its fields, and a field
// that is a record or an array walks further down.
void Parcourir(TInfosChamps& AInfos, TInfoChamp* AParent, const TInfoType* AType, int32_t ABase,
               const std::string& APrefixe);

// Adds one description and walks into it (nested records, array elements).
TInfoChamp* AjouterChamp(TInfosChamps& AInfos, TInfoChamp* AParent, const TInfoType* AType,
                         int32_t ATaille, int32_t AOffset, const std::string& ANom) {
  // The field goes in before its children, which need it as their parent and follow it in the
  // list. A field without a type gets size -1, the mark by which CompareContenus passes over it.
  TInfoChamp* champ = AInfos.Ajouter(
      std::make_unique<TInfoChamp>(AParent, AType, AType ? ATaille : -1, AOffset, ANom));
  if (!AType) return champ;
  if (AType->Genre == TypeGenre::tkRecord) {
    // The offset passed on is already absolute: for a record "Adresse" at 16 whose field "Rue" is
    // at 4, the child is "Adresse.Rue" at 20.
    Parcourir(AInfos, champ, AType, AOffset, ANom + ".");
  } else if (AType->Genre == TypeGenre::tkArray) {
    // Elements are labelled by the names of the index type when it has them, otherwise by position
    // from 0. These labels are kept in the field because GetChamps expands "[*]" from them.
    const TInfoType* index = AType->TypeIndex;
    if (index && index->NomsValeurs) {
      for (int64_t v = index->Min; v <= index->Max; ++v)
        champ->FValeursEnum.emplace_back(index->NomsValeurs[v - index->Min]);
    } else {
      for (int32_t i = 0; i < AType->NbElements; ++i)
        champ->FValeursEnum.push_back(std::to_string(i));
    }
    int32_t tailleElement = TailleElement(*AType);
    // Each element becomes a field of its own, and is walked in turn if it is a record or an
    // array. An array "Notes" at offset 8 with 4-byte elements gives "Notes[0]" at 8, "Notes[1]"
    // at 12 and "Notes[2]" at 16.
    for (size_t i = 0; i < champ->FValeursEnum.size(); ++i)
      AjouterChamp(AInfos, champ, AType->Element, tailleElement,
                   AOffset + static_cast<int32_t>(i) * tailleElement,
                   ANom + "[" + champ->FValeursEnum[i] + "]");
  } else if (AType->Genre == TypeGenre::tkDynArray && !champ->FComparateur && AType->Element &&
             AType->Element->Genre == TypeGenre::tkInteger &&
             TailleOrdinal(AType->Element->Ordinal) == 1) {
    // A dynamic array of one-byte integers that has no comparator for its type is compared as a
    // block of bytes, which lets it be used where a comparator is required.
    champ->FComparateur = &TBaseComparer::ComparerBlob;
  }
  return champ;
}

void Parcourir(TInfosChamps& AInfos, TInfoChamp* AParent, const TInfoType* AType, int32_t ABase,
               const std::string& APrefixe) {
  // Anything but a record, a null type included, adds nothing.
  if (!AType || AType->Genre != TypeGenre::tkRecord) return;
  for (int32_t i = 0; i < AType->NbChamps; ++i) {
    const TChampType& c = AType->Champs[i];
    AjouterChamp(AInfos, AParent, c.Type, c.Taille, ABase + c.Offset,
                 APrefixe + std::string(c.Nom));
  }
}

}  // namespace

// The comparator, serialiser and text form are looked up from the type and size alone; the caller
// may set another afterwards, as AjouterChamp does for byte arrays. A null type gives the kind
// tkUnknown.
TInfoChamp::TInfoChamp(TInfoChamp* AParent, const TInfoType* ATypeInfo, int32_t ATaille,
                       int32_t AOffset, std::string ANom)
    : FNomChamp(std::move(ANom)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ATaille),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Genre : TypeGenre::tkUnknown),
      FComparateur(ComparateurDuType(ATypeInfo, ATaille)),
      FSerialiseur(SerialiseurDuType(ATypeInfo, ATaille)),
      FStringRepr(StringReprDuType(ATypeInfo, ATaille)) {}

// Looks at all the ancestors, not just the direct parent, and not at the field itself.
bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

// ADonnees is the start of the outermost record, even for a nested field, because FOffset is
// absolute. The field's own text form wins over the generic text.
std::string TInfoChamp::StrContenuChamp(const void* ADonnees) const {
  try {
    const void* valeur = static_cast<const char*>(ADonnees) + FOffset;
    if (FStringRepr) return FStringRepr->ToStringRepr(valeur);
    return TexteValeur(FTypeInfo, valeur);
  } catch (...) {
    // A failure while making the text becomes the text itself, so one unreadable value does not
    // stop a listing of the others.
    return "<Invalide, exception dans TInfoChamp.StrContenuChamp>";
  }
}

std::string TInfoChamp::ToString() const {
  return FNomChamp + " @" + std::to_string(FOffset) + " : " + std::string(NomGenre(FTypeKind));
}

// Takes ownership and returns a pointer that stays valid as the list grows, since only the
// unique_ptr moves. Names that differ only in case are duplicates.
TInfoChamp* TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> AChamp) {
  auto [it, ajoute] = FChampsParNom.emplace(Minuscules(AChamp->FNomChamp), AChamp.get());
  // The index still holds the earlier field at this point, and the refused one is freed as the
  // exception leaves.
  if (!ajoute) throw EListError("Doublons non autorisés : " + AChamp->FNomChamp);
  // The key is already lowered, so "Ident" and "IDENT" match as well. A nested field does not,
  // because its key carries its prefix.
  if (it->first == "ident") FChampIdent = AChamp.get();
  FChamps.push_back(std::move(AChamp));
  return FChamps.back().get();
}

TInfoChamp* TInfosChamps::GetInfoChamp(std::string_view ANomChamp) const {
  // Lowered on the stack: the tables of a base look up thousands of their fields.
  char minuscules[64];
  // A name of up to 64 characters is looked up through a view of the buffer, without building a
  // string; a longer one takes the slower way with the same result.
  if (ANomChamp.size() > sizeof minuscules) {
    auto it = FChampsParNom.find(Minuscules(ANomChamp));
    return it == FChampsParNom.end() ? nullptr : it->second;
  }
  for (size_t i = 0; i < ANomChamp.size(); ++i) minuscules[i] = Minuscule(ANomChamp[i]);
  auto it = FChampsParNom.find(std::string_view(minuscules, ANomChamp.size()));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

// Expands the first "[*]" into one lookup per element: "Notes[*].Valeur" on an array labelled 0
// and 1 looks up "Notes[0].Valeur" and "Notes[1].Valeur". An unknown array gives an empty list,
// but an unknown name without "[*]", or an unknown part after it, gives a null entry, so callers
// must check the pointers.
std::vector<TInfoChamp*> TInfosChamps::GetChamps(std::string_view ANomChamp) const {
  size_t etoile = ANomChamp.find("[*]");
  if (etoile == std::string_view::npos) return {GetInfoChamp(ANomChamp)};
  std::vector<TInfoChamp*> champs;
  TInfoChamp* tableau = GetInfoChamp(ANomChamp.substr(0, etoile));
  if (!tableau) return champs;
  std::string avant(ANomChamp.substr(0, etoile));
  std::string_view apres = ANomChamp.substr(etoile + 3);
  for (const std::string& v : tableau->FValeursEnum)
    champs.push_back(GetInfoChamp(avant + "[" + v + "]" + std::string(apres)));
  return champs;
}

std::vector<TInfoChamp*> TInfosChamps::GetListeChamps() const {
  std::vector<TInfoChamp*> liste;
  liste.reserve(FChamps.size());
  for (const auto& c : FChamps) liste.push_back(c.get());
  return liste;
}

// Both contents must be of the type this set was built from. Containers are in the list along with
// their parts, so a change in "Adresse.Rue" reports "Adresse" as well as "Adresse.Rue".
std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1,
                                                       const void* AContenu2) const {
  std::vector<TInfoChamp*> differents;
  for (const auto& c : FChamps) {
    if (c->FSize < 0) continue;
    const char* a = static_cast<const char*>(AContenu1) + c->FOffset;
    const char* b = static_cast<const char*>(AContenu2) + c->FOffset;
    if (!ValeursEgales(c->FTypeInfo, a, b, c->FSize)) differents.push_back(c.get());
  }
  return differents;
}

// Gives one text per field in list order, unfiltered, so a record appears both as a whole and
// through its nested fields.
std::vector<std::string> TInfosChamps::StrContenu(const void* ADonnees, bool AAvecNomChamp) const {
  std::vector<std::string> textes;
  for (const auto& c : FChamps)
    textes.push_back(AAvecNomChamp ? c->FNomChamp + ":" + c->StrContenuChamp(ADonnees)
                                   : c->StrContenuChamp(ADonnees));
  return textes;
}

std::string TInfosChamps::ToString() const {
  std::string s;
  for (const auto& c : FChamps) s += c->ToString() + "; ";
  return s;
}

// This method and the two below apply the same test in the same order, so with one filter the
// names, the contents and the "<>" placeholders line up entry by entry.
void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
  for (const auto& c : FChamps)
    if (Filtre(*c, AFiltre)) AListe.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* ADonnees, TDebugStream& AListe,
                                     TypeModeFiltreChamps AFiltre) const {
  for (const auto& c : FChamps)
    if (Filtre(*c, AFiltre)) AListe.AjouterChaine(c->StrContenuChamp(ADonnees));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe,
                                            TypeModeFiltreChamps AFiltre) const {
  for (const auto& c : FChamps)
    if (Filtre(*c, AFiltre)) AListe.AjouterChaine("<>");
}

// The root record itself is not a field: its own fields have no parent and no prefix. A null type
// or one that is not a record gives an empty set.
std::unique_ptr<TInfosChamps> CreerInfosChamps(const TInfoType* ATypeInfo) {
  auto infos = std::make_unique<TInfosChamps>();
  Parcourir(*infos, nullptr, ATypeInfo, 0, "");
  return infos;
}

// The change function is part of the key, so the same type with another change, or with none, has
// its own set. Sets are never removed, so the reference stays valid.
const TInfosChamps& InfosChampsPartagees(const TInfoType* ATypeInfo,
                                         TypeChangementInfosChamps AChangement) {
  using TCle = std::pair<const TInfoType*, TypeChangementInfosChamps>;
  // std::less orders any pointers, functions' included; the built-in < need not.
  struct TAvant {
    bool operator()(const TCle& AGauche, const TCle& ADroite) const {
      if (AGauche.first != ADroite.first)
        return std::less<const TInfoType*>()(AGauche.first, ADroite.first);
      return std::less<TypeChangementInfosChamps>()(AGauche.second, ADroite.second);
    }
  };
  // Never destroyed, so that a table still alive at exit never reads a freed set.
  static auto* const partagees = new std::map<TCle, std::unique_ptr<const TInfosChamps>, TAvant>();
  static TMutex verrou;
  // Held while the set is built and changed, so two threads asking for the same pair cannot both
  // build it or see it half made.
  TVerrouMutex garde(verrou);
  std::unique_ptr<const TInfosChamps>& infos = (*partagees)[{ATypeInfo, AChangement}];
  // The entry is filled only once the change has succeeded. If building throws, it stays null and
  // the next call tries again.
  if (!infos) {
    std::unique_ptr<TInfosChamps> nouvelles = CreerInfosChamps(ATypeInfo);
    if (AChangement) AChangement(*nouvelles);
    infos = std::move(nouvelles);
  }
  return *infos;
}

// Writes the "!" that ComparateurDesNoms reads back as an inverted order.
std::string TypeComparateur::ToString() const {
  if (!FField) return "(nil)";
  return (FInverse ? "!" : "") + FField->FNomChamp;
}

namespace {

// Each name may start with "!" to invert its order: "!Nom" looks up "Nom" with inverse set. An
// unknown field or one without a comparator raises an exception, so a comparator built from names
// has no empty entry.
template <class TNoms>
std::unique_ptr<TComparateurChamps> ComparateurDesNoms(const TNoms& AChamps,
                                                       const TInfosChamps& AInfosChamps) {
  auto comparateur = std::make_unique<TComparateurChamps>();
  comparateur->FComparateurs.reserve(AChamps.size());
  for (std::string_view nom : AChamps) {
    bool inverse = !nom.empty() && nom[0] == '!';
    std::string_view nomSansInverse = nom.substr(inverse ? 1 : 0);
    TInfoChamp* champ = AInfosChamps.GetInfoChamp(nomSansInverse);
    if (!champ)
      throw EExceptionErreurCreationIndex("Erreur lors de la création de l'index : Champ \"" +
                                          std::string(nomSansInverse) +
                                          "\" inexistant ou infos RTTI non renseignées ! : ");
    if (!champ->FComparateur)
      throw EExceptionErreurCreationIndex(
          "Erreur lors de la création de l'index : par de comparateur pour le champ \"" +
          std::string(nomSansInverse) + "\"");
    comparateur->FComparateurs.push_back({champ, champ->FOffset, champ->FComparateur, inverse});
  }
  // The loops of the comparator run up to this count and index the vector with it, so the two must
  // agree.
  comparateur->FNbChamps = static_cast<int32_t>(comparateur->FComparateurs.size());
  return comparateur;
}

}  // namespace

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(
    const std::vector<std::string>& AChamps, const TInfosChamps& AInfosChamps) {
  return ComparateurDesNoms(AChamps, AInfosChamps);
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(
    std::initializer_list<std::string_view> AChamps, const TInfosChamps& AInfosChamps) {
  return ComparateurDesNoms(AChamps, AInfosChamps);
}

// Unlike the construction from names, this accepts null fields and fields without a comparator. A
// null keeps an empty entry, so that positions still match those of the given table.
std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(
    const std::vector<TInfoChamp*>& ATableauChamps) {
  auto comparateur = std::make_unique<TComparateurChamps>();
  comparateur->FComparateurs.reserve(ATableauChamps.size());
  for (TInfoChamp* champ : ATableauChamps) {
    if (champ)
      comparateur->FComparateurs.push_back({champ, champ->FOffset, champ->FComparateur, false});
    else
      comparateur->FComparateurs.push_back({});
  }
  comparateur->FNbChamps = static_cast<int32_t>(comparateur->FComparateurs.size());
  return comparateur;
}

// Applies each entry in turn and reports the fields whose result is not 0; the inverted order
// matters to sorting, not to which fields differ.
std::vector<TInfoChamp*> TComparateurChamps::CompareContenus_(const void* AContenu1,
                                                              const void* AContenu2) const {
  std::vector<TInfoChamp*> differents;
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<size_t>(i)];
    if (c.AppliquerComparateur(AContenu1, AContenu2) != 0) differents.push_back(c.FField);
  }
  return differents;
}

std::vector<TInfoChamp*> TComparateurChamps::CompareContenusGaranti_(const void* AContenu1,
                                                                     const void* AContenu2) const {
  std::vector<TInfoChamp*> differents;
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<size_t>(i)];
    // Entries without a comparator are passed over, so their fields are never reported, even if
    // their contents differ.
    if (c.FComparateur && c.AppliquerComparateur(AContenu1, AContenu2) != 0)
      differents.push_back(c.FField);
  }
  return differents;
}

std::vector<TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<TInfoChamp*> champs;
  champs.reserve(static_cast<size_t>(FNbChamps));
  for (int32_t i = 0; i < FNbChamps; ++i)
    champs.push_back(FComparateurs[static_cast<size_t>(i)].FField);
  return champs;
}

std::string TComparateurChamps::ToString() const {
  std::string s = "[";
  for (int32_t i = 0; i < FNbChamps; ++i) {
    if (i > 0) s += ", ";
    s += FComparateurs[static_cast<size_t>(i)].ToString();
  }
  return s + "]";
}

// The length goes first as 4 little-endian bytes, then the bytes without a terminator: "abc" is
// stored as 03 00 00 00 61 62 63.
void TDebugStream::AjouterChaine(std::string_view AChaine) {
  auto n = static_cast<uint32_t>(AChaine.size());
  for (int i = 0; i < 4; ++i) FOctets.push_back(static_cast<uint8_t>(n >> (8 * i)));
  FOctets.insert(FOctets.end(), AChaine.begin(), AChaine.end());
}

// Reads back what AjouterChaine writes. One to three bytes left at the end are ignored, and a
// negative length ends the reading with the strings found so far.
std::vector<std::string> TDebugStream::Decoder(const uint8_t* AOctets, size_t ATaille) {
  std::vector<std::string> chaines;
  size_t pos = 0;
  while (ATaille - pos >= 4) {
    uint32_t brut = 0;
    for (int i = 0; i < 4; ++i) brut |= uint32_t{AOctets[pos + static_cast<size_t>(i)]} << (8 * i);
    auto compte = static_cast<int32_t>(brut);
    if (compte < 0) break;
    // Compared with what remains after the 4 length bytes, so pos never passes ATaille and the
    // unsigned subtraction in the loop condition cannot wrap around.
    if (static_cast<size_t>(compte) > ATaille - pos - 4)
      throw EEncodingError(
          "Aucune correspondance pour le caractère multi-octets dans la page de code cible");
    chaines.emplace_back(reinterpret_cast<const char*>(AOctets + pos + 4),
                         static_cast<size_t>(compte));
    pos += 4 + static_cast<size_t>(compte);
  }
  return chaines;
}

}  // namespace calvane
