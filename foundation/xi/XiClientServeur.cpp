/*
 * Ties tables together by references: fields holding a row number or an identifier of another
 * table, checked when a row is created or modified and searched backwards when one is deleted. The
 * declaring table owns the reference; the tables it designates hold bare pointers to it in
 * FReferencesEntrantes, so destruction has to undo both directions. Forward checks go through
 * EstValide, backward searches through ListeNumerosReferencant on an index picked at declaration.
 * Identifiers come from the counter FDernierIdent, and NumeroDIdent turns them into row numbers.
 * Kinds must be associated before the references that use them, and references declared before
 * their forbidden values.
 */
#include "foundation/xi/XiClientServeur.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <span>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/xi/ChainesXi.h"
#include "foundation/xi/IndexXi.h"

namespace calvane {
namespace {

// Writes a kind into a key record, at the width of its field.
void EcrireGenre(void* AEnregistrement, const TInfoChamp& AChamp, int32_t AGenre) {
  uint8_t* octets = static_cast<uint8_t*>(AEnregistrement) + AChamp.FOffset;
  // The other width is 4 bytes: DeclarerReferencementParGenre refuses a kind field of a size other
  // than 1 or 4, so copying a whole int32_t stays within the field.
  if (AChamp.FSize == 1)
    *octets = static_cast<uint8_t>(AGenre);
  else
    std::memcpy(octets, &AGenre, sizeof(AGenre));
}

// The hook as a comparison index, null when it is another hook. The checked builds compare
// the answer with a dynamic_cast's.
TIndexComparaison_* CommeIndexComparaison(THookXi& AHook) {
  TIndexComparaison_* index = AHook.CommeIndexComparaison();
  assert(index == dynamic_cast<TIndexComparaison_*>(&AHook));
  return index;
}

// Copied byte by byte, because a field's offset in the record need not be aligned for a uint32_t.
uint32_t LireCardinal(const void* AEnregistrement, int32_t AOffset) {
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(AEnregistrement) + AOffset, sizeof v);
  return v;
}

void EcrireCardinal(void* AEnregistrement, int32_t AOffset, uint32_t AValeur) {
  std::memcpy(static_cast<char*>(AEnregistrement) + AOffset, &AValeur, sizeof AValeur);
}

// A null table is expected here: a reference loses its destination in OublierDestination, and its
// description must still be printable.
std::string NomClasse(const TCustomXi* ATable) {
  return ATable ? std::string(ATable->Classe().Nom) : std::string("NIL");
}

// A table declares a few references and the tables they designate are designated by a few or by
// hundreds: room for some at once instead of a step of the growth for each of the first ones.
void AjouterReferenceEntrante(std::vector<TReferencement*>& AEntrantes,
                              TReferencement& AReference) {
  if (AEntrantes.capacity() == 0) AEntrantes.reserve(4);
  AEntrantes.push_back(&AReference);
}

void AjouterReferenceSortante(std::vector<std::unique_ptr<TReferencement>>& AReferences,
                              std::unique_ptr<TReferencement> AReference) {
  if (AReferences.capacity() == 0) AReferences.reserve(4);
  AReferences.push_back(std::move(AReference));
}

}  // namespace

// By-kind association --------------------------------------------------------

void TAssocParGenreValeurEtTable::Associer(const TInfoType* AType, int64_t AOrdinal,
                                           TXiClientServeur_* ATable) {
  auto& tables = FTables[AType];
  // One slot per ordinal, Max included: a type whose Max is 3 gets 4 slots, for ordinals 0 to 3. A
  // slot not associated yet stays null, which the references read as "no table for this kind".
  if (tables.empty()) tables.resize(static_cast<size_t>(AType->Max + 1));
  if (AOrdinal < 0 || AOrdinal > AType->Max) throw Exception("Valeur de genre hors limites");
  tables[static_cast<size_t>(AOrdinal)] = ATable;
}

// An unknown type, an ordinal out of range and a kind left without a table give the same answer,
// null; only Associer raises on a bad ordinal.
TXiClientServeur_* TAssocParGenreValeurEtTable::Table(const TInfoType* AType,
                                                      int64_t AOrdinal) const {
  auto it = FTables.find(AType);
  if (it == FTables.end() || AOrdinal < 0 || AOrdinal >= static_cast<int64_t>(it->second.size()))
    return nullptr;
  return it->second[static_cast<size_t>(AOrdinal)];
}

// Answers a copy, so a reference built from it does not see the associations made afterwards.
std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(const TInfoType* AType) const {
  auto it = FTables.find(AType);
  return it == FTables.end() ? std::vector<TXiClientServeur_*>{} : it->second;
}

// References -----------------------------------------------------------------

std::string TReferencement::ToString() const {
  std::string s = NomClasse(FOwner) + " : ";
  std::string options = Options();
  if (!options.empty()) s += "(" + options + ") ";
  return s + (FChamp ? FChamp->FNomChamp : std::string()) + " -> " + DescriptionDestination();
}

