/*
 * Answers the classification questions about web tabs from two constant bit sets and one direct
 * comparison. Each set is filled at compile time by TEnsembleOngletsConstant from a list of
 * enumerators, and the public functions convert nothing themselves: they pass the tab to the
 * wrapper, which turns it into its number and looks up the bit. Nothing here changes after
 * compilation, so no call depends on an earlier one. The lists alone decide the answers; no range
 * of numbers and no part of a name is looked at.
 */
#include "schooldata/publication/TypeGenreOngletInternet.h"

namespace calvane {

namespace {

using enum TypeGenreOngletInternet;

// Membership in a constant set: a value above the set's last bit is not a member.
template <uint8_t Max>
class TEnsembleOngletsConstant {
 public:
  // Being constexpr, the constructor lets the sets below be built by the compiler, with no
  // start-up order to respect. An enumerator listed twice would only set the same bit again.
  constexpr TEnsembleOngletsConstant(std::initializer_list<TypeGenreOngletInternet> AOnglets) {
    for (TypeGenreOngletInternet onglet : AOnglets) FEnsemble.Inclure(static_cast<uint8_t>(onglet));
  }
  // The number is not compared with Max here. Tab 97 asked of the set that ends at 95 reaches
  // FEnsemble.Contient as 97, so that function has to answer false for it.
  constexpr bool Contient(TypeGenreOngletInternet AOnglet) const {
    return FEnsemble.Contient(static_cast<uint8_t>(AOnglet));
  }

 private:
  // Max fixes the number of bits, 0 to Max. It must be at least the highest number in the list
  // given to the constructor.
  TEnsemble<uint8_t, 0, Max> FEnsemble;
};

// The highest member is Onglet_General_Rencontre, 90, within the bound of 95. Three enumerators
// named Onglet_General_ are left out: the root (0), the retired home tab (1) and the general
// options (32).
constexpr TEnsembleOngletsConstant<95> KOngletsGeneraux = {Onglet_General_VieEtablissement,
                                                           Onglet_General_Notes,
                                                           Onglet_General_Bulletins,
                                                           Onglet_General_VieScolaire,
                                                           Onglet_General_MesDonnees,
                                                           Onglet_General_Resultats,
                                                           Onglet_General_Orientations,
                                                           Onglet_General_DansLaClasse,
                                                           Onglet_General_Stage,
                                                           Onglet_General_Competences,
                                                           Onglet_General_Brevet,
                                                           Onglet_General_EquipePedagogique,
                                                           Onglet_General_EmploiDuTemps,
                                                           Onglet_General_CahierDeTextes,
                                                           Onglet_General_Trombinoscope,
                                                           Onglet_General_QCM,
                                                           Onglet_General_Rencontre};

// The bound is 103 because Onglet_EmploiDuTempsProfesseur is number 97. Tabs 5, 43 and 61 also
// belong to the set above, so a tab can be both a heading and a school-life tab.
constexpr TEnsembleOngletsConstant<103> KOngletsVieScolaire = {Onglet_General_VieScolaire,
                                                               Onglet_EmploiDuTemps,
                                                               Onglet_CahierDeTexte,
                                                               Onglet_Remplacements,
                                                               Onglet_Absences,
                                                               Onglet_Dossier,
                                                               Onglet_Saisie_CahierDeTextes,
                                                               Onglet_Saisie_Absences,
                                                               Onglet_CompteGadget,
                                                               Onglet_InfoMedicale,
                                                               Onglet_General_DansLaClasse,
                                                               Onglet_EmploiDuTempsClasse,
                                                               Onglet_General_CahierDeTextes,
                                                               Onglet_CahierDeTextesClasse,
                                                               Onglet_Punitions,
                                                               Onglet_CahierDeTexte_Progression,
                                                               Onglet_Dispenses,
                                                               Onglet_AbsencesEtRetards,
                                                               Onglet_SuivisAbsenceRetard,
                                                               Onglet_Affectation_Progression,
                                                               Onglet_Saisie_CarnetCorrespondance,
                                                               Onglet_EmploiDuTempsSalle,
                                                               Onglet_EmploiDuTempsProfesseur};

}  // namespace

bool TTypeGenresOngletInternet::EstUnOngletGeneral(TypeGenreOngletInternet AGenreOnglet) {
  return KOngletsGeneraux.Contient(AGenreOnglet);
}

bool TTypeGenresOngletInternet::EstUnOngletVS(TypeGenreOngletInternet AGenreOnglet) {
  return KOngletsVieScolaire.Contient(AGenreOnglet);
}

bool TTypeGenresOngletInternet::EstUnOngletDeParametrage(TypeGenreOngletInternet AGenreOnglet) {
  return AGenreOnglet == Onglet_General_Options_Generales;
}

}  // namespace calvane
