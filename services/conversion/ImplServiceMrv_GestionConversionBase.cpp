/*
 * Moves a base to a new weekly grid, all or nothing. The target is checked first, then the
 * conversions run in one transaction; if one throws, the rows are rolled back, the blocks outside
 * the transaction are copied back and the exception goes on to the caller. The state of a run
 * holds the old parameters and a map giving each course's old and new place, length and weeks.
 * That map is filled early, read by the rows attached to courses and written to the course table
 * only afterwards, so the steps depend on their order.
 */
#include "services/conversion/ImplServiceMrv_GestionConversionBase.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/collections/AssociationIntegerInteger.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_GestionDEP.h"
#include "services/annee/JournalOperationsBase.h"
#include "services/annee/NotificationChamboulementBase.h"
#include "services/annee/VerrousOperationBase.h"
#include "services/conversion/AuxServiceMrv_ConversionCours.h"
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"
#include "services/conversion/ConversionDurees.h"
#include "services/conversion/ConversionSessionsConseil.h"
#include "services/conversion/ConversionVieScolaire.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/structure/ServiceMrv_GestionGAEV.h"
#include "services/structure/ServiceMrv_JourFerie.h"
#include "services/structure/ServiceMrv_MemoCours.h"
#include "services/structure/ServiceMrv_Recreation.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"

namespace calvane {

// The state of one run. It must be built while the base still holds the old grid, because
// Sauvegarde takes the old parameters from it. Sessions keeps references to Sauvegarde and
// Parametre, so those two are declared first and the object must not be copied or moved.
struct TServiceGestionConversionBase::TConversion {
  TConversion(TBaseXi& ABase, const TypeParametresGrilleConversion& AParametre)
      : Parametre(AParametre),
        Sauvegarde(ABase),
        Aux(Sauvegarde, Parametre, ABase),
        Sessions(ABase, Sauvegarde, Parametre) {}

  TypeParametresGrilleConversion Parametre;
  TParametresSauvegardeConversion Sauvegarde;
  TAuxServiceGestionConversionBase Aux;
  TConversionSessionsConseil Sessions;
  // Keyed by course number, with the old place and length beside the new ones. ConvertirCours
  // fills it, and the course rows keep their old values until ReplacerCours writes it back.
  std::map<uint32_t, TypePlaceDureeOperation> Cours;
  // Worked out before the grid is rewritten, as the old first weekday is then no longer in the
  // live block.
  bool PremierJourChange = false;

  // Null when the course has no entry; callers skip the row in that case.
  const TypePlaceDureeOperation* Entree(uint32_t ACours) const;
  // The old place of the course's father, its own for a course without one.
  uint32_t PlaceDuPere(const TypePlaceDureeOperation& AEntree) const;
};

namespace {

// One link limited to part of the year is enough for false. A base without the link table has
// nothing that limits the course, hence true.
bool RelationsAnnuelles(TBaseXi& ABase, uint32_t ACours) {
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursRessource>(ABase);
  if (!relations) return true;
  for (const uint32_t lien : relations->NumerosDeCours(ACours))
    if (!(relations->Donnees(lien).DomaineRelation == TypeDomaine::Plein())) return false;
  return true;
}

// Both the course's own potential weeks and those of its links must cover the full domain. A
// full-year course with one teacher linked for a single term is not annual.
bool CoursAnnuel(TBaseXi& ABase, TXiCours& ATable, uint32_t ACours) {
  return ATable.Donnees(ACours).DomainePotentiel == TypeDomaine::Plein() &&
         RelationsAnnuelles(ABase, ACours);
}

// A period that is neither week A nor week B takes the last value, so every course gets a
// frequency.
TypeFrequencePlace FrequenceDePeriode(TypeGenrePeriode APeriode) {
  if (APeriode == SemaineA) return QZ1;
  if (APeriode == SemaineB) return QZ2;
  return H;
}

// The blocks the base's transaction does not undo, put back on failure.
class TCopieBlocsGrille {
 public:
  // The copies are taken here, so the object must exist before the first change. The year copy is
  // built on the grid copy and not on the live grid, which is why the grid is copied first.
  explicit TCopieBlocsGrille(TBaseXi& ABase)
      : FGrille(ParametresDeBase<TParametresGrille>(ABase)),
        FAnnee(ParametresDeBase<TParametresAnnee>(ABase)),
        FCopieGrille(CreerPossede<TParametresGrille>()),
        FSite(ParametresDeBaseSiPresent<TParametresSite>(ABase)) {
    FCopieGrille->CopierDe(FGrille);
    FCopieAnnee = CreerPossede<TParametresAnnee>(*FCopieGrille);
    FCopieAnnee->CopierDe(FAnnee);
    // The site block is optional: without it the pauses are neither saved nor restored. The pause
    // constants index an array of three, so they must stay within 0 to 2.
    if (FSite)
      for (const int32_t pause : {gpsPause1, gpsPause2, gpsPause3})
        FPauses[static_cast<size_t>(pause)] = FSite->GetPositionPause(pause);
  }
  // Copies the values back into the live blocks rather than replacing the blocks, so references
  // held elsewhere remain valid. The grid goes before the year, as when the copies were made.
  void Restaurer() {
    FGrille.CopierDe(*FCopieGrille);
    FAnnee.CopierDe(*FCopieAnnee);
    if (FSite)
      for (const int32_t pause : {gpsPause1, gpsPause2, gpsPause3})
        FSite->SetPositionPause(pause, FPauses[static_cast<size_t>(pause)]);
  }

