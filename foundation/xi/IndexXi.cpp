#include "foundation/xi/IndexXi.h"

#include <algorithm>
#include <cstdint>

#include "foundation/collections/MergeSort.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/ArbreNumerosNoeuds.h"

namespace calvane {
namespace {

int32_t Unique(const void*, const void*) {
  return modeUnique;
}
int32_t NonUnique(const void*, const void*) {
  return modeNonUnique;
}

int32_t ComparerParChamps(const void* ADonnees, const void* AGauche, const void* ADroite,
                          int32_t ANbChamps) {
  return static_cast<const TComparateurChamps*>(ADonnees)->ComparerArticles(AGauche, ADroite,
                                                                            ANbChamps);
}

// The comparer's criteria from ADebut on, up to the first ANbChamps (0: all of them).
int32_t ComparerChampsDepuis(const TComparateurChamps& AComparateur, const void* AGauche,
                             const void* ADroite, int32_t ADebut, int32_t ANbChamps) {
  const int32_t n =
      ANbChamps > 0 && ANbChamps < AComparateur.FNbChamps ? ANbChamps : AComparateur.FNbChamps;
  for (int32_t i = ADebut; i < n; ++i)
    if (int32_t r = AComparateur.FComparateurs[static_cast<size_t>(i)].AppliquerComparateur(
            AGauche, ADroite))
      return r;
  return 0;
}

// Sorts AEntrees by AAvant (a total order), merging the ascending runs they come in: a table's
// rows mostly come in runs of an index's order (the grades of one assessment after another),
// which a sort would compare again. Many short runs are left to the sort.
template <class T, class F>
void TrierParSuites(std::vector<T>& AEntrees, F AAvant) {
  std::vector<size_t> bornes{0};
  for (size_t i = 1; i < AEntrees.size(); ++i)
    if (AAvant(AEntrees[i], AEntrees[i - 1])) bornes.push_back(i);
  if (bornes.size() == 1) return;
  if (bornes.size() > AEntrees.size() / 16) {
    std::sort(AEntrees.begin(), AEntrees.end(), AAvant);
    return;
  }
  bornes.push_back(AEntrees.size());
  std::vector<T> fusion(AEntrees.size());
  // Runs merged two by two, an odd one out copied as it is, until one is left.
  while (bornes.size() > 2) {
    std::vector<size_t> suivantes{0};
    const size_t suites = bornes.size() - 1;
    for (size_t r = 0; r < suites; r += 2) {
      const auto debut = AEntrees.begin();
      if (r + 1 == suites) {
        std::copy(debut + bornes[r], debut + bornes[r + 1], fusion.begin() + bornes[r]);
        suivantes.push_back(bornes[r + 1]);
        continue;
      }
      std::merge(debut + bornes[r], debut + bornes[r + 1], debut + bornes[r + 1],
                 debut + bornes[r + 2], fusion.begin() + bornes[r], AAvant);
      suivantes.push_back(bornes[r + 2]);
    }
    AEntrees.swap(fusion);
    bornes.swap(suivantes);
  }
}

}  // namespace

TDeclarationIndex TAuxDeclIndex::DeclIndexUnique() {
  return {&Unique, nullptr};
}
TDeclarationIndex TAuxDeclIndex::DeclIndexNonUnique() {
  return {&NonUnique, nullptr};
}

int32_t TFiltreChampBool::Filtrer(const void* ADonnees, const void* AEnregistrement) {
  const auto* filtre = static_cast<const TFiltreChampBool*>(ADonnees);
  uint8_t octet = static_cast<const uint8_t*>(AEnregistrement)[filtre->FOffset] & 0x7F;
  return filtre->FVals[octet != 0 ? 1 : 0];
}

// Creation index --------------------------------------------------------------

bool TIndexCreation_::Suivant(int32_t& ARang, uint32_t& ANumero) {
  bool libre;
  // Live numbers up to the current one: those not free, whether it still lives or not.
  int32_t libresJusquA = FXi.NumerosLibres().Trouver(ANumero + 1, libre);
  ARang = static_cast<int32_t>(ANumero) - libresJusquA + 1;
  ANumero = NumeroParRang(ARang);
  return ANumero != 0;
}

uint32_t TIndexCreation_::NumeroParRang(int32_t ARang) {
  if (ARang <= 0 || static_cast<uint32_t>(ARang) > FXi.NombreArticles()) return 0;
  const TArbreNumeros& libres = FXi.NumerosLibres();
  if (libres.Vide()) return static_cast<uint32_t>(ARang);
  auto k = static_cast<uint32_t>(ARang);
  if (k >= libres.Dernier()) return k + static_cast<uint32_t>(libres.Nombre());
  // j free numbers lie below the answer: the first j where at least k numbers
  // below the j-th free number are not free.
  int32_t j = libres.PremiereSans(
      [](const void* ACtx, int32_t APos, uint32_t ALibreJ, uint64_t) {
        return ALibreJ - 1 - static_cast<uint32_t>(APos) < *static_cast<const uint32_t*>(ACtx);
      },
      &k);
  return k + static_cast<uint32_t>(j);
}

int32_t TIndexCreation_::RangDeNumero(uint32_t ANumero) {
  if (!FXi.ArticleExiste(ANumero)) return 0;
  bool libre;
  return static_cast<int32_t>(ANumero) - FXi.NumerosLibres().Trouver(ANumero, libre);
}

// Comparison index ------------------------------------------------------------

TIndexComparaison_::TIndexComparaison_(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                                       std::unique_ptr<TComparateurChamps> AComparateur)
    : TIndexXi(AXi, &ComparerParChamps, AComparateur.get()),
      FDeclaration(std::move(ADeclaration)),
      FDescription(nullptr) {
  FDescription = (Etat().DescriptionPropre =
                      std::make_unique<const TDescriptionIndex>(std::move(AComparateur)))
                     .get();
  Reconstruire();
}

TIndexComparaison_::TIndexComparaison_(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                                       const TDescriptionIndex& ADescription)
    : TIndexXi(AXi, &ComparerParChamps, ADescription.Comparateur()),
      FDeclaration(std::move(ADeclaration)),
      FDescription(&ADescription) {
  // Over a table without rows (every index of a new base, some 1,600 of them), the index as
  // made is the one rebuilt: no row to walk, nothing to empty.
  if (FXi.NombreArticles() != 0) Reconstruire();
}

TIndexComparaison_::TIndexComparaison_(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                                       TFonctionComparaisonXi AComparaison, const void* ADonnees,
                                       std::vector<TInfoChamp*> AChampsCle)
    : TIndexXi(AXi, AComparaison, ADonnees),
      FDeclaration(std::move(ADeclaration)),
      FDescription(nullptr) {
  FDescription =
      (Etat().DescriptionPropre = std::make_unique<const TDescriptionIndex>(std::move(AChampsCle)))
          .get();
  Reconstruire();
}

TIndexComparaison_::~TIndexComparaison_() = default;

TIndexComparaison_* TIndexComparaison_::CreateSurChamps(
    TCustomXi& AXi, TDeclarationIndex ADeclaration,
    std::unique_ptr<TComparateurChamps> AComparateur) {
  return static_cast<TIndexComparaison_*>(AXi.AjouterHook(
      CreerPossede<TIndexComparaison_>(AXi, std::move(ADeclaration), std::move(AComparateur))));
}

TIndexComparaison_* TIndexComparaison_::CreateSurComparateur(TCustomXi& AXi,
                                                             TDeclarationIndex ADeclaration,
                                                             TFonctionComparaisonXi AComparaison,
                                                             const void* ADonnees,
                                                             std::vector<TInfoChamp*> AChampsCle) {
  return static_cast<TIndexComparaison_*>(AXi.AjouterHook(CreerPossede<TIndexComparaison_>(
      AXi, std::move(ADeclaration), AComparaison, ADonnees, std::move(AChampsCle))));
}

bool TIndexComparaison_::DeclarationSimple() const {
  return FDeclaration.Fonction == &Unique || FDeclaration.Fonction == &NonUnique;
}

bool TIndexComparaison_::EstUnique() const {
  return FDeclaration.Fonction == &Unique;
}

std::string TIndexComparaison_::ToString() const {
  if (const TComparateurChamps* comparateur = Comparateur()) return comparateur->ToString();
  const std::vector<TInfoChamp*>& champs = ChampsCle();
  std::string s = "[";
  for (size_t i = 0; i < champs.size(); ++i)
    s += (i ? ", " : "") + (champs[i] ? champs[i]->FNomChamp : std::string("(nil)"));
  return s + "]";
}

std::string TIndexComparaisonInterne_::ToString() const {
  return "IndexReferencement : " + TIndexComparaison_::ToString();
}

TIndexComparaison_::TCible TIndexComparaison_::Cible(const void* ACle, int32_t ANbChamps,
                                                     int32_t ADeclaration, uint32_t ANumero) const {
  return CibleDePrefixe(ACle, ANbChamps, ADeclaration, ANumero, Prefixe(ACle));
}

TIndexComparaison_::TCible TIndexComparaison_::CibleDePrefixe(const void* ACle, int32_t ANbChamps,
                                                              int32_t ADeclaration,
                                                              uint32_t ANumero,
                                                              uint64_t APrefixe) const {
  const TDescriptionIndex& description = *FDescription;
  int32_t tous = description.NbChampsComparateur();
  int32_t compares = ANbChamps > 0 && ANbChamps < tous ? ANbChamps : tous;
  auto m = static_cast<size_t>(compares);
  bool exacte = compares >= 0 && m <= description.NbChampsEntiers();
  const uint32_t bits = description.BitsMasque(exacte ? m : description.NbChampsPrefixe());
  const uint64_t masque = bits == 0 ? 0 : ~uint64_t{0} << (64 - bits);
  return {ACle, ADeclaration, ANumero, ANbChamps, this, masque, APrefixe & masque, exacte};
}

int32_t TIndexComparaison_::ComparerCible(const TCible& ACible, uint32_t ANumero, uint64_t ACle) {
  ACle &= ACible.Masque;
  if (ACible.Prefixe != ACle) return ACible.Prefixe < ACle ? -1 : 1;
  if (ACible.Exacte) return 0;
  const TIndexComparaison_& index = *ACible.Index;
  const void* enregistrement = index.EnregistrementDe(ANumero);
  if (index.FComparaison != &ComparerParChamps)
    return index.Comparer(ACible.Cle, enregistrement, ACible.NbChamps);
  // Equal prefixes hold the leading integer fields equal (they are packed whole): the compare
  // goes on from the first field they do not hold, such as a date after a pupil and a kind.
  const TDescriptionIndex& description = *index.FDescription;
  return ComparerChampsDepuis(*description.Comparateur(), ACible.Cle, enregistrement,
                              description.NbChampsEntiers(), ACible.NbChamps);
}

int32_t TIndexComparaison_::Position(const void* ACle, int32_t ADeclaration,
                                     uint32_t ANumero) const {
  return Position(ACle, ADeclaration, ANumero, Prefixe(ACle));
}

int32_t TIndexComparaison_::Position(const void* ACle, int32_t ADeclaration, uint32_t ANumero,
                                     uint64_t APrefixe, bool* AApresToutesLesCles) const {
  TCible cible = CibleDePrefixe(ACle, 0, ADeclaration, ANumero, APrefixe);
  // Whether the element, whose key compares to the target's as AComparaison says, sorts
  // before the target (key, declaration, number).
  const auto avantSelon = [&cible](uint32_t AElement, int32_t AComparaison) {
    if (AComparaison != 0) return AComparaison > 0;
    const int32_t declaration = cible.Index->DeclarationDe(AElement);
    if (declaration != cible.Declaration) return cible.Declaration > declaration;
    return cible.Numero > AElement;
  };
  const auto avant = [&](uint32_t AElement, uint64_t ACleElement) {
    return avantSelon(AElement, ComparerCible(cible, AElement, ACleElement));
  };
  if (AApresToutesLesCles) *AApresToutesLesCles = false;
  uint32_t e = 0;
  uint64_t cleE = 0;
  // The rows of a load, and new ones with growing identifiers, mostly come in the index's
  // order: past the last entry, the place is the end, found without a descent.
  const int32_t nombre = FListe.Nombre();
  if (nombre > 0) {
    FListe.DernierAvecCle(e, cleE);
    const int32_t comparaison = ComparerCible(cible, e, cleE);
    if (comparaison > 0 && AApresToutesLesCles) *AApresToutesLesCles = true;
    if (avantSelon(e, comparaison)) return nombre;
  }
  int32_t position = 0;
  FListe.ChercherPremierSansEnLigne(avant, e, cleE, &position);
  return position;
}

namespace {

// Whether an element sorts before a key that its prefix alone orders: read
// on the stored prefixes only, cheap enough to be counted over a few elements.
struct TAvantPrefixeExact {
  static constexpr bool kComptageLineaire = true;
  uint64_t Masque, Prefixe;
  bool operator()(uint32_t, uint64_t ACleElement) const { return (ACleElement & Masque) < Prefixe; }
};

// Whether an element sorts before such a key or has it.
struct TJusquaPrefixeExact {
  static constexpr bool kComptageLineaire = true;
  static constexpr bool kJusquaFin = true;
  uint64_t Masque, Prefixe;
  bool operator()(uint32_t, uint64_t ACleElement) const {
    return (ACleElement & Masque) <= Prefixe;
  }
};

}  // namespace

int32_t TIndexComparaison_::PositionCible(const TCible& ACible, bool& ATrouve,
                                          uint32_t& ANumero) const {
  uint32_t e = 0;
  uint64_t cleE = 0;
  int32_t position = 0;
  // A key whose prefix says it all (an identifier) is found on the prefixes alone.
  const bool present =
      ACible.Exacte ? FListe.ChercherPremierSansEnLigne(
                          TAvantPrefixeExact{ACible.Masque, ACible.Prefixe}, e, cleE, &position)
                    : FListe.ChercherPremierSansEnLigne(
                          [&ACible](uint32_t AElement, uint64_t ACleElement) {
                            return ComparerCible(ACible, AElement, ACleElement) > 0;
                          },
                          e, cleE, &position);
  ATrouve = present && ComparerCible(ACible, e, cleE) == 0;
  ANumero = ATrouve ? e : 0;
  return position;
}

int32_t TIndexComparaison_::PositionCle(const void* ACle, int32_t ANbChamps) const {
  bool trouve = false;
  uint32_t numero = 0;
  return PositionCible(Cible(ACle, ANbChamps, 0, 0), trouve, numero);
}

bool TIndexComparaison_::DoublonUnique(const void* ACle, int32_t APosition,
                                       uint32_t ANumero) const {
  // Equal keys have equal prefixes: a neighbour whose stored prefix differs from the new
  // record's (the state's PrefixeNouveau, taken by the caller) is no duplicate, and integer keys
  // held whole in the prefix are equal when their prefixes are. Most rows of a load are told apart
  // so, without a comparison of their fields (a collation for a text).
  const bool clesEntieres = FDescription->ClesEntieres();
  auto conflit = [&](int32_t AEmplacement) {
    if (AEmplacement < 0 || AEmplacement >= FListe.Nombre()) return false;
    uint32_t e = 0;
    uint64_t prefixe = 0;
    FListe.LireAvecCle(AEmplacement, e, prefixe);
    if (e == ANumero || prefixe != FEtat->PrefixeNouveau) return false;
    return DeclarationDe(e) == modeUnique &&
           (clesEntieres || Comparer(ACle, EnregistrementDe(e), 0) == 0);
  };
  if (conflit(APosition - 1) || conflit(APosition)) return true;
  // When the entry at the position is the article itself, look past it.
  return APosition < FListe.Nombre() && FListe.Lire(APosition) == ANumero && conflit(APosition + 1);
}

void TIndexComparaison_::Localiser(uint32_t ANumero, const void* AEnregistrement) {
  TEtatArticles& etat = Etat();
  int32_t declaration = FDeclaration.Declarer(AEnregistrement);
  etat.LieuAncien = TypeLieu::Nulle;
  if (declaration == modeNonIndexe) return;
  if (declaration == modeNonUnique && etat.EnAttente.Contient(ANumero)) {
    etat.LieuAncien = TypeLieu::EnAttente;
    return;
  }
  if (etat.PositionCache >= 0 && etat.PositionCache < FListe.Nombre() &&
      FListe.Lire(etat.PositionCache) == ANumero) {
    etat.PositionAncien = etat.PositionCache;
  } else {
    etat.PositionAncien = Position(AEnregistrement, declaration, ANumero);
  }
  if (etat.PositionAncien < FListe.Nombre() && FListe.Lire(etat.PositionAncien) == ANumero)
    etat.LieuAncien = TypeLieu::Triee;
}

int32_t TIndexComparaison_::Ordre(uint32_t ANumero1, uint32_t ANumero2) const {
  int32_t comparaison = Comparer(EnregistrementDe(ANumero1), EnregistrementDe(ANumero2), 0);
  if (comparaison != 0) return comparaison;
  int32_t declaration1 = DeclarationDe(ANumero1), declaration2 = DeclarationDe(ANumero2);
  if (declaration1 != declaration2) return declaration1 < declaration2 ? -1 : 1;
  return ANumero1 < ANumero2 ? -1 : (ANumero1 > ANumero2 ? 1 : 0);
}

void TIndexComparaison_::VerifierSiDemande() {
  if (OptionsLibrairies().xi.verifindexes) VerifierTri();
}

void TIndexComparaison_::Reconstruire() {
  std::vector<uint32_t> numeros;
  numeros.reserve(FXi.NombreArticles());
  for (uint32_t n : FXi)
    if (DeclarationDe(n) != modeNonIndexe) numeros.push_back(n);
  // Every index of a new base is built over an empty table: nothing to sort.
  if (numeros.empty()) {
    ViderEnAttente();
    FListe.Vider();
    OublierPosition();
    return;
  }
  TMergeSort<uint32_t>::Sort(
      numeros, [this](uint32_t AGauche, uint32_t ADroite) { return Ordre(AGauche, ADroite); });
  std::vector<uint64_t> prefixes(numeros.size());
  for (size_t i = 0; i < numeros.size(); ++i) prefixes[i] = Prefixe(EnregistrementDe(numeros[i]));
  ViderEnAttente();
  FListe.Assigner(numeros, prefixes);
  OublierPosition();
}

void TIndexComparaison_::CreerEtat() {
  FEtat = std::make_unique<TEtatArticles>();
  if (FSuiteNombre == 0) return;
  FEtat->EnAttente.AjouterSuite(FSuitePremier, FSuiteNombre);
  FSuiteNombre = 0;
}

void TIndexComparaison_::ViderEnAttente() {
  FSuiteNombre = 0;
  if (FEtat) FEtat->EnAttente.Vider();
}

void TIndexComparaison_::PlacerEnAttente() {
  FXi.LivrerCreationsEnBloc();
  if (!FEtat && FSuiteNombre == 0) return;
  Etat();
  if (FEtat->Chargement) {
    PlacerFin();
    PlacerChargees();
  }
  TBitsNumeros& enAttente = FEtat->EnAttente;
  int32_t k = enAttente.Nombre();
  if (k == 0) return;
  VerifierSiDemande();
  FEtat->PositionCache = -1;
  // Each entry's prefix (a sort key for a text) is computed once: it orders the
  // entries, finds their places and is stored beside them.
  struct TEntree {
    uint32_t Numero;
    uint64_t Prefixe;
  };
  if (k == 1) {
    const uint32_t n = enAttente.Premier();
    enAttente.Vider();
    int32_t d = DeclarationDe(n);
    if (d != modeNonIndexe) {
      const uint64_t prefixe = Prefixe(EnregistrementDe(n));
      FListe.Inserer(Position(EnregistrementDe(n), d, n, prefixe), n, prefixe);
    }
    VerifierSiDemande();
    return;
  }
  // Prefixes order as the keys do; records are compared only on equal prefixes, and not even
  // then when the prefix holds every key field whole: the keys are equal.
  const bool clesEntieres = FDescription->ClesEntieres();
  auto avant = [&](const TEntree& AGauche, const TEntree& ADroite) {
    if (AGauche.Prefixe != ADroite.Prefixe) return AGauche.Prefixe < ADroite.Prefixe;
    if (!clesEntieres) return Ordre(AGauche.Numero, ADroite.Numero) < 0;
    const int32_t declaration1 = DeclarationDe(AGauche.Numero);
    const int32_t declaration2 = DeclarationDe(ADroite.Numero);
    if (declaration1 != declaration2) return declaration1 < declaration2;
    return AGauche.Numero < ADroite.Numero;
  };
  std::vector<TEntree> nouvelles;
  if (FListe.Nombre() == 0) {
    // The first read of a loaded index: the rows most often come in its order, and are then
    // the list as they are, without the pairs to sort, whose memory's first touch would be
    // most of the read's time.
    std::vector<uint32_t> numeros = enAttente.Valeurs();
    std::vector<uint64_t> prefixes(numeros.size());
    size_t indexees = 0;
    bool ordonnees = true;
    for (const uint32_t n : numeros) {
      if (DeclarationDe(n) == modeNonIndexe) continue;
      const uint64_t prefixe = Prefixe(EnregistrementDe(n));
      if (ordonnees && indexees > 0)
        ordonnees = !avant({n, prefixe}, {numeros[indexees - 1], prefixes[indexees - 1]});
      numeros[indexees] = n;
      prefixes[indexees++] = prefixe;
    }
    enAttente.Vider();
    numeros.resize(indexees);
    prefixes.resize(indexees);
    if (!ordonnees) {
      nouvelles.resize(indexees);
      for (size_t i = 0; i < indexees; ++i) nouvelles[i] = {numeros[i], prefixes[i]};
      TrierParSuites(nouvelles, avant);
      for (size_t i = 0; i < indexees; ++i) {
        numeros[i] = nouvelles[i].Numero;
        prefixes[i] = nouvelles[i].Prefixe;
      }
    }
    FListe.Assigner(numeros, prefixes);
    VerifierSiDemande();
    return;
  }
  nouvelles.reserve(static_cast<size_t>(k));
  for (uint32_t n : enAttente.Valeurs())
    if (DeclarationDe(n) != modeNonIndexe) nouvelles.push_back({n, Prefixe(EnregistrementDe(n))});
  enAttente.Vider();
  // The rows of a load often come in the index's order already, or in runs of it.
  TrierParSuites(nouvelles, avant);
  if (static_cast<int64_t>(nouvelles.size()) * 4 >= FListe.Nombre()) {
    // Many at once (a load): one merge of the two ordered sequences.
    auto n = static_cast<size_t>(FListe.Nombre());
    std::vector<uint32_t> numeros(n);
    std::vector<uint64_t> prefixes(n);
    FListe.Copier(0, FListe.Nombre(), numeros.data(), prefixes.data());
    std::vector<TEntree> places(n), fusion(n + nouvelles.size());
    for (size_t i = 0; i < n; ++i) places[i] = {numeros[i], prefixes[i]};
    std::merge(places.begin(), places.end(), nouvelles.begin(), nouvelles.end(), fusion.begin(),
               avant);
    numeros.resize(fusion.size());
    prefixes.resize(fusion.size());
    for (size_t i = 0; i < fusion.size(); ++i) {
      numeros[i] = fusion[i].Numero;
      prefixes[i] = fusion[i].Prefixe;
    }
    FListe.Assigner(numeros, prefixes);
  } else {
    // In order, each entry goes after the one placed before it: while it sorts before the
    // entry that followed that one (or that one went last), its place is the next, found with
    // one comparison instead of a descent. A trial's rows of one course, each with another
    // resource, all fall in one gap of the course's index.
    int32_t position = -1;
    bool enFin = false;
    TEntree suivante{0, 0};
    for (const TEntree& a : nouvelles) {
      if (position >= 0 && (enFin || !avant(suivante, a))) {
        ++position;
      } else {
        position =
            Position(EnregistrementDe(a.Numero), DeclarationDe(a.Numero), a.Numero, a.Prefixe);
        enFin = position >= FListe.Nombre();
        if (!enFin) FListe.LireAvecCle(position, suivante.Numero, suivante.Prefixe);
      }
      FListe.Inserer(position, a.Numero, a.Prefixe);
    }
  }
  VerifierSiDemande();
}

bool TIndexComparaison_::Charge() {
  if (!FXi.CreationsEnBloc()) {
    TerminerChargement();
    return false;
  }
  if (FEtat && FEtat->Chargement) return true;
  // Integer keys held whole in the prefix find their place on the prefixes alone, and a read's
  // identifiers mostly come in their order: the list serves them as well.
  if (!EstUnique() || FListe.Nombre() != 0 || FDescription->NbChampsCleComplete() == 0 ||
      FDescription->ClesEntieres())
    return false;
  Etat().Chargement = std::make_unique<TChargementIndexUnique>(*FDescription);
  return true;
}

void TIndexComparaison_::PlacerChargees() {
  TChargementIndexUnique& chargement = *FEtat->Chargement;
  if (chargement.AucuneNouvelle()) return;
  std::vector<uint32_t> numeros;
  std::vector<uint64_t> prefixes;
  chargement.TrierNouvelles(numeros, prefixes);
  OublierPosition();
  if (FListe.Nombre() == 0) {
    FListe.Assigner(numeros, prefixes);
  } else if (static_cast<int64_t>(numeros.size()) * 4 >= FListe.Nombre()) {
    // Read before the read ended, and many taken since: one merge, as the waiting entries do.
    const auto n = static_cast<size_t>(FListe.Nombre());
    std::vector<uint32_t> places(n), fusionNumeros(n + numeros.size());
    std::vector<uint64_t> prefixesPlaces(n), fusionPrefixes(n + numeros.size());
    FListe.Copier(0, FListe.Nombre(), places.data(), prefixesPlaces.data());
    size_t i = 0, j = 0, k = 0;
    const auto avant = [&](size_t AJ, size_t AI) {
      if (prefixes[AJ] != prefixesPlaces[AI]) return prefixes[AJ] < prefixesPlaces[AI];
      return Ordre(numeros[AJ], places[AI]) < 0;
    };
    while (i < n || j < numeros.size()) {
      if (j < numeros.size() && (i == n || avant(j, i))) {
        fusionNumeros[k] = numeros[j];
        fusionPrefixes[k++] = prefixes[j++];
      } else {
        fusionNumeros[k] = places[i];
        fusionPrefixes[k++] = prefixesPlaces[i++];
      }
    }
    FListe.Assigner(fusionNumeros, fusionPrefixes);
  } else {
    for (size_t i = 0; i < numeros.size(); ++i)
      FListe.Inserer(Position(EnregistrementDe(numeros[i]), modeUnique, numeros[i], prefixes[i]),
                     numeros[i], prefixes[i]);
  }
  VerifierSiDemande();
}

bool TIndexComparaison_::DernierPrefixe(uint64_t& APrefixe) const {
  if (FEtat && FEtat->Chargement && FEtat->Chargement->DernierALaFin(APrefixe)) return true;
  if (FListe.Vide()) return false;
  uint32_t numero = 0;
  FListe.DernierAvecCle(numero, APrefixe);
  return true;
}

void TIndexComparaison_::PlacerFin() {
  if (!FEtat || !FEtat->Chargement || FEtat->Chargement->AucuneALaFin()) return;
  std::vector<uint32_t> numeros;
  std::vector<uint64_t> prefixes;
  FEtat->Chargement->ExtraireFin(numeros, prefixes);
  OublierPosition();
  // Full nodes, as the rows inserted one by one at the end would have left them.
  if (FListe.Nombre() == 0) {
    FListe.AssignerPleins(numeros, prefixes);
  } else if (static_cast<int64_t>(numeros.size()) * 4 >= FListe.Nombre()) {
    const auto n = static_cast<size_t>(FListe.Nombre());
    std::vector<uint32_t> tous(n + numeros.size());
    std::vector<uint64_t> cles(n + numeros.size());
    FListe.Copier(0, FListe.Nombre(), tous.data(), cles.data());
    std::copy(numeros.begin(), numeros.end(), tous.begin() + static_cast<std::ptrdiff_t>(n));
    std::copy(prefixes.begin(), prefixes.end(), cles.begin() + static_cast<std::ptrdiff_t>(n));
    FListe.AssignerPleins(tous, cles);
  } else {
    for (size_t i = 0; i < numeros.size(); ++i)
      FListe.Inserer(FListe.Nombre(), numeros[i], prefixes[i]);
  }
  VerifierSiDemande();
}

void TIndexComparaison_::TerminerChargement() {
  if (!FEtat || !FEtat->Chargement) return;
  PlacerFin();
  PlacerChargees();
  FEtat->Chargement.reset();
}

void TIndexComparaison_::FinBlocCreations() {
  TerminerChargement();
  // A read over, a state that keeps nothing but a position hint goes, to be made again at the
  // next change: a loaded base's unique indexes hold their entries in the tree alone, and a
  // school base has hundreds of them with rows.
  if (FEtat && !FEtat->DescriptionPropre && FEtat->EnAttente.Vide() &&
      FEtat->EnAttente.NiveauTransaction() == 0 && FListe.NiveauTransaction() == 0)
    FEtat.reset();
}

bool TIndexComparaison_::MemeCle(const void* AAncien, const void* ANouveau) const {
  // Held whole in their prefixes, integer keys compare there.
  if (FDescription->ClesEntieres()) return Prefixe(AAncien) == Prefixe(ANouveau);
  return Comparer(AAncien, ANouveau, 0) == 0;
}

void TIndexComparaison_::SetDeclaration(TDeclarationIndex ADeclaration) {
  // The rows this index waits for are told before it changes how it takes them.
  FXi.LivrerCreationsEnBloc();
  if (FEtat) FEtat->Chargement.reset();
  FDeclaration = std::move(ADeclaration);
  Reconstruire();
}

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AEnregistrement) {
  TEtatArticles& etat = Etat();
  etat.DeclNouveau = FDeclaration.Declarer(AEnregistrement);
  etat.NouveauCharge = false;
  etat.NouveauEnFin = false;
  if (etat.DeclNouveau != modeUnique) return true;
  if (EnFin()) {
    // Integer keys held whole in the prefix: a row above the last key goes at the end, and a
    // row with the last key is its duplicate. A read's identifiers are nearly all the one or
    // the other; any other row places the end first and finds its place in the list.
    etat.PrefixeNouveau = Prefixe(AEnregistrement);
    uint64_t dernier = 0;
    if (!DernierPrefixe(dernier) || etat.PrefixeNouveau > dernier) {
      etat.NouveauEnFin = true;
      return true;
    }
    if (etat.PrefixeNouveau == dernier) return false;
    PlacerFin();
  } else if (Charge()) {
    if (!etat.Chargement->CleConnue(AEnregistrement)) {
      etat.NouveauCharge = true;
      return true;
    }
    if (FDescription->NbChampsCleComplete() == FDescription->NbChampsComparateur()) return false;
    // Equal on the fields that the whole key holds: the records tell, in the list.
    PlacerChargees();
    etat.PrefixeNouveau = etat.Chargement->PrefixeCandidat();
  } else {
    // The stored record will be a copy of this one: its prefix serves the insertion too.
    etat.PrefixeNouveau = Prefixe(AEnregistrement);
  }
  // A key above the last one of the index is no one's: most rows of a load.
  bool apresToutes = false;
  etat.PositionNouveau =
      Position(AEnregistrement, modeUnique, ANumero, etat.PrefixeNouveau, &apresToutes);
  return apresToutes || !DoublonUnique(AEnregistrement, etat.PositionNouveau, ANumero);
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  TEtatArticles& etat = *FEtat;
  if (etat.NouveauEnFin) {
    // Above every key still: nothing of the table changed since the check.
    if (FXi.CreationsEnBloc()) {
      if (!etat.Chargement)
        etat.Chargement = std::make_unique<TChargementIndexUnique>(*FDescription);
      etat.Chargement->PrendreALaFin(ANumero, etat.PrefixeNouveau);
    } else {
      PlacerFin();
      FListe.Inserer(FListe.Nombre(), ANumero, etat.PrefixeNouveau);
      etat.PositionCache = -1;
      VerifierSiDemande();
    }
  } else if (etat.NouveauCharge && etat.Chargement) {
    etat.Chargement->Prendre(ANumero);
  } else if (etat.NouveauCharge) {
    // The taking ended between the check and the creation: the entry goes to the list.
    const void* enregistrement = EnregistrementDe(ANumero);
    etat.PrefixeNouveau = Prefixe(enregistrement);
    FListe.Inserer(Position(enregistrement, modeUnique, ANumero, etat.PrefixeNouveau), ANumero,
                   etat.PrefixeNouveau);
    etat.PositionCache = -1;
  } else if (etat.DeclNouveau == modeUnique) {
    FListe.Inserer(etat.PositionNouveau, ANumero, etat.PrefixeNouveau);
    etat.PositionCache = etat.PositionNouveau;
    VerifierSiDemande();
  } else if (etat.DeclNouveau == modeNonUnique) {
    etat.EnAttente.Ajouter(ANumero);
  }
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien,
                                           const void* ANouveau) {
  TerminerChargement();
  TEtatArticles& etat = Etat();
  int32_t declAncien = FDeclaration.Declarer(AAncien);
  etat.DeclNouveau = FDeclaration.Declarer(ANouveau);
  if (declAncien == etat.DeclNouveau &&
      (etat.DeclNouveau == modeNonIndexe || MemeCle(AAncien, ANouveau))) {
    etat.LieuAncien = TypeLieu::Nulle;
    etat.DeclNouveau = -1;  // nothing to do
    return true;
  }
  Localiser(ANumero, AAncien);
  if (etat.DeclNouveau != modeUnique) return true;
  etat.PrefixeNouveau = Prefixe(ANouveau);
  etat.PositionNouveau = Position(ANouveau, modeUnique, ANumero, etat.PrefixeNouveau);
  return !DoublonUnique(ANouveau, etat.PositionNouveau, ANumero);
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  TEtatArticles& etat = *FEtat;
  if (etat.DeclNouveau < 0) return;
  if (etat.LieuAncien == TypeLieu::EnAttente) {
    if (etat.DeclNouveau == modeNonUnique) return;
    etat.EnAttente.Retirer(ANumero);
  } else if (etat.LieuAncien == TypeLieu::Triee) {
    if (etat.DeclNouveau == modeUnique) {
      // The kept position was computed with the old entry still in place.
      // Not Move: the entry takes the prefix of its new record.
      int32_t vers = etat.PositionNouveau - (etat.PositionAncien < etat.PositionNouveau ? 1 : 0);
      FListe.Supprimer(etat.PositionAncien);
      FListe.Inserer(vers, ANumero, etat.PrefixeNouveau);
      etat.PositionCache = vers;
      VerifierSiDemande();
      return;
    }
    FListe.Supprimer(etat.PositionAncien);
  }
  etat.PositionCache = -1;
  if (etat.DeclNouveau == modeUnique) {
    FListe.Inserer(etat.PositionNouveau, ANumero, etat.PrefixeNouveau);
    etat.PositionCache = etat.PositionNouveau;
    VerifierSiDemande();
  } else if (etat.DeclNouveau == modeNonUnique) {
    etat.EnAttente.Ajouter(ANumero);
  }
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AEnregistrement) {
  TerminerChargement();
  Localiser(ANumero, AEnregistrement);
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero) {
  TEtatArticles& etat = *FEtat;
  if (etat.LieuAncien == TypeLieu::EnAttente)
    etat.EnAttente.Retirer(ANumero);
  else if (etat.LieuAncien == TypeLieu::Triee)
    FListe.Supprimer(etat.PositionAncien);
  etat.PositionCache = -1;
}

