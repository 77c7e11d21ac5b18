#include "foundation/serialisation/Formateur.h"

#include <cstring>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/AccesMemoire.h"

namespace calvane {

namespace {

constexpr const char* KErreurLecture = "Erreur de lecture du flux";
constexpr const char* KErreurEcriture = "Erreur d'écriture dans le flux";
constexpr std::string_view KNil = "NIL";

// Reads a value into a temporary and stores it only when the read succeeded.
template <class T, class Lecture>
int32_t LireSiReussi(void* adresse, Lecture lecture) {
  T v{};
  const int32_t r = lecture(v);
  if (r >= 0) Ranger(adresse, v);
  return r;
}

}  // namespace

namespace detail {

bool EstInstancePossedee(IInterface* instance) {
  if (auto* objet = dynamic_cast<TObjetInterfacable*>(instance)) return !objet->EstCompte();
  return dynamic_cast<Exception*>(instance) != nullptr;
}

void AbandonnerInstance(TRef<IInterface>& instance) {
  IInterface* p = instance.get();
  if (!p) return;
  const bool possedee = EstInstancePossedee(p);
  instance.Reset();  // frees a counted object
  if (!possedee) return;
  if (auto* objet = dynamic_cast<TObjetInterfacable*>(p))
    delete objet;
  else if (auto* exception = dynamic_cast<Exception*>(p))
    delete exception;
}

void LeverSansIInterface(std::string_view nomClasse) {
  throw Exception("La classe " + std::string(nomClasse) + " n'implémente pas IInterface");
}

void LeverTranstypage() {
  throw EInvalidCast("Transtypage de classe incorrect");
}

}  // namespace detail

TRef<IInterface> LireObjetCompte(IFormatter& formateur, const TCustomFormatSerialisation& format) {
  TRef<IInterface> objet = formateur.LireObjet(format);
  if (!objet || !detail::EstInstancePossedee(objet.get())) return objet;
  if (auto* o = dynamic_cast<TObjetInterfacable*>(objet.get())) {
    o->Liberer();  // counted from now on
    return objet;
  }
  detail::AbandonnerInstance(objet);
  throw EReadError(KErreurLecture);
}

TCustomFormateur::TCustomFormateur()
    : FFluxPossede(std::make_unique<TMemoryStream>()), FFlux(FFluxPossede.get()) {}

TCustomFormateur::TCustomFormateur(TStream& flux) : FFlux(&flux) {}

TCustomFormateur::TCustomFormateur(std::unique_ptr<TStream> flux)
    : FFluxPossede(flux ? std::move(flux) : std::make_unique<TMemoryStream>()),
      FFlux(FFluxPossede.get()) {}

TCustomFormateur::~TCustomFormateur() = default;

int32_t TCustomFormateur::EchecLecture() {
  if (FLeverExceptions) throw EReadError(KErreurLecture);
  return -1;
}

int32_t TCustomFormateur::EchecEcriture() {
  if (FLeverExceptions) throw EWriteError(KErreurEcriture);
  return -1;
}

int32_t TCustomFormateur::EcrireOctets(const void* tampon, int32_t nombre) {
  const auto* octets = static_cast<const uint8_t*>(tampon);
  int32_t total = 0;
  for (int32_t i = 0; i < nombre; ++i) total = Combiner(total, EcrireByte(octets[i]));
  return total;
}

int32_t TCustomFormateur::LireOctets(void* tampon, int32_t nombre) {
  auto* octets = static_cast<uint8_t*>(tampon);
  int32_t total = 0;
  for (int32_t i = 0; i < nombre; ++i) total = Combiner(total, LireByte(octets[i]));
  return total;
}

void TCustomFormateur::LeverGenreNonGere(const TInfoType& type, bool ecriture) const {
  const std::string genre(NomGenre(type.Genre));
  const std::string classe(Classe().Nom);
  if (ecriture)
    throw Exception(classe + ".Write () ne sait pas écrire une donnée de type " + genre);
  throw Exception(classe + ".Read () ne sait pas lire une donnée de type " + genre);
}

int32_t TCustomFormateur::EcrireDonnee(const void* valeur, const TInfoType& type) {
  switch (type.Genre) {
    case TypeGenre::tkInteger:
      switch (type.Ordinal) {
        case TypeOrdinal::otSByte:
          return EcrireShortInt(Charger<int8_t>(valeur));
        case TypeOrdinal::otUByte:
          return EcrireByte(Charger<uint8_t>(valeur));
        case TypeOrdinal::otSWord:
          return EcrireSmallInt(Charger<int16_t>(valeur));
        case TypeOrdinal::otUWord:
          return EcrireWord(Charger<uint16_t>(valeur));
        case TypeOrdinal::otSLong:
          return EcrireInteger(Charger<int32_t>(valeur));
        case TypeOrdinal::otULong:
          return EcrireCardinal(Charger<uint32_t>(valeur));
      }
      break;
    case TypeGenre::tkFloat:
      switch (type.Flottant) {
        case TypeFlottant::ftSingle:
          return EcrireSingle(Charger<float>(valeur));
        case TypeFlottant::ftDouble:
          return EcrireDouble(Charger<double>(valeur));
        case TypeFlottant::ftExtended:
          return EcrireExtended(Charger<Extended>(valeur));
        case TypeFlottant::ftComp:
        case TypeFlottant::ftCurr:
          return 0;
      }
      break;
    case TypeGenre::tkInt64:
      return EcrireInt64(Charger<int64_t>(valeur));
    case TypeGenre::tkUString:
      return EcrireString(*static_cast<const std::string*>(valeur));
    case TypeGenre::tkClass:
      return EcrireClasse(*static_cast<const TClasse* const*>(valeur));
    default:
      break;
  }
  LeverGenreNonGere(type, true);
}

int32_t TCustomFormateur::LireDonnee(void* valeur, const TInfoType& type) {
  switch (type.Genre) {
    case TypeGenre::tkInteger:
      switch (type.Ordinal) {
        case TypeOrdinal::otSByte:
          return LireSiReussi<int8_t>(valeur, [&](int8_t& v) { return LireShortInt(v); });
        case TypeOrdinal::otUByte:
          return LireSiReussi<uint8_t>(valeur, [&](uint8_t& v) { return LireByte(v); });
        case TypeOrdinal::otSWord:
          return LireSiReussi<int16_t>(valeur, [&](int16_t& v) { return LireSmallInt(v); });
        case TypeOrdinal::otUWord:
          return LireSiReussi<uint16_t>(valeur, [&](uint16_t& v) { return LireWord(v); });
        case TypeOrdinal::otSLong:
          return LireSiReussi<int32_t>(valeur, [&](int32_t& v) { return LireInteger(v); });
        case TypeOrdinal::otULong:
          return LireSiReussi<uint32_t>(valeur, [&](uint32_t& v) { return LireCardinal(v); });
      }
      break;
    case TypeGenre::tkFloat:
      switch (type.Flottant) {
        case TypeFlottant::ftSingle:
          return LireSiReussi<float>(valeur, [&](float& v) { return LireSingle(v); });
        case TypeFlottant::ftDouble:
          return LireSiReussi<double>(valeur, [&](double& v) { return LireDouble(v); });
        case TypeFlottant::ftExtended:
          return LireSiReussi<Extended>(valeur, [&](Extended& v) { return LireExtended(v); });
        case TypeFlottant::ftComp:
        case TypeFlottant::ftCurr:
          return 0;
      }
      break;
    case TypeGenre::tkInt64:
      return LireSiReussi<int64_t>(valeur, [&](int64_t& v) { return LireInt64(v); });
    case TypeGenre::tkUString:
      return LireString(*static_cast<std::string*>(valeur));
    case TypeGenre::tkClass:
      return LireClasse(*static_cast<const TClasse**>(valeur));
    default:
      break;
  }
  LeverGenreNonGere(type, false);
}

int32_t TCustomFormateur::EcrireMetaInfo(IMetaInfo* metaInfo) {
  const std::string nom = metaInfo ? metaInfo->GetNom() : std::string(KNil);
  if (!FSansSectionsObjets) DebutEcritureSection("NomMetaInfo");
  const int32_t resultat = EcrireString(nom);
  if (!FSansSectionsObjets) FinEcritureSection();
  return resultat;
}

int32_t TCustomFormateur::LireMetaInfo(TRef<IMetaInfo>& metaInfo) {
  std::string nom;
  if (!FSansSectionsObjets) DebutLectureSection("NomMetaInfo");
  const int32_t resultat = LireString(nom);
  if (!FSansSectionsObjets) FinLectureSection();
  metaInfo.Reset();
  if (nom == KNil) return resultat;
  // A lookup by name: a name that nobody registered adds nothing.
  TVerrouMetaInfo verrou;
  metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!metaInfo)
    throw Exception("Les méta-informations de nom \"" + nom + "\" sont incomplètes ou manquantes.");
  return resultat;
}

