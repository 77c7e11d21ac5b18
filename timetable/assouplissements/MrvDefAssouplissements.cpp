/*
 * Works out, for each kind of soft constraint, how far a measured quantity goes past its limit and
 * how much of that a relaxation takes off. DeltaSeuilNormal reads the limit from the resource, the
 * calculator parameters or the subject constraint, and writes the excess into up to four counts,
 * where a value above 0 means broken. AjusterDeltaPourSeuilPlus then lowers that same delta by the
 * relaxed thresholds and sets FRespecte afresh, so it must run second. Those thresholds live in
 * the calculator parameters under the relaxation's kind. The function at the end builds the set,
 * pairing each relaxation with a diagnostic, resources and weeks.
 */
#include "timetable/assouplissements/MrvDefAssouplissements.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

namespace {

// Worked mornings or afternoons at 8 stand for no limit.
constexpr int32_t kSansLimiteDemiJournees = 8;

// The day forms of a quantity: three counts a day (morning, midday,
// afternoon), or two (before the shortened start, after the shortened end).
int32_t QteMatin(const TypeQuantiteViolation& AQuantite, int32_t AJour) {
  // Days count from 0: day 2 has its morning at index 6, its midday at 7 and its afternoon at 8.
  return AQuantite.Entier(static_cast<size_t>(AJour) * 3);
}
int32_t QteMidi(const TypeQuantiteViolation& AQuantite, int32_t AJour) {
  return AQuantite.Entier(static_cast<size_t>(AJour) * 3 + 1);
}
int32_t QteSoir(const TypeQuantiteViolation& AQuantite, int32_t AJour) {
  return AQuantite.Entier(static_cast<size_t>(AJour) * 3 + 2);
}
int32_t QteAuPlusTot(const TypeQuantiteViolation& AQuantite, int32_t AJour) {
  // In the two-count form day 2 sits at indexes 4 and 5. Both forms read the same array, so the
  // helpers must match the diagnostic that filled the quantity.
  return AQuantite.Entier(static_cast<size_t>(AJour) * 2);
}
int32_t QteAuPlusTard(const TypeQuantiteViolation& AQuantite, int32_t AJour) {
  return AQuantite.Entier(static_cast<size_t>(AJour) * 2 + 1);
}

const TParametresCalculateur* Calculateur(TBaseXiMrv& ABase) {
  return ABase.Blocs().Calculateur;
}

uint32_t JoursParSemaineMoins1(TBaseXiMrv& ABase) {
  const TParametresGrille* grille = ABase.Blocs().Grille;
  // The index of the last day, counted from 0. Without a grid the week is taken as seven full
  // days.
  return grille ? grille->GetJoursParSemaineMoins1() : 6;
}

}  // namespace

TypeContraintesRessource LimitesDeRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                            uint32_t ANumero) {
  TypeContraintesRessource limites;
  // Other kinds of resources get the limits as default-built, as does a base without the
  // constraint queries.
  if (AGenre != Professeur && AGenre != Classe && AGenre != PartieDivision) return limites;
  if (auto* requetes = ABase.Requetes<TRequetesContraintes>())
    requetes->ContraintesDeRessource(AGenre, ANumero, limites);
  return limites;
}

// TAssouplissementSeuils

int32_t TAssouplissementSeuils::GetPlus() const {
  const TParametresCalculateur* calculateur = Calculateur(FBase);
  // Without calculator parameters the threshold is 0, so relaxing takes nothing off the excess.
  return calculateur ? calculateur->GetAssouplissementSeuil1(FGenre) : 0;
}

// The second threshold of the kind, which TAssouplissementDJT applies to afternoons while GetPlus
// serves for mornings.
int32_t TAssouplissementSeuils::GetPlusSoir() const {
  const TParametresCalculateur* calculateur = Calculateur(FBase);
  return calculateur ? calculateur->GetAssouplissementSeuil2(FGenre) : 0;
}

void TAssouplissementSeuils::SetPlus(int32_t APlus) {
  // The service goes first, and the parameters are written directly only when there is none. With
  // neither, the value is dropped and GetPlus still answers 0.
  if (const auto service = ServiceDeBase<IServiceParametresCalculateur>(&FBase))
    service->ModifierAssouplissement_SetSeuil1(FGenre, APlus);
  else if (TParametresCalculateur* calculateur = FBase.Blocs().Calculateur)
    calculateur->SetAssouplissementSeuil1(FGenre, APlus);
}