bool TIndexComparaison_::DiffereCreations() const {
  return FDeclaration.Fonction == &NonUnique;
}

void TIndexComparaison_::ApresCreations(const std::vector<uint32_t>& ANumeros) {
  Etat().EnAttente.AjouterPlusieurs(ANumeros);
}

void TIndexComparaison_::ApresCreationsConsecutives(const std::vector<uint32_t>& ANumeros) {
  if (ANumeros.empty()) return;
  const uint32_t premier = ANumeros.front();
  // Without a state, the run waits in the index, alone or after the one that waits there.
  if (!FEtat && (FSuiteNombre == 0 || uint64_t{FSuitePremier} + FSuiteNombre == premier) &&
      uint64_t{FSuiteNombre} + ANumeros.size() <= UINT32_MAX) {
    if (FSuiteNombre == 0) FSuitePremier = premier;
    FSuiteNombre += static_cast<uint32_t>(ANumeros.size());
    return;
  }
  Etat().EnAttente.AjouterSuite(premier, ANumeros.size());
}

void TIndexComparaison_::SurVidage() {
  if (FEtat) FEtat->Chargement.reset();
  FListe.Vider();
  ViderEnAttente();
  OublierPosition();
}

void TIndexComparaison_::AvantTransaction() {
  // Sorted in before the level's journal starts: a rollback would otherwise put every waiting
  // entry back to wait, and each later trial sort the whole table again.
  PlacerEnAttente();
}

