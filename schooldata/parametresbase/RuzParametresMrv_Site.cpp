#include "schooldata/parametresbase/RuzParametresMrv_Site.h"

#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

constexpr int32_t KNombrePausesSiteRuzParametres = 3;
constexpr int32_t KGenresRessourcesSiteRuzParametres = 2;

}  // namespace

void TRuzParametresSite::Lire(IFormatter& AFormateur) {
  auto* site = Bloc<TParametresSite>();
  if (!site) return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  site->SetGenreActivation(static_cast<TypeGenreActivation>(LireIntegerRuzParametres(f)));
  for (int32_t pause = 0; pause < KNombrePausesSiteRuzParametres; ++pause) {
    site->SetActivationPause(pause, LireBooleenRuzParametres(f));
    site->SetPositionPause(pause, LireIntegerRuzParametres(f));
  }
  for (int32_t genre = 0; genre < KGenresRessourcesSiteRuzParametres; ++genre)
    site->SetMaxChangements(genre, LireIntegerRuzParametres(f));
  const bool hebdo = !(VersionBase() < TypeVersion{24});
  for (int32_t genre = 0; genre < KGenresRessourcesSiteRuzParametres; ++genre)
    site->SetMaxChangementsHebdo(genre, hebdo ? LireIntegerRuzParametres(f) : -1);
}

void TRuzParametresSite::Ecrire(IFormatter& AFormateur) {
  auto* site = Bloc<TParametresSite>();
  if (!site) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  f.EcrireInteger(static_cast<int32_t>(site->GetGenreActivation()));
  for (int32_t pause = 0; pause < KNombrePausesSiteRuzParametres; ++pause) {
    f.EcrireBoolean(site->GetActivationPause(pause));
    f.EcrireInteger(site->GetPositionPause(pause));
  }
  for (int32_t genre = 0; genre < KGenresRessourcesSiteRuzParametres; ++genre)
    f.EcrireInteger(site->GetMaxChangements(genre));
  for (int32_t genre = 0; genre < KGenresRessourcesSiteRuzParametres; ++genre)
    f.EcrireInteger(site->GetMaxChangementsHebdo(genre));
}

}  // namespace calvane
