/*
 * Implements the changes, replay, defaults and field streaming of the timetable engine's settings.
 * A table of modifiers, indexed by number, ties each setting to its name, its selectors and its
 * setter. A setter fetches its own row and submits the new value with it, and
 * AppliquerModification hands the same table to the replay, which leads back to the setters. The
 * defaults write the fields directly, and Champs passes them through a stream in a fixed order.
 * The row numbers and the order in Champs must therefore be kept stable.
 */
#include "schooldata/calculateur/ParametresCalculateur.h"

#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {
using C = TParametresCalculateur;

// The days to ignore are a set of grid days, carried as their Cardinal mask.
TModificateur<C> ModificateurJourneesAIgnorer() {
  // This row is written out by hand because the day set needs its own conversion from the
  // Cardinal. The 4 must equal the row's position in the table below. The action ignores its
  // selectors, as the setting has none, and std::get throws if the value holds another type than
  // uint32_t.
  return {4,
          "JourneesAIgnorer",
          {},
          TypeValeurParametre::Cardinal,
          false,
          {},
          [](C& ABloc, std::span<const int32_t>, const TValeurParametre& AValeur) {
            ABloc.SetJourneesAIgnorer(
                TMethodesJoursSemaine::CardinalEnEnsemble(std::get<uint32_t>(AValeur)));
          }};
}

// A function-local static is built once, on the first call, and then shared by every settings
// object. That works because the rows hold pointers to member functions and receive the object as
// an argument.
const std::vector<TModificateur<C>>& ModificateursCalculateur() {
  // The number at the head of a row must equal its position, since ModCalculateur finds rows by
  // position. A new setting goes at the end, as 23; inserting one in the middle would shift the
  // rows that follow.
  static const std::vector<TModificateur<C>> table = {
      Modificateur(0, "RegrouperAutourDemiPension", &C::SetRegrouperAutourDemiPension),
      Modificateur(1, "OptionsCalculQuinzaines", &C::SetOptionsCalculQuinzaines),
      Modificateur(2, "RepartitionServicesDP", &C::SetRepartitionServicesDP),
      Modificateur(3, "RegroupementRencontres", &C::SetRegroupementRencontres),
      ModificateurJourneesAIgnorer(),
      Modificateur(5, "MaxContraintesParRessource", &C::SetMaxContraintesParRessource),
      Modificateur(6, "IndispANePasAppliquer", &C::SetIndispANePasAppliquer),
      Modificateur(7, "ViolationsActives", &C::SetViolationsActives),
      Modificateur(8, "EtalerCoursSurSemaineOptim", &C::SetEtalerCoursSurSemaineOptim),
      Modificateur(9, "AutoriserDepassementSeuils", &C::SetAutoriserDepassementSeuils),
      Modificateur(10, "ChoixOptim", "TypeOptim", "Ordre", &C::SetChoixOptim),
      Modificateur(11, "InfosPoidsLimiteMatin", &C::SetInfosPoidsLimiteMatin),
      Modificateur(12, "InfosPoidsLimiteJournee", &C::SetInfosPoidsLimiteJournee),
      Modificateur(13, "InfosPoidsLimiteApMidi", &C::SetInfosPoidsLimiteApMidi),
      Modificateur(14, "AssouplissementActif", "Genre", &C::SetAssouplissementActif),
      Modificateur(15, "AssouplissementNbViolations", "Genre", &C::SetAssouplissementNbViolations),
      Modificateur(16, "AssouplissementSeuil1", "Genre", &C::SetAssouplissementSeuil1),
      Modificateur(17, "AssouplissementSeuil2", "Genre", &C::SetAssouplissementSeuil2),
      Modificateur(18, "OptionsCalcul", "Genre", &C::SetOptionsCalcul),
      Modificateur(19, "BornesMultiCalculDebut", "Genre", &C::SetBornesMultiCalculDebut),
      Modificateur(20, "BornesMultiCalculFin", "Genre", &C::SetBornesMultiCalculFin),
      Modificateur(21, "BornesMultiCalculPas", "Genre", &C::SetBornesMultiCalculPas),
      Modificateur(22, "IncompatibiliteMatiere2jours", &C::SetIncompatibiliteMatiere2jours),
  };
  return table;
}

