/*
 * Turns the pupil and group date intervals collected during the load into real memberships,
 * working through a services interface over the base. AjouterDatesGroupe only fills FListe;
 * Executer later walks that list pupil by pupil, and AjouterEleveAuGroupe tries, makes room, tries
 * again and compares the result with the dates wanted. Failures come back as error trees nested by
 * group, then pupil, then the whole run. FNombreErreurs is shared by the run: it caps the detail
 * kept and chooses the heading, which is why the heading is built last.
 */
#include "storage/tables/eleves/ConvertisseurRelationGroupeEleveCVLAvant22.h"

#include <cmath>
#include <exception>
#include <memory>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/tables/eleves/ServicesGroupesElevesAvant22.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSElevePasPresentGroupes{
    "ConvertisseurRelationGroupeEleve_SElevePasPresent", 87510,
    "Elève non présent dans l'établissement pour ses dates de groupe, ou dates de groupe "
    "incohérentes"};
// Takes the group number, then its name; this label groups the errors of one group under the
// pupil's node.
constexpr TChaineRessource kSPourLeGroupe{"ConvertisseurRelationGroupeEleve_SPourLeGroupe", 87511,
                                          "** Pour le groupe %d de nom %s"};
constexpr TChaineRessource kSTotalementIncompatible{
    "ConvertisseurRelationGroupeEleve_STotalementIncompatible", 87512,
    "L'ZAV de l'élève est totalement incompatible avec celui du groupe (à voir car on aurait du "
    "annuler ou supprimer les cours)"};
constexpr TChaineRessource kSPartiellementIncompatible{
    "ConvertisseurRelationGroupeEleve_SPartiellementIncompatible", 87513,
    "L'ZAV de l'élève est partiellement incompatible avec celui du groupe (à voir car on aurait "
    "du annuler ou supprimer les cours)"};
constexpr TChaineRessource kSAucuneClasseAutresDates{
    "ConvertisseurRelationGroupeEleve_SAucuneClasseAutresDates", 87514,
    "Elève n'a aucune classe sur les autres dates"};
constexpr TChaineRessource kSPasDeClassePartieAutresDates{
    "ConvertisseurRelationGroupeEleve_SPasDeClassePartieAutresDates", 87515,
    "Elève n'a pas de classe sur une partie des autres dates"};
constexpr TChaineRessource kSPasDeClassePartieDates{
    "ConvertisseurRelationGroupeEleve_SPasDeClassePartieDates", 87516,
    "Elève n'a pas de classe sur une partie des dates du groupe"};
constexpr TChaineRessource kSAucuneClasseDates{
    "ConvertisseurRelationGroupeEleve_SAucuneClasseDates", 87517,
    "Elève n'a aucune classe sur les dates du groupe"};
constexpr TChaineRessource kSPbAjoutEleve{"ConvertisseurRelationGroupeEleve_SPbAjoutEleve", 87518,
                                          "*** Pb d'ajout de l'élève %d de nom %s aux groupes"};
constexpr TChaineRessource kSPbAjoutEleves{"ConvertisseurRelationGroupeEleve_SPbAjoutEleves", 87519,
                                           "**** PB AJOUT ELEVES AUX GROUPES"};
constexpr TChaineRessource kSEnteteErreurs{
    "ConvertisseurRelationGroupeEleve_SEnteteErreurs", 87520,
    "******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVECVLAVANT22 (%d) "};
// Takes the number of errors kept in detail first, then the full count, as in 300 / 412.
constexpr TChaineRessource kSEnteteExtrait{
    "ConvertisseurRelationGroupeEleve_SEnteteExtrait", 87521,
    "******\r\nExtrait des erreurs TCONVERTISSEURRELATIONGROUPEELEVECVLAVANT22 (%d / %d) "};

}  // namespace

void TConvertisseurRelationGroupeEleveCVLAvant22::AjouterDatesGroupe(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroGroupe,
                                                                     TDateTime ADateDebut,
                                                                     TDateTime ADateFin) {
  // Nothing is checked here: reversed dates or an unknown pupil show up only when Executer asks
  // the list for the usable dates.
  FListe.AjouterUnGroupeAUnEleve(ANumeroEleve, ANumeroGroupe,
                                 TypeIntervalDateTime{ADateDebut, ADateFin});
}

// Public because FairePlace receives this converter, so errors it adds through this method share
// the same count and the same cap.
void TConvertisseurRelationGroupeEleveCVLAvant22::AjouterErreurConversion(
    const std::string& AMessage, TRef<IErreur>& AParent, const std::string& ALibelle) {
  // The test comes before the increment: the 300th error sees a count of 299 and is chained, the
  // 301st sees 300 and is only counted.
  if (FNombreErreurs < kMaxErreursDetaillees)
    AjouterErreurResultat(calvane::Creer<TErreur>(AMessage), AParent, ALibelle);
  ++FNombreErreurs;
}