// A level is opened by a change of the table: the state, made here when the table had no row
// yet, follows every level from its first one.
TEtatHookPtr TIndexComparaison_::DebutTransaction() {
  TerminerChargement();
  FListe.DebutTransaction();
  Etat().EnAttente.DebutTransaction();
  return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TEtatHookPtr) {
  if (FEtat) FEtat->EnAttente.AnnulerTransaction();
  FListe.AnnulerTransaction();
  OublierPosition();
}

void TIndexComparaison_::ValiderTransaction(TEtatHookPtr) {
  if (FEtat) FEtat->EnAttente.ValiderTransaction();
  FListe.ValiderTransaction();
}

uint32_t TIndexComparaison_::NumeroParRang(int32_t ARang) {
  PlacerEnAttente();
  if (ARang <= 0 || ARang > FListe.Nombre()) return 0;
  return FListe.Lire(ARang - 1);
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
  PlacerEnAttente();
  int32_t n = FListe.Nombre();
  if (const int32_t cache = PositionCache(); cache >= 0 && cache < n) {
    if (FListe.Lire(cache) == ANumero) return cache + 1;
    if (cache + 1 < n && FListe.Lire(cache + 1) == ANumero) return ++FEtat->PositionCache + 1;
  }
  if (!FXi.ArticleExiste(ANumero)) return 0;
  int32_t d = DeclarationDe(ANumero);
  if (d == modeNonIndexe) return 0;
  int32_t pos = Position(EnregistrementDe(ANumero), d, ANumero);
  if (pos >= n || FListe.Lire(pos) != ANumero) return 0;
  GarderPosition(pos);
  return pos + 1;
}

