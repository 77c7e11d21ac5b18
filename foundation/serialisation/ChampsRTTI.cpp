#include "foundation/serialisation/ChampsRTTI.h"

#include <charconv>
#include <cstring>

#include "foundation/serialisation/AccesMemoire.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerializer.h"
#include "foundation/serialisation/BaseStringRepr.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/Utf16.h"

namespace calvane {
namespace {

std::string Minuscules(std::string_view nom) {
  std::string s(nom);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool Filtre(const TInfoChamp& champ, TypeModeFiltreChamps filtre) {
  if (filtre == TypeModeFiltreChamps::mfRaw) return true;
  return !champ.Parent_Has_Repr() && (champ.FStringRepr || champ.FTypeKind != TypeGenre::tkRecord);
}

int64_t LireOrdinal(const TInfoType& type, const void* p) {
  switch (type.Ordinal) {
    case TypeOrdinal::otSByte:
      return Charger<int8_t>(p);
    case TypeOrdinal::otUByte:
      return Charger<uint8_t>(p);
    case TypeOrdinal::otSWord:
      return Charger<int16_t>(p);
    case TypeOrdinal::otUWord:
      return Charger<uint16_t>(p);
    case TypeOrdinal::otSLong:
      return Charger<int32_t>(p);
    case TypeOrdinal::otULong:
      return Charger<uint32_t>(p);
  }
  return 0;
}

std::string TexteFlottant(double v) {
  char tampon[32];
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, v);
  return erreur == std::errc{} ? std::string(tampon, fin) : std::string("?");
}

int32_t TailleElement(const TInfoType& tableau) {
  return tableau.NbElements > 0 ? tableau.Taille / tableau.NbElements : 0;
}

// The generic text of a value, from its description.
std::string TexteValeur(const TInfoType* type, const void* p) {
  if (!type) return {};
  switch (type->Genre) {
    case TypeGenre::tkInteger:
      return std::to_string(LireOrdinal(*type, p));
    case TypeGenre::tkEnumeration: {
      int64_t v = LireOrdinal(*type, p);
      if (type->NomsValeurs && v >= type->Min && v <= type->Max)
        return std::string(type->NomsValeurs[v - type->Min]);
      return std::to_string(v);
    }
    case TypeGenre::tkChar:
      return std::string(1, Charger<char>(p));
    case TypeGenre::tkWChar:
      return Utf16VersUtf8(std::u16string(1, Charger<char16_t>(p)));
    case TypeGenre::tkInt64:
      return std::to_string(Charger<int64_t>(p));
    case TypeGenre::tkFloat:
      switch (type->Flottant) {
        case TypeFlottant::ftSingle:
          return TexteFlottant(Charger<float>(p));
        case TypeFlottant::ftExtended:
          return TexteFlottant(static_cast<double>(Charger<Extended>(p)));
        default:
          return TexteFlottant(Charger<double>(p));
      }
    case TypeGenre::tkUString:
      return *static_cast<const std::string*>(p);
    case TypeGenre::tkDynArray:
    case TypeGenre::tkArray: {
      bool dynamique = type->Genre == TypeGenre::tkDynArray;
      if (!type->Element || (dynamique && !type->Tableau)) break;
      size_t n = dynamique ? type->Tableau->Nombre(p) : static_cast<size_t>(type->NbElements);
      std::string s = "[";
      for (size_t i = 0; i < n; ++i) {
        const void* e =
            dynamique ? type->Tableau->Element(const_cast<void*>(p), i)
                      : static_cast<const char*>(p) + i * static_cast<size_t>(TailleElement(*type));
        s += (i ? ", " : "") + TexteValeur(type->Element, e);
      }
      return s + "]";
    }
    case TypeGenre::tkRecord:
      if (type->NbChamps > 0) {
        std::string s = "(";
        for (int32_t i = 0; i < type->NbChamps; ++i) {
          const TChampType& c = type->Champs[i];
          s += std::string(i ? "; " : "") + std::string(c.Nom) + ": " +
               TexteValeur(c.Type, static_cast<const char*>(p) + c.Offset);
        }
        return s + ")";
      }
      break;
    default:
      break;
  }
  return "(" + std::string(type->Nom) + ")";
}

// Whether two values are the same: strings and arrays by content, the rest by bytes.
bool ValeursEgales(const TInfoType* type, const void* a, const void* b, int32_t taille) {
  if (!type) return taille <= 0 || std::memcmp(a, b, static_cast<size_t>(taille)) == 0;
  switch (type->Genre) {
    case TypeGenre::tkUString:
      return *static_cast<const std::string*>(a) == *static_cast<const std::string*>(b);
    case TypeGenre::tkDynArray: {
      if (!type->Tableau || !type->Element) return false;
      size_t n = type->Tableau->Nombre(a);
      if (n != type->Tableau->Nombre(b)) return false;
      for (size_t i = 0; i < n; ++i)
        if (!ValeursEgales(type->Element, type->Tableau->Element(const_cast<void*>(a), i),
                           type->Tableau->Element(const_cast<void*>(b), i), type->Element->Taille))
          return false;
      return true;
    }
    case TypeGenre::tkArray:
      if (type->Element) {
        int32_t t = TailleElement(*type);
        for (int32_t i = 0; i < type->NbElements; ++i)
          if (!ValeursEgales(type->Element, static_cast<const char*>(a) + i * t,
                             static_cast<const char*>(b) + i * t, t))
            return false;
        return true;
      }
      break;
    case TypeGenre::tkRecord:
      if (type->NbChamps > 0) {
        for (int32_t i = 0; i < type->NbChamps; ++i) {
          const TChampType& c = type->Champs[i];
          if (!ValeursEgales(c.Type, static_cast<const char*>(a) + c.Offset,
                             static_cast<const char*>(b) + c.Offset, c.Taille))
            return false;
        }
        return true;
      }
      break;
    default:
      break;
  }
  return std::memcmp(a, b, static_cast<size_t>(taille)) == 0;
}

void Parcourir(TInfosChamps& infos, TInfoChamp* parent, const TInfoType* type, int32_t base,
               const std::string& prefixe);

// Adds one description and walks into it (nested records, array elements).
TInfoChamp* AjouterChamp(TInfosChamps& infos, TInfoChamp* parent, const TInfoType* type,
                         int32_t taille, int32_t offset, const std::string& nom) {
  TInfoChamp* champ =
      infos.Ajouter(std::make_unique<TInfoChamp>(parent, type, type ? taille : -1, offset, nom));
  if (!type) return champ;
  if (type->Genre == TypeGenre::tkRecord) {
    Parcourir(infos, champ, type, offset, nom + ".");
  } else if (type->Genre == TypeGenre::tkArray) {
    const TInfoType* index = type->TypeIndex;
    if (index && index->NomsValeurs) {
      for (int64_t v = index->Min; v <= index->Max; ++v)
        champ->FValeursEnum.emplace_back(index->NomsValeurs[v - index->Min]);
    } else {
      for (int32_t i = 0; i < type->NbElements; ++i)
        champ->FValeursEnum.push_back(std::to_string(i));
    }
    int32_t tailleElement = TailleElement(*type);
    for (size_t i = 0; i < champ->FValeursEnum.size(); ++i)
      AjouterChamp(infos, champ, type->Element, tailleElement,
                   offset + static_cast<int32_t>(i) * tailleElement,
                   nom + "[" + champ->FValeursEnum[i] + "]");
  } else if (type->Genre == TypeGenre::tkDynArray && !champ->FComparateur && type->Element &&
             type->Element->Genre == TypeGenre::tkInteger &&
             TailleOrdinal(type->Element->Ordinal) == 1) {
    champ->FComparateur = &TBaseComparer::ComparerBlob;
  }
  return champ;
}

void Parcourir(TInfosChamps& infos, TInfoChamp* parent, const TInfoType* type, int32_t base,
               const std::string& prefixe) {
  if (!type || type->Genre != TypeGenre::tkRecord) return;
  for (int32_t i = 0; i < type->NbChamps; ++i) {
    const TChampType& c = type->Champs[i];
    AjouterChamp(infos, parent, c.Type, c.Taille, base + c.Offset, prefixe + std::string(c.Nom));
  }
}

}  // namespace

TInfoChamp::TInfoChamp(TInfoChamp* parent, const TInfoType* typeInfo, int32_t taille,
                       int32_t offset, std::string nom)
    : FNomChamp(std::move(nom)),
      FParent(parent),
      FOffset(offset),
      FSize(taille),
      FTypeInfo(typeInfo),
      FTypeKind(typeInfo ? typeInfo->Genre : TypeGenre::tkUnknown),
      FComparateur(ComparateurDuType(typeInfo, taille)),
      FSerialiseur(SerialiseurDuType(typeInfo, taille)),
      FStringRepr(StringReprDuType(typeInfo, taille)) {}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

std::string TInfoChamp::StrContenuChamp(const void* donnees) const {
  try {
    const void* valeur = static_cast<const char*>(donnees) + FOffset;
    if (FStringRepr) return FStringRepr->ToStringRepr(valeur);
    return TexteValeur(FTypeInfo, valeur);
  } catch (...) {
    return "<Invalide, exception dans TInfoChamp.StrContenuChamp>";
  }
}

std::string TInfoChamp::ToString() const {
  return FNomChamp + " @" + std::to_string(FOffset) + " : " + std::string(NomGenre(FTypeKind));
}

TInfoChamp* TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> champ) {
  auto [it, ajoute] = FChampsParNom.emplace(Minuscules(champ->FNomChamp), champ.get());
  if (!ajoute) throw EListError("Doublons non autorisés : " + champ->FNomChamp);
  FChamps.push_back(std::move(champ));
  return FChamps.back().get();
}

