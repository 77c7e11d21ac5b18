/*
 * Fills a printed timetable grid with the courses of one resource, or of the resources it is made
 * of, and supplies each cell's text, colours and corner labels. InitialiserCours chooses the
 * courses and adds lines to FTableCoursImp; the text, colour and label methods then work on the
 * current course. The base class takes the whole domain and enters a course once, while the
 * ParSemaine class goes week by week and can show cancelled courses. Places are counted in slots
 * from the start of the week: divided by the slots of a day they give the day, and the remainder
 * is the slot in that day.
 */
#include "web/impression/GrilleEmploiMrv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "shared/images/Couleurs.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

using GIE = TypeGenreRessourceImp;
using RCE = TRenduCoursMRV;

// Course lists are read with all these statuses, so that replacements and cancelled courses arrive
// with the normal ones; the tests that follow sort them out.
const TypeEnsembleStatut KStatutsEmploi{EnseignementNormal, EnseignementRemplacement,
                                        EnseignementAnnule, EnseignementPermanence,
                                        EnseignementHistorique};
// EstAnnule accepts a cancellation for any of these causes.
const TypeCausesAnnulationCours KToutesCauses{cacAbsence,         cacManuelle,  cacPourFairePlace,
                                              cacTemporaire,      cacSubstitut, cacSessionConseil,
                                              cacConseilDeClasse, cacHistorique};

// A number outside 1 to KDerniereSemaineEmploi gives an empty domain, not an error.
TypeDomaine SemaineSeule(int32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine >= 1 && ASemaine <= KDerniereSemaineEmploi) domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// A number as the general float format writes it: no trailing zero.
std::string TexteNombre(double AValeur) {
  char texte[32];
  // Fifteen significant digits hide binary rounding: 0.1 prints as "0.1" and 2.0 as "2".
  std::snprintf(texte, sizeof texte, "%.15g", AValeur);
  return texte;
}

}  // namespace

TCoordsUtilesEmploiMrv::TCoordsUtilesEmploiMrv(TBaseXiMrv& ABase, TypeDomaine ADomaine,
                                               int32_t APlacesParJour)
    : TCoordsUtilesGrille(APlacesParJour), FBase(ABase), FDomaine(std::move(ADomaine)) {}

// Week numbers are answered only when both week options are set: a domain of weeks 3, 4 and 10
// then gives {3, 4, 10}. In the other cases the tranches are the printed days.
std::vector<int32_t> TCoordsUtilesEmploiMrv::GetTranchesPossibles(
    const TOptionsImprimableGrille& AOptions) {
  const auto* emploi = dynamic_cast<const TOptionsImprimableEmploiMrv*>(&AOptions);
  if (emploi && emploi->FEstZAVParSemaine && emploi->FEstUneTrancheParSemaine) {
    std::vector<int32_t> semaines;
    for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine)
      if (FDomaine.Contient(semaine)) semaines.push_back(semaine);
    return semaines;
  }
  return AOptions.FRenduGrille->FJoursUtiles;
}

std::string TCoordsUtilesEmploiMrv::GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace,
                                                      bool AForcer) {
  const auto parJour =
      static_cast<uint32_t>(ParametresDeBase<TParametresGrille>(FBase).GetPlacesParJour());
  // The place may be counted from the start of the week: with 20 slots a day, place 45 is slot 5
  // of its day. The test keeps a base without slots per day from dividing by zero.
  const uint32_t place = parJour > 0 ? APlace % parJour : APlace;
  auto& libelles = TableDeBase<TXiLibelleHoraire>(FBase);
  const TypePositionPlage position =
      ALibelleDeFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut;
  if (!AForcer && !libelles.GetAffichageImpression(position, place)) return {};
  std::string libelle = libelles.GetStrHeure(position, place);
  // An end time that the next slot starts at is printed once, as that start.
  if (ALibelleDeFin && !AForcer && place + 1 < parJour &&
      libelle == libelles.GetStrHeure(TypePositionPlage::H_Debut, place + 1))
    return {};
  // "08:30" becomes "8h30". Only one leading zero goes, so "00:15" becomes "0h15". This comes
  // after the comparison with the next start, which needs both texts in the same form.
  std::replace(libelle.begin(), libelle.end(), ':', 'h');
  if (!libelle.empty() && libelle.front() == '0') libelle.erase(0, 1);
  return libelle;
}

std::string TCoordsUtilesEmploiMrv::TexteSequence(uint32_t APlace) {
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  const uint32_t parJour = grille.GetPlacesParJour();
  // A sequence groups several slots: with 2 a sequence, slots 4 and 5 of a day both belong to
  // sequence 2. The minimum of 1 keeps the division valid when the parameter is 0.
  const uint32_t parSequence = std::max<uint32_t>(1, grille.GetPlacesParSequence());
  const uint32_t place = parJour > 0 ? APlace % parJour : APlace;
  TypeSequenceHoraire sequence;
  if (!TableDeBase<TXiSequenceHoraire>(FBase).LireSequenceHoraire(place / parSequence, sequence) ||
      !sequence.AffichageImpression)
    return {};
  return sequence.Code;
}

std::string TCoordsUtilesEmploiMrv::TexteJour(uint32_t AJour, bool ANomLong) {
  return ParametresDeBase<TParametresGrille>(FBase).NomJourGrille(static_cast<int32_t>(AJour),
                                                                  ANomLong);
}

