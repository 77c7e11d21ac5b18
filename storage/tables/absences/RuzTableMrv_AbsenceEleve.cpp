/*
 * Translates pupils' absences between their stored records and the articles used in memory, and
 * settles the half-day counting mode that older bases lack. InstancierTableStockee picks the
 * reader that matches the product and version of the base. Stored references are Idents and
 * articles hold table numbers, so each reader first gets the referenced tables, then maps one to
 * the other. For a base below 24 it also registers a converter, whose Executer needs the absences
 * already loaded because it recomputes each one from the tables in memory.
 */
#include "storage/tables/absences/RuzTableMrv_AbsenceEleve.h"

#include <exception>
#include <memory>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// The braces fill TTablesDUneAbsence by position, and four of its five members share one pointer
// type, so a swapped pair would still compile. The motive table is cast to its own class because
// the older readers call MotifNonEncoreConnu on it; the cast gives null when the table is absent
// or of another class.
TTablesDUneAbsence TrouverTablesDUneAbsence(const TRuzXiMrv& ATable) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  return {base.TableDeClasse<TXiEleve>(),
          dynamic_cast<TXiMotifAbsenceEleve*>(base.TableDeClasse<TXiMotifAbsenceEleve>()),
          base.TableDeClasse<TXiLettreType>(), base.TableDeClasse<TXiSMSType>(),
          base.TableDeClasse<TXiProfesseur>()};
}

