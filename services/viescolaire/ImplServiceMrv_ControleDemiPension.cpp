/*
 * Keeps the canteen's control rows, where each count and the lock are arrays indexed by meal while
 * the date and hour are single values for the row. The methods turn the meal into an index through
 * RangRepas before they write, so a change touches one meal's slots and leaves the other's.
 * Besides the direct setters, GererSurModificationGenreAbsenceRepasALaDate moves the counts when a
 * pupil's meal states change. Each change ends as a modification of the whole row in the table.
 */
#include "services/viescolaire/ImplServiceMrv_ControleDemiPension.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The meal's rank in the rows' per-meal arrays; a value of no meal is refused.
size_t RangRepas(uint32_t AGenreRepas) {
  // The result indexes fixed arrays, so this test is what keeps a value received from a caller
  // inside them. It relies on RepasSoir being the highest meal value; a meal added after it would
  // need this bound and the arrays extended. The type is unsigned, so there is no lower bound to
  // test.
  if (AGenreRepas > RepasSoir) throw EArgumentInvalide("Genre de repas invalide");
  return AGenreRepas;
}

}  // namespace

TXiControleDemiPension& TServiceControleDemiPension::Controles() const {
  return TableDeBase<TXiControleDemiPension>(Base());
}

void TServiceControleDemiPension::Creer(TDateTime ADate, TDateTime AHeure, bool AVerrouille,
                                        uint32_t AGenreRepas, uint32_t ANbrInscrits,
                                        uint32_t ANbrAPreparer, uint32_t ANbrAPreparerSup,
                                        uint32_t ANbrServis, uint32_t ANbrServisSup,
                                        uint32_t& ANumeroCree) {
  // Taken before the row is prepared, so an invalid meal creates nothing.
  const size_t repas = RangRepas(AGenreRepas);
  // The slots of the other meal, and the expected absences of this one, keep the values of a new
  // record.
  TypeControleDemiPension controle = Controles().NouvelArticle();
  controle.Date = ADate;
  controle.Heure = AHeure;
  controle.Verrouille[repas] = AVerrouille;
  controle.NombreInscrits[repas] = ANbrInscrits;
  controle.NombreRepasAPreparer[repas] = ANbrAPreparer;
  controle.NombreRepasAPreparerSup[repas] = ANbrAPreparerSup;
  controle.NombreRepasServis[repas] = ANbrServis;
  controle.NombreRepasServisSup[repas] = ANbrServisSup;
  ANumeroCree = Controles().Creer(controle);
}

void TServiceControleDemiPension::Modifier(uint32_t ANumeroControleDemiPension,
                                           uint32_t AGenreRepas, uint32_t ANbrInscrits,
                                           uint32_t ANbrAbsents, uint32_t ANbrAPreparer,
                                           uint32_t ANbrServis, uint32_t ANbrServisSup) {
  // Leaves the lock, the hour and the extra meals to prepare as they were; only the five counts
  // below are replaced.
  const size_t repas = RangRepas(AGenreRepas);
  ModifierChampService(*this, Controles(), ANumeroControleDemiPension,
                       [&](TypeControleDemiPension& AControle) {
                         AControle.NombreInscrits[repas] = ANbrInscrits;
                         AControle.NombreAbsentsPrevus[repas] = ANbrAbsents;
                         AControle.NombreRepasAPreparer[repas] = ANbrAPreparer;
                         AControle.NombreRepasServis[repas] = ANbrServis;
                         AControle.NombreRepasServisSup[repas] = ANbrServisSup;
                       });
}

// Each use defines one setter that replaces a single count of a single meal. Champ is the name of
// a per-meal array of the row. ANombre replaces the old value, it is not added to it, and it is
// not compared with the other counts.
#define CALVANE_CONTROLE_NOMBRE(Nom, Champ)                                                    \
  void TServiceControleDemiPension::Nom(uint32_t ANumeroControleDemiPension, uint32_t ANombre, \
                                        uint32_t AGenreRepas) {                                \
    const size_t repas = RangRepas(AGenreRepas);                                               \
    ModifierChampService(                                                                      \
        *this, Controles(), ANumeroControleDemiPension,                                        \
        [&](TypeControleDemiPension& AControle) { AControle.Champ[repas] = ANombre; });        \
  }
