// Postponing the courses of some resources from one date to another, and undoing it: the
// moved courses are placed as substitutes through the facade and tagged, the former course
// on its old week and the placed one on its new week, so that the undoing finds them again.

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"

namespace calvane {

namespace {

// Applies to the courses to postpone and to those found at the target alike. The undoing looks up
// normal and historic courses only, and reaches the placed substitutes through their links.
constexpr TypeEnsembleStatut kStatutsReportables{EnseignementNormal, EnseignementRemplacement,
                                                 EnseignementPermanence, EnseignementHistorique};

// Turns a missing base or missing request object into an exception, so that callers can use the
// reference without testing it.
template <class R>
R& RequetesDeBase(TBaseXiMrv* ABase) {
  R* requetes = ABase ? ABase->Requetes<R>() : nullptr;
  if (!requetes) throw EOperationNonApplicable("Requêtes de la base absentes");
  return *requetes;
}

// Keeps the order in which numbers first arrive, which a sorted set would lose.
void AjouterSansDoublon(std::vector<uint32_t>& AListe, uint32_t ANumero) {
  if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

bool Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

TypeDomaine UneSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

// Keeps one tag per course and week: an earlier tag on that week is deleted first, so the latest
// one wins, while tags on other weeks are untouched.
void TServiceSubstitutDirect::PoserEtiquetteStd(uint32_t ACours, uint32_t AEtiquette,
                                                int32_t ASemaine) {
  auto& etiquettes = TableDeBase<TXiRelationCoursEtiquette>(Base());
  const auto semaine = static_cast<uint32_t>(ASemaine);
  if (const uint32_t ancienne = etiquettes.RelationDeCoursEtSemaine(ACours, semaine))
    etiquettes.Supprimer(ancienne);
  TypeRelationCoursEtiquette ligne = etiquettes.NouvelArticle();
  ligne.NumeroCours = ACours;
  ligne.NumeroEtiquetteCours = AEtiquette;
  ligne.Semaine = semaine;
  etiquettes.Creer(ligne);
}

void TServiceSubstitutDirect::DesannulerSemaineManuelles(const std::vector<uint32_t>& AAnnulations,
                                                         const TypeDomaine& ASemaines) {
  const TRef<IServiceAnnulationCoursDirect> direct =
      ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
  for (uint32_t annulation : AAnnulations) {
    // The numbers were collected beforehand, and an undoing can pass the same growing list several
    // times, so one of them may have gone in the meantime.
    if (!Annulations().ArticleExiste(annulation)) continue;
    const TypeAnnulationCours ligne = Annulations().Donnees(annulation);
    // Cancellations with another cause are left alone, and so are manual ones that do not touch
    // the given weeks.
    if (ligne.GenreCauseAnnulation == cacManuelle &&
        !(ligne.DomaineAnnulation * ASemaines).EstVide())
      direct->ModifierDomaine(annulation, ASemaines, TypeDomaine());
  }
}

// True for a replacement course that fits inside none of its existing normal courses, in places
// and weeks. Unlike TAPISubstitut::SubstitutDeplace, it also answers true when no normal course is
// left.
bool TServiceSubstitutDirect::EstSubstitutDeplace(uint32_t ACours) {
  const TypeCours ligne = Cours().Donnees(ACours);
  if (ligne.StatutCours != EnseignementRemplacement) return false;
  const uint32_t debut = Cours().PlaceReelle(ligne);
  // The last place is inclusive here, and a duration of 0 counts as one place. For a normal course
  // at 10 lasting 4, the range is 10 to 13; a substitute at 13 lasting 2 reaches 14 and is moved.
  const uint32_t fin = debut + std::max<uint32_t>(1, ligne.Duree) - 1;
  for (uint32_t lien : LiensSubstitution().RelationsDeCoursSubstitut(ACours)) {
    TypeCours normal;
    if (!LireCoursSiExistant(LiensSubstitution().Donnees(lien).NumeroCoursNormal, normal)) continue;
    const uint32_t debutNormal = Cours().PlaceReelle(normal);
    const uint32_t finNormal = debutNormal + std::max<uint32_t>(1, normal.Duree) - 1;
    if (debut >= debutNormal && fin <= finNormal && ligne.DomaineCours <= normal.DomaineCours)
      return false;
  }
  return true;
}

// Tells whether a moved course comes from the date being postponed: the place of the nominal
// course, in the first week its substitute replaces, is turned back into a date. That date is
// compared for equality, so AJourAnnulation must carry no time of day; ReporterDesCours floors it
// first.
bool TServiceSubstitutDirect::EstReportDeLaDate(uint32_t ACours, int32_t ASemaineReport,
                                                TDateTime AJourAnnulation) {
  if (!EstSubstitutDeplace(ACours)) return false;
  TypeDomaine domaine;
  const std::vector<uint32_t> chaine =
      RequetesDeBase<TRequetesSubstituts>(BaseMrv()).CoursNominalEtSubstituts(
          ACours, UneSemaine(ASemaineReport), domaine);
  // Only a nominal course with a single substitute is recognised. The test also guards the two
  // indexes used below.
  if (chaine.size() != 2) return false;
  TypeDomaine semainesLiens;
  for (uint32_t lien : LiensSubstitution().RelationsDeCoursSubstitut(chaine[1]))
    semainesLiens = semainesLiens + LiensSubstitution().Donnees(lien).Domaine;
  if (semainesLiens.EstVide()) return false;
  return RequetesDeBase<TRequetesPlaces>(BaseMrv()).DateDePlaceSemaine(
             Cours().PlaceReelleDeCours(chaine[0]), semainesLiens.PremiereSemaine()) ==
         AJourAnnulation;
}

// Looks for a historic course linked to this one at the place it would have left by the same
// shift. For a course at 25 and a shift of 20, that is a historic one at 5.
bool TServiceSubstitutDirect::AUnHistoriqueALaSource(uint32_t ACours, int64_t ADelta) {
  // Signed 64-bit arithmetic is needed, because the source can fall below 0: place 5 with a shift
  // of 20 gives -15, which matches no place, whereas an unsigned subtraction would wrap.
  const int64_t source = static_cast<int64_t>(Cours().PlaceReelleDeCours(ACours)) - ADelta;
  for (uint32_t lien : LiensSubstitution().RelationsDeCoursNormal(ACours)) {
    TypeCours historique;
    if (LireCoursSiExistant(LiensSubstitution().Donnees(lien).NumeroCoursSubstitut, historique) &&
        historique.StatutCours == EnseignementHistorique &&
        static_cast<int64_t>(Cours().PlaceReelle(historique)) == source)
      return true;
  }
  return false;
}

// Everything up to the opening of the transaction only reads and selects, so the refusals returned
// there leave the base as it was. After that the facade cancels and moves the courses, and the
// tags are set within the same transaction, so that a move and its tags stand or fall together.
TypeRefus TServiceSubstitutDirect::ReporterDesCours(
    const std::vector<uint32_t>& ARessources, TypeGenreRessource AGenreRessource,
    const std::vector<uint32_t>& APlacesSelections, TypeReportGAEV ATypeReportGAEV,
    TDateTime ADateAnnulation, TDateTime ADateReport, int32_t ADeltaReport,
    bool AAnnulerTousLesCours, TypeForcageSubstitut AForcer, bool ADupliquerCours) {
  TBaseXiMrv* base = BaseMrv();
  auto& coursDeRessource = RequetesDeBase<TRequetesCoursDeRessource>(base);
  auto& places = RequetesDeBase<TRequetesPlaces>(base);
  // At least 1, since this value is used as a divisor below.
  const int64_t placesParJour = std::max<uint32_t>(1, PlacesParJour());
  const int64_t placesParSemaine = PlacesParSemaine();

  int32_t semaineA = 0, jourA = 0, semaineR = 0, jourR = 0;
  // A date off the year's working days has no place to come from or go to.
  if (!places.SemaineEtJourDeDate(2, semaineA, ADateAnnulation, jourA) ||
      !places.SemaineEtJourDeDate(2, semaineR, ADateReport, jourR))
    return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};

  TypeEnsembleCardinal placesChoisies;
  for (uint32_t place : APlacesSelections) placesChoisies.Add(place);
  // A course shared by two of the resources enters once, so it is not moved twice.
  std::vector<uint32_t> sources;
  for (uint32_t ressource : ARessources)
    for (uint32_t cours : coursDeRessource.CoursDeRessourceALaDateAuxPlaces(
             AGenreRessource, ressource, ADateAnnulation, kStatutsReportables, {}, placesChoisies))
      AjouterSansDoublon(sources, cours);
  // A bank holiday does not keep a course from being postponed; any other cancellation does.
  TypeCausesAnnulationCours causes = kToutesCauses;
  causes.Exclure(cacJourFerie);
  auto* requetesSubstituts = base->Requetes<TRequetesSubstituts>();
  std::erase_if(sources, [&](uint32_t ACours) {
    return requetesSubstituts &&
           !requetesSubstituts->DomaineAnnuleCours(ACours, UneSemaine(semaineA), causes).EstVide();
  });

  // The same shift applies to all the courses. With 10 places a day, going from day 1 to day 3
  // with one place more gives 10 * 2 + 1 = 21, so a course at 12 lands on 33, that is day 3,
  // position 3. The result may be negative when the target day comes earlier in the week.
  const int64_t delta = placesParJour * (jourR - jourA) + ADeltaReport;
  int64_t jourCible = -1;
  for (uint32_t source : sources) {
    const TypeCours cours = Cours().Donnees(source);
    const int64_t cible = static_cast<int64_t>(Cours().PlaceReelle(cours)) + delta;
    const int64_t fin = cible + std::max<int64_t>(1, cours.Duree) - 1;
    // Each course must stay in the week, must not run over into the next day, and must land on the
    // same day as the others. With 10 places a day, a target of 38 and a duration of 3 ends at 40,
    // already day 4, so the whole request is refused.
    if (cible < 0 || cible >= placesParSemaine || cible / placesParJour != fin / placesParJour ||
        (jourCible >= 0 && cible / placesParJour != jourCible))
      return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
    jourCible = cible / placesParJour;
  }

  std::vector<uint32_t> gaevAAnnuler;
  // Within one week these courses are postponed like the others. Across weeks the caller has to
  // choose: an unknown choice is refused, the cancelling choice takes them out of sources to be
  // cancelled on the old week, and another value leaves them among the courses to move.
  if (semaineA != semaineR) {
    auto& gaev = RequetesDeBase<TRequetesGAEV>(base);
    std::vector<uint32_t> coursGAEV;
    for (uint32_t source : sources)
      if (gaev.EstCoursGAEV(source, true)) coursGAEV.push_back(source);
    if (!coursGAEV.empty()) {
      if (ATypeReportGAEV == cReportGAEVinconnu)
        return TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES};
      if (ATypeReportGAEV == cAnnulerGAEVaReporter) {
        gaevAAnnuler = coursGAEV;
        std::erase_if(sources, [&](uint32_t ACours) { return Contient(coursGAEV, ACours); });
      }
    }
  }

