/*
 * Answers questions about the absences of teachers, classes and other resources: whether they
 * cover a day, a weekly range or a course, how two of them merge, and which teacher absences come
 * from accompanying pupils. Absences hold places counted over the year, both ends included, so
 * weekly places first go through PlaceAnnee. Course queries come down to one place query per
 * linked resource, and merging compares the accompanying teachers found by the induced-absence
 * queries. Nothing here changes the tables: merges and deletions are only computed, for the caller
 * to apply.
 */
#include "schooldata/absences/Requetes_AbsenceRessource.h"

#include <algorithm>
#include <tuple>

#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {

TRequetesAbsenceRessource::TRequetesAbsenceRessource(
    TXiAbsenceRessource& AAbsences, TXiMotifAbsenceRessource& AMotifs,
    TXiRelationAbsenceRessourceProf& ARelations, TRequetesPlaces& APlaces,
    const TParametresGrille& AGrille, const TParametresAnnee& AAnnee,
    TRequetesRessource& ARessources, TXiCours& ACours, TXiRelationCoursRessource& ALiensCours,
    TXiPartieDeClasse& AParties, bool AAvecJoursFeries)
    : FAbsences(AAbsences),
      FMotifs(AMotifs),
      FRelations(ARelations),
      FPlaces(APlaces),
      FGrille(AGrille),
      FAnnee(AAnnee),
      FRessources(ARessources),
      FCours(ACours),
      FLiensCours(ALiensCours),
      FParties(AParties),
      FAvecJoursFeries(AAvecJoursFeries) {}

// Null stands for a missing row, which lets the methods below answer with false, 0 or an empty
// result. The pointer leads to the table's own data, not to a copy made here.
const TypeAbsenceRessource* TRequetesAbsenceRessource::Absence(uint32_t AAbsence) const {
  return FAbsences.ArticleExiste(AAbsence) ? &FAbsences.Donnees(AAbsence) : nullptr;
}

// The reason's status is read as it stands for teachers, even when the absence is a class's, so
// both sides of an accompanied absence get the same answer.
bool TRequetesAbsenceRessource::EstMotifAccompagnateur(uint32_t AMotif) const {
  return FMotifs.StatutMotifDeGenre(AMotif, Professeur) == Accompagnateur;
}

std::vector<uint32_t> TRequetesAbsenceRessource::AbsencesDeRessource(TypeGenreRessource AGenre,
                                                                    uint32_t ARessource,
                                                                    uint32_t AOptions,
                                                                    uint32_t AOrdre) {
  // A class part's linked parts share only some pupils: their absences are
  // not the part's.
  const bool avecComposantes = (AOptions & kAvecComposantes) != 0 && AGenre != PartieDivision;
  TypeListeGenreRessourceEtNumero liees;
  FRessources.RessourcesLiees(TypeDateEffet{}, AGenre, ARessource, avecComposantes,
                              (AOptions & kAvecClasseMere) != 0, false, false, liees);
  std::vector<uint32_t> absences;
  for (const TypeGenreRessourceEtNumero& ressource : liees.VersTableau())
    for (uint32_t numero : FAbsences.AbsencesDeRessource(ressource.Genre, ressource.Numero))
      absences.push_back(numero);
  // Any order value other than kOrdreDebutPuisMotif sorts by reason first. The resource comes
  // before both keys, so starts rise only within one resource. With reason 5 at place 10 and
  // reason 2 at place 40, start order gives 10 then 40, reason order 40 then 10.
  const bool debutDAbord = AOrdre == kOrdreDebutPuisMotif;
  std::sort(absences.begin(), absences.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    const TypeAbsenceRessource& gauche = FAbsences.Donnees(AGauche);
    const TypeAbsenceRessource& droite = FAbsences.Donnees(ADroite);
    const auto cle = [debutDAbord](const TypeAbsenceRessource& AAbsence) {
      return std::make_tuple(static_cast<uint8_t>(AAbsence.GenreRessource),
                             AAbsence.NumeroRessource,
                             debutDAbord ? AAbsence.PlaceDebut : AAbsence.NumeroMotif,
                             debutDAbord ? AAbsence.NumeroMotif : AAbsence.PlaceDebut);
    };
    return cle(gauche) < cle(droite);
  });
  return absences;
}