const TModificateur<C>& ModCalculateur(int32_t ANumero) {
  // ANumero must lie between 0 and 22: the vector's subscript does no range check. The setters
  // pass literal numbers, so these must change together with the table.
  return ModificateursCalculateur()[static_cast<size_t>(ANumero)];
}

// Orders of the optimisation choices and of the multi-calculation criteria count from 1.
template <class A>
auto& ParOrdre(A& ATableau, int32_t AOrdre) {
  // Order 1 becomes index 0 and order 9 becomes index 8. Order 0 becomes -1, which is left to
  // ElementVerifie to refuse. Since A may be deduced as const, the same helper serves the getters
  // and the setters.
  return ElementVerifie(ATableau, AOrdre - 1);
}

}  // namespace

TypeChoixOptim TParametresCalculateur::GetChoixOptim(int32_t ATypeOptim,
                                                     TypeOrdreOptim AOrdre) const {
  // The two selectors count differently: the kind starts at 0 and the order at 1.
  // GetChoixOptim(ttoClasses, 3) therefore reads FChoixOptim[1][2].
  return ParOrdre(ElementVerifie(FChoixOptim, ATypeOptim), AOrdre);
}
bool TParametresCalculateur::GetAssouplissementActif(int32_t AGenre) const {
  // Genres count from 0 and need no shift, so 0 to 10 are valid; genre 1 reads element 1. The
  // other relaxation getters follow the same rule.
  return ElementVerifie(FAssouplissementActif, AGenre);
}
int32_t TParametresCalculateur::GetAssouplissementNbViolations(int32_t AGenre) const {
  return ElementVerifie(FAssouplissementNbViolations, AGenre);
}
int32_t TParametresCalculateur::GetAssouplissementSeuil1(int32_t AGenre) const {
  return ElementVerifie(FAssouplissementSeuil1, AGenre);
}
int32_t TParametresCalculateur::GetAssouplissementSeuil2(int32_t AGenre) const {
  return ElementVerifie(FAssouplissementSeuil2, AGenre);
}
int32_t TParametresCalculateur::GetOptionsCalcul(int32_t AGenre) const {
  return ElementVerifie(FOptionsCalcul, AGenre);
}
int32_t TParametresCalculateur::GetBornesMultiCalculDebut(
    TypeOrdreCriteresMultiCalcul AGenre) const {
  // Criteria count from 1, unlike the genres above: criterion 9 reads element 8.
  return ParOrdre(FBornesMultiCalculDebut, AGenre);
}
int32_t TParametresCalculateur::GetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre) const {
  return ParOrdre(FBornesMultiCalculFin, AGenre);
}
int32_t TParametresCalculateur::GetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre) const {
  return ParOrdre(FBornesMultiCalculPas, AGenre);
}