std::string TReferencement::ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const {
  std::string s = ToString() + "[";
  for (size_t i = 0; i < ANumeros.size(); ++i) s += (i ? ", " : "") + std::to_string(ANumeros[i]);
  return s + "]";
}

std::string TImplReferencement::Options() const {
  if (FParIdent && FNullAutorise) return "par_ident, null_ok";
  if (FParIdent) return "par_ident";
  if (FNullAutorise) return "null_ok";
  return {};
}

uint32_t TImplReferencement::Valeur(const void* AEnregistrement) const {
  return LireCardinal(AEnregistrement, FChamp->FOffset);
}

// Steps in order: without a destination table there is nothing to check and the record passes;
// then zero is judged by the null rule alone; then the row must exist; last come the forbidden
// values.
bool TImplReferencement::EstValide(const void* AEnregistrement) const {
  TXiClientServeur_* destination = TableDestination(AEnregistrement);
  if (!destination) return true;
  uint32_t valeur = Valeur(AEnregistrement);
  if (valeur == 0) return FNullAutorise || FOwner->ZeroToujoursAutorise();
  // From here on numero is a row number even for a reference by identifier, so forbidden values
  // are compared with row numbers. If identifier 12 is held by row 9, a forbidden value of 9
  // refuses it and one of 12 does not.
  uint32_t numero = valeur;
  if (FParIdent) {
    numero = destination->NumeroDIdent(valeur);
    if (numero == 0) return false;
  } else if (!destination->ArticleExiste(numero)) {
    return false;
  }
  for (const TListeValInterdites* l = ValeursInterdites(AEnregistrement); l; l = l->FNext.get())
    if (l->FValeur == numero) return false;
  return true;
}

// By number, or when no table is designated, the field's value is returned as it is, without
// checking that the row exists. By identifier, 0 means that no row was found.
uint32_t TImplReferencement::NumeroReference(const void* AEnregistrement) const {
  uint32_t valeur = Valeur(AEnregistrement);
  TXiClientServeur_* destination = TableDestination(AEnregistrement);
  if (!FParIdent || !destination) return valeur;
  return destination->NumeroDIdent(valeur);
}

// The function is handed a row number in both modes, but what it returns is stored untouched. For
// a reference by identifier it must therefore return an identifier, which is why FParIdent is
// passed to it.
void TImplReferencement::Transformer(void* AEnregistrement, TFonctionTransformation AFonction,
                                     void* ADonnees) const {
  TXiClientServeur_* destination = TableDestination(AEnregistrement);
  if (!destination) return;
  uint32_t valeur = Valeur(AEnregistrement);
  if (FParIdent) valeur = destination->NumeroDIdent(valeur);
  EcrireCardinal(AEnregistrement, FChamp->FOffset,
                 AFonction(ADonnees, destination, valeur, FNullAutorise, FParIdent));
}

// The search goes backwards: a blank record receives the key that a referencing row would hold,
// and the search index gives the rows with that key. The row must exist when the reference is by
// identifier, since IdentDeNumero would otherwise give 0 and the search would find the rows whose
// reference is null; the table's own methods test ArticleExiste first.
std::vector<uint32_t> TImplReferencement::ListeNumerosReferencant(
    TXiClientServeur_* ADestination, uint32_t ANumero, bool AIgnorerAutoReference) const {
  std::vector<uint32_t> numeros;
  std::vector<int32_t> genres = GenresVers(ADestination);
  if (genres.empty() || !FIndexRecherche_) return numeros;
  // Rows are numbered from 1, so 0 excludes nothing. A row that designates itself is left out on
  // request, so that it does not prevent its own deletion.
  uint32_t exclu = AIgnorerAutoReference && ADestination == FOwner ? ANumero : 0;
  uint32_t cle = FParIdent ? ADestination->IdentDeNumero(ANumero) : ANumero;
  TTamponTemporaire tampon(*FOwner);
  EcrireCardinal(tampon.get(), FChamp->FOffset, cle);
  // One search per kind that leads to the table. A simple reference gives the single value -1,
  // which is not written anywhere as it has no kind field: it only makes the loop run once.
  for (int32_t genre : genres) {
    if (TInfoChamp* champGenre = ChampGenre()) EcrireGenre(tampon.get(), *champGenre, genre);
    for (uint32_t n : FIndexRecherche_->NumerosPourCle(tampon.get(), FNbChamps))
      if (n != exclu) numeros.push_back(n);
  }
  return numeros;
}

