/*
 * Loads and saves punishments, choosing the stored form from the product and version of the base
 * being read. InstancierTableStockee adds either the current table class or the one for bases
 * before 22, and for one product also registers a converter. While old rows are read, their idents
 * collect in that converter; once the rows are in the table, Executer goes back over them to fill
 * in a missing date or place. The work is split this way because the computation needs the year
 * and grid parameters of the base as well as the row itself.
 */
#include "storage/tables/viescolaire/RuzTableMrv_Punition.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The references and texts every stored form of a punishment holds.
template <class TRuz>
void LireChampsPunition(const TRuzXiMrv& ATable, const TRuz& ARuz, TypePunition& AArticle,
                        TRef<IErreur>& AErreur) {
  // The template is compiled for both record types, so each field used here must exist under the
  // same name in both. HorsCours and PublicationWeb are left to the callers, since the older
  // record has neither. The table is passed in because the ident conversions are its methods.
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // Pupil and nature pass true, the remaining references false; ArticleVersRuz keeps the same
  // split.
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroNaturePunition = ATable.IdentVersNumero(base.TableDeClasse<TXiNaturePunition>(),
                                                         ARuz.IdentNaturePunition, true, AErreur);
  AArticle.DateDemande = ARuz.DateDemande;
  AArticle.PlaceDemandee = ARuz.PlaceDemandee;
  AArticle.NumeroPersonnelDemandeur = ATable.IdentVersNumero(
      base.TableDeClasse<TXiPersonnel>(), ARuz.IdentPersonnelDemandeur, false, AErreur);
  AArticle.NumeroProfesseurDemandeur = ATable.IdentVersNumero(
      base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseurDemandeur, false, AErreur);
  AArticle.NumeroObjetDossier = ATable.IdentVersNumero(base.TableDeClasse<TXiObjetDossier>(),
                                                       ARuz.IdentObjetDossier, false, AErreur);
  AArticle.Circonstance = ARuz.Circonstance;
  AArticle.CommentaireDemande = ARuz.CommentaireDemande;
  AArticle.NumeroLettreType = ATable.IdentVersNumero(base.TableDeClasse<TXiLettreType>(),
                                                     ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType =
      ATable.IdentVersNumero(base.TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
  AArticle.LettreEnvoyee = ARuz.LettreEnvoyee;
  AArticle.SMSEnvoye = ARuz.SMSEnvoye;
  AArticle.NumeroMatiere =
      ATable.IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, false, AErreur);
  AArticle.DureePunition = ARuz.DureePunition;
  AArticle.RetenueMultiple = ARuz.RetenueMultiple;
}

}  // namespace

void TRuzPunition::RuzVersArticle(const TypeRuzPunition& ARuz, TypePunition& AArticle, uint8_t,
                                  TRef<IErreur>& AErreur) {
  LireChampsPunition(*this, ARuz, AArticle, AErreur);
  // These two fields exist only in the current record, so they are copied outside the shared
  // reader.
  AArticle.HorsCours = ARuz.HorsCours;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
}

// Writes the current form only; the class for older bases overrides just the read. It must cover
// what LireChampsPunition reads, plus HorsCours and PublicationWeb.
void TRuzPunition::ArticleVersRuz(const TypePunition& AArticle, TypeRuzPunition& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentNaturePunition = NumeroVersIdent(base.TableDeClasse<TXiNaturePunition>(),
                                             AArticle.NumeroNaturePunition, true, AErreur);
  ARuz.DateDemande = AArticle.DateDemande;
  ARuz.PlaceDemandee = AArticle.PlaceDemandee;
  ARuz.HorsCours = AArticle.HorsCours;
  ARuz.IdentPersonnelDemandeur = NumeroVersIdent(base.TableDeClasse<TXiPersonnel>(),
                                                 AArticle.NumeroPersonnelDemandeur, false, AErreur);
  ARuz.IdentProfesseurDemandeur = NumeroVersIdent(
      base.TableDeClasse<TXiProfesseur>(), AArticle.NumeroProfesseurDemandeur, false, AErreur);
  ARuz.IdentObjetDossier = NumeroVersIdent(base.TableDeClasse<TXiObjetDossier>(),
                                           AArticle.NumeroObjetDossier, false, AErreur);
  ARuz.Circonstance = AArticle.Circonstance;
  ARuz.CommentaireDemande = AArticle.CommentaireDemande;
  ARuz.IdentLettreType = NumeroVersIdent(base.TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  ARuz.LettreEnvoyee = AArticle.LettreEnvoyee;
  ARuz.SMSEnvoye = AArticle.SMSEnvoye;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, false, AErreur);
  ARuz.DureePunition = AArticle.DureePunition;
  ARuz.RetenueMultiple = AArticle.RetenueMultiple;
}