// The tables, parameters and queries of the base, looked up once so that the loops over courses do
// not look them up again. Tables and parameters are references and can be used directly; the
// queries are pointers, which must be tested before use.
struct TCoursDansGrilleEmploiMrv::TRequetes {
  explicit TRequetes(TBaseXiMrv& ABase)
      : Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Grille(ParametresDeBase<TParametresGrille>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Places(ABase.Requetes<TRequetesPlaces>()),
        Substituts(ABase.Requetes<TRequetesSubstituts>()),
        CoursDEleve(ABase.Requetes<TRequetesCoursDEleve>()),
        VisuProfesseurs(ABase.Requetes<TRequetesVisuProfesseur>()),
        Etiquettes(ABase.Requetes<TRequetesVisuEtiquetteCours>()),
        GAEV(ABase.Requetes<TRequetesGAEV>()),
        Periodes(TableDeBase<TXiPeriodeCalendrier>(ABase)),
        LiensCalendriers(TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(ABase)) {}

  TParametresAnnee& Annee;
  TParametresGrille& Grille;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TRequetesPlaces* Places;
  TRequetesSubstituts* Substituts;
  TRequetesCoursDEleve* CoursDEleve;
  TRequetesVisuProfesseur* VisuProfesseurs;
  TRequetesVisuEtiquetteCours* Etiquettes;
  TRequetesGAEV* GAEV;
  TXiPeriodeCalendrier& Periodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier& LiensCalendriers;
};

// A pupil's grid gets no composition here when the caller gives none. CoursCandidats can do
// without, as it reads a pupil's courses by date, but the whole-domain InitialiserCours goes
// through FRessourcesDansGrille and adds nothing when that list is empty.
TCoursDansGrilleEmploiMrv::TCoursDansGrilleEmploiMrv(
    TBaseXiMrv& ABase, const TypeRessourceImp& ARessource, TypeDomaine ADomaine,
    const TOptionsImprimableEmploiMrv& AOptions,
    std::vector<TypeRessourceImp> ARessourcesDansGrille, uint32_t ANumeroPeriode)
    : FBase(ABase),
      FRessource(ARessource),
      FRessourcesDansGrille(std::move(ARessourcesDansGrille)),
      FNumeroPeriode(ANumeroPeriode),
      FDomaine(std::move(ADomaine)),
      FOptions(AOptions),
      FRequetes(std::make_unique<TRequetes>(ABase)) {
  // Without a composition given, the resource's own under the course filter.
  if (FRessourcesDansGrille.empty() && FRessource.Genre != GIE::EleveImp)
    FRessourcesDansGrille = RessourcesComposantEmploi(ABase, FRessource, AOptions.FFiltreCours,
                                                      TypeDateEffet{}, FDomaine);
  // With days as tranches the rows are the places of one day: the grid is not cut into days.
  const bool parSemaine = AOptions.FEstUneTrancheParSemaine;
  FCoordsUtiles = std::make_unique<TCoordsUtilesEmploiMrv>(
      ABase, parSemaine ? FDomaine : TypeDomaine(),
      parSemaine ? AOptions.FRenduGrille->FPlacesParJour : 0);
}

TCoursDansGrilleEmploiMrv::~TCoursDansGrilleEmploiMrv() = default;

// With one tranche a week, the current course's Tranche is its week, so its pupils, memos and
// resources are asked for that week alone. With days as tranches, or without a current course, the
// whole domain answers.
TypeDomaine TCoursDansGrilleEmploiMrv::DomaineCourant() const {
  const TypeCoursImp* cours = CoursCourant();
  if (FOptions.FEstUneTrancheParSemaine && cours) return SemaineSeule(cours->Tranche);
  return FDomaine;
}

// Gives one week's courses before any test of day, hour or cancellation. A pupil's come from his
// attendance between the week's first day and six days later; the others come from the course
// links of each resource in the composition. The result is a set, so a course reached through two
// resources appears once.
TypeEnsembleCardinal TCoursDansGrilleEmploiMrv::CoursCandidats(int32_t ASemaine) const {
  TRequetes& r = *FRequetes;
  TypeEnsembleCardinal candidats;
  if (FRessource.Genre == GIE::EleveImp) {
    if (r.CoursDEleve && r.Places) {
      const TDateTime lundi = r.Places->DateDuJourSemaine(0, ASemaine);
      candidats = r.CoursDEleve->CoursDEleveEntreDates(FRessource.Numero, lundi, lundi + 6, 0,
                                                       {Impose, Pose}, {}, KStatutsEmploi);
    }
    return candidats;
  }
  const TypeDomaine semaine = SemaineSeule(ASemaine);
  // In a class part's grid, another part's courses come only in the weeks it is linked to it.
  std::vector<uint32_t> partiesLiees;
  const bool partiesDeLaSemaine = FRessource.Genre == GIE::PartieImp &&
                                  (FOptions.FFiltreCours & Filtre(impAvecPartiePourPartie)) != 0;
  if (partiesDeLaSemaine && r.Places)
    if (auto* ressources = FBase.Requetes<TRequetesRessource>()) {
      const TDateTime lundi = r.Places->DateDuJourSemaine(0, ASemaine);
      partiesLiees =
          ressources->PartiesLiees(TypeDateEffet::MakeEntre(lundi, lundi + 6), FRessource.Numero);
    }
  for (const TypeRessourceImp& liee : FRessourcesDansGrille) {
    // The grid's own part passes without being looked for in the list. When the list is empty, the
    // other parts bring no course that week.
    if (partiesDeLaSemaine && liee.Genre == GIE::PartieImp && liee.Numero != FRessource.Numero &&
        std::find(partiesLiees.begin(), partiesLiees.end(), liee.Numero) == partiesLiees.end())
      continue;
    for (uint32_t cours : r.Liens.CoursDeRessource(GenreRessourceDeGenreImp(liee.Genre),
                                                   liee.Numero, KStatutsEmploi, semaine, {}, false))
      candidats.Add(cours);
  }
  return candidats;
}

// Holds the tests that both ways of filling share: the course exists, is placed (Impose or Pose),
// is not a CoursPere, overlaps the printed hours and falls on a printed day. Weeks are not looked
// at here; PasseTests and RetenuSurPeriode add their own tests on them, and both rely on this one
// to have checked that the row exists before they read it.
bool TCoursDansGrilleEmploiMrv::PasseTestsCommuns(uint32_t ACours) const {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return false;
  const TypeEtatCours etat = r.Cours.EtatCours(ACours);
  const TypeCours& cours = r.Cours.Donnees(ACours);
  if ((etat != Impose && etat != Pose) || cours.Parente == CoursPere) return false;
  const TRenduGrille& rendu = *FOptions.FRenduGrille;
  const uint32_t parJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  const uint32_t place = r.Cours.PlaceReelle(cours);
  const auto jour = static_cast<int32_t>(place / parJour);
  const auto dansJour = static_cast<int32_t>(place % parJour);
  // FHeureFin is the last printed slot, itself included. With 4 to 11 printed, a course of 2 slots
  // starting at 2 ends before slot 4 and is refused, one of 3 slots is kept for its last slot, and
  // one starting at 11 is kept.
  if (!(rendu.FHeureDebut < dansJour + static_cast<int32_t>(cours.Duree) &&
        rendu.FHeureFin >= dansJour))
    return false;
  return std::find(rendu.FJoursUtiles.begin(), rendu.FJoursUtiles.end(), jour) !=
         rendu.FJoursUtiles.end();
}

bool TCoursDansGrilleEmploiMrv::PasseTests(uint32_t ACours, const TypeDomaine& ASemaines) const {
  if (!PasseTestsCommuns(ACours)) return false;
  TRequetes& r = *FRequetes;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  const uint32_t parJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  const auto jour = static_cast<int32_t>(r.Cours.PlaceReelle(cours) / parJour);
  if ((cours.DomaineCours * ASemaines).EstVide()) return false;
  // Replacements and supervised periods stay even on a holiday or outside the year; the test below
  // applies to the other statuses.
  if (cours.StatutCours == EnseignementRemplacement || cours.StatutCours == EnseignementPermanence)
    return true;
  // The day is checked in the first week of ASemaines, which is its only week when each tranche is
  // a week.
  return ASemaines.EstVide() || !EstJourFerieOuHorsAnnee(FBase, jour, ASemaines.PremiereSemaine());
}

// Without the substitutes query, no course counts as cancelled.
bool TCoursDansGrilleEmploiMrv::EstAnnule(uint32_t ACours, const TypeDomaine& ASemaines) const {
  return FRequetes->Substituts &&
         FRequetes->Substituts->EstAnnuleDansDomaine(ACours, ASemaines, KToutesCauses);
}

// Gives the order in which overlapping courses of class parts are set side by side. The ranks of
// all the parts are worked out at the first call and kept as long as this object, so parts added
// later are not in them. Another kind of resource, or an unknown part, answers 0, the same rank as
// the first part.
uint32_t TCoursDansGrilleEmploiMrv::RangAlpha(const TypeRessourceImp& ARessource) const {
  if (ARessource.Genre != GIE::PartieImp) return 0;
  if (!FRangsParties) {
    // The parts partition after partition, each partition's in its name order.
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
    // The set drops repeats and sorts the partitions by number: if partition 3 has two parts and
    // partition 7 one, their ranks are 0, 1 and 2.
    std::set<uint32_t> partitions;
    for (uint32_t partie : parties.ListeNumeros())
      partitions.insert(parties.Donnees(partie).NumeroPartition);
    FRangsParties.emplace();
    uint32_t rang = 0;
    for (uint32_t partition : partitions)
      for (uint32_t partie : parties.NumerosPartiesDePartition(partition))
        (*FRangsParties)[partie] = rang++;
  }
  const auto trouve = FRangsParties->find(ARessource.Numero);
  return trouve != FRangsParties->end() ? trouve->second : 0;
}

// The first part of the composition that is linked to the course decides. The week-by-week filling
// depends on this, since it knows the course but not the resource that brought it.
uint32_t TCoursDansGrilleEmploiMrv::RangAlphaDeCours(uint32_t ACours) const {
  for (const TypeRessourceImp& ressource : FRessourcesDansGrille)
    if (ressource.Genre == GIE::PartieImp &&
        FRequetes->Liens.RelationDeCoursEtRessource(ACours, PartieDivision, ressource.Numero) != 0)
      return RangAlpha(ressource);
  return 0;
}

void TCoursDansGrilleEmploiMrv::AjouterLigne(uint32_t ACours, uint32_t APlaceSemaine,
                                             uint32_t ADuree, int32_t ASemaine, uint32_t ALiaison,
                                             bool AAnnule, int32_t AFrequence,
                                             std::optional<uint32_t> ARangAlpha) {
  const TRenduGrille& rendu = *FOptions.FRenduGrille;
  const uint32_t parJour = std::max<uint32_t>(1, FRequetes->Grille.GetPlacesParJour());
  const uint32_t jour = APlaceSemaine / parJour;
  auto debut = static_cast<int32_t>(APlaceSemaine % parJour);
  // Cuts the block to the printed hours, the end first and then the start. With slots 4 to 11
  // printed, a course of 12 slots from slot 2 is first limited to 10 slots, then loses the 2
  // before slot 4, and is entered as 8 slots from 4. The end must be cut while debut still holds
  // the real start.
  auto duree = std::min(static_cast<int32_t>(ADuree), rendu.FHeureFin + 1 - debut);
  if (debut < rendu.FHeureDebut) {
    duree -= rendu.FHeureDebut - debut;
    debut = rendu.FHeureDebut;
  }
  // Nothing of the block lies within the printed hours.
  if (duree <= 0) return;
  TypeCoursImp ligne;
  ligne.NumeroCours = ACours;
  ligne.IdLiaison = ALiaison;
  ligne.Frequence = AFrequence;
  ligne.Duree = static_cast<uint32_t>(duree);
  // Overlapping courses of one week are ordered by their week.
  ligne.RangChrono = static_cast<uint32_t>(ASemaine);
  // Overlapping courses of the class parts come in the parts' order.
  ligne.RangAlpha = ARangAlpha ? *ARangAlpha : RangAlphaDeCours(ACours);
  ligne.EstAnnule = AAnnule;
  // Tranche and Place change meaning together. With 20 slots a day, a block on day 2 at slot 4 in
  // week 7 is entered as tranche 7, place 44 when tranches are weeks, and as tranche 2, place 4
  // when they are days.
  if (FOptions.FEstUneTrancheParSemaine) {
    ligne.Tranche = ASemaine;
    ligne.Place = static_cast<uint32_t>(debut) + jour * parJour;
  } else {
    ligne.Tranche = static_cast<TypeTrancheImp>(jour);
    ligne.Place = static_cast<uint32_t>(debut);
  }
  FTableCoursImp.Ajouter(std::move(ligne));
}

// Decides whether ARessource brings the course into a whole-domain grid. The answer holds for that
// resource only, because the weeks compared are those of its own link with the course; another
// resource of the grid may still bring in the same course.
bool TCoursDansGrilleEmploiMrv::RetenuSurPeriode(uint32_t ACours,
                                                 const TypeRessourceImp& ARessource,
                                                 const TypeEnsembleCardinal& ACoursDEleve) const {
  TRequetes& r = *FRequetes;
  if (!PasseTestsCommuns(ACours)) return false;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  if (FRessource.Genre == GIE::EleveImp) {
    if (!FOptions.FAvecCoursGAEV && r.GAEV && r.GAEV->EstCoursGAEV(ACours, false)) return false;
    // The courses come from the composition's links, which may include lessons this pupil does not
    // attend. An empty set refuses them all.
    if (!ACoursDEleve.Contains(ACours)) return false;
  }
  const uint32_t relation = r.Liens.RelationDeCoursEtRessource(
      ACours, GenreRessourceDeGenreImp(ARessource.Genre), ARessource.Numero);
  if (relation == 0) return false;
  const TypeDomaine& semainesRelation = r.Liens.Donnees(relation).DomaineRelation;
  // With this filter, and unless the grid covers the whole school year, the course's calendar must
  // also be linked to the grid's period.
  const bool queDuDomaine = (FOptions.FFiltreCours & Filtre(impQueCoursDuDomaine)) != 0;
  if (queDuDomaine && !(FDomaine == r.Annee.GetDomaineAnneeScolaire()) &&
      !CalendrierLieAPeriode(cours.NumeroCalendrier))
    return false;
  // A fortnight grid compares links with the full domain of its period, when the period's row
  // exists, and no longer with its own weeks.
  TypeDomaine reference = FDomaine;
  if (FOptions.FEstZAVParQuinzaine && r.Periodes.ArticleExiste(FNumeroPeriode))
    reference = r.Periodes.Donnees(FNumeroPeriode).DomainePeriode;
  // With the filter the link must cover exactly the reference weeks; without it, in a grid per
  // period, one common week is enough. For a reference of weeks 1 to 10, a link over weeks 1 to 5
  // is refused in the first case and kept in the second.
  if (queDuDomaine && (FOptions.FGrilleAImprimer == impUneGrillePourDomaine ||
                       FOptions.FGrilleAImprimer == impUneGrilleParPeriode)) {
    if (!(semainesRelation == reference)) return false;
  } else if (FOptions.FGrilleAImprimer == impUneGrilleParPeriode) {
    if ((semainesRelation * reference).EstVide()) return false;
  }
  const TypeDomaine semaines = cours.DomaineCours * FDomaine;
  if (semaines.EstVide()) return false;
  // Holidays count only in a grid of one week. Over several weeks the course may still take place
  // in the others, so it stays.
  if (FDomaine.NombreSemaines() != 1) return true;
  const uint32_t parJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  const auto jour = static_cast<int32_t>(r.Cours.PlaceReelle(cours) / parJour);
  return !EstJourFerieOuHorsAnnee(FBase, jour, FDomaine.PremiereSemaine());
}

bool TCoursDansGrilleEmploiMrv::CalendrierLieAPeriode(uint32_t ACalendrier) const {
  return FRequetes->LiensCalendriers.ExistePourPeriodeEtCalendrier(FNumeroPeriode, ACalendrier);
}

// Adds one line for each retained course, whatever the number of weeks it is taught in.
// Cancellation is not looked at: every line is entered as taking place, with its frequency telling
// the fortnight.
void TCoursDansGrilleEmploiMrv::InitialiserCours(const TOptionsImprimableGrille& /*AOptions*/,
                                                 bool ASeulementPremierCours) {
  FParcoursPourTestExistance = ASeulementPremierCours;
  TRequetes& r = *FRequetes;
  if (FDomaine.EstVide()) return;
  // A pupil sees only the courses he attends over the grid's weeks.
  TypeEnsembleCardinal coursDEleve;
  if (FRessource.Genre == GIE::EleveImp && r.CoursDEleve && r.Places) {
    // The span runs from the first day of the first week to six days after the first day of the
    // last one, so it also covers weeks between them that the domain leaves out. RetenuSurPeriode
    // later drops the courses that have no week in the domain.
    const TDateTime debut = r.Places->DateDuJourSemaine(0, FDomaine.PremiereSemaine());
    const TDateTime fin = r.Places->DateDuJourSemaine(0, FDomaine.DerniereSemaine()) + 6;
    coursDEleve = r.CoursDEleve->CoursDEleveEntreDates(FRessource.Numero, debut, fin,
                                                       FOptions.FAvecCoursGAEV ? 1 : 0,
                                                       {Impose, Pose}, {}, KStatutsEmploi);
  }
  const bool uneSemaine = FDomaine.NombreSemaines() == 1;
  TypeEnsembleCardinal dejaPris;
  for (const TypeRessourceImp& ressource : FRessourcesDansGrille)
    for (uint32_t numero :
         r.Liens.CoursDeRessource(GenreRessourceDeGenreImp(ressource.Genre), ressource.Numero,
                                  KStatutsEmploi, FDomaine, {}, false)) {
      // A course reached through two of the grid's resources is one course.
      if (dejaPris.Contains(numero) || !RetenuSurPeriode(numero, ressource, coursDEleve)) continue;
      // Marked only once retained: a course refused for one resource must be able to come in
      // through the next.
      dejaPris.Add(numero);
      const TypeCours& cours = r.Cours.Donnees(numero);
      int32_t frequence = KFrequenceHebdomadaire;
      // The fortnight is entered only when the grid can hold both. A grid of one week or of one
      // fortnight enters every course as weekly; elsewhere SemaineA gives KFrequenceQZ1 and
      // SemaineB gives KFrequenceQZ2.
      if (!uneSemaine && !FOptions.FEstZAVParQuinzaine)
        frequence = cours.Periode == SemaineA   ? KFrequenceQZ1
                    : cours.Periode == SemaineB ? KFrequenceQZ2
                                                : KFrequenceHebdomadaire;
      // The first week taught within the domain stands for the line's week and sets its order
      // among overlapping courses: one taught from week 2 ranks before one taught from week 5.
      AjouterLigne(numero, r.Cours.PlaceReelle(cours), cours.Duree,
                   (cours.DomaineCours * FDomaine).PremiereSemaine(), 0, false, frequence,
                   RangAlpha(ressource));
    }
}

// Works through the domain one week at a time: it first marks the slots of the courses that take
// place, then adds those courses whole and the cancelled ones as the runs of slots left uncovered.
// A course met in three weeks gives three lines. With one tranche a week the tests look at that
// week; otherwise they look at the whole domain, though the candidates remain those of the week in
// hand.
void TCoursDansGrilleEmploiParSemaineMrv::InitialiserCours(
    const TOptionsImprimableGrille& /*AOptions*/, bool ASeulementPremierCours) {
  FParcoursPourTestExistance = ASeulementPremierCours;
  TRequetes& r = *FRequetes;
  const uint32_t parJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine) {
    if (!FDomaine.Contient(semaine)) continue;
    const TypeDomaine semaines =
        FOptions.FEstUneTrancheParSemaine ? SemaineSeule(semaine) : FDomaine;
    const TypeEnsembleCardinal candidats = CoursCandidats(semaine);
    // One mark for each slot of the week, cleared for every week. Slots from 256 on are not
    // recorded, so each access must first be tested against the size.
    FPlacement.assign(256, false);
    auto placesDe = [&](uint32_t ACours, auto&& AFaire) {
      const TypeCours& cours = r.Cours.Donnees(ACours);
      const uint32_t debut = r.Cours.PlaceReelle(cours);
      for (uint32_t place = debut; place < debut + cours.Duree; ++place) AFaire(place);
    };
    // This pass must finish before any line is added: a cancelled course may come up before the
    // course that covers it. It is skipped when cancelled courses are not printed, as nothing
    // below reads the marks then.
    if (FOptions.FAvecCoursAnnules)
      for (uint32_t cours : candidats)
        if (PasseTests(cours, semaines) && !EstAnnule(cours, semaines))
          placesDe(cours, [&](uint32_t APlace) {
            if (APlace < FPlacement.size()) FPlacement[APlace] = true;
          });
    for (uint32_t numero : candidats) {
      if (!PasseTests(numero, semaines)) continue;
      const TypeCours& cours = r.Cours.Donnees(numero);
      const uint32_t debut = r.Cours.PlaceReelle(cours);
      if (!EstAnnule(numero, semaines)) {
        // Ties a replacement to the first course it stands for. A cancelled course is entered
        // below under its own number, so both lines share one link: if course 40 replaces course
        // 12, each carries 12. A normal course, or one with no such course found, carries 0.
        uint32_t liaison = 0;
        if (cours.StatutCours != EnseignementNormal && r.Substituts) {
          const TypeListeCardinalDomaine nominaux =
              r.Substituts->ChercherCoursNominaux(numero, semaines);
          if (nominaux.Count() > 0) liaison = nominaux[0].Numero;
        }
        AjouterLigne(numero, debut, cours.Duree, semaine, liaison, false);
        continue;
      }
      if (!FOptions.FAvecCoursAnnules) continue;
      // The places of the cancelled course that nothing covers, run by run.
      std::vector<bool> couvertes(256, false);
      // Two rules for what covers a cancelled course. With either overlap option, any course of
      // the grid that takes place covers the slots it uses. Otherwise only the course's own
      // substitutes do, and only those among the week's candidates: a replacement that this grid
      // does not show leaves the cancelled course visible.
      const bool parRecouvrement = FOptions.FSaufRecouvrement || FOptions.FSaufRecouvrementPartiel;
      if (parRecouvrement) {
        couvertes = FPlacement;
      } else if (r.Substituts) {
        for (uint32_t substitut : r.Substituts->SubstitutsDeCours(numero, semaines, 0))
          if (candidats.Contains(substitut) && r.Cours.ArticleExiste(substitut))
            placesDe(substitut, [&](uint32_t APlace) {
              if (APlace < couvertes.size()) couvertes[APlace] = true;
            });
      }
      // Cuts the course into uncovered runs. For a course of 4 slots from slot 4 with slot 5
      // covered, slot 5 closes the run (4, 1 slot) and moves the start to 6; the run (6, 2 slots)
      // is then closed after the loop.
      uint32_t debutSegment = debut;
      bool abandon = false;
      std::vector<std::pair<uint32_t, uint32_t>> segments;
      for (uint32_t place = debut; place < debut + cours.Duree; ++place) {
        const bool couverte = place < couvertes.size() && couvertes[place];
        // With this option a single covered slot removes the cancelled course altogether.
        if (couverte && FOptions.FSaufRecouvrementPartiel) {
          abandon = true;
          break;
        }
        if (couverte) {
          if (place > debutSegment) segments.emplace_back(debutSegment, place - debutSegment);
          debutSegment = place + 1;
        } else if (place / parJour != debutSegment / parJour) {
          // A run may not pass from one day to the next, since AjouterLigne takes the day from its
          // first slot. With 20 slots a day, 4 slots from 18 become 2 from 18 and 2 from 20.
          segments.emplace_back(debutSegment, place - debutSegment);
          debutSegment = place;
        }
      }
      if (abandon) continue;
      // Closes the run still open at the end. When the last slot was covered, the start already
      // lies at the course's end and nothing is added.
      if (debut + cours.Duree > debutSegment)
        segments.emplace_back(debutSegment, debut + cours.Duree - debutSegment);
      for (const auto& [place, duree] : segments)
        AjouterLigne(numero, place, duree, semaine, numero, true);
    }
  }
}