TypeListeCardinal TIndexComparaison_::ListeNumeros() {
  PlacerEnAttente();
  TypeListeCardinal numeros;
  numeros.SetItems(FListe.Valeurs());
  return numeros;
}

int32_t TIndexComparaison_::Nombre() {
  PlacerEnAttente();
  return FListe.Nombre();
}

bool TIndexComparaison_::Suivant(int32_t& ARang, uint32_t& ANumero) {
  PlacerEnAttente();
  int32_t ancien = ARang++;
  if (ancien >= 1 && ancien <= FListe.Nombre() && FListe.Lire(ancien - 1) == ANumero) {
    ANumero = NumeroParRang(ARang);
  } else if (int32_t r = ANumero ? RangDeNumero(ANumero) : 0; r > 0) {
    ARang = std::max(ARang, r + 1);
    ANumero = NumeroParRang(ARang);
  } else {
    // The current article left the index: the iteration ends.
    ANumero = 0;
  }
  return ANumero != 0;
}

int32_t TIndexComparaison_::RangPourCle(const void* ACle, int32_t ANbChamps, bool& ATrouve) {
  PlacerEnAttente();
  uint32_t numero = 0;
  const int32_t pos = PositionCible(Cible(ACle, ANbChamps, 0, 0), ATrouve, numero);
  if (ATrouve) GarderPosition(pos);
  return pos + 1;
}

