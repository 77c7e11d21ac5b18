/*
 * Turns a pupil's period averages into yearly ones, and computes the sport averages of the exam
 * sheet. The two annual functions share PourChaquePeriodeAnnuelle, which sets the grading context
 * to one period after another and runs two callbacks: the first computes that period's averages,
 * the second puts them with their weight in grade tables, whose means are taken at the end. The
 * context is one shared object, so both functions hold guards on it and on the current period row
 * before the walk begins. The sport averages change no context: they gather grades straight from
 * the assessments.
 */
#include "schooldata/moyennes/MoyennesAnnuelles.h"

#include <algorithm>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/moyennes/TablesMoyennes.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// One period of the class's genre: its predefined index and the genre's
// choice that designates it.
struct TPeriodeAnnuelle {
  int32_t Indice;
  uint8_t Choix;
};

// Lists the periods in calendar order, then reverses them when AAscendant is false: a
// Trimestrielle class gives the choices 2, 3, 4, or else 4, 3, 2. Another genre gives an empty
// list, which the caller reads as the year taken as one period.
std::vector<TPeriodeAnnuelle> PeriodesAnnuellesDuGenre(TypeGenreNotation AGenre, bool AAscendant) {
  std::vector<TPeriodeAnnuelle> periodes;
  if (AGenre == Trimestrielle)
    periodes = {{kIndiceTrimestre1, 2}, {kIndiceTrimestre1 + 1, 3}, {kIndiceTrimestre1 + 2, 4}};
  else if (AGenre == Semestrielle)
    periodes = {{kIndiceSemestre1, 2}, {kIndiceSemestre2, 3}};
  if (!AAscendant) std::reverse(periodes.begin(), periodes.end());
  return periodes;
}

// Falls back on the genre of the context when AClasse is not a row of the class table, so a caller
// without a class still gets a genre.
TypeGenreNotation GenreAnnuelDeClasse(TBaseXi& ABase, uint32_t AClasse) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  return classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).GenreNotation
                                        : TContexteNotation::Instance().GenreNotationCourant;
}

uint32_t PeriodeAnnuellePredefinie(TBaseXi& ABase, int32_t AIndice) {
  return TableDeBase<TXiPeriodeNotation>(ABase).GetPeriodePredefinie(
      static_cast<TypePeriodeNotationOfficielle>(AIndice));
}

// Calls AMoyennes in each period of the class's genre (the year alone for
// another genre) with the context set for it, and gives each result's
// period and weight to AAjouter.
template <typename TMoyennes, typename TAjouter>
void PourChaquePeriodeAnnuelle(TBaseXi& ABase, uint32_t AClasse, bool AAscendant,
                               TMoyennes AMoyennes, TAjouter AAjouter) {
  // Shared state is changed here and not put back: the caller must hold a TGardeContexteNotation
  // before calling.
  TContexteNotation& contexte = TContexteNotation::Instance();
  // Set first because a context left on AnneeComplete would send the general averages of one
  // period back to the annual way, through CalculerMoyennesServiceDuContexte.
  contexte.ChoixNotationCourant = NotationParDefaut;
  const TypeGenreNotation genre = GenreAnnuelDeClasse(ABase, AClasse);
  const std::vector<TPeriodeAnnuelle> periodes = PeriodesAnnuellesDuGenre(genre, AAscendant);
  if (periodes.empty()) {
    const uint32_t annuelle = PeriodeAnnuellePredefinie(ABase, kIndiceAnnuelle);
    contexte.ChoixNotationCourant = AnneeComplete;
    contexte.NumeroPeriodeNotationCourante = annuelle;
    ReconstruirePeriodeNotationCalcul(ABase);
    // Set after the rebuild, so the number kept for the calculation is the annual period's
    // whatever the rebuild put there.
    contexte.PeriodeNotationCalcul.NumeroPeriodeNotation = annuelle;
    AMoyennes();
    AAjouter(annuelle, KNoteUn);
    return;
  }
  for (const TPeriodeAnnuelle& periode : periodes) {
    const uint32_t numero = PeriodeAnnuellePredefinie(ABase, periode.Indice);
    // The choice and the period number must be in place before the rebuild, which works from the
    // context, and the rebuild must come before AMoyennes, which reads its result.
    contexte.ChoixParNotationParGenre[genre] = periode.Choix;
    contexte.NumeroPeriodeNotationCourante = numero;
    ReconstruirePeriodeNotationCalcul(ABase);
    AMoyennes();
    AAjouter(numero, CoefficientClassePeriode(ABase, AClasse, numero));
  }
}

}  // namespace