 private:
  TParametresGrille& FGrille;
  TParametresAnnee& FAnnee;
  // Declared before FCopieAnnee, which is built on it. Members are destroyed in reverse order, so
  // the grid copy outlives the year copy.
  std::unique_ptr<TParametresGrille> FCopieGrille;
  std::unique_ptr<TParametresAnnee> FCopieAnnee;
  TParametresSite* FSite;
  std::array<int32_t, 3> FPauses{};
};

// The target comes from a peer: a grid the base could not hold, or one whose size would drive
// the rewriting of every place of the day, is refused before anything changes.
void VerifierCible(const TypeParametresGrilleConversion& AParametre,
                   const TParametresGrille& AGrille) {
  constexpr uint32_t kMaxPlacesParSequence = 12;
  constexpr int64_t kMaxSequencesParJour = 48;
  // The new day is the old one with sequences added at each end, or removed when the number is
  // negative: 10 + 1 - 2 gives 9. The sum is made in 64 bits so that extreme requests cannot wrap
  // round into the accepted range.
  const int64_t sequences = static_cast<int64_t>(AGrille.GetSequencesParJour()) +
                            AParametre.SequencesDebut + AParametre.SequencesFin;
  const double duree = static_cast<double>(AParametre.DureeSequence);
  // The grid counts its places in minutes: a shorter place would make the old places billions
  // of its own long. The margin keeps a place of one minute from a rounding off.
  const double minutesPlace =
      duree * 1440 / static_cast<double>(std::max(1u, AParametre.PlacesParSequence));
  const double rapport = AParametre.RapportPourConversionDuree;
  const bool unJourOuvre = std::any_of(AParametre.JoursOuvres.begin(), AParametre.JoursOuvres.end(),
                                       [](bool AOuvre) { return AOuvre; });
  // The tests on durations and on the ratio are negated comparisons, so that a NaN, which fails
  // every comparison, is refused too. The sequences added at each end are also bounded one by one,
  // because +100 and -100 would cancel out in the sum. A 10-minute sequence cut into 12 places
  // gives 0.83 minute a place and is refused; 60 minutes in 12 places gives 5 and passes.
  if (AParametre.PlacesParSequence < 1 || AParametre.PlacesParSequence > kMaxPlacesParSequence ||
      sequences < 1 || sequences > kMaxSequencesParJour ||
      std::abs(static_cast<int64_t>(AParametre.SequencesDebut)) > kMaxSequencesParJour ||
      std::abs(static_cast<int64_t>(AParametre.SequencesFin)) > kMaxSequencesParJour ||
      !(minutesPlace >= 1 - 1e-9) || !(duree * static_cast<double>(sequences) <= 1) ||
      AParametre.PremierJourSemaine < 1 || AParametre.PremierJourSemaine > 7 || !unJourOuvre ||
      !(rapport > 0 && rapport <= 100))
    throw EArgumentInvalide("Grille de conversion invalide");
}

}  // namespace

void TServiceGestionConversionBase::DeclarerProxies() {
  RecenserInterface<IServiceGestionConversionBase>(false, 10);
}

// Stops at the first normal teaching course that does not cover the full year. Courses of another
// status are not looked at, and sons are checked through their father.
bool TServiceGestionConversionBase::TousLesCoursSontAnnuels() {
  auto& table = TableDeBase<TXiCours>(Base());
  for (const uint32_t numero : table.ListeNumeros()) {
    if (!table.ArticleExiste(numero)) continue;
    const TypeCours& cours = table.Donnees(numero);
    if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) continue;
    if (!CoursAnnuel(Base(), table, numero)) return false;
    if (cours.Parente == CoursPere)
      for (const uint32_t fils : table.NumerosCoursFils(numero))
        if (!CoursAnnuel(Base(), table, fils)) return false;
  }
  return true;
}