uint32_t TIndexComparaison_::ChercherNumero(const void* ACle, int32_t ANbChamps) {
  PlacerEnAttente();
  return NumeroDeCible(Cible(ACle, ANbChamps, 0, 0));
}

uint32_t TIndexComparaison_::NumeroDeCible(const TCible& ACible) {
  bool trouve = false;
  uint32_t numero = 0;
  const int32_t pos = PositionCible(ACible, trouve, numero);
  if (trouve) GarderPosition(pos);
  return numero;
}

uint32_t TIndexComparaison_::ChercherNumeroSeul(const void* ACle, int32_t ANbChamps) {
  PlacerEnAttente();
  const TCible cible = Cible(ACle, ANbChamps, 0, 0);
  if (!cible.Exacte) return NumeroDeCible(cible);
  uint32_t e = 0;
  uint64_t cleE = 0;
  const bool present = FListe.ChercherPremierSansEnLigne(
      TAvantPrefixeExact{cible.Masque, cible.Prefixe}, e, cleE, nullptr);
  return present && (cleE & cible.Masque) == cible.Prefixe ? e : 0;
}

int32_t TIndexComparaison_::NombrePourCle(const void* ACle, int32_t ANbChamps) {
  PlacerEnAttente();
  const TCible cible = Cible(ACle, ANbChamps, 0, 0);
  bool trouve = false;
  uint32_t numero = 0;
  const int32_t debut = PositionCible(cible, trouve, numero);
  if (!trouve) return 0;
  // Kept for the walk or the copy of the entries that usually follows.
  GarderPosition(debut);
  uint32_t e = 0;
  uint64_t cleE = 0;
  int32_t fin = 0;
  FListe.ChercherPremierSansEnLigne(
      [&cible](uint32_t AElement, uint64_t ACleElement) {
        return ComparerCible(cible, AElement, ACleElement) >= 0;
      },
      e, cleE, &fin);
  return fin - debut;
}

