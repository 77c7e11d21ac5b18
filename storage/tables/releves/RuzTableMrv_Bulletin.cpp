/*
 * Reads and writes the report-card models for each base version and gives the base its fixed
 * standard model. InstancierTableStockee picks the stored table from the base's version, declares
 * the manager of default rows and, before 22, adds the footer converter. The older readers leave
 * the footer styles at their old positions, so such a model has its final styles only once the
 * converter has gone over the loaded table. CreerArticlesSysteme relies on the origin the readers
 * set: it looks for that origin first, then for the label.
 */
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/releves/ServiceBulletin.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSAvisGeneralProfPrincipalBulletin{
    "RuzTableMrv_Bulletin_RS_AvisGeneralProfPrincipal", 89500,
    "Appréciation générale du professeur principal"};
// Serves both as the name of a new standard model and as the name that marks a model of a base
// before 21 as standard, so another text here changes which rows are recognised.
constexpr TChaineRessource kSStandardBulletin{"RuzTableMrv_Bulletin_RS_Standard", 89501,
                                              "Standard"};

// Descendants are accepted because the base may hold a derived letterhead table, such as the
// TXiEnteteCP that InstancierTableStockee casts to.
TXiClientServeur_* TableEntetesBulletin(const TRuzXiMrv& ATable) {
  return ATable.BaseXiMrv().GetTableDeClasseOuDescendante(TXiEntete::ClasseStatique());
}

// What the readers of older models share: the fields of the same name, the
// old footer styles at their old positions (the converter moves them), and
// the principal teacher's appraisal that did not exist yet.
template <class Record>
void LireBulletinAncien(const Record& ARuz, TypeBulletin& AArticle) {
  // Starting from an empty row gives the fields that the old record lacks their defaults instead
  // of what AArticle held before.
  const TypeBulletin vide;
  AArticle = vide;
  CopierChampsHomonymesHerites(ARuz, AArticle);
  // The old array is indexed by another enum, so the styles go across by bare position. The bound
  // is the old size, eight blocks, and the current array must be at least that long.
  for (size_t i = 0; i < ARuz.EsthetiqueBulletin.Elements.size(); ++i)
    AArticle.EsthetiqueBulletin.Elements[i] = ARuz.EsthetiqueBulletin.Elements[i];
  AArticle.AppreciationProfPrincipal.IntituleBulletin = LibelleAvisGeneralProfPrincipal();
  AArticle.AppreciationProfPrincipal.Affiche = true;
}

}  // namespace

std::string LibelleBulletinStandard() {
  return ChaineRessource(kSStandardBulletin);
}

std::string LibelleAvisGeneralProfPrincipal() {
  return ChaineRessource(kSAvisGeneralProfPrincipalBulletin);
}

// The letterhead is stored as an identifier and held in memory as a row number. The two fields
// have different names, so the copy by name leaves the link alone and it is translated separately,
// here and in ArticleVersRuz.
void TRuzBulletin::RuzVersArticle(const TypeRuzBulletin& ARuz, TypeBulletin& AArticle, uint8_t,
                                  TRef<IErreur>& AErreur) {
  CopierChampsHomonymesHerites(ARuz, AArticle);
  AArticle.NumeroEntete =
      IdentVersNumero(TableEntetesBulletin(*this), ARuz.IdentEntete, true, AErreur);
}

void TRuzBulletin::ArticleVersRuz(const TypeBulletin& AArticle, TypeRuzBulletin& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymesHerites(AArticle, ARuz);
  ARuz.IdentEntete =
      NumeroVersIdent(TableEntetesBulletin(*this), AArticle.NumeroEntete, true, AErreur);
}

// The letterhead is looked up with false where the current reader passes true; the two calls are
// not interchangeable.
void TRuzBulletinAvant22_0_0::RuzVersArticle(const TypeRuzBulletinAvant22_0_0& ARuz,
                                             TypeBulletin& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  LireBulletinAncien(ARuz, AArticle);
  AArticle.NumeroEntete =
      IdentVersNumero(TableEntetesBulletin(*this), ARuz.IdentEntete, false, AErreur);
}

// Records before 21 hold no letterhead, so the model takes the principal one, or 0 when the base
// has no suitable letterhead table. The origin comes from the name, ignoring case: "STANDARD"
// gives OCB_Pre_Standard, "Standard 2" gives OCB_Utilisateur.
void TRuzBulletinAvant21_0_0::RuzVersArticle(const TypeRuzBulletinAvant21_0_0& ARuz,
                                             TypeBulletin& AArticle, uint8_t, TRef<IErreur>&) {
  LireBulletinAncien(ARuz, AArticle);
  // The stored origin is not used: the model named Standard is the fixed one.
  AArticle.OrigineCreation =
      ComparerChainesSelon(ARuz.Nom, LibelleBulletinStandard(), kComparaisonIgnorerCasse) == 0
          ? OCB_Pre_Standard
          : OCB_Utilisateur;
  auto* entetes = dynamic_cast<TXiEntete*>(TableEntetesBulletin(*this));
  AArticle.NumeroEntete = entetes ? entetes->EntetePrincipal() : 0;
}