TInfoChamp* TInfosChamps::GetInfoChamp(std::string_view nomChamp) const {
  auto it = FChampsParNom.find(Minuscules(nomChamp));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(std::string_view nomChamp) const {
  size_t etoile = nomChamp.find("[*]");
  if (etoile == std::string_view::npos) return {GetInfoChamp(nomChamp)};
  std::vector<TInfoChamp*> champs;
  TInfoChamp* tableau = GetInfoChamp(nomChamp.substr(0, etoile));
  if (!tableau) return champs;
  std::string avant(nomChamp.substr(0, etoile));
  std::string_view apres = nomChamp.substr(etoile + 3);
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

std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* contenu1,
                                                       const void* contenu2) const {
  std::vector<TInfoChamp*> differents;
  for (const auto& c : FChamps) {
    if (c->FSize < 0) continue;
    const char* a = static_cast<const char*>(contenu1) + c->FOffset;
    const char* b = static_cast<const char*>(contenu2) + c->FOffset;
    if (!ValeursEgales(c->FTypeInfo, a, b, c->FSize)) differents.push_back(c.get());
  }
  return differents;
}

std::vector<std::string> TInfosChamps::StrContenu(const void* donnees, bool avecNomChamp) const {
  std::vector<std::string> textes;
  for (const auto& c : FChamps)
    textes.push_back(avecNomChamp ? c->FNomChamp + ":" + c->StrContenuChamp(donnees)
                                  : c->StrContenuChamp(donnees));
  return textes;
}

std::string TInfosChamps::ToString() const {
  std::string s;
  for (const auto& c : FChamps) s += c->ToString() + "; ";
  return s;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& liste, TypeModeFiltreChamps filtre) const {
  for (const auto& c : FChamps)
    if (Filtre(*c, filtre)) liste.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* donnees, TDebugStream& liste,
                                     TypeModeFiltreChamps filtre) const {
  for (const auto& c : FChamps)
    if (Filtre(*c, filtre)) liste.AjouterChaine(c->StrContenuChamp(donnees));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& liste,
                                            TypeModeFiltreChamps filtre) const {
  for (const auto& c : FChamps)
    if (Filtre(*c, filtre)) liste.AjouterChaine("<>");
}

std::unique_ptr<TInfosChamps> CreerInfosChamps(const TInfoType* typeInfo) {
  auto infos = std::make_unique<TInfosChamps>();
  Parcourir(*infos, nullptr, typeInfo, 0, "");
  return infos;
}

std::string TypeComparateur::ToString() const {
  if (!FField) return "(nil)";
  return (FInverse ? "!" : "") + FField->FNomChamp;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(
    const std::vector<std::string>& champs, const TInfosChamps& infosChamps) {
  auto comparateur = std::make_unique<TComparateurChamps>();
  for (const std::string& nom : champs) {
    bool inverse = !nom.empty() && nom[0] == '!';
    std::string_view nomSansInverse = std::string_view(nom).substr(inverse ? 1 : 0);
    TInfoChamp* champ = infosChamps.GetInfoChamp(nomSansInverse);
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
  comparateur->FNbChamps = static_cast<int32_t>(comparateur->FComparateurs.size());
  return comparateur;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(
    const std::vector<TInfoChamp*>& tableauChamps) {
  auto comparateur = std::make_unique<TComparateurChamps>();
  for (TInfoChamp* champ : tableauChamps) {
    if (champ)
      comparateur->FComparateurs.push_back({champ, champ->FOffset, champ->FComparateur, false});
    else
      comparateur->FComparateurs.push_back({});
  }
  comparateur->FNbChamps = static_cast<int32_t>(comparateur->FComparateurs.size());
  return comparateur;
}

std::vector<TInfoChamp*> TComparateurChamps::CompareContenus_(const void* contenu1,
                                                              const void* contenu2) const {
  std::vector<TInfoChamp*> differents;
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<size_t>(i)];
    if (c.AppliquerComparateur(contenu1, contenu2) != 0) differents.push_back(c.FField);
  }
  return differents;
}

std::vector<TInfoChamp*> TComparateurChamps::CompareContenusGaranti_(const void* contenu1,
                                                                     const void* contenu2) const {
  std::vector<TInfoChamp*> differents;
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<size_t>(i)];
    if (c.FComparateur && c.AppliquerComparateur(contenu1, contenu2) != 0)
      differents.push_back(c.FField);
  }
  return differents;
}

std::vector<TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<TInfoChamp*> champs;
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

void TDebugStream::AjouterChaine(std::string_view chaine) {
  auto n = static_cast<uint32_t>(chaine.size());
  for (int i = 0; i < 4; ++i) FOctets.push_back(static_cast<uint8_t>(n >> (8 * i)));
  FOctets.insert(FOctets.end(), chaine.begin(), chaine.end());
}

std::vector<std::string> TDebugStream::Decoder(const uint8_t* octets, size_t taille) {
  std::vector<std::string> chaines;
  size_t pos = 0;
  while (taille - pos >= 4) {
    uint32_t brut = 0;
    for (int i = 0; i < 4; ++i) brut |= uint32_t{octets[pos + static_cast<size_t>(i)]} << (8 * i);
    auto compte = static_cast<int32_t>(brut);
    if (compte < 0) break;
    if (static_cast<size_t>(compte) > taille - pos - 4)
      throw EEncodingError(
          "Aucune correspondance pour le caractère multi-octets dans la page de code cible");
    chaines.emplace_back(reinterpret_cast<const char*>(octets + pos + 4),
                         static_cast<size_t>(compte));
    pos += 4 + static_cast<size_t>(compte);
  }
  return chaines;
}

}  // namespace calvane
