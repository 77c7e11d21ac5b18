/*
 * Handles the settings for parent and teacher meetings: two permissions and two lists of legends,
 * one list for each side. Setters go through a table of four numbered entries that
 * AppliquerModification also uses, with an index for the legends. The default legends come from
 * resource strings defined here, which EnregistrerParametresRencontres declares as a group.
 */
#include "schooldata/parametres/ParametresRencontres.h"

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

// Entries 2 and 3 also name an index, VoeuRencontre, because they change one legend in a list. The
// numbers must agree with those the setters pass to ModRencontres.
const std::vector<TModificateur<TParametresRencontres>>& ModificateursRencontres() {
  static const std::vector<TModificateur<TParametresRencontres>> table = {
      Modificateur(0, "AutoriserPasDeRencontreParent",
                   &TParametresRencontres::SetAutoriserPasDeRencontreParent),
      Modificateur(1, "AutoriserPasDeRencontreProf",
                   &TParametresRencontres::SetAutoriserPasDeRencontreProf),
      Modificateur(2, "LegendesParent", "VoeuRencontre", &TParametresRencontres::SetLegendesParent),
      Modificateur(3, "LegendesProf", "VoeuRencontre", &TParametresRencontres::SetLegendesProf),
  };
  return table;
}

const TModificateur<TParametresRencontres>& ModRencontres(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresRencontres>(ModificateursRencontres(), ANumero);
}

}  // namespace

void TParametresRencontres::SetAutoriserPasDeRencontreParent(bool AAutoriserPasDeRencontreParent) {
  Modifier(ModRencontres(0), {}, FAutoriserPasDeRencontreParent, AAutoriserPasDeRencontreParent);
}

void TParametresRencontres::SetAutoriserPasDeRencontreProf(bool AAutoriserPasDeRencontreProf) {
  Modifier(ModRencontres(1), {}, FAutoriserPasDeRencontreProf, AAutoriserPasDeRencontreProf);
}

void TParametresRencontres::SetLegendesParent(int32_t AVoeuRencontre,
                                              const std::string& ALegendesParent) {
  // Tells which legend changes, since entry 2 covers the whole list. With AVoeuRencontre 1 the
  // selector is {1}, and the default text at that place is the one from kSSouhaite.
  const std::array<int32_t, 1> selecteur{AVoeuRencontre};
  Modifier(ModRencontres(2), selecteur, ElementVerifie(FLegendesParent, AVoeuRencontre),
           ALegendesParent);
}

void TParametresRencontres::SetLegendesProf(int32_t AVoeuRencontre,
                                            const std::string& ALegendesProf) {
  const std::array<int32_t, 1> selecteur{AVoeuRencontre};
  Modifier(ModRencontres(3), selecteur, ElementVerifie(FLegendesProf, AVoeuRencontre),
           ALegendesProf);
}

void TParametresRencontres::AppliquerModification(int32_t AIndice,
                                                  const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresRencontres>(*this, ModificateursRencontres(), AIndice, AParametres);
}

// Order and type identify the fields, as no names are passed. The two lists have the same type, so
// swapping their lines would compile and exchange the legends of parents and teachers.
void TParametresRencontres::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FAutoriserPasDeRencontreParent);
  AFlux.Booleen(FAutoriserPasDeRencontreProf);
  AFlux.Tableau(FLegendesParent, &TFluxChamps::Texte);
  AFlux.Tableau(FLegendesProf, &TFluxChamps::Texte);
}

namespace {
// The text shown to a parent depends on the teacher's wish, and kSFacultatifProf says the reverse.
// This is why the optional choice needs two strings while the other three are shared.
constexpr TChaineRessource kSFacultatifParent{
    "Chaines_Rencontres_SFacultatifParent", 69500,
    "La rencontre aura lieu uniquement si le professeur le souhaite"};
constexpr TChaineRessource kSFacultatifProf{
    "Chaines_Rencontres_SFacultatifProf", 69501,
    "La rencontre aura lieu uniquement si le responsable le souhaite"};
constexpr TChaineRessource kSSouhaite{"Chaines_Rencontres_SSouhaite", 69502,
                                      "La rencontre aura lieu dans la mesure du possible"};
constexpr TChaineRessource kSIndispensable{"Chaines_Rencontres_SIndispensable", 69503,
                                           "La rencontre aura lieu en priorité"};
constexpr TChaineRessource kSPasRencontre{"Chaines_Rencontres_SPasRencontre", 69504,
                                          "La rencontre n'aura pas lieu"};
// Gathers the strings for EnregistrerParametresRencontres. One that is used in the defaults but
// left out here would not be declared by that call.
constexpr TChaineRessource kChainesRencontres[] = {kSFacultatifParent, kSFacultatifProf, kSSouhaite,
                                                   kSIndispensable, kSPasRencontre};
}  // namespace

// Assigns the fields directly, without Modifier. The legends are resolved to text at this moment
// and kept as such, so they do not follow a later change of the resource strings.
void TParametresRencontres::InitialiserValeursParDefaut() {
  FAutoriserPasDeRencontreParent = false;
  FAutoriserPasDeRencontreProf = false;
  // These three texts are fetched once because both lists use them.
  const std::string souhaite = ChaineRessource(kSSouhaite);
  const std::string indispensable = ChaineRessource(kSIndispensable);
  const std::string pas = ChaineRessource(kSPasRencontre);
  // The order fixes what each index means: 0 optional, 1 wished for, 2 essential, 3 no meeting.
  // Both lists must keep the same order, and they differ at index 0 alone.
  FLegendesParent = {ChaineRessource(kSFacultatifParent), souhaite, indispensable, pas};
  FLegendesProf = {ChaineRessource(kSFacultatifProf), souhaite, indispensable, pas};
}

// Declares the five strings in a single call and touches no settings block.
void EnregistrerParametresRencontres() {
  DeclarerChainesRessources(kChainesRencontres);
}

}  // namespace calvane