void TRuzPunitionAvant22_0_0::RuzVersArticle(const TypeRuzPunitionAvant22_0_0& ARuz,
                                             TypePunition& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  // The ident is noted only when the dictionary exists and its entry under kNom really is this
  // converter; otherwise the row loads with its date and place as stored. The ident is kept rather
  // than the row because the row is still being built at this point and has to be found again in
  // the table later.
  if (TDictionnaireConvertisseurs* convertisseurs = RuzBaseMrv().Convertisseurs())
    if (auto* convertisseur = dynamic_cast<TConvertisseurPunitionCvlAvant22_0_0*>(
            convertisseurs->Get(TConvertisseurPunitionCvlAvant22_0_0::kNom)))
      convertisseur->AjouterIdent(ARuz.Ident);
  LireChampsPunition(*this, ARuz, AArticle, AErreur);
  // The older record has no such field, so the row starts as not out of lessons; the converter may
  // set it to true afterwards.
  AArticle.HorsCours = false;
  // Tests the converted number, so it must come after LireChampsPunition has filled it.
  AArticle.PublicationWeb = AArticle.NumeroObjetDossier != 0;
}

// Must run after the punishments are loaded, since it finds them in the table by ident. It
// completes rows that have just one of date and place, and writes each completed row back with
// Modifier.
void TConvertisseurPunitionCvlAvant22_0_0::Executer(TRef<IErreur>& AErreur) {
  // Cleared first, so that the early return below leaves no error behind.
  AErreur.Reset();
  auto* punitions =
      dynamic_cast<TXiPunition*>(FBase.GetTableFromType(TXiPunition::ClasseStatique()));
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(FBase);
  // The year and the grid are dereferenced just below, so this test has to stay ahead of the place
  // requests. Without one of them, or without collected idents, the rows keep what was read.
  if (!punitions || !annee || !grille || FIdents.empty()) return;
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBase), TableDeBase<TXiLibelleHoraire>(FBase),
                         *grille, *annee);
  // The place of the year's last date is the upper limit for all the rows, so it is computed once
  // before the loop. The limit itself is still a valid place, as the tests below use a strict
  // comparison.
  const uint32_t dernierePlace = places.PlaceDeDateHeure(annee->GetDerniereDate());
  // The idents come from a set: an ident collected twice is handled once, and the order is
  // ascending.
  for (uint32_t ident : FIdents) {
    const uint32_t numero = punitions->NumeroDIdent(ident);
    // Number 0 means that the table has no row for this ident, so there is nothing to complete.
    if (numero == 0) continue;
    // This is a copy: the changes below reach the table only through Modifier, and a continue
    // leaves the row as it was.
    TypePunition punition = punitions->Donnees(numero);
    // Zero stands for a missing value on both sides. A date with place 0 gets its place from the
    // date, and a place with date 0 goes to the second case.
    if (punition.PlaceDemandee == 0 && punition.DateDemande > 0.0) {
      punition.PlaceDemandee = places.PlaceDeDateHeure(punition.DateDemande);
      // With a last place of 5000, a date that falls on place 5200 ends with place 0 and HorsCours
      // true, and keeps its date; a date on place 5000 keeps that place.
      if (punition.PlaceDemandee > dernierePlace) {
        punition.PlaceDemandee = 0;
        punition.HorsCours = true;
      }
    } else if (punition.PlaceDemandee != 0 && punition.DateDemande == 0.0) {
      if (punition.PlaceDemandee > dernierePlace) {
        punition.PlaceDemandee = 0;
        punition.HorsCours = true;
      }
      punition.DateDemande = places.DateHeureDePlace(punition.PlaceDemandee, false);
    } else {
      // Reached when date and place are both set or both zero: there is nothing to derive, and the
      // row is not modified.
      continue;
    }
    // A failure stops the converter; the load collects its error.
    punitions->Modifier(numero, punition);
  }
}

// The first parameter is unnamed and serves only to select this overload by table type.
TRuzXi* InstancierTableStockee(const TXiPunition*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const uint8_t produit = ARuzBase.ProduitLu();
  // The older form needs both conditions: one of these three products and a version below 22. A
  // base of version 21 from one of them gets the older class, while version 22, or any other
  // product, gets the current one.
  const bool ancienne = (produit == PQS_MORVEX || produit == PQS_ZAV || produit == PQS_CALVANE) &&
                        VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22});
  TRuzXi* table = nullptr;
  if (ancienne)
    table = ARuzBase.AjouterTable<TRuzPunitionAvant22_0_0, TXiPunition>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzPunition, TXiPunition>(APremiereVersion, ANom);
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  // Of the three products that use the older form, only PQS_CALVANE gets the converter. It has to
  // be registered before any row is read, because RuzVersArticle looks it up for each row and
  // collects nothing if it is not found.
  if (table && convertisseurs && produit == PQS_CALVANE &&
      VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    convertisseurs->AjouterConvertisseur(
        TConvertisseurPunitionCvlAvant22_0_0::kNom,
        CreerPossede<TConvertisseurPunitionCvlAvant22_0_0>(ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
