/*
 * Reads and writes the timetable calculator's settings as one flat run of values with no canary
 * between them. Lire handles two layouts, told apart by one test on version 24, and Ecrire
 * produces the later one. As nothing marks a position in the run, both methods must agree on the
 * order, the type and the loop bounds of the values; a mismatch shifts what follows. Sets travel
 * as numbers, converted by the same helper class in both directions.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Calculateur.h"

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

// These bounds are part of the file format. Raising one makes Lire take values that existing bases
// do not hold, so a change here needs a version test in the loop that uses it.
constexpr int32_t KGenresOptionCalculateurRuzParametres = 11;
constexpr int32_t KCriteresCalculateurRuzParametres = 9;
constexpr int32_t KGenresAssouplissementCalculateurRuzParametres = 11;
constexpr int32_t KTypesOptimCalculateurRuzParametres = 2;
constexpr int32_t KOrdresOptimCalculateurRuzParametres = 3;

using TQuinzainesCalculateurRuzParametres = TMethodesSetOf<TypeOptionsCalculQuinzaines>;
using TRencontresCalculateurRuzParametres = TMethodesSetOf<TypeRegroupementRencontre>;

}  // namespace

void TRuzParametresCalculateur::Lire(IFormatter& AFormateur) {
  auto* calc = Bloc<TParametresCalculateur>();
  if (!calc) return TRuzParametresBaseMorvex::Lire(AFormateur);
  const bool ancien = VersionBase() < TypeVersion{24};
  IFormatter& f = AFormateur;
  LireEntete(f);
  for (int32_t genre = 0; genre < KGenresOptionCalculateurRuzParametres; ++genre)
    calc->SetOptionsCalcul(genre, LireIntegerRuzParametres(f));
  // Criteria are numbered from 1, unlike the kinds above, which start at 0. The loop takes 9 x 3 =
  // 27 Integers: start, end and step of criterion 1, then those of criterion 2, and so on.
  for (int32_t critere = 1; critere <= KCriteresCalculateurRuzParametres; ++critere) {
    calc->SetBornesMultiCalculDebut(critere, LireIntegerRuzParametres(f));
    calc->SetBornesMultiCalculFin(critere, LireIntegerRuzParametres(f));
    calc->SetBornesMultiCalculPas(critere, LireIntegerRuzParametres(f));
  }
  calc->SetRegrouperAutourDemiPension(LireBooleenRuzParametres(f));
  calc->SetOptionsCalculQuinzaines(
      TQuinzainesCalculateurRuzParametres::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  // The value is dropped but must be consumed: left in place it would be taken for the morning
  // weight, and the weights after it would each receive their neighbour's value.
  if (ancien) LireIntegerRuzParametres(f);
  calc->SetInfosPoidsLimiteMatin(LireIntegerRuzParametres(f));
  calc->SetInfosPoidsLimiteJournee(LireIntegerRuzParametres(f));
  calc->SetInfosPoidsLimiteApMidi(LireIntegerRuzParametres(f));
  calc->SetJourneesAIgnorer(
      TMethodesJoursSemaine::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  calc->SetRepartitionServicesDP(LireBooleenRuzParametres(f));
  calc->SetRegroupementRencontres(
      TRencontresCalculateurRuzParametres::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  calc->SetMaxContraintesParRessource(LireCardinalRuzParametres(f));
  for (int32_t genre = 0; genre < KGenresAssouplissementCalculateurRuzParametres; ++genre) {
    calc->SetAssouplissementActif(genre, LireBooleenRuzParametres(f));
    // The width and the sign both matter. A stored byte of 254 is 254 as a number of violations
    // but -2 as a threshold, and reading Integers here would swallow bytes that belong to the next
    // kinds.
    if (ancien) {
      calc->SetAssouplissementNbViolations(genre, LireOctetRuzParametres(f));
      calc->SetAssouplissementSeuil1(genre, LireOctetSigneRuzParametres(f));
      calc->SetAssouplissementSeuil2(genre, LireOctetSigneRuzParametres(f));
    } else {
      calc->SetAssouplissementNbViolations(genre, LireIntegerRuzParametres(f));
      calc->SetAssouplissementSeuil1(genre, LireIntegerRuzParametres(f));
      calc->SetAssouplissementSeuil2(genre, LireIntegerRuzParametres(f));
    }
  }
  // This set travels as an Int64, unlike the other sets of the record, which are Cardinals.
  calc->SetIndispANePasAppliquer(
      TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(LireInt64RuzParametres(f)));
  calc->SetViolationsActives(LireBooleenRuzParametres(f));
  calc->SetEtalerCoursSurSemaineOptim(LireBooleenRuzParametres(f));
  calc->SetAutoriserDepassementSeuils(LireBooleenRuzParametres(f));
  // Six bytes in the order (0,1), (0,2), (0,3), (1,1), (1,2), (1,3): the type starts at 0, the
  // order at 1.
  for (int32_t type = 0; type < KTypesOptimCalculateurRuzParametres; ++type)
    for (int32_t ordre = 1; ordre <= KOrdresOptimCalculateurRuzParametres; ++ordre)
      calc->SetChoixOptim(type, ordre, static_cast<TypeChoixOptim>(LireOctetRuzParametres(f)));
  // The flag closes the record, so an old base simply ends before it and the block keeps the value
  // it had.
  if (!ancien) calc->SetIncompatibiliteMatiere2jours(LireBooleenRuzParametres(f));
}

void TRuzParametresCalculateur::Ecrire(IFormatter& AFormateur) {
  auto* calc = Bloc<TParametresCalculateur>();
  if (!calc) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  for (int32_t genre = 0; genre < KGenresOptionCalculateurRuzParametres; ++genre)
    f.EcrireInteger(calc->GetOptionsCalcul(genre));
  for (int32_t critere = 1; critere <= KCriteresCalculateurRuzParametres; ++critere) {
    f.EcrireInteger(calc->GetBornesMultiCalculDebut(critere));
    f.EcrireInteger(calc->GetBornesMultiCalculFin(critere));
    f.EcrireInteger(calc->GetBornesMultiCalculPas(critere));
  }
  f.EcrireBoolean(calc->GetRegrouperAutourDemiPension());
  f.EcrireCardinal(
      TQuinzainesCalculateurRuzParametres::EnsembleEnCardinal(calc->GetOptionsCalculQuinzaines()));
  // No filler goes before the weights: the extra Integer belongs to the old layout, and Lire does
  // not expect it from 24.
  f.EcrireInteger(calc->GetInfosPoidsLimiteMatin());
  f.EcrireInteger(calc->GetInfosPoidsLimiteJournee());
  f.EcrireInteger(calc->GetInfosPoidsLimiteApMidi());
  f.EcrireCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(calc->GetJourneesAIgnorer()));
  f.EcrireBoolean(calc->GetRepartitionServicesDP());
  f.EcrireCardinal(
      TRencontresCalculateurRuzParametres::EnsembleEnCardinal(calc->GetRegroupementRencontres()));
  f.EcrireCardinal(calc->GetMaxContraintesParRessource());
  for (int32_t genre = 0; genre < KGenresAssouplissementCalculateurRuzParametres; ++genre) {
    f.EcrireBoolean(calc->GetAssouplissementActif(genre));
    // Full Integers, to match the branch Lire takes from 24. A value such as 300, too large for
    // the single byte of the old layout, fits here.
    f.EcrireInteger(calc->GetAssouplissementNbViolations(genre));
    f.EcrireInteger(calc->GetAssouplissementSeuil1(genre));
    f.EcrireInteger(calc->GetAssouplissementSeuil2(genre));
  }
  f.EcrireInt64(
      TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(calc->GetIndispANePasAppliquer()));
  f.EcrireBoolean(calc->GetViolationsActives());
  f.EcrireBoolean(calc->GetEtalerCoursSurSemaineOptim());
  f.EcrireBoolean(calc->GetAutoriserDepassementSeuils());
  // The loops must nest as in Lire; with the type inside, the second byte would be read back as
  // (0,2) although it holds (1,1).
  for (int32_t type = 0; type < KTypesOptimCalculateurRuzParametres; ++type)
    for (int32_t ordre = 1; ordre <= KOrdresOptimCalculateurRuzParametres; ++ordre)
      f.EcrireByte(static_cast<uint8_t>(calc->GetChoixOptim(type, ordre)));
  f.EcrireBoolean(calc->GetIncompatibiliteMatiere2jours());
}

}  // namespace calvane
