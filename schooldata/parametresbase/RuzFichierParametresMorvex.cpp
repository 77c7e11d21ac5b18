#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzDonneeParametresBase.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/parametresbase/ListeRuzParametresMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSVersionUlterieureFichierMrv{
    "RuzFichierParametresMorvex_SVersionUlterieure", 81000,
    "Base de version %s ultérieure au programme : lecture impossible"};
constexpr TChaineRessource kSLectureParametresFichierMrv{
    "RuzFichierParametresMorvex_SLectureParametres", 81001,
    "Erreur lors de la lecture des paramètres de la base"};

}  // namespace

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(
    TypeVersion AVersionFichier, bool AMemeVersionMajeure, std::string ASiteWeb)
    : EExceptionAbandonLecture(Creer<TErreur>(
          Formater(ChaineRessource(kSVersionUlterieureFichierMrv), {AVersionFichier.EnChaine()}))),
      FVersionFichier(std::move(AVersionFichier)),
      FMemeVersionMajeure(AMemeVersionMajeure),
      FSiteWeb(std::move(ASiteWeb)) {}

void TRuzFichierParametresMorvex::VerifierVersion(const TypeVersion& AVersionBase,
                                                  const TypeVersion& AVersionProgramme,
                                                  bool AArticlesSupprimes,
                                                  const std::string& ASiteWeb) {
  const int32_t parties = AArticlesSupprimes ? 2 : 3;
  const bool memeMajeure = TypeVersion(AVersionBase, 2) == TypeVersion(AVersionProgramme, 2);
  if (TypeVersion(AVersionBase, parties) > TypeVersion(AVersionProgramme, parties))
    throw EExceptionAbandonLectureVersionUlterieure(AVersionBase,
                                                    !AArticlesSupprimes && memeMajeure, ASiteWeb);
}

void TRuzFichierParametresMorvex::LireParametres(IFormatter& AFormateur,
                                                 const std::vector<TRuzParametresBase*>& ARecords,
                                                 const TypeVersion& AVersionBase,
                                                 const TypeVersion& AVersionProgramme,
                                                 TObjetSerialisable* AArticlesSupprimes,
                                                 const std::string& ASiteWeb) {
  VerifierVersion(AVersionBase, AVersionProgramme, AArticlesSupprimes != nullptr, ASiteWeb);
  try {
    LireRuzParametresMrv(AFormateur, ARecords, AVersionBase, AArticlesSupprimes);
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionRuz&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionLectureFichier(Creer<TErreur>(ChaineRessource(kSLectureParametresFichierMrv) +
                                                  ": " + std::string(e.what())));
  }
}

void TRuzFichierParametresMorvex::EcrireParametres(IFormatter& AFormateur,
                                                   const std::vector<TRuzParametresBase*>& ARecords,
                                                   TObjetSerialisable* AArticlesSupprimes) {
  EcrireRuzParametresMrv(AFormateur, ARecords, AArticlesSupprimes);
}

std::vector<TRuzParametresBase*> TRuzFichierParametresMorvex::RuzParametres() {
  std::vector<TRuzParametresBase*> records;
  auto* donnee = dynamic_cast<TRuzDonneeParametresBase*>(
      GetRuzBase()->GetRuzDonneeParNom(TRuzDonneeParametresBase::kNom));
  if (!donnee) return records;
  for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv)
    if (TRuzParametresBase* record =
            donnee->Dictionnaire().GetParametre(std::string(description.Nom)))
      records.push_back(record);
  return records;
}

void TRuzFichierParametresMorvex::LireParametres(IFormatter& AFormateur) {
  TRuzBase& base = *GetRuzBase();
  LireParametres(AFormateur, RuzParametres(), base.GetVersionBase(), base.GetVersionProgramme(),
                 ArticlesSupprimes(), FSiteWebSupport);
  AnnoncerFinLectureParametres();
}

void TRuzFichierParametresMorvex::EcrireParametres(IFormatter& AFormateur) {
  EcrireParametres(AFormateur, RuzParametres(), ArticlesSupprimes());
}

void EnregistrerRuzFichierParametresMorvex() {
  static constexpr TChaineRessource chaines[] = {kSVersionUlterieureFichierMrv,
                                                 kSLectureParametresFichierMrv};
  DeclarerChainesRessources(chaines);
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonLectureVersionUlterieure>();
}

}  // namespace calvane