// TAssouplissementSeuilSimple

void TAssouplissementSeuilSimple::InitialiserSeuilsActifs(int32_t AValeur) {
  // AValeur is a switch, not the threshold to store: 0 keeps one already set, anything else resets
  // it. From a threshold of 3, passing 0 leaves 3 and passing 5 gives 1.
  if (AValeur != 0 || GetPlus() == 0) SetPlus(1);
}

void TAssouplissementSeuilSimple::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const {
  // With a threshold of 1, an excess of 1 drops to 0 and is accepted, while an excess of 2 leaves
  // 1 and stays broken.
  ADelta.FPlacesSupp -= GetPlus();
  ADelta.FRespecte = ADelta.FPlacesSupp <= 0;
}

bool TAssouplissementSeuilSimple::CalculerReincrement(int32_t ASemaine, uint32_t APlace,
                                                      int32_t& AIncrement,
                                                      const TViolable& AViolable,
                                                      const TypeViolationForcee& AContenuForce,
                                                      bool AForce) const {
  // The forced allowance is tried first; when it grants an increment, that one stands and the
  // relaxed threshold is not looked at.
  if (TAssouplissement::CalculerReincrement(ASemaine, APlace, AIncrement, AViolable, AContenuForce,
                                            AForce))
    return true;
  const TValeursIntermediaires* responsable = AViolable.ValeursIntermediairesResponsable;
  const int32_t depassement = responsable ? responsable->ValeurDepassement(ASemaine, APlace) : 0;
  const int32_t plus = GetPlus();
  if (depassement > plus) return false;
  // The margin left plus one: a threshold of 2 gives 2 for an overshoot of 1, and 1 for an
  // overshoot of 2. Past the threshold the method has already refused.
  AIncrement = plus - depassement + 1;
  return true;
}

// TAssouplissementMaxHoraireRessource

int32_t TAssouplissementMaxHoraireRessource::Limite(const TypeIdentiteViolation& AIdentite) const {
  const TypeContraintesRessource c =
      LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  switch (AIdentite.FPlage) {
    case pvMatin:
      return static_cast<int32_t>(c.MaxHeuresMatin);
    case pvSoir:
      return static_cast<int32_t>(c.MaxHeuresApresMidi);
    case pvMatinOuSoir:
      // This range spans both halves of the day, so its limit is the sum: 4 in the morning and 3
      // in the afternoon give 7.
      return static_cast<int32_t>(c.MaxHeuresMatin + c.MaxHeuresApresMidi);
    case pvJournee:
      return static_cast<int32_t>(c.MaxHeuresParJour);
    default:
      // A negative value tells DeltaSeuilNormal that the range has no limit to subtract.
      return -1;
  }
}

void TAssouplissementMaxHoraireRessource::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite,
    TypeDeltaSeuilViolation& AResultat) const {
  const int32_t limite = Limite(AIdentite);
  // Against a limit of 4, 6 places give an excess of 2, and 4 places give 0, which is respected.
  // With no limit known, the whole quantity is excess.
  AResultat.FPlacesSupp = limite < 0 ? AQuantite.Places() : AQuantite.Places() - limite;
  AResultat.FRespecte = AResultat.FPlacesSupp < 1;
}

std::string TAssouplissementMaxHoraireRessource::StrSeuilNormal(
    const TypeIdentiteViolation& AIdentite) const {
  const int32_t limite = Limite(AIdentite);
  switch (AIdentite.FPlage) {
    case pvMatin:
      return "M" + std::to_string(limite);
    case pvSoir:
      return "S" + std::to_string(limite);
    case pvMatinOuSoir:
      return "K" + std::to_string(limite);
    case pvJournee:
      return "J" + std::to_string(limite);
    default:
      return "!BUG!";
  }
}

// TAssouplissementPoidsPedagogiques