// Both refusals come before the transaction opens, so a rejected target leaves the base as it was.
// Inside the try, an exception of whatever type leads to the same undoing and is then thrown
// again.
void TServiceGestionConversionBase::LancerConversion(
    const TypeParametresGrilleConversion& AParametre) {
  const auto& grille = ParametresDeBase<TParametresGrille>(Base());
  VerifierCible(AParametre, grille);
  // grille is the live block that the conversion rewrites, so the comparison has to be made now.
  const bool premierJourChange = grille.GetPremierJourSemaine() != AParametre.PremierJourSemaine;
  if (premierJourChange && !TousLesCoursSontAnnuels())
    throw EExceptionCoursNonAnuelSurChgtPremJour("");

  // Declared outside the try, like the transaction, so that the handler can still reach them.
  TCopieBlocsGrille copie(Base());
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    // Must come before Convertir, whose first step replaces the parameters that this object saves.
    TConversion conversion(Base(), AParametre);
    conversion.PremierJourChange = premierJourChange;
    TBlocageApiFacade blocage(Base());
    // The courses are re-placed one by one: their violations are worked out once, after.
    TVerrousOperationBase verrous(Base(), {true, true, true});
    Convertir(conversion);
    // Given back inside the try, so a failure in the work held until then also undoes the
    // conversion.
    verrous.Rendre();
  } catch (...) {
    // The order matters: the rows return first, then the unique key can hold again, then the
    // blocks go back to the old grid. The notification comes last, when rows and blocks agree.
    if (transaction) transaction->Rollback();
    transaction = nullptr;
    // Not null only if the failure came while ConvertirAbsencesRessources had the key lifted.
    if (FUniciteSuspendue) {
      // The rows are back as they were, each with its own key.
      TXiAbsenceRessource* table = FUniciteSuspendue;
      // Cleared before the attempt, so that a failure there does not leave the pointer set for a
      // later run.
      FUniciteSuspendue = nullptr;
      try {
        table->RetablirUniciteCle(nullptr);
      } catch (const Exception&) {
        // Left shared: the failure reported is the conversion's own.
      }
    }
    copie.Restaurer();
    NotifierChamboulement(Base());
    throw;
  }
  // Reached only when the steps above have succeeded. The journal entry is written after the
  // transaction is closed.
  FermerTransaction(transaction, {});
  JournaliserOperationBase(Base(), IBO_ConversionGrilleHoraire, IBR_Ok);
}

// The parameters are rewritten first, since the later steps compare the live grid with the backup.
// Sessions come before courses, because council courses need the sessions' old values. Courses
// come before cancellations, labels, substitutions, links and memos, which read the map, and
// ReplacerCours writes that map once they are done. A new step that needs a course's old place
// belongs after ConvertirCours.
void TServiceGestionConversionBase::Convertir(TConversion& AConversion) {
  AConversion.Aux.ConvertirParametresBase();
  NotifierChamboulement(Base());
  ConvertirRecreations(AConversion);
  ConvertirPeriodesCalendrier(AConversion);
  AConversion.Sessions.ConvertirSessionsConseil();
  ConvertirCours(AConversion);
  TConversionDurees durees(Base(), AConversion.Aux);
  durees.ConvertirTrajetsSites();
  ConvertirAnnulationsCours(AConversion);
  durees.ConvertirContraintesMatiereClasse();
  durees.ConvertirCoursPrevisionnels();
  durees.ConvertirProfesseursPrevisionnels();
  durees.ConvertirStructuresPRV();
  ConvertirEtiquettesCours(AConversion);
  ConvertirSubstitutionsCours(AConversion);
  ConvertirContraintes<TXiContraintesClasse>(AConversion);
  ConvertirContraintes<TXiContraintesProfesseur>(AConversion);
  ConvertirRessourcesCours(AConversion);
  durees.ConvertirRelationsMatiereMEF();
  durees.ConvertirServicesPrevisionnels();
  ConvertirMemosCours(AConversion);
  ConvertirDisponibilites(AConversion);
  ConvertirAbsencesRessources(AConversion);
  AConversion.Sessions.ConvertirIndisponibilitesConseil();
  AConversion.Sessions.ConvertirIndisponibilitesParticipantsConseil();
  ReplacerCours(AConversion);
  TConversionVieScolaire vieScolaire(Base(), AConversion.Sauvegarde, AConversion.Aux,
                                     AConversion.Parametre);
  vieScolaire.ConvertirAbsencesEleves();
  vieScolaire.ConvertirRetards();
  vieScolaire.ConvertirPassagesInfirmerie();
  vieScolaire.ConvertirPunitions();
  vieScolaire.ConvertirProgrammationsPunition();
  vieScolaire.ConvertirDetachementsCDT();
  AppelsFinaux(AConversion);
  // Called while the transaction is still open: if the hook throws, the whole conversion is
  // undone.
  if (FAvantFinConversion) FAvantFinConversion();
}

