/*
 * Reads and writes the properties of the base file: its identifiers, its last changes and the
 * drive it is on. Lire handles older bases by jumping over obsolete groups, using the canary that
 * ends each one as a landmark. Ecrire also updates the block: it renews the modification date and
 * the drive details before writing them, so memory and file agree.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Propriete.h"

#include "foundation/temps/CustomTime.h"
#include "platform/fichiers/InformationsVolume.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

// Finds the end of a group whose contents are not interpreted. The search moves one byte at a
// time, so the canary may stand at any offset. Running out of stream without finding it raises the
// canary error.
void TRuzParametresPropriete::PasserJusquAuCanary(IFormatter& AFormateur) {
  TStream* flux = AFormateur.GetFlux();
  uint32_t derniers = 0;
  int32_t lus = 0;
  // The bytes of the canary as written, the first one in the low byte.
  while (!flux || flux->Restant() > 0) {
    // Each new byte enters at the top and pushes the older ones down: the bytes 11, 22, 33, 44 in
    // hexadecimal give 0x44332211.
    derniers = (derniers >> 8) | (static_cast<uint32_t>(LireOctetRuzParametres(AFormateur)) << 24);
    // Before four bytes have been read the window still holds initial zeros, which must not count
    // towards a match.
    if (++lus >= 4 && derniers == kCanary) return;
  }
  LeverCanaryNonVerifie();
}

void TRuzParametresPropriete::Lire(IFormatter& AFormateur) {
  auto* propriete = Bloc<TParametresPropriete>();
  if (!propriete) return TRuzParametresBaseMorvex::Lire(AFormateur);
  const TypeVersion version = VersionBase();
  const bool ancien = version < TypeVersion{24};
  IFormatter& f = AFormateur;
  LireEntete(f);
  // Two obsolete groups come before the first field that is kept.
  if (ancien) {
    PasserJusquAuCanary(f);
    PasserJusquAuCanary(f);
  }
  propriete->SetDateDerniereMAJSMS(LireDoubleRuzParametres(f));
  LireCanary(f);
  propriete->SetCarteIdentite(LireStringRuzParametres(f));
  // An older base closes the identity card with a canary and adds another obsolete group; a newer
  // one goes straight on to the identifiers.
  if (ancien) {
    LireCanary(f);
    PasserJusquAuCanary(f);
  }
  propriete->SetIdentificateurBase(LireCardinalRuzParametres(f));
  propriete->SetProfesseurProprietaire(LireCardinalRuzParametres(f));
  LireCanary(f);
  // Read and dropped, since the modification date comes after it.
  if (version < TypeVersion{22}) LireStringRuzParametres(f);
  propriete->SetDateDerniereModification(LireDoubleRuzParametres(f));
  propriete->SetTypeLecteur(LireIntegerRuzParametres(f));
  propriete->SetNomSystemeBase(LireStringRuzParametres(f));
  propriete->SetFlagSysteme(LireCardinalRuzParametres(f));
}

void TRuzParametresPropriete::Ecrire(IFormatter& AFormateur) {
  auto* propriete = Bloc<TParametresPropriete>();
  if (!propriete) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  f.EcrireDouble(propriete->GetDateDerniereMAJSMS());
  EcrireCanary(f);
  f.EcrireString(propriete->GetCarteIdentite());
  f.EcrireCardinal(propriete->GetIdentificateurBase());
  f.EcrireCardinal(propriete->GetProfesseurProprietaire());
  EcrireCanary(f);
  // A base in this state gets the date 0 instead of the current time, so its saved date does not
  // vary from one save to the next.
  const bool dateFixe = RuzBase().Etat(TRuzBase::kEtatSansIdentifiant);
  propriete->SetDateDerniereModification(dateFixe ? 0 : TUtilitaireDateTime::Maintenant());
  f.EcrireDouble(propriete->GetDateDerniereModification());
  // The drive of the base file; a file that is not there keeps what was known.
  TInformationsVolume volume;
  if (LireInformationsVolume(RuzBase().GetNomBase(), volume)) {
    propriete->SetTypeLecteur(volume.TypeLecteur);
    // The drive type is updated even when the file system is unknown; the name and flags then keep
    // their earlier values.
    if (volume.SystemeConnu) {
      propriete->SetNomSystemeBase(volume.NomSysteme);
      propriete->SetFlagSysteme(volume.Flags);
    }
  }
  f.EcrireInteger(propriete->GetTypeLecteur());
  f.EcrireString(propriete->GetNomSystemeBase());
  f.EcrireCardinal(propriete->GetFlagSysteme());
}

}  // namespace calvane
