#include "foundation/xi/XiClientServeur.h"

#include <algorithm>
#include <cstring>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/xi/ChainesXi.h"
#include "foundation/xi/IndexXi.h"

namespace calvane {
namespace {

uint32_t LireCardinal(const void* enregistrement, int32_t offset) {
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(enregistrement) + offset, sizeof v);
  return v;
}

void EcrireCardinal(void* enregistrement, int32_t offset, uint32_t v) {
  std::memcpy(static_cast<char*>(enregistrement) + offset, &v, sizeof v);
}

std::string NomClasse(const TCustomXi* table) {
  return table ? std::string(table->Classe().Nom) : std::string("NIL");
}

// A scratch record of a table, given back on every path.
class TTamponTemporaire {
 public:
  explicit TTamponTemporaire(TCustomXi& xi) : FXi(xi), FTampon(xi.BufferTemporaire()) {}
  ~TTamponTemporaire() { FXi.LibererBufferTemporaire(FTampon); }
  TTamponTemporaire(const TTamponTemporaire&) = delete;
  TTamponTemporaire& operator=(const TTamponTemporaire&) = delete;
  void* get() const { return FTampon; }

 private:
  TCustomXi& FXi;
  void* FTampon;
};

}  // namespace

// By-kind association --------------------------------------------------------