// Work that needs the rows in their final state. Teachers' absences are regrouped before the
// missing cancellations are created, so that these are worked out on the regrouped absences, after
// the notification.
void TServiceGestionConversionBase::AppelsFinaux(TConversion& AConversion) {
  if (const auto feries = ServiceDeBase<IServiceJourFerie>(&Base())) feries->Regrouper();
  if (const auto dep = ServiceDeBase<IServiceGestionDEP>(&Base())) {
    // The live year is already the new one, so its dates set which closed half-days are now out of
    // range.
    const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    dep->SupprimerDemiJourneesFermeesHorsDates(annee.GetPremiereDate(), annee.GetDerniereDate(),
                                               OOT_ContinuerSiErreur);
  }
  const auto absences = ServiceDeBase<IServiceAbsenceRessource>(&Base());
  if (absences) absences->RegrouperDeTouslesProfesseurs();
  NotifierChamboulement(Base());
  if (absences) absences->CreerLesAnnulationsCoursManquantesDues();
  if (!AConversion.PremierJourChange) return;
  // Substitutes make room again on the weeks the new first weekday redrew.
  if (const auto substituts = ServiceDeBase<IServiceSubstitutDirect>(&Base())) {
    substituts->FairePlaceTousSubstituts(TypeDomaine::Plein());
    substituts->MettreAJourAnnulationsPourFairePlace(TypeDomaine::Plein());
  }
}

// Moves the breaks one at a time. A free target is taken at once; otherwise the break waits on a
// temporary place and is settled after the loop. If breaks at 4 and 8 must go to 8 and 16, the
// first finds 8 still held and waits, the second leaves for 16, and the first then takes 8.
void TServiceGestionConversionBase::ConvertirRecreations(TConversion& AConversion) {
  auto* table = TableDeBaseSiPresente<TXiRecreation>(Base());
  const auto service = ServiceDeBase<IServiceRecreation>(&Base());
  if (!table || !service) return;
  const auto& grille = ParametresDeBase<TParametresGrille>(Base());
  const auto placesParJour = static_cast<int32_t>(grille.GetPlacesParJour());
  // Sequences added at the start of the day push the breaks later: 2 sequences of 4 places give 8.
  // Removed sequences give a negative number and pull them earlier.
  const int32_t decalage =
      static_cast<int32_t>(grille.GetPlacesParSequence()) * AConversion.Parametre.SequencesDebut;
  TAssociationIntegerInteger dansJour(0, false);
  TAssociationIntegerInteger horsJour(0, false);
  // Counts down from -1. Cast to unsigned, it gives very large numbers far beyond the places of a
  // day, a different one for each waiting break.
  int32_t temporaire = -1;
  try {
    for (const uint32_t numero : table->ListeNumeros()) {
      if (!table->ArticleExiste(numero)) continue;
      const int32_t place =
          AConversion.Aux.DureeCorrespondante(static_cast<int32_t>(table->Donnees(numero).Place)) +
          decalage;
      // A place equal to the places per day is accepted: it is the boundary that closes the day,
      // after the last slot.
      if (place < 0 || place > placesParJour) {
        if (table->ArticleSupprimable(numero)) {
          service->Supprimer(numero);
          continue;
        }
        // Remembers on which side the break fell out of the day, -1 before and 1 after. Only
        // breaks that cannot be deleted come here.
        horsJour.SetValeur(static_cast<int32_t>(numero), place < 0 ? -1 : 1);
      } else if (table->RecreationALaPlace(static_cast<uint32_t>(place)) == 0) {
        service->ModifierPlace(numero, static_cast<uint32_t>(place));
        continue;
      } else {
        // Its place + 1: the association's default value 0 stands for none.
        dansJour.SetValeur(static_cast<int32_t>(numero), place + 1);
      }
      // Out of the way of the breaks still to move, until its own place is free.
      service->ModifierPlace(numero, static_cast<uint32_t>(temporaire--));
    }
    // By now the breaks that were in the way have left. A break whose place does not change also
    // comes through here, since it found itself on its own target.
    for (const int32_t cle : dansJour.Cles())
      service->ModifierPlace(static_cast<uint32_t>(cle),
                             static_cast<uint32_t>(dansJour.Valeur(cle) - 1));
    // Breaks that fell before the day go to place 0, the others to the boundary that closes it.
    for (const int32_t cle : horsJour.Cles())
      service->ModifierPlaceDePreexistante(
          static_cast<uint32_t>(cle),
          horsJour.Valeur(cle) < 0 ? 0 : static_cast<uint32_t>(placesParJour));
  } catch (const Exception&) {
    // The breaks already handled keep their new places.
  }
}

// Periods that ran to the end of the old year gain the last week of the new one; the others are
// left alone. If the last week goes from 44 to 45, a period ending in 44 gains 45 and one ending
// in 30 does not change.
void TServiceGestionConversionBase::ConvertirPeriodesCalendrier(TConversion& AConversion) {
  auto* table = TableDeBaseSiPresente<TXiPeriodeCalendrier>(Base());
  if (!table) return;
  const int32_t ancienneDerniere =
      AConversion.Sauvegarde.Annee().GetDomaineAnneeScolaire().DerniereSemaine();
  const TypeDomaine nouvelle = ParametresDeBase<TParametresAnnee>(Base()).GetDomaineAnneeScolaire();
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypePeriodeCalendrier periode = table->Donnees(numero);
    // An empty domain has no last week to compare, so it is ruled out before the comparison.
    if (periode.DomainePeriode.EstVide() ||
        periode.DomainePeriode.DerniereSemaine() != ancienneDerniere || nouvelle.EstVide())
      continue;
    periode.DomainePeriode.AjouterSemaine(nouvelle.DerniereSemaine());
    try {
      table->Modifier(numero, periode);
    } catch (const Exception&) {
      // The period keeps its weeks.
    }
  }
}

