/*
 * Converts natures of punishment between stored row and article, reads the older row that lacks
 * the programmable flag, and ensures the predefined natures. The version of the base decides which
 * stored class is attached to the table; both readers share one copying template and differ only
 * in how they obtain the flag. The manager registered alongside then works on the in-memory table,
 * whichever class was chosen.
 */
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "storage/tables/viescolaire/GestionnaireLignesFixes.h"

namespace calvane {

namespace {

// The position matters twice: index i gives the origin i + 1 and selects the genre at the same
// index in the next array. "TIG", at index 2, thus has origin 3 and genre GP_TIG. Add or move
// entries in both arrays together.
constexpr std::array<TChaineRessource, 4> kLibellesNaturesPunition = {{
    {"RuzTableMrv_NaturePunition_SExclusionCours", 78100, "Exclusion de cours"},
    {"RuzTableMrv_NaturePunition_SRetenue", 78101, "Retenue"},
    {"RuzTableMrv_NaturePunition_STIG", 78102, "TIG"},
    {"RuzTableMrv_NaturePunition_SDevoirSupplementaire", 78103, "Devoir supplémentaire"},
}};
constexpr std::array<TypeGenrePunition, 4> kGenresNaturesPunition = {GP_ExclusionCours, GP_Retenues,
                                                                     GP_TIG, GP_Devoir};

// A template because the two row types have the same fields but no common base. It leaves
// Programmable alone, so each caller must set it. The table is passed in for its reference lookups
// and its access to the base.
template <class TRuz, class TTable>
void CopierNaturePunition(const TTable& ATable, const TRuz& ARuz, TypeNaturePunition& AArticle,
                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.GenrePunition = ARuz.GenrePunition;
  AArticle.NumeroLettreType =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().template TableDeClasse<TXiLettreType>(),
                             ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().template TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
}

}  // namespace

void TRuzNaturePunition::RuzVersArticle(const TypeRuzNaturePunition& ARuz,
                                        TypeNaturePunition& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  CopierNaturePunition(*this, ARuz, AArticle, AErreur);
  AArticle.Programmable = ARuz.Programmable;
}

// Exact counterpart of the current reader: letter and SMS templates go back from Numero to Ident
// through the same two tables, with the same false argument.
void TRuzNaturePunition::ArticleVersRuz(const TypeNaturePunition& AArticle,
                                        TypeRuzNaturePunition& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.GenrePunition = AArticle.GenrePunition;
  ARuz.IdentLettreType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSMSType>(),
                                      AArticle.NumeroSMSType, false, AErreur);
  ARuz.Programmable = AArticle.Programmable;
}

void TRuzNaturePunitionAvant24_0_0::RuzVersArticle(const TypeRuzNaturePunitionAvant24_0_0& ARuz,
                                                   TypeNaturePunition& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  // The shared copy covers all the fields of the old row; the flag is then derived from the genre.
  // A stored GP_Retenues gives true, GP_ExclusionCours gives false.
  CopierNaturePunition(*this, ARuz, AArticle, AErreur);
  // Only an exclusion from a course cannot be planned ahead.
  AArticle.Programmable = ARuz.GenrePunition != GP_ExclusionCours;
}

void TGestionnaireArticlesInitiauxNaturePunition::CreerArticlesSysteme(bool ACreationInterdite) {
  // The first rule stays true even when creation is forbidden; the other two follow the
  // permission. The values are positional, so their order must match the fields of
  // TReglesLigneFixe.
  const TReglesLigneFixe regles{true, !ACreationInterdite, !ACreationInterdite};
  for (size_t i = 0; i < kLibellesNaturesPunition.size(); ++i) {
    const TypeGenrePunition genre = kGenresNaturesPunition[i];
    AssurerLigneFixe(
        FTable, static_cast<TypeOrigineCreationNaturePunition>(i + 1),
        ChaineRessource(kLibellesNaturesPunition[i]), regles,
        [genre](TypeNaturePunition& ANature) {
          // Sets the genre only while the nature still has the user origin. One that already
          // carries a predefined origin keeps the genre it has, even if it differs from the array.
          if (ANature.OrigineCreation == OCNP_Utilisateur) ANature.GenrePunition = genre;
        },
        FJournal);
  }
}

TRuzXi* InstancierTableStockee(const TXiNaturePunition*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiNaturePunition;
  TRuzXi* table = nullptr;
  // The limit is exclusive: a base at version 23 gets the old reader, one at version 24 the
  // current class. Attaching the wrong class would read rows with the wrong set of fields.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    table = ARuzBase.AjouterTable<TRuzNaturePunitionAvant24_0_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzNaturePunition, X>(APremiereVersion, ANom);
  // Done for both stored classes, so natures read from an old base are completed in the same way.
  if (auto* natures = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxNaturePunition>(*natures));
  return table;
}

void EnregistrerRuzTableMrv_NaturePunition() {
  DeclarerChainesRessources(kLibellesNaturesPunition);
}

}  // namespace calvane
