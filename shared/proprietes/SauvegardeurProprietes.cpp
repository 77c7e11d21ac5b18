#include "shared/proprietes/SauvegardeurProprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Format.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {

int32_t Numero(TypeTypeProp AType) {
  return static_cast<int32_t>(AType);
}

int ComparerNoms(std::string_view ANom1, std::string_view ANom2) {
  return ComparerSelonLocale(ANom1, ANom2, kComparaisonIgnorerCasse);
}

struct TChemin {
  std::string_view Nom;
  std::string_view Reste;
  bool AvecReste = false;
};

TChemin Decouper(std::string_view APathProp) {
  if (!APathProp.empty() && APathProp.front() == '.')
    throw EExceptionProprietePathInvalide(
        Formater("Séparateur \"%s\" mal placé dans \"%s\"", {".", APathProp}));
  const size_t point = APathProp.find('.');
  if (point == std::string_view::npos) return {APathProp, {}, false};
  TChemin chemin{APathProp.substr(0, point), APathProp.substr(point + 1), true};
  chemin.AvecReste = !chemin.Reste.empty();
  return chemin;
}

std::vector<uint8_t> LireFlux(TStream& AStream) {
  std::vector<uint8_t> octets(static_cast<size_t>(AStream.Restant()));
  if (!octets.empty()) AStream.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

TypeByteSet SetDepuis(const void* ASet, int32_t ATaille) {
  TypeByteSet set{};
  const size_t taille = static_cast<size_t>(std::clamp<int32_t>(ATaille, 0, 32));
  if (taille) std::memcpy(set.data(), ASet, taille);
  return set;
}

std::string NomElement(size_t AIndice) {
  return "_" + std::to_string(AIndice);
}

}  // namespace

// ---- TypeValeurProp ----

TypeValeurProp::TypeValeurProp(int32_t AValeur)
    : TypeProp(TypeTypeProp::tvInteger), VInteger(AValeur) {}
TypeValeurProp::TypeValeurProp(uint32_t AValeur)
    : TypeProp(TypeTypeProp::tvCardinal), VCardinal(AValeur) {}
TypeValeurProp::TypeValeurProp(int64_t AValeur)
    : TypeProp(TypeTypeProp::tvInt64), VInt64(AValeur) {}
TypeValeurProp::TypeValeurProp(Extended AValeur)
    : TypeProp(TypeTypeProp::tvExtended), VExtended(AValeur) {}
TypeValeurProp::TypeValeurProp(TDateTime AValeur)
    : TypeProp(TypeTypeProp::tvTDateTime), VTDateTime(AValeur) {}
TypeValeurProp::TypeValeurProp(std::string AValeur)
    : VString(std::move(AValeur)), TypeProp(TypeTypeProp::tvString) {}
TypeValeurProp::TypeValeurProp(bool AValeur)
    : TypeProp(TypeTypeProp::tvBoolean), VBoolean(AValeur) {}
TypeValeurProp::TypeValeurProp(std::unique_ptr<TProprietes> AValeur)
    : TypeProp(TypeTypeProp::tvProprietes), VProprietes(std::move(AValeur)) {
  if (!VProprietes) VProprietes = std::make_shared<TProprietes>();
}

TypeValeurProp TypeValeurProp::DepuisSet(const TypeByteSet& ASet) {
  TypeValeurProp valeur;
  valeur.TypeProp = TypeTypeProp::tvSet;
  valeur.VSet = ASet;
  return valeur;
}

TypeValeurProp TypeValeurProp::DepuisBlob(std::vector<uint8_t> AOctets) {
  TypeValeurProp valeur;
  valeur.TypeProp = TypeTypeProp::tvBlob;
  valeur.VTaille = static_cast<int32_t>(AOctets.size());
  valeur.VBuffer = std::make_shared<const std::vector<uint8_t>>(std::move(AOctets));
  return valeur;
}

void TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const {
  if (TypeProp != AAttendu)
    throw EExceptionProprieteTypeMismatch(
        Formater("Type mismatch : %d attendu %d trouvé", {Numero(AAttendu), Numero(TypeProp)}));
}