// Fills the map and writes no course row. Courses are sorted into two lists because the numbers
// come in no order that would put a father before its sons.
void TServiceGestionConversionBase::ConvertirCours(TConversion& AConversion) {
  auto& table = TableDeBase<TXiCours>(Base());
  std::vector<uint32_t> peres;
  std::vector<uint32_t> autres;
  for (const uint32_t numero : table.ListeNumeros()) {
    if (!table.ArticleExiste(numero)) continue;
    const TypeCours& cours = table.Donnees(numero);
    if (cours.StatutCours == EnseignementNormal && cours.Parente == CoursPere)
      peres.push_back(numero);
    else
      autres.push_back(numero);
  }
  // A father before its sons, which are placed relative to it.
  for (const uint32_t numero : peres) ConvertirUnCours(AConversion, numero);
  for (const uint32_t numero : autres) ConvertirUnCours(AConversion, numero);
}

// Works out the new values of one course into its map entry. The entry starts unplaced and with
// its old weeks, so a return before a place is found leaves a course that is simply unplaced.
void TServiceGestionConversionBase::ConvertirUnCours(TConversion& AConversion,
                                                     uint32_t ANumeroCours) {
  const TypeCours cours = TableDeBase<TXiCours>(Base()).Donnees(ANumeroCours);
  const auto& grille = ParametresDeBase<TParametresGrille>(Base());
  // The first number past the last place of the week stands for a course without a place.
  const uint32_t nonPlace = grille.GetPlacesParSemaine();
  const uint32_t placesParJour = grille.GetPlacesParJour();
  auto [entree, nouvelle] = AConversion.Cours.try_emplace(ANumeroCours);
  TypePlaceDureeOperation& operation = entree->second;
  // The old values are recorded only when the entry is created; they are the reference for the
  // conversions that follow.
  if (nouvelle)
    operation = {cours.Place, cours.Duree,        cours.NumeroCoursPere,  0,
                 0,           cours.DomaineCours, cours.DomainePotentiel, cours.Periode};
  operation.Place = nonPlace;
  // Council courses count their places in their session's days.
  if (cours.StatutCours == ConseilDeClasse) {
    AConversion.Sessions.ConvertirCoursConseil(ANumeroCours, operation.FAnciennePlace,
                                               operation.FAncienneDuree, operation.Place,
                                               operation.Duree);
    return;
  }
  // Kept between one place and one day: a length that converts to 0 becomes 1, and 50 places in a
  // day of 40 become 40.
  operation.Duree = std::min(
      placesParJour,
      static_cast<uint32_t>(std::max(
          1, AConversion.Aux.DureeCorrespondante(static_cast<int32_t>(operation.FAncienneDuree)))));

  // A son's place is an offset within its father, so it is converted as a length and takes no
  // added sequences. The father's entry must already be in the map.
  if (cours.Parente == CoursFils) {
    const auto pere = AConversion.Cours.find(cours.NumeroCoursPere);
    if (pere == AConversion.Cours.end()) return;
    operation.Place = static_cast<uint32_t>(std::max(
        0, AConversion.Aux.DureeCorrespondante(static_cast<int32_t>(operation.FAnciennePlace))));
    // Cuts the son at the father's end: in a father of 8 places, a son at 6 lasting 4 is cut to 2.
    // The second test keeps the unsigned subtraction from going below zero when the son starts at
    // or after that end.
    if (pere->second.Duree < operation.Place + operation.Duree &&
        operation.Place < pere->second.Duree)
      operation.Duree = pere->second.Duree - operation.Place;
    // A son of an unplaced father is left without weeks. Its cancellations and memos, cut to those
    // weeks, then come out empty.
    if (pere->second.Place >= nonPlace) {
      operation.DomaineCours = TypeDomaine();
      return;
    }
    ConvertirDomainesCours(AConversion, cours, pere->second.FAnciennePlace, operation);
    return;
  }
  // A course already unplaced on the old grid stays so and keeps its weeks; its old place is no
  // place that could be converted.
  if (operation.FAnciennePlace >= AConversion.Sauvegarde.Grille().GetPlacesParSemaine()) return;
  operation.Place = AConversion.Aux.PlaceCorrespondante(operation.FAnciennePlace,
                                                        AConversion.Parametre.SequencesDebut);
  // A course must end in the day it starts in. With 20 places a day, place 38 has rank 18, and 4
  // places would end at rank 21, past the last rank of 19, so the course loses its place. From
  // place 36 it ends at 19 and stays.
  if (operation.Place >= nonPlace ||
      operation.Place % placesParJour + operation.Duree - 1 >= placesParJour) {
    operation.Place = nonPlace;
    return;
  }
  // Only normal teaching courses have their weeks rebuilt from their fortnight. The others have
  // both sets of weeks translated directly, from the old place.
  if (cours.StatutCours != EnseignementNormal) {
    operation.DomaineCours =
        AConversion.Aux.TranslaterDomaineCours(cours.DomaineCours, operation.FAnciennePlace);
    operation.DomainePotentiel =
        AConversion.Aux.TranslaterDomaineCours(cours.DomainePotentiel, operation.FAnciennePlace);
    return;
  }
  ConvertirDomainesCours(AConversion, cours, operation.FAnciennePlace, operation);
}