std::string TConvertisseurRelationGroupeEleveCVLAvant22::Entete() const {
  // At exactly 300 every counted error was chained, so the plain heading is right; from 301 on the
  // extract heading gives 300 / 301.
  if (FNombreErreurs <= kMaxErreursDetaillees)
    return Formater(ChaineRessource(kSEnteteErreurs), {FNombreErreurs});
  return Formater(ChaineRessource(kSEnteteExtrait), {kMaxErreursDetaillees, FNombreErreurs});
}

// Gives an empty name when the pupil table or the row is absent, so that a label can still be
// built around the number alone.
std::string TConvertisseurRelationGroupeEleveCVLAvant22::NomEleve(uint32_t ANumeroEleve) const {
  auto* eleves = dynamic_cast<TXiEleve*>(FBase.GetTableFromType(TXiEleve::ClasseStatique()));
  if (!eleves || !eleves->ArticleExiste(ANumeroEleve)) return {};
  const TypeEleve& eleve = eleves->Donnees(ANumeroEleve);
  // A pupil without a first name gets his surname alone, with no trailing space.
  return eleve.Prenom.empty() ? eleve.Nom.str() : eleve.Nom + " " + eleve.Prenom;
}

std::string TConvertisseurRelationGroupeEleveCVLAvant22::NomGroupe(uint32_t ANumeroGroupe) const {
  auto* groupes = dynamic_cast<TXiGroupe*>(FBase.GetTableFromType(TXiGroupe::ClasseStatique()));
  // The row is tested before it is read, because the number comes from the old links and may match
  // no group.
  if (!groupes || !groupes->ArticleExiste(ANumeroGroupe)) return {};
  return groupes->Donnees(ANumeroGroupe).NomCALVANE;
}