int32_t TypeValeurProp::EnInteger() const {
  VerifierType(TypeTypeProp::tvInteger);
  return VInteger;
}
uint32_t TypeValeurProp::EnCardinal() const {
  VerifierType(TypeTypeProp::tvCardinal);
  return VCardinal;
}
int64_t TypeValeurProp::EnInt64() const {
  VerifierType(TypeTypeProp::tvInt64);
  return VInt64;
}
Extended TypeValeurProp::EnExtended() const {
  VerifierType(TypeTypeProp::tvExtended);
  return VExtended;
}
TDateTime TypeValeurProp::EnTDateTime() const {
  VerifierType(TypeTypeProp::tvTDateTime);
  return VTDateTime;
}
const std::string& TypeValeurProp::EnString() const {
  VerifierType(TypeTypeProp::tvString);
  return VString;
}
bool TypeValeurProp::EnBoolean() const {
  VerifierType(TypeTypeProp::tvBoolean);
  return VBoolean;
}
TProprietes* TypeValeurProp::EnProprietes() const {
  VerifierType(TypeTypeProp::tvProprietes);
  return VProprietes.get();
}
const TypeByteSet& TypeValeurProp::EnSet() const {
  VerifierType(TypeTypeProp::tvSet);
  return VSet;
}
uint16_t TypeValeurProp::EnWord() const {
  return static_cast<uint16_t>(EnInteger());
}
uint8_t TypeValeurProp::EnByte() const {
  return static_cast<uint8_t>(EnInteger());
}

std::vector<int32_t> TypeValeurProp::EnIntegers() const {
  const TProprietes* props = EnProprietes();
  std::vector<int32_t> valeurs(static_cast<size_t>(props->NbProprietes()));
  for (size_t i = 0; i < valeurs.size(); ++i)
    valeurs[i] = props->GetAvecException(NomElement(i)).EnInteger();
  return valeurs;
}

std::vector<std::string> TypeValeurProp::EnStrings() const {
  const TProprietes* props = EnProprietes();
  std::vector<std::string> valeurs(static_cast<size_t>(props->NbProprietes()));
  for (size_t i = 0; i < valeurs.size(); ++i)
    valeurs[i] = props->GetAvecException(NomElement(i)).EnString();
  return valeurs;
}

void TypeValeurProp::Finaliser() {
  VProprietes.reset();
  VBuffer.reset();
  if (TypeProp == TypeTypeProp::tvBlob) VTaille = 0;
}

bool operator==(const TypeValeurProp& AGauche, const TypeValeurProp& ADroite) {
  if (AGauche.TypeProp != ADroite.TypeProp) return false;
  switch (AGauche.TypeProp) {
    case TypeTypeProp::tvInteger:
      return AGauche.VInteger == ADroite.VInteger;
    case TypeTypeProp::tvCardinal:
      return AGauche.VCardinal == ADroite.VCardinal;
    case TypeTypeProp::tvProprietes:
      return AGauche.VProprietes == ADroite.VProprietes;
    case TypeTypeProp::tvInt64:
      return AGauche.VInt64 == ADroite.VInt64;
    case TypeTypeProp::tvExtended: {
      const Extended ecart = std::fabs(AGauche.VExtended - ADroite.VExtended);
      const Extended plusPetit =
          std::min(std::fabs(AGauche.VExtended), std::fabs(ADroite.VExtended));
      return ecart <= std::max<Extended>(1e-16L, plusPetit * 1e-16L);
    }
    case TypeTypeProp::tvString:
      return ComparerSelonLocale(AGauche.VString, ADroite.VString, 0) == 0;
    case TypeTypeProp::tvBoolean:
      return AGauche.VBoolean == ADroite.VBoolean;
    case TypeTypeProp::tvSet:
      return AGauche.VSet == ADroite.VSet;
    case TypeTypeProp::tvBlob: {
      if (AGauche.VTaille != ADroite.VTaille) return false;
      if (AGauche.VTaille <= 0) return true;
      return AGauche.VBuffer && ADroite.VBuffer && *AGauche.VBuffer == *ADroite.VBuffer;
    }
    case TypeTypeProp::tvTDateTime:
      return AGauche.VTDateTime == ADroite.VTDateTime;
  }
  return false;
}

// ---- TProprietes ----

TProprietes::~TProprietes() {
  Vider();
}

void TProprietes::Vider() {
  FProps.clear();
}