int32_t TAssouplissementPoidsPedagogiques::Limite(const TypeIdentiteViolation& AIdentite) const {
  const TParametresCalculateur* calculateur = Calculateur(FBase);
  const TParametresGrille* grille = FBase.Blocs().Grille;
  // The configured weights are per sequence while quantities are in places, so each limit is
  // scaled: a weight of 3 with 2 places per sequence gives 6. Without a grid the factor is 1.
  const int32_t sequence = grille ? static_cast<int32_t>(grille->GetPlacesParSequence()) : 1;
  // Without parameters there is no weight limit, and -1 makes the whole quantity count as excess.
  if (!calculateur) return -1;
  switch (AIdentite.FPlage) {
    case pvMatin:
      return sequence * calculateur->GetInfosPoidsLimiteMatin();
    case pvSoir:
      return sequence * calculateur->GetInfosPoidsLimiteApMidi();
    case pvMatinOuSoir:
      return sequence *
             (calculateur->GetInfosPoidsLimiteMatin() + calculateur->GetInfosPoidsLimiteApMidi());
    case pvJournee:
      return sequence * calculateur->GetInfosPoidsLimiteJournee();
    default:
      return -1;
  }
}

void TAssouplissementPoidsPedagogiques::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                         const TypeQuantiteViolation& AQuantite,
                                                         TypeDeltaSeuilViolation& AResultat) const {
  const int32_t limite = Limite(AIdentite);
  // The limit is already in places here, so the two can be subtracted: 8 places against 6 leave 2.
  AResultat.FPlacesSupp = limite < 0 ? AQuantite.Places() : AQuantite.Places() - limite;
  AResultat.FRespecte = AResultat.FPlacesSupp <= 0;
}

std::string TAssouplissementPoidsPedagogiques::StrSeuilNormal(
    const TypeIdentiteViolation& AIdentite) const {
  // Computed before the range is looked at; for an unknown range it would be -1, and the default
  // case drops it.
  const std::string limite = std::to_string(Limite(AIdentite));
  switch (AIdentite.FPlage) {
    case pvMatin:
      return "M" + limite;
    case pvSoir:
      return "S" + limite;
    case pvMatinOuSoir:
      return "K" + limite;
    case pvJournee:
      return "J" + limite;
    default:
      return "!BUG!";
  }
}

bool TAssouplissementPoidsPedagogiques::CalculerReincrement(
    int32_t ASemaine, uint32_t APlace, int32_t& AIncrement, const TViolable& AViolable,
    const TypeViolationForcee& AContenuForce, bool AForce) const {
  if (TAssouplissementSeuilSimple::CalculerReincrement(ASemaine, APlace, AIncrement, AViolable,
                                                       AContenuForce, AForce))
    return true;
  // Once the forced and simple tests have refused, the worst overshoot among all the counters
  // decides. Starting at 0 makes a missing list, null entries and negative overshoots count as no
  // overshoot.
  int32_t plusGrand = 0;
  if (AViolable.ToutesValeursIntermediaires)
    for (const TValeursIntermediaires* valeurs : *AViolable.ToutesValeursIntermediaires)
      if (valeurs) plusGrand = std::max(plusGrand, valeurs->ValeurDepassement(ASemaine, APlace));
  if (plusGrand > GetPlus()) return false;
  // A fixed step of 1, unlike the simple threshold, which hands out the whole margin left.
  AIncrement = 1;
  return true;
}

// TAssouplissementMatieres

void TAssouplissementMatieres::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                const TypeQuantiteViolation& AQuantite,
                                                TypeDeltaSeuilViolation& AResultat) const {
  const uint8_t diagnostic = AIdentite.FDiagnostic;
  // The starting case is a limit of 0, which stands for diagnostics outside the two ranges below,
  // such as DiagSuccessionMatiere.
  AResultat.FPlacesSupp = AQuantite.Places();
  if (diagnostic >= DiagMatieresIncompatiblesJournee &&
      diagnostic <= DiagMatieresIncompatiblesDeuxJours) {
    // Incompatible subjects have a limit of 1, the same one StrSeuilNormal writes, so a quantity
    // of 2 is an excess of 1.
    AResultat.FPlacesSupp = AQuantite.Places() - 1;
  } else if (diagnostic >= DiagMaximumHoraireMatiereJourneeAB &&
             diagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) {
    auto* contraintes = dynamic_cast<TXiContrainteMatiereClasse*>(
        FBase.GetTableFromType(TXiContrainteMatiereClasse::ClasseStatique()));
    // Stays 0 when the table or the constraint's row is gone, and the whole quantity is then
    // excess.
    int32_t maximum = 0;
    if (contraintes && contraintes->ArticleExiste(AIdentite.FNumeroContrainteMatiere))
      maximum =
          static_cast<int32_t>(contraintes->Donnees(AIdentite.FNumeroContrainteMatiere).MaxHeures);
    AResultat.FPlacesSupp = AQuantite.Places() - maximum;
  }
  AResultat.FRespecte = AResultat.FPlacesSupp < 1;
}