// Rebuilds the weeks a course is held from its potential weeks and its fortnight. APlaceReference
// is an old place in the week; for a son the caller passes the father's, because the son's own is
// only an offset.
void TServiceGestionConversionBase::ConvertirDomainesCours(TConversion& AConversion,
                                                           const TypeCours& ACours,
                                                           uint32_t APlaceReference,
                                                           TypePlaceDureeOperation& AOperation) {
  AOperation.DomainePotentiel = AConversion.Aux.TranslaterDomaineCours(ACours.DomainePotentiel);
  // With the same first weekday the fortnight cannot change, and an empty domain has no last week
  // to follow.
  if (AConversion.PremierJourChange && (ACours.Periode == SemaineA || ACours.Periode == SemaineB) &&
      !ACours.DomaineCours.EstVide()) {
    // The fortnight follows the week that the course's last date falls in on the new grid.
    const int32_t derniere = ACours.DomaineCours.DerniereSemaine();
    TypeDomaine semaine;
    semaine.AjouterSemaine(derniere);
    const TypeDomaine translatee = AConversion.Aux.TranslaterDomaineCours(semaine, APlaceReference);
    // For a week A course whose last week is 20, a translation that starts in 21 makes it a week B
    // course; one that stays in 20 changes nothing.
    if (!translatee.EstVide() && translatee.PremiereSemaine() != derniere)
      AOperation.Periode = ACours.Periode == SemaineA ? SemaineB : SemaineA;
  }
  // Has to follow the possible swap, as it reads the new period. The product keeps the weeks found
  // in both domains, so a course is not held outside its potential weeks.
  AOperation.DomaineCours = ParametresDeBase<TParametresAnnee>(Base()).GetDomaineFrequence(
                                FrequenceDePeriode(AOperation.Periode)) *
                            AOperation.DomainePotentiel;
}

const TypePlaceDureeOperation* TServiceGestionConversionBase::TConversion::Entree(
    uint32_t ACours) const {
  const auto entree = Cours.find(ACours);
  return entree == Cours.end() ? nullptr : &entree->second;
}

// A translation needs a place in the week, and a son's old place is only an offset. A father
// number without an entry falls back to the course's own place.
uint32_t TServiceGestionConversionBase::TConversion::PlaceDuPere(
    const TypePlaceDureeOperation& AEntree) const {
  const TypePlaceDureeOperation* pere = Entree(AEntree.FNumeroPere);
  return pere ? pere->FAnciennePlace : AEntree.FAnciennePlace;
}

// Serves the tables whose rows carry these same limit fields, here classes and teachers. The
// limits are converted in a copy and written together, so a refused write leaves none of them half
// converted.
template <class T>
void TServiceGestionConversionBase::ConvertirContraintes(TConversion& AConversion) {
  auto* table = TableDeBaseSiPresente<T>(Base());
  if (!table) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    auto contraintes = table->Donnees(numero);
    AConversion.Aux.ConvertirMaxHoraires(contraintes.MaxHeuresParJour, contraintes.MaxHeuresMatin,
                                         contraintes.MaxHeuresApresMidi);
    AConversion.Aux.ConvertirJoursEcourtesGarantis(
        contraintes.JoursEcourtesAuPlusTotGarantis, contraintes.NombreHeuresEcourteesAuPlusTot,
        contraintes.NombreHeuresEcourteesAuPlusTard, contraintes.JoursEcourtesAuPlusTardGarantis);
    try {
      table->Modifier(numero, contraintes);
    } catch (const Exception&) {
      // The row keeps its old values.
    }
  }
}

