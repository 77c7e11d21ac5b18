/*
 * Gives the text of a booklet level in two steps: the teaching kind selects a scale through
 * EchelleDe, then the level is used as an index into that scale's table. Both public methods take
 * this path and answer with an empty text when the kind has no scale. DansEchelle guards the table
 * reads. The tables are positional, entry n being level n, so inserting or moving an entry changes
 * the meaning of the levels after it.
 */
#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

// Level 0 of each scale is never answered: the operations give the empty text below level 1.
constexpr std::array kMaitrisesLivret{
    TChaineRessource{"Type_EvaluationsLivretScolaire_MaitriseAucune", 71921, " Aucune"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_Maitrise1", 71922, "1 - non maitrisées"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_Maitrise2", 71923,
                     "2 - insuffisamment maitrisées"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_Maitrise3", 71924, "3 - maitrisées"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_Maitrise4", 71925, "4 - bien maitrisées"}};

// Entry n here and entry n of kCodesLangueLivret stand for the same level (3 is B1 in both), so a
// change of order or length must be made in both tables.
constexpr std::array kNiveauxLangueLivret{
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueAucune", 71926, " Aucune"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueA1", 71927,
                     "A1 - Utilisateur élémentaire, niveau introductif"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueA2", 71928,
                     "A2 - Utilisateur élémentaire, niveau intermédiaire"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueB1", 71929,
                     "B1 - Utilisateur indépendant, niveau seuil"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueB2", 71930,
                     "B2 - Utilisateur indépendant, niveau avancé"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueC1", 71931,
                     "C1 - Utilisateur expérimenté, niveau autonome"},
    TChaineRessource{"Type_EvaluationsLivretScolaire_LangueC2", 71932,
                     "C2 - Utilisateur expérimenté, niveau maitrisé"}};

// The empty entry 0 keeps the level equal to the index: level 4 reads B2.
constexpr std::array<const char*, 7> kCodesLangueLivret{"", "A1", "A2", "B1", "B2", "C1", "C2"};

enum class TypeEchelleLivret { Maitrise, Langue, Aucune };

TypeEchelleLivret EchelleDe(TypeGenreEnseignement AGenre) {
  switch (AGenre) {
    case EnsCommun:
    case EnsSpecifique:
    case EnsSpecifiqueOptionnel:
    case EnsSpecialite:
    case EnsFacultatif:
      return TypeEchelleLivret::Maitrise;
    case EnsLV:
    case EnsLvSpecifique:
    case EnsLVFacultative:
      return TypeEchelleLivret::Langue;
    // Leaves the switch as a value outside the listed kinds would, and both end with the scale
    // that has no levels.
    case EnsAutres:
      break;
  }
  return TypeEchelleLivret::Aucune;
}

template <class Tableau>
bool DansEchelle(const Tableau& ATableau, int32_t AEvaluation) {
  // The test against 1 comes first, so a negative level is refused before the cast to size_t could
  // turn it into a huge index. With the five mastery entries, levels 1 to 4 pass and 5 does not.
  return AEvaluation >= 1 && static_cast<size_t>(AEvaluation) < std::size(ATableau);
}

}  // namespace

void EnregistrerType_EvaluationsLivretScolaire() {
  DeclarerChainesRessources(kMaitrisesLivret);
  DeclarerChainesRessources(kNiveauxLangueLivret);
}

std::string TUtilitaireEvaluations::LibelleDEvaluation(TypeGenreEnseignement AGenreEnseignement,
                                                       int32_t AEvaluation) {
  switch (EchelleDe(AGenreEnseignement)) {
    case TypeEchelleLivret::Maitrise:
      if (DansEchelle(kMaitrisesLivret, AEvaluation))
        return ChaineRessource(kMaitrisesLivret[AEvaluation]);
      break;
    case TypeEchelleLivret::Langue:
      if (DansEchelle(kNiveauxLangueLivret, AEvaluation))
        return ChaineRessource(kNiveauxLangueLivret[AEvaluation]);
      break;
    case TypeEchelleLivret::Aucune:
      break;
  }
  return {};
}

std::string TUtilitaireEvaluations::AbreviationDEvaluation(TypeGenreEnseignement AGenreEnseignement,
                                                           int32_t AEvaluation) {
  // Tested before the scale is chosen because the mastery branch checks nothing itself: without
  // this line level 0 would give the text 0.
  if (AEvaluation <= 0) return {};
  switch (EchelleDe(AGenreEnseignement)) {
    case TypeEchelleLivret::Maitrise:
      // No table is read, so there is no upper limit: mastery level 7 gives 7 here but an empty
      // text in LibelleDEvaluation.
      return std::to_string(AEvaluation);
    case TypeEchelleLivret::Langue:
      if (DansEchelle(kCodesLangueLivret, AEvaluation)) return kCodesLangueLivret[AEvaluation];
      break;
    case TypeEchelleLivret::Aucune:
      break;
  }
  return {};
}

}  // namespace calvane