void CalculerMoyennesAnnuellesEleveService(TBaseXi& ABase, uint32_t AService, uint32_t AProfesseur,
                                           uint32_t AClasse, bool AAscendant,
                                           TDescriptionCalculMoyenne* AFormule,
                                           TypeTableauDeNotes* ATableNette, TypeNote& AHyper,
                                           TypeNote& ANette, TypeNote& ABrute,
                                           TDateTime ADatePublication) {
  // Given first, so that a missing query object leaves the three averages without value;
  // ATableNette is then left untouched.
  AHyper = ANette = ABrute = KNoteSansValeur;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!calcul || !notation) return;
  TGardeContexteNotation garde;
  TGardeLignesCourantes lignes(TableDeBase<TXiPeriodeNotation>(ABase));
  TTablesMoyennes tables(*calcul);
  TypeNote hyper = 0, nette = 0, brute = 0;
  PourChaquePeriodeAnnuelle(
      ABase, AClasse, AAscendant,
      [&] {
        // No explanation is asked for a period; AFormule describes the mean of the periods alone.
        CalculerMoyennesEleveService(ABase, AService, AProfesseur, AClasse, true, nullptr, hyper,
                                     nette, brute, ADatePublication);
      },
      [&](uint32_t, TypeNote APoids) {
        // The class coefficient weighs the raw average as well as the net one: net averages 10, 12
        // and 14 with weights 1, 1 and 2 give (10 + 12 + 28) / 4 = 12.5.
        tables.Ajouter(*calcul, brute, nette, hyper, APoids, APoids, false);
      });
  const TypeArrondiNote arrondi = notation->ArrondiHorsPeriode(AService);
  tables.Moyennes(*calcul, ABrute, ANette, AHyper, arrondi);
  if (AFormule)
    if (auto* visu = RequetesDeBaseMrv<TRequetesVisuCalculMoyenne>(ABase)) {
      if (AFormule->PourMoyenneNette)
        visu->DecrireCalculMoyenne(*AFormule, tables.Nettes, KNoteUn, KNoteUn, 0, arrondi);
      else
        visu->DecrireCalculMoyenne(*AFormule, tables.Brutes, KNoteUn, KNoteUn, 0,
                                   TypeArrondiNote::PasDArrondi);
    }
  if (ATableNette) *ATableNette = tables.Nettes;
}

void CalculerMoyennesGeneralesAnnuellesEleve(TBaseXi& ABase, uint32_t AProfesseur, uint32_t AClasse,
                                             TypeNote& ABrute, TypeTableauDeNotes* ATableNette,
                                             TypeNote& AHyper, TypeNote& ANette,
                                             TDateTime ADatePublication) {
  AHyper = ANette = ABrute = KNoteSansValeur;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  if (!calcul) return;
  TGardeContexteNotation garde;
  TGardeLignesCourantes lignes(TableDeBase<TXiPeriodeNotation>(ABase));
  TTablesMoyennes tables(*calcul);
  TypeNote hyper = 0, nette = 0, brute = 0;
  PourChaquePeriodeAnnuelle(
      ABase, AClasse, true,
      [&] {
        CalculerMoyennesGeneralesEleve(ABase, AProfesseur, AClasse, brute, hyper, nette,
                                       ADatePublication);
      },
      [&](uint32_t APeriode, TypeNote APoids) {
        // The net average is rounded by the period's rule before it enters the year, so the annual
        // mean is one of rounded averages; the raw average goes in as computed.
        calcul->Arrondir(nette, ArrondiClassePeriode(ABase, AClasse, APeriode));
        tables.Ajouter(*calcul, brute, nette, hyper, APoids, APoids, false);
      });
  const TypeArrondiNote arrondi = ArrondiClassePeriode(ABase, AClasse, 0);
  tables.Moyennes(*calcul, ABrute, ANette, AHyper, arrondi);
  if (ATableNette) *ATableNette = tables.Nettes;
}