std::pair<size_t, bool> TProprietes::Chercher(std::string_view ANom) const {
  size_t bas = 0, haut = FProps.size();
  while (bas < haut) {
    const size_t milieu = (bas + haut) / 2;
    const int c = ComparerNoms(FProps[milieu].Nom, ANom);
    if (c == 0) return {milieu, true};
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return {bas, false};
}

const TypeValeurProp* TProprietes::Trouver(std::string_view APathProp) const {
  const TChemin chemin = Decouper(APathProp);
  const auto [position, trouve] = Chercher(chemin.Nom);
  if (!trouve) return nullptr;
  const TypeValeurProp& valeur = FProps[position].Valeur;
  if (!chemin.AvecReste) return &valeur;
  if (valeur.TypeProp != TypeTypeProp::tvProprietes)
    throw EExceptionProprietePathInvalide(
        Formater("Path invalide : sous-propriété de type %d et non %d (tvProprietes)",
                 {Numero(valeur.TypeProp), Numero(TypeTypeProp::tvProprietes)}));
  return valeur.VProprietes->Trouver(chemin.Reste);
}

const TypeValeurProp* TProprietes::TrouverSansErreur(std::string_view APathProp) const {
  try {
    return Trouver(APathProp);
  } catch (const EExceptionProprietePathInvalide&) {
    return nullptr;
  }
}

void TProprietes::SetValeur(std::string_view APathProp, TypeValeurProp AValeur, bool AModifiable) {
  const TChemin chemin = Decouper(APathProp);
  if (chemin.AvecReste) {
    auto [position, trouve] = Chercher(chemin.Nom);
    if (!trouve) {
      Affecter(chemin.Nom, TypeValeurProp(std::make_unique<TProprietes>()));
      position = Chercher(chemin.Nom).first;
    }
    const TypeValeurProp& valeur = FProps[position].Valeur;
    if (valeur.TypeProp != TypeTypeProp::tvProprietes)
      throw EExceptionProprietePathInvalide(
          Formater("Path invalide : sous-propriete de type %d et non %d (tvProprietes)",
                   {Numero(valeur.TypeProp), Numero(TypeTypeProp::tvProprietes)}));
    valeur.VProprietes->SetValeur(chemin.Reste, std::move(AValeur), AModifiable);
    return;
  }
  // A nested set read out of a set is still that entry's: store a copy of it.
  if (AValeur.TypeProp == TypeTypeProp::tvProprietes && AValeur.SeraFinalise)
    AValeur.VProprietes = AValeur.VProprietes
                              ? std::shared_ptr<TProprietes>(AValeur.VProprietes->CreerCopie())
                              : std::make_shared<TProprietes>();
  if (AValeur.TypeProp == TypeTypeProp::tvProprietes && !AValeur.VProprietes)
    AValeur.VProprietes = std::make_shared<TProprietes>();
  AValeur.SeraFinalise = true;
  const auto [position, trouve] = Chercher(chemin.Nom);
  if (trouve) {
    if (!AModifiable) throw EListError("String list does not allow duplicates");
    FProps[position].Valeur = std::move(AValeur);
    return;
  }
  FProps.insert(FProps.begin() + static_cast<ptrdiff_t>(position),
                TEntree{std::string(chemin.Nom), std::move(AValeur)});
}

void TProprietes::Ajouter(std::string_view APathProp, TypeValeurProp AVal) {
  SetValeur(APathProp, std::move(AVal), false);
}
void TProprietes::Affecter(std::string_view APathProp, TypeValeurProp AVal) {
  SetValeur(APathProp, std::move(AVal), true);
}

namespace {
std::unique_ptr<TProprietes> Tableau(const std::vector<int32_t>& AValeurs) {
  auto props = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i) props->Ajouter(NomElement(i), AValeurs[i]);
  return props;
}
std::unique_ptr<TProprietes> Tableau(const std::vector<std::string>& AValeurs) {
  auto props = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i) props->Ajouter(NomElement(i), AValeurs[i]);
  return props;
}
}  // namespace

