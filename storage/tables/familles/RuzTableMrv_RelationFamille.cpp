/*
 * Converts family links between their stored form, which refers to rows by Ident, and the form in
 * memory, which refers to them by number. The element's kind decides which table its reference is
 * looked up in, and both directions share that choice, so a link is written through the same table
 * it was read through. The family and sub-family have fixed tables. Failed lookups are reported
 * through the error object passed along.
 */
#include "storage/tables/familles/RuzTableMrv_RelationFamille.h"

#include <optional>
#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"

namespace calvane {

namespace {

// Passed to the mapping in both directions when the kind has no table, so reading and writing
// report the same text.
constexpr TChaineRessource kSElementFamilleInexistant{
    "RuzTableMrv_RelationFamille_SElementInexistant", 95030,
    "Element famille référencé inexistant"};

// The table of the element a link of kind AGenre names; none for a kind
// that names no table.
std::optional<TXiClientServeur_*> TableElementFamille(const TRuzBaseMrv& ABase, uint8_t AGenre) {
  // Takes a raw byte because the stored kind may match no enumerator. A new kind of element needs
  // its case here, or its links are treated as naming no table.
  switch (AGenre) {
    case FAM_Classe:
      return ABase.TableDeClasse<TXiClasse>();
    case FAM_Eleve:
      return ABase.TableDeClasse<TXiEleve>();
    case FAM_Matiere:
      return ABase.TableDeClasse<TXiMatiere>();
    case FAM_Professeur:
      return ABase.TableDeClasse<TXiProfesseur>();
    case FAM_Groupe:
      return ABase.TableDeClasse<TXiGroupe>();
    case FAM_Salle:
      return ABase.TableDeClasse<TXiSalle>();
    case FAM_Cours:
      return ABase.TableDeClasse<TXiCours>();
    default:
      // An empty optional means that the kind has no table, which the callers test; it says
      // nothing about the pointer held when the kind is known.
      return std::nullopt;
  }
}

}  // namespace

// For a link of kind FAM_Eleve with IdentElement 42, the pupils' table is chosen and 42 is turned
// into the number of the pupil's row there.
void TRuzRelationFamille::RuzVersArticle(const TypeRuzRelationFamille& ARuz,
                                         TypeRelationFamille& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreFamilleElement = static_cast<TypeGenreFamille>(ARuz.GenreFamilleElement);
  // Chosen from the stored byte rather than the converted enumeration, so a value out of range
  // reaches the default case unchanged.
  if (const auto table = TableElementFamille(base, ARuz.GenreFamilleElement))
    AArticle.NumeroElement = IdentVersNumero(*table, ARuz.IdentElement, true, AErreur);
  else
    // A kind below every valid one takes the out-of-range path of the mapping.
    AArticle.NumeroElement =
        IdentVersNumeroSelonGenre(nullptr, -1, FAM_Cours, ARuz.IdentElement,
                                  ChaineRessource(kSElementFamilleInexistant), AErreur);
  AArticle.NumeroFamille =
      IdentVersNumero(base.TableDeClasse<TXiFamille>(), ARuz.IdentFamille, true, AErreur);
  AArticle.NumeroSousFamille =
      IdentVersNumero(base.TableDeClasse<TXiSousFamille>(), ARuz.IdentSousFamille, true, AErreur);
}

// Mirrors the read: each number becomes the Ident of the row it designates, looked up in the same
// tables.
void TRuzRelationFamille::ArticleVersRuz(const TypeRelationFamille& AArticle,
                                         TypeRuzRelationFamille& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreFamilleElement = AArticle.GenreFamilleElement;
  // Without a table, the kind passed is 0x7F, above FAM_Cours, where the read passes -1; both lie
  // outside the mapping's range and lead to the error text.
  if (const auto table = TableElementFamille(base, AArticle.GenreFamilleElement))
    ARuz.IdentElement = NumeroVersIdent(*table, AArticle.NumeroElement, true, AErreur);
  else
    ARuz.IdentElement =
        NumeroVersIdentSelonGenre(nullptr, 0x7F, FAM_Cours, AArticle.NumeroElement,
                                  ChaineRessource(kSElementFamilleInexistant), AErreur);
  ARuz.IdentFamille =
      NumeroVersIdent(base.TableDeClasse<TXiFamille>(), AArticle.NumeroFamille, true, AErreur);
  ARuz.IdentSousFamille = NumeroVersIdent(base.TableDeClasse<TXiSousFamille>(),
                                          AArticle.NumeroSousFamille, true, AErreur);
}

void EnregistrerRuzTableMrv_RelationFamille() {
  // The span covers a single constant, which has static storage and so stays valid after this call
  // returns.
  DeclarerChainesRessources(std::span(&kSElementFamilleInexistant, 1));
}

}  // namespace calvane