// The cancelled weeks are translated, then cut to the weeks the course now has. If weeks 10 and 11
// were cancelled and the course is now held only in 11, the row keeps 11. When no week is left,
// the row is deleted.
void TServiceGestionConversionBase::ConvertirAnnulationsCours(TConversion& AConversion) {
  auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(Base());
  if (!annulations) return;
  const auto service = ServiceDeBase<IServiceAnnulationCoursDirect>(&Base());
  for (const uint32_t numero : annulations->ListeNumeros()) {
    if (!annulations->ArticleExiste(numero)) continue;
    TypeAnnulationCours annulation = annulations->Donnees(numero);
    const TypePlaceDureeOperation* entree = AConversion.Entree(annulation.NumeroCours);
    if (!entree) continue;
    annulation.DomaineAnnulation =
        AConversion.Aux.TranslaterDomaineCours(annulation.DomaineAnnulation,
                                               AConversion.PlaceDuPere(*entree)) *
        entree->DomaineCours;
    try {
      if (!annulation.DomaineAnnulation.EstVide())
        annulations->Modifier(numero, annulation);
      else if (service)
        service->Supprimer(numero);
    } catch (const Exception&) {
      // The cancellation keeps its weeks.
    }
  }
}

// A label holds a single week, so that week is put into a domain to go through the common
// translation, and the first week of the result is kept.
void TServiceGestionConversionBase::ConvertirEtiquettesCours(TConversion& AConversion) {
  auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base());
  if (!etiquettes) return;
  for (const uint32_t numero : etiquettes->ListeNumeros()) {
    if (!etiquettes->ArticleExiste(numero)) continue;
    TypeRelationCoursEtiquette etiquette = etiquettes->Donnees(numero);
    const TypePlaceDureeOperation* entree = AConversion.Entree(etiquette.NumeroCours);
    // Only weeks 1 to 52 can be translated. A label with another value, 0 included, stays as
    // stored.
    if (!entree || etiquette.Semaine < 1 || etiquette.Semaine > 52) continue;
    TypeDomaine semaine;
    semaine.AjouterSemaine(static_cast<int32_t>(etiquette.Semaine));
    const TypeDomaine translatee =
        AConversion.Aux.TranslaterDomaineCours(semaine, AConversion.PlaceDuPere(*entree));
    if (translatee.EstVide()) continue;
    etiquette.Semaine = static_cast<uint32_t>(translatee.PremiereSemaine());
    try {
      etiquettes->Modifier(numero, etiquette);
    } catch (const Exception&) {
      // The label keeps its week.
    }
  }
}

// Both courses must have an entry, but the old place of the normal one guides the translation.
// Unlike cancellations, the result is not cut to the course's weeks.
void TServiceGestionConversionBase::ConvertirSubstitutionsCours(TConversion& AConversion) {
  auto* substitutions = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(Base());
  if (!substitutions) return;
  for (const uint32_t numero : substitutions->ListeNumeros()) {
    if (!substitutions->ArticleExiste(numero)) continue;
    TypeRelationCoursSubstitut substitution = substitutions->Donnees(numero);
    const TypePlaceDureeOperation* normal = AConversion.Entree(substitution.NumeroCoursNormal);
    if (!AConversion.Entree(substitution.NumeroCoursSubstitut) || !normal) continue;
    substitution.Domaine = AConversion.Aux.TranslaterDomaineCours(substitution.Domaine,
                                                                  AConversion.PlaceDuPere(*normal));
    try {
      substitutions->Modifier(numero, substitution);
    } catch (const Exception&) {
      // The link keeps its weeks.
    }
  }
}

void TServiceGestionConversionBase::ConvertirRessourcesCours(TConversion& AConversion) {
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursRessource>(Base());
  if (!relations) return;
  // May be absent, in which case the links are written without the compatibility test.
  const auto integrite = ServiceDeBase<IServiceIntegriteGAEV>(&Base());
  for (const uint32_t numero : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(numero)) continue;
    TypeRelationCoursRessource relation = relations->Donnees(numero);
    const auto entree = AConversion.Cours.find(relation.NumeroCours);
    if (entree == AConversion.Cours.end()) continue;
    // Cut to the potential weeks and not to the weeks held: a link may cover weeks in which the
    // course could take place but is not held.
    relation.DomaineRelation = AConversion.Aux.TranslaterDomaineCours(relation.DomaineRelation) *
                               entree->second.DomainePotentiel;
    try {
      // A support group's link stays only where its pupils may follow the course's new weeks.
      if (integrite && !integrite->RessourceCompatibleGAEVDuCours(
                           relation.GenreRessource, relation.NumeroRessource,
                           relation.DomaineRelation, 0, relation.NumeroCours))
        continue;
      relations->Modifier(numero, relation);
    } catch (const Exception&) {
      // The link keeps its weeks.
    }
  }
}

// Memos are translated and cut like cancellations, so the weeks written are ones in which the
// course is held.
void TServiceGestionConversionBase::ConvertirMemosCours(TConversion& AConversion) {
  auto* memos = TableDeBaseSiPresente<TXiMemoCours>(Base());
  if (!memos) return;
  const auto service = ServiceDeBase<IServiceMemoCours>(&Base());
  for (const uint32_t numero : memos->ListeNumeros()) {
    if (!memos->ArticleExiste(numero)) continue;
    TypeMemoCours memo = memos->Donnees(numero);
    const auto entree = AConversion.Cours.find(memo.NumeroCours);
    if (entree == AConversion.Cours.end()) continue;
    memo.Domaine = AConversion.Aux.TranslaterDomaineCours(memo.Domaine,
                                                          AConversion.PlaceDuPere(entree->second)) *
                   entree->second.DomaineCours;
    try {
      if (!memo.Domaine.EstVide())
        memos->Modifier(numero, memo);
      else if (service)
        service->SupprimerDeCours(memo.NumeroCours);
    } catch (const Exception&) {
      // The memo keeps its weeks.
    }
  }
}