std::string TAssouplissementMatieres::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  const uint8_t diagnostic = AIdentite.FDiagnostic;
  // Succession and incompatibility have fixed limits, so they are answered without needing the
  // constraint's row.
  if (diagnostic == DiagSuccessionMatiere) return "0";
  if (diagnostic >= DiagMatieresIncompatiblesJournee &&
      diagnostic <= DiagMatieresIncompatiblesDeuxJours)
    return "1";
  auto* contraintes = dynamic_cast<TXiContrainteMatiereClasse*>(
      FBase.GetTableFromType(TXiContrainteMatiereClasse::ClasseStatique()));
  if (!contraintes || !contraintes->ArticleExiste(AIdentite.FNumeroContrainteMatiere))
    return "!BUG!";
  const TypeContrainteMatiereClasse& contrainte =
      contraintes->Donnees(AIdentite.FNumeroContrainteMatiere);
  // The unit comes from the constraint's row, not from the diagnostic: a half-day maximum of 3
  // reads DJ3, and a daily one J3.
  if (contrainte.Incompatibilite == MaxHDemiJournee)
    return "DJ" + std::to_string(contrainte.MaxHeures);
  if (contrainte.Incompatibilite == MaxHJournee) return "J" + std::to_string(contrainte.MaxHeures);
  return "!BUG!";
}