std::vector<uint32_t> TIndexComparaison_::NumerosPourCle(const void* ACle, int32_t ANbChamps) {
  std::vector<uint32_t> numeros;
  NumerosPourCle(ACle, ANbChamps, numeros);
  return numeros;
}

void TIndexComparaison_::NumerosPourCle(const void* ACle, int32_t ANbChamps,
                                        std::vector<uint32_t>& ANumeros) {
  ANumeros.clear();
  PlacerEnAttente();
  const TCible cible = Cible(ACle, ANbChamps, 0, 0);
  if (cible.Exacte) {
    // A key whose prefix says it all (an identifier): its entries are found and read in one
    // descent, on the prefixes alone.
    const int32_t debut =
        FListe.CopierPlageEnLigne(TAvantPrefixeExact{cible.Masque, cible.Prefixe},
                                  TJusquaPrefixeExact{cible.Masque, cible.Prefixe}, ANumeros);
    if (!ANumeros.empty()) GarderPosition(debut);
    return;
  }
  // The same descent with the records compared where the prefixes are equal: one descent finds
  // the run and reads it, where a count and a copy searched the tree twice, and each element is
  // compared once.
  const int32_t debut = FListe.CopierPlageEnLigne(
      [&cible](uint32_t AElement, uint64_t ACleElement) {
        return ComparerCible(cible, AElement, ACleElement) > 0;
      },
      arbre_numeros::JusquaFin([&cible](uint32_t AElement, uint64_t ACleElement) {
        return ComparerCible(cible, AElement, ACleElement) >= 0;
      }),
      ANumeros);
  if (!ANumeros.empty()) GarderPosition(debut);
}