void TAssocParGenreValeurEtTable::Associer(const TInfoType* type, int64_t ordinal,
                                           TXiClientServeur_* table) {
  auto& tables = FTables[type];
  if (tables.empty()) tables.resize(static_cast<size_t>(type->Max + 1));
  if (ordinal < 0 || ordinal > type->Max) throw Exception("Valeur de genre hors limites");
  tables[static_cast<size_t>(ordinal)] = table;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::Table(const TInfoType* type,
                                                      int64_t ordinal) const {
  auto it = FTables.find(type);
  if (it == FTables.end() || ordinal < 0 || ordinal >= static_cast<int64_t>(it->second.size()))
    return nullptr;
  return it->second[static_cast<size_t>(ordinal)];
}

std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(const TInfoType* type) const {
  auto it = FTables.find(type);
  return it == FTables.end() ? std::vector<TXiClientServeur_*>{} : it->second;
}

// References -----------------------------------------------------------------

std::string TReferencement::ToString() const {
  std::string s = NomClasse(FOwner) + " : ";
  std::string options = Options();
  if (!options.empty()) s += "(" + options + ") ";
  return s + (FChamp ? FChamp->FNomChamp : std::string()) + " -> " + DescriptionDestination();
}

std::string TReferencement::ToStringAvecNumeros(const std::vector<uint32_t>& numeros) const {
  std::string s = ToString() + "[";
  for (size_t i = 0; i < numeros.size(); ++i) s += (i ? ", " : "") + std::to_string(numeros[i]);
  return s + "]";
}

std::string TImplReferencement::Options() const {
  if (FParIdent && FNullAutorise) return "par_ident, null_ok";
  if (FParIdent) return "par_ident";
  if (FNullAutorise) return "null_ok";
  return {};
}

uint32_t TImplReferencement::Valeur(const void* enregistrement) const {
  return LireCardinal(enregistrement, FChamp->FOffset);
}

bool TImplReferencement::EstValide(const void* enregistrement) const {
  TXiClientServeur_* destination = TableDestination(enregistrement);
  if (!destination) return true;
  uint32_t valeur = Valeur(enregistrement);
  if (valeur == 0) return FNullAutorise || FOwner->ZeroToujoursAutorise();
  uint32_t numero = valeur;
  if (FParIdent) {
    numero = destination->NumeroDIdent(valeur);
    if (numero == 0) return false;
  } else if (!destination->ArticleExiste(numero)) {
    return false;
  }
  for (const TListeValInterdites* l = ValeursInterdites(enregistrement); l; l = l->FNext.get())
    if (l->FValeur == numero) return false;
  return true;
}

uint32_t TImplReferencement::NumeroReference(const void* enregistrement) const {
  uint32_t valeur = Valeur(enregistrement);
  TXiClientServeur_* destination = TableDestination(enregistrement);
  if (!FParIdent || !destination) return valeur;
  return destination->NumeroDIdent(valeur);
}

void TImplReferencement::Transformer(void* enregistrement, TFonctionTransformation fonction,
                                     void* donnees) const {
  TXiClientServeur_* destination = TableDestination(enregistrement);
  if (!destination) return;
  uint32_t valeur = Valeur(enregistrement);
  if (FParIdent) valeur = destination->NumeroDIdent(valeur);
  EcrireCardinal(enregistrement, FChamp->FOffset,
                 fonction(donnees, destination, valeur, FNullAutorise, FParIdent));
}

std::vector<uint32_t> TImplReferencement::ListeNumerosReferencant(TXiClientServeur_* destination,
                                                                  uint32_t numero,
                                                                  bool ignorerAutoReference) const {
  std::vector<uint32_t> numeros;
  std::vector<int32_t> genres = GenresVers(destination);
  if (genres.empty() || !FIndexRecherche_) return numeros;
  uint32_t exclu = ignorerAutoReference && destination == FOwner ? numero : 0;
  uint32_t cle = FParIdent ? destination->IdentDeNumero(numero) : numero;
  TTamponTemporaire tampon(*FOwner);
  EcrireCardinal(tampon.get(), FChamp->FOffset, cle);
  for (int32_t genre : genres) {
    if (TInfoChamp* champGenre = ChampGenre())
      static_cast<uint8_t*>(tampon.get())[champGenre->FOffset] = static_cast<uint8_t>(genre);
    for (uint32_t n : FIndexRecherche_->NumerosPourCle(tampon.get(), FNbChamps))
      if (n != exclu) numeros.push_back(n);
  }
  return numeros;
}

void TImplReferencement::ChoisirIndexRecherche() {
  std::vector<TInfoChamp*> champs;
  if (TInfoChamp* genre = ChampGenre()) champs.push_back(genre);
  champs.push_back(FChamp);
  TIndexComparaison_* choisi = nullptr;
  for (const auto& hook : FOwner->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook.get());
    if (!index || !index->DeclarationSimple()) continue;
    const auto& cle = index->ChampsCle();
    if (cle.size() < champs.size()) continue;
    bool couvre = std::all_of(champs.begin(), champs.end(), [&](TInfoChamp* c) {
      return std::find(cle.begin(), cle.begin() + static_cast<ptrdiff_t>(champs.size()), c) !=
             cle.begin() + static_cast<ptrdiff_t>(champs.size());
    });
    if (!couvre) continue;
    if (!choisi || (index->EstUnique() && !choisi->EstUnique())) choisi = index;
  }
  if (!choisi) {
    auto comparateur = TComparateurChamps::CreerDepuisInfosChamps(champs);
    choisi = static_cast<TIndexComparaison_*>(
        FOwner->AjouterHook(CreerPossede<TIndexComparaisonInterne_>(
            *FOwner, TAuxDeclIndex::DeclIndexNonUnique(), std::move(comparateur))));
  }
  FIndexRecherche_ = choisi;
}

bool TReferencementSimple::EstAutoReference() const {
  return FTableDest == FOwner;
}

void TReferencementSimple::Enregistrer() {
  if (FTableDest) FTableDest->FReferencesEntrantes.push_back(this);
}

bool TReferencementSimple::MemeReference(const void* a, const void* b) const {
  return Valeur(a) == Valeur(b);
}

std::string TReferencementSimple::DescriptionDestination() const {
  return NomClasse(FTableDest);
}

void TReferencementSimple::OublierDestination(TXiClientServeur_* table) {
  if (FTableDest == table) FTableDest = nullptr;
}

std::vector<int32_t> TReferencementSimple::GenresVers(TXiClientServeur_* destination) const {
  if (!destination || destination != FTableDest) return {};
  return {-1};
}

TReferencementParGenre::TReferencementParGenre(TInfoChamp* champ, TXiClientServeur_* owner,
                                               TInfoChamp* champGenre, const TInfoType* typeGenre,
                                               std::vector<TXiClientServeur_*> tables,
                                               bool nullAutorise, bool parIdent)
    : TImplReferencement(champ, owner, nullAutorise, parIdent, 2),
      FChampGenre(champGenre),
      FTypeInfoChampGenre(typeGenre),
      FTables(std::move(tables)),
      FMaxValGenre(static_cast<int32_t>(FTables.size())),
      FValsInterdites(FTables.size()) {}