// One absence must cover the whole range by itself: 10 to 14 and 15 to 20 do not answer for 12 to
// 17. AAvecParties matters only for a class part, where it adds the absences of the class it
// belongs to.
bool TRequetesAbsenceRessource::RessourceAbsenteEntre(TypeGenreRessource AGenre,
                                                      uint32_t ARessource, bool AAvecParties,
                                                      uint32_t ADebut, uint32_t AFin) {
  const uint32_t options = AGenre == PartieDivision && AAvecParties ? kAvecClasseMere : 0;
  for (uint32_t numero :
       AbsencesDeRessource(AGenre, ARessource, options, kOrdreMotifPuisDebut)) {
    const TypeAbsenceRessource& absence = FAbsences.Donnees(numero);
    if (absence.PlaceDebut <= ADebut && AFin <= absence.PlaceFin) return true;
  }
  return false;
}

// ASlot counts from 0 within the day, and any value from the number of places per day upwards asks
// about the whole day. With 10 places and a day starting at 30, slot 3 is place 33, and slot 11
// asks for 30 to 39.
bool TRequetesAbsenceRessource::AbsentALaPlaceDuJour(uint32_t ARessource, TypeGenreRessource AGenre,
                                                     uint32_t ASlot, TDateTime ADate) {
  const int32_t premiere = FPlaces.PremierePlaceDeDate(ADate);
  // Tested before the conversion to unsigned, which would turn a negative answer into a huge
  // place.
  if (premiere < 0) return false;
  const auto debutJour = static_cast<uint32_t>(premiere);
  const uint32_t places = PlacesParJour();
  // Without places the day's last place would fall before its first one, and wrap round for a day
  // starting at 0.
  if (places == 0) return false;
  const uint32_t finJour = debutJour + places - 1;
  const bool jourEntier = ASlot >= places;
  std::vector<bool> couverte(jourEntier ? places : 0, false);
  uint32_t couvertes = 0;
  for (uint32_t numero : FAbsences.AbsencesDeRessource(AGenre, ARessource)) {
    const TypeAbsenceRessource& absence = FAbsences.Donnees(numero);
    // Past this test the absence shares at least one place with the day, so the clipped bounds
    // below stay inside the table of covered places.
    if (absence.PlaceFin < debutJour || absence.PlaceDebut > finJour) continue;
    if (!jourEntier) {
      const uint32_t place = debutJour + ASlot;
      if (absence.PlaceDebut <= place && place <= absence.PlaceFin) return true;
      continue;
    }
    // Only the day's own places count, each once: an absence of the next
    // morning or two absences over the same hours do not make the day whole.
    const uint32_t fin = std::min(finJour, absence.PlaceFin);
    // For a day from 30 to 39, an absence from 28 to 35 marks six places and one from 34 to 39
    // adds only the four left, which makes the ten needed.
    for (uint32_t place = std::max(debutJour, absence.PlaceDebut); place <= fin; ++place)
      if (!couverte[place - debutJour]) {
        couverte[place - debutJour] = true;
        ++couvertes;
      }
    if (couvertes == places) return true;
  }
  return false;
}

bool TRequetesAbsenceRessource::EstAbsenteLeJour(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 TDateTime ADate) {
  // One more than the number of places is beyond the day's slots, which selects the whole-day
  // question.
  return AbsentALaPlaceDuJour(ARessource, AGenre, PlacesParJour() + 1, ADate);
}

