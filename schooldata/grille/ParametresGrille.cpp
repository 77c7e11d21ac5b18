#include "schooldata/grille/ParametresGrille.h"

#include <cmath>
#include <limits>

#include "foundation/parametres/MethodesBooleen.h"
#include "foundation/parametres/MethodesCardinal.h"
#include "foundation/parametres/MethodesReal.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {
using T = TypeValeurParametre;
using M = TModificateur<TParametresGrille>;
using S = std::span<const int32_t>;
using V = const TValeurParametre&;

uint32_t Car(V v) {
  return std::get<uint32_t>(v);
}
bool Bool(V v) {
  return std::get<bool>(v);
}

const std::vector<M>& Modificateurs() {
  static const std::vector<M> table = {
      {0,
       "PlacesParSequence",
       {},
       T::Cardinal,
       true,
       {},
       [](TParametresGrille& g, S, V v) { g.SetPlacesParSequence(Car(v)); }},
      {1,
       "SequencesParJour",
       {},
       T::Cardinal,
       true,
       {},
       [](TParametresGrille& g, S, V v) { g.SetSequencesParJour(Car(v)); }},
      {2,
       "DureeSequence",
       {},
       T::Real,
       true,
       {},
       [](TParametresGrille& g, S, V v) { g.SetDureeSequence(TypeDuree(std::get<double>(v))); }},
      {3,
       "PremierJourSemaine",
       {},
       T::Cardinal,
       false,
       "PremierJourSemaine",
       [](TParametresGrille& g, S, V v) { g.SetPremierJourSemaine(Car(v)); }},
      {4,
       "JoursOuvres",
       {"IndiceJoursOuvres"},
       T::Booleen,
       true,
       "JOURSOUVRES",
       [](TParametresGrille& g, S s, V v) { g.SetJoursOuvres(s[0], Bool(v)); }},
      {5,
       "ActivationDemiPension",
       {},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetActivationDemiPension(Bool(v)); }},
      {6,
       "ActivationRepartitionDemiPension",
       {},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetActivationRepartitionDemiPension(Bool(v)); }},
      {7,
       "DebutDemiPension",
       {},
       T::Cardinal,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetDebutDemiPension(Car(v)); }},
      {8,
       "FinDemiPension",
       {},
       T::Cardinal,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetFinDemiPension(Car(v)); }},
      {9,
       "DebutServiceDemiPension",
       {"IndiceServiceDP"},
       T::Cardinal,
       false,
       {},
       [](TParametresGrille& g, S s, V v) { g.SetDebutServiceDemiPension(s[0], Car(v)); }},
      {10,
       "FinServiceDemiPension",
       {"IndiceServiceDP"},
       T::Cardinal,
       false,
       {},
       [](TParametresGrille& g, S s, V v) { g.SetFinServiceDemiPension(s[0], Car(v)); }},
      {11,
       "EffectifServiceDemiPension",
       {"IndiceServiceDP"},
       T::Cardinal,
       false,
       {},
       [](TParametresGrille& g, S s, V v) { g.SetEffectifServiceDemiPension(s[0], Car(v)); }},
      {12,
       "ServiceDemiPensionActif",
       {"IndiceServiceDP"},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S s, V v) { g.SetServiceDemiPensionActif(s[0], Bool(v)); }},
      {13,
       "JoursConcernesDemiPension",
       {"JourSemaine"},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S s, V v) { g.SetJoursConcernesDemiPension(s[0], Bool(v)); }},
      {14,
       "JourneeContinue",
       {},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetJourneeContinue(Bool(v)); }},
      {15,
       "JoursLibres",
       {"DemiJournee", "JourSemaine"},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S s, V v) { g.SetJoursLibres(s[0], s[1], Bool(v)); }},
      {16,
       "AvecHeuresPleinesApresMidi",
       {},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetAvecHeuresPleinesApresMidi(Bool(v)); }},
      {17,
       "GrilleImposeeparZAV",
       {},
       T::Booleen,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetGrilleImposeeparZAV(Bool(v)); }},
      {18,
       "PlaceDemiJourneeAbsence",
       {},
       T::Cardinal,
       false,
       {},
       [](TParametresGrille& g, S, V v) { g.SetPlaceDemiJourneeAbsence(Car(v)); }},
  };
  return table;
}

const M& Mod(int32_t ANumero) {
  return Modificateurs()[static_cast<size_t>(ANumero)];
}

}  // namespace

