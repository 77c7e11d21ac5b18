/*
 * Reads school levels from bases of several ages and keeps ten fixed levels in place.
 * InstancierTableStockee chooses one of three old readers or the plain row form, and declares the
 * manager of the initial rows. The old readers all pass the stored origin through
 * OrigineNiveauAvant24_0_5. CreerArticlesSysteme works in two passes over the same list: the first
 * creates or marks missing levels, the second designates a level for each kind, and so it has to
 * come after.
 */
#include "storage/tables/niveaux/RuzTableMrv_Niveau.h"

#include <exception>
#include <iterator>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSNiveau6eme{"RuzTableMrv_Niveau_S6eme", 77510, "6EME"};
constexpr TChaineRessource kSNiveau5eme{"RuzTableMrv_Niveau_S5eme", 77511, "5EME"};
constexpr TChaineRessource kSNiveau4eme{"RuzTableMrv_Niveau_S4eme", 77512, "4EME"};
constexpr TChaineRessource kSNiveau3eme{"RuzTableMrv_Niveau_S3eme", 77513, "3EME"};
constexpr TChaineRessource kSNiveau2nde{"RuzTableMrv_Niveau_S2nde", 77514, "2NDE"};
constexpr TChaineRessource kSNiveau1ere{"RuzTableMrv_Niveau_S1ere", 77515, "1ERE"};
constexpr TChaineRessource kSNiveauTerminale{"RuzTableMrv_Niveau_STerminale", 77516, "TERMINALE"};
constexpr TChaineRessource kSNiveauUlis{"RuzTableMrv_Niveau_SUlis", 77517, "ULIS"};
constexpr TChaineRessource kSNiveauCap1{"RuzTableMrv_Niveau_SCap1", 77518, "CAP1"};
constexpr TChaineRessource kSNiveauCap2{"RuzTableMrv_Niveau_SCap2", 77519, "CAP2"};

struct TNiveauFixe {
  TypeOrigineCreationNiveau Origine;
  // A reference, not a copy: the constants it is bound to are at namespace scope and outlive the
  // array.
  const TChaineRessource& Libelle;
};

// The order carries meaning: the designation pass numbers the kinds from 1 along this list, so
// 6EME is kind 1 and CAP2 is kind 10. Moving a line changes the kind of the levels after it.
const TNiveauFixe kNiveauxFixes[] = {
    {OCN_Pre_6EME, kSNiveau6eme},
    {OCN_Pre_5EME, kSNiveau5eme},
    {OCN_Pre_4EME, kSNiveau4eme},
    {OCN_Pre_3EME, kSNiveau3eme},
    {OCN_Pre_2ND, kSNiveau2nde},
    {OCN_Pre_1ERE, kSNiveau1ere},
    {OCN_Pre_TERMINALE, kSNiveauTerminale},
    {OCN_Pre_ULIS, kSNiveauUlis},
    {OCN_Pre_CAP1, kSNiveauCap1},
    {OCN_Pre_CAP2, kSNiveauCap2},
};

// The common fields of every older record; the orientation options of a
// base below 22 are not carried over.
template <class Record>
void CopierNiveauAncien(const Record& ARuz, TypeNiveau& AArticle) {
  AArticle.Ident = ARuz.Ident;
  // The cast lets one template serve records whose origin may be declared with different types.
  AArticle.OrigineCreation = OrigineNiveauAvant24_0_5(static_cast<uint32_t>(ARuz.OrigineCreation));
  AArticle.Libelle = ARuz.Libelle;
  AArticle.TexteInformatif = ARuz.TexteInformatif;
  AArticle.PublierTexteInformatif = ARuz.PublierTexteInformatif;
  // The three option arrays are cleared explicitly, so nothing left in the row passed in can show
  // through.
  std::fill(std::begin(AArticle.OptionsDemandeFamille), std::end(AArticle.OptionsDemandeFamille),
            0);
  std::fill(std::begin(AArticle.OptionsDecisionOrientation),
            std::end(AArticle.OptionsDecisionOrientation), 0);
  std::fill(std::begin(AArticle.NombreMaxDemandeFamille),
            std::end(AArticle.NombreMaxDemandeFamille), 0);
}

}  // namespace

