/*
 * Counts against thresholds for one relaxed grid and lets the relaxation absorb an excess. The
 * four raw decrements run the base class counting while the grid's violable constraint points back
 * to this object. When the grid weighs a refusal during that time, it finds the pointer and calls
 * RestreindreParReincrement, which lowers the threshold week by week or closes the week at that
 * place. InitialiserValeurs reopens the closed weeks and picks the relaxation, so the grid's
 * constraint and context must be set before it runs.
 */
#include "timetable/violations/MrvValeursIntermediairesAssouplies.h"

#include "timetable/assouplissements/MrvAssouplissement.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/contraintes/MrvViolable.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace calvane {

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(
    TValeursPlacesAssouplies& AValeursPlaces)
    : TValeursIntermediaires(AValeursPlaces),
      FGrille(AValeursPlaces),
      FDomaineInterdictionFerme(AValeursPlaces.NombrePlaces()) {}

void TValeursIntermediairesAssouplies::InitialiserValeurs(int32_t AValeur,
                                                          const TypeDomaine& ADomaine) {
  TValeursIntermediaires::InitialiserValeurs(AValeur, ADomaine);
  FDomaineInterdictionFerme.Vider();
  // Stays null unless the grid has a violable constraint, an active relaxation set and a context.
  // While it is null, ReincrementerSemaine closes the weeks it is asked for.
  FAssouplissement = nullptr;
  const TViolable* violable = FGrille.ContrainteViolable();
  TJeuDAssouplissements* assouplissements = FGrille.Assouplissements();
  if (violable && assouplissements && assouplissements->JeuActif && FGrille.Contexte)
    FAssouplissement = assouplissements->Element(
        violable->DiagnosticPourViolation(), FGrille.Contexte->RessourceAEvaluer.Genre, ADomaine);
}

// The return type is deduced, so this definition must come before the overrides that use it. With
// no violable constraint the action runs directly, as there is nothing to point back from.
template <class F>
auto TValeursIntermediairesAssouplies::EnResponsable(F AFaire) {
  TViolable* violable = FGrille.ContrainteViolable();
  if (!violable) return AFaire();
  // The destructor clears the pointer on return and on exception alike, so the constraint is not
  // left pointing at this counter afterwards. It keeps the constraint read at entry, which is the
  // one cleared even if the grid's changes meanwhile.
  struct TRetour {
    TViolable* Violable;
    ~TRetour() { Violable->ValeursIntermediairesResponsable = nullptr; }
  } retour{violable};
  violable->ValeursIntermediairesResponsable = this;
  return AFaire();
}

bool TValeursIntermediairesAssouplies::DecrementerSemaineBrut(int32_t ASemaine, uint32_t APlace,
                                                              uint32_t ACauseDiagno,
                                                              TypeGenreDiagnostic AGenreDiagno,
                                                              const TypeArgsEtendus& AArgs) {
  return EnResponsable([&] {
    return TValeursIntermediaires::DecrementerSemaineBrut(ASemaine, APlace, ACauseDiagno,
                                                          AGenreDiagno, AArgs);
  });
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerDomaineBrut(
    const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
  return EnResponsable([&] {
    return TValeursIntermediaires::DecrementerDomaineBrut(ADomaine, APlace, ACauseDiagno,
                                                          AGenreDiagno, AArgs);
  });
}

bool TValeursIntermediairesAssouplies::DecrementerBitsSemaineBrut(int32_t ASemaine, uint32_t APlace,
                                                                  uint32_t ACauseDiagno,
                                                                  TypeGenreDiagnostic AGenreDiagno,
                                                                  uint32_t ABits) {
  return EnResponsable([&] {
    return TValeursIntermediaires::DecrementerBitsSemaineBrut(ASemaine, APlace, ACauseDiagno,
                                                              AGenreDiagno, ABits);
  });
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerBitsDomaineBrut(
    const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, uint32_t ABits) {
  return EnResponsable([&] {
    return TValeursIntermediaires::DecrementerBitsDomaineBrut(ADomaine, APlace, ACauseDiagno,
                                                              AGenreDiagno, ABits);
  });
}

TypeDomaine TValeursIntermediairesAssouplies::RestreindreParReincrement(
    const TypeDomaine& ARelachees, uint32_t APlace, const TypeDomaine& AForcees) {
  if (APlace >= FDomaineInterdictionFerme.GetCount()) return {};
  // With weeks 3 and 4 released and week 4 already closed here, week 3 is left; if the relaxation
  // refuses it, week 3 closes too and the result is empty.
  TypeDomaine resultat = (ARelachees + AForcees) - FDomaineInterdictionFerme.GetDomaine(APlace);
  // ReincrementerSemaine lowers the threshold or closes the week as it answers, so this is not a
  // mere query: asking twice for one excess can lower the threshold twice.
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (resultat.Contient(semaine) &&
        !ReincrementerSemaine(semaine, APlace, AForcees.Contient(semaine)))
      resultat.EnleverSemaine(semaine);
  return resultat;
}

bool TValeursIntermediairesAssouplies::ReincrementerSemaine(int32_t ASemaine, uint32_t APlace,
                                                            bool AForcee) {
  if (FDomaineInterdictionFerme.GetDomaine(APlace).Contient(ASemaine)) return false;
  int32_t increment = 0;
  const TViolable* violable = FGrille.ContrainteViolable();
  if (FAssouplissement && violable &&
      FAssouplissement->CalculerReincrement(ASemaine, APlace, increment, *violable,
                                            TypeViolationForcee{}, AForcee)) {
    AbaisserSeuil(ASemaine, APlace, increment);
    return true;
  }
  // The refusal is remembered, so later requests for this week and place fail at once without
  // asking the relaxation again.
  FDomaineInterdictionFerme.Ajouter(ASemaine, APlace);
  return false;
}

}  // namespace calvane