void TParametresCalculateur::SetRegrouperAutourDemiPension(bool ARegrouperAutourDemiPension) {
  // The field goes by name to Modifier together with the new value and is not assigned here. The
  // empty braces mean that the setting has no selector. The number must be that of this setter's
  // own row, because a replay of that row comes back to this method.
  Modifier(ModCalculateur(0), {}, FRegrouperAutourDemiPension, ARegrouperAutourDemiPension);
}
void TParametresCalculateur::SetOptionsCalculQuinzaines(
    TypeOptionsCalculQuinzaines AOptionsCalculQuinzaines) {
  Modifier(ModCalculateur(1), {}, FOptionsCalculQuinzaines, AOptionsCalculQuinzaines);
}
void TParametresCalculateur::SetRepartitionServicesDP(bool ARepartitionServicesDP) {
  Modifier(ModCalculateur(2), {}, FRepartitionServicesDP, ARepartitionServicesDP);
}
void TParametresCalculateur::SetRegroupementRencontres(
    TypeRegroupementRencontre ARegroupementRencontres) {
  Modifier(ModCalculateur(3), {}, FRegroupementRencontres, ARegroupementRencontres);
}
void TParametresCalculateur::SetJourneesAIgnorer(TypeJoursSemaine AJourneesAIgnorer) {
  // Converted first, so that the comparison, the stored field and the value sent on all rest on
  // the same form of the set.
  const TypeJoursSemaine jours = TMethodesJoursSemaine::CardinalEnEnsemble(AJourneesAIgnorer);
  // An unchanged set returns before the rollback save and the notification, so setting the same
  // days twice leaves no second trace.
  if (jours == FJourneesAIgnorer) return;
  // Must come before the assignment: afterwards the previous days would already be overwritten and
  // could not be saved.
  SauvegarderPourRollback();
  FJourneesAIgnorer = jours;
  // Sent after the store, under number 4 and as a uint32_t Cardinal. This is the type that the
  // action of row 4 extracts at replay, so the two have to agree.
  ApresStockage(4, ModCalculateur(4).Nom, {}, {}, TypeValeurParametre::Cardinal,
                TMethodesJoursSemaine::EnsembleEnCardinal(jours), false, {});
}
void TParametresCalculateur::SetMaxContraintesParRessource(uint32_t AMaxContraintesParRessource) {
  Modifier(ModCalculateur(5), {}, FMaxContraintesParRessource, AMaxContraintesParRessource);
}
void TParametresCalculateur::SetIndispANePasAppliquer(TypeDiagnostics AIndispANePasAppliquer) {
  // A set of diagnostics has no plain value type; its value form is the Int64 defined by the
  // TTraitsValeur specialisation in the header, which keeps the five carried bits.
  Modifier(ModCalculateur(6), {}, FIndispANePasAppliquer, AIndispANePasAppliquer);
}
void TParametresCalculateur::SetViolationsActives(bool AViolationsActives) {
  Modifier(ModCalculateur(7), {}, FViolationsActives, AViolationsActives);
}
void TParametresCalculateur::SetEtalerCoursSurSemaineOptim(bool AEtalerCoursSurSemaineOptim) {
  Modifier(ModCalculateur(8), {}, FEtalerCoursSurSemaineOptim, AEtalerCoursSurSemaineOptim);
}
void TParametresCalculateur::SetAutoriserDepassementSeuils(bool AAutoriserDepassementSeuils) {
  Modifier(ModCalculateur(9), {}, FAutoriserDepassementSeuils, AAutoriserDepassementSeuils);
}
void TParametresCalculateur::SetChoixOptim(int32_t ATypeOptim, TypeOrdreOptim AOrdre,
                                           TypeChoixOptim AChoixOptim) {
  // Same sequence as the selector names of row 10, TypeOptim then Ordre. The order is passed as
  // received, not as an index: order 2 stays 2 here, although it designates element 1. A replay
  // gives it back to this setter, which shifts it again.
  const int32_t selecteurs[] = {ATypeOptim, AOrdre};
  // ElementVerifie runs while the arguments are evaluated, so a selector out of range fails before
  // Modifier is entered and nothing has changed.
  Modifier(ModCalculateur(10), selecteurs,
           ParOrdre(ElementVerifie(FChoixOptim, ATypeOptim), AOrdre), AChoixOptim);
}
void TParametresCalculateur::SetInfosPoidsLimiteMatin(int32_t AInfosPoidsLimiteMatin) {
  Modifier(ModCalculateur(11), {}, FInfosPoidsLimiteMatin, AInfosPoidsLimiteMatin);
}
void TParametresCalculateur::SetInfosPoidsLimiteJournee(int32_t AInfosPoidsLimiteJournee) {
  Modifier(ModCalculateur(12), {}, FInfosPoidsLimiteJournee, AInfosPoidsLimiteJournee);
}
void TParametresCalculateur::SetInfosPoidsLimiteApMidi(int32_t AInfosPoidsLimiteApMidi) {
  Modifier(ModCalculateur(13), {}, FInfosPoidsLimiteApMidi, AInfosPoidsLimiteApMidi);
}
void TParametresCalculateur::SetAssouplissementActif(int32_t AGenre, bool AAssouplissementActif) {
  // The single selector tells which element changed; without it a replay could not know the genre.
  // The array is local and has to last just for the call below.
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(14), selecteurs, ElementVerifie(FAssouplissementActif, AGenre),
           AAssouplissementActif);
}
void TParametresCalculateur::SetAssouplissementNbViolations(int32_t AGenre,
                                                            int32_t AAssouplissementNbViolations) {
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(15), selecteurs, ElementVerifie(FAssouplissementNbViolations, AGenre),
           AAssouplissementNbViolations);
}
void TParametresCalculateur::SetAssouplissementSeuil1(int32_t AGenre,
                                                      int32_t AAssouplissementSeuil1) {
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(16), selecteurs, ElementVerifie(FAssouplissementSeuil1, AGenre),
           AAssouplissementSeuil1);
}
void TParametresCalculateur::SetAssouplissementSeuil2(int32_t AGenre,
                                                      int32_t AAssouplissementSeuil2) {
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(17), selecteurs, ElementVerifie(FAssouplissementSeuil2, AGenre),
           AAssouplissementSeuil2);
}
void TParametresCalculateur::SetOptionsCalcul(int32_t AGenre, int32_t AOptionsCalcul) {
  // The valid genres here are the indices of TypeOptions, not those of the relaxations.
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(18), selecteurs, ElementVerifie(FOptionsCalcul, AGenre), AOptionsCalcul);
}
void TParametresCalculateur::SetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre,
                                                       int32_t ABornesMultiCalculDebut) {
  // The criterion keeps its numbering from 1 in the selector, while ParOrdre alone does the shift:
  // criterion 1 is passed as 1 and changes element 0. The end and step setters work alike.
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(19), selecteurs, ParOrdre(FBornesMultiCalculDebut, AGenre),
           ABornesMultiCalculDebut);
}
void TParametresCalculateur::SetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre,
                                                     int32_t ABornesMultiCalculFin) {
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(20), selecteurs, ParOrdre(FBornesMultiCalculFin, AGenre),
           ABornesMultiCalculFin);
}
void TParametresCalculateur::SetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre,
                                                     int32_t ABornesMultiCalculPas) {
  const int32_t selecteurs[] = {AGenre};
  Modifier(ModCalculateur(21), selecteurs, ParOrdre(FBornesMultiCalculPas, AGenre),
           ABornesMultiCalculPas);
}
void TParametresCalculateur::SetIncompatibiliteMatiere2jours(bool AIncompatibiliteMatiere2jours) {
  Modifier(ModCalculateur(22), {}, FIncompatibiliteMatiere2jours, AIncompatibiliteMatiere2jours);
}