std::vector<const TArticleXi_*> TIndexComparaison_::ArticlesPourCle(const void* ACle,
                                                                    int32_t ANbChamps) {
  std::vector<const TArticleXi_*> articles;
  for (uint32_t n : NumerosPourCle(ACle, ANbChamps)) articles.push_back(FXi.GetArticle(n, 0));
  return articles;
}

std::vector<uint32_t> TIndexComparaison_::NumerosFiltres(const std::vector<uint32_t>& ANumeros,
                                                         bool ASansRepetition) {
  std::vector<uint32_t> gardes;
  for (uint32_t n : ANumeros)
    if (FXi.ArticleExiste(n) && DeclarationDe(n) != modeNonIndexe) gardes.push_back(n);
  TMergeSort<uint32_t>::Sort(
      gardes, [this](uint32_t AGauche, uint32_t ADroite) { return Ordre(AGauche, ADroite); });
  if (ASansRepetition) gardes.erase(std::unique(gardes.begin(), gardes.end()), gardes.end());
  return gardes;
}

std::vector<std::vector<uint32_t>> TIndexComparaison_::ChercherDoublons() {
  PlacerEnAttente();
  std::vector<std::vector<uint32_t>> groupes;
  std::vector<uint32_t> numeros = FListe.Valeurs();
  for (size_t i = 0; i + 1 < numeros.size();) {
    size_t j = i + 1;
    while (j < numeros.size() &&
           Comparer(EnregistrementDe(numeros[i]), EnregistrementDe(numeros[j]), 0) == 0)
      ++j;
    if (j - i > 1)
      groupes.emplace_back(numeros.begin() + static_cast<ptrdiff_t>(i),
                           numeros.begin() + static_cast<ptrdiff_t>(j));
    i = j;
  }
  return groupes;
}