TypeOrigineCreationNiveau OrigineNiveauAvant24_0_5(uint32_t AOrigineStockee) {
  // The top bit of a stored byte is dropped before the comparison, so 129 and 1 both give ordinal
  // 1.
  const uint32_t ordinal = AOrigineStockee & 0x7F;
  // In this range the number is kept as it stands, which requires the old and the current enum to
  // agree from 6EME to ULIS. The undesignated level is translated by name below, and other values
  // become users' levels.
  if (ordinal >= OCN_24_Pre_6EME && ordinal <= OCN_24_Pre_ULIS)
    return static_cast<TypeOrigineCreationNiveau>(ordinal);
  if (ordinal == OCN_24_Util_NonDesigne) return OCN_Util_NonDesigne;
  return OCN_Utilisateur;
}

void TRuzNiveauMorvexAvant24_0_5::RuzVersArticle(const TypeRuzNiveauMorvexAvant24_0_5& ARuz,
                                                 TypeNiveau& AArticle, uint8_t, TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
  // Comes after the bulk copy so that the translated origin is the one that stays in the row.
  AArticle.OrigineCreation = OrigineNiveauAvant24_0_5(ARuz.OrigineCreation);
}

void TRuzNiveauMorvexAvant22_0_0::RuzVersArticle(const TypeRuzNiveauMorvexAvant22_0_0& ARuz,
                                                 TypeNiveau& AArticle, uint8_t, TRef<IErreur>&) {
  CopierNiveauAncien(ARuz, AArticle);
}

void TRuzNiveauMorvexAvant21_0_0::RuzVersArticle(const TypeRuzNiveauMorvexAvant21_0_0& ARuz,
                                                 TypeNiveau& AArticle, uint8_t, TRef<IErreur>&) {
  CopierNiveauAncien(ARuz, AArticle);
}

void TGestionnaireArticlesInitiauxNiveau::CreerArticlesSysteme(bool ACreationInterdite) {
  for (const TNiveauFixe& fixe : kNiveauxFixes) {
    // A level that already has its origin is not modified, and with creation forbidden this pass
    // changes nothing.
    if (FTable.NiveauDOrigine(fixe.Origine) != 0 || ACreationInterdite) continue;
    const std::string libelle = ChaineRessource(fixe.Libelle);
    try {
      uint32_t numero = FTable.NiveauDeLibelle(libelle);
      // A level with the right label is reused rather than doubled; it just receives the origin
      // below.
      if (numero == 0) {
        TypeNiveau niveau = FTable.NouvelArticle();
        niveau.Libelle = libelle;
        numero = FTable.Creer(niveau);
        if (numero == 0) continue;
        FJournal.push_back("Creer " + std::to_string(numero));
      }
      // Reads the row again, whether matched or new, and writes it back with its origin. A level
      // created as number 5 thus leaves "Creer 5" and, if the change is accepted, "Modifier 5".
      TypeNiveau niveau = FTable.Donnees(numero);
      niveau.OrigineCreation = fixe.Origine;
      if (FTable.Modifier(numero, niveau)) FJournal.push_back("Modifier " + std::to_string(numero));
    } catch (const std::exception&) {
      // Ignored: the fixed level stays missing until a later load.
    }
  }
  // Each kind designates its fixed level, found by origin, else by label, also when nothing may
  // be made: what is asked of a level's kind (the final year of lower school, a class name's
  // level) reads the designation.
  int32_t genre = 0;
  for (const TNiveauFixe& fixe : kNiveauxFixes) {
    uint32_t numero = FTable.NiveauDOrigine(fixe.Origine);
    // The label still matters here: with creation forbidden, a matching level has not been given
    // its origin by the first pass.
    if (numero == 0) numero = FTable.NiveauDeLibelle(ChaineRessource(fixe.Libelle));
    // The counter goes up even when no level was found, and 0 is then designated; skipping the
    // call would shift the kinds that follow.
    FTable.DesignerNiveau(++genre, numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiNiveau*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  using X = TXiNiveau;
  TRuzXi* table = nullptr;
  // The limits are tested from the oldest up and the first match wins: 20 takes the first reader,
  // 21 the second, 24.0.4 the third, and 24.0.5 the plain row. In the reverse order, a base at 20
  // would be read with the record of 24.0.4.
  if (VersionAvant(version, TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzNiveauMorvexAvant21_0_0, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzNiveauMorvexAvant22_0_0, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{24, 0, 5}))
    table = ARuzBase.AjouterTable<TRuzNiveauMorvexAvant24_0_5, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // The manager is declared whichever reader was chosen, so old and current bases get the same
  // fixed levels.
  if (auto* niveaux = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxNiveau>(*niveaux));
  return table;
}

}  // namespace calvane