uint8_t TReferencementParGenre::Genre(const void* enregistrement) const {
  return static_cast<const uint8_t*>(enregistrement)[FChampGenre->FOffset];
}

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* enregistrement) const {
  uint8_t genre = Genre(enregistrement);
  return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::Enregistrer() {
  std::vector<TXiClientServeur_*> faites;
  for (TXiClientServeur_* t : FTables) {
    if (!t || std::find(faites.begin(), faites.end(), t) != faites.end()) continue;
    faites.push_back(t);
    t->FReferencesEntrantes.push_back(this);
  }
}

bool TReferencementParGenre::MemeReference(const void* a, const void* b) const {
  return Valeur(a) == Valeur(b) && Genre(a) == Genre(b);
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(
    const void* enregistrement) const {
  uint8_t genre = Genre(enregistrement);
  return genre < FMaxValGenre ? FValsInterdites[genre].get() : nullptr;
}

std::string TReferencementParGenre::DescriptionDestination() const {
  return "Table du genre " + FChampGenre->FNomChamp;
}

void TReferencementParGenre::OublierDestination(TXiClientServeur_* table) {
  for (TXiClientServeur_*& t : FTables)
    if (t == table) t = nullptr;
}

std::vector<int32_t> TReferencementParGenre::GenresVers(TXiClientServeur_* destination) const {
  std::vector<int32_t> genres;
  if (!destination) return genres;
  for (int32_t g = 0; g < FMaxValGenre; ++g)
    if (FTables[static_cast<size_t>(g)] == destination) genres.push_back(g);
  return genres;
}

// Exceptions -----------------------------------------------------------------

namespace {
std::string MessageReferencementInvalide(const std::vector<TReferencement*>& references) {
  std::string message = ChaineRessource(kSErreurReferencement);
  if (OptionsLibrairies().debug) {
    message += " :";
    for (size_t i = 0; i < references.size(); ++i)
      message += (i ? ", " : " ") + references[i]->ToString();
  }
  return message;
}

std::string MessageCreationImpossible(const TCustomXi* table) {
  std::string message = ChaineRessource(kSCreationImpossible);
  if (OptionsLibrairies().debug && table) message += "\n\r" + table->ToString();
  return message;
}
}  // namespace

EExceptionReferencementInvalide::EExceptionReferencementInvalide(
    std::vector<TReferencement*> references)
    : EOperationImpossibleCS(MessageReferencementInvalide(references)),
      FReferencements(std::move(references)) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TCustomXi* table)
    : EOperationImpossibleCS(MessageCreationImpossible(table)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    TXiClientServeur_* table, uint32_t numero)
    : EOperationImpossibleCS(ChaineRessource(kSSuppressionArticleReference)),
      FTable(table),
      FNumeroArticle(numero) {
  if (!OptionsLibrairies().debug) return;
  std::string message = Message() + " :";
  for (TReferencement* r : table->ReferencesEntrantes()) {
    std::vector<uint32_t> numeros = r->ListeNumerosReferencant(table, numero, true);
    if (numeros.empty()) continue;
    message += (FReferencements.empty() ? " " : ", ") + r->ToStringAvecNumeros(numeros);
    FReferencements.push_back(r);
  }
  SetMessage(message);
}

// The table ------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(const TDescriptionArticle& description)
    : TXiCourant(description) {
  TInfoChamp* ident = GetInfosChamps().GetInfoChamp("Ident");
  if (ident && ident->FTypeInfo && ident->FTypeKind == TypeGenre::tkInteger &&
      ident->FTypeInfo->Ordinal == TypeOrdinal::otULong)
    FOffsetIdent = ident->FOffset;
}

TXiClientServeur_::~TXiClientServeur_() {
  // Tables of a base go away in any order: unhook both directions.
  for (auto& r : FReferencesSortantes)
    for (TXiClientServeur_* t : r->TablesDestination())
      if (t && t != this) t->RetirerReferenceEntrante(r.get());
  for (TReferencement* r : FReferencesEntrantes)
    if (r->FOwner != this) r->OublierDestination(this);
  if (FTamponIdent) LibererBufferTemporaire(FTamponIdent);
}

void TXiClientServeur_::RetirerReferenceEntrante(TReferencement* reference) {
  FReferencesEntrantes.erase(
      std::remove(FReferencesEntrantes.begin(), FReferencesEntrantes.end(), reference),
      FReferencesEntrantes.end());
}

void TXiClientServeur_::DeclarerReferencements() {}
void TXiClientServeur_::DeclarerValeursInterdites() {}
int32_t TXiClientServeur_::GenreIndexIdent() {
  return 1;
}

std::unique_ptr<TIndexComparaison_> TXiClientServeur_::CreerIndexIdent(bool unique) {
  return CreerPossede<TIndexComparaison_>(
      *this, unique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique(),
      TComparateurChamps::CreerDepuisChamps({"Ident"}, GetInfosChamps()));
}

void TXiClientServeur_::AfterConstruction() {
  TXiCourant::AfterConstruction();
  int32_t genre = GenreIndexIdent();
  if (!AIdent() || genre == 0) return;
  // The identifier index comes first among the hooks.
  FIndexIdent = static_cast<TIndexComparaison_*>(AjouterHook(CreerIndexIdent(genre == 1), true));
  FTamponIdent = BufferTemporaire();
}

void TXiClientServeur_::SauverEnTete(TEnTeteXi& entete) const {
  TXiCourant::SauverEnTete(entete);
  entete.DernierIdent = FDernierIdent;
}

void TXiClientServeur_::RestaurerEnTete(const TEnTeteXi& entete) {
  TXiCourant::RestaurerEnTete(entete);
  FDernierIdent = entete.DernierIdent;
}

uint32_t TXiClientServeur_::IdentDArticle(const void* enregistrement) const {
  return AIdent() ? LireCardinal(enregistrement, FOffsetIdent) : 0;
}

void TXiClientServeur_::SetIdentArticle(void* enregistrement, uint32_t valeur) const {
  if (AIdent()) EcrireCardinal(enregistrement, FOffsetIdent, valeur);
}

uint32_t TXiClientServeur_::NumeroDIdent(uint32_t ident) {
  if (!FIndexIdent) return 0;
  SetIdentArticle(FTamponIdent, ident);
  return FIndexIdent->ChercherNumero(FTamponIdent, 0);
}

uint32_t TXiClientServeur_::IdentDeNumero(uint32_t numero) const {
  return ArticleExiste(numero) ? IdentDArticle(DonneesArticle(numero)) : 0;
}

uint32_t TXiClientServeur_::NumeroDIdentOuErreur(uint32_t ident) {
  if (ident == 0) return 0;
  uint32_t numero = NumeroDIdent(ident);
  if (numero == 0) throw EExceptionArticleInexistant(this, 0);
  return numero;
}

uint32_t TXiClientServeur_::IdentDeNumeroOuErreur(uint32_t numero) const {
  if (numero == 0) return 0;
  VerifierArticleExiste(numero, false);
  return IdentDeNumero(numero);
}

void TXiClientServeur_::PreparerEnregistrementLecture(void* tampon) {
  Description().Reinitialiser(tampon);
}

uint32_t TXiClientServeur_::Creer(const void* enregistrement) {
  if (auto invalides = ReferencesInvalides(enregistrement); !invalides.empty())
    throw EExceptionReferencementInvalide(std::move(invalides));
  if (FDelegue) return FDelegue->Creer(enregistrement);
  uint32_t numero;
  if (FIndexIdent) {
    // The level opens before the counter moves, so that a rollback gives it back.
    OuvrirTransactionEnAttente();
    TTamponTemporaire tampon(*this);
    Description().Copier(tampon.get(), enregistrement);
    SetIdentArticle(tampon.get(), NouvelIdent());
    numero = TXiCourant::Creer(tampon.get());
    if (numero == 0) --FDernierIdent;
  } else {
    numero = TXiCourant::Creer(enregistrement);
  }
  if (numero == 0) throw EExceptionCreationImpossible(this);
  return numero;
}

bool TXiClientServeur_::Modifier(uint32_t numero, const void* enregistrement) {
  VerifierArticleExiste(numero, false);
  const void* actuel = DonneesArticle(numero);
  std::vector<TReferencement*> invalides;
  for (auto& r : FReferencesSortantes)
    if (!r->MemeReference(actuel, enregistrement) && !r->EstValide(enregistrement))
      invalides.push_back(r.get());
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
  if (IdentDArticle(enregistrement) != IdentDArticle(actuel)) throw EExceptionModificationIdent();
  if (FDelegue) return FDelegue->Modifier(numero, enregistrement);
  if (!TXiCourant::Modifier(numero, enregistrement)) throw EExceptionModificationImpossible();
  return true;
}

bool TXiClientServeur_::Supprimer(uint32_t numero) {
  if (numero != 0 && EstReference(numero))
    throw EExceptionReferencementArticleSurSuppression(this, numero);
  if (FDelegue) return FDelegue->Supprimer(numero);
  if (TXiCourant::Supprimer(numero)) return true;
  if (DernierStatut() == kStatutSuppressionInexistant)
    throw EExceptionArticleInexistant(this, numero);
  return false;
}

std::vector<TInfoChamp*> TXiClientServeur_::ChampsReference(std::string_view nomChamp) {
  std::vector<TInfoChamp*> champs = GetInfosChamps().GetChamps(nomChamp);
  bool valides = !champs.empty() && std::all_of(champs.begin(), champs.end(), [](TInfoChamp* c) {
    return c && c->FTypeKind == TypeGenre::tkInteger && c->FSize == 4;
  });
  if (!valides) throw Exception("Reference champ invalide : " + std::string(nomChamp));
  return champs;
}

void TXiClientServeur_::DeclarerSimple(std::string_view nomChamp, TXiClientServeur_* destination,
                                       bool zeroAccepte, bool parIdent) {
  for (TInfoChamp* champ : ChampsReference(nomChamp)) {
    auto r =
        std::make_unique<TReferencementSimple>(champ, this, destination, zeroAccepte, parIdent);
    r->ChoisirIndexRecherche();
    r->Enregistrer();
    FReferencesSortantes.push_back(std::move(r));
  }
}

void TXiClientServeur_::DeclarerReferencement(std::string_view nomChamp,
                                              TXiClientServeur_* destination, bool zeroAccepte) {
  DeclarerSimple(nomChamp, destination, zeroAccepte, false);
}

void TXiClientServeur_::DeclarerReferencementParIdent(std::string_view nomChamp,
                                                      TXiClientServeur_* destination,
                                                      bool zeroAccepte) {
  DeclarerSimple(nomChamp, destination, zeroAccepte, true);
}

void TXiClientServeur_::DeclarerReferencementParGenre(const TInfoType* typeGenre, bool parIdent,
                                                      bool zeroAccepte,
                                                      std::string_view nomChampGenre,
                                                      std::string_view nomChampNumero) {
  TInfoChamp* champGenre = GetInfosChamps().GetInfoChamp(nomChampGenre);
  if (!champGenre || champGenre->FSize != 1)
    throw Exception("Reference champ invalide : " + std::string(nomChampGenre));
  std::vector<TXiClientServeur_*> tables =
      FAssocParGenre ? FAssocParGenre->Tables(typeGenre) : std::vector<TXiClientServeur_*>{};
  for (TInfoChamp* champ : ChampsReference(nomChampNumero)) {
    auto r = std::make_unique<TReferencementParGenre>(champ, this, champGenre, typeGenre, tables,
                                                      zeroAccepte, parIdent);
    r->ChoisirIndexRecherche();
    r->Enregistrer();
    FReferencesSortantes.push_back(std::move(r));
  }
}

TReferencement* TXiClientServeur_::ReferenceSurChamp(std::string_view nomChamp,
                                                     TInfoChamp* champ) const {
  for (auto& r : FReferencesSortantes)
    if (r->FChamp == champ) return r.get();
  throw Exception("Referencement non declare sur champ : " + std::string(nomChamp));
}

void TXiClientServeur_::DeclarerValeurInterdite(std::string_view nomChamp, uint32_t valeur) {
  std::vector<TInfoChamp*> champs = GetInfosChamps().GetChamps(nomChamp);
  if (champs.empty() || std::find(champs.begin(), champs.end(), nullptr) != champs.end())
    throw Exception("Reference champ invalide : " + std::string(nomChamp));
  for (TInfoChamp* champ : champs) {
    auto* r = dynamic_cast<TReferencementSimple*>(ReferenceSurChamp(nomChamp, champ));
    if (!r) throw Exception("Referencement non declare sur champ : " + std::string(nomChamp));
    auto noeud = std::make_unique<TListeValInterdites>();
    noeud->FValeur = valeur;
    noeud->FNext = std::move(r->FValsInterdites);
    r->FValsInterdites = std::move(noeud);
  }
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(std::string_view nomChamp,
                                                        int32_t valeurGenre, uint32_t valeur) {
  std::vector<TInfoChamp*> champs = GetInfosChamps().GetChamps(nomChamp);
  if (champs.empty() || std::find(champs.begin(), champs.end(), nullptr) != champs.end())
    throw Exception("Reference champ invalide : " + std::string(nomChamp));
  for (TInfoChamp* champ : champs) {
    auto* r = dynamic_cast<TReferencementParGenre*>(ReferenceSurChamp(nomChamp, champ));
    if (!r) throw Exception("Referencement non declare sur champ : " + std::string(nomChamp));
    if (valeurGenre < 0 || valeurGenre >= r->FMaxValGenre) continue;
    auto& tete = r->FValsInterdites[static_cast<size_t>(valeurGenre)];
    auto noeud = std::make_unique<TListeValInterdites>();
    noeud->FValeur = valeur;
    noeud->FNext = std::move(tete);
    tete = std::move(noeud);
  }
}

std::vector<TReferencement*> TXiClientServeur_::ReferencesInvalides(
    const void* enregistrement) const {
  std::vector<TReferencement*> invalides;
  for (auto& r : FReferencesSortantes)
    if (!r->EstValide(enregistrement)) invalides.push_back(r.get());
  return invalides;
}

void TXiClientServeur_::VerifierReferences(const void* enregistrement) const {
  if (auto invalides = ReferencesInvalides(enregistrement); !invalides.empty())
    throw EExceptionReferencementInvalide(std::move(invalides));
}

bool TXiClientServeur_::EstReference(uint32_t numero) {
  if (!ArticleExiste(numero)) return false;
  for (TReferencement* r : FReferencesEntrantes)
    if (!r->ListeNumerosReferencant(this, numero, true).empty()) return true;
  return false;
}

bool TXiClientServeur_::EstReferenceDepuisTable(uint32_t numero, TXiClientServeur_* table) {
  if (!ArticleExiste(numero)) return false;
  for (TReferencement* r : FReferencesEntrantes)
    if (r->FOwner == table && !r->ListeNumerosReferencant(this, numero, true).empty()) return true;
  return false;
}

bool TXiClientServeur_::EstReferenceHorsTables(uint32_t numero,
                                               const std::vector<TXiClientServeur_*>& tables) {
  if (!ArticleExiste(numero)) return false;
  for (TReferencement* r : FReferencesEntrantes) {
    if (std::find(tables.begin(), tables.end(), r->FOwner) != tables.end()) continue;
    if (!r->ListeNumerosReferencant(this, numero, true).empty()) return true;
  }
  return false;
}

int32_t TXiClientServeur_::NombreReferencements(uint32_t numero) {
  if (!ArticleExiste(numero)) return 0;
  size_t total = 0;
  for (TReferencement* r : FReferencesEntrantes)
    total += r->ListeNumerosReferencant(this, numero, true).size();
  return static_cast<int32_t>(total);
}

std::vector<uint32_t> TXiClientServeur_::ArticlesReferencantDepuisTable(uint32_t numero,
                                                                        TXiClientServeur_* table) {
  std::vector<uint32_t> numeros;
  if (!ArticleExiste(numero)) return numeros;
  for (TReferencement* r : FReferencesEntrantes) {
    if (r->FOwner != table) continue;
    std::vector<uint32_t> n = r->ListeNumerosReferencant(this, numero, true);
    numeros.insert(numeros.end(), n.begin(), n.end());
  }
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

}  // namespace calvane