TypeGrilleParDefaut DefinirGrilleParDefaut(const TypeParametresSelonPays& APays) {
  TypeGrilleParDefaut grille;
  grille.PlacesParSequence = APays.PlacesParSequenceDef;
  grille.SequencesParJour = APays.SequencesParJourDef;
  grille.JoursLibres = APays.JoursLibresDef;
  return grille;
}

bool TParametresGrille::GetJoursOuvres(int32_t AIndiceJoursOuvres) const {
  return ElementVerifie(FJoursOuvres, AIndiceJoursOuvres);
}
uint32_t TParametresGrille::GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FDebutServiceDemiPension, AIndiceServiceDP);
}
uint32_t TParametresGrille::GetFinServiceDemiPension(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FFinServiceDemiPension, AIndiceServiceDP);
}
uint32_t TParametresGrille::GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FEffectifServiceDemiPension, AIndiceServiceDP);
}
bool TParametresGrille::GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FServiceDemiPensionActif, AIndiceServiceDP);
}
bool TParametresGrille::GetJoursConcernesDemiPension(int32_t AJourSemaine) const {
  return ElementVerifie(FJoursConcernesDemiPension, AJourSemaine);
}
bool TParametresGrille::GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const {
  return ElementVerifie(ElementVerifie(FJoursLibres, ADemiJournee), AJourSemaine);
}

void TParametresGrille::SetPlacesParSequence(uint32_t APlacesParSequence) {
  Modifier(Mod(0), {}, FPlacesParSequence, APlacesParSequence);
}
void TParametresGrille::SetSequencesParJour(uint32_t ASequencesParJour) {
  Modifier(Mod(1), {}, FSequencesParJour, ASequencesParJour);
}
void TParametresGrille::SetDureeSequence(TypeDuree ADureeSequence) {
  Modifier(Mod(2), {}, FDureeSequence, ADureeSequence);
}
void TParametresGrille::SetPremierJourSemaine(uint32_t APremierJourSemaine) {
  // The day walks look for this weekday: one that never comes would loop forever.
  if (APremierJourSemaine < 1 || APremierJourSemaine > 7) throw ERangeError("Range check error");
  Modifier(Mod(3), {}, FPremierJourSemaine, APremierJourSemaine);
}
void TParametresGrille::SetJoursOuvres(int32_t AIndiceJoursOuvres, bool AJoursOuvres) {
  bool& champ = ElementVerifie(FJoursOuvres, AIndiceJoursOuvres);
  if (!AJoursOuvres && champ && FJoursParSemaine <= 1) {
    int32_t ouverts = 0;
    for (bool ouvert : FJoursOuvres) ouverts += ouvert;
    // A week without a working day would make the working-day walks endless.
    if (ouverts <= 1) throw ERangeError("Range check error");
  }
  const int32_t selecteurs[] = {AIndiceJoursOuvres};
  Modifier(Mod(4), selecteurs, champ, AJoursOuvres);
}
void TParametresGrille::SetActivationDemiPension(bool AActivationDemiPension) {
  Modifier(Mod(5), {}, FActivationDemiPension, AActivationDemiPension);
}
void TParametresGrille::SetActivationRepartitionDemiPension(
    bool AActivationRepartitionDemiPension) {
  Modifier(Mod(6), {}, FActivationRepartitionDemiPension, AActivationRepartitionDemiPension);
}
void TParametresGrille::SetDebutDemiPension(uint32_t ADebutDemiPension) {
  Modifier(Mod(7), {}, FDebutDemiPension, ADebutDemiPension);
}
void TParametresGrille::SetFinDemiPension(uint32_t AFinDemiPension) {
  Modifier(Mod(8), {}, FFinDemiPension, AFinDemiPension);
}
void TParametresGrille::SetDebutServiceDemiPension(int32_t AIndiceServiceDP,
                                                   uint32_t ADebutServiceDemiPension) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(Mod(9), selecteurs, ElementVerifie(FDebutServiceDemiPension, AIndiceServiceDP),
           ADebutServiceDemiPension);
}
void TParametresGrille::SetFinServiceDemiPension(int32_t AIndiceServiceDP,
                                                 uint32_t AFinServiceDemiPension) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(Mod(10), selecteurs, ElementVerifie(FFinServiceDemiPension, AIndiceServiceDP),
           AFinServiceDemiPension);
}
void TParametresGrille::SetEffectifServiceDemiPension(int32_t AIndiceServiceDP,
                                                      uint32_t AEffectifServiceDemiPension) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(Mod(11), selecteurs, ElementVerifie(FEffectifServiceDemiPension, AIndiceServiceDP),
           AEffectifServiceDemiPension);
}
void TParametresGrille::SetServiceDemiPensionActif(int32_t AIndiceServiceDP,
                                                   bool AServiceDemiPensionActif) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(Mod(12), selecteurs, ElementVerifie(FServiceDemiPensionActif, AIndiceServiceDP),
           AServiceDemiPensionActif);
}
void TParametresGrille::SetJoursConcernesDemiPension(int32_t AJourSemaine,
                                                     bool AJoursConcernesDemiPension) {
  const int32_t selecteurs[] = {AJourSemaine};
  Modifier(Mod(13), selecteurs, ElementVerifie(FJoursConcernesDemiPension, AJourSemaine),
           AJoursConcernesDemiPension);
}
void TParametresGrille::SetJourneeContinue(bool AJourneeContinue) {
  Modifier(Mod(14), {}, FJourneeContinue, AJourneeContinue);
}
void TParametresGrille::SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine,
                                       bool AJoursLibres) {
  const int32_t selecteurs[] = {ADemiJournee, AJourSemaine};
  Modifier(Mod(15), selecteurs,
           ElementVerifie(ElementVerifie(FJoursLibres, ADemiJournee), AJourSemaine), AJoursLibres);
}
void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi) {
  Modifier(Mod(16), {}, FAvecHeuresPleinesApresMidi, AAvecHeuresPleinesApresMidi);
}
void TParametresGrille::SetGrilleImposeeparZAV(bool AGrilleImposeeparZAV) {
  Modifier(Mod(17), {}, FGrilleImposeeparZAV, AGrilleImposeeparZAV);
}
void TParametresGrille::SetPlaceDemiJourneeAbsence(uint32_t APlaceDemiJourneeAbsence) {
  Modifier(Mod(18), {}, FPlaceDemiJourneeAbsence, APlaceDemiJourneeAbsence);
}

