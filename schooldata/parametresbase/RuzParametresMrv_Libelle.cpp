/*
 * Loads the week labels and, from older bases, rebuilds rows of the time label and sequence
 * tables. The tables are looked up in the base that owns the blocks, and either may be absent.
 * Values are consumed from the stream even then, so the later fields stay aligned. The number of
 * sequence codes comes from the grid block, which therefore has to be loaded before this one.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Libelle.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

// A time, then its two display flags.
constexpr int64_t KTailleLibelleHoraireRuzParametres = 8 + 1 + 1;

}  // namespace

void TRuzParametresLibelle::Lire(IFormatter& AFormateur) {
  auto* libelle = Bloc<TParametresLibelle>();
  if (!libelle || !(VersionBase() < TypeVersion{24}))
    return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  libelle->SetLibelleSemaineA(LireStringRuzParametres(f));
  libelle->SetLibelleSemaineB(LireStringRuzParametres(f));
  LireCanary(f);
  TBaseXiMrv& base = BaseXiMrv();
  auto* horaires =
      dynamic_cast<TXiLibelleHoraire*>(base.GetTableFromType(TXiLibelleHoraire::ClasseStatique()));
  auto* sequences = dynamic_cast<TXiSequenceHoraire*>(
      base.GetTableFromType(TXiSequenceHoraire::ClasseStatique()));
  const int32_t nombre = LireIntegerRuzParametres(f);
  TStream* flux = f.GetFlux();
  // Each label takes 10 bytes and there are two per place, so a count of 10 needs 200 bytes left
  // in the stream. The product is computed in 64 bits to avoid overflow, and a bad count is
  // refused before any row is created.
  if (nombre < 0 || (flux && 2 * static_cast<int64_t>(nombre) * KTailleLibelleHoraireRuzParametres >
                                 flux->Restant()))
    throw EReadError("Nombre de libellés horaires invalide : " + std::to_string(nombre));
  // All places of position 0 come first, then those of position 1: with 10 places, the 13th label
  // is position 1, place 2.
  for (int32_t position = 0; position < 2; ++position)
    for (int32_t place = 0; place < nombre; ++place) {
      const TDateTime heure = LireDoubleRuzParametres(f);
      const bool ecran = LireBooleenRuzParametres(f);
      const bool impression = LireBooleenRuzParametres(f);
      if (!horaires) continue;
      TypeLibelleHoraire ligne = horaires->NouvelArticle();
      ligne.PlaceDansJour = static_cast<uint32_t>(place);
      ligne.PositionPlage = static_cast<TypePositionPlage>(position);
      ligne.Horaire = heure;
      ligne.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(heure);
      ligne.AffichageEcran = ecran;
      ligne.AffichageImpression = impression;
      horaires->Creer(ligne);
    }
  LireCanary(f);
  const TParametresGrille* grille = base.Blocs().Grille;
  // No count is stored with the codes. Without a grid block none are read and the closing canary
  // is expected at once.
  const uint32_t nombreSequences = grille ? grille->GetSequencesParJour() : 0;
  for (uint32_t sequence = 0; sequence < nombreSequences; ++sequence) {
    // Without the table, a temporary row takes the values and is then discarded.
    TypeSequenceHoraire ligne = sequences ? sequences->NouvelArticle() : TypeSequenceHoraire{};
    ligne.Sequence = sequence;
    ligne.Code = LireStringRuzParametres(f);
    ligne.AffichageEcran = LireBooleenRuzParametres(f);
    ligne.AffichageImpression = LireBooleenRuzParametres(f);
    if (sequences) sequences->Creer(ligne);
  }
  LireCanary(f);
}

}  // namespace calvane
