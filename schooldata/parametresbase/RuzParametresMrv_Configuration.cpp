/*
 * Reads and writes the general configuration record, whose layout differs at versions 21, 22, 23,
 * 24 and 24.0.5. Lire goes through the record once from front to back; the LireChamps methods take
 * the stretches whose layout does not vary, and version tests between them drop retired values or
 * stop early. The disconnection settings go to two fields of the record object, not to the
 * configuration block. Ecrire produces the layout Lire expects from 24.0.5, so the two must change
 * together.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Configuration.h"

#include "schooldata/parametres/MethodesSetOf.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

constexpr int32_t KServicesParDefautConfigurationRuzParametres = 11;

using TMotDePasseConfigurationRuzParametres = TMethodesSetOf<TypeOptionsGenerationMotDePasse>;
using TStandardConfigurationRuzParametres =
    TMethodesSetOf<TypeOptionsMaquetteLivretScolaireStandard>;
using TOfficielConfigurationRuzParametres =
    TMethodesSetOf<TypeOptionsMaquetteLivretScolaireOfficiel>;

// Dates of a feature that no longer exists: a date, then twice a flag and two dates.
void PasserAncienGroupeConfigurationRuzParametres(IFormatter& AFormateur) {
  TRuzParametresBase::LireCanary(AFormateur);
  LireDoubleRuzParametres(AFormateur);
  // With the date above, 1 + 2 x 2 = 5 dates and two flags are consumed, which brings the reading
  // to the closing canary.
  for (int32_t i = 0; i < 2; ++i) {
    LireBooleenRuzParametres(AFormateur);
    LireDoubleRuzParametres(AFormateur);
    LireDoubleRuzParametres(AFormateur);
  }
  TRuzParametresBase::LireCanary(AFormateur);
}

}  // namespace

void TRuzParametresConfiguration::LireChamps1A8(IFormatter& AFormateur,
                                                TParametresConfiguration& AConfiguration) {
  IFormatter& f = AFormateur;
  AConfiguration.SetAfficherSequences(LireBooleenRuzParametres(f));
  AConfiguration.SetDisciplineProfesseurAffichee(LireBooleenRuzParametres(f));
  AConfiguration.SetCommentaireBase(LireStringRuzParametres(f));
  AConfiguration.SetClotureAutomatiqueVerrouSemaines(LireBooleenRuzParametres(f));
  // The week set is stored as a signed 64-bit number. The cast keeps the bits, so a set that uses
  // the top bit, stored as a negative number, comes back whole.
  AConfiguration.SetDomaineVerrouSemaines(
      TypeDomaine::DepuisMot(static_cast<uint64_t>(LireInt64RuzParametres(f))));
  AConfiguration.SetFichierRacineHTML(LireStringRuzParametres(f));
  AConfiguration.SetNomFichierDOS(LireBooleenRuzParametres(f));
  AConfiguration.SetCompresserFichierDeNotes(LireBooleenRuzParametres(f));
}

void TRuzParametresConfiguration::LireChamps10A15(IFormatter& AFormateur,
                                                  TParametresConfiguration& AConfiguration) {
  IFormatter& f = AFormateur;
  AConfiguration.SetNumeroCourrier(LireCardinalRuzParametres(f));
  AConfiguration.SetGestionEntrepriseActive(LireBooleenRuzParametres(f));
  AConfiguration.SetGestionENTActive(LireBooleenRuzParametres(f));
  AConfiguration.SetGestionAppelsNonFaits(LireBooleenRuzParametres(f));
  LireCanary(f);
  AConfiguration.SetActivationGestionDemiPension(0, LireBooleenRuzParametres(f));
  AConfiguration.SetActivationGestionDemiPension(1, LireBooleenRuzParametres(f));
  LireCanary(f);
  // The second canary in a row is really in the file, as Ecrire writes both. Dropping one would
  // leave it to be read as the first service flag.
  LireCanary(f);
  for (int32_t genre = 0; genre < KServicesParDefautConfigurationRuzParametres; ++genre)
    AConfiguration.SetParametresServiceParDefaut(genre, LireBooleenRuzParametres(f));
  LireCanary(f);
}

// Lire must call this even where it discards the result, since the group is in the file of any
// base below 24.0.5.
void TRuzParametresConfiguration::LireDeconnexion(IFormatter& AFormateur) {
  LireCanary(AFormateur);
  FDeconnexionAutomatique = LireBooleenRuzParametres(AFormateur);
  FDelaiDeconnexion = LireCardinalRuzParametres(AFormateur);
  LireCanary(AFormateur);
}

void TRuzParametresConfiguration::LireChamps18A20(IFormatter& AFormateur,
                                                  TParametresConfiguration& AConfiguration,
                                                  bool AAncien) {
  IFormatter& f = AFormateur;
  AConfiguration.SetGestionB2I(LireBooleenRuzParametres(f));
  AConfiguration.SetGestionECTS(LireBooleenRuzParametres(f));
  // Read first, dropped afterwards: left unread in a base from 22, the flag would be taken for the
  // start of the minimum password length.
  const bool miseAJour = LireBooleenRuzParametres(f);
  // The exam update of an older base is not carried over.
  AConfiguration.SetMiseAJourBrevet(AAncien ? false : miseAJour);
}

void TRuzParametresConfiguration::Lire(IFormatter& AFormateur) {
  auto* configuration = Bloc<TParametresConfiguration>();
  if (!configuration) return TRuzParametresBaseMorvex::Lire(AFormateur);
  const TypeVersion version = VersionBase();
  // True also for 24.0.0 to 24.0.4. A base at 24.0.3 thus still holds the disconnection group and
  // loses its exam update flag, while the tests on 24 below treat it as the later layout.
  const bool ancien = version < TypeVersion{24, 0, 5};
  IFormatter& f = AFormateur;
  LireEntete(f);
  // Set before anything is read, because a base from 24.0.5 has no disconnection group and would
  // otherwise keep the values of an earlier reading.
  FDeconnexionAutomatique = false;
  FDelaiDeconnexion = 7200;
  if (version < TypeVersion{22}) {
    LireBooleenRuzParametres(f);
    LireCardinalRuzParametres(f);
    LireIntegerRuzParametres(f);
  } else if (version < TypeVersion{24}) {
    LireBooleenRuzParametres(f);
  }
  LireChamps1A8(f, *configuration);
  // Below 23 two retired parts surround the attachment size: a flag before it and the group of
  // dates after it. Each is passed at its own place, so the two tests cannot be merged.
  if (version < TypeVersion{23}) LireBooleenRuzParametres(f);
  configuration->SetTailleMaxDocJointEtablissement(LireIntegerRuzParametres(f));
  if (version < TypeVersion{23}) PasserAncienGroupeConfigurationRuzParametres(f);
  LireChamps10A15(f, *configuration);
  if (ancien) {
    LireDeconnexion(f);
    // From 24 the stored values no longer counted: off, after two hours.
    if (!(version < TypeVersion{24})) {
      FDeconnexionAutomatique = false;
      FDelaiDeconnexion = 7200;
    }
  }
  configuration->SetVerrouillerCDTVises(LireBooleenRuzParametres(f));
  configuration->SetSemainesCalendaires(LireBooleenRuzParametres(f));
  // The early returns follow the length of the stored record: a base of 20 ends here, one of 21
  // after the next three flags, one of 22 after the password length, one of 23 after two more
  // flags. Settings beyond the return keep the values the block already had.
  if (version < TypeVersion{21}) return;
  LireChamps18A20(f, *configuration, ancien);
  if (version < TypeVersion{22}) return;
  configuration->SetTailleMinMotDePasse(LireIntegerRuzParametres(f));
  if (version < TypeVersion{23}) return;
  if (version < TypeVersion{24}) {
    // A base of 23 has one more flag ahead of the GAEV one. Without this reading
    // SetGestionGAEVDansCalvane would receive the wrong flag.
    LireBooleenRuzParametres(f);
    configuration->SetGestionGAEVDansCalvane(LireBooleenRuzParametres(f));
    return;
  }
  configuration->SetGestionGAEVDansCalvane(LireBooleenRuzParametres(f));
  configuration->SetGestionAffectationRessourcesDansZAV(LireBooleenRuzParametres(f));
  configuration->SetDateEffetMinimum(LireDoubleRuzParametres(f));
  configuration->SetModeCalculECTS(static_cast<TypeModeCalculECTS>(LireIntegerRuzParametres(f)));
  configuration->SetOptionsGenerationMotDePasse(
      TMotDePasseConfigurationRuzParametres::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  configuration->SetOptionsMaquetteLivretScolaireStandard(
      TStandardConfigurationRuzParametres::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  configuration->SetOptionsMaquetteLivretScolaireOfficiel(
      TOfficielConfigurationRuzParametres::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
}

void TRuzParametresConfiguration::Ecrire(IFormatter& AFormateur) {
  auto* c = Bloc<TParametresConfiguration>();
  if (!c) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  f.EcrireBoolean(c->GetAfficherSequences());
  f.EcrireBoolean(c->GetDisciplineProfesseurAffichee());
  f.EcrireString(c->GetCommentaireBase());
  f.EcrireBoolean(c->GetClotureAutomatiqueVerrouSemaines());
  f.EcrireInt64(static_cast<int64_t>(c->GetDomaineVerrouSemaines().Mot()));
  f.EcrireString(c->GetFichierRacineHTML());
  f.EcrireBoolean(c->GetNomFichierDOS());
  f.EcrireBoolean(c->GetCompresserFichierDeNotes());
  f.EcrireInteger(c->GetTailleMaxDocJointEtablissement());
  f.EcrireCardinal(c->GetNumeroCourrier());
  f.EcrireBoolean(c->GetGestionEntrepriseActive());
  f.EcrireBoolean(c->GetGestionENTActive());
  f.EcrireBoolean(c->GetGestionAppelsNonFaits());
  EcrireCanary(f);
  f.EcrireBoolean(c->GetActivationGestionDemiPension(0));
  f.EcrireBoolean(c->GetActivationGestionDemiPension(1));
  EcrireCanary(f);
  EcrireCanary(f);
  for (int32_t genre = 0; genre < KServicesParDefautConfigurationRuzParametres; ++genre)
    f.EcrireBoolean(c->GetParametresServiceParDefaut(genre));
  EcrireCanary(f);
  // No disconnection group comes before this flag, as Lire expects none from 24.0.5.
  // FDeconnexionAutomatique and FDelaiDeconnexion are therefore not saved by this method.
  f.EcrireBoolean(c->GetVerrouillerCDTVises());
  f.EcrireBoolean(c->GetSemainesCalendaires());
  f.EcrireBoolean(c->GetGestionB2I());
  f.EcrireBoolean(c->GetGestionECTS());
  f.EcrireBoolean(c->GetMiseAJourBrevet());
  f.EcrireInteger(c->GetTailleMinMotDePasse());
  f.EcrireBoolean(c->GetGestionGAEVDansCalvane());
  f.EcrireBoolean(c->GetGestionAffectationRessourcesDansZAV());
  f.EcrireDouble(c->GetDateEffetMinimum());
  f.EcrireInteger(static_cast<int32_t>(c->GetModeCalculECTS()));
  // The three sets are all Cardinals, so swapping two of them would still read back without a type
  // mismatch, but into the wrong settings. Their order must stay that of Lire.
  f.EcrireCardinal(TMotDePasseConfigurationRuzParametres::EnsembleEnCardinal(
      c->GetOptionsGenerationMotDePasse()));
  f.EcrireCardinal(TStandardConfigurationRuzParametres::EnsembleEnCardinal(
      c->GetOptionsMaquetteLivretScolaireStandard()));
  f.EcrireCardinal(TOfficielConfigurationRuzParametres::EnsembleEnCardinal(
      c->GetOptionsMaquetteLivretScolaireOfficiel()));
}

}  // namespace calvane