// The search compares the first FNbChamps key fields for equality, so their order among themselves
// does not matter. For a reference R with a kind G, an index on (R, G, X) serves; one on (G, X, R)
// does not, because X would be compared with whatever the search record holds.
void TImplReferencement::ChoisirIndexRecherche() {
  // The fields the index must lead with, in any order: the kind's, when it has one, and the
  // reference's. Held in place: a base chooses some 760 times.
  std::array<TInfoChamp*, 2> champs{};
  size_t nombre = 0;
  if (TInfoChamp* genre = ChampGenre()) champs[nombre++] = genre;
  champs[nombre++] = FChamp;
  const auto menent = std::span(champs).first(nombre);
  TIndexComparaison_* choisi = nullptr;
  // The key fields tested first, without a call: most of a table's indexes lead with other
  // fields, and every reference of the pupils' table looks through its dozens of hooks.
  for (const auto& hook : FOwner->Hooks()) {
    TIndexComparaison_* index = CommeIndexComparaison(*hook);
    if (!index) continue;
    const auto& cle = index->ChampsCle();
    if (cle.size() < nombre) continue;
    const auto tete = cle.begin() + static_cast<ptrdiff_t>(nombre);
    bool couvre = true;
    for (size_t i = 0; couvre && i < nombre; ++i)
      couvre = std::find(cle.begin(), tete, champs[i]) != tete;
    // An index with a restricted declaration may leave rows out, and a reference missed there
    // would let a designated row be deleted.
    if (!couvre || !index->DeclarationSimple()) continue;
    // The first index that fits is kept, unless a unique one comes later and the one kept is not
    // unique.
    if (!choisi || (index->EstUnique() && !choisi->EstUnique())) choisi = index;
  }
  if (!choisi) {
    // No index fits, so one is made on just these fields, the kind first. It joins the table's
    // hooks, where a later reference on the same fields finds it and shares it.
    auto comparateur = TComparateurChamps::CreerDepuisInfosChamps(
        std::vector<TInfoChamp*>(menent.begin(), menent.end()));
    choisi = static_cast<TIndexComparaison_*>(
        FOwner->AjouterHook(CreerPossede<TIndexComparaisonInterne_>(
            *FOwner, TAuxDeclIndex::DeclIndexNonUnique(), std::move(comparateur))));
  }
  FIndexRecherche_ = choisi;
}

bool TReferencementSimple::EstAutoReference() const {
  return FTableDest == FOwner;
}

// The destination receives a bare pointer, so the reference must keep its address until
// RetirerDesDestinations takes it out; moving the unique_ptr that owns it does not change that
// address.
void TReferencementSimple::Enregistrer() {
  if (FTableDest) AjouterReferenceEntrante(FTableDest->FReferencesEntrantes, *this);
}

bool TReferencementSimple::MemeReference(const void* AEnregistrement1,
                                         const void* AEnregistrement2) const {
  return Valeur(AEnregistrement1) == Valeur(AEnregistrement2);
}

std::string TReferencementSimple::DescriptionDestination() const {
  return NomClasse(FTableDest);
}

// Two cases are skipped: a table that designates itself, whose list goes away with it, and two
// tables freed together, whose links PreparerLiberationEnBloc has already removed. In the second
// case the destination may already be destroyed.
void TReferencementSimple::RetirerDesDestinations() {
  if (FTableDest && FTableDest != FOwner && !(FOwner->FLibereeEnBloc && FTableDest->FLibereeEnBloc))
    FTableDest->RetirerReferenceEntrante(this);
}

void TReferencementSimple::OublierDestination(TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

std::vector<int32_t> TReferencementSimple::GenresVers(TXiClientServeur_* ADestination) const {
  if (!ADestination || ADestination != FTableDest) return {};
  return {-1};
}

// Members are initialised in the order the class declares them, whatever the order written here.
// FTables must stay declared before FMaxValGenre and FValsInterdites, which take their size from
// it once ATables has been moved away.
TReferencementParGenre::TReferencementParGenre(TInfoChamp* AChamp, TXiClientServeur_* AOwner,
                                               TInfoChamp* AChampGenre, const TInfoType* ATypeGenre,
                                               std::vector<TXiClientServeur_*> ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent, 2),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeGenre),
      FTables(std::move(ATables)),
      FMaxValGenre(static_cast<int32_t>(FTables.size())),
      FValsInterdites(FTables.size()) {}

uint8_t TReferencementParGenre::Genre(const void* AEnregistrement) const {
  const uint8_t* octets = static_cast<const uint8_t*>(AEnregistrement) + FChampGenre->FOffset;
  if (FChampGenre->FSize == 1) return *octets;
  int32_t genre = 0;
  // Narrowing without this test would make a large ordinal name a wrong table: 300 would become
  // 44. It gives 0xFF instead, as does a negative ordinal.
  std::memcpy(&genre, octets, sizeof(genre));
  // An ordinal beyond a byte names no table.
  return genre >= 0 && genre < 0xFF ? static_cast<uint8_t>(genre) : 0xFF;
}

