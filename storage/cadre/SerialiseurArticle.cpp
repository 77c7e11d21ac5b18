#include "storage/cadre/SerialiseurArticle.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Formateur.h"
#include "storage/cadre/FormateurBlocImage.h"

namespace calvane {

namespace {

constexpr const char* kErreurLecture = "Erreur de lecture du flux";
// The bound of counts read from a formatter without stream.
constexpr int64_t kTailleSansFlux = 64 * 1024 * 1024;

// The stored width of a set whose bytes in memory are ATaille: three becomes four.
int32_t LargeurEnsemble(int32_t ATaille) {
  return ATaille == 3 ? 4 : ATaille;
}

int32_t LargeurOrdinal(const TInfoType& AType) {
  if (AType.Genre == TypeGenre::tkEnumeration && AType.Taille > 0) return AType.Taille;
  return TailleOrdinal(AType.Ordinal);
}

void LireExactement(IFormatter& AFormateur, void* ATampon, int32_t ANombre) {
  if (ANombre > 0 && AFormateur.LireOctets(ATampon, ANombre) != ANombre)
    throw EReadError(kErreurLecture);
}

int32_t LireCompte(IFormatter& AFormateur) {
  int32_t compte = 0;
  LireExactement(AFormateur, &compte, 4);
  if (compte < 0) throw EReadError(kErreurLecture);
  return compte;
}

// The ACompte bytes of a text whose count was read in place but whose bytes are not all in the
// memory read in place: past the bytes left, which fails before anything is allocated, or past
// the end of a window over a block, which its stream reads.
[[gnu::noinline]] std::string LireTexteHorsPlace(IFormatter& AFormateur, TStream* AFlux,
                                                 int32_t ACompte) {
  if (ACompte < 0 || ACompte > (AFlux ? AFlux->Restant() : kTailleSansFlux))
    throw EReadError(kErreurLecture);
  std::string octets(static_cast<size_t>(ACompte), '\0');
  LireExactement(AFormateur, octets.data(), ACompte);
  return octets;
}

// Reads the ACompte elements of a run of Integers or Cardinals at once into
// AElements, when the formatter reads them as the per-element path reads their
// bytes (a binary formatter without stored sizes) and the run's byte count
// fits a formatter's answer; false, having read nothing, otherwise. A short
// stream raises as the per-element path does.
template <class TSuite>
bool LireSuiteEntiers(IFormatter& AFormateur, TSuite ASuite, void* AElements, int32_t ACompte) {
  if (ACompte > INT32_MAX / 4) return false;
  if (!dynamic_cast<TBinaryFormatter*>(&AFormateur) ||
      dynamic_cast<TBinaryFormatterWithSize*>(&AFormateur))
    return false;
  const int32_t lus = ASuite == TSuite::Integers
                          ? AFormateur.LireIntegers(static_cast<int32_t*>(AElements), ACompte)
                          : AFormateur.LireCardinals(static_cast<uint32_t*>(AElements), ACompte);
  if (lus != 4 * ACompte) throw EReadError(kErreurLecture);
  return true;
}

}  // namespace

TSerialiseurArticle::TSerialiseurArticle(const TInfoType& AType) {
  Compiler(AType, 0, "");
  for (const TEtape& etape : FEtapes) {
    const bool chaine = etape.Genre == TypeEtape::Chaine ||
                        etape.Genre == TypeEtape::ChaineCompacte ||
                        etape.Genre == TypeEtape::ChaineRare;
    if (chaine || etape.Genre == TypeEtape::Tableau) FLargeurFixe = -1;
    if (chaine || (etape.Genre == TypeEtape::Tableau && etape.Element->FAvecChaines))
      FAvecChaines = true;
  }
  if (FLargeurFixe == 0)
    for (const TChampStocke& champ : FDisposition) FLargeurFixe += champ.Largeur;
}

void TSerialiseurArticle::AjouterOctets(int32_t AOffset, int32_t ATaille,
                                        const std::string& AChemin) {
  FDisposition.push_back({AChemin, ATaille});
  // Fields that follow one another in memory are copied as one block.
  if (!FEtapes.empty()) {
    TEtape& derniere = FEtapes.back();
    if (derniere.Genre == TypeEtape::Octets && derniere.Offset + derniere.Taille == AOffset) {
      derniere.Taille += ATaille;
      derniere.TailleStockee += ATaille;
      return;
    }
  }
  FEtapes.push_back({TypeEtape::Octets, AOffset, ATaille, ATaille, 0});
}

void TSerialiseurArticle::Compiler(const TInfoType& AType, int32_t AOffset,
                                   const std::string& AChemin) {
  switch (AType.Genre) {
    case TypeGenre::tkInteger:
    case TypeGenre::tkChar:
    case TypeGenre::tkWChar:
    case TypeGenre::tkEnumeration:
      AjouterOctets(AOffset, LargeurOrdinal(AType), AChemin);
      if (&AType == &InfoType<bool>()) {
        FBooleens.push_back(AOffset);
        FDisposition.back().Booleen = true;
      }
      return;
    case TypeGenre::tkInt64:
      AjouterOctets(AOffset, 8, AChemin);
      return;
    case TypeGenre::tkFloat:
      if (AType.Flottant == TypeFlottant::ftExtended) {
        FDisposition.push_back({AChemin, 10});
        FEtapes.push_back({TypeEtape::Extended, AOffset, AType.Taille, 10, 0});
      } else {
        AjouterOctets(AOffset, AType.Flottant == TypeFlottant::ftSingle ? 4 : 8, AChemin);
      }
      return;
    case TypeGenre::tkSet: {
      const int32_t stockee = LargeurEnsemble(AType.Taille);
      if (stockee == AType.Taille) {
        AjouterOctets(AOffset, AType.Taille, AChemin);
      } else {
        FDisposition.push_back({AChemin, stockee});
        FEtapes.push_back({TypeEtape::Ensemble, AOffset, AType.Taille, stockee, 0});
      }
      return;
    }
    case TypeGenre::tkString:
    case TypeGenre::tkLString:
    case TypeGenre::tkWString:
    case TypeGenre::tkUString:
      FDisposition.push_back({AChemin, -1});
      FEtapes.push_back({!AType.Texte                          ? TypeEtape::Chaine
                         : AType.Taille == sizeof(TChaineRare) ? TypeEtape::ChaineRare
                                                               : TypeEtape::ChaineCompacte,
                         AOffset, 0, 0, 0});
      return;
    case TypeGenre::tkRecord:
      if (AType.NbChamps == 0) {
        AjouterOctets(AOffset, AType.Taille, AChemin);
        return;
      }
      for (int32_t i = 0; i < AType.NbChamps; ++i) {
        const TChampType& champ = AType.Champs[i];
        const std::string chemin =
            AChemin.empty() ? std::string(champ.Nom) : AChemin + "." + std::string(champ.Nom);
        if (!champ.Type) throw std::logic_error("Champ non stockable : " + chemin);
        Compiler(*champ.Type, AOffset + champ.Offset, chemin);
      }
      return;
    case TypeGenre::tkArray: {
      if (AType.NbElements == 0) return;
      const int32_t taille = AType.Taille / AType.NbElements;
      // An array of plain numbers lies as one block (a week set's seven bytes).
      const TypeGenre genre = AType.Element ? AType.Element->Genre : TypeGenre::tkUnknown;
      if (genre == TypeGenre::tkInteger || genre == TypeGenre::tkEnumeration ||
          genre == TypeGenre::tkChar || genre == TypeGenre::tkWChar) {
        if (LargeurOrdinal(*AType.Element) == taille) {
          AjouterOctets(AOffset, AType.Taille, AChemin);
          if (AType.Element == &InfoType<bool>()) {
            for (int32_t i = 0; i < AType.NbElements; ++i)
              FBooleens.push_back(AOffset + i * taille);
            FDisposition.back().Booleen = true;
          }
          return;
        }
      }
      for (int32_t i = 0; i < AType.NbElements; ++i) {
        const std::string chemin = AChemin + "[" + std::to_string(i) + "]";
        if (AType.Element)
          Compiler(*AType.Element, AOffset + i * taille, chemin);
        else
          AjouterOctets(AOffset + i * taille, taille, chemin);
      }
      return;
    }
    case TypeGenre::tkDynArray: {
      if (!AType.Element || !AType.Tableau)
        throw std::logic_error("Tableau non stockable : " + AChemin);
      FElements.push_back(std::make_unique<TSerialiseurArticle>(*AType.Element));
      FDisposition.push_back({AChemin, -1});
      FEtapes.push_back({TypeEtape::Tableau, AOffset, 0, 0, AType.Element->Taille, AType.Tableau,
                         FElements.back().get()});
      FEtapes.back().Suite = SuiteEntiers(*AType.Element, *FElements.back());
      return;
    }
    default:
      throw std::logic_error("Champ non stockable : " + AChemin);
  }
}

TSerialiseurArticle::TypeSuiteEntiers TSerialiseurArticle::SuiteEntiers(
    const TInfoType& AElementType, const TSerialiseurArticle& AElement) {
  const bool integer = &AElementType == &InfoType<int32_t>();
  const bool cardinal = &AElementType == &InfoType<uint32_t>();
  if (!integer && !cardinal) return TypeSuiteEntiers::Aucune;
  // One copy of the element's four bytes, nothing else to do after it.
  if (AElementType.Taille != 4 || AElement.FEtapes.size() != 1 || !AElement.FBooleens.empty())
    return TypeSuiteEntiers::Aucune;
  const TEtape& etape = AElement.FEtapes.front();
  if (etape.Genre != TypeEtape::Octets || etape.Offset != 0 || etape.Taille != 4 ||
      etape.TailleStockee != 4)
    return TypeSuiteEntiers::Aucune;
  return integer ? TypeSuiteEntiers::Integers : TypeSuiteEntiers::Cardinals;
}

TypeEncodage TSerialiseurArticle::EncodageDe(IFormatter& AFormateur) const {
  if (!FAvecChaines) return TypeEncodage::UTF8;
  // The formatter of an image's blocks, asked for every row of a load: known by its exact type,
  // its whole object is found from the vtable, sparing the cross-cast's walk of the hierarchy.
  if (typeid(AFormateur) == typeid(TFormateurBlocImage))
    return static_cast<const TFormateurBlocImage*>(dynamic_cast<const void*>(&AFormateur))
        ->EncodageTexte();
  const auto* encodage = dynamic_cast<const TEncodageTexteFormateur*>(&AFormateur);
  return encodage ? encodage->EncodageTexte() : TypeEncodage::UTF8;
}

void TSerialiseurArticle::Ecrire(IFormatter& AFormateur, const void* AEnregistrement) const {
  EcrireSelon(AFormateur, AEnregistrement, EncodageDe(AFormateur));
}

namespace {

// The formatter as a binary one, null when it is not: the image's blocks' by their exact type,
// as EncodageDe finds them.
TBinaryFormatter* BinaireDe(IFormatter& AFormateur) {
  if (typeid(AFormateur) == typeid(TFormateurBlocImage))
    return static_cast<TFormateurBlocImage*>(dynamic_cast<void*>(&AFormateur));
  return dynamic_cast<TBinaryFormatter*>(&AFormateur);
}

}  // namespace

void TSerialiseurArticle::Lire(IFormatter& AFormateur, void* AEnregistrement) const {
  LireSelon(AFormateur, BinaireDe(AFormateur), AEnregistrement, EncodageDe(AFormateur));
}

void TSerialiseurArticle::EcrireSelon(IFormatter& AFormateur, const void* AEnregistrement,
                                      TypeEncodage AEncodage) const {
  const auto* octets = static_cast<const uint8_t*>(AEnregistrement);
  for (const TEtape& etape : FEtapes) {
    const uint8_t* champ = octets + etape.Offset;
    switch (etape.Genre) {
      case TypeEtape::Octets:
        AFormateur.EcrireOctets(champ, etape.Taille);
        break;
      case TypeEtape::Extended: {
        Extended valeur;
        std::memcpy(&valeur, champ, sizeof valeur);
        AFormateur.EcrireExtended(valeur);
        break;
      }
      case TypeEtape::Ensemble: {
        uint8_t tampon[32] = {};
        std::memcpy(tampon, champ, static_cast<size_t>(etape.Taille));
        AFormateur.EcrireOctets(tampon, etape.TailleStockee);
        break;
      }
      case TypeEtape::Chaine:
      case TypeEtape::ChaineCompacte:
      case TypeEtape::ChaineRare: {
        const std::string_view chaine =
            etape.Genre == TypeEtape::Chaine
                ? std::string_view(*reinterpret_cast<const std::string*>(champ))
            : etape.Genre == TypeEtape::ChaineRare
                ? reinterpret_cast<const TChaineRare*>(champ)->Vue()
                : reinterpret_cast<const TChaineCompacte*>(champ)->Vue();
        const std::string encode =
            AEncodage == TypeEncodage::UTF8 ? std::string() : EncoderTexte(chaine, AEncodage);
        const std::string_view texte = AEncodage == TypeEncodage::UTF8 ? chaine : encode;
        const auto compte = static_cast<int32_t>(texte.size());
        AFormateur.EcrireOctets(&compte, 4);
        if (compte > 0) AFormateur.EcrireOctets(texte.data(), compte);
        break;
      }
      case TypeEtape::Tableau: {
        const size_t nombre = etape.Acces->Nombre(champ);
        const auto compte = static_cast<int32_t>(nombre);
        AFormateur.EcrireOctets(&compte, 4);
        void* tableau = const_cast<uint8_t*>(champ);
        for (size_t i = 0; i < nombre; ++i)
          etape.Element->EcrireSelon(AFormateur, etape.Acces->Element(tableau, i), AEncodage);
        break;
      }
    }
  }
}

void TSerialiseurArticle::LireSelon(IFormatter& AFormateur, TBinaryFormatter* ABinaire,
                                    void* AEnregistrement, TypeEncodage AEncodage) const {
  auto* octets = static_cast<uint8_t*>(AEnregistrement);
  TStream* flux = AFormateur.GetFlux();
  // A field's bytes straight from the memory the formatter reads, or null: through its
  // operations, as any formatter (each a virtual call, and a check of the bytes left that
  // would take the stream's position back from the formatter's cursor).
  const auto enPlace = [ABinaire](int32_t ANombre) -> const uint8_t* {
    return ABinaire && ANombre >= 0 ? ABinaire->LireEnPlace(static_cast<size_t>(ANombre)) : nullptr;
  };
  // A stored row's text of either size, read in place when the formatter lends its bytes.
  const auto lireTexteStocke = [&](auto& texte) {
    if (const uint8_t* lu = enPlace(4)) {
      const auto compte = detail::DecoderLE<int32_t>(lu);
      const uint8_t* lus = compte == 0 ? lu : enPlace(compte);
      if (!lus) [[unlikely]] {
        const std::string horsPlace = LireTexteHorsPlace(AFormateur, flux, compte);
        texte = AEncodage == TypeEncodage::UTF8 ? horsPlace : DecoderTexte(horsPlace, AEncodage);
        return;
      }
      const std::string_view octets(reinterpret_cast<const char*>(lus),
                                    static_cast<size_t>(compte));
      if (AEncodage == TypeEncodage::UTF8)
        texte.assign(octets.data(), octets.size());
      else
        texte = DecoderTexte(octets, AEncodage);
      return;
    }
    const int32_t compte = LireCompte(AFormateur);
    if (compte > (flux ? flux->Restant() : kTailleSansFlux)) throw EReadError(kErreurLecture);
    std::string lus(static_cast<size_t>(compte), '\0');
    LireExactement(AFormateur, lus.data(), compte);
    texte = AEncodage == TypeEncodage::UTF8 ? lus : DecoderTexte(lus, AEncodage);
  };
  for (const TEtape& etape : FEtapes) {
    uint8_t* champ = octets + etape.Offset;
    switch (etape.Genre) {
      case TypeEtape::Octets:
        if (const uint8_t* lus = enPlace(etape.Taille)) {
          std::memcpy(champ, lus, static_cast<size_t>(etape.Taille));
          break;
        }
        LireExactement(AFormateur, champ, etape.Taille);
        break;
      case TypeEtape::Extended: {
        Extended valeur = 0;
        if (AFormateur.LireExtended(valeur) != 10) throw EReadError(kErreurLecture);
        std::memcpy(champ, &valeur, sizeof valeur);
        break;
      }
      case TypeEtape::Ensemble: {
        uint8_t tampon[32] = {};
        LireExactement(AFormateur, tampon, etape.TailleStockee);
        std::memcpy(champ, tampon, static_cast<size_t>(etape.Taille));
        break;
      }
      case TypeEtape::Chaine: {
        if (const uint8_t* lu = enPlace(4)) {
          const auto compte = detail::DecoderLE<int32_t>(lu);
          const uint8_t* lus = compte == 0 ? lu : enPlace(compte);
          auto& texte = *reinterpret_cast<std::string*>(champ);
          if (!lus) [[unlikely]]
            texte = LireTexteHorsPlace(AFormateur, flux, compte);
          else
            texte.assign(reinterpret_cast<const char*>(lus), static_cast<size_t>(compte));
          if (AEncodage != TypeEncodage::UTF8) texte = DecoderTexte(texte, AEncodage);
          break;
        }
        const int32_t compte = LireCompte(AFormateur);
        // The count comes from the file: it must fit in what is left.
        if (compte > (flux ? flux->Restant() : kTailleSansFlux)) throw EReadError(kErreurLecture);
        auto& texte = *reinterpret_cast<std::string*>(champ);
        texte.resize(static_cast<size_t>(compte));
        LireExactement(AFormateur, texte.data(), compte);
        if (AEncodage != TypeEncodage::UTF8) texte = DecoderTexte(texte, AEncodage);
        break;
      }
      case TypeEtape::ChaineCompacte:
        lireTexteStocke(*reinterpret_cast<TChaineCompacte*>(champ));
        break;
      case TypeEtape::ChaineRare:
        lireTexteStocke(*reinterpret_cast<TChaineRare*>(champ));
        break;
      case TypeEtape::Tableau: {
        const int32_t compte = LireCompte(AFormateur);
        // Elements that would take, in memory, more than four times the whole
        // stream cannot all be in it.
        const int64_t memoire = static_cast<int64_t>(compte) * etape.TailleElement;
        if (memoire > 4 * (flux ? flux->Size() : kTailleSansFlux)) throw EReadError(kErreurLecture);
        etape.Acces->Redimensionner(champ, static_cast<size_t>(compte));
        if (compte > 0 && etape.Suite != TypeSuiteEntiers::Aucune &&
            LireSuiteEntiers(AFormateur, etape.Suite, etape.Acces->Element(champ, 0), compte))
          break;
        for (int32_t i = 0; i < compte; ++i)
          etape.Element->LireSelon(AFormateur, ABinaire,
                                   etape.Acces->Element(champ, static_cast<size_t>(i)), AEncodage);
        break;
      }
    }
  }
  // A file may hold any byte where a Boolean is stored: anything but 0 is true.
  for (int32_t offset : FBooleens)
    if (octets[offset] > 1) octets[offset] = 1;
}

}  // namespace calvane