void TIndexComparaison_::VerifierTri() {
  std::vector<uint32_t> numeros(static_cast<size_t>(FListe.Nombre()));
  std::vector<uint64_t> prefixes(numeros.size());
  FListe.Copier(0, FListe.Nombre(), numeros.data(), prefixes.data());
  for (size_t i = 0; i < numeros.size(); ++i)
    if (prefixes[i] != Prefixe(EnregistrementDe(numeros[i])))
      throw Exception("Erreur de tri (préfixe) !");
  for (size_t i = 0; i + 1 < numeros.size(); ++i) {
    uint32_t a = numeros[i], b = numeros[i + 1];
    int32_t r = Comparer(EnregistrementDe(a), EnregistrementDe(b), 0);
    if (r > 0) throw Exception("Erreur de tri !");
    if (r < 0) continue;
    int32_t da = DeclarationDe(a), db = DeclarationDe(b);
    if (da > db) throw Exception("Erreur de tri (mode indexation) !");
    if (da == modeUnique && db == modeUnique) throw Exception("Erreur de tri (doublon) !");
    if (da == db && a > b) throw Exception("Erreur de tri (numéros articles sur tri non unique)");
  }
}

// Iteration -------------------------------------------------------------------

bool TIterateurIndex::InitialiserSurCle(TIndexComparaison_& AIndex, const void* ACle,
                                        int32_t ANbChamps) {
  bool trouve;
  FIndex = &AIndex;
  FXi = &AIndex.Xi();
  FRang = AIndex.RangPourCle(ACle, ANbChamps, trouve);
  FNumero = AIndex.NumeroParRang(FRang);
  FEtat = TypeEtat::NonDemarre;
  return trouve;
}

void TIterateurIndex::InitialiserAuDebut(TIndexXi& AIndex) {
  FIndex = &AIndex;
  FXi = &AIndex.Xi();
  FRang = 1;
  FNumero = AIndex.NumeroParRang(1);
  FEtat = TypeEtat::NonDemarre;
}

bool TIterateurIndex::Suivant() {
  switch (FEtat) {
    case TypeEtat::NonDemarre:
      FEtat = FNumero != 0 && FXi->ArticleExiste(FNumero) ? TypeEtat::EnCours : TypeEtat::Fini;
      break;
    case TypeEtat::EnCours:
      if (!FIndex->Suivant(FRang, FNumero)) FEtat = TypeEtat::Fini;
      break;
    case TypeEtat::Fini:
      break;
  }
  return FEtat == TypeEtat::EnCours;
}

bool TIterateurIndex::SuivantAvecCopie(void* ATampon) {
  if (!Suivant()) return false;
  FXi->LireArticle(FNumero, ATampon);
  return true;
}

std::vector<uint32_t> TrierNumeros(const TCustomXi& AXi, const std::vector<uint32_t>& ANumeros,
                                   TFiltreArticle AFiltre, const void* ADonneesFiltre,
                                   TFonctionComparaisonXi AComparaison,
                                   const void* ADonneesComparaison) {
  std::vector<uint32_t> gardes;
  for (uint32_t n : ANumeros)
    if (AXi.ArticleExiste(n) && (!AFiltre || AFiltre(ADonneesFiltre, AXi.DonneesArticle(n))))
      gardes.push_back(n);
  TMergeSort<uint32_t>::Sort(gardes, [&](uint32_t AGauche, uint32_t ADroite) {
    int32_t r = AComparaison(ADonneesComparaison, AXi.DonneesArticle(AGauche),
                             AXi.DonneesArticle(ADroite), 0);
    return r != 0 ? r : (AGauche < ADroite ? -1 : (AGauche > ADroite ? 1 : 0));
  });
  return gardes;
}

}  // namespace calvane