CALVANE_CONTROLE_NOMBRE(ModifierNombreRepasAPreparerDemiPension, NombreRepasAPreparer)
CALVANE_CONTROLE_NOMBRE(ModifierNombreRepasAPreparerSupDemiPension, NombreRepasAPreparerSup)
CALVANE_CONTROLE_NOMBRE(ModifierNombreRepasServisDemiPension, NombreRepasServis)
CALVANE_CONTROLE_NOMBRE(ModifierNombreRepasServisSupDemiPension, NombreRepasServisSup)
#undef CALVANE_CONTROLE_NOMBRE

void TServiceControleDemiPension::ModifierVerrouillageDemiPension(
    uint32_t ANumeroControleDemiPension, bool AVerrouille, uint32_t AGenreRepas, TDateTime AHeure,
    uint32_t ANbrInscrits, uint32_t ANbrAPreparer, uint32_t ANbrServis) {
  const size_t repas = RangRepas(AGenreRepas);
  ModifierChampService(*this, Controles(), ANumeroControleDemiPension,
                       [&](TypeControleDemiPension& AControle) {
                         // Serves to lock and to unlock: with AVerrouille false the hour and the
                         // three counts are written just the same, so the caller must pass current
                         // figures in both cases.
                         AControle.Verrouille[repas] = AVerrouille;
                         // The hour is shared by the meals: locking the dinner replaces the hour
                         // stored when the lunch was locked.
                         AControle.Heure = AHeure;
                         AControle.NombreInscrits[repas] = ANbrInscrits;
                         AControle.NombreRepasAPreparer[repas] = ANbrAPreparer;
                         AControle.NombreRepasServis[repas] = ANbrServis;
                       });
}

void TServiceControleDemiPension::GererSurModificationGenreAbsenceRepasALaDate(
    TypeGenreRepasEleve AGenreRepas, TDateTime ADate, TypeSetEtatAbsenceRepas AOldSet,
    TypeSetEtatAbsenceRepas ANewSet) {
  const uint32_t numero = Controles().ControleDuJour(ADate);
  // 0 means that the day has no control row. None is created here, as there is no count to
  // correct.
  if (numero == 0 || !Controles().ArticleExiste(numero)) return;
  const size_t repas = RangRepas(AGenreRepas);
  // A local copy: the adjustments below reach the table only through the call to Modifier.
  TypeControleDemiPension controle = Controles().Donnees(numero);
  // With nobody enrolled and nothing to prepare, the meal has no figures to correct, and a change
  // of state must not start any.
  if (controle.NombreRepasAPreparer[repas] == 0 && controle.NombreInscrits[repas] == 0) return;
  // One pupil no longer absent is one meal more; never below 0.
  auto ajuster = [&](uint32_t& ANombre, TypeEtatAbsenceRepas AEtat) {
    // Only a state that appears or disappears counts; one present in both sets, or in neither,
    // moves nothing. From 0 a new absence leaves 0, since the unsigned count would otherwise wrap
    // to a huge number.
    const bool avant = AOldSet.Contient(AEtat), apres = ANewSet.Contient(AEtat);
    if (avant && !apres)
      ++ANombre;
    else if (apres && !avant && ANombre > 0)
      --ANombre;
  };
  EnTransaction([&]() -> TRef<IResultat> {
    // Example with 120 to prepare and 118 served, for a pupil going from planned to effective
    // absence: 121 to prepare and 117 served. If the meal is locked, the first figure stays at 120
    // and the second still becomes 117, because the lock freezes only the preparation.
    if (!controle.Verrouille[repas]) ajuster(controle.NombreRepasAPreparer[repas], EAR_Prevue);
    ajuster(controle.NombreRepasServis[repas], EAR_Effective);
    Controles().Modifier(numero, controle);
    return {};
  });
}

void TServiceControleDemiPension::Supprimer(uint32_t ANumeroControleDemiPension) {
  Controles().VerifierArticleExiste(ANumeroControleDemiPension, false);
  Controles().Supprimer(ANumeroControleDemiPension);
}

void TServiceControleDemiPension::DeclarerProxies() {
  RecenserInterface<IServiceControleDemiPension>(false, 10);
}

}  // namespace calvane