// On a teacher's grid the subject can be that of his own link with the course; on the other grids
// it is the course's. Both the cell's text and its colour ask here, so they agree on the subject.
uint32_t TCoursDansGrilleEmploiMrv::MatiereAffichee(uint32_t ACours) const {
  TRequetes& r = *FRequetes;
  const uint32_t matiere = r.Cours.Donnees(ACours).NumeroMatiere;
  if (FRessource.Genre != GIE::ProfesseurImp) return matiere;
  const uint32_t relation =
      r.Liens.RelationDeCoursEtRessource(ACours, Professeur, FRessource.Numero);
  if (relation == 0) return matiere;
  // The relation names the course's own subject unless it names a real one of its own.
  const uint32_t propre = r.Liens.MatiereDeRelation(relation);
  return TableDeBase<TXiMatiere>(FBase).ArticleExiste(propre) ? propre : matiere;
}

// Answers white and black unless the option says otherwise. A background choice goes through
// surFond, which also picks the text colour to suit it; a text choice leaves the cell white. The
// colour lookups are lambdas, so only the one the option needs is run.
void TCoursDansGrilleEmploiMrv::GetCouleursCoursCourant(
    const TOptionsImprimableGrille& /*AOptions*/, TColor& ACouleurFond, TColor& ACouleurTexte) {
  ACouleurFond = clWhite;
  ACouleurTexte = clBlack;
  const uint32_t numero = NumeroCoursCourant();
  TRequetes& r = *FRequetes;
  if (numero == 0 || !r.Cours.ArticleExiste(numero)) return;
  const TypeCours& cours = r.Cours.Donnees(numero);
  auto couleurMatiere = [&] {
    auto& matieres = TableDeBase<TXiMatiere>(FBase);
    const uint32_t matiere = MatiereAffichee(numero);
    return matieres.ArticleExiste(matiere)
               ? static_cast<TColor>(matieres.Donnees(matiere).CouleurMatiere)
               : clWhite;
  };
  // A part of a class counts as its class, so a course given to parts only still finds a class
  // colour.
  auto couleurClasses = [&] {
    const TypeEnsemblesRessources liees = r.Liens.RessourcesDeCoursParGenre(numero, FDomaine);
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
    std::vector<uint32_t> classes(liees[Classe].begin(), liees[Classe].end());
    for (uint32_t partie : liees[PartieDivision])
      if (parties.ArticleExiste(partie)) classes.push_back(parties.Donnees(partie).NumeroClasse);
    return TableDeBase<TXiClasse>(FBase).CouleurCommune(classes);
  };
  // The course's own site comes first, then that of the first linked room that has one. White
  // means that no site was found.
  auto couleurSite = [&] {
    auto& sites = TableDeBase<TXiSite>(FBase);
    auto couleurDe = [&](uint32_t ASite) {
      return sites.ArticleExiste(ASite) ? static_cast<TColor>(sites.Donnees(ASite).Couleur)
                                        : clWhite;
    };
    if (cours.NumeroSite != 0) return couleurDe(cours.NumeroSite);
    auto& salles = TableDeBase<TXiSalle>(FBase);
    const TypeListesRessources liees = r.Liens.NumerosRessourcesDeCoursParGenre(numero, FDomaine);
    for (uint32_t salle : liees[TypeGenreRessource::Salle])
      if (salles.ArticleExiste(salle) && salles.Donnees(salle).NumeroSite != 0)
        return couleurDe(salles.Donnees(salle).NumeroSite);
    return clWhite;
  };
  auto surFond = [&](TColor ACouleur) {
    ACouleurFond = ACouleur;
    ACouleurTexte = CouleurTexteSurFond(ACouleur);
  };
  switch (FOptions.FCouleurCours) {
    case impCouleurFondMatiere:
      surFond(couleurMatiere());
      break;
    case impCouleurTexteMatiere:
      ACouleurTexte = couleurMatiere();
      break;
    case impCouleurFondClasse:
      surFond(couleurClasses());
      break;
    case impCouleurTexteClasse:
      ACouleurTexte = couleurClasses();
      break;
    case impCouleurFondUni:
      surFond(FOptions.FRenduGrille->FCouleurCoursUni);
      break;
    case impCouleurFondSite:
      surFond(couleurSite());
      break;
    case impCouleurTexteSite: {
      // White text on the white cell would vanish.
      const TColor couleur = couleurSite();
      ACouleurTexte = couleur == clWhite ? clBlack : couleur;
      break;
    }
    default:
      break;
  }
}