// Null both for a kind beyond the list and for a kind without a table; EstValide then accepts the
// record whatever number it holds.
TXiClientServeur_* TReferencementParGenre::TableDestination(const void* AEnregistrement) const {
  uint8_t genre = Genre(AEnregistrement);
  return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

// Registering a table once per kind would make NombreReferencements count the same rows several
// times, since ListeNumerosReferencant already goes through all the kinds of that table.
void TReferencementParGenre::Enregistrer() {
  // Each table once, where it first comes among the kinds' (a few dozen at most).
  for (auto t = FTables.begin(); t != FTables.end(); ++t)
    if (*t && std::find(FTables.begin(), t, *t) == t)
      AjouterReferenceEntrante((*t)->FReferencesEntrantes, *this);
}

// The kind counts as much as the number: 7 under kind 1 and 7 under kind 2 designate rows of
// different tables, so a change of kind alone makes Modifier check the reference again.
bool TReferencementParGenre::MemeReference(const void* AEnregistrement1,
                                           const void* AEnregistrement2) const {
  return Valeur(AEnregistrement1) == Valeur(AEnregistrement2) &&
         Genre(AEnregistrement1) == Genre(AEnregistrement2);
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(
    const void* AEnregistrement) const {
  uint8_t genre = Genre(AEnregistrement);
  return genre < FMaxValGenre ? FValsInterdites[genre].get() : nullptr;
}

std::string TReferencementParGenre::DescriptionDestination() const {
  return "Table du genre " + FChampGenre->FNomChamp;
}

void TReferencementParGenre::RetirerDesDestinations() {
  for (TXiClientServeur_* t : FTables)
    if (t && t != FOwner && !(FOwner->FLibereeEnBloc && t->FLibereeEnBloc))
      t->RetirerReferenceEntrante(this);
}

// The slot is emptied and not removed, because a kind is the position of its table in the list.
void TReferencementParGenre::OublierDestination(TXiClientServeur_* ATable) {
  for (TXiClientServeur_*& t : FTables)
    if (t == ATable) t = nullptr;
}

// Several kinds may share a table: if kinds 1 and 3 both lead to it, the answer is {1, 3} and the
// caller searches for both.
std::vector<int32_t> TReferencementParGenre::GenresVers(TXiClientServeur_* ADestination) const {
  std::vector<int32_t> genres;
  if (!ADestination) return genres;
  for (int32_t g = 0; g < FMaxValGenre; ++g)
    if (FTables[static_cast<size_t>(g)] == ADestination) genres.push_back(g);
  return genres;
}

// Exceptions -----------------------------------------------------------------

namespace {
// The references are named only under the debug option; otherwise the message is the general
// sentence alone.
std::string MessageReferencementInvalide(const std::vector<TReferencement*>& AReferences) {
  std::string message = ChaineRessource(kSErreurReferencement);
  if (OptionsLibrairies().debug) {
    message += " :";
    for (size_t i = 0; i < AReferences.size(); ++i)
      message += (i ? ", " : " ") + AReferences[i]->ToString();
  }
  return message;
}

std::string MessageCreationImpossible(const TCustomXi* ATable) {
  std::string message = ChaineRessource(kSCreationImpossible);
  if (OptionsLibrairies().debug && ATable) message += "\n\r" + ATable->ToString();
  return message;
}
}  // namespace

EExceptionReferencementInvalide::EExceptionReferencementInvalide(
    std::vector<TReferencement*> AReferences)
    : EOperationImpossibleCS(MessageReferencementInvalide(AReferences)),
      FReferencements(std::move(AReferences)) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TCustomXi* ATable)
    : EOperationImpossibleCS(MessageCreationImpossible(ATable)) {}

// Under the debug option the incoming references are searched again to name the rows that hold the
// article. Without it FReferencements stays empty, so an empty list does not mean that nothing
// references the article.
EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    TXiClientServeur_* ATable, uint32_t ANumero)
    : EOperationImpossibleCS(ChaineRessource(kSSuppressionArticleReference)),
      FTable(ATable),
      FNumeroArticle(ANumero) {
  if (!OptionsLibrairies().debug) return;
  std::string message = Message() + " :";
  for (TReferencement* r : ATable->ReferencesEntrantes()) {
    std::vector<uint32_t> numeros = r->ListeNumerosReferencant(ATable, ANumero, true);
    if (numeros.empty()) continue;
    // The separator is chosen by whether FReferencements is still empty, so the message must be
    // extended before the reference is added to it.
    message += (FReferencements.empty() ? " " : ", ") + r->ToStringAvecNumeros(numeros);
    FReferencements.push_back(r);
  }
  SetMessage(message);
}

// The table ------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(const TDescriptionArticle& ADescription)
    : TXiCourant(ADescription) {
  // Identifiers are read and written as 4-byte unsigned values, so an identifier field of another
  // type is not taken and FOffsetIdent keeps its initial value.
  TInfoChamp* ident = GetInfosChamps().ChampIdent();
  if (ident && ident->FTypeInfo && ident->FTypeKind == TypeGenre::tkInteger &&
      ident->FTypeInfo->Ordinal == TypeOrdinal::otULong)
    FOffsetIdent = ident->FOffset;
}