// Works in two passes over the wanted intervals, then judges the outcome by what the base really
// holds and not by the absence of exceptions. The returned tree can hold errors even when the
// membership was fully obtained, since what FairePlace did is reported too.
TRef<IErreur> TConvertisseurRelationGroupeEleveCVLAvant22::AjouterEleveAuGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe) {
  TRef<IErreur> erreur;
  const std::string libelle =
      Formater(ChaineRessource(kSPourLeGroupe),
               {static_cast<int32_t>(ANumeroGroupe), NomGroupe(ANumeroGroupe)});
  // These dates are already cut to the pupil's stay and normalised, which the comparisons further
  // down depend on.
  const TTableauIntervalDateTime voulues =
      FListe.DatesDeLEleveDansLeGroupe(FBase, ANumeroEleve, ANumeroGroupe);
  // No usable date is left, for instance when the pupil left before the group's dates began; the
  // services are then not called for this group.
  if (voulues.empty()) {
    AjouterErreurConversion(ChaineRessource(kSElevePasPresentGroupes), erreur, libelle);
    return erreur;
  }
  // Turns a refusal into false, so that one refused interval does not stop the others.
  const auto affecter = [&](const TypeIntervalDateTime& AInterval) {
    try {
      // Drops the time of day from both bounds: 45000.75 is passed as 45000.
      FServices->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe,
                                                     std::trunc(AInterval.DateDebut),
                                                     std::trunc(AInterval.DateFin));
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  // Every interval is first tried as the timetable stands; only those refused go on to FairePlace,
  // which cancels or deletes courses.
  TTableauIntervalDateTime echecs1;
  for (const TypeIntervalDateTime& intervalle : voulues)
    if (!affecter(intervalle)) echecs1.push_back(intervalle);
  TTableauIntervalDateTime echecs2;
  for (const TypeIntervalDateTime& intervalle : echecs1) {
    AjouterErreurResultat(FServices->FairePlace(*this, ANumeroEleve, ANumeroGroupe, intervalle),
                          erreur, libelle);
    // One retry per interval, after room was made; echecs2 holds the intervals refused twice.
    if (!affecter(intervalle)) echecs2.push_back(intervalle);
  }
  // Read back from the base and normalised like the wanted dates, so that the same days cut into
  // different intervals still compare equal.
  const TTableauIntervalDateTime obtenues =
      NormaliserIntervalles(FServices->DatesEleveDansGroupe(ANumeroEleve, ANumeroGroupe));
  if (TableauxIntervallesEgaux(obtenues, voulues)) return erreur;
  // echecs2 is a selection of voulues in the same order, so equality here means that every
  // interval was refused twice.
  if (!echecs2.empty() && TableauxIntervallesEgaux(echecs2, voulues)) {
    AjouterErreurConversion(ChaineRessource(kSTotalementIncompatible), erreur, libelle);
  } else if (!echecs2.empty()) {
    AjouterErreurConversion(ChaineRessource(kSPartiellementIncompatible), erreur, libelle);
    // What should have been obtained despite the refusals. With 10-20 and 30-40 wanted and 30-40
    // refused, this is 10-20; obtaining nothing gives one message, obtaining 10-15 another, and
    // obtaining 10-20 adds none.
    const TTableauIntervalDateTime autres = SoustraireListesIntervalles(voulues, echecs2);
    if (obtenues.empty())
      AjouterErreurConversion(ChaineRessource(kSAucuneClasseAutresDates), erreur, libelle);
    else if (!TableauxIntervallesEgaux(obtenues, autres))
      AjouterErreurConversion(ChaineRessource(kSPasDeClassePartieAutresDates), erreur, libelle);
  } else if (!obtenues.empty()) {
    // No interval stayed refused, yet the base counts the pupil on other dates than those wanted:
    // the gap is reported as missing class membership.
    AjouterErreurConversion(ChaineRessource(kSPasDeClassePartieDates), erreur, libelle);
  } else {
    AjouterErreurConversion(ChaineRessource(kSAucuneClasseDates), erreur, libelle);
  }
  return erreur;
}

// Runs the conversion in a fixed order: prepare the timetable, add the pupils, refresh the groups,
// finish the timetable, then build the heading. AErreur is emptied first, so earlier errors of the
// caller are not kept.
void TConvertisseurRelationGroupeEleveCVLAvant22::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // Without services given, those of the base do the work when it lists
  // the membership service.
  std::unique_ptr<TServicesGroupesElevesAvant22> servicesDeBase;
  if (!FServices && TServicesGroupesElevesAvant22::Disponibles(FBase))
    servicesDeBase = std::make_unique<TServicesGroupesElevesAvant22>(FBase);
  // Clears FServices on every way out, exceptions included, when it points to the local services.
  // Being declared after servicesDeBase, this object is destroyed first, so FServices does not
  // outlive what it points to. Services set by the caller stay in place.
  struct TRetraitServices {
    IServicesGroupesElevesAvant22*& Services;
    bool Retirer;
    ~TRetraitServices() {
      if (Retirer) Services = nullptr;
    }
  } retrait{FServices, servicesDeBase != nullptr};
  if (servicesDeBase) FServices = servicesDeBase.get();
  // With no services at all the recorded dates stay in FListe and no error is returned.
  if (!FServices) return;
  // Preparation errors and membership errors are kept in separate trees, so that both can receive
  // the final heading at the end.
  TRef<IErreur> principale;
  TRef<IErreur> echecs;
  FServices->PreparerEmploiDuTemps(principale);
  for (uint32_t eleve : FListe.NumerosEleves()) {
    TRef<IErreur> noeudEleve;
    const std::string libelle =
        Formater(ChaineRessource(kSPbAjoutEleve), {static_cast<int32_t>(eleve), NomEleve(eleve)});
    // The errors of one pupil's groups gather in noeudEleve, which is then chained under the
    // common node of all pupils.
    for (uint32_t groupe : FListe.NumerosGroupesDEleve(eleve))
      AjouterErreurResultat(AjouterEleveAuGroupe(eleve, groupe), noeudEleve, libelle);
    AjouterErreurResultat(noeudEleve, echecs, ChaineRessource(kSPbAjoutEleves));
  }
  // Done once all pupils have been handled, so each group is refreshed once, whatever its number
  // of pupils; a failure on one group leaves the rest to be treated.
  for (uint32_t groupe : FListe.NumerosGroupes()) {
    try {
      FServices->ActualiserGenreNotation(groupe);
    } catch (const std::exception&) {
      // The group keeps its grading kind.
    }
  }
  try {
    FServices->TerminerEmploiDuTemps();
  } catch (const std::exception&) {
    // The locks stay as they are: the base is still usable.
  }
  // Built only now because it quotes FNombreErreurs, which grows until the last pupil is done.
  const std::string entete = Entete();
  AjouterErreurResultat(principale, AErreur, entete);
  AjouterErreurResultat(echecs, AErreur, entete);
}

void EnregistrerConvertisseurRelationGroupeEleveCVLAvant22() {
  // Holds the twelve texts defined at the top; a text added there needs its entry here to be
  // declared with them.
  static constexpr TChaineRessource chaines[] = {kSElevePasPresentGroupes,
                                                 kSPourLeGroupe,
                                                 kSTotalementIncompatible,
                                                 kSPartiellementIncompatible,
                                                 kSAucuneClasseAutresDates,
                                                 kSPasDeClassePartieAutresDates,
                                                 kSPasDeClassePartieDates,
                                                 kSAucuneClasseDates,
                                                 kSPbAjoutEleve,
                                                 kSPbAjoutEleves,
                                                 kSEnteteErreurs,
                                                 kSEnteteExtrait};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