  std::vector<uint32_t> cibles;
  if (AAnnulerTousLesCours) {
    // A selected place whose shifted counterpart leaves the week is dropped without a refusal,
    // since it may hold no course at all. The courses themselves have already been checked above.
    TypeEnsembleCardinal placesCibles;
    for (uint32_t place : APlacesSelections) {
      const int64_t cible = static_cast<int64_t>(place) + delta;
      if (cible >= 0 && cible < placesParSemaine) placesCibles.Add(static_cast<uint32_t>(cible));
    }
    const TDateTime jourAnnulation = std::floor(ADateAnnulation);
    for (uint32_t ressource : ARessources)
      for (uint32_t candidat : coursDeRessource.CoursDeRessourceALaDateAuxPlaces(
               AGenreRessource, ressource, ADateReport, kStatutsReportables, {}, placesCibles)) {
        // Courses that are themselves being moved are no obstacle to remove, and neither are those
        // that an earlier postponement from the same date already put there. Without these
        // exclusions, a second postponement would cancel the result of the first.
        if (Contient(sources, candidat) || EstReportDeLaDate(candidat, semaineR, jourAnnulation) ||
            AUnHistoriqueALaSource(candidat, delta))
          continue;
        AjouterSansDoublon(cibles, candidat);
      }
  }