TXiClientServeur_::~TXiClientServeur_() {
  // Tables of a base go away in any order: unhook both directions (but among tables freed
  // together, which did it for the others at once).
  if (!FLibereeEnBloc)
    for (auto& r : FReferencesSortantes) r->RetirerDesDestinations();
  // Tables that outlive this one must stop designating it. The table's own references are skipped
  // as they are destroyed with it. After PreparerLiberationEnBloc the list holds no reference from
  // a table of the same set, so none that is already destroyed is read here.
  for (TReferencement* r : FReferencesEntrantes)
    if (r->FOwner != this) r->OublierDestination(this);
  if (FTamponIdent) LibererBufferTemporaire(FTamponIdent);
}

void TXiClientServeur_::PreparerLiberationEnBloc(
    const std::vector<std::unique_ptr<TXiClientServeur_>>& ATables) {
  // Two passes are needed: the second one reads the flag of tables at both ends of a reference, so
  // the flags must be set on the whole set first. The call must come while the tables are still
  // alive.
  for (const auto& table : ATables) table->FLibereeEnBloc = true;
  // What is left of a table's incoming references comes from tables of another set, which
  // still forget it when it goes; its own references are taken out of the tables of another set
  // now, while the tables they designate among these still are.
  for (const auto& table : ATables) {
    std::erase_if(table->FReferencesEntrantes, [](const TReferencement* AReference) {
      return AReference->FOwner->FLibereeEnBloc;
    });
    for (const auto& reference : table->FReferencesSortantes) reference->RetirerDesDestinations();
  }
}

// A reference that is not in the list is ignored, and one present several times is removed
// entirely.
void TXiClientServeur_::RetirerReferenceEntrante(TReferencement* AReference) {
  FReferencesEntrantes.erase(
      std::remove(FReferencesEntrantes.begin(), FReferencesEntrantes.end(), AReference),
      FReferencesEntrantes.end());
}

void TXiClientServeur_::DeclarerReferencements() {}
void TXiClientServeur_::DeclarerValeursInterdites() {}
// Read by AfterConstruction: 0 for no identifier index, 1 for a unique one, any other value for
// one that accepts repeated identifiers.
int32_t TXiClientServeur_::GenreIndexIdent() {
  return 1;
}

std::unique_ptr<TIndexComparaison_> TXiClientServeur_::CreerIndexIdent(bool AUnique) {
  return CreerPossede<TIndexComparaison_>(
      *this, AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique(),
      TComparateurChamps::CreerDepuisChamps({"Ident"}, GetInfosChamps()));
}

void TXiClientServeur_::AfterConstruction() {
  TXiCourant::AfterConstruction();
  int32_t genre = GenreIndexIdent();
  // Without this index FIndexIdent stays null: NumeroDIdent then answers 0 for any identifier, and
  // Creer stores the record with the identifier it came with instead of giving a new one.
  if (!AIdent() || genre == 0) return;
  // The identifier index comes first among the hooks.
  FIndexIdent = static_cast<TIndexComparaison_*>(AjouterHook(CreerIndexIdent(genre == 1), true));
}

void TXiClientServeur_::SauverEnTete(TEnTeteXi& AEntete) const {
  TXiCourant::SauverEnTete(AEntete);
  // The counter is saved with the header, so that going back to an earlier header also goes back
  // to its last identifier.
  AEntete.DernierIdent = FDernierIdent;
}

void TXiClientServeur_::RestaurerEnTete(const TEnTeteXi& AEntete) {
  TXiCourant::RestaurerEnTete(AEntete);
  FDernierIdent = AEntete.DernierIdent;
}

uint32_t TXiClientServeur_::IdentDArticle(const void* AEnregistrement) const {
  return AIdent() ? LireCardinal(AEnregistrement, FOffsetIdent) : 0;
}

void TXiClientServeur_::SetIdentArticle(void* AEnregistrement, uint32_t AValeur) const {
  if (AIdent()) EcrireCardinal(AEnregistrement, FOffsetIdent, AValeur);
}