void TParametresCalculateur::AppliquerModification(int32_t AIndice,
                                                   const TDictionnaireParametres& AParametres) {
  // AIndice is a row number of the table, from 0 to 22. A row's action is a setter of this class,
  // so a replayed value meets the same checks as a direct change.
  Rejouer<TParametresCalculateur>(*this, ModificateursCalculateur(), AIndice, AParametres);
}

void TParametresCalculateur::InitialiserValeursParDefaut() {
  // Three settings depend on the country: the grouping around the half-board, the spreading over
  // the week and the option weights. The others get fixed values. The fields are assigned
  // directly, so no setter runs and no rollback state is saved from here.
  const TypeParametresSelonPays pays = RemplirParametresSelonPays();
  FRegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
  FOptionsCalculQuinzaines = {};
  FRepartitionServicesDP = true;
  // A set with one element, not an empty one.
  FRegroupementRencontres = {rrResponsables};
  FJourneesAIgnorer = 0;
  FMaxContraintesParRessource = 0;
  FIndispANePasAppliquer = {};
  FViolationsActives = false;
  FEtalerCoursSurSemaineOptim = pays.EtalerCoursSurSemaineDef;
  FAutoriserDepassementSeuils = false;
  // Both kinds of optimisation start with the same ranking: order 1 is tcoDJLibres, order 2
  // tcoTrous and order 3 tcoIsoles.
  for (auto& choix : FChoixOptim) choix = {tcoDJLibres, tcoTrous, tcoIsoles};
  FInfosPoidsLimiteMatin = FInfosPoidsLimiteJournee = FInfosPoidsLimiteApMidi = 0;
  FAssouplissementActif = {};
  FAssouplissementNbViolations = {};
  FAssouplissementSeuil1 = {};
  FAssouplissementSeuil2 = {};
  FOptionsCalcul = pays.OptionsCalculDef;
  // Must follow the copy of the country's weights, which would otherwise overwrite this zero.
  FOptionsCalcul[DemiHeureStupide] = 0;
  FBornesMultiCalculDebut = {};
  FBornesMultiCalculFin = {};
  FBornesMultiCalculPas = {};
  FIncompatibiliteMatiere2jours = false;
}

