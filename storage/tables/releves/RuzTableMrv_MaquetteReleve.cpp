/*
 * Turns stored transcript templates of each base version into rows, writes the current form, and
 * keeps one template as the standard one. InstancierTableStockee chooses the reader; the two
 * oldest derive the origin from the label, while the reader for 22 to 24 arms an action that
 * rewrites obsolete scale titles after the read. CreerArticlesSysteme then works on the loaded
 * table, searching by the origin the readers set before it falls back on the label. Its result
 * goes to MaquetteStandard.
 */
#include "storage/tables/releves/RuzTableMrv_MaquetteReleve.h"

#include <exception>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/releves/ServiceMaquetteReleve.h"

namespace calvane {

namespace {

// Names a new standard template and is also the text that old labels are compared with, so
// changing it changes which templates are recognised.
constexpr TChaineRessource kSStandardMaquetteReleve{"RuzTableMrv_MaquetteReleve_RS_Standard", 94000,
                                                    "Standard"};
constexpr TChaineRessource kSTitreBaremeMaquetteReleve{"RuzTableMrv_MaquetteReleve_RS_TitreBareme",
                                                       94001, "/<<Barème>>"};

// Searched byte for byte, so case, accents and the encoding of this source must match the stored
// titles.
constexpr std::string_view kBaliseBaremeGeneralMaquetteReleve = "<<BarèmeGénéral>>";

TXiClientServeur_* TableEntetesMaquetteReleve(const TRuzXiMrv& ATable) {
  return ATable.BaseXiMrv().GetTableDeClasseOuDescendante(TXiEntete::ClasseStatique());
}

// Blanks and control characters around the text removed.
std::string_view SansBlancsNiControlesMaquetteReleve(std::string_view ATexte) {
  // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
  // negative, pass the test and be cut off. As unsigned, only values 0 to 32 are removed, so "
  // Standard" followed by a tab gives "Standard".
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.front()) <= ' ')
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.back()) <= ' ')
    ATexte.remove_suffix(1);
  return ATexte;
}

// Older templates: the fields of the same name; the stored origin is not
// used, the template named Standard is the fixed one.
template <class Record>
void LireMaquetteReleveAncienne(const Record& ARuz, TypeMaquetteReleve& AArticle) {
  // Clears the row first, so that fields the old record lacks, such as the scale title, hold their
  // defaults.
  AArticle = TypeMaquetteReleve{};
  CopierChampsHomonymesHerites(ARuz, AArticle);
  // The label is trimmed and compared without case: " standard " becomes OCMR_Pre_Standard,
  // "Standard bis" becomes OCMR_Utilisateur.
  AArticle.OrigineCreation =
      ComparerChainesSelon(SansBlancsNiControlesMaquetteReleve(ARuz.Libelle),
                           LibelleMaquetteReleveStandard(), kComparaisonIgnorerCasse) == 0
          ? OCMR_Pre_Standard
          : OCMR_Utilisateur;
}

}  // namespace

std::string LibelleMaquetteReleveStandard() {
  return ChaineRessource(kSStandardMaquetteReleve);
}

std::string TitreBaremeMaquetteReleve() {
  return ChaineRessource(kSTitreBaremeMaquetteReleve);
}

// The copy by name cannot fill NumeroEntete, because the record holds an identifier under another
// name; the letterhead table translates it. ArticleVersRuz does the reverse.
void TRuzMaquetteReleve::RuzVersArticle(const TypeRuzMaquetteReleve& ARuz,
                                        TypeMaquetteReleve& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  CopierChampsHomonymesHerites(ARuz, AArticle);
  AArticle.NumeroEntete =
      IdentVersNumero(TableEntetesMaquetteReleve(*this), ARuz.IdentEntete, true, AErreur);
}

void TRuzMaquetteReleve::ArticleVersRuz(const TypeMaquetteReleve& AArticle,
                                        TypeRuzMaquetteReleve& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  CopierChampsHomonymesHerites(AArticle, ARuz);
  ARuz.IdentEntete =
      NumeroVersIdent(TableEntetesMaquetteReleve(*this), AArticle.NumeroEntete, true, AErreur);
}

void TRuzMaquetteReleveAvant24_0_0_::RuzVersArticle(const TypeRuzMaquetteReleve& ARuz,
                                                    TypeMaquetteReleve& AArticle, uint8_t,
                                                    TRef<IErreur>& AErreur) {
  CopierChampsHomonymesHerites(ARuz, AArticle);
  AArticle.NumeroEntete =
      IdentVersNumero(TableEntetesMaquetteReleve(*this), ARuz.IdentEntete, true, AErreur);
  // Armed for each row read, whatever its title; Executer decides whether the row needs rewriting.
  // The pointer is null when InstancierTableStockee found no in-memory table to work on.
  if (ActionBalises) ActionBalises->Activer();
}