void TProprietes::AjouterIntegers(std::string_view APathProp,
                                  const std::vector<int32_t>& AValeurs) {
  Ajouter(APathProp, Tableau(AValeurs));
}
void TProprietes::AffecterIntegers(std::string_view APathProp,
                                   const std::vector<int32_t>& AValeurs) {
  Affecter(APathProp, Tableau(AValeurs));
}
void TProprietes::AjouterStrings(std::string_view APathProp,
                                 const std::vector<std::string>& AValeurs) {
  Ajouter(APathProp, Tableau(AValeurs));
}
void TProprietes::AffecterStrings(std::string_view APathProp,
                                  const std::vector<std::string>& AValeurs) {
  Affecter(APathProp, Tableau(AValeurs));
}
void TProprietes::AjouterSet(std::string_view APathProp, const void* ASet, int32_t ATaille) {
  Ajouter(APathProp, TypeValeurProp::DepuisSet(SetDepuis(ASet, ATaille)));
}
void TProprietes::AffecterSet(std::string_view APathProp, const void* ASet, int32_t ATaille) {
  Affecter(APathProp, TypeValeurProp::DepuisSet(SetDepuis(ASet, ATaille)));
}
void TProprietes::AjouterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  Ajouter(APathProp, TypeValeurProp::DepuisBlob(
                         std::vector<uint8_t>(octets, octets + std::max<int32_t>(0, ATaille))));
}
void TProprietes::AffecterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  Affecter(APathProp, TypeValeurProp::DepuisBlob(
                          std::vector<uint8_t>(octets, octets + std::max<int32_t>(0, ATaille))));
}
void TProprietes::AjouterBlob(std::string_view APathProp, TStream& AStream) {
  Ajouter(APathProp, TypeValeurProp::DepuisBlob(LireFlux(AStream)));
}
void TProprietes::AffecterBlob(std::string_view APathProp, TStream& AStream) {
  Affecter(APathProp, TypeValeurProp::DepuisBlob(LireFlux(AStream)));
}

int32_t TProprietes::Get(std::string_view APathProp, int32_t ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnInteger() : ADefault;
}
uint32_t TProprietes::Get(std::string_view APathProp, uint32_t ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnCardinal() : ADefault;
}
int64_t TProprietes::Get(std::string_view APathProp, int64_t ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnInt64() : ADefault;
}
Extended TProprietes::Get(std::string_view APathProp, Extended ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnExtended() : ADefault;
}
TDateTime TProprietes::Get(std::string_view APathProp, TDateTime ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnTDateTime() : ADefault;
}
std::string TProprietes::Get(std::string_view APathProp, const std::string& ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnString() : ADefault;
}
bool TProprietes::Get(std::string_view APathProp, bool ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnBoolean() : ADefault;
}
TProprietes* TProprietes::Get(std::string_view APathProp, TProprietes* ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnProprietes() : ADefault;
}
std::vector<int32_t> TProprietes::GetIntegers(std::string_view APathProp,
                                              const std::vector<int32_t>& ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnIntegers() : ADefault;
}
std::vector<std::string> TProprietes::GetStrings(std::string_view APathProp,
                                                 const std::vector<std::string>& ADefault) const {
  const TypeValeurProp* v = Trouver(APathProp);
  return v ? v->EnStrings() : ADefault;
}

bool TProprietes::GetSet(std::string_view APathProp, void* ASet, int32_t ATaille) const {
  const TypeValeurProp* v = Trouver(APathProp);
  if (!v) return false;
  const TypeByteSet& set = v->EnSet();
  const size_t taille = static_cast<size_t>(std::clamp<int32_t>(ATaille, 0, 32));
  if (taille) std::memcpy(ASet, set.data(), taille);
  return true;
}

std::vector<uint8_t> TProprietes::GetBlob(std::string_view APathProp) const {
  const TypeValeurProp* v = Trouver(APathProp);
  if (!v) return {};
  v->VerifierType(TypeTypeProp::tvBlob);
  if (v->VTaille <= 0 || !v->VBuffer) return {};
  return *v->VBuffer;
}

void TProprietes::BlobToStream(std::string_view APathProp, TStream& ACible) const {
  const TypeValeurProp* v = Trouver(APathProp);
  if (!v) return;
  v->VerifierType(TypeTypeProp::tvBlob);
  if (v->VTaille > 0 && v->VBuffer)
    ACible.WriteBuffer(v->VBuffer->data(), static_cast<int64_t>(v->VBuffer->size()));
  ACible.SetPosition(0);
}