uint32_t TXiClientServeur_::NumeroDIdent(uint32_t AIdent) {
  if (!FIndexIdent) return 0;
  // Rows are numbered from 1 as they are created and identifiers given from 1 in the same
  // order, which a read from a file keeps: in a table that never lost a row, row n holds the
  // identifier n, and after its last gap the rows sit as far below the last identifier as the
  // row count does. Those two rows are tried before the index: a unique identifier is held by
  // one row at most, so a row that holds it is the one the index would give.
  if (AIdent != 0 && FIndexIdent->EstUnique()) {
    // A missing row reads as identifier 0, which is why 0 is kept out of this shortcut: it would
    // match a row that does not exist. A wrong guess costs one look at a record, since the row's
    // own identifier decides.
    if (IdentDeNumero(AIdent) == AIdent) return AIdent;
    // With a last identifier of 100 and 97 rows the gap is 3, so identifier 50 is tried at row 50,
    // then at row 47. A gap of 0 would only try the first row again. If there are more rows than
    // the last identifier, the unsigned difference wraps to a huge value that ordinary identifiers
    // do not exceed, and the index answers.
    const uint32_t ecart = FDernierIdent - NombreArticles();
    if (ecart != 0 && AIdent > ecart && IdentDeNumero(AIdent - ecart) == AIdent)
      return AIdent - ecart;
  }
  // The search record is made on the first search that needs it: most tables are found by
  // the two rows above alone, and never pay for it.
  if (!FTamponIdent) FTamponIdent = BufferTemporaire();
  // The record is reused from one search to the next, so its identifier is set before each. The 0
  // passed below asks for a comparison on the whole key.
  SetIdentArticle(FTamponIdent, AIdent);
  return FIndexIdent->ChercherNumeroSeul(FTamponIdent, 0);
}

// 0 stands both for a row that does not exist and for a table without identifiers.
uint32_t TXiClientServeur_::IdentDeNumero(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? IdentDArticle(DonneesArticle(ANumero)) : 0;
}

uint32_t TXiClientServeur_::NumeroDIdentOuErreur(uint32_t AIdent) {
  // 0 is the null reference and passes through without error; only an identifier that no row holds
  // raises.
  if (AIdent == 0) return 0;
  uint32_t numero = NumeroDIdent(AIdent);
  if (numero == 0) throw EExceptionArticleInexistant(this, 0);
  return numero;
}

uint32_t TXiClientServeur_::IdentDeNumeroOuErreur(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  VerifierArticleExiste(ANumero, false);
  return IdentDeNumero(ANumero);
}

void TXiClientServeur_::PreparerEnregistrementLecture(void* ATampon) {
  Description().Reinitialiser(ATampon);
}

// References are checked on the caller's record before anything changes, and before a delegate
// takes over. A delegate's answer is returned as it is, even 0, whereas a refusal by the table
// itself raises.
uint32_t TXiClientServeur_::Creer(const void* AEnregistrement) {
  if (auto invalides = ReferencesInvalides(AEnregistrement); !invalides.empty())
    throw EExceptionReferencementInvalide(std::move(invalides));
  if (FDelegue) return FDelegue->Creer(AEnregistrement);
  uint32_t numero;
  if (FIndexIdent) {
    // The level opens before the counter moves, so that a rollback gives it back.
    OuvrirTransactionEnAttente();
    // The identifier goes into a copy, because the caller's record is const. Whatever identifier
    // it held is replaced.
    TTamponTemporaire tampon(*this);
    Description().Copier(tampon.get(), AEnregistrement);
    SetIdentArticle(tampon.get(), NouvelIdent());
    numero = TXiCourant::Creer(tampon.get());
    // A refused creation gives its identifier back: with a counter at 41, identifier 42 is tried,
    // refused, and given to the next row. This avoids gaps, which would make the direct guesses of
    // NumeroDIdent miss more often.
    if (numero == 0) --FDernierIdent;
  } else {
    numero = TXiCourant::Creer(AEnregistrement);
  }
  if (numero == 0) throw EExceptionCreationImpossible(this);
  return numero;
}

bool TXiClientServeur_::Modifier(uint32_t ANumero, const void* AEnregistrement) {
  VerifierArticleExiste(ANumero, false);
  const void* actuel = DonneesArticle(ANumero);
  // Only references whose value or kind changes are checked, so a row that already holds an
  // invalid one can still be modified elsewhere.
  std::vector<TReferencement*> invalides;
  for (auto& r : FReferencesSortantes)
    if (!r->MemeReference(actuel, AEnregistrement) && !r->EstValide(AEnregistrement))
      invalides.push_back(r.get());
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
  // Other tables may hold this identifier as a reference, and they are not updated by a
  // modification; it therefore has to stay the same for the row's whole life.
  if (IdentDArticle(AEnregistrement) != IdentDArticle(actuel)) throw EExceptionModificationIdent();
  if (FDelegue) return FDelegue->Modifier(ANumero, AEnregistrement);
  // The table's own refusal raises, so false can only come from the delegate above.
  if (!TXiCourant::Modifier(ANumero, AEnregistrement)) throw EExceptionModificationImpossible();
  return true;
}

// The reference test comes before the delegate and before any change. A row that only references
// itself can be deleted. Deleting a row that does not exist raises; another refusal returns false.
bool TXiClientServeur_::Supprimer(uint32_t ANumero) {
  if (ANumero != 0 && EstReference(ANumero))
    throw EExceptionReferencementArticleSurSuppression(this, ANumero);
  if (FDelegue) return FDelegue->Supprimer(ANumero);
  if (TXiCourant::Supprimer(ANumero)) return true;
  if (DernierStatut() == kStatutSuppressionInexistant)
    throw EExceptionArticleInexistant(this, ANumero);
  return false;
}

