/*
 * Joins the pupil data of B and the timetable grid of G under one set of course, link and
 * cancellation tables, then builds the query objects over them, ending with R. The constructor
 * registers the predefined rows first, because new courses and links are filled from them. A test
 * then adds rows through the helpers, which write to the same tables the queries were given, and
 * asks R for the courses of FEleve.
 */
#pragma once

// A school base for the pupil and timetable queries: the pupil queries' two
// classes and parts, a grid of 10 slots Monday to Friday, courses and their
// links built in code, cancellations and the courses-of-a-pupil queries.

#include <memory>
#include <string>

#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"
#include "schooldata/tests/eleves/RequetesEleveEssai.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane::essai {

// Week 1 starts on Monday 1 September 2025; a day has 10 slots, Monday to
// Friday, so Monday slot 2 is week place 2 and Thursday slot 2 is 32.
inline constexpr uint32_t kLundiCoursDEleve = 2;
inline constexpr uint32_t kJeudiCoursDEleve = 32;

// Weeks count from 1: week 1 gives 1 September and week 3 adds 7.0 * 2 = 14 days, giving 15
// September. There is no range check, so week 0 gives 25 August.
inline TDateTime LundiDeSemaineCoursDEleve(int32_t ASemaine) {
  return EncoderDate(2025, 9, 1) + 7.0 * (ASemaine - 1);
}

class TCoursDEleveEssai {
 public:
  TCoursDEleveEssai() {
    auto& alternances = B.FBase->Table<TXiAlternance>();
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& modalites = B.FBase->Table<TXiModalite>();
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = B.FBase->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    FEleve = B.Eleve("Martin");
  }

  uint32_t Matiere(std::string ALibelle) {
    auto& matieres = B.FBase->Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    matiere.Code = matiere.Libelle;
    return matieres.Creer(matiere);
  }
  uint32_t Cours(uint32_t APlace, TypeDomaine ADomaine, uint32_t AMatiere = 0,
                 TypeEtatCours AEtat = Pose) {
    TypeCours cours = FCours.NouvelArticle();
    cours.Place = APlace;
    cours.Duree = 2;
    cours.DomaineCours = ADomaine;
    cours.Etat = AEtat;
    // Zero means "keep the subject NouvelArticle put in", not "no subject"; Lien treats its own
    // AMatiere the same way.
    if (AMatiere != 0) cours.NumeroMatiere = AMatiere;
    return FCours.Creer(cours);
  }
  void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
            TypeDomaine ADomaine = DomaineSemaines(1, 52), uint32_t AMatiere = 0) {
    TypeRelationCoursRessource relation = FLiens.NouvelArticle();
    relation.NumeroCours = ACours;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ANumero;
    relation.DomaineRelation = ADomaine;
    if (AMatiere != 0) relation.NumeroMatiere = AMatiere;
    FLiens.Creer(relation);
  }
  void Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, TypeDomaine ADomaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = ACause;
    annulation.DomaineAnnulation = ADomaine;
    FAnnulations->Creer(annulation);
  }

  // Members are built in the order they are declared and destroyed in reverse. B and G must
  // therefore stay above the table references, and FPlaces and FSubstituts above R, which is built
  // from both.
  TRequetesEleveEssai B{{cCacheEnsemble}, 0};
  TGrilleEssai G;
  TXiCours& FCours = B.FBase->Table<TXiCours>();
  TXiRelationCoursRessource& FLiens = B.FBase->Table<TXiRelationCoursRessource>();
  TXiAnnulationCours* FAnnulations = &B.FBase->Table<TXiAnnulationCours>();
  TXiRelationCoursSubstitut* FSubstitutsLiens = &B.FBase->Table<TXiRelationCoursSubstitut>();
  std::unique_ptr<TRequetesPlaces> FPlaces =
      CreerPossede<TRequetesPlaces>(*G.FFeries, *G.FLibelles, *G.FGrille, *G.FAnnee);
  std::unique_ptr<TRequetesSubstituts> FSubstituts =
      CreerPossede<TRequetesSubstituts>(FCours, *FAnnulations, FLiens, *FSubstitutsLiens);
  std::unique_ptr<TRequetesCoursDEleve> R =
      CreerPossede<TRequetesCoursDEleve>(B.FAnnee, *FPlaces, *FSubstituts, *B.FRequetes, FLiens,
                                         B.FParties, FCours, B.FBase->Table<TXiMatiere>());
  // This initialiser runs before the constructor body, so the zero does not overwrite the pupil
  // created there.
  uint32_t FEleve = 0;
};

}  // namespace calvane::essai