// Lists the resources a cell may name, in steps whose order matters: unique numbers by kind, cuts
// according to the grid's own kind, parts limited to those that concern the grid, then the
// components of the groups kept, and last one part per class. Groups must be cut before their
// components are looked for: a group that is not named must not hide the classes and parts it is
// made of.
TCoursDansGrilleEmploiMrv::TRessourcesAffichees TCoursDansGrilleEmploiMrv::RessourcesAffichees(
    uint32_t ACours, const TypeDomaine& ASemaines) const {
  TRequetes& r = *FRequetes;
  const TRenduCoursMRV& rendu = FOptions.RenduCoursMrv();
  const TypeListesRessources liees = r.Liens.NumerosRessourcesDeCoursParGenre(ACours, ASemaines);
  // Drops 0 and repeats but keeps the order of first appearance, which is the order the cell
  // prints.
  auto uniques = [](const std::vector<uint32_t>& ANumeros) {
    std::vector<uint32_t> liste;
    for (uint32_t numero : ANumeros)
      if (numero != 0 && std::find(liste.begin(), liste.end(), numero) == liste.end())
        liste.push_back(numero);
    return liste;
  };
  TRessourcesAffichees a;
  if (rendu.FProfesseur.Actif) a.Professeurs = uniques(liees[Professeur]);
  a.Groupes = uniques(liees[Groupe]);
  a.Classes = uniques(liees[Classe]);
  a.Parties = uniques(liees[PartieDivision]);
  if (rendu.FSalle.Actif) a.Salles = uniques(liees[TypeGenreRessource::Salle]);
  if (rendu.FSite.Actif) {
    const uint32_t site = r.Cours.Donnees(ACours).NumeroSite;
    if (site != 0) {
      a.Sites.push_back(site);
    } else {
      // The sites are read from the linked rooms, not from a.Salles, which stays empty when rooms
      // are not printed.
      auto& salles = TableDeBase<TXiSalle>(FBase);
      std::vector<uint32_t> sites;
      for (uint32_t salle : liees[TypeGenreRessource::Salle])
        if (salles.ArticleExiste(salle)) sites.push_back(salles.Donnees(salle).NumeroSite);
      a.Sites = uniques(sites);
    }
  }
  const GIE genre = FRessource.Genre;
  // A group's cell names no class or part, and names groups only when the option for other classes
  // and groups is on.
  if (genre == GIE::GroupeImp) {
    if (!rendu.FAutresClassesGroupes.Actif) a.Groupes.clear();
    a.Classes.clear();
    a.Parties.clear();
  } else if (genre == GIE::ClasseImp || genre == GIE::PartieImp || genre == GIE::EleveImp) {
    if (RCE::Contient(rendu.FRenduClasseGroupePartie, RCE::impAffUniquementNomPartie))
      a.Groupes.clear();
    // A pupil's grid has its own option for classes; class and part grids use the one for other
    // classes and groups.
    const bool garderClasses = (genre == GIE::EleveImp && rendu.FAvecClasseEleve) ||
                               (genre != GIE::EleveImp && rendu.FAutresClassesGroupes.Actif);
    if (!garderClasses) a.Classes.clear();
  }
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  auto retirerSi = [](std::vector<uint32_t>& AListe, auto APredicat) {
    AListe.erase(std::remove_if(AListe.begin(), AListe.end(), APredicat), AListe.end());
  };
  // A class's grid keeps only its own parts, even when the course also brings in parts of other
  // classes.
  if (genre == GIE::ClasseImp)
    retirerSi(a.Parties, [&](uint32_t APartie) {
      return !parties.ArticleExiste(APartie) ||
             parties.Donnees(APartie).NumeroClasse != FRessource.Numero;
    });
  if (genre == GIE::PartieImp) {
    // Over one week, the parts whose pupils meet the grid's part's that week are linked too.
    auto* ressources = FBase.Requetes<TRequetesRessource>();
    if (ASemaines.NombreSemaines() == 1 && ressources && r.Places) {
      const TDateTime lundi = r.Places->DateDuJourSemaine(0, ASemaines.PremiereSemaine());
      const std::vector<uint32_t> liees =
          ressources->PartiesLiees(TypeDateEffet::MakeEntre(lundi, lundi + 6), FRessource.Numero);
      retirerSi(a.Parties, [&](uint32_t APartie) {
        return APartie != FRessource.Numero &&
               std::find(liees.begin(), liees.end(), APartie) == liees.end();
      });
    } else {
      // Over several weeks, or when a query is missing, the links table answers without regard to
      // the week.
      auto& liens = TableDeBase<TXiRelationPartiesDeClasse>(FBase);
      retirerSi(a.Parties, [&](uint32_t APartie) {
        return APartie != FRessource.Numero && !liens.SontLiees(APartie, FRessource.Numero);
      });
    }
  }
  // A group names its component classes and parts already.
  if (!a.Groupes.empty()) {
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBase);
    auto composante = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
      return std::any_of(a.Groupes.begin(), a.Groupes.end(), [&](uint32_t AGroupe) {
        return composantes.EstComposante(AGroupe, AGenre, ANumero);
      });
    };
    retirerSi(a.Classes, [&](uint32_t AClasse) { return composante(Classe, AClasse); });
    retirerSi(a.Parties, [&](uint32_t APartie) { return composante(PartieDivision, APartie); });
  }
  if (genre == GIE::ProfesseurImp &&
      r.Cours.ImpressionSeancesProfsDeCours(ACours) == TISP_Classes) {
    // These cells print class names in place of parts, so one part per class is enough: parts 5
    // and 6 of class 2 leave only 5, and the class is named once. The list is captured by
    // reference because remove_if may copy the predicate, and the copies must share what was seen.
    std::vector<uint32_t> vues;
    retirerSi(a.Parties, [&](uint32_t APartie) {
      const uint32_t classe =
          parties.ArticleExiste(APartie) ? parties.Donnees(APartie).NumeroClasse : 0;
      if (std::find(vues.begin(), vues.end(), classe) != vues.end()) return true;
      vues.push_back(classe);
      return false;
    });
  }
  return a;
}