bool TAssouplissementMatieres::ConditionEnPlus(const TypeIdentiteViolation& AIdentite) const {
  const uint8_t d = AIdentite.FDiagnostic;
  const bool matiere =
      (d >= DiagSuccessionMatiere && d <= DiagMatieresIncompatiblesDeuxJours) ||
      (d >= DiagMaximumHoraireMatiereJourneeAB && d <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
      d == DiagOrdreHebdo || d == DiagEnchainementImposeJournee ||
      d == DiagEnchainementImposeDemiJournee;
  // The other diagnostics name no pair of subjects to check, so nothing holds the relaxation back.
  if (!matiere) return true;
  auto* contraintes = dynamic_cast<TXiContrainteMatiereClasse*>(
      FBase.GetTableFromType(TXiContrainteMatiereClasse::ClasseStatique()));
  // A subject diagnostic whose constraint is gone is refused, since its two subjects cannot be
  // known.
  if (!contraintes || !contraintes->ArticleExiste(AIdentite.FNumeroContrainteMatiere)) return false;
  const TypeContrainteMatiereClasse& contrainte =
      contraintes->Donnees(AIdentite.FNumeroContrainteMatiere);
  // Both subjects must be marked as relaxed for the class; one of the two is not enough.
  return PourMatiere(AIdentite.FGenreRessource, AIdentite.FNumeroRessource,
                     contrainte.NumeroMatiere1) &&
         PourMatiere(AIdentite.FGenreRessource, AIdentite.FNumeroRessource,
                     contrainte.NumeroMatiere2);
}

bool TAssouplissementMatieres::PourMatiere(TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource, uint32_t AMatiere) const {
  uint32_t classe = ANumeroRessource;
  // Relations are looked up on whole classes, so a part of a class goes through the class it
  // belongs to. A part that is gone has no class, and the answer is false.
  if (AGenreRessource == PartieDivision) {
    auto* parties = dynamic_cast<TXiPartieDeClasse*>(
        FBase.GetTableFromType(TXiPartieDeClasse::ClasseStatique()));
    if (!parties || !parties->ArticleExiste(ANumeroRessource)) return false;
    classe = parties->Donnees(ANumeroRessource).NumeroClasse;
  }
  auto* relations = dynamic_cast<TXiRelationAssouplissementMatiereRessource*>(
      FBase.GetTableFromType(TXiRelationAssouplissementMatiereRessource::ClasseStatique()));
  // The search uses the relaxation's own diagnostic, not one taken from the violation. Without the
  // relation table no subject is relaxed.
  return relations && relations->RelationExiste(FDiagnostic, Classe, classe, AMatiere);
}

// TAssouplissementPLG

void TAssouplissementPLG::InitialiserSeuilsActifs(int32_t AValeur) {
  if (AValeur != 0 || GetPlus() == 0) SetPlus(1);
}

void TAssouplissementPLG::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite,
                                           TypeDeltaSeuilViolation& AResultat) const {
  const TypeContraintesRessource c =
      LimitesDeRessource(FBase, Professeur, AIdentite.FNumeroRessource);
  // Both counters start at what the teacher is promised and go down for each free day or half day
  // found. What stays above 0 is still missing, and a negative value is a surplus.
  int32_t jours = static_cast<int32_t>(c.JoursLibresGarantis);
  int32_t demiJours = static_cast<int32_t>(c.DemiJoursLibresGarantis);
  const TParametresGrille* grille = FBase.Blocs().Grille;
  const TParametresCalculateur* calculateur = Calculateur(FBase);
  // A bit mask where bit n stands for day n, so 1 << 2 ignores day 2.
  const TypeJoursSemaine ignores = calculateur ? calculateur->GetJourneesAIgnorer() : 0;
  const int32_t dernierJour = static_cast<int32_t>(JoursParSemaineMoins1(FBase));
  const auto libreGrille = [&](int32_t ADemi, int32_t AJour) {
    return grille && grille->GetJoursLibres(ADemi, AJour);
  };
  // Marks the days used as full free days, so that their halves are not counted again as free half
  // days.
  std::array<bool, 7> joursLibres{};
  // Empty days are used in order of the halves the grid does not already free: none, one, then
  // two. Say one day is promised, and day 2 (afternoon free on the grid) and day 4 (fully open)
  // are both empty. Pass 1 takes day 2, and day 4 still yields two half days; taking day 4 first
  // would leave only one.
  for (int32_t passe = 0; passe <= 2 && jours > 0; ++passe)
    for (int32_t jour = 0; jour <= dernierJour && jour < 7 && jours > 0; ++jour) {
      const int32_t nonLibres = (libreGrille(0, jour) ? 0 : 1) + (libreGrille(1, jour) ? 0 : 1);
      // An ignored day cannot serve as a full free day, though its empty halves still count in the
      // loop below.
      if (nonLibres != passe || joursLibres[static_cast<size_t>(jour)] || ((ignores >> jour) & 1))
        continue;
      // Midday counts too: a single course there keeps the day from being fully free.
      if (QteMatin(AQuantite, jour) == 0 && QteMidi(AQuantite, jour) == 0 &&
          QteSoir(AQuantite, jour) == 0) {
        --jours;
        joursLibres[static_cast<size_t>(jour)] = true;
      }
    }
  for (int32_t jour = 0; jour <= dernierJour && jour < 7; ++jour) {
    if (joursLibres[static_cast<size_t>(jour)]) continue;
    // A half the grid already frees earns nothing towards the promise, so only open halves left
    // empty are counted.
    const bool matin = !libreGrille(0, jour) && QteMatin(AQuantite, jour) == 0;
    const bool soir = !libreGrille(1, jour) && QteSoir(AQuantite, jour) == 0;
    demiJours -= (matin ? 1 : 0) + (soir ? 1 : 0);
    // With both halves empty but midday in use, the day is worth one half day rather than two, so
    // one is given back.
    if (matin && soir && QteMidi(AQuantite, jour) > 0) ++demiJours;
  }
  AResultat.FPlacesSupp = jours;
  AResultat.FPlacesSupp2 = demiJours;
  AResultat.FRespecte = jours <= 0 && demiJours <= 0;
}

void TAssouplissementPLG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const {
  for (int32_t i = 0; i < GetPlus(); ++i) {
    // Each step turns a missing day into a missing half day, or takes off a half day when no day
    // is missing. With one day and no half day missing, a threshold of 1 leaves 0 and 1, still
    // broken; a threshold of 2 leaves 0 and 0.
    if (ADelta.FPlacesSupp > 0) {
      --ADelta.FPlacesSupp;
      ++ADelta.FPlacesSupp2;
    } else {
      --ADelta.FPlacesSupp2;
    }
  }
  ADelta.FRespecte = ADelta.FPlacesSupp <= 0 && ADelta.FPlacesSupp2 <= 0;
}

