/*
 * Moves subjects between the stored base and the subjects table, and keeps the empty subject
 * available. InstancierTableStockee picks the reader by the base's version and declares the
 * manager of initial rows. The current form stores each subject's origin; the older one has none,
 * so its reader deduces it from the texts while rows are loaded. Both readers share
 * MatiereDepuisRuz for the common fields, and the manager later finds, creates or marks the empty
 * subject.
 */
#include "storage/tables/matieres/RuzTableMrv_Matiere.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "platform/texte/Casse.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The labels by which bases below 24 knew two predefined subjects.
constexpr const char* kLibelleMatiereNonDesigneeAvant2400 = "Matière non désignée";
// These texts are matched against old data, so they must not follow later changes of wording.
constexpr const char* kLibelleReservationSalleAvant2400 = "Réservation de salle";

// Upper-cases both sides with the same function, so letter case does not count; spaces and other
// differences do.
bool LibelleMatiereAvant2400Egal(const std::string& ALibelle, const char* ATexte) {
  return EnMajuscules(ALibelle) == EnMajuscules(ATexte);
}

// Serves both record types, which must therefore name their common fields alike. It leaves
// OrigineCreation alone: each caller sets it afterwards.
template <class TRuz>
void MatiereDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeMatiere& AArticle,
                      TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.Code = ARuz.Code;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.CouleurMatiere = ARuz.CouleurMatiere;
  AArticle.EffectifParGroupe = ARuz.EffectifParGroupe;
  // The argument false makes the reference optional, unlike the links between national tables: a
  // subject may have no meta-subject or discipline.
  AArticle.NumeroMetaMatiere = ATable.IdentVersNumero(base.TableDeClasse<TXiMetaMatiere>(),
                                                      ARuz.IdentMetaMatiere, false, AErreur);
  AArticle.NumeroDiscipline = ATable.IdentVersNumero(base.TableDeClasse<TXiDiscipline>(),
                                                     ARuz.IdentDiscipline, false, AErreur);
  AArticle.EstSpecialite = ARuz.EstSpecialite;
  AArticle.EstLVE = ARuz.EstLVE;
  // Not part of either record, so a subject read from a base starts as not extracted.
  AArticle.EstExtraite = false;
}

// Gives null when the base has no such table or it is of another type, because dynamic_cast
// accepts a null pointer.
TXiMetaMatiere* MetaMatieresDeBase(const TRuzBaseMrv& ABase) {
  return dynamic_cast<TXiMetaMatiere*>(ABase.TableDeClasse<TXiMetaMatiere>());
}

}  // namespace

void TRuzMatiere::RuzVersArticle(const TypeRuzMatiere& ARuz, TypeMatiere& AArticle, uint8_t,
                                 TRef<IErreur>& AErreur) {
  MatiereDepuisRuz(*this, ARuz, AArticle, AErreur);
  AArticle.OrigineCreation = ARuz.OrigineCreation;
}

void TRuzMatiere::ArticleVersRuz(const TypeMatiere& AArticle, TypeRuzMatiere& ARuz, uint8_t,
                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Code = AArticle.Code;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.LibelleLong = AArticle.LibelleLong;
  ARuz.CouleurMatiere = AArticle.CouleurMatiere;
  ARuz.EffectifParGroupe = AArticle.EffectifParGroupe;
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableDeClasse<TXiMetaMatiere>(),
                                          AArticle.NumeroMetaMatiere, false, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableDeClasse<TXiDiscipline>(),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.EstSpecialite = AArticle.EstSpecialite;
  ARuz.EstLVE = AArticle.EstLVE;
}

// The meta-subjects table is looked up once, here; the services keep working with what was found
// at this moment.
TRuzMatiereAvant2400::TRuzMatiereAvant2400(TRuzBaseMrv& ABase, const std::string& ANom,
                                           const TypeVersion& APremiereVersion, TXiMatiere* AXi)
    : TRuzXiMrvTypeAncien(ABase, ANom, APremiereVersion, AXi),
      FServices(AXi, MetaMatieresDeBase(ABase), &ABase.BaseXi()) {}

void TRuzMatiereAvant2400::RuzVersArticle(const TypeRuzMatiereAvant2400& ARuz,
                                          TypeMatiere& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  MatiereDepuisRuz(*this, ARuz, AArticle, AErreur);
  // Rows come in file order: only the first namesake becomes the predefined one.
  TXiMatiere* matieres = Table();
  // The order matters: a row with both texts empty is settled first. A second "Matière non
  // désignée" fails the == 0 test and ends as an ordinary user subject, so the predefined one
  // stays unique.
  if (ARuz.Code.empty() && ARuz.Libelle.empty())
    AArticle.OrigineCreation = OCMa_Vide;
  else if (LibelleMatiereAvant2400Egal(ARuz.Libelle, kLibelleMatiereNonDesigneeAvant2400) &&
           matieres && matieres->MatiereNonDesignee() == 0)
    AArticle.OrigineCreation = OCMa_Util_NonDesignee;
  else if (LibelleMatiereAvant2400Egal(ARuz.Libelle, kLibelleReservationSalleAvant2400) &&
           matieres && matieres->MatiereReservationSalle() == 0)
    AArticle.OrigineCreation = OCMa_Util_ReservationSalle;
  else
    AArticle.OrigineCreation = OCMa_Utilisateur;
  // Gives a non-empty subject without meta-subject the undesignated one, created on first need.
  // The empty subject keeps 0.
  if (AArticle.OrigineCreation != OCMa_Vide && AArticle.NumeroMetaMatiere == 0)
    AArticle.NumeroMetaMatiere = FServices.ChercherOuCreerMetaMatiereNonDesignee();
}

// Searches by origin first, then by the texts of a new row, and creates only as a last resort, so
// running it again reuses the same subject.
void TGestionnaireArticlesInitiauxMatiere::CreerArticlesPrealables(bool ACreationInterdite) {
  uint32_t numero = FTable.MatiereDOrigine(OCMa_Vide);
  if (numero == 0) {
    const TypeMatiere initiale = FTable.NouvelArticle();
    numero = FTable.MatiereDeLibelleEtCode(initiale.Libelle, initiale.Code);
    if (numero == 0 && !ACreationInterdite) {
      try {
        // A failed creation is swallowed and gives 0, so opening the base can go on without an
        // empty subject.
        numero =
            FServices.CreerMatiere("", "", initiale.NumeroMetaMatiere, kCouleurMatiereParDefaut);
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    // Marks the subject so that the next search by origin finds it at once. When creation is
    // forbidden, a match by text is used but not modified.
    if (numero != 0 && !ACreationInterdite) {
      TypeMatiere matiere = FTable.Donnees(numero);
      matiere.OrigineCreation = OCMa_Vide;
      FTable.Modifier(numero, matiere);
    }
  }
  // Reached on every normal path; 0 tells the table that there is no empty subject.
  FTable.SetMatiereVide(numero);
}

// The unnamed first parameter only selects the overload for subjects.
TRuzXi* InstancierTableStockee(const TXiMatiere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    table = ARuzBase.AjouterTable<TRuzMatiereAvant2400, TXiMatiere>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzMatiere, TXiMatiere>(APremiereVersion, ANom);
  // Without a subjects table in the base there is nothing to manage, and the stored table is
  // returned all the same.
  if (auto* matieres = dynamic_cast<TXiMatiere*>(
          ARuzBase.BaseXi().GetTableFromType(TXiMatiere::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiMatiere::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxMatiere>(*matieres, MetaMatieresDeBase(ARuzBase),
                                                    &ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