TypeValeurProp TProprietes::GetAvecException(std::string_view APathProp) const {
  const TypeValeurProp* v = Trouver(APathProp);
  if (!v) throw EExceptionProprieteInexistante(Formater("Propriété non trouvée : %s", {APathProp}));
  return *v;
}

bool TProprietes::ProprieteExiste(std::string_view APathProp) const {
  return TrouverSansErreur(APathProp) != nullptr;
}

bool TProprietes::Supprimer(std::string_view APathProp, bool ASupprimerPropsVide) {
  const TChemin chemin = Decouper(APathProp);
  const auto [position, trouve] = Chercher(chemin.Nom);
  if (!trouve) return false;
  if (!chemin.AvecReste) {
    FProps.erase(FProps.begin() + static_cast<ptrdiff_t>(position));
    return true;
  }
  const TypeValeurProp& valeur = FProps[position].Valeur;
  if (valeur.TypeProp != TypeTypeProp::tvProprietes) return false;
  TProprietes& sous = *valeur.VProprietes;
  if (!sous.Supprimer(chemin.Reste, ASupprimerPropsVide)) return false;
  if (ASupprimerPropsVide && sous.NbProprietes() == 0)
    FProps.erase(FProps.begin() + static_cast<ptrdiff_t>(position));
  return true;
}

std::shared_ptr<TProprietes> TProprietes::DetacherSousPropriete(std::string_view APathProp) {
  const TChemin chemin = Decouper(APathProp);
  const auto [position, trouve] = Chercher(chemin.Nom);
  if (!trouve) return nullptr;
  TypeValeurProp& valeur = FProps[position].Valeur;
  if (valeur.TypeProp != TypeTypeProp::tvProprietes) {
    if (chemin.AvecReste)
      throw EExceptionProprietePathInvalide(
          Formater("Path invalide : sous-propriété de type %d et non %d (tvProprietes)",
                   {Numero(valeur.TypeProp), Numero(TypeTypeProp::tvProprietes)}));
    valeur.VerifierType(TypeTypeProp::tvProprietes);
  }
  if (chemin.AvecReste) return valeur.VProprietes->DetacherSousPropriete(chemin.Reste);
  std::shared_ptr<TProprietes> sous = std::move(valeur.VProprietes);
  FProps.erase(FProps.begin() + static_cast<ptrdiff_t>(position));
  return sous;
}

void TProprietes::Update(TProprietes& ASource, bool APurgerSource) {
  std::vector<std::string> chemins;
  for (auto e = GetEnumerator(); e.MoveNext();) chemins.push_back(e.Current().PathProp);
  for (const std::string& chemin : chemins) {
    const TypeValeurProp* source = ASource.TrouverSansErreur(chemin);
    if (!source) continue;
    Affecter(chemin, *source);
    if (APurgerSource) ASource.Supprimer(chemin, true);
  }
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  auto copie = std::make_unique<TProprietes>();
  copie->FProps.reserve(FProps.size());
  for (const TEntree& entree : FProps) {
    TEntree nouvelle{entree.Nom, entree.Valeur};
    if (nouvelle.Valeur.TypeProp == TypeTypeProp::tvProprietes)
      nouvelle.Valeur.VProprietes = entree.Valeur.VProprietes->CreerCopie();
    if (nouvelle.Valeur.TypeProp == TypeTypeProp::tvBlob && entree.Valeur.VBuffer)
      nouvelle.Valeur.VBuffer =
          std::make_shared<const std::vector<uint8_t>>(*entree.Valeur.VBuffer);
    copie->FProps.push_back(std::move(nouvelle));
  }
  return copie;
}

void TProprietes::GetPropNumero(int32_t ANumero, std::string& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0 || ANumero >= NbProprietes())
    throw EExceptionProprieteInexistante(Formater("Index propriété hors limites (%d)", {ANumero}));
  ANom = FProps[static_cast<size_t>(ANumero)].Nom;
  AValeur = FProps[static_cast<size_t>(ANumero)].Valeur;
}

// ---- Binding ----

namespace {
template <class T, class Lire>
void LierValeur(TProprietes& AProps, std::string_view APathProp, T& AVal, TypeSensLiaison AMode,
                Lire ALire) {
  if (AMode == TypeSensLiaison::sEcrire) {
    AProps.Ajouter(APathProp, TypeValeurProp(AVal));
  } else if (AProps.ProprieteExiste(APathProp)) {
    AVal = ALire(AProps.GetAvecException(APathProp));
  }
}
}  // namespace