std::string TAssouplissementPLG::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  const TypeContraintesRessource c =
      LimitesDeRessource(FBase, Professeur, AIdentite.FNumeroRessource);
  std::string texte = "J" + std::to_string(c.JoursLibresGarantis) + "DJ" +
                      std::to_string(c.DemiJoursLibresGarantis);
  const TParametresCalculateur* calculateur = Calculateur(FBase);
  const TypeJoursSemaine ignores = calculateur ? calculateur->GetJourneesAIgnorer() : 0;
  // Only the seven day bits are looked at. Ignoring days 2 and 5 adds " (sauf 2,5) ", with days
  // numbered from 0.
  if (ignores & 0x7F) {
    std::string jours;
    for (int32_t jour = 0; jour < 7; ++jour)
      if ((ignores >> jour) & 1) jours += (jours.empty() ? "" : ",") + std::to_string(jour);
    texte += " (sauf " + jours + ") ";
  }
  return texte;
}

// TAssouplissementJEG

void TAssouplissementJEG::InitialiserSeuilsActifs(int32_t AValeur) {
  if (AValeur != 0 || GetPlus() == 0) SetPlus(1);
}

void TAssouplissementJEG::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite,
                                           TypeDeltaSeuilViolation& AResultat) const {
  int32_t tot = 0;
  int32_t tard = 0;
  // Other kinds of resources are promised nothing, so both targets stay 0 and the constraint is
  // respected.
  if (AIdentite.FGenreRessource == Professeur || AIdentite.FGenreRessource == Classe ||
      AIdentite.FGenreRessource == PartieDivision) {
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    // A promise needs both a number of days and a number of hours; if either is 0 there is nothing
    // to keep.
    if (c.JoursEcourtesAuPlusTotGarantis > 0 && c.NombreHeuresEcourteesAuPlusTot > 0)
      tot = static_cast<int32_t>(c.JoursEcourtesAuPlusTotGarantis);
    if (c.JoursEcourtesAuPlusTardGarantis > 0 && c.NombreHeuresEcourteesAuPlusTard > 0)
      tard = static_cast<int32_t>(c.JoursEcourtesAuPlusTardGarantis);
  }
  const int32_t dernierJour = static_cast<int32_t>(JoursParSemaineMoins1(FBase));
  for (int32_t jour = 0; jour <= dernierJour && jour < 7; ++jour) {
    // A day counts when nothing occupies its shortened stretch, which includes a day with no
    // course at all. With 2 promised and 3 such days, tot ends at -1, a surplus.
    if (QteAuPlusTot(AQuantite, jour) == 0) --tot;
    if (QteAuPlusTard(AQuantite, jour) == 0) --tard;
  }
  AResultat.FPlacesSupp = tot;
  AResultat.FPlacesSupp2 = tard;
  AResultat.FRespecte = tot <= 0 && tard <= 0;
}

std::string TAssouplissementJEG::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  // The text comes from the display queries rather than from the limits used above. A part of a
  // class, or a base without those queries, gets an empty text.
  if (AIdentite.FGenreRessource == Professeur)
    if (const auto* visu = FBase.Requetes<TRequetesVisuProfesseur>())
      return visu->Contraintes(AIdentite.FNumeroRessource);
  if (AIdentite.FGenreRessource == Classe)
    if (const auto* visu = FBase.Requetes<TRequetesVisuClasse>())
      return visu->Contraintes(AIdentite.FNumeroRessource);
  return {};
}

void TAssouplissementJEG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const {
  // When neither promise is broken, the surpluses are left as they are.
  if (ADelta.FPlacesSupp > 0 || ADelta.FPlacesSupp2 > 0)
    for (int32_t i = 0; i < GetPlus(); ++i) {
      // Each step lowers the larger count, and a tie goes to the late one. From 2 and 1, a
      // threshold of 2 gives 1 and 1, then 1 and 0, still broken; a third step would settle it.
      if (ADelta.FPlacesSupp2 < ADelta.FPlacesSupp)
        --ADelta.FPlacesSupp;
      else if (ADelta.FPlacesSupp2 > 0)
        --ADelta.FPlacesSupp2;
    }
  ADelta.FRespecte = ADelta.FPlacesSupp <= 0 && ADelta.FPlacesSupp2 <= 0;
}