namespace {

// A reference is held in an Integer of 4 bytes.
bool EstChampReference(const TInfoChamp* AChamp) {
  return AChamp && AChamp->FTypeKind == TypeGenre::tkInteger && AChamp->FSize == 4;
}

[[noreturn]] void RefuserChampReference(std::string_view ANomChamp) {
  throw Exception("Reference champ invalide : " + std::string(ANomChamp));
}

}  // namespace

std::vector<TInfoChamp*> TXiClientServeur_::ChampsReference(std::string_view ANomChamp) {
  std::vector<TInfoChamp*> champs = GetInfosChamps().GetChamps(ANomChamp);
  // The empty list is tested apart because all_of answers true on it; a null field fails
  // EstChampReference.
  if (champs.empty() || !std::all_of(champs.begin(), champs.end(), EstChampReference))
    RefuserChampReference(ANomChamp);
  return champs;
}

void TXiClientServeur_::DeclarerSimple(std::string_view ANomChamp, TXiClientServeur_* ADestination,
                                       bool AZeroAccepte, bool AParIdent) {
  const auto declarer = [&](TInfoChamp* AChamp) {
    auto r =
        std::make_unique<TReferencementSimple>(AChamp, this, ADestination, AZeroAccepte, AParIdent);
    // The index is chosen before the reference is registered: if that step raises, the destination
    // has not yet received a pointer to an object about to be destroyed.
    r->ChoisirIndexRecherche();
    r->Enregistrer();
    AjouterReferenceSortante(FReferencesSortantes, std::move(r));
  };
  // A name without "[*]" (nearly every one of a base's 700 or so) is one field, found without
  // the list of an array's elements.
  if (ANomChamp.find("[*]") == std::string_view::npos) {
    TInfoChamp* champ = GetInfosChamps().GetInfoChamp(ANomChamp);
    if (!EstChampReference(champ)) RefuserChampReference(ANomChamp);
    declarer(champ);
    return;
  }
  // An array field gives one reference per element, each with its own search index: three elements
  // mean three independent references.
  for (TInfoChamp* champ : ChampsReference(ANomChamp)) declarer(champ);
}

void TXiClientServeur_::DeclarerReferencement(std::string_view ANomChamp,
                                              TXiClientServeur_* ADestination, bool AZeroAccepte) {
  DeclarerSimple(ANomChamp, ADestination, AZeroAccepte, false);
}

void TXiClientServeur_::DeclarerReferencementParIdent(std::string_view ANomChamp,
                                                      TXiClientServeur_* ADestination,
                                                      bool AZeroAccepte) {
  DeclarerSimple(ANomChamp, ADestination, AZeroAccepte, true);
}

void TXiClientServeur_::DeclarerReferencementParGenre(const TInfoType* ATypeGenre, bool AParIdent,
                                                      bool AZeroAccepte,
                                                      std::string_view ANomChampGenre,
                                                      std::string_view ANomChampNumero) {
  TInfoChamp* champGenre = GetInfosChamps().GetInfoChamp(ANomChampGenre);
  // The kind is an enumeration byte or, in some rows, its ordinal as an Integer.
  if (!champGenre || (champGenre->FSize != 1 && champGenre->FSize != 4))
    throw Exception("Reference champ invalide : " + std::string(ANomChampGenre));
  // The list of tables is fixed at this moment: a table associated with a kind later is not seen
  // by these references. Without an association the list is empty, no kind designates a table, and
  // EstValide accepts any value.
  std::vector<TXiClientServeur_*> tables =
      FAssocParGenre ? FAssocParGenre->Tables(ATypeGenre) : std::vector<TXiClientServeur_*>{};
  for (TInfoChamp* champ : ChampsReference(ANomChampNumero)) {
    auto r = std::make_unique<TReferencementParGenre>(champ, this, champGenre, ATypeGenre, tables,
                                                      AZeroAccepte, AParIdent);
    r->ChoisirIndexRecherche();
    r->Enregistrer();
    AjouterReferenceSortante(FReferencesSortantes, std::move(r));
  }
}

// The first reference declared on the field is the one found. The forbidden values are attached to
// it, so they can only be declared after it.
TReferencement* TXiClientServeur_::ReferenceSurChamp(std::string_view ANomChamp,
                                                     TInfoChamp* AChamp) const {
  for (auto& r : FReferencesSortantes)
    if (r->FChamp == AChamp) return r.get();
  throw Exception("Referencement non declare sur champ : " + std::string(ANomChamp));
}