int32_t TCustomFormateur::EcrireClasse(const TClasse* classe) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(classe);
  return EcrireMetaInfo(metaInfo.get());
}

int32_t TCustomFormateur::LireClasse(const TClasse*& classe) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> metaInfo;
  const int32_t resultat = LireMetaInfo(metaInfo);
  if (!metaInfo) {
    classe = nullptr;
    return resultat;
  }
  TRef<IMetaInfoClasse> metaClasse = Interroger<IMetaInfoClasse>(metaInfo);
  if (!metaClasse) throw Exception("Le type " + metaInfo->GetNom() + " n'est pas une classe");
  classe = metaClasse->GetClasse();
  return resultat;
}

void TCustomFormateur::EcrireObjet(IInterface* objet, const TCustomFormatSerialisation& format) {
  if (!FSansSectionsObjets) DebutEcritureSection("Objet");
  if (!objet) {
    EcrireMetaInfo(nullptr);
  } else {
    TRef<IAvecMetaInfoClasse> avecMetaInfo = Interroger<IAvecMetaInfoClasse>(objet);
    if (!avecMetaInfo) throw Exception("L'interface ne supporte pas IAvecMetaInfoClasse");
    {
      TVerrouMetaInfo verrou;
      TRef<IMetaInfoClasse> metaInfo = avecMetaInfo->GetMetaInfoClasse();
      EcrireMetaInfo(metaInfo.get());
    }
    format.SerialiserInterface(*objet, *this);
  }
  if (!FSansSectionsObjets) FinEcritureSection();
}

void TCustomFormateur::VerifierProfondeur(int32_t profondeur) const {
  if (profondeur > FProfondeurMaximale) throw EReadError(KErreurLecture);
}

TRef<IInterface> TCustomFormateur::LireObjet(const TCustomFormatSerialisation& format) {
  // Objects read their fields, which may be objects: bound the recursion.
  struct TNiveau {
    int32_t& Profondeur;
    explicit TNiveau(int32_t& profondeur) : Profondeur(++profondeur) {}
    ~TNiveau() { --Profondeur; }
  } niveau(FProfondeurObjets);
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
      nomme = true;
    }
  }
  if (nomme) {
    if (!objet) throw Exception("On ne sait desérialiser que des objets interfaçables");
    try {
      format.DeserialiserInterface(*objet, *this);
    } catch (...) {
      detail::AbandonnerInstance(objet);
      throw;
    }
  }
  if (!FSansSectionsObjets) FinLectureSection();
  return objet;
}

}  // namespace calvane