// TAssouplissementDJT

void TAssouplissementDJT::InitialiserSeuilsActifs(int32_t AValeur) {
  // One threshold set is enough to keep both, even if the other is 0. Otherwise both become 1,
  // whatever the non-zero AValeur.
  if (AValeur == 0 && (GetPlus() != 0 || GetPlusSoir() != 0)) return;
  if (const auto service = ServiceDeBase<IServiceParametresCalculateur>(&FBase)) {
    service->ModifierAssouplissement_SetSeuils(FGenre, 1, 1);
  } else if (TParametresCalculateur* calculateur = FBase.Blocs().Calculateur) {
    calculateur->SetAssouplissementSeuil1(FGenre, 1);
    calculateur->SetAssouplissementSeuil2(FGenre, 1);
  }
}

void TAssouplissementDJT::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite,
                                           TypeDeltaSeuilViolation& AResultat) const {
  int32_t matins = 0;
  int32_t soirs = 0;
  int32_t midis = 0;
  int32_t pleins = 0;
  for (int32_t jour = 0; jour < 7; ++jour) {
    const bool matin = QteMatin(AQuantite, jour) > 0;
    const bool soir = QteSoir(AQuantite, jour) > 0;
    matins += matin ? 1 : 0;
    soirs += soir ? 1 : 0;
    // Midday counts only on a day with neither half worked, so that a day already counted does not
    // weigh more for it.
    midis += (!matin && !soir && QteMidi(AQuantite, jour) > 0) ? 1 : 0;
    pleins += (matin && soir) ? 1 : 0;
  }
  const TypeContraintesRessource c =
      LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  const int32_t m = static_cast<int32_t>(c.MaxMatinsTravailles);
  const int32_t s = static_cast<int32_t>(c.MaxApresMidisTravailles);
  AResultat.FPlacesSupp = matins - m;
  if (AResultat.FPlacesSupp > 0 && m == kSansLimiteDemiJournees) AResultat.FPlacesSupp = 0;
  AResultat.FPlacesSupp2 = soirs - s;
  if (AResultat.FPlacesSupp2 > 0 && s == kSansLimiteDemiJournees) AResultat.FPlacesSupp2 = 0;
  // The total is tested as well as each half. With limits of 4 and 3, working 4 mornings, 3
  // afternoons and one midday-only day respects both halves but gives 8 - 7 = 1 too many.
  AResultat.FPlacesSupp3 = matins + soirs + midis - m - s;
  // A resource that works by half days may not work both halves of a day, so each such day is an
  // excess.
  AResultat.FPlacesSupp4 = c.TravailEnDemiJournee ? pleins : 0;
  AResultat.FRespecte = AResultat.FPlacesSupp <= 0 && AResultat.FPlacesSupp2 <= 0 &&
                        AResultat.FPlacesSupp3 <= 0 && AResultat.FPlacesSupp4 <= 0;
}

void TAssouplissementDJT::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const {
  const int32_t plus = GetPlus();
  const int32_t plusSoir = GetPlusSoir();
  ADelta.FPlacesSupp -= plus;
  ADelta.FPlacesSupp2 -= plusSoir;
  // The total is loosened by both thresholds together, while days worked in both halves get only
  // the larger one. With 1 and 2, the total drops by 3 and those days by 2.
  ADelta.FPlacesSupp3 -= plus + plusSoir;
  ADelta.FPlacesSupp4 -= std::max(plus, plusSoir);
  ADelta.FRespecte = ADelta.FPlacesSupp <= 0 && ADelta.FPlacesSupp2 <= 0 &&
                     ADelta.FPlacesSupp3 <= 0 && ADelta.FPlacesSupp4 <= 0;
}

std::string TAssouplissementDJT::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  const TypeContraintesRessource c =
      LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  std::string texte;
  // A limit of 8 is left out of the text. With 5 mornings, no afternoon limit and work by half
  // days, the result is M5JP0; with no limit at all it is empty.
  if (c.MaxMatinsTravailles != kSansLimiteDemiJournees)
    texte += "M" + std::to_string(c.MaxMatinsTravailles);
  if (c.MaxApresMidisTravailles != kSansLimiteDemiJournees)
    texte += "S" + std::to_string(c.MaxApresMidisTravailles);
  if (c.TravailEnDemiJournee) texte += "JP0";
  return texte;
}