namespace {

// The fields every format holds, copied or mapped; the motive is mandatory
// in the current format only.
template <class TRuz>
void LireAbsenceEleveCommune(const TRuzXiMrv& ATable, const TTablesDUneAbsence& ATables,
                             const TRuz& ARuz, bool AMotifObligatoire, TypeAbsenceEleve& AArticle,
                             TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.PlaceDebut = ARuz.PlaceDebut;
  AArticle.PlaceFin = ARuz.PlaceFin;
  // Only the pupil is mandatory whatever the format; the flag passed to IdentVersNumero says so.
  AArticle.NumeroEleve = ATable.IdentVersNumero(ATables.Eleves, ARuz.IdentEleve, true, AErreur);
  // The older readers pass false here and then replace a motive left at 0 themselves.
  AArticle.NumeroMotif =
      ATable.IdentVersNumero(ATables.Motifs, ARuz.IdentMotif, AMotifObligatoire, AErreur);
  AArticle.DemiJourneesBulletin = ARuz.DemiJourneesBulletin;
  AArticle.CauseSante = ARuz.CauseSante;
  AArticle.MotifRecevable = ARuz.MotifRecevable;
  AArticle.HorsEtablissement = ARuz.HorsEtablissement;
  AArticle.Reglee = ARuz.Reglee;
  // Both letter references, the ordinary one and the Entreprise one, are looked up in the same
  // letter table, and both are optional.
  AArticle.NumeroLettreType =
      ATable.IdentVersNumero(ATables.Lettres, ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroLettreTypeEntreprise =
      ATable.IdentVersNumero(ATables.Lettres, ARuz.IdentLettreTypeEntreprise, false, AErreur);
  AArticle.DateEcheance = ARuz.DateEcheance;
  AArticle.EnvoyerLettre = ARuz.EnvoyerLettre;
  AArticle.EnvoyerLettreEntreprise = ARuz.EnvoyerLettreEntreprise;
  AArticle.NumeroSMSType = ATable.IdentVersNumero(ATables.SMS, ARuz.IdentSMSType, false, AErreur);
  AArticle.EnvoyerSMS = ARuz.EnvoyerSMS;
  AArticle.NumeroProfesseur =
      ATable.IdentVersNumero(ATables.Professeurs, ARuz.IdentProfesseur, false, AErreur);
}

// The signalling fields of the formats from 22 on.
template <class TRuz>
void LireSignalementAbsenceEleve(const TRuz& ARuz, TypeAbsenceEleve& AArticle) {
  // Kept apart from the common fields because the oldest record has none of these members, so this
  // template could not be compiled for it.
  AArticle.VuVieScolaire = ARuz.VuVieScolaire;
  AArticle.StatutSignalement = ARuz.StatutSignalement;
  AArticle.DTSignalementFamille = ARuz.DTSignalementFamille;
  AArticle.DTSignalementAcademie = ARuz.DTSignalementAcademie;
  AArticle.Justification = ARuz.Justification;
}

}  // namespace

// Unlike the older readers, this one gives no replacement motive: the motive and its parent are
// both asked for as mandatory, and problems are left to AErreur.
void TRuzAbsenceEleve::RuzVersArticle(const TypeRuzAbsenceEleve& ARuz, TypeAbsenceEleve& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  const TTablesDUneAbsence tables = this->TablesReferencees();
  LireAbsenceEleveCommune(*this, tables, ARuz, true, AArticle, AErreur);
  LireSignalementAbsenceEleve(ARuz, AArticle);
  // The current record is the only one that stores the counting mode, so it is copied here and not
  // in the common part.
  AArticle.ModeCalculDJBulletin = ARuz.ModeCalculDJBulletin;
  AArticle.NumeroMotifParent = IdentVersNumero(tables.Motifs, ARuz.IdentMotifParent, true, AErreur);
}

// The mirror of the reading above: references go back from number to Ident with the same mandatory
// or optional flag on both sides. Every member of the record is assigned, so a field added to the
// record must be added here and in RuzVersArticle, or it will be lost in one direction.
void TRuzAbsenceEleve::ArticleVersRuz(const TypeAbsenceEleve& AArticle, TypeRuzAbsenceEleve& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TTablesDUneAbsence tables = this->TablesReferencees();
  ARuz.Ident = AArticle.Ident;
  ARuz.PlaceDebut = AArticle.PlaceDebut;
  ARuz.PlaceFin = AArticle.PlaceFin;
  ARuz.IdentEleve = NumeroVersIdent(tables.Eleves, AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMotif = NumeroVersIdent(tables.Motifs, AArticle.NumeroMotif, true, AErreur);
  ARuz.DemiJourneesBulletin = AArticle.DemiJourneesBulletin;
  ARuz.ModeCalculDJBulletin = AArticle.ModeCalculDJBulletin;
  ARuz.CauseSante = AArticle.CauseSante;
  ARuz.MotifRecevable = AArticle.MotifRecevable;
  ARuz.HorsEtablissement = AArticle.HorsEtablissement;
  ARuz.Reglee = AArticle.Reglee;
  ARuz.VuVieScolaire = AArticle.VuVieScolaire;
  ARuz.IdentLettreType = NumeroVersIdent(tables.Lettres, AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentLettreTypeEntreprise =
      NumeroVersIdent(tables.Lettres, AArticle.NumeroLettreTypeEntreprise, false, AErreur);
  ARuz.DateEcheance = AArticle.DateEcheance;
  ARuz.EnvoyerLettre = AArticle.EnvoyerLettre;
  ARuz.EnvoyerLettreEntreprise = AArticle.EnvoyerLettreEntreprise;
  ARuz.IdentSMSType = NumeroVersIdent(tables.SMS, AArticle.NumeroSMSType, false, AErreur);
  ARuz.EnvoyerSMS = AArticle.EnvoyerSMS;
  ARuz.IdentProfesseur =
      NumeroVersIdent(tables.Professeurs, AArticle.NumeroProfesseur, false, AErreur);
  ARuz.StatutSignalement = AArticle.StatutSignalement;
  ARuz.DTSignalementFamille = AArticle.DTSignalementFamille;
  ARuz.DTSignalementAcademie = AArticle.DTSignalementAcademie;
  ARuz.Justification = AArticle.Justification;
  ARuz.IdentMotifParent = NumeroVersIdent(tables.Motifs, AArticle.NumeroMotifParent, true, AErreur);
}

template <class TRuz>
void TRuzAbsenceEleveAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz, TypeAbsenceEleve& AArticle,
                                                       uint8_t, TRef<IErreur>& AErreur) {
  const TTablesDUneAbsence tables = this->TablesReferencees();
  LireAbsenceEleveCommune(*this, tables, ARuz, false, AArticle, AErreur);
  // A provisional value: the old records hold no counting mode, and it stays as it is if the
  // converter finds no absence table or no calculator.
  AArticle.ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJBrute;
  // The test must be made at compile time: with an ordinary if, both branches would be compiled
  // for each record, and the oldest one lacks the signalling members.
  if constexpr (std::is_same_v<TRuz, TypeRuzAbsenceEleveMrvAvant22_0_0>) {
    // This record has no VuVieScolaire of its own, so the value of Reglee is used for it.
    AArticle.VuVieScolaire = ARuz.Reglee;
    AArticle.StatutSignalement = AucunSignalement;
    AArticle.DTSignalementFamille = 0;
    AArticle.DTSignalementAcademie = 0;
    AArticle.Justification.clear();
  } else {
    LireSignalementAbsenceEleve(ARuz, AArticle);
  }
  // Only the record used just below 24 has a parent motive; for the other two the 0 set here goes
  // on to the replacement below.
  AArticle.NumeroMotifParent = 0;
  if constexpr (std::is_same_v<TRuz, TypeRuzAbsenceEleveAvant24>)
    AArticle.NumeroMotifParent =
        this->IdentVersNumero(tables.Motifs, ARuz.IdentMotifParent, false, AErreur);
  // This must follow both lookups, since 0 is what marks a motive as missing. A row whose motive
  // resolves to 12 and that has no parent keeps 12 and gets the not-yet-known motive as parent.
  // Without a motive table the replacement is itself 0.
  const uint32_t nonEncoreConnu = tables.Motifs ? tables.Motifs->MotifNonEncoreConnu() : 0;
  if (AArticle.NumeroMotif == 0) AArticle.NumeroMotif = nonEncoreConnu;
  if (AArticle.NumeroMotifParent == 0) AArticle.NumeroMotifParent = nonEncoreConnu;
}

// The template's body is visible only in this source, while the classes derived from it are
// declared in the header. These instantiations give other sources something to link to, so a new
// old format needs its own line here.
template class TRuzAbsenceEleveAncien_Base<TypeRuzAbsenceEleveAvant24>;
template class TRuzAbsenceEleveAncien_Base<TypeRuzAbsenceEleveMrvAvant23_0_0>;
template class TRuzAbsenceEleveAncien_Base<TypeRuzAbsenceEleveMrvAvant22_0_0>;

void TConvertisseurAbsenceEleveAvant24::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* absences = dynamic_cast<TXiAbsenceEleve*>(
      FBase.BaseXi().GetTableFromType(TXiAbsenceEleve::ClasseStatique()));
  TCalculDemiJourneesBulletin* calcul = TCalculDemiJourneesBulletin::DeBase(FBase.BaseXi());
  if (!absences || !calcul) return;
  // Without stored parameters the base counts as using calculated half-days, not raw ones.
  const auto* parametres = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(FBase.BaseXi());
  const bool brutes = parametres && parametres->GetDemiJourneeBruteBulletin();
  const TypeModeCalculDJBulletin mode =
      brutes ? TypeModeCalculDJBulletin::DJBrute : TypeModeCalculDJBulletin::DJCalculee;
  for (uint32_t numero : absences->ListeNumeros()) {
    try {
      // A local copy: changes reach the table only through Modifier below.
      TypeAbsenceEleve absence = absences->Donnees(numero);
      // The value under the base's own setting is tried first, so it wins when both ways of
      // counting give the same result.
      const int32_t valeur = calcul->DemiJourneesBulletin(numero, brutes);
      if (valeur == absence.DemiJourneesBulletin) {
        // With calculated counting set, a stored 3, a calculated 2 and a raw 3, the first test
        // fails and the second matches: the absence becomes DJCalculee and its value changes to 2.
        // A stored 5 matches neither, so it stays 5 as Personnalise.
        absence.ModeCalculDJBulletin = mode;
      } else if (calcul->DemiJourneesBulletin(numero, !brutes) == absence.DemiJourneesBulletin) {
        absence.ModeCalculDJBulletin = mode;
        absence.DemiJourneesBulletin = valeur;
      } else {
        absence.ModeCalculDJBulletin = TypeModeCalculDJBulletin::Personnalise;
      }
      absences->Modifier(numero, absence);
      // Reached only once Modifier has returned, so an absence that raised leaves no line.
      FJournal.push_back("Modifier " + std::to_string(numero));
    } catch (const std::exception&) {
      // One absence that cannot be converted does not stop the others.
    }
  }
}

// The unnamed first parameter carries no data; its type alone selects this overload.
TRuzXi* InstancierTableStockee(const TXiAbsenceEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const uint8_t produit = ARuzBase.ProduitLu();
  const TypeVersion version = ARuzBase.GetVersionBase();
  TRuzXi* table = nullptr;
  // The limits are tested from the oldest up, since a later test would also accept the older
  // versions. Only PQS_CALVANE has the layout below 22: at version 21 it gets that reader, while
  // another product at 21 gets the one for below 23.
  if (produit == PQS_CALVANE && VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzAbsenceEleveMrvAvant22_0_0, TXiAbsenceEleve>(APremiereVersion,
                                                                                   ANom);
  else if (VersionAvant(version, TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzAbsenceEleveMrvAvant23_0_0, TXiAbsenceEleve>(APremiereVersion,
                                                                                   ANom);
  else if (VersionAvant(version, TypeVersion{24}))
    table = ARuzBase.AjouterTable<TRuzAbsenceEleveAvant24, TXiAbsenceEleve>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzAbsenceEleve, TXiAbsenceEleve>(APremiereVersion, ANom);
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  // From 24 on the mode is read from the record, and running the converter would overwrite it.
  if (table && convertisseurs && VersionAvant(version, TypeVersion{24}))
    convertisseurs->AjouterConvertisseur(kNomConvertisseurAbsenceEleve,
                                         CreerPossede<TConvertisseurAbsenceEleveAvant24>(ARuzBase));
  return table;
}

}  // namespace calvane