void TParametresGrille::AppliquerModification(int32_t AIndice,
                                              const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresGrille>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresGrille::Serialiser(IFormatter& AFormateur,
                                   const TCustomFormatSerialisation& AFormat) {
  TParametresBase::Serialiser(AFormateur, AFormat);
  auto car = [&](uint32_t v) { TMethodesCardinal::Serialiser(v, AFormateur, AFormat); };
  auto boo = [&](bool v) { TMethodesBooleen::Serialiser(v, AFormateur, AFormat); };
  car(FPlacesParSequence);
  car(FSequencesParJour);
  TMethodesReal::Serialiser(static_cast<double>(FDureeSequence), AFormateur, AFormat);
  car(FPremierJourSemaine);
  for (bool v : FJoursOuvres) boo(v);
  boo(FActivationDemiPension);
  boo(FActivationRepartitionDemiPension);
  car(FDebutDemiPension);
  car(FFinDemiPension);
  for (uint32_t v : FDebutServiceDemiPension) car(v);
  for (uint32_t v : FFinServiceDemiPension) car(v);
  for (uint32_t v : FEffectifServiceDemiPension) car(v);
  for (bool v : FServiceDemiPensionActif) boo(v);
  for (bool v : FJoursConcernesDemiPension) boo(v);
  boo(FJourneeContinue);
  for (const auto& demi : FJoursLibres)
    for (bool v : demi) boo(v);
  boo(FAvecHeuresPleinesApresMidi);
  boo(FGrilleImposeeparZAV);
  car(FPlaceDemiJourneeAbsence);
}

void TParametresGrille::Deserialiser(IFormatter& AFormateur,
                                     const TCustomFormatSerialisation& AFormat) {
  TParametresBase::Deserialiser(AFormateur, AFormat);
  auto car = [&](uint32_t& v) { v = TMethodesCardinal::Deserialiser(AFormateur, AFormat); };
  auto boo = [&](bool& v) { v = TMethodesBooleen::Deserialiser(AFormateur, AFormat); };
  car(FPlacesParSequence);
  car(FSequencesParJour);
  FDureeSequence = TypeDuree(TMethodesReal::Deserialiser(AFormateur, AFormat));
  car(FPremierJourSemaine);
  for (bool& v : FJoursOuvres) boo(v);
  boo(FActivationDemiPension);
  boo(FActivationRepartitionDemiPension);
  car(FDebutDemiPension);
  car(FFinDemiPension);
  for (uint32_t& v : FDebutServiceDemiPension) car(v);
  for (uint32_t& v : FFinServiceDemiPension) car(v);
  for (uint32_t& v : FEffectifServiceDemiPension) car(v);
  for (bool& v : FServiceDemiPensionActif) boo(v);
  for (bool& v : FJoursConcernesDemiPension) boo(v);
  boo(FJourneeContinue);
  for (auto& demi : FJoursLibres)
    for (bool& v : demi) boo(v);
  boo(FAvecHeuresPleinesApresMidi);
  boo(FGrilleImposeeparZAV);
  car(FPlaceDemiJourneeAbsence);
}

void TParametresGrille::SerialiserDerivees(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  for (uint32_t v : {FJoursParSemaine, FPlacesParJour, FPlacesParJourMoins1})
    TMethodesCardinal::Serialiser(v, AFormateur, AFormat);
  TMethodesReal::Serialiser(static_cast<double>(FDureePlace), AFormateur, AFormat);
  for (uint32_t v : {FJoursParSemaineMoins1, FPlacesParSemaine, FPlacesParSemaineMoins1,
                     FBitsetsParSemaineMoins1, FBitsetsParSemaine, FDureeSequenceEnMinutes,
                     FDureePlaceEnMinutes, FPlacesParSemaineComplete})
    TMethodesCardinal::Serialiser(v, AFormateur, AFormat);
}

void TParametresGrille::DeserialiserDerivees(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  for (uint32_t* v : {&FJoursParSemaine, &FPlacesParJour, &FPlacesParJourMoins1})
    *v = TMethodesCardinal::Deserialiser(AFormateur, AFormat);
  FDureePlace = TypeDuree(TMethodesReal::Deserialiser(AFormateur, AFormat));
  for (uint32_t* v : {&FJoursParSemaineMoins1, &FPlacesParSemaine, &FPlacesParSemaineMoins1,
                      &FBitsetsParSemaineMoins1, &FBitsetsParSemaine, &FDureeSequenceEnMinutes,
                      &FDureePlaceEnMinutes, &FPlacesParSemaineComplete})
    *v = TMethodesCardinal::Deserialiser(AFormateur, AFormat);
}

void TParametresGrille::SerialiserRollback(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  Serialiser(AFormateur, AFormat);
  SerialiserDerivees(AFormateur, AFormat);
}

void TParametresGrille::DeserialiserRollback(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  Deserialiser(AFormateur, AFormat);
  DeserialiserDerivees(AFormateur, AFormat);
}

void TParametresGrille::DeserialiserPersistance(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  Deserialiser(AFormateur, AFormat);
  RecalculerValeursDerivees();
}

void TParametresGrille::RecalculerValeursDerivees() {
  uint32_t jours = 0;
  for (bool ouvert : FJoursOuvres) jours += ouvert;
  ModifierDerivee(FJoursParSemaine, jours);
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FJoursParSemaine == 0) return;
  ModifierDerivee(FPlacesParJour, FSequencesParJour * FPlacesParSequence);
  ModifierDerivee(FPlacesParJourMoins1, FPlacesParJour - 1);
  ModifierDerivee(FDureePlace, TypeDuree(static_cast<double>(FDureeSequence) / FPlacesParSequence));
  ModifierDerivee(FJoursParSemaineMoins1, FJoursParSemaine - 1);
  ModifierDerivee(FPlacesParSemaine, FPlacesParJour * FJoursParSemaine);
  ModifierDerivee(FPlacesParSemaineMoins1, FPlacesParSemaine - 1);
  // A week of exactly 64 places gets three words.
  ModifierDerivee(FBitsetsParSemaineMoins1, FPlacesParSemaine / 32);
  ModifierDerivee(FBitsetsParSemaine, FBitsetsParSemaineMoins1 + 1);
  auto minutes = [](TypeDuree d) {
    return static_cast<uint32_t>(std::trunc(static_cast<double>(d) * 1440 + 0.5));
  };
  ModifierDerivee(FDureeSequenceEnMinutes, minutes(FDureeSequence));
  ModifierDerivee(FDureePlaceEnMinutes, minutes(FDureePlace));
  ModifierDerivee(FPlacesParSemaineComplete, FPlacesParJour * 7);
}