// The places in the week and the weeks of the year are converted separately. A row ends deleted,
// moved, or split in two when its new range runs past the end of the week.
void TServiceGestionConversionBase::ConvertirDisponibilites(TConversion& AConversion) {
  auto* table = TableDeBaseSiPresente<TXiDisponibilite>(Base());
  const auto service = ServiceDeBase<IServiceDisponibilite>(&Base());
  if (!table || !service) return;
  const TParametresAnnee& ancienne = AConversion.Sauvegarde.Annee();
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  const uint32_t placesParSemaine =
      ParametresDeBase<TParametresGrille>(Base()).GetPlacesParSemaine();
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    const TypeDisponibilite disponibilite = table->Donnees(numero);
    try {
      uint32_t debut = disponibilite.PlaceDebut;
      uint32_t fin = disponibilite.PlaceFin;
      bool cheval = false;
      if (!AConversion.Aux.ConvertirPlacesIndisponibilite(debut, fin, cheval)) {
        service->Supprimer(numero);
        continue;
      }
      // A domain equal to a standard one of the old year is exchanged for the same one in the new
      // year, so a row valid every week A remains so. Any other choice of weeks is kept as it is.
      TypeDomaine domaine = disponibilite.DomaineDisponibilite;
      for (const TypeFrequencePlace frequence : {H, QZ1, QZ2})
        if (domaine == ancienne.GetDomaineFrequence(frequence)) {
          domaine = annee.GetDomaineFrequence(frequence);
          break;
        }
      // With 200 places a week, a range that now runs from 195 round to 4 becomes 0 to 4 in the
      // existing row and 195 to 199 in a new one. Both get the same weeks.
      if (cheval) {
        service->ModifierPlaces(numero, 0, fin);
        uint32_t cree = 0;
        service->Creer(disponibilite.GenreArticle, disponibilite.NumeroArticle,
                       disponibilite.GenreDisponibilite, debut, placesParSemaine - 1, domaine,
                       cree);
      } else {
        service->ModifierPlaces(numero, debut, fin);
      }
      service->ModifierDomaine(numero, domaine);
    } catch (const Exception&) {
      // The row keeps its old values.
    }
  }
}

// There is no catch for each row here: a failure goes up to LancerConversion, which undoes the
// whole conversion and puts the key back.
void TServiceGestionConversionBase::ConvertirAbsencesRessources(TConversion& AConversion) {
  auto* table = TableDeBaseSiPresente<TXiAbsenceRessource>(Base());
  const auto service = ServiceDeBase<IServiceAbsenceRessource>(&Base());
  if (!table || !service) return;
  // Moved one by one, two absences may meet before the next one moves away.
  table->SuspendreUniciteCle();
  // Set once the key is lifted and cleared only after it is back, so the handler can tell whether
  // a failure came in between.
  FUniciteSuspendue = table;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeAbsenceRessource absence = table->Donnees(numero);
    if (AConversion.Aux.ConvertirPlacesAbsence(absence.PlaceDebut, absence.PlaceFin))
      table->Modifier(numero, absence);
    else
      service->Supprimer(numero);
  }
  // Of the absences that now meet, the first stays.
  table->RetablirUniciteCle([&](const std::vector<std::vector<uint32_t>>& AGroupes) {
    for (const auto& groupe : AGroupes)
      for (size_t i = 1; i < groupe.size(); ++i) service->Supprimer(groupe[i]);
  });
  FUniciteSuspendue = nullptr;
}

// Writes the map into the course rows. The callback fills in the new values and returns true; for
// a course without an entry it changes nothing and returns false.
void TServiceGestionConversionBase::ReplacerCours(TConversion& AConversion) {
  // The replacer takes the concrete base type. For another kind of base the cast gives null and
  // the method returns at once.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) return;
  TReplaceurCours replaceur(*base);
  replaceur.ReplacerTousCours([&](uint32_t ANumeroCours, TypeCours& ACours) {
    const auto entree = AConversion.Cours.find(ANumeroCours);
    if (entree == AConversion.Cours.end()) return false;
    ACours.Place = entree->second.Place;
    ACours.Periode = entree->second.Periode;
    ACours.DomainePotentiel = entree->second.DomainePotentiel;
    ACours.DomaineCours = entree->second.DomaineCours;
    ACours.Duree = entree->second.Duree;
    return true;
  });
}

}  // namespace calvane