  TypeRefus resultat;
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    const TRef<IServiceSubstitut> facade = Facade();
    if (!gaevAAnnuler.empty())
      facade->AnnulerOuSupprimer(gaevAAnnuler, UneSemaine(semaineA), cacManuelle, 0,
                                 OOT_AnnulerSiErreur);
    const std::vector<uint32_t> poses = facade->DeplacerCoursSolidairementSurJourAHeure(
        sources, cibles, UneSemaine(semaineA), UneSemaine(semaineR), jourR, ADeltaReport, true,
        AForcer, ADupliquerCours);
    // A 0 in the facade's list stands for no placed course and cannot be tagged.
    std::vector<uint32_t> placesFaites;
    for (uint32_t pose : poses)
      if (pose != 0) placesFaites.push_back(pose);
    // A duplication leaves the former course where it is, so nothing is marked as postponed.
    if (!placesFaites.empty() && !ADupliquerCours) {
      auto& etiquettes = TableDeBase<TXiEtiquetteCours>(Base());
      std::vector<uint32_t> reportes;
      // The move may have deleted a source or taken the old week out of it, so only courses that
      // still cover that week receive the tag.
      for (uint32_t source : sources)
        if (CoursExiste(source) && Cours().Donnees(source).DomaineCours.Contient(semaineA))
          reportes.push_back(source);
      const struct {
        // The entries refer to the local vectors rather than copying them, so those vectors must
        // outlive the array.
        const std::vector<uint32_t>& Cours;
        TypeOrigineCreationEtiquetteCours Origine;
        int32_t Semaine;
      } marques[] = {{reportes, OCEC_Pre_Reporte, semaineA},
                     {gaevAAnnuler, OCEC_Pre_Annule, semaineA},
                     {placesFaites, OCEC_Pre_Report, semaineR}};
      for (const auto& marque : marques) {
        // Empty groups are skipped before the tag is looked up, so a standard tag that is not
        // needed here may be absent without causing a failure.
        if (marque.Cours.empty()) continue;
        const uint32_t etiquette = etiquettes.GetNumeroStd(marque.Origine);
        // Without its tag the postponement could never be found again to be undone.
        if (etiquette == 0) throw EOperationNonApplicable("Étiquette standard absente");
        for (uint32_t cours : marque.Cours) PoserEtiquetteStd(cours, etiquette, marque.Semaine);
      }
    }
    resultat.Inclure(CODE_REFUS_OK);
  } catch (const EErreurDeplacerSolidairementPoseSubstituts&) {
    if (transaction) transaction->Rollback();
    throw;
  } catch (const std::exception&) {
    if (transaction) transaction->Rollback();
    return TypeRefus{CODE_REFUS_ANORMAL};
  }
  if (transaction) transaction->Commit();
  return resultat;
}