void TParametresGrille::InitialiserDepuis(const TypeGrilleParDefaut& ADefaut) {
  FSequencesParJour = ADefaut.SequencesParJour;
  FPlacesParSequence = ADefaut.PlacesParSequence;
  FDureeSequence = ADefaut.DureeSequence;
  FPremierJourSemaine = ADefaut.PremierJourSemaine;
  FJoursOuvres = ADefaut.JoursOuvres;
  RecalculerValeursDerivees();
  for (size_t d = 0; d < FJoursConcernesDemiPension.size(); ++d)
    FJoursConcernesDemiPension[d] = d < FJoursParSemaine;
  FJourneeContinue = false;
  PauseDejeunerParDefaut(true);
  FPlaceDemiJourneeAbsence = FFinDemiPension;
  FJoursLibres = ADefaut.JoursLibres;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparZAV = false;
}

void TParametresGrille::PauseDejeunerParDefaut(bool AAutoriserJourneeContinue) {
  if (FJourneeContinue) {
    FDebutDemiPension = FFinDemiPension = FPlacesParJour;
  } else {
    const double dureePlace = static_cast<double>(FDureePlace);
    const double x = dureePlace > 0 ? (1.0 / 6) / dureePlace : 0;
    // Four hours may not be a whole number of places in floating point.
    uint32_t debut = static_cast<uint32_t>(std::ceil(x - 1e-9));
    if (debut >= FPlacesParJour) {
      if (AAutoriserJourneeContinue) {
        FJourneeContinue = true;
        PauseDejeunerParDefaut(false);
        return;
      }
      debut = FPlacesParJour - FPlacesParSequence;
    }
    FDebutDemiPension = debut;
    FFinDemiPension = debut + FPlacesParSequence;
  }
  FActivationDemiPension = false;
  FActivationRepartitionDemiPension = false;
  for (int32_t s = 0; s < kNombreServicesDP; ++s) {
    FDebutServiceDemiPension[static_cast<size_t>(s)] = FDebutDemiPension;
    FFinServiceDemiPension[static_cast<size_t>(s)] = FDebutDemiPension + 1;
    FEffectifServiceDemiPension[static_cast<size_t>(s)] = 0;
    FServiceDemiPensionActif[static_cast<size_t>(s)] = false;
  }
}