void TXiClientServeur_::DeclarerValeurInterdite(std::string_view ANomChamp, uint32_t AValeur) {
  std::vector<TInfoChamp*> champs = GetInfosChamps().GetChamps(ANomChamp);
  if (champs.empty() || std::find(champs.begin(), champs.end(), nullptr) != champs.end())
    throw Exception("Reference champ invalide : " + std::string(ANomChamp));
  for (TInfoChamp* champ : champs) {
    auto* r = dynamic_cast<TReferencementSimple*>(ReferenceSurChamp(ANomChamp, champ));
    if (!r) throw Exception("Referencement non declare sur champ : " + std::string(ANomChamp));
    auto noeud = std::make_unique<TListeValInterdites>();
    noeud->FValeur = AValeur;
    // The new value goes to the head of the list: the old chain must be moved behind it before the
    // head is replaced, or it would be destroyed.
    noeud->FNext = std::move(r->FValsInterdites);
    r->FValsInterdites = std::move(noeud);
  }
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(std::string_view ANomChamp,
                                                        int32_t AValeurGenre, uint32_t AValeur) {
  std::vector<TInfoChamp*> champs = GetInfosChamps().GetChamps(ANomChamp);
  if (champs.empty() || std::find(champs.begin(), champs.end(), nullptr) != champs.end())
    throw Exception("Reference champ invalide : " + std::string(ANomChamp));
  for (TInfoChamp* champ : champs) {
    auto* r = dynamic_cast<TReferencementParGenre*>(ReferenceSurChamp(ANomChamp, champ));
    if (!r) throw Exception("Referencement non declare sur champ : " + std::string(ANomChamp));
    // A kind beyond the list has no table to check against, so its forbidden value is dropped
    // without an error.
    if (AValeurGenre < 0 || AValeurGenre >= r->FMaxValGenre) continue;
    auto& tete = r->FValsInterdites[static_cast<size_t>(AValeurGenre)];
    auto noeud = std::make_unique<TListeValInterdites>();
    noeud->FValeur = AValeur;
    noeud->FNext = std::move(tete);
    tete = std::move(noeud);
  }
}

// Goes through the whole list instead of stopping at the first failure, so that the exception can
// name them all. The pointers stay owned by this table.
std::vector<TReferencement*> TXiClientServeur_::ReferencesInvalides(
    const void* AEnregistrement) const {
  std::vector<TReferencement*> invalides;
  for (auto& r : FReferencesSortantes)
    if (!r->EstValide(AEnregistrement)) invalides.push_back(r.get());
  return invalides;
}

void TXiClientServeur_::VerifierReferences(const void* AEnregistrement) const {
  if (auto invalides = ReferencesInvalides(AEnregistrement); !invalides.empty())
    throw EExceptionReferencementInvalide(std::move(invalides));
}

// Answers at the first reference that has a referencing row. A missing row, 0 included, is not
// referenced, and a row designating itself does not count.
bool TXiClientServeur_::EstReference(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  for (TReferencement* r : FReferencesEntrantes)
    if (!r->ListeNumerosReferencant(this, ANumero, true).empty()) return true;
  return false;
}

bool TXiClientServeur_::EstReferenceDepuisTable(uint32_t ANumero, TXiClientServeur_* ATable) {
  if (!ArticleExiste(ANumero)) return false;
  for (TReferencement* r : FReferencesEntrantes)
    if (r->FOwner == ATable && !r->ListeNumerosReferencant(this, ANumero, true).empty())
      return true;
  return false;
}

// Skips the references declared by the given tables, for instance those whose rows are going to be
// deleted along with this one. This table's own references count unless it is in the list.
bool TXiClientServeur_::EstReferenceHorsTables(uint32_t ANumero,
                                               const std::vector<TXiClientServeur_*>& ATables) {
  if (!ArticleExiste(ANumero)) return false;
  for (TReferencement* r : FReferencesEntrantes) {
    if (std::find(ATables.begin(), ATables.end(), r->FOwner) != ATables.end()) continue;
    if (!r->ListeNumerosReferencant(this, ANumero, true).empty()) return true;
  }
  return false;
}

// Counts uses and not rows: a row that designates this one through two fields adds 2, where
// ArticlesReferencantDepuisTable lists it once.
int32_t TXiClientServeur_::NombreReferencements(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return 0;
  size_t total = 0;
  for (TReferencement* r : FReferencesEntrantes)
    total += r->ListeNumerosReferencant(this, ANumero, true).size();
  return static_cast<int32_t>(total);
}

std::vector<uint32_t> TXiClientServeur_::ArticlesReferencantDepuisTable(uint32_t ANumero,
                                                                        TXiClientServeur_* ATable) {
  std::vector<uint32_t> numeros;
  if (!ArticleExiste(ANumero)) return numeros;
  for (TReferencement* r : FReferencesEntrantes) {
    if (r->FOwner != ATable) continue;
    std::vector<uint32_t> n = r->ListeNumerosReferencant(this, ANumero, true);
    numeros.insert(numeros.end(), n.begin(), n.end());
  }
  // Two fields of the same row may designate the article; unique only removes neighbours, hence
  // the sort first. The result is in ascending order of row number.
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

}  // namespace calvane