// Finds the moved courses again through the links of the courses at the source date and the tag on
// the target week, then removes or trims the placed substitutes and lifts manual cancellations.
// All of it runs in one transaction: errors are reported as a code rather than thrown, and the
// base is then rolled back.
TypeRefusMultiple TServiceSubstitutDirect::AnnulerReportEntreDeuxDates(
    const std::vector<uint32_t>& ARessources, TypeGenreRessource AGenreRessource,
    TDateTime ADateSourceReporte, TDateTime ADateCibleReport, bool AConserverLesAnnulations) {
  TypeRefusMultiple resultat;
  // Declared outside the try so that the handler can reach it. It is still null there if the
  // failure came before the transaction was opened.
  TRef<ITransactionBase> transaction;
  try {
    TBaseXiMrv* base = BaseMrv();
    auto& coursDeRessource = RequetesDeBase<TRequetesCoursDeRessource>(base);
    auto& places = RequetesDeBase<TRequetesPlaces>(base);
    auto& gaev = RequetesDeBase<TRequetesGAEV>(base);
    auto& etiquettes = RequetesDeBase<TRequetesEtiquetteCours>(base);
    const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    const TypeDomaine semaineS = annee.DomaineEntreDates(ADateSourceReporte, ADateSourceReporte);
    const TypeDomaine semaineC = annee.DomaineEntreDates(ADateCibleReport, ADateCibleReport);
    const int32_t premiereC = semaineC.PremiereSemaine();
    const TDateTime jourC = std::floor(ADateCibleReport);

    // Gathered before anything is modified, and as a set, so that a course shared by several
    // resources is handled once.
    TypeEnsembleCardinal sources;
    for (uint32_t ressource : ARessources)
      for (uint32_t cours : coursDeRessource.CoursDeRessourceALaDate(
               AGenreRessource, ressource, ADateSourceReporte,
               TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}, {}))
        sources.Add(cours);

    OuvrirTransaction(false, transaction);
    std::vector<uint32_t> collectees;
    auto collecter = [&](uint32_t ACours) {
      for (uint32_t annulation : Annulations().AnnulationsDeCours(ACours))
        AjouterSansDoublon(collectees, annulation);
    };
    bool defait = false;
    int32_t position = 0;
    for (uint32_t source : sources.Items()) {
      if (!CoursExiste(source)) continue;
      // Such a course, cancelled in the source week, may have been cancelled instead of moved, so
      // lifting its manual cancellations is enough and its links are not examined.
      if (gaev.EstCoursGAEV(source, false) &&
          Annulations().EstAnnuleDansDomaine(source, semaineS)) {
        collecter(source);
        DesannulerSemaineManuelles(collectees, semaineS);
        AjouterRefus(resultat, CODE_REFUS_OK, position);
        defait = true;
        continue;
      }
      bool defaitPourSource = false;
      for (uint32_t lien : LiensSubstitution().RelationsDeCoursNormal(source)) {
        // Deleting a substitute earlier in this loop can take other links with it, so each number
        // is tested before use.
        if (!LiensSubstitution().ArticleExiste(lien)) continue;
        const TypeRelationCoursSubstitut ligne = LiensSubstitution().Donnees(lien);
        if ((ligne.Domaine * semaineS).EstVide()) continue;
        TypeCours substitut;
        if (!LireCoursSiExistant(ligne.NumeroCoursSubstitut, substitut)) continue;
        // The tag distinguishes a course placed by a postponement from an ordinary substitute of
        // the same course, which must stay.
        if (etiquettes.OrigineEtiquetteDeCours(ligne.NumeroCoursSubstitut,
                                               static_cast<uint32_t>(premiereC)) != OCEC_Pre_Report)
          continue;
        // A postponed course tagged in the right week but standing on another day belongs to
        // another postponement. It is reported as not found only if nothing has been undone for
        // this source yet.
        if (places.DateDePlaceSemaine(Cours().PlaceReelle(substitut), premiereC) != jourC) {
          if (!defaitPourSource) AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT, position);
          continue;
        }
        // A historic course is kept as it is. For another one, a link limited to the source week
        // means the whole substitute goes; otherwise it keeps its other weeks: a link on weeks 10
        // to 12 with source week 11 leaves 10 and 12.
        if (substitut.StatutCours != EnseignementHistorique) {
          if (ligne.Domaine <= semaineS)
            SupprimerSubstitut(ligne.NumeroCoursSubstitut, 0, false);
          else
            ModifierDomaineSubstitut(ligne.NumeroCoursSubstitut, ligne.Domaine - semaineS);
        }
        CorrigerMemosDeCours(source);
        collecter(source);
        // A father course can have cancellations recorded on its sons, so those are collected as
        // well.
        if (Cours().Donnees(source).Parente == CoursPere)
          for (uint32_t fils : Cours().NumerosCoursFils(source)) collecter(fils);
        DesannulerSemaineManuelles(collectees, semaineC);
        AjouterRefus(resultat, CODE_REFUS_OK, position);
        defaitPourSource = true;
        defait = true;
      }
      ++position;
    }
    // When nothing was undone the transaction is closed by a rollback, and the result carries the
    // code for a course not found.
    if (!defait) {
      AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT, 0);
      if (transaction) transaction->Rollback();
      return resultat;
    }
    if (!AConserverLesAnnulations) {
      // The courses the postponement had cancelled at the target come back.
      std::vector<uint32_t> cibles;
      for (uint32_t ressource : ARessources)
        for (uint32_t cours : coursDeRessource.CoursDeRessourceALaDate(
                 AGenreRessource, ressource, ADateCibleReport,
                 TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}, {})) {
          for (uint32_t annulation : Annulations().AnnulationsDeCours(cours))
            AjouterSansDoublon(cibles, annulation);
          for (uint32_t fils : Cours().NumerosCoursFils(cours))
            for (uint32_t annulation : Annulations().AnnulationsDeCours(fils))
              AjouterSansDoublon(cibles, annulation);
        }
      DesannulerSemaineManuelles(cibles, semaineC);
    }
    // Committing inside the try means that a failure of the commit itself also ends in the handler
    // and is reported by the same code.
    if (transaction) transaction->Commit();
  } catch (const std::exception&) {
    if (transaction) transaction->Rollback();
    // Nothing of what was listed stayed done.
    resultat.clear();
    AjouterRefus(resultat, CODE_REFUS_ANORMAL, 0);
  }
  return resultat;
}

}  // namespace calvane