// Without AAssociation the first match ends the search; with it, every matching absence is
// recorded with each week in which it meets the range. A week must belong both to the range's
// domain and to the alternation drawn from its period.
bool TRequetesAbsenceRessource::AbsencesSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource,
                                                  TAssociationCardinalDomaine* AAssociation,
                                                  const TypePlaceEtDuree& APlaceEtDuree) {
  // Only SemaineA and SemaineB narrow the weeks here. For any other period the domain alone
  // decides, so a caller must already have cut it.
  int32_t alternance = 0;
  if (APlaceEtDuree.Periode == SemaineA) alternance = QZ1;
  if (APlaceEtDuree.Periode == SemaineB) alternance = QZ2;
  const TypeDomaine semainesAlternance =
      alternance != 0 ? FAnnee.GetDomaineFrequence(alternance) : TypeDomaine::Plein();
  const std::vector<uint32_t> parFin = FAbsences.AbsencesDeRessourceParFin(AGenre, ARessource);
  bool trouve = false;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!APlaceEtDuree.Domaine.Contient(semaine)) continue;
    if (!semainesAlternance.Contient(semaine)) continue;
    const uint32_t debut = FPlaces.PlaceAnnee(APlaceEtDuree.Place, semaine);
    // This is the first place after the range, hence the strict test on starts below. For a range
    // from 112 to 114, fin is 115: an absence starting at 114 matches, one starting at 115 does
    // not.
    const uint32_t fin = FPlaces.PlaceAnnee(APlaceEtDuree.Place + APlaceEtDuree.Duree, semaine);
    // In end order, all absences from the first one ending at or after debut also end there or
    // later, so only their starts remain to be checked.
    auto it = std::find_if(parFin.begin(), parFin.end(), [&](uint32_t ANumero) {
      return FAbsences.Donnees(ANumero).PlaceFin >= debut;
    });
    // Ordered by end, not by start: an absence starting after the range does
    // not end the walk, a longer one further on may still cover the range.
    for (; it != parFin.end(); ++it) {
      if (FAbsences.Donnees(*it).PlaceDebut >= fin) continue;
      trouve = true;
      if (!AAssociation) return true;
      AAssociation->AjouterSemaineClef(*it, semaine);
    }
  }
  return trouve;
}