int32_t TParametresGrille::IndiceJourSemaine(int32_t AJourSemaine) const {
  return Modulo7(AJourSemaine - static_cast<int32_t>(FPremierJourSemaine));
}

int32_t TParametresGrille::JourSemaineDIndice(int32_t AIndice) const {
  int32_t jour = AIndice + static_cast<int32_t>(FPremierJourSemaine);
  return jour > 7 ? jour - 7 : jour;
}

int32_t TParametresGrille::IndiceJourDeDate(TDateTime ADate) const {
  return IndiceJourSemaine(JourDeSemaine(ADate));
}

bool TParametresGrille::EstJourOuvreDeDate(TDateTime ADate) const {
  return FJoursOuvres[static_cast<size_t>(IndiceJourDeDate(ADate))];
}

TDateTime TParametresGrille::AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const {
  if (DernierJourOuvre() < 0) throw ERangeError("Range check error");
  for (int32_t i = 0; i < ANombre; ++i) {
    ADate += 1;
    while (!EstJourOuvreDeDate(ADate)) ADate += 1;
  }
  return ADate;
}

TDateTime TParametresGrille::DebutSemaineDeDate(TDateTime ADate) const {
  return ADate - IndiceJourDeDate(ADate);
}

TDateTime TParametresGrille::FinSemaineDeDate(TDateTime ADate) const {
  return ADate + (6 - IndiceJourDeDate(ADate));
}

int32_t TParametresGrille::DernierJourOuvre() const {
  for (int32_t d = 6; d >= 0; --d)
    if (FJoursOuvres[static_cast<size_t>(d)]) return d;
  return -1;
}

int32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const {
  if (ADebut > AFin) return 0;
  const int32_t semaines = (JoursEntiers(AFin) - JoursEntiers(ADebut)) / 7;
  int32_t total = semaines * static_cast<int32_t>(FJoursParSemaine);
  for (TDateTime d = ADebut + 7.0 * semaines; JoursEntiers(d) <= JoursEntiers(AFin); d += 1)
    total += EstJourOuvreDeDate(d);
  return total;
}

TypeDuree TParametresGrille::DureeDePlaces(int32_t ANombre) const {
  return TypeDuree(static_cast<double>(FDureePlace) * ANombre);
}

int32_t TParametresGrille::NombrePlacesDeDuree(TypeDuree ADuree) const {
  const double place = static_cast<double>(FDureePlace);
  if (place == 0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(static_cast<double>(ADuree) / place));
}

}  // namespace calvane