// The sequence of calls is the layout of the stream: moving, adding or removing one shifts the
// fields after it for data already stored. Fields that need a conversion go through a local that
// the stream takes by reference, and are then rebuilt from it, whether or not the stream changed
// it.
void TParametresCalculateur::Champs(TFluxChamps& AFlux) {
  // Sets travel as their masks; what a stored mask holds beyond the elements is dropped.
  auto ensemble = [&AFlux](auto& AEnsemble) {
    using TSet = std::remove_reference_t<decltype(AEnsemble)>;
    uint32_t masque = TMethodesSetOf<TSet>::EnsembleEnCardinal(AEnsemble);
    AFlux.Cardinal(masque);
    AEnsemble = TMethodesSetOf<TSet>::CardinalEnEnsemble(masque);
  };
  AFlux.Booleen(FRegrouperAutourDemiPension);
  ensemble(FOptionsCalculQuinzaines);
  AFlux.Booleen(FRepartitionServicesDP);
  ensemble(FRegroupementRencontres);
  // The days do not use the lambda above, as their conversions belong to TMethodesJoursSemaine.
  uint32_t jours = TMethodesJoursSemaine::EnsembleEnCardinal(FJourneesAIgnorer);
  AFlux.Cardinal(jours);
  FJourneesAIgnorer = TMethodesJoursSemaine::CardinalEnEnsemble(jours);
  AFlux.Cardinal(FMaxContraintesParRessource);
  // Rebuilding the set from the integer also trims the field itself: a diagnostic outside the five
  // carried ones is gone from FIndispANePasAppliquer after this call, whichever way the stream
  // runs.
  int64_t diagnostics =
      TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(FIndispANePasAppliquer);
  AFlux.Int64(diagnostics);
  FIndispANePasAppliquer = TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(diagnostics);
  AFlux.Booleen(FViolationsActives);
  AFlux.Booleen(FEtalerCoursSurSemaineOptim);
  AFlux.Booleen(FAutoriserDepassementSeuils);
  // Six integers follow one another: orders 1 to 3 of kind 0, then orders 1 to 3 of kind 1.
  for (auto& parOrdre : FChoixOptim)
    for (TypeChoixOptim& choix : parOrdre) {
      // The enumeration occupies one byte, whereas Integer works on an int32_t, hence the widened
      // copy. The number stored is the enumerator's value, so reordering TypeChoixOptim would
      // change the meaning of existing data.
      int32_t valeur = choix;
      AFlux.Integer(valeur);
      choix = static_cast<TypeChoixOptim>(valeur);
    }
  AFlux.Integer(FInfosPoidsLimiteMatin);
  AFlux.Integer(FInfosPoidsLimiteJournee);
  AFlux.Integer(FInfosPoidsLimiteApMidi);
  // The second argument is the stream member that handles one element, so it has to match the
  // element type: Booleen for this array, Integer for the seven that follow.
  AFlux.Tableau(FAssouplissementActif, &TFluxChamps::Booleen);
  AFlux.Tableau(FAssouplissementNbViolations, &TFluxChamps::Integer);
  AFlux.Tableau(FAssouplissementSeuil1, &TFluxChamps::Integer);
  AFlux.Tableau(FAssouplissementSeuil2, &TFluxChamps::Integer);
  AFlux.Tableau(FOptionsCalcul, &TFluxChamps::Integer);
  AFlux.Tableau(FBornesMultiCalculDebut, &TFluxChamps::Integer);
  AFlux.Tableau(FBornesMultiCalculFin, &TFluxChamps::Integer);
  AFlux.Tableau(FBornesMultiCalculPas, &TFluxChamps::Integer);
  AFlux.Booleen(FIncompatibiliteMatiere2jours);
}

}  // namespace calvane
