/*
 * Translates references between stored rows in both directions: Ident to article number when a row
 * is read, article number to Ident when it is written. The two public functions follow the same
 * path: let an optional zero through, ask the table, and hand over to Echec when the answer is 0.
 * Echec alone decides between the caller's default and a recorded error, so both directions fail
 * alike. The only thing carried from one call to the next is the AErreur the caller passes again.
 */
#include "foundation/basestockee/ConversionNumerosIdents.h"

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSArticleInexistantConversion{"ConversionReferences_SArticleInexistant",
                                                         61741, "Article inexistant %s"};
constexpr TChaineRessource kSTableInexistante{"ConversionReferences_STableInexistante", 61742,
                                              "Table inexistante"};
constexpr TChaineRessource kSEchecLecture{"ConversionReferences_SEchecLecture", 61743,
                                          "%s - IDENT = %d"};
constexpr TChaineRessource kSEchecEcriture{"ConversionReferences_SEchecEcriture", 61744,
                                           "%s - Numero = %d"};
constexpr TChaineRessource kSParentLecture{"ConversionReferences_SParentLecture", 61745,
                                           "Erreur conversion déserialisation %s"};
constexpr TChaineRessource kSParentEcriture{"ConversionReferences_SParentEcriture", 61746,
                                            "Erreur conversion sérialisation %s"};
constexpr TChaineRessource kSTableObsolete{"ConversionReferences_STableObsolete", 61747,
                                           "Table obsolète et supprimée"};

// The null test must come first, as the second text reads the table's class name. A table that
// exists but has no Ident index also gets the "Article inexistant" text.
std::string Detail(const TXiClientServeur_* ATable) {
  if (!ATable) return ChaineRessource(kSTableInexistante);
  return Formater(ChaineRessource(kSArticleInexistantConversion), {ATable->Classe().Nom});
}

// Answers 0 or the default, recording the failure unless the default is used.
uint32_t Echec(bool ALecture, TXiClientServeur_* ATable, uint32_t AValeur,
               const TCustomXi* AProprietaire, TRef<IErreur>& AErreur, bool AUtiliserDefaut,
               uint32_t ADefaut) {
  // Leaves before any error is built, so AErreur stays untouched when a default is asked for, even
  // a default of 0.
  if (AUtiliserDefaut) return ADefaut;
  // Reading Ident 42 with no matching row in a table of class X gives "Article inexistant X -
  // IDENT = 42".
  const TRef<IErreur> echec = Creer<TErreur>(Formater(
      ChaineRessource(ALecture ? kSEchecLecture : kSEchecEcriture), {Detail(ATable), AValeur}));
  const std::string proprietaire =
      AProprietaire ? std::string(AProprietaire->Classe().Nom) : std::string();
  // With no owner on a read there is no class name to put in the parent text, so the fixed
  // obsolete-table text takes its place.
  if (ALecture && !AProprietaire)
    AjouterErreurFormat(echec, AErreur, "%s", {ChaineRessource(kSTableObsolete)});
  else
    AjouterErreurFormat(echec, AErreur,
                        ChaineRessource(ALecture ? kSParentLecture : kSParentEcriture),
                        {proprietaire});
  return 0;
}

}  // namespace

uint32_t NumeroDepuisIdent(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                           const TCustomXi* AProprietaire, TRef<IErreur>& AErreur,
                           bool AUtiliserDefaut, uint32_t ADefaut) {
  // An optional empty reference is a valid value: it gives 0 without an error, and the default is
  // not used for it.
  if (AIdent == 0 && !AObligatoire) return 0;
  uint32_t numero = 0;
  // Whatever prevents the lookup leaves numero at 0: a mandatory Ident of 0, a null table, a table
  // without an Ident index. All of them then end in Echec with the unknown Ident.
  if (AIdent != 0 && ATable && ATable->IndexIdent()) numero = ATable->NumeroDIdent(AIdent);
  if (numero != 0) return numero;
  return Echec(true, ATable, AIdent, AProprietaire, AErreur, AUtiliserDefaut, ADefaut);
}

uint32_t IdentDepuisNumero(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                           const TCustomXi* AProprietaire, TRef<IErreur>& AErreur,
                           bool AUtiliserDefaut, uint32_t ADefaut) {
  if (ANumero == 0 && !AObligatoire) return 0;
  uint32_t ident = 0;
  // Same guards as on reading. An answer of 0 means no Ident, so 0 cannot serve as a real one.
  if (ANumero != 0 && ATable && ATable->IndexIdent()) ident = ATable->IdentDeNumero(ANumero);
  if (ident != 0) return ident;
  return Echec(false, ATable, ANumero, AProprietaire, AErreur, AUtiliserDefaut, ADefaut);
}

void EnregistrerConversionReferences() {
  // A text added above has to be listed here too, since this array is what gets declared.
  static constexpr TChaineRessource chaines[] = {kSArticleInexistantConversion,
                                                 kSTableInexistante,
                                                 kSEchecLecture,
                                                 kSEchecEcriture,
                                                 kSParentLecture,
                                                 kSParentEcriture,
                                                 kSTableObsolete};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