void TRuzMaquetteReleveCvlAvant22_0_0_::RuzVersArticle(
    const TypeRuzMaquetteReleveCvlAvant22_0_0& ARuz, TypeMaquetteReleve& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  LireMaquetteReleveAncienne(ARuz, AArticle);
  AArticle.NumeroEntete =
      IdentVersNumero(TableEntetesMaquetteReleve(*this), ARuz.IdentEntete, true, AErreur);
}

// These records have no letterhead identifier, so NumeroEntete keeps the default of a new row.
void TRuzMaquetteReleveCvlAvant21_0_0_::RuzVersArticle(
    const TypeRuzMaquetteReleveCvlAvant21_0_0& ARuz, TypeMaquetteReleve& AArticle, uint8_t,
    TRef<IErreur>&) {
  LireMaquetteReleveAncienne(ARuz, AArticle);
}

// The whole title is replaced, not just the tag: "Note <<BarèmeGénéral>>" becomes "/<<Barème>>". A
// title without the tag is left as it is and its row is not written.
void TActionRemplacementBalisesMaquetteReleve::Executer(uint32_t ANumeroArticle, TRef<IErreur>&) {
  TypeMaquetteReleve maquette = FTable.Donnees(ANumeroArticle);
  if (maquette.TitreDevoirBareme.find(kBaliseBaremeGeneralMaquetteReleve) == std::string::npos)
    return;
  maquette.TitreDevoirBareme = TitreBaremeMaquetteReleve();
  FTable.Modifier(ANumeroArticle, maquette);
}

// A template already bearing the standard origin is taken as it is, with no write. Otherwise the
// label is tried, then creation if allowed; a failed creation gives 0.
void TGestionnaireArticlesInitiauxMaquetteReleve::CreerArticlesSysteme(bool ACreationInterdite) {
  uint32_t numero = FTable.ChercherParOrigine(OCMR_Pre_Standard);
  if (numero == 0) {
    const std::string libelle = LibelleMaquetteReleveStandard();
    numero = FTable.ChercherParLibelle(libelle);
    if (numero == 0 && !ACreationInterdite) {
      try {
        if (const TRef<IServiceMaquetteReleve> service =
                ServiceDeBase<IServiceMaquetteReleve>(FBase)) {
          service->Creer(libelle, numero);
        } else {
          TypeMaquetteReleve maquette = FTable.NouvelArticle();
          maquette.Libelle = libelle;
          numero = FTable.Creer(maquette);
        }
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    // Even with creation forbidden the template found by its label becomes
    // the fixed one.
    if (numero != 0) {
      try {
        // Read again from the table, since a template made by the service is known here only by
        // its number. The origin written now is what the first search finds next time.
        TypeMaquetteReleve maquette = FTable.Donnees(numero);
        maquette.OrigineCreation = OCMR_Pre_Standard;
        FTable.Modifier(numero, maquette);
      } catch (const std::exception&) {
        // The template stays the standard one under its user origin.
      }
    }
  }
  // Set in every case; 0 says that the base has no standard template.
  FTable.MaquetteStandard = numero;
}

// The unnamed pointer only selects the overload for this table class.
TRuzXi* InstancierTableStockee(const TXiMaquetteReleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiMaquetteReleve;
  const TypeVersion version = ARuzBase.GetVersionBase();
  // Looked up before the readers are chosen because the tag action needs it as well as the manager
  // at the end.
  auto* maquettes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique()));
  TRuzXi* table = nullptr;
  // The limits go from oldest to newest, as a base at 20 satisfies all three tests: 20 takes the
  // first reader, 21 the second, 22 and 23 the third, 24 the current one.
  if (VersionAvant(version, TypeVersion{21})) {
    table = ARuzBase.AjouterTable<TRuzMaquetteReleveCvlAvant21_0_0_, X>(APremiereVersion, ANom);
  } else if (VersionAvant(version, TypeVersion{22})) {
    table = ARuzBase.AjouterTable<TRuzMaquetteReleveCvlAvant22_0_0_, X>(APremiereVersion, ANom);
  } else if (VersionAvant(version, TypeVersion{24})) {
    table = ARuzBase.AjouterTable<TRuzMaquetteReleveAvant24_0_0_, X>(APremiereVersion, ANom);
    if (auto* ancien = dynamic_cast<TRuzMaquetteReleveAvant24_0_0_*>(table); ancien && maquettes) {
      auto action = std::make_unique<TActionRemplacementBalisesMaquetteReleve>(*maquettes);
      // The bare pointer is taken before the move, which empties action. The table then owns the
      // action and ActionBalises only refers to it.
      ancien->ActionBalises = action.get();
      ancien->AjouterActionPostLecture(std::move(action));
    }
  } else {
    table = ARuzBase.AjouterTable<TRuzMaquetteReleve, X>(APremiereVersion, ANom);
  }
  // The manager keeps a reference to the table, so it is declared only when the table exists.
  if (maquettes)
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(*maquettes, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_MaquetteReleve() {
  static constexpr TChaineRessource chaines[] = {kSStandardMaquetteReleve,
                                                 kSTitreBaremeMaquetteReleve};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