std::string TAssouplissementDJT::StrSeuilPlus() const {
  return "m" + std::to_string(GetPlus()) + "/s" + std::to_string(GetPlusSoir());
}

// TPseudoAssouplissementPicOccupation

void TPseudoAssouplissementPicOccupation::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite,
    TypeDeltaSeuilViolation& AResultat) const {
  // 1 for kinds without occurrences, 0 for a resource that is gone.
  int32_t occurrences = 0;
  // Without the resource queries the count stays 0, and any use of the resource is an excess.
  if (auto* ressources = FBase.Requetes<TRequetesRessource>())
    occurrences =
        ressources->NombreDOccurences(AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  // A resource with 2 occurrences and a quantity of 3 is 1 over; a quantity of 2 is respected.
  AResultat.FPlacesSupp = AQuantite.Places() - occurrences;
  AResultat.FRespecte = AResultat.FPlacesSupp < 1;
}

std::unique_ptr<TJeuDAssouplissements> CreerJeuDAssouplissements(TBaseXiMrv& ABase) {
  TypeDomaine semaines;
  // Every entry gets the same full range of weeks, so weeks never decide between two entries.
  semaines.AjouterIntervalle(1, static_cast<int32_t>(kNombreSemainesViolation));
  const TypeGenresRessource profs{Professeur};
  // Parts of classes go with classes, so one entry serves both kinds.
  const TypeGenresRessource classes{Classe, PartieDivision};
  std::vector<std::unique_ptr<TAssouplissement>> tab;
  // Element compares diagnostics for equality, so an entry answers only for the one named here.
  // Entries that share a diagnostic differ in their resources, teachers in one and classes in the
  // other, so their order does not matter.
  tab.push_back(std::make_unique<TAssouplissementMaxHoraireRessource>(
      ABase, semaines, profs, DiagMaximumHoraireRessourceJourneeAB, aspMaxHoraireProf));
  tab.push_back(std::make_unique<TAssouplissementMaxHoraireRessource>(
      ABase, semaines, classes, DiagMaximumHoraireRessourceJourneeAB, aspMaxHoraireClasse));
  tab.push_back(std::make_unique<TAssouplissementPLG>(
      ABase, semaines, profs, DiagPlageHoraireGarantie, aspPlageLibreGarantie));
  tab.push_back(std::make_unique<TAssouplissementDJT>(
      ABase, semaines, profs, DiagDemiJourneeTravaillee, aspDemiJourneesTravailleesProf));
  tab.push_back(std::make_unique<TAssouplissementDJT>(
      ABase, semaines, classes, DiagDemiJourneeTravaillee, aspDemiJourneesTravailleesClasse));
  tab.push_back(std::make_unique<TAssouplissementMatieres>(
      ABase, semaines, classes, DiagSuccessionMatiere, aspSuccessionMatiere));
  tab.push_back(std::make_unique<TAssouplissementMatieres>(ABase, semaines, classes,
                                                           DiagMatieresIncompatiblesJournee,
                                                           aspMatieresIncompatiblesJournees));
  tab.push_back(std::make_unique<TAssouplissementMatieres>(
      ABase, semaines, classes, DiagMaximumHoraireMatiereJourneeAB, aspMaxHoraireMatiereAB));
  tab.push_back(std::make_unique<TAssouplissementPoidsPedagogiques>(
      ABase, semaines, classes, DiagPoidsPedagogiquesJournee, aspPoidsPedagogiqueJournee));
  tab.push_back(std::make_unique<TAssouplissementJEG>(
      ABase, semaines, profs, DiagJoursEcourtesGarantis, aspJoursEcourtesGarantisProf));
  tab.push_back(std::make_unique<TAssouplissementJEG>(
      ABase, semaines, classes, DiagJoursEcourtesGarantis, aspJoursEcourtesGarantisClasse));
  // This one holds its settings itself instead of in the calculator parameters, so they are lost
  // when the set is destroyed.
  tab.push_back(std::make_unique<TPseudoAssouplissementPicOccupation>(
      ABase, semaines, TypeGenresRessource{Salle}, DiagPicOccupation));
  return std::make_unique<TJeuDAssouplissements>(std::move(tab));
}

}  // namespace calvane