// Expects rows still in the old block order, as LireBulletinAncien leaves them. A missing table is
// no error. On an exception the rows already written stay converted and the rest keep the old
// order.
void TConvertisseurTypeBlocsPiedDeBulletinMRVAvant22::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* bulletins =
      dynamic_cast<TXiBulletin*>(FBase.BaseXi().GetTableFromType(TXiBulletin::ClasseStatique()));
  if (!bulletins) return;
  try {
    for (uint32_t numero : bulletins->ListeNumeros()) {
      TypeBulletin bulletin = bulletins->Donnees(numero);
      // The styles are read from this copy, since the assignments below overwrite positions that
      // later ones may still need.
      const TypeParamEsthetiqueBulletin lus = bulletin.EsthetiqueBulletin;
      // Positions 6 and 7 held the signatory and the class report card.
      bulletin.EsthetiqueBulletin[BPB_BulletinDeClasse] =
          lus.Elements[BPB_BulletinDeClasseMRVAvant22];
      bulletin.EsthetiqueBulletin[BPB_Signataire] = lus.Elements[BPB_SignataireMRVAvant22];
      // The internship block did not exist before 22, so it starts with the style of the comment
      // block.
      bulletin.EsthetiqueBulletin[BPB_Stages] = lus[BPB_Commentaire];
      bulletins->Modifier(numero, bulletin);
    }
  } catch (const std::exception& e) {
    AErreur = calvane::Creer<TErreur>(e.what());
  }
}

// Finds the standard model by origin, then by label, and creates it only if both fail and creation
// is allowed; 0 means not found throughout. With creation forbidden, a model found by its label is
// still declared fixed and standard, but its row is not rewritten.
void TGestionnaireArticlesInitiauxBulletin::CreerArticlesSysteme(bool ACreationInterdite) {
  const std::string libelle = LibelleBulletinStandard();
  uint32_t numero = FTable.ChercherParOrigine(OCB_Pre_Standard);
  if (numero == 0) {
    numero = FTable.ChercherParNom(libelle);
    if (numero == 0 && !ACreationInterdite) {
      try {
        if (const TRef<IServiceBulletin> service = ServiceDeBase<IServiceBulletin>(FBase)) {
          // The service takes only the label and returns the number, so the letterhead needs a
          // second call; the direct path sets both before creating the row.
          service->Creer(libelle, numero);
          if (numero != 0 && FEntetes)
            service->ModifierNumeroEntete(numero, FEntetes->EntetePrincipal());
        } else {
          TypeBulletin bulletin = FTable.NouvelArticle();
          bulletin.Nom = libelle;
          if (FEntetes) bulletin.NumeroEntete = FEntetes->EntetePrincipal();
          numero = FTable.Creer(bulletin);
        }
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    if (numero != 0 && !ACreationInterdite) {
      try {
        // The row is read again because the service gives back only its number. Marking the origin
        // lets the next call find the model at the first search, even if it has been renamed.
        TypeBulletin bulletin = FTable.Donnees(numero);
        bulletin.OrigineCreation = OCB_Pre_Standard;
        FTable.Modifier(numero, bulletin);
      } catch (const std::exception&) {
        // The model stays the standard one under its user origin.
      }
    }
  }
  if (numero != 0) FTable.AjouterBulletinFixe(numero);
  // Also runs with 0, which leaves the table without a standard model.
  FTable.SetBulletinStandard(numero);
}

// The unnamed pointer only selects the overload for this table class; its value is not used.
TRuzXi* InstancierTableStockee(const TXiBulletin*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiBulletin;
  const TypeVersion version = ARuzBase.GetVersionBase();
  TRuzXi* table = nullptr;
  // The oldest limit is tested first: a base at 20 is also before 22 and would otherwise get the
  // wrong record layout. A base at 21 takes the second branch, one at 22 the last.
  if (VersionAvant(version, TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzBulletinAvant21_0_0, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzBulletinAvant22_0_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzBulletin, X>(APremiereVersion, ANom);
  if (auto* bulletins = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxBulletin>(
            *bulletins,
            dynamic_cast<TXiEnteteCP*>(
                ARuzBase.BaseXi().GetTableDeClasseOuDescendante(TXiEntete::ClasseStatique())),
            &ARuzBase.BaseXi()));
  // Covers both older readers, since each leaves the footer in the old order.
  if (VersionAvant(version, TypeVersion{22}) && table)
    if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs())
      convertisseurs->AjouterConvertisseur(
          kNomConvertisseurBulletin,
          CreerPossede<TConvertisseurTypeBlocsPiedDeBulletinMRVAvant22>(ARuzBase));
  return table;
}

void EnregistrerRuzTableMrv_Bulletin() {
  static constexpr TChaineRessource chaines[] = {kSAvisGeneralProfPrincipalBulletin,
                                                 kSStandardBulletin};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