// Builds the cell's text as a list of pieces, in the order set by FOrdreContenu. Each element of
// that order may add none, one or several pieces, and each piece carries its style and whether it
// starts a line or continues the one before. Without a valid current course the list is empty.
TypeInfosCoursImp TCoursDansGrilleEmploiMrv::GenererContenu(
    const TOptionsImprimableGrille& /*AOptions*/) {
  TypeInfosCoursImp infos;
  const uint32_t numero = NumeroCoursCourant();
  TRequetes& r = *FRequetes;
  if (numero == 0 || !r.Cours.ArticleExiste(numero)) return infos;
  const TRenduCoursMRV& rendu = FOptions.RenduCoursMrv();
  const TypeCours& cours = r.Cours.Donnees(numero);
  // Only the weeks that are both taught and shown count, so a teacher or room linked to the course
  // in other weeks is not named.
  const TRessourcesAffichees affichees =
      RessourcesAffichees(numero, cours.DomaineCours * DomaineCourant());
  const GIE genre = FRessource.Genre;
  // A piece of the same kind as the one before continues its line after the separator; the
  // pieces of the first element start lines.
  enum TypeGenrePiece : uint8_t {
    gpProfesseur,
    gpGroupe,
    gpClasse,
    gpPartie,
    gpSalle,
    gpSite,
    gpAutre
  };
  TypeGenrePiece precedent = gpAutre;
  bool premierElement = true;
  auto ajouter = [&](std::string_view ATexte, TFontStyles AStyle, TypeGenrePiece AGenre) {
    const std::string texte(SansBlancsVisu(ATexte));
    if (texte.empty()) return;
    // Two teachers in the first element both start a line. In a later element the first one opens
    // a new kind and the second follows it on the same line. An empty text returns before this, so
    // it does not interrupt a run of the same kind.
    TypePositionInfoCours position = impPosSuivantDuGenre;
    if (premierElement)
      position = impPosDebutLigne;
    else if (AGenre == gpAutre || AGenre != precedent)
      position = impPosPremierDuGenre;
    infos.push_back({texte, AStyle, position});
    precedent = AGenre;
  };
  auto& classes = TableDeBase<TXiClasse>(FBase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  auto ajouterGroupes = [&](TFontStyles AStyle, bool ASaufLeSien) {
    auto& groupes = TableDeBase<TXiGroupe>(FBase);
    for (uint32_t groupe : affichees.Groupes)
      if (groupes.ArticleExiste(groupe) &&
          !(ASaufLeSien && genre == GIE::GroupeImp && groupe == FRessource.Numero))
        ajouter("[" + groupes.Nom(groupe, !ImpressionPourProduitCalvane()) + "]", AStyle, gpGroupe);
  };
  auto ajouterClasses = [&](TFontStyles AStyle) {
    for (uint32_t classe : affichees.Classes)
      if (classes.ArticleExiste(classe) &&
          !(genre == GIE::ClasseImp && classe == FRessource.Numero))
        ajouter(classes.Donnees(classe).Nom, AStyle, gpClasse);
  };
  // The order of the tests decides: the class's name for a teacher's course printed by classes,
  // then the full part name, then the short one. If both name options are set, the full name wins.
  auto ajouterParties = [&](TFontStyles AStyle) {
    const bool parClasses = genre == GIE::ProfesseurImp &&
                            r.Cours.ImpressionSeancesProfsDeCours(numero) == TISP_Classes;
    const uint8_t choix = rendu.FRenduClasseGroupePartie;
    auto* visu = FBase.Requetes<TRequetesVisuRessource>();
    for (uint32_t partie : affichees.Parties) {
      if (!parties.ArticleExiste(partie)) continue;
      const TypePartieDeClasse& ligne = parties.Donnees(partie);
      std::string texte;
      if (parClasses) {
        texte = classes.ArticleExiste(ligne.NumeroClasse) ? classes.Donnees(ligne.NumeroClasse).Nom
                                                          : std::string();
      } else if (RCE::Contient(choix, RCE::impAffNomCompletPartie)) {
        texte = visu ? visu->NomPartieDe(ligne, 2) : ligne.Nom;
      } else if (RCE::Contient(choix, RCE::impAffUniquementNomPartie)) {
        texte = ligne.Nom;
      }
      // The timetable's own part display names no part.
      ajouter(texte, AStyle, gpPartie);
    }
  };
  for (const int32_t element : rendu.FOrdreContenu->Items()) {
    // Skipped before the mask below, which would turn some negative values into real elements:
    // -128 would read as 0.
    if (element < 0) continue;
    // Only the low seven bits choose the element: 0x81 is handled as 1.
    switch (element & 0x7F) {
      case 0: {
        if (!rendu.FMatiere.Actif) break;
        auto& matieres = TableDeBase<TXiMatiere>(FBase);
        const uint32_t matiere = MatiereAffichee(numero);
        std::string texte;
        // Both options together give the code, a blank and the label. The label also stands in
        // when the code is empty or not asked for.
        if (RCE::Contient(rendu.FRenduMatiere, RCE::impAffCode)) texte = matieres.Code(matiere);
        if (RCE::Contient(rendu.FRenduMatiere, RCE::impAffLibelle) || texte.empty())
          texte += " " + matieres.Libelle(matiere);
        ajouter(texte, rendu.FMatiere.Style, gpAutre);
        break;
      }
      case 1: {
        if (!rendu.FProfesseur.Actif || !r.VisuProfesseurs) break;
        const uint8_t choix = rendu.FRenduProf;
        const bool civilite = RCE::Contient(choix, RCE::impAffProfCivilite);
        const bool prenom = RCE::Contient(choix, RCE::impAffProfPrenom);
        const bool initiale = RCE::Contient(choix, RCE::impAffProfQueInitiale);
        // The initial matters only when the first name is asked for: title, first name and initial
        // give MNP_Civ_Nom_IPrenom, while the initial alone leaves the plain name.
        int32_t mode = MNP_Nom;
        if (civilite && !prenom)
          mode = MNP_Civ_Nom;
        else if (civilite && prenom)
          mode = initiale ? MNP_Civ_Nom_IPrenom : MNP_Civ_Nom_Prenom;
        else if (prenom)
          mode = initiale ? MNP_Nom_IPrenom : MNP_Nom_Prenom;
        for (uint32_t professeur : affichees.Professeurs) {
          // A teacher's own timetable never names him.
          if (genre == GIE::ProfesseurImp && professeur == FRessource.Numero) continue;
          // An empty abbreviation falls back on the name in the chosen form, so the teacher is
          // still named.
          const std::string abreviation = RCE::Contient(choix, RCE::impAffProfAbrev)
                                              ? r.VisuProfesseurs->AbreviationNom(professeur)
                                              : std::string();
          ajouter(!abreviation.empty() ? abreviation : r.VisuProfesseurs->Nom(professeur, mode),
                  rendu.FProfesseur.Style, gpProfesseur);
        }
        break;
      }
      case 2: {
        const TFontStyles style =
            genre == GIE::SalleImp ? fsItalic : rendu.FClasseGroupePartie.Style;
        if (rendu.FClasseGroupePartie.Actif && genre != GIE::GroupeImp) ajouterGroupes(style, true);
        // A pupil's option for his class works on its own, even when the element for classes,
        // groups and parts is off. On class and part grids the classes are left to element 5.
        const bool eleveAvecClasse = genre == GIE::EleveImp && rendu.FAvecClasseEleve;
        if ((rendu.FClasseGroupePartie.Actif && genre != GIE::ClasseImp &&
             genre != GIE::PartieImp && genre != GIE::EleveImp) ||
            eleveAvecClasse)
          ajouterClasses(style);
        if (rendu.FClasseGroupePartie.Actif) ajouterParties(style);
        break;
      }
      // Takes up what element 2 leaves out: the groups on a group's grid, and the other classes on
      // a class's or part's grid. A change to the conditions of one must be matched in the other,
      // or a name would print twice or not at all.
      case 5: {
        const TFontStyles style = rendu.FClasseGroupePartie.Style;
        if (rendu.FAutresClassesGroupes.Actif && genre == GIE::GroupeImp)
          ajouterGroupes(style, false);
        if (rendu.FAutresClassesGroupes.Actif &&
            (genre == GIE::ClasseImp || genre == GIE::PartieImp))
          ajouterClasses(style);
        break;
      }
      case 6: {
        if (!rendu.FSalle.Actif) break;
        auto& salles = TableDeBase<TXiSalle>(FBase);
        for (uint32_t salle : affichees.Salles)
          if (salles.ArticleExiste(salle) &&
              !(genre == GIE::SalleImp && salle == FRessource.Numero))
            ajouter(salles.Donnees(salle).Nom, rendu.FSalle.Style, gpSalle);
        break;
      }
      case 7: {
        if (!rendu.FSite.Actif) break;
        auto& sites = TableDeBase<TXiSite>(FBase);
        // The main site is named only when every site is to be told.
        for (uint32_t site : affichees.Sites)
          if (sites.ArticleExiste(site) && (rendu.FAvecSiteTous || site != sites.SitePrincipal()))
            ajouter(sites.Donnees(site).Nom, rendu.FSite.Style, gpSite);
        break;
      }
      case 8: {
        if (!rendu.FPonderation.Actif || cours.NumeroPonderation == 0) break;
        auto& ponderations = TableDeBase<TXiPonderation>(FBase);
        if (!ponderations.ArticleExiste(cours.NumeroPonderation)) break;
        const TypePonderation& ponderation = ponderations.Donnees(cours.NumeroPonderation);
        // A weighting equal to 1, such as 2/2, is not worth telling. The zero denominator is
        // tested first because the division follows.
        if (ponderation.Denominateur == 0 || ponderation.Numerateur / ponderation.Denominateur == 1)
          break;
        ajouter(TexteNombre(ponderation.Numerateur) + "/" + TexteNombre(ponderation.Denominateur),
                rendu.FPonderation.Style, gpAutre);
        break;
      }
      case 9: {
        if (!rendu.FAlternance.Actif || cours.Parente == CoursPere) break;
        auto& alternances = TableDeBase<TXiAlternance>(FBase);
        const uint32_t alternance = cours.NumeroAlternance;
        if (alternance == 0 || alternance == alternances.AlternancePredefinie(OCA_Pre_H) ||
            !alternances.ArticleExiste(alternance))
          break;
        // A row with code "Q1" and numerator 18, in a year of 36 weeks, prints "Q1 (18/36)".
        const TypeAlternance& ligne = alternances.Donnees(alternance);
        ajouter(ligne.Code + " (" + std::to_string(ligne.Numerateur) + "/" +
                    std::to_string(r.Annee.GetNombreSemaines()) + ")",
                rendu.FAlternance.Style, gpAutre);
        break;
      }
      case 10: {
        if (!rendu.FLibelleCours.Actif) break;
        auto& libelles = TableDeBase<TXiLibelleCours>(FBase);
        if (cours.NumeroLibelle != 0 && libelles.ArticleExiste(cours.NumeroLibelle))
          ajouter(libelles.Donnees(cours.NumeroLibelle).Libelle, rendu.FLibelleCours.Style,
                  gpAutre);
        break;
      }
      case 11: {
        if (!rendu.FEffectif.Actif) break;
        auto* effectifs = FBase.Requetes<TRequetesEffectif>();
        // A count of 0, or a missing query, prints nothing.
        const int32_t effectif =
            effectifs ? effectifs->EffectifDeCours(numero, DomaineCourant()) : 0;
        if (effectif == 1)
          ajouter("1 élève", rendu.FEffectif.Style, gpAutre);
        else if (effectif >= 2)
          ajouter(std::to_string(effectif) + " élèves", rendu.FEffectif.Style, gpAutre);
        break;
      }
      case 12: {
        if (!rendu.FMemo.Actif) break;
        auto& memos = TableDeBase<TXiMemoCours>(FBase);
        const std::vector<uint32_t> dansDomaine =
            memos.MemosDeCoursDansDomaine(numero, DomaineCourant());
        if (dansDomaine.empty()) break;
        // Only the first memo of the domain is printed. Its line breaks become blanks so that it
        // stays one piece; the text is a copy, and the table's row is left as it is.
        std::string texte = memos.Donnees(dansDomaine.front()).Libelle;
        for (size_t retour = texte.find("\r\n"); retour != std::string::npos;
             retour = texte.find("\r\n", retour))
          texte.replace(retour, 2, " ");
        ajouter(texte, rendu.FMemo.Style, gpAutre);
        break;
      }
      default:
        break;
    }
    // An element that wrote nothing still counts as the first, so the next one no longer starts as
    // such. A negative element, skipped above, does not count.
    premierElement = false;
  }
  return infos;
}

// Lists the calendar periods that describe when the course is taught, separated by blanks, by
// label or by abbreviation. A relation number of 0 means the whole school year, so the link then
// sets no limit of its own. The text is empty when no period fits.
std::string TCoursDansGrilleEmploiMrv::TextePeriodesCours(uint32_t ACours, uint32_t ARelation,
                                                          bool AAbreviations) const {
  TRequetes& r = *FRequetes;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  const TypeDomaine annee = r.Annee.GetDomaineAnneeScolaire();
  const TypeDomaine relation = ARelation != 0 ? r.Liens.Donnees(ARelation).DomaineRelation : annee;
  auto dans = [](const TypeDomaine& AInterieur, const TypeDomaine& AExterieur) {
    return AInterieur * AExterieur == AInterieur;
  };
  std::string texte;
  for (uint32_t periode : r.Periodes.IndexDomaineLibelle()->ListeNumeros()) {
    if (!r.Periodes.ArticleExiste(periode)) continue;
    const TypePeriodeCalendrier& ligne = r.Periodes.Donnees(periode);
    const TypeDomaine& semaines = ligne.DomainePeriode;
    if (!r.LiensCalendriers.ExistePourPeriodeEtCalendrier(periode, cours.NumeroCalendrier))
      continue;
    // The period must lie wholly within the course's possible weeks and the link's weeks, but one
    // week really taught is enough. For a period of weeks 1 to 12, a course possible in weeks 1 to
    // 24 and taught in weeks 3 and 5 is described by it; with a link over weeks 1 to 10 it is not.
    if (dans(semaines, cours.DomainePotentiel) && !(semaines * cours.DomaineCours).EstVide() &&
        dans(semaines, relation))
      texte += (AAbreviations ? ligne.Abreviation : ligne.Libelle) + " ";
    // Nothing is shorter than the whole year.
    if (semaines == annee) break;
  }
  return std::string(SansBlancsVisu(texte));
}

// Adds up to two labels to a cell: the periods at the top right and the fortnight at the bottom
// right. The font is saved once and put back after each label, so that the next one starts from
// the caller's font.
void TCoursDansGrilleEmploiMrv::EcrireInsertSpecifiqueCoursCourant(
    TCanvas& ACanvas, const TRect& ARect, const TOptionsImprimableGrille& AOptionsGrille,
    TypeTaillesInsertsImp& ATaillesInserts) {
  const uint32_t numero = NumeroCoursCourant();
  TRequetes& r = *FRequetes;
  if (numero == 0 || !r.Cours.ArticleExiste(numero)) return;
  const TypeCours& cours = r.Cours.Donnees(numero);
  const int32_t duree = DureeCoursCourant();
  const TPolice police = ACanvas.Font;
  if (TableDeBase<TXiCalendrier>(FBase).ExisteCalendrier() && !FOptions.FAucunePrecisionPeriode) {
    std::string texte;
    for (size_t rang = 0; rang < FRessourcesDansGrille.size() && texte.empty(); ++rang) {
      const TypeRessourceImp& ressource = FRessourcesDansGrille[rang];
      const uint32_t relation = r.Liens.RelationDeCoursEtRessource(
          numero, GenreRessourceDeGenreImp(ressource.Genre), ressource.Numero);
      // A resource without a link to the course is passed over, except the last of the list: there
      // the missing link counts as the whole year, so the course can still get its periods.
      if (relation == 0 && rang + 1 < FRessourcesDansGrille.size()) continue;
      // A course taught whenever the grid is needs no period.
      if (cours.DomainePotentiel * FDomaine == FDomaine &&
          (relation == 0 || r.Liens.Donnees(relation).DomaineRelation * FDomaine == FDomaine))
        continue;
      texte = TextePeriodesCours(numero, relation, false);
      if (texte.empty()) continue;
      const TSize taille = GetTailleTexte(ACanvas, ARect, texte, 0, duree, AOptionsGrille);
      // The label shares the top of the cell with the insert on the left: in a cell 200 pixels
      // wide with a 60-pixel insert, a text wider than 140 is rebuilt with abbreviations.
      if (taille.cx > ARect.Width() - ATaillesInserts[impHautGauche].cx)
        texte = TextePeriodesCours(numero, relation, true);
    }
    if (!texte.empty())
      EcrireInsert(ACanvas, ARect, texte, impHautDroite, clWhite, clBlack, 0, duree, AOptionsGrille,
                   ATaillesInserts);
    ACanvas.Font = police;
  }
  // A timetable tells a course's fortnight only when asked; a grid of one fortnight or one
  // week needs no telling.
  if (cours.Periode != SemaineAB && FOptions.FPreciserLaQuinzaine &&
      FDomaine.NombreSemaines() > 1 && !FOptions.FEstZAVParQuinzaine) {
    const auto& libelles = ParametresDeBase<TParametresLibelle>(FBase);
    const std::string& texte =
        cours.Periode == SemaineA ? libelles.GetLibelleSemaineA() : libelles.GetLibelleSemaineB();
    if (!texte.empty())
      EcrireInsert(ACanvas, ARect, texte, impBasDroite, clWhite, clBlack, 0, duree, AOptionsGrille,
                   ATaillesInserts);
    ACanvas.Font = police;
  }
}

// Draws a framed label across the top of the cell for a course that is cancelled or is not a
// normal one. It sits between the corner inserts already there, and its own size is then recorded
// as the top right insert.
void TCoursDansGrilleEmploiParSemaineMrv::EcrireInsertSpecifiqueCoursCourant(
    TCanvas& ACanvas, const TRect& ARect, const TOptionsImprimableGrille& /*AOptionsGrille*/,
    TypeTaillesInsertsImp& ATaillesInserts) {
  const uint32_t numero = NumeroCoursCourant();
  TRequetes& r = *FRequetes;
  if (numero == 0 || !r.Cours.ArticleExiste(numero) || !r.Etiquettes) return;
  const TypeDomaine semaines = DomaineCourant();
  const TypeCours& cours = r.Cours.Donnees(numero);
  const bool normal = cours.StatutCours == EnseignementNormal;
  // A normal course gets a label only when it is cancelled in the weeks shown; one of another
  // status also gets it when it is taught in them.
  if (!((!normal && !(cours.DomaineCours * semaines).EstVide()) || EstAnnule(numero, semaines)))
    return;
  const std::string texte = r.Etiquettes->LibelleEtiquetteCours(
      numero, semaines, GenreRessourceDeGenreImp(FRessource.Genre), false);
  if (texte.empty()) return;
  // A normal course that reaches this point is a cancelled one, hence its red. A grid printed
  // without course colours keeps black.
  TColor couleur = clBlack;
  if (FOptions.FCouleurCours != impCouleurSans)
    couleur = normal || cours.StatutCours == EnseignementHistorique ? clRed
              : cours.StatutCours == EnseignementRemplacement ||
                      cours.StatutCours == EnseignementAnnule ||
                      cours.StatutCours == EnseignementPermanence
                  ? clBlue
                  : clSilver;
  const TOptionsImprimableGrille& options = FOptions;
  const TPolice police = ACanvas.Font;
  const TSize hautGauche = ATaillesInserts[impHautGauche];
  const TSize hautDroite = ATaillesInserts[impHautDroite];
  TRect boite = ARect;
  // A gap of a tenth of the insert's height separates the two: after an insert 60 wide and 20
  // high, the box starts 62 pixels from the left.
  if (hautGauche.cx > 0) boite.Left += hautGauche.cx + hautGauche.cy / 10;
  if (hautDroite.cx > 0) boite.Right -= hautDroite.cx + hautDroite.cy / 10;
  const int32_t margesHoraires = options.FRenduGrille->MargesHorairesDansCours();
  const int32_t marge = margesHoraires > 0 ? margesHoraires : 3;
  // The label's share of the height is one slot's, but never more than a quarter of the cell: at
  // 120 pixels high, a course of 2 slots gives 30 and one of 6 slots gives 20.
  const int32_t ligne = ARect.Height() / std::max<int32_t>(4, static_cast<int32_t>(cours.Duree));
  ACanvas.Font.Nom = options.FPoliceHoraires.FNom;
  ACanvas.Font.Style = 0;
  int32_t taille = options.FPoliceHoraires.TailleSouhaiteeEnPixels();
  const int32_t minimum = options.FPoliceHoraires.TailleMinEnPixels();
  ACanvas.Font.Hauteur = -taille;
  // Shrinks the font pixel by pixel until one line and its margins fit the share, stopping at the
  // smallest size even if they still do not.
  while (taille > minimum && ACanvas.TextHeight(texte) + 2 * marge > ligne)
    ACanvas.Font.Hauteur = -(--taille);
  const int32_t hauteurTexte = std::max(1, ACanvas.TextHeight(texte));
  const int32_t largeur = boite.Width() - 2 * marge;
  // A label wider than the box takes the further lines a line's height allows, the rest
  // joining the last one.
  std::vector<std::string> lignes{texte};
  // A share of 30 pixels and a text 10 pixels high allow 3 lines. One line is always allowed, even
  // when the text stays taller than its share.
  const int32_t permises = std::max(1, ligne / hauteurTexte);
  if (permises > 1 && ACanvas.TextWidth(texte) > largeur) {
    std::vector<std::string> coupees;
    if (TDessinImp::DecomposerTexte(ACanvas, texte, coupees, " ", largeur) && !coupees.empty())
      lignes = std::move(coupees);
    // With two lines allowed, the pieces a, b, c, d become "a" and "b c d". The joined line may be
    // too wide; it is fitted when written below.
    while (static_cast<int32_t>(lignes.size()) > permises) {
      lignes[lignes.size() - 2] += " " + lignes.back();
      lignes.pop_back();
    }
  }
  const auto nombre = static_cast<int32_t>(lignes.size());
  // The box grows with its lines but stops at the cell's bottom.
  boite.Bottom = std::min(ARect.Bottom, boite.Top + nombre * hauteurTexte + 2 * marge);
  // The white fill comes first because it covers what is already drawn there; the frame and text
  // go over it.
  TDessinImp::PeindreRect(ACanvas, boite, clWhite);
  TDessinImp::EncadrerRect(ACanvas, boite, impTraitCadre);
  ACanvas.Font.Couleur = couleur;
  for (int32_t rang = 0; rang < nombre; ++rang) {
    TRect interieur = boite;
    interieur.Left += marge;
    interieur.Right -= marge;
    interieur.Top = boite.Top + marge + rang * hauteurTexte;
    interieur.Bottom = interieur.Top + hauteurTexte;
    TDessinImp::EcrireTexteAjuste(ACanvas, interieur, lignes[static_cast<size_t>(rang)], minimum,
                                  taCenter, KAlignCentre, true, ".");
  }
  // Records the full width of the cell, not the box's, together with the box's height.
  ATaillesInserts[impHautDroite] = {ARect.Width(), boite.Height()};
  // Puts back the name, size, style and colour changed for the label.
  ACanvas.Font = police;
}

}  // namespace calvane