void TProprietes::Lier(std::string_view APathProp, int32_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, [](const TypeValeurProp& v) { return v.EnInteger(); });
}
void TProprietes::Lier(std::string_view APathProp, uint32_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, [](const TypeValeurProp& v) { return v.EnCardinal(); });
}
void TProprietes::Lier(std::string_view APathProp, int64_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, [](const TypeValeurProp& v) { return v.EnInt64(); });
}
void TProprietes::Lier(std::string_view APathProp, Extended& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, [](const TypeValeurProp& v) { return v.EnExtended(); });
}
void TProprietes::Lier(std::string_view APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode,
             [](const TypeValeurProp& v) { return v.EnTDateTime(); });
}
void TProprietes::Lier(std::string_view APathProp, std::string& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, [](const TypeValeurProp& v) { return v.EnString(); });
}
void TProprietes::Lier(std::string_view APathProp, bool& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, [](const TypeValeurProp& v) { return v.EnBoolean(); });
}
void TProprietes::Lier(std::string_view APathProp, std::vector<int32_t>& AVal,
                       TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire)
    AjouterIntegers(APathProp, AVal);
  else if (ProprieteExiste(APathProp))
    AVal = GetAvecException(APathProp).EnIntegers();
}
void TProprietes::Lier(std::string_view APathProp, std::vector<std::string>& AVal,
                       TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire)
    AjouterStrings(APathProp, AVal);
  else if (ProprieteExiste(APathProp))
    AVal = GetAvecException(APathProp).EnStrings();
}
void TProprietes::Lier(std::string_view APathProp, TProprietes& AVal, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire) {
    Ajouter(APathProp, AVal.CreerCopie());
  } else if (ProprieteExiste(APathProp)) {
    const TProprietes* stocke = GetAvecException(APathProp).EnProprietes();
    if (stocke == &AVal) return;
    AVal.FProps = std::move(stocke->CreerCopie()->FProps);
  }
}

void TProprietes::LierEnum(std::string_view APathProp, uint8_t& AVal, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire)
    Ajouter(APathProp, static_cast<int32_t>(AVal));
  else if (ProprieteExiste(APathProp))
    AVal = GetAvecException(APathProp).EnByte();
}
void TProprietes::LierSet(std::string_view APathProp, void* ASet, TypeSensLiaison AMode,
                          int32_t ATaille) {
  if (AMode == TypeSensLiaison::sEcrire)
    AjouterSet(APathProp, ASet, ATaille);
  else
    GetSet(APathProp, ASet, ATaille);
}
void TProprietes::LierBlob(std::string_view APathProp, TStream& AStream, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire)
    AffecterBlob(APathProp, AStream);
  else
    BlobToStream(APathProp, AStream);
}

// ---- Enumeration ----

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes& AProps) {
  FPile.push_back({&AProps, -1, {}});
}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  while (!FPile.empty()) {
    TNiveau& niveau = FPile.back();
    ++niveau.Indice;
    if (niveau.Indice >= niveau.Props->NbProprietes()) {
      FPile.pop_back();
      continue;
    }
    const TEntree& entree = niveau.Props->FProps[static_cast<size_t>(niveau.Indice)];
    std::string chemin = niveau.Prefixe.empty() ? entree.Nom : niveau.Prefixe + "." + entree.Nom;
    if (entree.Valeur.TypeProp == TypeTypeProp::tvProprietes) {
      const TProprietes* sous = entree.Valeur.VProprietes.get();
      FPile.push_back({sous, -1, std::move(chemin)});
      continue;
    }
    FCourant.PathProp = std::move(chemin);
    FCourant.ValeurProp = entree.Valeur;
    return true;
  }
  return false;
}

// ---- TSauvegardeur ----

int32_t TSauvegardeur::MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues) {
  TProprietes temporaire;
  TProprietes& source = APropsInconnues ? *APropsInconnues : temporaire;
  const int32_t resultat = Lire(source);
  APropsRef.Update(source, APropsInconnues != nullptr);
  return resultat;
}

}  // namespace calvane