// A father course is answered through its children alone, by recursion, and its own links are not
// read. Any other course is answered through its linked resources. As in AbsencesSurPlaces, a null
// AAssociation stops at the first match.
bool TRequetesAbsenceRessource::AbsencesSurCours(uint32_t ACours,
                                                 const TypePlaceEtDuree& APlaceEtDuree,
                                                 TAssociationCardinalDomaine* AAssociation) {
  if (!FCours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = FCours.Donnees(ACours);
  bool trouve = false;
  if (cours.Parente == CoursPere) {
    // Each child from its own place in the father's range to the range's end,
    // over the weeks it runs in.
    for (uint32_t numeroFils : FCours.NumerosCoursFils(ACours)) {
      const TypeCours& fils = FCours.Donnees(numeroFils);
      TypePlaceEtDuree plage = APlaceEtDuree;
      // The child's place is an offset from the father's. A range at place 20 lasting 6 becomes,
      // for a child at offset 2, place 22 lasting 4; a child placed beyond the range gets length 0
      // rather than a negative or wrapped one.
      plage.Place = APlaceEtDuree.Place + fils.Place;
      plage.Duree = APlaceEtDuree.Duree > fils.Place ? APlaceEtDuree.Duree - fils.Place : 0;
      // The range can be kept as it is when the child runs in both alternating weeks, when the
      // father's period is SemaineQ, or when the range already has the child's period.
      const bool memesSemaines = fils.Periode == SemaineAB || cours.Periode == SemaineQ ||
                                 APlaceEtDuree.Periode == fils.Periode;
      if (!memesSemaines) {
        // A range limited to one period has nothing to ask of a child with another. A SemaineAB
        // range is narrowed to the child's weeks instead; the domain is cut as well because
        // AbsencesSurPlaces itself filters only SemaineA and SemaineB.
        if (APlaceEtDuree.Periode != SemaineAB) continue;
        plage.Periode = fils.Periode;
        plage.Domaine =
            plage.Domaine * FAnnee.GetDomaineFrequence(FrequenceDeGenrePeriode(fils.Periode));
      }
      if (AbsencesSurCours(numeroFils, plage, AAssociation)) {
        trouve = true;
        if (!AAssociation) return true;
      }
    }
    return trouve;
  }
  for (uint32_t numeroLien : FLiensCours.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = FLiensCours.Donnees(numeroLien);
    // Each link over its own weeks only: a resource that leaves the course on
    // some weeks is not asked about them.
    TypePlaceEtDuree plage = APlaceEtDuree;
    plage.Domaine = APlaceEtDuree.Domaine * lien.DomaineRelation;
    if (plage.Domaine.EstVide()) continue;
    if (AbsencesSurPlaces(lien.GenreRessource, lien.NumeroRessource, AAssociation, plage)) {
      trouve = true;
      if (!AAssociation) return true;
    }
    // Pupils of a class part are also away when their whole class is, so the class's absences
    // count over the same weeks. The existence test comes first because the class number is read
    // from the part's row.
    if (lien.GenreRessource != PartieDivision || !FParties.ArticleExiste(lien.NumeroRessource))
      continue;
    if (AbsencesSurPlaces(TypeGenreRessource::Classe, FParties.NumeroClasse(lien.NumeroRessource),
                          AAssociation, plage)) {
      trouve = true;
      if (!AAssociation) return true;
    }
  }
  return trouve;
}

// Returns false with both results empty and AGenre at FusionAucune when nothing can be merged.
// FusionComplete gives one absence in AFusion; FusionCoupure gives two that no longer overlap, the
// earlier in AFusion and the later in ASuite.
bool TRequetesAbsenceRessource::FusionnerAbsences(uint32_t A1, uint32_t A2, bool AMemeMotif,
                                                  TypeAbsenceRessource& AFusion,
                                                  TypeAbsenceRessource& ASuite,
                                                  TypeGenreFusionAbsences& AGenre) {
  AFusion = TypeAbsenceRessource{};
  ASuite = TypeAbsenceRessource{};
  AGenre = FusionAucune;
  const TypeAbsenceRessource* premiere = Absence(A1);
  const TypeAbsenceRessource* seconde = Absence(A2);
  if (!premiere || !seconde) return false;
  if (premiere->GenreRessource != seconde->GenreRessource ||
      premiere->NumeroRessource != seconde->NumeroRessource)
    return false;
  const bool memeMotif = premiere->NumeroMotif == seconde->NumeroMotif;
  if (AMemeMotif && !memeMotif) return false;
  // Closed days do not separate two absences. If A1 ends at 49 and places 50 to 59 are closed, A2
  // still touches it when starting at 60, but not at 61. Only the gap from A1's end to A2's start
  // is measured, so A2 may start first only if the two overlap.
  const uint32_t suivante = FPlaces.PlaceOuvreeOuSuivante(premiere->PlaceFin + 1, FAvecJoursFeries);
  if (seconde->PlaceDebut > suivante) return false;
  // The accompanying teachers matter only for pupils' absences with one reason. Both lists come
  // sorted and without duplicates, so comparing them compares the sets.
  bool memesAccompagnateurs = true;
  if (EstGenreRessourceEleves(premiere->GenreRessource) && memeMotif)
    memesAccompagnateurs = ProfesseursAvecAbsenceInduite(A1) == ProfesseursAvecAbsenceInduite(A2);
  const bool complete = memeMotif && memesAccompagnateurs;
  if (seconde->PlaceDebut == suivante) {
    // Absences that merely touch have no overlap to settle, so they are joined only when reason
    // and teachers agree.
    if (!complete) return false;
    AGenre = FusionComplete;
  } else {
    if (memeMotif && !memesAccompagnateurs) return false;
    const auto dans = [](const TypeAbsenceRessource& AInterieure,
                         const TypeAbsenceRessource& AExterieure) {
      return AInterieure.PlaceDebut >= AExterieure.PlaceDebut &&
             AInterieure.PlaceFin <= AExterieure.PlaceFin;
    };
    // With different reasons, 10 to 30 and 15 to 20 merge completely because one holds the other,
    // whereas 10 to 20 and 15 to 30 are cut.
    AGenre = complete || dans(*premiere, *seconde) || dans(*seconde, *premiere) ? FusionComplete
                                                                                : FusionCoupure;
  }
  if (AGenre == FusionComplete) {
    AFusion.GenreRessource = premiere->GenreRessource;
    AFusion.NumeroRessource = premiere->NumeroRessource;
    AFusion.PlaceDebut = std::min(premiere->PlaceDebut, seconde->PlaceDebut);
    AFusion.PlaceFin = std::max(premiere->PlaceFin, seconde->PlaceFin);
    const uint32_t duree1 = premiere->PlaceFin - premiere->PlaceDebut;
    const uint32_t duree2 = seconde->PlaceFin - seconde->PlaceDebut;
    // The longer absence gives its reason, and A1 wins a tie. Both differences are one place short
    // of the real length, which does not alter the comparison.
    AFusion.NumeroMotif = duree2 > duree1 ? seconde->NumeroMotif : premiere->NumeroMotif;
    const bool secondeDAbord = seconde->PlaceDebut < premiere->PlaceDebut;
    const std::string& memoDAbord = secondeDAbord ? seconde->MemoAbsence : premiere->MemoAbsence;
    const std::string& memoEnsuite = secondeDAbord ? premiere->MemoAbsence : seconde->MemoAbsence;
    // The memos follow the order of the starts, with a line break only between two non-empty
    // texts.
    AFusion.MemoAbsence = memoDAbord;
    if (!memoDAbord.empty() && !memoEnsuite.empty()) AFusion.MemoAbsence += "\r\n";
    AFusion.MemoAbsence += memoEnsuite;
  } else {
    const bool secondeDAbord = seconde->PlaceDebut < premiere->PlaceDebut;
    AFusion = secondeDAbord ? *seconde : *premiere;
    ASuite = secondeDAbord ? *premiere : *seconde;
    // The overlap goes to the later absence: 10 to 20 and 15 to 30 become 10 to 14 and 15 to 30.
    // Equal starts never get here, since one absence would then hold the other, so the shortened
    // one keeps at least one place.
    AFusion.PlaceFin = ASuite.PlaceDebut - 1;
  }
  return true;
}

// A trial merge under the same-reason rule, whose computed absences are thrown away.
bool TRequetesAbsenceRessource::AbsencesFusionnables(uint32_t A1, uint32_t A2) {
  TypeAbsenceRessource fusion;
  TypeAbsenceRessource suite;
  TypeGenreFusionAbsences genre = FusionAucune;
  return FusionnerAbsences(A1, A2, true, fusion, suite, genre) && genre == FusionComplete;
}

bool TRequetesAbsenceRessource::BornesOuvreesAbsence(uint32_t AAbsence,
                                                     uint32_t& APremierePlaceSemaine,
                                                     uint32_t& ADernierePlaceSemaine,
                                                     int32_t& APremiereSemaine,
                                                     int32_t& ADerniereSemaine) const {
  // The bounds are cleared first, so a missing row leaves zeros rather than the caller's old
  // values.
  APremierePlaceSemaine = 0;
  ADernierePlaceSemaine = 0;
  APremiereSemaine = 0;
  ADerniereSemaine = 0;
  const TypeAbsenceRessource* absence = Absence(AAbsence);
  if (!absence) return false;
  return FPlaces.BornesPlacesValides(absence->PlaceDebut, absence->PlaceFin,
                                     APremierePlaceSemaine, ADernierePlaceSemaine,
                                     APremiereSemaine, ADerniereSemaine);
}

TypeStatutMotif TRequetesAbsenceRessource::StatutMotifAbsence(uint32_t AAbsence) const {
  const TypeAbsenceRessource* absence = Absence(AAbsence);
  // Resource kinds beyond Salle are not looked up among the reasons and have no status.
  if (!absence || static_cast<uint8_t>(absence->GenreRessource) > Salle) return SMAucun;
  return FMotifs.StatutMotifDeGenre(absence->NumeroMotif, absence->GenreRessource);
}

TypeDomaine TRequetesAbsenceRessource::DomaineAbsence(uint32_t AAbsence) const {
  const TypeAbsenceRessource* absence = Absence(AAbsence);
  if (!absence) return {};
  // The weeks are numbered from the start of the year's first week and run from the date of the
  // first place to that of the last.
  return TMethodesDomaine::CreerDepuisDates(FPlaces.DateDePlace(absence->PlaceDebut),
                                            FPlaces.DateDePlace(absence->PlaceFin),
                                            FAnnee.GetDateDebutPremiereSemaine());
}

TDateTime TRequetesAbsenceRessource::DebutAbsence(uint32_t AAbsence) {
  const TypeAbsenceRessource* absence = Absence(AAbsence);
  return absence ? FPlaces.DateHeureDePlace(absence->PlaceDebut, false) : 0;
}

TDateTime TRequetesAbsenceRessource::FinAbsence(uint32_t AAbsence) {
  const TypeAbsenceRessource* absence = Absence(AAbsence);
  // The end of the last place is taken, not its start, so an absence of one place still has a
  // duration.
  return absence ? FPlaces.DateHeureDePlace(absence->PlaceFin, true) : 0;
}

TypeEnsemblesRessources TRequetesAbsenceRessource::RessourcesDAbsence(uint32_t AAbsence) {
  TypeEnsemblesRessources ressources;
  // Emptied before the row is looked up, so a missing absence or a kind out of range returns empty
  // sets.
  ViderEnsemblesRessources(ressources);
  const TypeAbsenceRessource* absence = Absence(AAbsence);
  if (absence && static_cast<size_t>(absence->GenreRessource) < kNombreGenresRessource)
    FRessources.RessourcesLieesParGenre(absence->GenreRessource, absence->NumeroRessource,
                                        ressources);
  return ressources;
}

bool TRequetesAbsenceRessource::EstAbsenceAvecAccompagnateurs(uint32_t AClassAbsence) const {
  const TypeAbsenceRessource* absence = Absence(AClassAbsence);
  return absence && EstGenreRessourceEleves(absence->GenreRessource) &&
         EstMotifAccompagnateur(absence->NumeroMotif);
}

// The teacher's absence is induced when he is linked to the class absence, his own covers all of
// it, and both have the same accompanying reason. For a class away from 20 to 25, a teacher's
// absence from 18 to 25 qualifies and one from 21 to 25 does not.
bool TRequetesAbsenceRessource::EstAbsenceInduite(uint32_t ATeacherAbsence,
                                                  uint32_t AClassAbsence) {
  const TypeAbsenceRessource* professeur = Absence(ATeacherAbsence);
  const TypeAbsenceRessource* classe = Absence(AClassAbsence);
  if (!professeur || !classe) return false;
  if (professeur->GenreRessource != Professeur || !EstGenreRessourceEleves(classe->GenreRessource))
    return false;
  if (FRelations.NumeroRelation(AClassAbsence, professeur->NumeroRessource) == 0) return false;
  return professeur->PlaceDebut <= classe->PlaceDebut && professeur->PlaceFin >= classe->PlaceFin &&
         professeur->NumeroMotif == classe->NumeroMotif &&
         EstMotifAccompagnateur(classe->NumeroMotif);
}

// False as soon as the teacher's absence also answers for another accompanied one. An absence from
// 10 to 30 that covers class absences from 10 to 15 and from 20 to 30, with the same reason, is
// induced only by neither.
bool TRequetesAbsenceRessource::EstAbsenceInduiteSeulementPar(uint32_t ATeacherAbsence,
                                                              uint32_t AClassAbsence) {
  if (!EstAbsenceInduite(ATeacherAbsence, AClassAbsence)) return false;
  // Only the absences the teacher accompanies can bring his absence about.
  const uint32_t professeur = FAbsences.Donnees(ATeacherAbsence).NumeroRessource;
  for (uint32_t relation : FRelations.RelationsDeProfesseur(professeur)) {
    const uint32_t autre = FRelations.Donnees(relation).NumeroAbsenceRessource;
    if (autre != AClassAbsence && EstAbsenceInduite(ATeacherAbsence, autre)) return false;
  }
  return true;
}

bool TRequetesAbsenceRessource::AbsenceInduitePourProfesseur(uint32_t AProf,
                                                             uint32_t AClassAbsence) {
  const TypeAbsenceRessource* classe = Absence(AClassAbsence);
  if (!classe || !EstGenreRessourceEleves(classe->GenreRessource)) return false;
  for (uint32_t numero : FAbsences.AbsencesDeRessourceParFin(Professeur, AProf)) {
    const TypeAbsenceRessource& absence = FAbsences.Donnees(numero);
    // The class absence's first place must lie inside the teacher's absence anyway, so this quick
    // test spares the link and reason lookups for the others.
    if (absence.PlaceDebut <= classe->PlaceDebut && classe->PlaceDebut <= absence.PlaceFin &&
        EstAbsenceInduite(numero, AClassAbsence))
      return true;
  }
  return false;
}

std::vector<uint32_t> TRequetesAbsenceRessource::ProfesseursAvecAbsenceInduite(
    uint32_t AClassAbsence) {
  std::vector<uint32_t> professeurs;
  for (uint32_t professeur : FRelations.ProfesseursAccompagnateurs(AClassAbsence))
    if (AbsenceInduitePourProfesseur(professeur, AClassAbsence)) professeurs.push_back(professeur);
  // FusionnerAbsences compares two of these lists with ==, which needs one fixed order and each
  // teacher once.
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  return professeurs;
}

// AConserves holds teacher numbers, not absence numbers. Ask before removing the class absence or
// its links to teachers: both are read here, and without them nothing is found. Absences still
// justified by another accompanied absence are left out.
std::vector<uint32_t> TRequetesAbsenceRessource::AbsencesInduitesASupprimer(
    uint32_t AClassAbsence, const std::vector<uint32_t>& AConserves) {
  std::vector<uint32_t> absences;
  const TypeAbsenceRessource* classe = Absence(AClassAbsence);
  if (!classe) return absences;
  // An induced absence has the class absence's motive.
  for (uint32_t numero : FAbsences.AbsencesDeMotif(classe->NumeroMotif)) {
    const TypeAbsenceRessource& absence = FAbsences.Donnees(numero);
    if (absence.GenreRessource != Professeur) continue;
    if (std::find(AConserves.begin(), AConserves.end(), absence.NumeroRessource) !=
        AConserves.end())
      continue;
    if (EstAbsenceInduiteSeulementPar(numero, AClassAbsence)) absences.push_back(numero);
  }
  return absences;
}

// Lists the pupils' absences meeting ADebut to AFin that the teacher is linked to without a
// matching absence of his own. One that covers them only in part does not match, so the class
// absence is listed too.
std::vector<uint32_t> TRequetesAbsenceRessource::AbsencesAccompagneesSansAbsenceInduite(
    uint32_t ADebut, uint32_t AFin, uint32_t AProf) {
  std::vector<uint32_t> absences;
  for (uint32_t relation : FRelations.RelationsDeProfesseur(AProf)) {
    const uint32_t numero = FRelations.Donnees(relation).NumeroAbsenceRessource;
    const TypeAbsenceRessource* classe = Absence(numero);
    if (!classe || !EstGenreRessourceEleves(classe->GenreRessource)) continue;
    if (classe->PlaceFin < ADebut || classe->PlaceDebut > AFin) continue;
    if (!AbsenceInduitePourProfesseur(AProf, numero)) absences.push_back(numero);
  }
  return absences;
}

// An open place is returned unchanged; otherwise the search moves by whole days and gives a day's
// first place. With 10 places a day, from 47 on a closed day it tries 40, then 50. The result may
// still be closed when no open day is left before the year's end.
uint32_t TRequetesAbsenceRessource::PlaceOuvreeSuivante(uint32_t APlaceSemaine, int32_t ASemaine) {
  const uint32_t places = PlacesParJour();
  uint32_t place = FPlaces.PlaceAnnee(APlaceSemaine, ASemaine);
  if (places == 0 || FPlaces.PlaceOuvree(place, FAvecJoursFeries)) return place;
  place -= place % places;
  const uint32_t finAnnee = PlaceApresAnnee();
  while (!FPlaces.PlaceOuvree(place, FAvecJoursFeries) && place < finAnnee) place += places;
  return place;
}

uint32_t TRequetesAbsenceRessource::PlaceApresAnnee() const {
  // The last date belongs to the year, hence the added day: a last date 13 days after the start
  // makes 14 days, or 140 places at 10 a day. A negative span is raised to 0 because converting it
  // to unsigned would be undefined.
  const double jours = FAnnee.GetDerniereDate() - FAnnee.GetDateDebutPremiereSemaine() + 1;
  return static_cast<uint32_t>(std::max(0.0, jours) * PlacesParJour());
}

uint32_t TRequetesAbsenceRessource::PlaceOuvreePrecedente(uint32_t APlaceSemaine,
                                                          int32_t ASemaine) {
  const uint32_t places = PlacesParJour();
  uint32_t place = FPlaces.PlaceAnnee(APlaceSemaine, ASemaine);
  if (places == 0 || FPlaces.PlaceOuvree(place, FAvecJoursFeries)) return place;
  // No day after the year's last one is open: a walk from far past it starts on that day
  // rather than going back through every day in between.
  if (const uint32_t finAnnee = PlaceApresAnnee(); finAnnee > 0 && place >= finAnnee)
    place = finAnnee - 1;
  // Going backwards, each day is tried at its last place: from 47 on a closed day, 49 and then 39.
  // The walk stops within the first day, before the unsigned subtraction could wrap, so the place
  // returned there may be closed.
  place = place - place % places + FGrille.GetPlacesParJourMoins1();
  while (!FPlaces.PlaceOuvree(place, FAvecJoursFeries) && place >= places) place -= places;
  return place;
}

}  // namespace calvane