void CalculerMoyenneEPSBrevet(TBaseXi& ABase, uint32_t AEleve, TypeNote& ABrute, TypeNote& ANette,
                              TypeNote& AHyper, TDateTime ADatePublication) {
  ABrute = ANette = AHyper = KNoteSansValeur;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!calcul || !notation) return;
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  auto& relations = TableDeBase<TXiRelationDevoirService>(ABase);
  auto& notes = TableDeBase<TXiNoteDEleve>(ABase);
  TypeTableauDeNotes tableau;
  tableau.ViderTableauDeNotes();
  int32_t absences = 0, dispenses = 0;
  for (const uint32_t service : notation->ListerServicesEPSDeLEleve(AEleve))
    for (const uint32_t devoir : relations.ListerDevoirsDuService(service)) {
      if (!devoirs.ArticleExiste(devoir)) continue;
      const TypeDevoir& ligne = devoirs.Donnees(devoir);
      // A date equal to ADatePublication passes; 0 turns the filter off.
      if (ADatePublication != 0 && ligne.DatePublication > ADatePublication) continue;
      const uint32_t note = notes.ChercherNote(devoir, AEleve);
      // Without a grade row for the pupil the assessment counts for nothing, not even as an
      // absence.
      if (note == 0) continue;
      const TypeNote valeur = notes.Donnees(note).Note;
      if (valeur == KNoteAbsent) ++absences;
      if (valeur == KNoteDispense) ++dispenses;
      calcul->AjouterNote(tableau, valeur, ligne.Coefficient, false, false, false, ligne.Bareme,
                          ligne.RamenerSur20);
    }
  // When the coefficients add up to zero they are set to one, so the grades count equally: 12 and
  // 16 on the same scale, both with coefficient 0, then give 14. A lone grade keeps its zero.
  // Places in the table run from 1.
  if (tableau.NombreTotalNotes > 1 && tableau.NombreNotes > 0 && tableau.SommeCoefficients() == 0)
    for (int i = 1; i <= tableau.NombreTotalNotes; ++i) tableau.SetCoefficient(i, KNoteUn);
  ABrute = calcul->CalculerMoyenne(tableau, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  ANette = calcul->CalculerMoyenne(tableau, true, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  // Two exemptions and one absence give exempted, one of each also; one exemption and two absences
  // give absent. With neither, the net average stays without value. ABrute does not take these
  // codes.
  if (ANette == KNoteSansValeur) {
    if (dispenses > 0 && absences <= dispenses)
      ANette = KNoteDispense;
    else if (absences > 0)
      ANette = KNoteAbsent;
  }
}

void CalculerMoyenneEPSBrevetService(TBaseXi& ABase, uint32_t AService, TypeNote& ABrute,
                                     TypeNote& ANette, TypeNote& AHyper,
                                     TDateTime ADatePublication) {
  ABrute = ANette = AHyper = KNoteSansValeur;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!calcul || !notation) return;
  auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // The exam sheet's scale, whatever the school's.
  constexpr TypeNote kBaremeBrevet = ComposerNote(20, 0);
  TypeTableauDeNotes tableau;
  tableau.ViderTableauDeNotes();
  // Pupils are listed over the whole school year, and each one's average covers all his sport
  // services, not AService alone.
  for (const uint32_t eleve : notation->ListerElevesDuService(AService, annee.GetPremiereDate(),
                                                              annee.GetDerniereDate())) {
    TypeNote brute = 0, nette = 0, hyper = 0;
    CalculerMoyenneEPSBrevet(ABase, eleve, brute, nette, hyper, ADatePublication);
    // Each pupil weighs one. The net average may be an absent or exempted code, which is handed to
    // the table like a grade.
    calcul->AjouterNote(tableau, nette, KNoteUn, false, false, false, kBaremeBrevet, false);
  }
  ABrute = calcul->CalculerMoyenne(tableau, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  ANette = calcul->CalculerMoyenne(tableau, true, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
}

}  // namespace calvane
